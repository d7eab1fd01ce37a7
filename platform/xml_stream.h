#pragma once
// Walks an XML document as its bytes arrive, element by element, instead of
// building it whole: a part that inflates to tens of megabytes of elements
// then costs only what its reader keeps of it. Internal to the workbook
// reader, which reads the parts of XLSX packages with it.
//
// What it takes: UTF-8 (a byte-order mark is passed over) or UTF-16 with
// its byte-order mark (made UTF-8 as it arrives), elements,
// attributes in either quotes, the five named entities and character
// references (any other '&' stays as it stands), CDATA sections; comments,
// processing instructions and a document type declaration are passed over.
// Ends of lines read as line feeds, and in attribute values every line
// feed, carriage return and tab as a blank. A tag left open at the end,
// an end tag that does not close the open element or a tag that cannot be
// read makes the document not well-formed, and so does nesting deeper than
// max_depth, which keeps the open elements' names within bounds.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class t_xml_stream {
public:
    // Puts up to size bytes into buffer: how many, 0 at the end, below 0
    // when the bytes cannot be had.
    using t_source = std::function<long long(char* buffer, std::size_t size)>;
    enum class t_event { start, end, text, done, failed };

    explicit t_xml_stream(t_source source, std::size_t max_depth = 1000);

    t_event next();

    // Of a start or an end: the element's local name (without a prefix);
    // depth counts the open elements, this one included.
    std::string_view name() const { return name_at(depth_); }
    std::size_t depth() const { return depth_; }
    // The local name of the open element at a level (1 the root); empty
    // past the depth.
    std::string_view name_at(std::size_t level) const;
    // Of a start: the value of the first attribute of that local name, or
    // nullptr.
    const std::string* attribute(std::string_view local_name) const;
    bool has_attributes() const { return attribute_count_ > 0; }
    // Of a text: the characters, with entities resolved.
    const std::string& text() const { return text_; }
    bool text_is_cdata() const { return cdata_; }
    // Of failed: why, in words; source_failed when the source gave up.
    const std::string& error() const { return error_; }
    bool source_failed() const { return source_failed_; }

private:
    bool fill();  // more bytes at the end of the buffer; false at the end
    void utf16_to_buffer();
    bool fail(const char* what);
    bool find(std::string_view token, std::size_t from, std::size_t& at);
    t_event read_tag();
    t_event read_start_tag();
    t_event read_end_tag();
    bool skip_markup(std::size_t& end);
    void decode(std::string_view raw, std::string& out, bool attribute);

    t_source source_;
    std::size_t max_depth_;
    std::string buffer_;
    enum class t_encoding { utf8, utf16le, utf16be } encoding_ = t_encoding::utf8;
    std::string raw_;  // UTF-16 bytes not yet made UTF-8
    std::size_t position_ = 0;
    bool at_end_ = false;
    bool started_ = false;
    bool seen_root_ = false;
    bool close_pending_ = false;  // the last event closed an element
    bool empty_pending_ = false;  // the last start was an empty-element tag
    std::size_t depth_ = 0;
    std::vector<std::string> open_;  // full names; only depth_ of them count
    std::vector<std::size_t> local_start_;  // where each one's local name starts
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::size_t attribute_count_ = 0;
    std::string text_;
    bool cdata_ = false;
    std::string error_;
    bool source_failed_ = false;
};
