/*
 * Checks a language's UI text set against its rule row. capture_text_set fills the shared ui_texts
 * table with 0x01 bytes, runs one loader and reads each plain entry back as present or absent,
 * then restores the table. The check_ functions compare such a snapshot with the English snapshot,
 * which is captured once and cached, and with the rule row's lists of entries that are not
 * supplied, given word for word, shared or kept in English. Each check returns its faults as
 * strings. Entries are found by their byte offset in t_ui_texts, through tables built from the
 * X-macros. check_composite_fit joins the longest source texts of several sets, and rule rows add
 * themselves through register_text_set_rules.
 */
#include "text_set_checker.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Expands the plain or the composite X-macro into one record per entry: its name, its offsetof
// offset, its storage and its capacity. The list keeps the macro's order, and snapshot positions
// follow that order.
std::vector<ui_text_entry_info> make_entries(bool composite)
{
#define KW_ENTRY_INFO(entry, storage, capacity) \
    ui_text_entry_info{#entry, offsetof(t_ui_texts, entry), storage, capacity},
    if (composite)
        return {KW_COMPOSITE_UI_TEXTS(KW_ENTRY_INFO)};
    return {KW_PLAIN_UI_TEXTS(KW_ENTRY_INFO)};
#undef KW_ENTRY_INFO
}

// Used both for the rule lists of offsets and to test whether an entry's offset is listed.
bool contains(const std::vector<std::size_t>& entries, std::size_t entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// Returns the first given text for that offset, or null when the rules give none.
const given_ui_text* given_for(const text_set_rules& rules, std::size_t entry)
{
    for (const given_ui_text& g : rules.given)
        if (g.entry == entry)
            return &g;
    return nullptr;
}

// Builds the prefix of every fault message, for example the language, a blank, then the quoted
// entry name and a colon.
std::string where(const text_set_rules& rules, const ui_text_entry_info& e)
{
    return std::string(rules.language) + " \"" + e.name + "\": ";
}

// Decodes strict UTF-8 (no overlong forms, no surrogates); false on any
// fault.
bool decode_utf8(const std::string& text, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        // The lead byte sets how many continuation bytes follow, the payload bits it holds, and
        // the least code point that length may carry. Encodings shorter than that least value are
        // overlong and are refused.
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here; an ASCII byte has extra 0 and
        // always passes.
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (n & 0x3F);
        }
        // Lead bytes F5 to F7 can build values above 0x10FFFF, and 3-byte forms can build
        // surrogates, so both are refused here.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        out.push_back(c);
        i += 1 + extra;
    }
    return true;
}

