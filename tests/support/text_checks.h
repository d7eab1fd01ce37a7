#pragma once
// A text of the data model as UTF-8, for comparisons and failure messages.
// The test files of a folder compile together, so a helper that many of them
// want lives here once instead of in each file.

#include <string>

#include "core/base/my_w_string.h"

inline std::string utf8(const my_w_string& text)
{
    return text.to_utf8().str();
}
