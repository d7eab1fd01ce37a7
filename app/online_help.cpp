/*
 * Picks the Romanian help page for the names "Română" or "Romana" and the English page otherwise,
 * treating a null language as empty.
 */
#include "app/online_help.h"

#include <cstring>

t_online_help_settings online_help_settings;

const std::string& online_help_address(const char* language_utf8)
{
    const char* language = language_utf8 ? language_utf8 : "";
    if (std::strcmp(language, "Română") == 0 || std::strcmp(language, "Romana") == 0)
        return online_help_settings.romanian_page;
    return online_help_settings.english_page;
}
