#pragma once
// Where the update check asks for the newest version, what Download opens,
// whom the failure messages name, and how long the check waits. The values
// are ours, kept in the program's registry key; each one missing there (or
// empty, or a time-out that is not positive) keeps its default, which points
// at the reserved example domain until the real site exists.
//
// Registry values: "UpdateServer" (text), "ProductPage" (text),
// "SupportEmail" (text), "UpdateTimeoutMs" (integer, milliseconds).

#include <string>

struct t_update_check_settings {
    // The web site whose root holds the version file.
    std::string server_address = "https://www.example.com/";
    // The product's page, opened by Download; never taken from the answer.
    std::string product_page = "https://www.example.com/kerfwise";
    std::string support_address = "support@example.com";
    // The whole request, connection included, must end within this time.
    int timeout_ms = 10000;
};

inline constexpr const char* version_file_name = "kwf5_version.txt";

// Reads the values of key into settings. A store that cannot be read, and a
// value of the wrong type, leave the defaults in place.
void read_update_check_settings(t_update_check_settings& settings, const std::string& key);

// The address of the version file: the server address, a "/" unless it
// ends with one, and the file name.
std::string version_file_address(const t_update_check_settings& settings);
