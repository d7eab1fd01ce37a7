// Every language's text set against the rules all sets keep and its own rule
// row (text_sets/), and the checker itself against sets broken on purpose.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "text_set_checker.h"
#include "translations/language_names.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

// Puts each fault on its own line, so an empty list gives "" and a failing EXPECT_EQ against ""
// prints every fault the check found.
std::string joined(const check_faults& faults)
{
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    return all;
}

// English comes first, then one snapshot per registered rule row in registration order, so
// check_composite_fit sees every set the table can be loaded with.
std::vector<text_set_snapshot> all_sets_with_english()
{
    std::vector<text_set_snapshot> sets{english_snapshot()};
    for (const text_set_rules* rules : registered_text_set_rules())
        sets.push_back(capture_text_set(ui_language_loaders[rules->language_index]));
    return sets;
}

// What the table holds, as a snapshot of its plain entries.
text_set_snapshot table_now()
{
    // Each plain entry is read as a C string at its offset inside ui_texts, so the string stops at
    // the first zero byte the loads left there.
    text_set_snapshot now;
    for (const ui_text_entry_info& e : plain_ui_text_entries())
        now.emplace_back(reinterpret_cast<const char*>(&ui_texts) + e.offset);
    return now;
}

// A composite is read the same way, up to its first zero byte.
std::string composite_now(std::size_t offset)
{
    return reinterpret_cast<const char*>(&ui_texts) + offset;
}

// One instance per registered rule row; members are built in declaration order, so the guard
// exists before the loader runs to capture set.
class text_set : public ::testing::TestWithParam<const text_set_rules*> {
protected:
    // The name tables are filled at start-up; a test run alone has no other
    // step that fills them.
    text_set() { fill_language_name_tables(); }
    ui_text_table_guard guard;
    // GetParam gives the registered row, so the row must outlive the test.
    const text_set_rules& rules = *GetParam();
    // Captured once per test through the row's loader; the tests below compare loads of the table
    // against this snapshot.
    const text_set_snapshot set = capture_text_set(ui_language_loaders[rules.language_index]);
};

TEST_P(text_set, supplies_exactly_the_entries_its_description_lists)
{
    EXPECT_EQ(joined(check_coverage(set, rules)), "");
}

TEST_P(text_set, gives_no_empty_text)
{
    EXPECT_EQ(joined(check_non_empty(set)), "");
}

TEST_P(text_set, fits_every_capacity)
{
    EXPECT_EQ(joined(check_fit(set, rules)), "");
}

TEST_P(text_set, keeps_the_form_of_a_plain_text)
{
    EXPECT_EQ(joined(check_form(set, rules)), "");
}

TEST_P(text_set, matches_its_given_texts_byte_for_byte)
{
    EXPECT_EQ(joined(check_given(set, rules)), "");
}

TEST_P(text_set, copies_no_english_text_but_the_kept_ones)
{
    EXPECT_EQ(joined(check_english_copies(set, rules)), "");
}

TEST_P(text_set, writes_only_its_own_script)
{
    EXPECT_EQ(joined(check_script(set, rules)), "");
}

// English, then the language: what the set supplies shows, the rest stays
// English, and the composites join what is shown.
TEST_P(text_set, loads_over_english)
{
    // English is loaded first so that every entry the set leaves out reads as English afterwards.
    load_ui_language("English");
    load_ui_language(language_names_english[rules.language_index]);
    const text_set_snapshot now = table_now();
    const text_set_snapshot& english = english_snapshot();
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i], set[i] ? set[i] : english[i]) << plain_ui_text_entries()[i].name;
    for (const composite_join& join : composite_joins())
        EXPECT_EQ(composite_now(join.composite), joined_composite(join, now));
}

