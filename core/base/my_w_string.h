#pragma once
// An owned UTF-16 text: every text of the data model (labels, material names,
// customers, paths). Compared exactly, code unit by code unit. Never null; an
// empty string is u"". A null text argument counts as the empty text.

#include <memory>
#include <string>
#include <string_view>

#include "core/base/my_utf8_string.h"

class my_w_string {
public:
    my_w_string() = default;
    explicit my_w_string(const char16_t* text) : text_(text ? text : u"") {}
    explicit my_w_string(std::u16string text) : text_(std::move(text)) {}
    // From UTF-8.
    explicit my_w_string(const char* utf8_text);

    static my_w_string from_char(char16_t c) { return my_w_string(std::u16string(1, c)); }
    static my_w_string from_int(int n);
    // "%lg" in the thread's locale.
    static my_w_string from_double(double x);

    void assign(const my_w_string& other) { text_ = other.text_; }
    void assign_wide(const char16_t* text) { text_ = text ? text : u""; }
    void assign_utf8(const char* text);

    bool equals(const my_w_string& other) const { return text_ == other.text_; }
    bool not_equals(const my_w_string& other) const { return !equals(other); }
    bool equals_wide(const char16_t* text) const { return text_ == (text ? text : u""); }
    bool not_equals_wide(const char16_t* text) const { return !equals_wide(text); }
    bool equals_utf8(const char* text) const;
    bool not_equals_utf8(const char* text) const { return !equals_utf8(text); }
    friend bool operator==(const my_w_string&, const my_w_string&) = default;

    // Number of 16-bit code units.
    int length() const { return static_cast<int>(text_.size()); }
    bool is_empty() const { return text_.empty(); }
    // Zero-based index of the first c, or -1.
    int find_char(char16_t c) const;

    my_w_string concat(const my_w_string& other) const;
    my_w_string concat_utf8(const char* text) const;
    void append(const my_w_string& other) { text_ += other.text_; }
    void append_utf8(const char* text);

    my_utf8_string to_utf8() const;

    // x with few decimals by kind: 1, 2 or 3 keep at most that many decimals
    // (dropping those below 0.1, 0.01 or 0.001), any other kind prints "%lg".
    void assign_double_max_decimals(double x, int kind);

    bool quote_csv_if_needed(char16_t separator);

    // Takes over an allocated buffer; a null or empty one leaves the string
    // empty.
    void attach(std::unique_ptr<char16_t[]> buffer);

    const char16_t* c_str() const { return text_.c_str(); }
    const std::u16string& str() const { return text_; }

private:
    std::u16string text_;
};
