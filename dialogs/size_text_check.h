#pragma once
// What a size edit of a settings window says about its text: a whole
// number, a decimal with a point, or a fraction with an optional whole part
// ("3/4", "1 1/2"); blanks around it do not count. A value below 0 by more
// than 1e-6 is negative.

#include <string_view>

enum class t_size_text_verdict { valid, not_a_number, negative };

t_size_text_verdict check_size_text(std::u16string_view text);