bool is_direction_mark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool is_zero_width(char32_t c)
{
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

bool is_combining_mark(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool is_latin_greek_cyrillic_letter(char32_t c)
{
    // Basic Latin, Latin-1 to Latin Extended-B without the multiplication and division signs,
    // Latin Extended Additional, Greek and Cyrillic. Only these letters count as bases for a
    // decomposed accent.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x0370 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x052F);
}

bool is_blank(char32_t c)
{
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Signs that a formatter or a menu could take for a placeholder or an
// accelerator.
constexpr const char* placeholder_marks = "&%{}$\\";

// The faults of one text's form, measured against its English text.
std::vector<std::string> form_faults(const std::string& text, const std::string& english, bool is_terms,
                                     std::size_t terms_breaks)
{
    // Text that is not valid UTF-8 returns that single fault, and no other check runs on it.
    std::vector<std::string> faults;
    std::u32string chars;
    if (!decode_utf8(text, chars))
        return {"is not valid UTF-8"};
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '\n') {
            ++breaks;
            // Line feeds are counted in every entry, but only the terms entry may hold them.
            if (!is_terms)
                faults.push_back("holds a line feed");
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            faults.push_back("holds control character " + std::to_string(static_cast<unsigned>(c)));
        }
        if (is_direction_mark(c))
            faults.push_back("holds a direction mark");
        if (is_zero_width(c))
            faults.push_back("holds a zero-width character");
        // A combining mark counts only after a letter from these scripts, where a precomposed
        // letter could have been used.
        if (is_combining_mark(c) && i > 0 && is_latin_greek_cyrillic_letter(chars[i - 1]))
            faults.push_back("holds a decomposed accent");
    }
    if (is_terms && breaks != terms_breaks)
        faults.push_back("has " + std::to_string(breaks) + " line feeds, not " + std::to_string(terms_breaks));
    // A placeholder sign is a fault only when the English text lacks it, so signs that English
    // itself uses pass.
    for (const char* m = placeholder_marks; *m; ++m)
        if (text.find(*m) != std::string::npos && english.find(*m) == std::string::npos)
            faults.push_back(std::string("holds \"") + *m + "\", which the English text has not");
    // A value's mark stands as often as in the English text: one lost drops
    // the path or the limit it names, one added shows a bare mark.
    const auto marks_in = [](const std::string& s, const std::string& mark) {
        std::size_t n = 0;
        for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + mark.size()))
            ++n;
        return n;
    };
    // For example, English "%1 not found" and a text holding "%1" twice give the fault that "%1"
    // appears 2 times, against 1 in English.
    for (char digit = '1'; digit <= '9'; ++digit) {
        const std::string mark{'%', digit};
        const std::size_t here = marks_in(text, mark);
        const std::size_t there = marks_in(english, mark);
        if (here != there)
            faults.push_back("holds \"" + mark + "\" " + std::to_string(here) + " times, the English text " +
                             std::to_string(there));
    }
    std::u32string english_chars;
    decode_utf8(english, english_chars);
    // Leading and trailing blanks are allowed wherever the English text has them too, as with a
    // caption that ends in a blank.
    const auto leads = [](const std::u32string& s) { return !s.empty() && is_blank(s.front()); };
    const auto trails = [](const std::u32string& s) { return !s.empty() && is_blank(s.back()); };
    if (leads(chars) && !leads(english_chars))
        faults.push_back("starts with a blank");
    if (trails(chars) && !trails(english_chars))
        faults.push_back("ends with a blank");
    return faults;
}

} // namespace

// Built on the first call and then shared; its order gives every snapshot position.
const std::vector<ui_text_entry_info>& plain_ui_text_entries()
{
    static const std::vector<ui_text_entry_info> entries = make_entries(false);
    return entries;
}

const std::vector<ui_text_entry_info>& composite_ui_text_entries()
{
    static const std::vector<ui_text_entry_info> entries = make_entries(true);
    return entries;
}

// Linear search by offset. When no entry has that offset it returns entries.size(), so entry_at
// throws std::out_of_range.
std::size_t entry_position(std::size_t offset)
{
    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].offset == offset)
            return i;
    return entries.size();
}

const ui_text_entry_info& entry_at(std::size_t offset)
{
    return plain_ui_text_entries().at(entry_position(offset));
}

text_set_snapshot capture_text_set(ui_language_loader loader)
{
    // Stray bytes with no terminator: an entry the loader leaves alone keeps
    // them, one it writes ends in a terminator.
    const auto saved = std::make_unique<t_ui_texts>(ui_texts);
    std::memset(&ui_texts, 0x01, sizeof ui_texts);
    loader();
    text_set_snapshot set;
    const char* table = reinterpret_cast<const char*>(&ui_texts);
    for (const ui_text_entry_info& e : plain_ui_text_entries()) {
        const char* entry = table + e.offset;
        // An untouched entry holds 0x01 in every byte of its storage, so strnlen reaches the
        // storage size and the entry is recorded as absent. A written empty string is recorded as
        // present and empty.
        const std::size_t length = strnlen(entry, e.storage);
        if (length < e.storage)
            set.emplace_back(std::string(entry, length));
        else
            set.emplace_back();
    }
    // Restores the table the test had, so a capture never changes what the other assertions read.
    ui_texts = *saved;
    return set;
}