// Every other built language, then this one: what this set lacks keeps what
// the one before left in it.
TEST_P(text_set, loads_over_every_other_built_language)
{
    // Every other registered language is loaded before this one; the row itself is skipped.
    for (const text_set_rules* before : registered_text_set_rules()) {
        if (before == &rules)
            continue;
        SCOPED_TRACE(before->language);
        const text_set_snapshot before_set = capture_text_set(ui_language_loaders[before->language_index]);
        load_ui_language("English");
        load_ui_language(language_names_english[before->language_index]);
        // The language is loaded by its native name here and by its English name in
        // loads_over_english, so both names reach the same loader.
        load_ui_language(language_names_native[rules.language_index]);
        const text_set_snapshot now = table_now();
        const text_set_snapshot& english = english_snapshot();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], set[i] ? set[i] : before_set[i] ? before_set[i] : english[i])
                << plain_ui_text_entries()[i].name;
        for (const composite_join& join : composite_joins())
            EXPECT_EQ(composite_now(join.composite), joined_composite(join, now));
    }
}

TEST_P(text_set, loads_the_same_bytes_twice)
{
    load_ui_language("English");
    load_ui_language(language_names_english[rules.language_index]);
    // A heap copy of the whole table after the first load; the second load goes on top of it.
    const auto first = std::make_unique<t_ui_texts>(ui_texts);
    load_ui_language(language_names_native[rules.language_index]);
    // The whole table is compared byte for byte, bytes past each terminator included, so a second
    // load must write exactly what the first wrote.
    EXPECT_EQ(std::memcmp(first.get(), &ui_texts, sizeof ui_texts), 0);
}

// The language string becomes the test name, which gtest allows to hold only letters, digits and
// underscores.
std::string language_of(const ::testing::TestParamInfo<const text_set_rules*>& info)
{
    return info.param->language;
}

INSTANTIATE_TEST_SUITE_P(built, text_set, ::testing::ValuesIn(registered_text_set_rules()), language_of);
// Lets the run pass without a "never instantiated" failure when no rule row is registered and
// ValuesIn is empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(text_set);

class text_sets : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(text_sets, every_set_with_texts_has_a_rule_row_and_every_row_a_set)
{
    EXPECT_EQ(joined(check_rule_rows(registered_text_set_rules())), "");
}

TEST_F(text_sets, english_fits_every_capacity)
{
    // English has no rule row of its own; a row with only a name keeps the default fill limit of
    // 100 percent.
    EXPECT_EQ(joined(check_fit(english_snapshot(), text_set_rules{"English"})), "");
}

TEST_F(text_sets, every_composite_fits_any_mix_of_the_sets)
{
    EXPECT_EQ(joined(check_composite_fit(all_sets_with_english())), "");
}

// The checker on a set broken on purpose. The sound set is the English one
// under a row that keeps every text in English and gives "Stop" and "Yes".
class text_set_checker : public ::testing::Test {
protected:
    // Keeping every entry in English means no copy of English counts as a fault. "Stop" and "Yes"
    // are stated as 5 and 4 bytes: the text plus its terminator. The sound set passes, so English
    // gives append and append_second the same text.
    text_set_checker()
    {
        for (const ui_text_entry_info& e : plain_ui_text_entries())
            rules.kept_in_english.push_back(e.offset);
        rules.given = {{KW_ENTRY(stop), "Stop", 5}, {KW_ENTRY(yes), "Yes", 4}};
        rules.same_text = {{KW_ENTRY(append), KW_ENTRY(append_second)}};
    }
    // Dereferences the optional, so the entry must hold a text, which every entry of the English
    // snapshot does.
    std::string& text_of(std::size_t entry) { return *set[entry_position(entry)]; }

    text_set_rules rules{"Test"};
    // Each test works on its own copy of the English snapshot.
    text_set_snapshot set = english_snapshot();
};

TEST_F(text_set_checker, passes_the_sound_set)
{
    EXPECT_EQ(joined(check_coverage(set, rules)), "");
    EXPECT_EQ(joined(check_non_empty(set)), "");
    EXPECT_EQ(joined(check_fit(set, rules)), "");
    EXPECT_EQ(joined(check_form(set, rules)), "");
    EXPECT_EQ(joined(check_given(set, rules)), "");
    EXPECT_EQ(joined(check_english_copies(set, rules)), "");
    EXPECT_EQ(joined(check_script(set, rules)), "");
    EXPECT_EQ(joined(check_composite_fit({set})), "");
}

