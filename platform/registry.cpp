/*
 * Keeps named string, integer and binary values under path-named keys in an XML file held as a
 * pugixml document. A key must be opened before its values are read or written: open_key_read_only
 * only checks the loaded document, while open_key reloads the file, creates the folder and
 * possibly the key, and permits writes. Writes change only the document in memory and mark it
 * changed; close_key, which also runs before each open and in the destructor, saves the whole
 * document when the open key was writable and something was written. Absent or mistyped values
 * throw t_registry_error, except that read_string gives empty text for an absent value.
 */
#include "platform/registry.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "platform/atomic_file.h"

namespace {

std::string environment_text(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string with_trailing_slash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// strtoll skips leading blanks and blanks after the number are allowed, but nothing else: " 42\n"
// gives 42, while "4x" and "2147483648" fail.
bool parse_int32(const char* text, std::int32_t& out)
{
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    if (end == text || errno != 0 || value < INT32_MIN || value > INT32_MAX)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    if (*end != '\0')
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

// Two hexadecimal digits per byte, as the store keeps binary values.
bool parse_hex_bytes(const char* text, unsigned char* out, std::size_t size)
{
    std::size_t length = std::strlen(text);
    // For a double, exactly 16 digits; any other length fails before a digit is read.
    if (length != size * 2)
        return false;
    for (std::size_t i = 0; i < size; ++i) {
        unsigned value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char c = text[i * 2 + k];
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else
                return false;
            // High digit first: "1F" gives 1 * 16 + 15 = 31.
            value = value * 16 + digit;
        }
        out[i] = static_cast<unsigned char>(value);
    }
    return true;
}

// A string value comes back exactly as written: one of blanks only (a
// separator of one blank) is kept, and its line breaks stay CR LF where
// they were.
constexpr unsigned store_parse_options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

}  // namespace

t_registry::t_registry() : t_registry(store_file_path()) {}

t_registry::t_registry(const std::string& file_path)
    : file_path(file_path), document(std::make_unique<pugi::xml_document>())
{
    // A missing or unparsable file leaves an empty document, so reads find no keys instead of
    // failing.
    if (!document->load_file(file_path.c_str(), store_parse_options))
        document->reset();
}

t_registry::~t_registry()
{
    close_key();
}

std::string t_registry::store_folder()
{
    // This variable replaces the whole folder, the application's subfolder included.
    std::string redirected = environment_text("KERFWISE_CONFIG_HOME");
    if (!redirected.empty())
        return with_trailing_slash(redirected);
    std::string config = environment_text("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path.
    if (config.empty() || config[0] != '/')
        config = environment_text("HOME") + "/.config";
    return with_trailing_slash(config) + "Brindlemoor/Kerfwise/";
}

std::string t_registry::store_file_path()
{
    return store_folder() + "registry.xml";
}

bool t_registry::key_exists(const std::string& key) const
{
    if (key.empty())
        return false;
    // The backslash separates levels, so "A" exists through "A\B" but not through "AB".
    const std::string sub_key_prefix = key + "\\";
    for (pugi::xml_node node : document->child("registry").children("key")) {
        const char* path = node.attribute("path").value();
        // A key exists also when only some key below it holds values.
        if (key == path || std::strncmp(path, sub_key_prefix.c_str(), sub_key_prefix.size()) == 0)
            return true;
    }
    return false;
}

bool t_registry::open_key_read_only(const std::string& key)
{
    close_key();
    if (!key_exists(key))
        return false;
    open_key_path = key;
    // key_is_writable stays false, so any write throws until open_key opens the key.
    key_is_open = true;
    return true;
}

bool t_registry::open_key(const std::string& key, bool can_create)
{
    close_key();
    if (key.empty())
        return false;

    // Loading into a separate document keeps the current one if a later step fails, and picks up
    // what was saved to the file since it was last read.
    auto fresh = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result loaded = fresh->load_file(file_path.c_str(), store_parse_options);
    if (!loaded) {
        // Only an absent store may start empty; anything else that fails to
        // load would be lost by the save at close.
        std::error_code error;
        // An error from exists also refuses, since the file's absence is then unproven.
        if (loaded.status != pugi::status_file_not_found || std::filesystem::exists(file_path, error) || error)
            return false;
        fresh->reset();
    }
    std::error_code error;
    // The folder is made now so the save at close has somewhere to go; a bare file name has no
    // folder part and skips this.
    const std::filesystem::path folder = std::filesystem::path(file_path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder, error))
            return false;
    }
    document = std::move(fresh);

    if (!find_key(key)) {
        // A key that exists only through keys below it gets its own node even without can_create.
        if (!can_create && !key_exists(key))
            return false;
        pugi::xml_node root = document->child("registry");
        if (!root)
            root = document->append_child("registry");
        root.append_child("key").append_attribute("path").set_value(key.c_str());
        // The new key node counts as a change, so close_key saves it even when no value is
        // written.
        values_written = true;
    }
    open_key_path = key;
    key_is_open = true;
    key_is_writable = true;
    return true;
}