const text_set_snapshot& english_snapshot()
{
    // Captured once, on first use, and shared by every check that compares with English.
    static const text_set_snapshot english = capture_text_set(load_ui_texts_english);
    return english;
}

check_faults check_coverage(const text_set_snapshot& set, const text_set_rules& rules)
{
    check_faults faults;
    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry must be present unless it is listed as not supplied, and a listed entry must be
        // absent; a mismatch either way is a fault.
        const bool lacking = contains(rules.not_supplied, entries[i].offset);
        if (lacking && set[i])
            faults.push_back(where(rules, entries[i]) + "is supplied, though listed as not supplied");
        if (!lacking && !set[i])
            faults.push_back(where(rules, entries[i]) + "is missing");
    }
    return faults;
}

check_faults check_non_empty(const text_set_snapshot& set)
{
    check_faults faults;
    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (set[i] && set[i]->empty())
            faults.push_back(std::string("\"") + entries[i].name + "\": is empty");
    return faults;
}

check_faults check_fit(const text_set_snapshot& set, const text_set_rules& rules)
{
    check_faults faults;
    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!set[i])
            continue;
        // Counts the terminator. For example, 31 characters need 32 bytes, and any capacity below
        // 32 overflows.
        const std::size_t bytes = set[i]->size() + 1;
        if (bytes > entries[i].capacity)
            faults.push_back(where(rules, entries[i]) + std::to_string(bytes) + " bytes exceed its capacity of " +
                             std::to_string(entries[i].capacity));
        // A limit of 100 or more turns this check off. With a capacity of 40 and a limit of 80, 32
        // bytes give 3200 >= 3200, so the text is a fault even though it fits.
        if (rules.fill_limit_percent < 100 &&
            bytes * 100 >= entries[i].capacity * static_cast<std::size_t>(rules.fill_limit_percent))
            faults.push_back(where(rules, entries[i]) + std::to_string(bytes) + " bytes fill " +
                             std::to_string(rules.fill_limit_percent) + " % of its capacity");
    }
    return faults;
}

check_faults check_form(const text_set_snapshot& set, const text_set_rules& rules)
{
    check_faults faults;
    const auto& entries = plain_ui_text_entries();
    const text_set_snapshot& english = english_snapshot();
    const std::size_t terms = entry_position(KW_ENTRY(usage_terms));
    const std::size_t english_breaks = static_cast<std::size_t>(std::count(english[terms]->begin(), english[terms]->end(), '\n'));
    // A terms_lines of 5 expects 4 line feeds; 0 falls back to the number of line feeds in the
    // English terms.
    const std::size_t terms_breaks = rules.terms_lines > 0 ? static_cast<std::size_t>(rules.terms_lines - 1) : english_breaks;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!set[i])
            continue;
        const std::string& english_text = *english[i];
        const bool is_terms = i == terms;
        std::vector<std::string> found = form_faults(*set[i], english_text, is_terms, terms_breaks);
        // What the description gives word for word stands as given.
        if (const given_ui_text* g = given_for(rules, entries[i].offset)) {
            const std::vector<std::string> given = form_faults(g->text, english_text, is_terms, terms_breaks);
            std::erase_if(found, [&](const std::string& f) {
                return std::find(given.begin(), given.end(), f) != given.end();
            });
        }
        for (const std::string& f : found)
            faults.push_back(where(rules, entries[i]) + f);
    }
    return faults;
}