TEST_F(text_set_checker, finds_a_text_one_byte_over_its_capacity)
{
    // "City" is stored in 350 bytes but may fill only 100.
    text_of(KW_ENTRY(city)) = std::string(99, 'c');
    // 99 bytes plus the terminator fill exactly 100, which fits; one byte more makes 101, which is
    // a fault.
    EXPECT_EQ(joined(check_fit(set, rules)), "");
    text_of(KW_ENTRY(city)) += 'c';
    EXPECT_EQ(joined(check_fit(set, rules)), "Test \"city\": 101 bytes exceed its capacity of 100\n");
}

TEST_F(text_set_checker, finds_a_text_over_the_fill_limit)
{
    rules.fill_limit_percent = 80;
    // 15 bytes plus the terminator is 16 of 20, exactly 80 percent, and the text must stay below
    // that; 14 bytes give 15 of 20, 75 percent, which passes.
    text_of(KW_ENTRY(start)) = std::string(15, 's'); // 16 of 20 bytes
    EXPECT_NE(joined(check_fit(set, rules)), "");
    text_of(KW_ENTRY(start)) = std::string(14, 's');
    EXPECT_EQ(joined(check_fit(set, rules)), "");
}

TEST_F(text_set_checker, finds_an_empty_text)
{
    text_of(KW_ENTRY(rename)).clear();
    EXPECT_EQ(joined(check_non_empty(set)), "\"rename\": is empty\n");
}

TEST_F(text_set_checker, finds_a_copied_english_text)
{
    // Once rename is off the kept list, its unchanged English text counts as a copy.
    std::erase(rules.kept_in_english, KW_ENTRY(rename));
    EXPECT_EQ(joined(check_english_copies(set, rules)), "Test \"rename\": is the English text\n");
}

TEST_F(text_set_checker, finds_a_missing_entry_and_one_supplied_against_its_row)
{
    set[entry_position(KW_ENTRY(rename))].reset();
    EXPECT_EQ(joined(check_coverage(set, rules)), "Test \"rename\": is missing\n");
    // Listing rename as not supplied clears its missing fault; contour, still present, now breaks
    // its row.
    rules.not_supplied = {KW_ENTRY(rename), KW_ENTRY(contour)};
    EXPECT_EQ(joined(check_coverage(set, rules)), "Test \"contour\": is supplied, though listed as not supplied\n");
}

TEST_F(text_set_checker, finds_faults_of_form)
{
    const struct {
        std::size_t entry;
        std::string text;
        const char* fault;
    } cases[] = {
        {KW_ENTRY(rename), "Re\rname", "holds control character 13"},
        {KW_ENTRY(rename), "Re\tname", "holds control character 9"},
        {KW_ENTRY(rename), "Re\nname", "holds a line feed"},
        {KW_ENTRY(rename), "Rename %", "holds \"%\", which the English text has not"},
        {KW_ENTRY(rename), "&Rename", "holds \"&\", which the English text has not"},
        {KW_ENTRY(rename), "Re{0", "holds \"{\", which the English text has not"},
        {KW_ENTRY(rename), " Rename", "starts with a blank"},
        {KW_ENTRY(rename), "Rename ", "ends with a blank"},
        {KW_ENTRY(rename), "Rename\xC2\xA0", "ends with a blank"},
        {KW_ENTRY(rename), "Re\xE2\x80\x8Bname", "holds a zero-width character"},
        {KW_ENTRY(rename), "\xE2\x80\x8FRename", "holds a direction mark"},
        {KW_ENTRY(rename), "Rinomine\xCC\x81", "holds a decomposed accent"},
        {KW_ENTRY(rename), "Re\xC3", "is not valid UTF-8"},
        {KW_ENTRY(rename), "Re\xC0\xAF", "is not valid UTF-8"},
        {KW_ENTRY(rename), "Re\xED\xA0\x80", "is not valid UTF-8"},
        {KW_ENTRY(usage_terms), "One line only", "has 0 line feeds, not 9"},
    };
    for (const auto& c : cases) {
        // Each case breaks one entry of a fresh copy of the sound set, so exactly one fault line
        // is expected.
        text_set_snapshot broken = set;
        broken[entry_position(c.entry)] = c.text;
        EXPECT_EQ(joined(check_form(broken, rules)),
                  "Test \"" + std::string(entry_at(c.entry).name) + "\": " + c.fault + "\n")
            << c.text;
    }
}

