#pragma once
// The two online help pages: one in Romanian, one in English for every
// other language. The addresses are settings of ours, so a test or an
// installation can point them elsewhere.

#include <string>

struct t_online_help_settings {
    std::string english_page = "https://help.example.com/kerfwise/en/";
    std::string romanian_page = "https://help.example.com/kerfwise/ro/";
};

extern t_online_help_settings online_help_settings;

// The page for the interface language kept in the display settings: the
// Romanian page exactly for the language's own name "Română" or its
// English name "Romana", otherwise the English page.
const std::string& online_help_address(const char* language_utf8);