check_faults check_given(const text_set_snapshot& set, const text_set_rules& rules)
{
    check_faults faults;
    for (const given_ui_text& g : rules.given) {
        const std::size_t i = entry_position(g.entry);
        const ui_text_entry_info& e = plain_ui_text_entries()[i];
        // A given text must be stored exactly. Its byte count, when stated, must equal its strlen
        // plus the terminator.
        if (!set[i] || *set[i] != g.text)
            faults.push_back(where(rules, e) + "differs from the given text \"" + g.text + "\"");
        if (g.bytes > 0 && std::strlen(g.text) + 1 != static_cast<std::size_t>(g.bytes))
            faults.push_back(where(rules, e) + "the given text is not " + std::to_string(g.bytes) + " bytes");
    }
    for (const same_text_entries& pair : rules.same_text) {
        const std::size_t a = entry_position(pair.first);
        const std::size_t b = entry_position(pair.second);
        // Compares optionals, so two absent entries count as the same text.
        if (set[a] != set[b])
            faults.push_back(where(rules, plain_ui_text_entries()[a]) + "differs from \"" +
                             plain_ui_text_entries()[b].name + "\"");
    }
    for (std::size_t entry : rules.kept_in_english) {
        const std::size_t i = entry_position(entry);
        // An absent entry passes; only a present text that differs from English is a fault.
        if (set[i] && set[i] != english_snapshot()[i])
            faults.push_back(where(rules, plain_ui_text_entries()[i]) + "does not keep its English text");
    }
    return faults;
}

check_faults check_english_copies(const text_set_snapshot& set, const text_set_rules& rules)
{
    check_faults faults;
    const auto& entries = plain_ui_text_entries();
    const text_set_snapshot& english = english_snapshot();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (set[i] && set[i] == english[i] && !contains(rules.kept_in_english, entries[i].offset))
            faults.push_back(where(rules, entries[i]) + "is the English text");
    return faults;
}

check_faults check_script(const text_set_snapshot& set, const text_set_rules& rules)
{
    check_faults faults;
    std::u32string allowed;
    decode_utf8(rules.allowed_beyond_ascii, allowed);
    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::u32string chars;
        // Absent or undecodable texts are skipped here; check_form reports the undecodable ones.
        if (!set[i] || !decode_utf8(*set[i], chars))
            continue;
        for (char32_t c : chars)
            if (c > 0x7F && allowed.find(c) == std::u32string::npos) {
                faults.push_back(where(rules, entries[i]) + "holds U+" + std::to_string(static_cast<unsigned>(c)) +
                                 " (decimal), outside the set's script");
                // Reports only the first character outside the script in each entry, given as a
                // decimal code point.
                break;
            }
    }
    return faults;
}

const std::vector<composite_join>& composite_joins()
{
    // Built once. A piece with a fixed string adds that string; a piece with a null string adds
    // the text of its source entry.
    static const std::vector<composite_join> joins = [] {
        std::vector<composite_join> j;
        const auto src = [](std::size_t e) { return composite_piece{nullptr, e}; };
        const auto fix = [](const char* s) { return composite_piece{s, 0}; };
        j.push_back({KW_ENTRY(angle_1), {src(KW_ENTRY(angle)), fix(" 1")}});
        j.push_back({KW_ENTRY(angle_2), {src(KW_ENTRY(angle)), fix(" 2")}});
        const std::size_t sides[] = {KW_ENTRY(top), KW_ENTRY(left), KW_ENTRY(bottom), KW_ENTRY(right)};
        const std::size_t edge_bands[] = {KW_ENTRY(top_edge_bands), KW_ENTRY(left_edge_bands),
                                          KW_ENTRY(bottom_edge_bands), KW_ENTRY(right_edge_bands)};
        const std::size_t grinding[] = {KW_ENTRY(top_grinding), KW_ENTRY(left_grinding), KW_ENTRY(bottom_grinding),
                                        KW_ENTRY(right_grinding)};
        const std::size_t trim[] = {KW_ENTRY(top_trim), KW_ENTRY(left_trim), KW_ENTRY(bottom_trim),
                                    KW_ENTRY(right_trim)};
        for (int s = 0; s < 4; ++s) {
            j.push_back({edge_bands[s], {src(sides[s]), fix(":"), src(KW_ENTRY(edge_bands))}});
            j.push_back({grinding[s], {src(sides[s]), fix(":"), src(KW_ENTRY(grinding))}});
            j.push_back({trim[s], {src(sides[s]), fix(":"), src(KW_ENTRY(trim))}});
        }
        j.push_back({KW_ENTRY(offset_x), {src(KW_ENTRY(offset)), fix(" X")}});
        j.push_back({KW_ENTRY(offset_y), {src(KW_ENTRY(offset)), fix(" Y")}});
        j.push_back({KW_ENTRY(waste_percent), {src(KW_ENTRY(waste)), fix(" %")}});
        // For example, "Cortes" and "Relativo" join into "Cortes (Relativo)", 17 characters and 18
        // bytes with the terminator.
        j.push_back({KW_ENTRY(cuts_relative), {src(KW_ENTRY(cuts)), fix(" ("), src(KW_ENTRY(relative)), fix(")")}});
        return j;
    }();
    return joins;
}

