// What the Romanian set shows beyond the rules every set keeps: the two
// names it answers to, the seven parameterized-products entries it leaves
// to the language before, composites wholly Romanian, the cedilla t kept to
// two entries, and its own eleven-line terms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

// SetUp fills the name tables before any load, so language names can be resolved. It then loads
// English, the state start-up leaves. The guard member is built before SetUp runs.
class romanian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// offsetof values from the entry list are byte positions inside t_ui_texts. Added to the table's
// address, each one gives the start of that entry's char array. The offset must be the start of a
// text entry.
const char* entry_text(std::size_t offset)
{
    return reinterpret_cast<const char*>(&ui_texts) + offset;
}

TEST_F(romanian_texts, native_and_stored_english_names_load_it_and_the_english_word_does_not)
{
    for (const char* name : {"Română", "Romana"}) {
        // Italian is loaded first, so a name that loads nothing would leave "Rinomina" and the
        // check would fail. This tells a real load apart from a no-op.
        load_ui_language("Italiano");
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.rename, "Redenumire") << name;
        EXPECT_STREQ(ui_texts.cuts_relative, "Tăieturi (Relativ)") << name;
    }
    // Not a name of the tables: English is loaded, over the Italian too.
    load_ui_language("Italiano");
    // The English word is not in the tables. Loading it puts English back over every Italian
    // entry, including those Romanian would leave alone.
    load_ui_language("Romanian");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.default_value, "Default value");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relative)");
}

// One table covers both sides of the start-up state: the entries Romanian leaves out keep English,
// and each composite is built wholly from Romanian parts.
TEST_F(romanian_texts, start_up_in_romanian_leaves_the_parameterized_products_english_and_the_composites_romanian)
{
    load_ui_language("Română");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.default_value, "Default value"},
        {ui_texts.parameters, "Parameters"},
        {ui_texts.parameterized_products, "Parameterized products"},
        {ui_texts.cuts_relative, "Tăieturi (Relativ)"},
        {ui_texts.angle_1, "Unghi 1"},
        {ui_texts.angle_2, "Unghi 2"},
        {ui_texts.top_edge_bands, "Sus:Cant"},
        {ui_texts.left_grinding, "Stânga:Polizare"},
        {ui_texts.bottom_trim, "Jos:Curăță margini"},
        {ui_texts.right_trim, "Dreapta:Curăță margini"},
        {ui_texts.offset_x, "Deplasament X"},
        {ui_texts.offset_y, "Deplasament Y"},
        {ui_texts.waste_percent, "Rest %"},
        {ui_texts.product, "Produs"},
        {ui_texts.products, "Produse"},
        {ui_texts.waste, "Rest"},
        {ui_texts.waste_second, "Resturi"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(romanian_texts, after_italian_the_seven_entries_left_out_keep_their_italian_texts)
{
    // After Italian, the entries Romanian leaves out read Italian, while the entries it supplies,
    // such as the new caption and the append caption, read Romanian.
    load_ui_language("Italiano");
    load_ui_language("Română");
    EXPECT_STREQ(ui_texts.default_value, "Valore predefinito");
    EXPECT_STREQ(ui_texts.parameters, "Parametri");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.error_evaluating_expression, "Errore di valutazione dell'espressione");
    EXPECT_STREQ(ui_texts.cuts_relative, "Tăieturi (Relativ)");
    EXPECT_STREQ(ui_texts.top_edge_bands, "Sus:Cant");
    EXPECT_STREQ(ui_texts.new_caption, "Nou");
    EXPECT_STREQ(ui_texts.append_to_stock, "Adăugați la stoc");
}

// The cedilla forms look like the comma-below ones on most screens; a
// stray one would sort and search apart from its neighbours.
TEST_F(romanian_texts, s_and_t_take_the_comma_below_except_in_additional_and_width)
{
    load_ui_language("Română");
    // cedilla is a const char* and cedilla_t a std::string, so == compares the text, not the
    // pointers.
    const std::string cedilla_t = "\u0163";
    for (const char* cedilla : {"\u015F", "\u015E", "\u0163", "\u0162"}) {
        // Every plain entry is scanned through its offset. A new entry added to the list is
        // checked without changing this test.
        for (const ui_text_entry_info& e : plain_ui_text_entries()) {
            // The exemption covers only the lower-case cedilla t, and only in these two entries.
            // Every other letter and entry must be free of all four forms.
            const bool allowed = cedilla == cedilla_t && (e.offset == offsetof(t_ui_texts, additional) ||
                                                          e.offset == offsetof(t_ui_texts, width));
            if (!allowed) {
                EXPECT_EQ(std::string(entry_text(e.offset)).find(cedilla), std::string::npos) << e.name;
            }
        }
    }
    // The texts are written as escaped bytes, so the look-alike letters cannot be confused in the
    // source.
    EXPECT_STREQ(ui_texts.additional, "Adi\xC5\xA3ional");
    EXPECT_STREQ(ui_texts.width, "L\xC4\x83\xC5\xA3ime");
    EXPECT_STREQ(ui_texts.texture_direction, "Direc\xC8\x9Bia fibrei");
    EXPECT_STREQ(ui_texts.max_width, "L\xC4\x83\xC8\x9Bime maxim\xC4\x83");
}

TEST_F(romanian_texts, terms_are_eleven_lines_without_heading_and_fill_975_bytes)
{
    load_ui_language("Română");
    const std::string terms = ui_texts.usage_terms;
    // Adding one counts the terminator: 974 text bytes plus the terminator make 975.
    EXPECT_EQ(terms.size() + 1, 975u);
    // Ten newlines, no blank line and no trailing newline give exactly eleven lines. The checks
    // below confirm the last two conditions.
    EXPECT_EQ(std::count(terms.begin(), terms.end(), '\n'), 10);
    // The text opens with item "1. ", so there is no heading line before the numbered items.
    EXPECT_EQ(terms.rfind("1. ", 0), 0u);
    EXPECT_EQ(terms.find("\n\n"), std::string::npos);
    EXPECT_NE(terms.back(), '\n');
    EXPECT_EQ(terms.find('\r'), std::string::npos);
    // The eleventh numbered item must exist, tying the line count to the numbering.
    EXPECT_NE(terms.find("\n11. "), std::string::npos);
    EXPECT_NE(terms.find("support@example.com"), std::string::npos);
}

TEST_F(romanian_texts, loading_it_twice_changes_nothing_and_english_then_takes_everything_back)
{
    load_ui_language("Română");
    // The whole struct is copied, and memcmp also compares the bytes after each terminator. So the
    // second load must write exactly what the first wrote.
    const t_ui_texts once = ui_texts;
    load_ui_language("Romana");
    EXPECT_EQ(std::memcmp(&once, &ui_texts, sizeof ui_texts), 0);
    load_ui_language("English");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.width, "Width");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relative)");
    // English terms open with a heading, unlike the Romanian ones. Seeing it shows that English
    // replaced the terms entry too.
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Terms of the license:\n", 0), 0u);
}

} // namespace
