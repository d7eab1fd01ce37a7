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

// The typed per-user store (string and 32-bit integer values under keys named
// like "Software\Maker\Program"). It lives in one file, "registry.xml", in
// $KERFWISE_CONFIG_HOME when that is set, else in
// $XDG_CONFIG_HOME/Brindlemoor/Kerfwise/ (XDG_CONFIG_HOME defaulting to
// ~/.config). The file looks like
//   <registry>
//     <key path="Software\Maker\Program">
//       <value name="Count" type="integer">3</value>
//       <value name="Folder" type="string">/home/me/</value>
//     </key>
//   </registry>
// A missing or unreadable file is an empty store. Key paths and value names
// are compared exactly.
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
    void close_key();
    bool has_open_key() const;

    bool value_exists(const std::string& name) const;
    // A missing value reads as the empty text; an integer value throws.
    std::string read_string(const std::string& name) const;
    // A missing value or a string value throws.
    std::int32_t read_integer(const std::string& name) const;
    // An integer read as true when not 0.
    bool read_bool(const std::string& name) const;

private:
    std::unique_ptr<pugi::xml_document> document;
    std::string open_key;
    bool key_is_open = false;

    pugi::xml_node find_value(const std::string& name) const;
};
