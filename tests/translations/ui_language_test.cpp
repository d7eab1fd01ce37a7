/*
 * Tests the language-name tables, `find_language_index`, the loader table and `load_ui_language`.
 * The name tests compare native names byte by byte and check that every native or English name
 * leads back to its own index by exact match. The `language_switch` fixture swaps every loader for
 * a recording loader that logs its index and copies texts the test supplies. That lets a test see
 * which loader a name ran and how the composites are rebuilt from the loaded entries. The guard
 * member is built before `SetUp` and destroyed after `TearDown`, so the real tables come back
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "translations/language_names.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

// Prints each byte as two uppercase hex digits, with single blanks between bytes, up to the
// terminator; "Ab" gives "41 62", and an empty text gives an empty string.
std::string hex_bytes(const char* text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char* p = text; *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (!out.empty())
            out += ' ';
        // High nibble first: byte 0xC3 gives 'C' then '3'.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Names are a stored format: their bytes must not depend on how the source
// was read.
TEST(language_names, hold_their_exact_utf8_bytes)
{
    fill_language_name_tables();
    const struct {
        int index;
        const char* native_hex;
        const char* english;
    } cases[] = {
        {4, "E7 AE 80 E4 BD 93 E4 B8 AD E6 96 87 EF BC 89", "Chinese (Simplified)"},
        {5, "E4 B8 AD E5 9C 8B E5 82 B3 E7 B5 B1 E7 9A 84 EF BC 89", "Chinese (Traditional)"},
        {7, "C4 8C 65 73 6B C3 BD", "Czech"},
        {10, "45 6E 67 6C 69 73 68", "English"},
        {12, "D9 81 D8 A7 D8 B1 D8 B3 DB 8C", "Farsi"},
        {27, "52 6F 6D C3 A2 6E C4 83", "Romana"},
        {33, "E0 B8 84 E0 B8 99 E0 B9 84 E0 B8 97 E0 B8 A2", "Thai"},
        {36, "54 69 E1 BA BF 6E 67 20 56 69 E1 BB 87 74", "Vietnamese"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex_bytes(language_names_native[c.index]), c.native_hex) << c.index;
        EXPECT_STREQ(language_names_english[c.index], c.english) << c.index;
    }
}

TEST(language_names, every_name_finds_its_own_index)
{
    fill_language_name_tables();
    for (int i = 0; i < language_count; ++i) {
        // Both lookups must return i, so a name shared by two indices would fail for at least one
        // of them.
        EXPECT_EQ(find_language_index(language_names_native[i]), i) << language_names_english[i];
        EXPECT_EQ(find_language_index(language_names_english[i]), i) << language_names_english[i];
    }
}

// Only exact matches count: a wrong case, a trailing blank, a partial name, an empty string or a
// null pointer all give -1.
TEST(find_language_index, answers_by_exact_name)
{
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"Deutsch", 15},
        {"German", 15},
        {"English", 10},
        {"Chinese", 4},
        {"Rom\xC3\xA2n\xC4\x83", 27},
        {"Romana", 27},
        {"Romanian", -1},
        {"english", -1},
        {"English ", -1},
        {"Chinese (Simplified", -1},
        {"", -1},
        {nullptr, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find_language_index(c.name), c.expected) << (c.name ? c.name : "(null)");
}

// Loader slots must line up with the name indices, since `load_ui_language` picks the loader by
// the index that a name resolves to.
TEST(language_loaders, stand_at_their_language_index)
{
    EXPECT_EQ(ui_language_loaders[4], &load_ui_texts_chinese_simplified);
    EXPECT_EQ(ui_language_loaders[10], &load_ui_texts_english);
    EXPECT_EQ(ui_language_loaders[11], &load_ui_texts_estonian);
    EXPECT_EQ(ui_language_loaders[12], &load_ui_texts_farsi);
    EXPECT_EQ(ui_language_loaders[13], &load_ui_texts_finnish);
    EXPECT_EQ(ui_language_loaders[27], &load_ui_texts_romanian);
    EXPECT_EQ(ui_language_loaders[36], &load_ui_texts_vietnamese);
}

// Recording loaders: each notes its index in the run log and writes the
// texts a test gives it.
std::vector<int> loads;
// One list per language of (destination inside `ui_texts`, text) pairs. `strcpy` does not check
// length, so each text must fit its entry.
std::vector<std::pair<char*, std::string>> texts_of[language_count];

// One instantiation per index, so each function pointer knows its language without any shared
// state.
template <int Index>
void recording_loader()
{
    loads.push_back(Index);
    for (const auto& [entry, text] : texts_of[Index])
        std::strcpy(entry, text.c_str());
}

// Fold expression that fills every slot from 0 to `language_count` - 1 with the recorder for that
// index.
template <int... I>
void install_recording_loaders(std::integer_sequence<int, I...>)
{
    ((ui_language_loaders[I] = recording_loader<I>), ...);
}

class language_switch : public ::testing::Test {
protected:
    // Loads English with the real loaders before they are replaced, so every test starts from the
    // English texts; the log and text lists are then emptied.
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
        loads.clear();
        for (auto& texts : texts_of)
            texts.clear();
        install_recording_loaders(std::make_integer_sequence<int, language_count>());
    }
    void TearDown() override
    {
        loads.clear();
        for (auto& texts : texts_of)
            texts.clear();
    }

    ui_text_table_guard guard;
};

// Unknown names such as "Romanian", "english", "" and null run only loader 10, English, rather
// than running nothing.
TEST_F(language_switch, runs_the_loader_the_name_selects)
{
    const struct {
        const char* name;
        int loader;
    } cases[] = {
        {"Deutsch", 15},
        {"German", 15},
        {"Chinese", 4},
        {"\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x89", 4},
        {"Chinese (Traditional)", 5},
        {"Romana", 27},
        {"Afrikaans", 0},
        {"Vietnamese", 36},
        {"Romanian", 10},
        {"english", 10},
        {"", 10},
        {nullptr, 10},
    };
    for (const auto& c : cases) {
        loads.clear();
        load_ui_language(c.name);
        EXPECT_EQ(loads, std::vector<int>{c.loader}) << (c.name ? c.name : "(null)");
    }
}

// Composites are rebuilt after the loader. Parts German leaves unset stay English, as in
// "Oben:Grinding" and "Left:Kanten", and `relative` stays "Relative".
TEST_F(language_switch, composites_follow_the_loaded_texts)
{
    texts_of[15] = {{ui_texts.top, "Oben"},   {ui_texts.edge_bands, "Kanten"}, {ui_texts.angle, "Winkel"},
                    {ui_texts.waste, "Abfall"}, {ui_texts.cuts, "Schnitte"}};
    load_ui_language("Deutsch");
    EXPECT_STREQ(ui_texts.top_edge_bands, "Oben:Kanten");
    EXPECT_STREQ(ui_texts.top_grinding, "Oben:Grinding");
    EXPECT_STREQ(ui_texts.left_edge_bands, "Left:Kanten");
    EXPECT_STREQ(ui_texts.angle_2, "Winkel 2");
    EXPECT_STREQ(ui_texts.waste_percent, "Abfall %");
    EXPECT_STREQ(ui_texts.cuts_relative, "Schnitte (Relative)");
}

// Korean sets neither `append` nor `rename`, so the Italian values survive. `cuts_relative` joins
// the Korean `cuts` with the Italian `relative`.
TEST_F(language_switch, entries_a_language_lacks_keep_what_they_held)
{
    texts_of[19] = {{ui_texts.append, "Aggiungi"}, {ui_texts.relative, "Relativo"}, {ui_texts.rename, "Rinomina"}};
    texts_of[20] = {{ui_texts.append_second, "\xEC\xB6\x94\xEA\xB0\x80"}, {ui_texts.cuts, "\xEC\xBB\xB7"}};
    load_ui_language("Italiano");
    load_ui_language("Korean");
    EXPECT_STREQ(ui_texts.append, "Aggiungi");
    EXPECT_STREQ(ui_texts.append_second, "\xEC\xB6\x94\xEA\xB0\x80");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.preview, "Preview");
    EXPECT_STREQ(ui_texts.cuts_relative, "\xEC\xBB\xB7 (Relativo)");
}

TEST_F(language_switch, loading_the_same_language_twice_changes_nothing)
{
    texts_of[15] = {{ui_texts.top, "Oben"}, {ui_texts.trim, "Besäumen"}};
    load_ui_language("German");
    const auto first = std::make_unique<t_ui_texts>(ui_texts);
    load_ui_language("Deutsch");
    // `memcmp` covers the whole struct, so bytes after each terminator must match too, not only
    // the visible texts.
    EXPECT_EQ(std::memcmp(first.get(), &ui_texts, sizeof ui_texts), 0);
}

// Texts that fill their entries make joins longer than the composites: each
// is cut inside its own entry and the entry behind it is left alone.
TEST_F(language_switch, a_join_too_long_stays_inside_its_entry)
{
    // Fills `top` to its capacity minus the terminator. Each join is then cut to its own capacity,
    // which drops ":Trim", and the following `left_trim` is left intact.
    const std::string long_side(sizeof ui_texts.top - 1, 'T');
    texts_of[15] = {{ui_texts.top, long_side}, {ui_texts.left, "L"}};
    load_ui_language("German");
    EXPECT_EQ(std::string(ui_texts.top_trim), std::string(sizeof ui_texts.top_trim - 1, 'T'));
    EXPECT_EQ(std::string(ui_texts.top_edge_bands), std::string(sizeof ui_texts.top_edge_bands - 1, 'T'));
    EXPECT_STREQ(ui_texts.left_trim, "L:Trim");
}

} // namespace
