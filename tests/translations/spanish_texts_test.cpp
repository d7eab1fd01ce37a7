// What the Spanish set shows beyond the rules every set keeps: the entries
// it leaves out keep the texts of the language shown before, questions and
// exclamations open with their inverted marks, and the inverted marks take
// two bytes that are stored and shown as they are.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class spanish_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// Each name is loaded over English, so a Spanish text left from the previous pass cannot make the
// next pass succeed.
TEST_F(spanish_texts, both_names_load_the_set)
{
    for (const char* name : {"Español", "Spanish"}) {
        load_ui_language("English");
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.cuts, "Cortes") << name;
    }
    load_ui_language("English");
    load_ui_language("Espanol"); // no such name: English
    EXPECT_STREQ(ui_texts.cuts, "Cuts");
}

// English is loaded first in SetUp, so the entries Spanish leaves out read English. The composite
// joins the Spanish "Cortes" with the English "Relative".
TEST_F(spanish_texts, after_start_up_the_entries_left_out_read_english)
{
    load_ui_language("Español");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cortes (Relative)");
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");
    EXPECT_STREQ(ui_texts.product, "Producto");
    EXPECT_STREQ(ui_texts.products, "Productos");
}

// Each composite is the Spanish source text followed by its fixed suffix, or a side, a colon and a
// Spanish source.
TEST_F(spanish_texts, composites_join_the_spanish_sources)
{
    load_ui_language("Español");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Ángulo 1"},
        {ui_texts.angle_2, "Ángulo 2"},
        {ui_texts.top_edge_bands, "Arriba:Bandas para bordes"},
        {ui_texts.left_grinding, "Izquierda:Espesor de pulido"},
        {ui_texts.bottom_trim, "Abajo:Recortar"},
        {ui_texts.right_trim, "Derecha:Recortar"},
        {ui_texts.offset_x, "Compensar X"},
        {ui_texts.offset_y, "Compensar Y"},
        {ui_texts.waste_percent, "Chatarra %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

// With Italian loaded first, the entries Spanish leaves out, and the word inside the relative cuts
// composite, keep the Italian texts.
TEST_F(spanish_texts, after_italian_the_entries_left_out_keep_the_italian_texts)
{
    load_ui_language("Italiano");
    load_ui_language("Español");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cortes (Relativo)");
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");

    // Italian writes every entry, so nothing Spanish is left behind.
    load_ui_language("Italiano");
    EXPECT_STREQ(ui_texts.append_to_stock, "Aggiungi all'assortimento");
    EXPECT_STREQ(ui_texts.cuts_relative, "Tagli (Relativo)");
}

TEST_F(spanish_texts, delete_all_data_keeps_its_opening_mark_when_stored_and_shown)
{
    load_ui_language("Español");
    const std::string stored = ui_texts.delete_all_data;
    // The inverted question mark is the two bytes C2 BF, so 23 ASCII characters give 25 bytes.
    // That leaves ample room in the 100-byte entry.
    EXPECT_EQ(stored, "\xC2\xBF" "Borrar todos los datos?");
    EXPECT_EQ(stored.size(), 25u);
    EXPECT_EQ(entry_at(KW_ENTRY(delete_all_data)).capacity, 100u);

    my_w_string shown;
    ui_text_to_unicode(ui_texts.delete_all_data, shown);
    // Converting to UTF-16 turns the two bytes back into the single character U+00BF.
    EXPECT_EQ(shown.str(), u"\u00BFBorrar todos los datos?");
}

TEST_F(spanish_texts, every_question_and_exclamation_opens_with_its_inverted_mark)
{
    // Takes a snapshot from the loader at index 31; absent entries are skipped below.
    const text_set_snapshot set = capture_text_set(ui_language_loaders[31]);
    const auto count = [](const std::string& s, const std::string& mark) {
        std::size_t n = 0;
        // Stepping by the mark's size counts matches without overlap.
        for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + mark.size()))
            ++n;
        return n;
    };
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (!set[i])
            continue;
        const std::string& text = *set[i];
        const char* name = plain_ui_text_entries()[i].name;
        EXPECT_EQ(count(text, "\xC2\xBF"), count(text, "?")) << name << ": " << text;
        EXPECT_EQ(count(text, "\xC2\xA1"), count(text, "!")) << name << ": " << text;
        // An opening mark comes before its closing one.
        for (const auto& [open, close] : {std::pair{"\xC2\xBF", '?'}, std::pair{"\xC2\xA1", '!'}}) {
            const std::size_t first_close = text.find(close);
            if (first_close != std::string::npos) {
                // When the opening mark is missing, find returns npos, which is larger than any
                // position, so the assertion fails.
                EXPECT_LT(text.find(open), first_close) << name << ": " << text;
            }
        }
    }
}

TEST_F(spanish_texts, bar_is_the_fullest_entry_of_the_set)
{
    const text_set_snapshot set = capture_text_set(ui_language_loaders[31]);
    const std::size_t bar = entry_position(KW_ENTRY(bar));
    // The test cannot go on without bar's text, so a missing entry stops it here.
    ASSERT_TRUE(set[bar]);
    EXPECT_EQ(set[bar]->size() + 1, 19u);
    const std::size_t bar_capacity = plain_ui_text_entries()[bar].capacity;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const ui_text_entry_info& e = plain_ui_text_entries()[i];
        // Skips bar itself and the entry at the bars offset, which are not held to this limit.
        if (!set[i] || i == bar || e.offset == KW_ENTRY(bars))
            continue;
        // text/capacity below 19/30, compared without division
        EXPECT_LT((set[i]->size() + 1) * bar_capacity, 19 * e.capacity) << e.name << ": " << *set[i];
    }
}

TEST_F(spanish_texts, new_version_is_written_in_spanish_within_its_entry)
{
    load_ui_language("Español");
    const std::string text = ui_texts.new_version;
    EXPECT_NE(text, "New version");
    // Strictly less than the capacity, so the terminator fits too.
    EXPECT_LT(text.size(), entry_at(KW_ENTRY(new_version)).capacity);
}

} // namespace
