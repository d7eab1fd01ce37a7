#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace pugi { class xml_document; class xml_node; }

// Raised when a value is read with the wrong type, or an integer that is not
// there, just as the per-user store of the original platform refused it.
class t_registry_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The typed per-user store (string, 32-bit integer and 8-byte binary values
// holding a double, under keys named
// like "Software\Maker\Program"). It lives in one file, "registry.xml", in
// $KERFWISE_CONFIG_HOME when that is set, else in
// $XDG_CONFIG_HOME/Brindlemoor/Kerfwise/ (XDG_CONFIG_HOME defaulting to
// ~/.config). The file looks like
//   <registry>
//     <key path="Software\Maker\Program">
//       <value name="Count" type="integer">3</value>
//       <value name="Folder" type="string">/home/me/</value>
//       <value name="Margin" type="binary">000000000000F03F</value>
//     </key>
//   </registry>
// A missing or unreadable file is an empty store to read from. Key paths and
// value names are compared exactly; string values read back exactly as
// written, blanks only and CR LF line breaks included.
//
// Writing: open_key loads the store afresh from its file, so that values
// written meanwhile by another store object or program are kept; the writes
// change that copy, and close_key (or the destructor) puts the whole file
// back atomically. A store file that exists but cannot be read is never
// overwritten: open_key refuses it.
class t_registry {
public:
    t_registry();                                  // the current user's store
    explicit t_registry(const std::string& file_path);
    ~t_registry();
    t_registry(const t_registry&) = delete;
    t_registry& operator=(const t_registry&) = delete;

    // Folder of the store file, ending with "/".
    static std::string store_folder();
    static std::string store_file_path();

    bool key_exists(const std::string& key) const;
    // Opens an existing key for reading; never creates one. False when the
    // key does not exist (the previously open key is closed either way).
    bool open_key_read_only(const std::string& key);
    // Opens a key for reading and writing, creating it when missing and
    // can_create is set. False for an empty key path, a missing key that may
    // not be created, a store folder that cannot be made, and a store file
    // that exists but cannot be read.
    bool open_key(const std::string& key, bool can_create);
    // Closes the open key; when values were written to it the store file is
    // saved first. False only when that save failed.
    bool close_key();
    bool has_open_key() const;

    bool value_exists(const std::string& name) const;
    // A missing value reads as the empty text; an integer value throws.
    std::string read_string(const std::string& name) const;
    // A missing value or a string value throws.
    std::int32_t read_integer(const std::string& name) const;
    // An integer read as true when not 0.
    bool read_bool(const std::string& name) const;
    // Whether an existing value is stored as an integer (false for a
    // missing one).
    bool value_is_integer(const std::string& name) const;
    // A binary value of exactly 8 bytes holding a double, bytes in the
    // order of the machine that wrote it (little-endian). A missing value, a
    // value of another type or size throws.
    double read_binary_double(const std::string& name) const;

    // Set a value of the key opened with open_key, replacing a value of that
    // name whatever its type. Throw when no key is open for writing.
    void write_string(const std::string& name, const std::string& value);
    void write_integer(const std::string& name, std::int32_t value);
    // Stored as the integer 1 or 0.
    void write_bool(const std::string& name, bool value);
    void write_binary_double(const std::string& name, double value);

private:
    std::string file_path;
    std::unique_ptr<pugi::xml_document> document;
    std::string open_key_path;
    bool key_is_open = false;
    bool key_is_writable = false;
    bool values_written = false;

    pugi::xml_node find_value(const std::string& name) const;
    pugi::xml_node find_key(const std::string& key) const;
    pugi::xml_node value_to_write(const std::string& name, const char* type);
};