// A text that names values must keep each of the English text's marks, as
// often as the English has it, and add none: a lost "%1" drops the path or
// the limit the person is told.
TEST_F(text_set_checker, finds_a_value_mark_lost_or_added)
{
    // The expected counts come from the English texts: one "%1" in import_limit_rows, one "%2" in
    // working_folder_cannot_be_written.
    const struct {
        std::size_t entry;
        std::string text;
        const char* fault;
    } cases[] = {
        {KW_ENTRY(import_limit_rows), "The import takes few rows.", "holds \"%1\" 0 times, the English text 1"},
        {KW_ENTRY(import_limit_rows), "At most %1 rows, %1.", "holds \"%1\" 2 times, the English text 1"},
        {KW_ENTRY(import_limit_rows), "At most %2 rows.",
         "holds \"%1\" 0 times, the English text 1\nTest \"import_limit_rows\": holds \"%2\" 1 times, the English text 0"},
        {KW_ENTRY(working_folder_cannot_be_written), "%1 cannot be written.",
         "holds \"%2\" 0 times, the English text 1"},
    };
    for (const auto& c : cases) {
        text_set_snapshot broken = set;
        broken[entry_position(c.entry)] = c.text;
        // The "%2" case yields two faults on one text; the second line carries its own "Test"
        // prefix, which the first line gets from the expected-string build below.
        EXPECT_EQ(joined(check_form(broken, rules)),
                  "Test \"" + std::string(entry_at(c.entry).name) + "\": " + c.fault + "\n")
            << c.text;
    }
    // The marks in another order are sound.
    text_of(KW_ENTRY(working_folder_cannot_be_written)) = "%2: %1";
    // Only how often each mark appears is compared, not the order of the marks.
    EXPECT_EQ(joined(check_form(set, rules)), "");
}

TEST_F(text_set_checker, lets_a_given_text_stand_as_given)
{
    // The given text has a trailing blank that form would flag; naming it as given exempts it. Its
    // size is left at 0, so none is stated.
    rules.given.push_back({KW_ENTRY(rename), "Rename, "});
    text_of(KW_ENTRY(rename)) = "Rename, ";
    EXPECT_EQ(joined(check_form(set, rules)), "");
    text_of(KW_ENTRY(contour)) = "Contour, ";
    EXPECT_EQ(joined(check_form(set, rules)), "Test \"contour\": ends with a blank\n");
}

TEST_F(text_set_checker, finds_a_given_text_one_byte_off)
{
    // Stop is taken off the kept list first, so the only fault reported is the mismatch with the
    // given text.
    std::erase(rules.kept_in_english, KW_ENTRY(stop));
    text_of(KW_ENTRY(stop)) = "Stopp";
    EXPECT_EQ(joined(check_given(set, rules)), "Test \"stop\": differs from the given text \"Stop\"\n");
    text_of(KW_ENTRY(stop)) = "Stop";
    // given[1] is "Yes": 3 bytes plus the terminator is 4, so a stated 5 is a fault.
    rules.given[1].bytes = 5;
    EXPECT_EQ(joined(check_given(set, rules)), "Test \"yes\": the given text is not 5 bytes\n");
}

