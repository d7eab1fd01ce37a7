#pragma once
// An owned path text, never null: an empty text stands for no path. Copies
// are deep (the text is a value).

#include "core/base/my_w_string.h"

class t_my_path {
public:
    t_my_path() = default;
    // A copy of the text; a null or empty text gives the empty path.
    explicit t_my_path(const char16_t* text) : text_(text) {}
    explicit t_my_path(const my_w_string& text) : text_(text) {}

    void assign(const t_my_path& other) { text_.assign(other.text_); }
    void assign(const my_w_string& text) { text_.assign(text); }
    const my_w_string& text() const { return text_; }
    bool is_empty() const { return text_.is_empty(); }

private:
    my_w_string text_;
};
