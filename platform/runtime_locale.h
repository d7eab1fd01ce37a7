#pragma once
// Switches the number formatting and parsing locale of the calling thread
// only, so a file can be read or written with a decimal point while other
// threads (the UI, workers) keep theirs.

#include <clocale>

// Sets the calling thread's locale of one category (LC_NUMERIC, LC_ALL, ...)
// to the named locale; "C" is the neutral locale with a decimal point, the
// empty name returns the category to the process's locale, which the program
// sets to the user's at start-up. Once no category is switched the thread
// uses the process's locale itself and follows its later changes. Returns
// whether the locale was switched; an unknown name leaves the thread's
// locale as it was.
bool set_runtime_locale(int category, const char16_t* locale_name);
