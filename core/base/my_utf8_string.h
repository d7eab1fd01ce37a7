#pragma once
// An owned UTF-8 text: the narrow texts that go into XML files, delimited
// lists and spreadsheet cells. Never null; an empty string is "".

#include <memory>
#include <string>

class my_utf8_string {
public:
    my_utf8_string() = default;
    explicit my_utf8_string(const char* text) : text_(text ? text : "") {}
    explicit my_utf8_string(std::string text) : text_(std::move(text)) {}
    // From UTF-16.
    explicit my_utf8_string(const char16_t* text);

    static my_utf8_string from_int(int n);
    // "%lg" in the thread's locale.
    static my_utf8_string from_double(double x);
    static my_utf8_string concat2(const char* a, const char* b);
    static my_utf8_string concat4(const char* a, const char* b, const char* c, const char* d);

    void assign(const my_utf8_string& other) { text_ = other.text_; }
    void assign_text(const char* text) { text_ = text ? text : ""; }

    my_utf8_string concat(const my_utf8_string& other) const;
    my_utf8_string concat_text(const char* text) const;
    void append(const my_utf8_string& other) { text_ += other.text_; }
    void append_text(const char* text)
    {
        if (text)
            text_ += text;
    }
    void clear() { text_.clear(); }

    bool quote_csv_if_needed(char separator);

    // Takes over an allocated buffer; a null or empty one leaves the string
    // empty.
    void attach(std::unique_ptr<char[]> buffer);

    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    // Length in bytes.
    int length() const { return static_cast<int>(text_.size()); }
    bool is_empty() const { return text_.empty(); }

    friend bool operator==(const my_utf8_string&, const my_utf8_string&) = default;

private:
    std::string text_;
};
