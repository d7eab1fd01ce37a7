#pragma once
// The texts of a workbook's cells as its parts keep them: the text of an
// element, the text of a string item (a shared string, or a cell's inline
// string) and the shared strings part. Internal to the XLSX reader.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xlsx_names.h"
#include "platform/xlsx_package.h"

// The text of an element, gathered from its pieces; blanks alone count as
// no text unless they came in a CDATA section.
class t_xlsx_element_text {
public:
    void start()
    {
        text_.clear();
        cdata_ = false;
    }
    void add(std::string_view characters, bool cdata)
    {
        text_ += characters;
        cdata_ = cdata_ || cdata;
    }
    const std::string& finish()
    {
        if (!cdata_ && text_.find_first_not_of(" \t\r\n") == std::string::npos)
            text_.clear();
        return text_;
    }

private:
    std::string text_;
    bool cdata_ = false;
};

// The text of a string item, walked element by element between its start
// and its end: its t elements, and the first t of each run (r); what else
// it holds (phonetic runs, run properties) is passed over.
class t_xlsx_string_item {
public:
    void begin();
    void start(t_xml_name name);
    void end();
    void text(std::string_view characters, bool cdata);
    // At the item's end: its text as the part keeps it (with its _xHHHH_
    // escapes).
    const std::string& finish() const { return item_; }

private:
    enum class t_place { outside, text, run, run_text, other };
    t_xlsx_places<t_place> places_;  // outside: the item itself
    bool run_text_seen_ = false;
    bool in_text_ = false;  // characters inside a t count, however deep
    t_xlsx_element_text text_;
    std::string item_;
};

// "_x000D_" and its like stand for characters XML cannot carry.
std::string unescape_ooxml(const std::string& text);

// The shared strings that the cells show, by their numbers (wanted, in
// order); the other strings are passed over unkept. count: how many the
// part holds.
bool read_xlsx_shared_strings(t_xlsx_package& package, const std::string* strings_part, std::size_t max_bytes,
                              const std::vector<unsigned long>& wanted, std::vector<std::string>& texts,
                              unsigned long& count, std::string& error);