std::string joined_composite(const composite_join& join, const text_set_snapshot& texts)
{
    std::string joined;
    for (const composite_piece& p : join.pieces)
        joined += p.fixed ? std::string(p.fixed) : texts[entry_position(p.source)].value_or("");
    return joined;
}

check_faults check_composite_fit(const std::vector<text_set_snapshot>& sets)
{
    // The longest text any set gives each entry: the worst mix the table
    // can come to hold after a run of switches.
    text_set_snapshot longest(plain_ui_text_entries().size());
    // Picks the longest text per entry across all sets. Entries no set supplies stay absent and
    // add nothing to the joins.
    for (const text_set_snapshot& set : sets)
        for (std::size_t i = 0; i < set.size(); ++i)
            if (set[i] && (!longest[i] || set[i]->size() > longest[i]->size()))
                longest[i] = set[i];
    check_faults faults;
    for (const composite_join& join : composite_joins()) {
        const ui_text_entry_info* composite = nullptr;
        for (const ui_text_entry_info& e : composite_ui_text_entries())
            if (e.offset == join.composite)
                composite = &e;
        // The joined text plus its terminator must fit the composite entry's capacity.
        const std::size_t bytes = joined_composite(join, longest).size() + 1;
        if (bytes > composite->capacity)
            faults.push_back(std::string("composite \"") + composite->name + "\": " + std::to_string(bytes) +
                             " bytes exceed its capacity of " + std::to_string(composite->capacity));
    }
    return faults;
}

check_faults check_rule_rows(const std::vector<const text_set_rules*>& rows)
{
    check_faults faults;
    // English is skipped. Every other loader must both write texts and have a rule row matched by
    // language_index, or do neither.
    for (int index = 0; index < language_count; ++index) {
        if (index == english_language_index)
            continue;
        const text_set_snapshot set = capture_text_set(ui_language_loaders[index]);
        const bool has_texts = std::any_of(set.begin(), set.end(), [](const auto& t) { return t.has_value(); });
        const bool has_row =
            std::any_of(rows.begin(), rows.end(), [&](const text_set_rules* r) { return r->language_index == index; });
        if (has_texts && !has_row)
            faults.push_back("language " + std::to_string(index) + " writes texts and has no rule row");
        if (has_row && !has_texts)
            faults.push_back("language " + std::to_string(index) + " has a rule row and no texts");
    }
    return faults;
}

namespace {

std::vector<const text_set_rules*>& rule_rows()
{
    // A function-local static is built on first use, so registrations made while other files are
    // initialized still find it ready.
    static std::vector<const text_set_rules*> rows;
    return rows;
}

} // namespace

const std::vector<const text_set_rules*>& registered_text_set_rules()
{
    return rule_rows();
}

bool register_text_set_rules(const text_set_rules& rules)
{
    // Stores only a pointer, so the rules object must outlive the checks. The constant true result
    // lets a call stand as an initializer.
    rule_rows().push_back(&rules);
    return true;
}