bool t_registry::close_key()
{
    bool saved = true;
    // A read-only key, or a writable one with no writes, saves nothing and reports success.
    if (key_is_writable && values_written) {
        std::ostringstream text;
        document->save(text, "  ", pugi::format_default, pugi::encoding_utf8);
        saved = write_file_atomically(file_path, text.str());
    }
    // State is reset even when saving fails; the unsaved document stays in memory until the next
    // open_key reloads the file.
    open_key_path.clear();
    key_is_open = false;
    key_is_writable = false;
    values_written = false;
    return saved;
}

bool t_registry::has_open_key() const
{
    return key_is_open;
}

pugi::xml_node t_registry::find_key(const std::string& key) const
{
    for (pugi::xml_node node : document->child("registry").children("key"))
        if (key == node.attribute("path").value())
            return node;
    return {};
}

pugi::xml_node t_registry::find_value(const std::string& name) const
{
    if (!key_is_open)
        return {};
    // Every key node with the open path is searched, and the first value of that name wins.
    for (pugi::xml_node key : document->child("registry").children("key")) {
        if (open_key_path != key.attribute("path").value())
            continue;
        for (pugi::xml_node value : key.children("value"))
            if (name == value.attribute("name").value())
                return value;
    }
    return {};
}

pugi::xml_node t_registry::value_to_write(const std::string& name, const char* type)
{
    if (!key_is_writable)
        throw t_registry_error("Failed to set data for '" + name + "'");
    pugi::xml_node value = find_value(name);
    if (!value) {
        // The node is found, because open_key makes sure it exists before setting key_is_writable.
        value = find_key(open_key_path).append_child("value");
        value.append_attribute("name").set_value(name.c_str());
    }
    pugi::xml_attribute type_attribute = value.attribute("type");
    if (!type_attribute)
        type_attribute = value.append_attribute("type");
    // Writing another type replaces the type with the text, so a string value can become an
    // integer under the same name.
    type_attribute.set_value(type);
    values_written = true;
    return value;
}

void t_registry::write_string(const std::string& name, const std::string& value)
{
    value_to_write(name, "string").text().set(value.c_str());
}

void t_registry::write_integer(const std::string& name, std::int32_t value)
{
    value_to_write(name, "integer").text().set(std::to_string(value).c_str());
}

void t_registry::write_bool(const std::string& name, bool value)
{
    // Stored as integer 1 or 0, so read_integer reads it too, and read_bool treats any non-zero
    // integer as true.
    write_integer(name, value ? 1 : 0);
}

bool t_registry::value_exists(const std::string& name) const
{
    return bool(find_value(name));
}

std::string t_registry::read_string(const std::string& name) const
{
    pugi::xml_node value = find_value(name);
    if (!value)
        return std::string();
    // An absent value gives empty text, but a value of another type throws.
    if (std::strcmp(value.attribute("type").value(), "string") != 0)
        throw t_registry_error("Invalid data type for '" + name + "'");
    return value.text().get();
}

std::int32_t t_registry::read_integer(const std::string& name) const
{
    pugi::xml_node value = find_value(name);
    // Unlike read_string, an absent integer throws.
    if (!value)
        throw t_registry_error("Failed to get data for '" + name + "'");
    std::int32_t result = 0;
    if (std::strcmp(value.attribute("type").value(), "integer") != 0 || !parse_int32(value.text().get(), result))
        throw t_registry_error("Invalid data type for '" + name + "'");
    return result;
}

bool t_registry::read_bool(const std::string& name) const
{
    return read_integer(name) != 0;
}

bool t_registry::value_is_integer(const std::string& name) const
{
    pugi::xml_node value = find_value(name);
    return value && std::strcmp(value.attribute("type").value(), "integer") == 0;
}

double t_registry::read_binary_double(const std::string& name) const
{
    pugi::xml_node value = find_value(name);
    if (!value)
        throw t_registry_error("Failed to get data for '" + name + "'");
    unsigned char bytes[sizeof(double)] = {};
    if (std::strcmp(value.attribute("type").value(), "binary") != 0 ||
        !parse_hex_bytes(value.text().get(), bytes, sizeof bytes))
        throw t_registry_error("Invalid data type for '" + name + "'");
    double result = 0.0;
    // The bytes come back in the order write_binary_double took them from memory, so the round
    // trip gives the same bits.
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

void t_registry::write_binary_double(const std::string& name, double value)
{
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, &value, sizeof bytes);
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char b : bytes) {
        // High half of each byte first, in upper-case digits: byte 31 becomes "1F", and a double
        // gives 16 digits.
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    value_to_write(name, "binary").text().set(text.c_str());
}
