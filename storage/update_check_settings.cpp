/*
 * Loads the update check settings from a registry key on top of the defaults, and builds the
 * version file's address from them. Each text value is read under its own guard, so one bad value
 * does not stop the others. The outer guard ends all reading at the first failure of the store
 * itself.
 */
#include "storage/update_check_settings.h"

#include <exception>

#include "platform/registry.h"

namespace {

void read_text(const t_registry& registry, const char* name, std::string& value)
{
    try {
        std::string stored = registry.read_string(name);
        // An empty stored text counts as missing and keeps the value already in settings.
        if (!stored.empty())
            value = std::move(stored);
    } catch (const std::exception&) {
        // A value of the wrong type keeps the default.
    }
}

}  // namespace

void read_update_check_settings(t_update_check_settings& settings, const std::string& key)
{
    try {
        t_registry registry;
        if (!registry.open_key_read_only(key))
            return;
        read_text(registry, "UpdateServer", settings.server_address);
        read_text(registry, "ProductPage", settings.product_page);
        read_text(registry, "SupportEmail", settings.support_address);
        // Checked first, so a missing time-out is never read as a failure. A zero or negative
        // value keeps the current time-out.
        if (registry.value_exists("UpdateTimeoutMs")) {
            const int timeout = registry.read_integer("UpdateTimeoutMs");
            if (timeout > 0)
                settings.timeout_ms = timeout;
        }
    } catch (const std::exception&) {
        // The store failed: what was read so far stays, the rest keeps its default.
    }
}

std::string version_file_address(const t_update_check_settings& settings)
{
    std::string address = settings.server_address;
    if (address.empty() || address.back() != '/')
        address += '/';
    return address + version_file_name;
}
