#pragma once
// The test files of this folder compile together, so helpers that several of
// them want live here once.

#include <string>

#include "core/base/my_w_string.h"

// A path or text made by the test, in the form the file functions take.
inline my_w_string wide(const std::string& text) { return my_w_string(text.c_str()); }
