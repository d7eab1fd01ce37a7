/*
 * Collects the texts of string items and decodes their escapes. An outer walk, the sheet's inline
 * strings or the shared strings walk below, forwards every element met inside an item to
 * t_xlsx_string_item, between begin and finish. The shared strings walk counts each si under sst
 * and keeps only those whose index appears in wanted. Callers must pass wanted sorted and without
 * duplicates: the position of an index in wanted is its slot in texts, found by lower_bound.
 */
#include "platform/xlsx_strings.h"

#include <algorithm>
#include <cstdlib>

void t_xlsx_string_item::begin()
{
    // Resets the per-item state so one object can serve item after item.
    run_text_seen_ = false;
    in_text_ = false;
    item_.clear();
}

void t_xlsx_string_item::start(t_xml_name name)
{
    t_place place = t_place::other;
    switch (places_.current()) {
    case t_place::outside:
        // Directly in the item, both a t and a run count; an r resets run_text_seen_ so each run
        // may give its own first t.
        if (is_spreadsheet_element(name, "t")) {
            place = t_place::text;
        } else if (is_spreadsheet_element(name, "r")) {
            place = t_place::run;
            run_text_seen_ = false;
        }
        break;
    case t_place::run:
        if (is_spreadsheet_element(name, "t") && !run_text_seen_) {
            place = t_place::run_text;
            run_text_seen_ = true;
        }
        break;
    case t_place::text:
    case t_place::run_text:
    case t_place::other:
        break;
    }
    if (place == t_place::text || place == t_place::run_text) {
        in_text_ = true;
        text_.start();
    }
    places_.enter(place);
}

void t_xlsx_string_item::end()
{
    const t_place place = places_.leave();
    if (place == t_place::text || place == t_place::run_text) {
        in_text_ = false;
        // Each t adds its text in order: <t>a</t><r><t>b</t></r> gives "ab". A t holding only
        // blanks outside CDATA adds nothing.
        item_ += text_.finish();
    }
}

void t_xlsx_string_item::text(std::string_view characters, bool cdata)
{
    if (in_text_)
        text_.add(characters, cdata);
}

std::string unescape_ooxml(const std::string& text)
{
    // Text without "_x" is returned as is, skipping the scan.
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs seven characters, "_x", four hex digits, "_"; i + 6 < size ensures
        // text[i + 6] exists.
        if (text[i] == '_' && i + 6 < text.size() && text.compare(i, 2, "_x") == 0 && text[i + 6] == '_') {
            const std::string hex = text.substr(i + 2, 4);
            if (hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
                const unsigned code = static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16));
                // The code is written out as UTF-8: "_x00E9_" gives 0xE9, which becomes 0xC3 0xA9.
                // Codes in the surrogate range cannot stand alone and become U+FFFD.
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else if (code < 0xD800 || code > 0xDFFF) {
                    out += static_cast<char>(0xE0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    out += "\xEF\xBF\xBD";
                }
                // Together with the loop's ++i this skips all seven characters. An underscore that
                // does not start a valid escape is copied and scanning resumes after it.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// The string items (si) of the root sst, counted; only the wanted ones are
// walked for their texts.
class t_shared_strings_walk : public t_xml_handler {
public:
    t_shared_strings_walk(const std::vector<unsigned long>& wanted, std::vector<std::string>& texts)
        : wanted_(wanted), texts_(texts)
    {
    }
    // How many si elements under sst have closed, kept or not, so it is the index of the next
    // item.
    unsigned long count = 0;

    bool start(t_xml_name name, const t_xml_attributes&) override
    {
        t_place place = t_place::other;
        switch (places_.current()) {
        case t_place::outside:
            if (is_spreadsheet_element(name, "sst"))
                place = t_place::strings;
            break;
        case t_place::strings:
            if (is_spreadsheet_element(name, "si")) {
                // binary_search needs wanted sorted. Items not wanted are walked as item, and
                // their content is never gathered.
                if (std::binary_search(wanted_.begin(), wanted_.end(), count)) {
                    place = t_place::kept_item;
                    item_.begin();
                } else {
                    place = t_place::item;
                }
            }
            break;
        case t_place::kept_item:
        case t_place::inside_kept_item:
            item_.start(name);
            place = t_place::inside_kept_item;
            break;
        case t_place::item:
        case t_place::other:
            break;
        }
        places_.enter(place);
        return true;
    }
    bool end(t_xml_name) override
    {
        switch (places_.leave()) {
        case t_place::kept_item: {
            const auto at = std::lower_bound(wanted_.begin(), wanted_.end(), count);
            // The text is unescaped once here, as it is stored into the slot that matches its
            // index.
            texts_[static_cast<std::size_t>(at - wanted_.begin())] = unescape_ooxml(item_.finish());
            ++count;
            break;
        }
        case t_place::item:
            ++count;
            break;
        case t_place::inside_kept_item:
            item_.end();
            break;
        case t_place::outside:
        case t_place::strings:
        case t_place::other:
            break;
        }
        return true;
    }
    bool text(std::string_view characters, bool cdata) override
    {
        // Characters directly inside a kept si, outside its children, are not part of its text.
        if (places_.current() == t_place::inside_kept_item)
            item_.text(characters, cdata);
        return true;
    }

private:
    enum class t_place { outside, strings, item, kept_item, inside_kept_item, other };
    const std::vector<unsigned long>& wanted_;
    std::vector<std::string>& texts_;
    t_xlsx_places<t_place> places_;
    t_xlsx_string_item item_;
};

}  // namespace

bool read_xlsx_shared_strings(t_xlsx_package& package, const std::string* strings_part, std::size_t max_bytes,
                              const std::vector<unsigned long>& wanted, std::vector<std::string>& texts,
                              unsigned long& count, std::string& error)
{
    // Every wanted index gets an empty slot first, so texts always matches wanted in size.
    texts.assign(wanted.size(), std::string());
    count = 0;
    // When nothing is wanted or there is no strings part, the part is not read and count stays 0,
    // so any cell that names a shared string is later refused as missing.
    if (wanted.empty() || !strings_part)
        return true;
    t_shared_strings_walk walk(wanted, texts);
    const bool read = read_xlsx_part(package, *strings_part, max_bytes, true, error, walk);
    // count is handed back even when reading fails partway.
    count = walk.count;
    return read;
}