TEST_F(text_set_checker, finds_entries_that_should_read_the_same_or_stay_english)
{
    text_of(KW_ENTRY(append_second)) = "Add";
    // The kept list is replaced, not extended, so only area must keep its English text.
    rules.kept_in_english = {KW_ENTRY(area)};
    text_of(KW_ENTRY(area)) = "Superficie";
    // The faults appear in the order shown: the same-text fault first, then the kept-in-English
    // fault.
    EXPECT_EQ(joined(check_given(set, rules)),
              "Test \"append\": differs from \"append_second\"\nTest \"area\": does not keep its English text\n");
}

TEST_F(text_set_checker, finds_a_character_outside_the_script)
{
    rules.allowed_beyond_ascii = "\xC3\xA0"; // à
    text_of(KW_ENTRY(rename)) = "R\xC3\xA0name";
    EXPECT_EQ(joined(check_script(set, rules)), "");
    text_of(KW_ENTRY(rename)) = "R\xC3\xA1name"; // á
    // The fault names the code point in decimal; the allowed string holds only the one character.
    EXPECT_EQ(joined(check_script(set, rules)), "Test \"rename\": holds U+225 (decimal), outside the set's script\n");
}

TEST_F(text_set_checker, finds_a_composite_that_a_mix_of_sets_overfills)
{
    // Each set alone fits; a long "Top" from one and a long "Trim" from the
    // other overfill the 100 bytes of "Top" + ":" + "Trim".
    text_set_snapshot other = set;
    // 50 bytes of "Top", 1 of ":" and 49 of "Trim" plus the terminator make 101 of 100. Each
    // snapshot alone mixes one long piece with an English one and fits.
    other[entry_position(KW_ENTRY(top))] = std::string(50, 't');
    text_of(KW_ENTRY(trim)) = std::string(49, 'r');
    EXPECT_EQ(joined(check_composite_fit({other})), "");
    EXPECT_EQ(joined(check_composite_fit({set})), "");
    EXPECT_EQ(joined(check_composite_fit({set, other})), "composite \"top_trim\": 101 bytes exceed its capacity of 100\n");
}

TEST_F(text_set_checker, finds_a_loader_without_a_rule_row)
{
    // A set whose row is taken away from the list; which one does not matter.
    std::vector<const text_set_rules*> rows = registered_text_set_rules();
    ASSERT_FALSE(rows.empty());
    // The index is read before the row is erased; that language's loader still writes texts.
    const int language = rows.front()->language_index;
    rows.erase(rows.begin());
    EXPECT_EQ(joined(check_rule_rows(rows)),
              "language " + std::to_string(language) + " writes texts and has no rule row\n");
}

TEST_F(text_set_checker, finds_a_rule_row_without_texts)
{
    // A language with a row whose loader is emptied for the test.
    ui_text_table_guard guard;
    const std::vector<const text_set_rules*> rows = registered_text_set_rules();
    ASSERT_FALSE(rows.empty());
    const int language = rows.front()->language_index;
    // A loader that writes nothing turns the first registered row into a row without texts.
    ui_language_loaders[language] = [] {};
    EXPECT_EQ(joined(check_rule_rows(rows)), "language " + std::to_string(language) + " has a rule row and no texts\n");
}

// The loaders of the languages not written yet copy nothing at all.
TEST_F(text_sets, loaders_without_a_set_copy_nothing)
{
    // Only non-English languages with no rule row are tried here.
    for (int index = 0; index < language_count; ++index) {
        if (index == english_language_index)
            continue;
        const bool has_row = std::any_of(registered_text_set_rules().begin(), registered_text_set_rules().end(),
                                         [&](const text_set_rules* r) { return r->language_index == index; });
        if (has_row)
            continue;
        // The whole table is filled with one byte value, so any byte a loader writes with another
        // value shows up.
        std::memset(&ui_texts, 0x5A, sizeof ui_texts);
        ui_language_loaders[index]();
        const auto* bytes = reinterpret_cast<const unsigned char*>(&ui_texts);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof ui_texts, [](unsigned char b) { return b == 0x5A; }))
            << language_names_english[index];
    }
}

} // namespace
