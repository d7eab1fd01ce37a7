/*
 * Checks the fixed-size UI text table and the helpers that fill and read it. It covers the English
 * loader's wording and byte layout, the capacities of chosen entries, and how copy_ui_text,
 * append_ui_text, ui_text_to_unicode and fill_ui_text treat long, multi-byte, unterminated and
 * marked-up texts. Entry lists are built from the KW_PLAIN_UI_TEXTS and KW_COMPOSITE_UI_TEXTS
 * macros, so tests can walk every entry by its byte offset inside t_ui_texts without naming
 * members. Tests that write the global ui_texts hold a ui_text_table_guard for their whole run.
 * The copy and capacity tests work on their own buffers and need no load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

// Name, byte offset inside t_ui_texts and array size of one entry: enough to reach and bound its
// bytes generically.
struct entry_view {
    const char* name;
    std::size_t offset;
    std::size_t capacity;
};

// Expands once per listed entry: #entry turns the member name into the label printed on failure,
// and the storage argument becomes the capacity in bytes. The trailing comma lets the list expand
// straight into a braced initializer.
#define KW_ENTRY_VIEW(entry, storage, capacity) entry_view{#entry, offsetof(t_ui_texts, entry), storage},
// Plain entries are written by a loader; composite entries are kept apart because the load test
// below expects the English load to leave them untouched.
const std::vector<entry_view> plain_entries = {KW_PLAIN_UI_TEXTS(KW_ENTRY_VIEW)};
const std::vector<entry_view> composite_entries = {KW_COMPOSITE_UI_TEXTS(KW_ENTRY_VIEW)};
#undef KW_ENTRY_VIEW

// Adds the entry's offsetof value to the table's address; the pointer is valid only while the
// table lives.
const char* entry_bytes(const t_ui_texts& table, const entry_view& e)
{
    return reinterpret_cast<const char*>(&table) + e.offset;
}

class english_texts : public ::testing::Test {
protected:
    // Every test in this fixture writes the global ui_texts, so each holds the guard for its whole
    // run.
    ui_text_table_guard guard;
};

TEST_F(english_texts, hold_exactly_their_listed_wording)
{
    load_ui_texts_english();
    const t_ui_texts& t = ui_texts;
    // The expected strings are verbatim, including the double space and the trailing comma, so any
    // change in the English wording fails here.
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {t.area, "Area"},
        {t.append, "Append"},
        {t.append_second, "Append"},
        {t.preview, "Preview"},
        {t.preview_second, "Preview"},
        {t.waste, "Waste"},
        {t.waste_second, "Waste"},
        {t.stock, "Stock"},
        {t.stock_upper, "STOCK"},
        {t.pieces_upper, "PIECES"},
        {t.cannot_be_empty, "cannot be empty!"},
        {t.same_grinding_all_edges_hint,
         "If you set the grinding value for one edge, all edges  will receive the same value."},
        {t.allow_rotation_hint, "Specify if the piece can be rotated or not. If not, it is placed in the same way as it "
                                "was introduced (the length of the piece parallel with the length of the sheet),"},
        {t.not_all_pieces_optimized,
         "Not all pieces have been optimized. Possible causes: There are not enough pieces in the Stock. Pieces are "
         "not enabled. Material of the pieces and Stock are different. Other technical settings (like maximal "
         "cutting length) have been incorrectly set."},
        {t.creation_date_ymdhms, "Creation date (Y/M/D-H:M:S)"},
        {t.value_must_be_real_number, "The value must be a real number. Maybe you have used a comma instead of a "
                                      "period or viceversa. Please fix it!"},
        {t.terms_of_the_license, "Terms of the license"},
        {t.parameterized_products, "Parameterized products"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
    // Only the opening of the contact line is fixed: rfind starting at 0 returns 0 exactly when
    // the text begins with the prefix, and npos otherwise.
    EXPECT_EQ(std::string(t.contact_line).rfind("Please contact us at ", 0), 0u) << t.contact_line;
}

TEST_F(english_texts, usage_terms_are_ten_ascii_lines_that_fit)
{
    load_ui_texts_english();
    const std::string terms = ui_texts.usage_terms;
    EXPECT_EQ(terms.rfind("Terms of the license:\n", 0), 0u);
    // Nine newlines and no trailing one make exactly ten lines.
    EXPECT_EQ(std::count(terms.begin(), terms.end(), '\n'), 9);
    EXPECT_NE(terms.back(), '\n');
    // The +1 is the terminator, and strictly less keeps one spare byte: in a 1000-byte entry, 998
    // bytes of text pass and 999 fail.
    EXPECT_LT(terms.size() + 1, sizeof ui_texts.usage_terms);
    // Only printable ASCII and newlines, so each byte is one character.
    for (const char c : terms)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);

    my_w_string shown;
    ui_text_to_unicode(ui_texts.usage_terms, shown);
    EXPECT_EQ(std::count(shown.str().begin(), shown.str().end(), u'\n'), 9);
    // All bytes are ASCII, so the UTF-16 result has one code unit per byte.
    EXPECT_EQ(shown.str().size(), terms.size());
}

// The load writes every plain entry whole and no composite: a table of stray
// bytes comes out with a terminated, non-empty text in every plain entry and
// the composites as they were.
TEST_F(english_texts, load_writes_every_plain_entry_and_no_composite)
{
    // 0x7F in every byte marks whatever the load leaves alone.
    std::memset(&ui_texts, 0x7F, sizeof ui_texts);
    load_ui_texts_english();
    // The entry count is pinned, so adding or removing an entry also fails here.
    EXPECT_EQ(plain_entries.size(), 448u);
    for (const entry_view& e : plain_entries) {
        const char* text = entry_bytes(ui_texts, e);
        // strnlen stops at the capacity when no zero byte exists, so a length equal to the
        // capacity means the entry is unterminated.
        const std::size_t length = strnlen(text, e.capacity);
        EXPECT_LT(length, e.capacity) << e.name << " has no terminator";
        EXPECT_GT(length, 0u) << e.name << " is empty";
        // A 0x7F before the terminator means part of the text was not overwritten; bytes after the
        // terminator are not checked here.
        EXPECT_EQ(std::memchr(text, 0x7F, length), nullptr) << e.name << " was not written";
    }
    EXPECT_EQ(composite_entries.size(), 18u);
    // Every byte of each composite must still be 0x7F; ASSERT stops at the first changed byte
    // instead of reporting hundreds.
    for (const entry_view& e : composite_entries)
        for (std::size_t i = 0; i < e.capacity; ++i)
            ASSERT_EQ(entry_bytes(ui_texts, e)[i], 0x7F) << e.name;
}

TEST_F(english_texts, loading_twice_gives_the_same_bytes)
{
    // Loads by language name rather than through the direct loader. memcmp covers the bytes after
    // each terminator too, so both loads must leave identical bytes there.
    load_ui_language("English");
    // The copy is kept on the heap because the table spans hundreds of entries.
    const auto first = std::make_unique<t_ui_texts>(ui_texts);
    load_ui_language("English");
    EXPECT_EQ(std::memcmp(first.get(), &ui_texts, sizeof ui_texts), 0);
}

// "Stop" in Farsi: 19 bytes and the terminator fill the 20-byte entry.
constexpr ui_text_source full_stop_set[] = {
    KW_UI_TEXT(stop, "\xD9\x85\xD8\xAA\xD9\x88\xD9\x82\xD9\x81 \xDA\xA9\xD8\xB1\xD8\xAF\xD9\x86"),
};
// Checked at compile time: 19 bytes plus the terminator equal the 20 bytes of stop.
static_assert(ui_text_set_fits(full_stop_set));
// "Stop the optimisation now" is 25 bytes, 26 with its terminator, beyond stop's 20, so
// ui_text_set_fits rejects the set.
constexpr ui_text_source overlong_stop_set[] = {KW_UI_TEXT(stop, "Stop the optimisation now")};
static_assert(!ui_text_set_fits(overlong_stop_set), "a set that does not fit must stop the build");

TEST_F(english_texts, a_text_that_fills_its_entry_is_shown_whole)
{
    load_ui_texts_english();
    // The set holds only stop; the check on tabular shows the other entries keep their English
    // text.
    load_ui_text_set(full_stop_set);
    my_w_string shown;
    ui_text_to_unicode(ui_texts.stop, shown);
    EXPECT_EQ(shown.str(), u"\u0645\u062A\u0648\u0642\u0641 \u06A9\u0631\u062F\u0646");
    EXPECT_STREQ(ui_texts.tabular, "Tabular");
}

// The capacities are fixed numbers, so a change in any listed entry's size fails. The list mixes
// plain entries with composites such as angle_1 and waste_percent.
TEST(ui_text_capacities, follow_the_length_of_their_texts)
{
    const struct {
        std::size_t capacity, expected;
    } cases[] = {
        {sizeof ui_texts.start, 20},
        {sizeof ui_texts.stop, 20},
        {sizeof ui_texts.additional, 30},
        {sizeof ui_texts.bar, 30},
        {sizeof ui_texts.as_text, 40},
        {sizeof ui_texts.relative, 40},
        {sizeof ui_texts.area, 50},
        {sizeof ui_texts.product, 50},
        {sizeof ui_texts.stock, 50},
        {sizeof ui_texts.save_all, 60},
        {sizeof ui_texts.stock_upper, 350},
        {sizeof ui_texts.allow_rotation_hint, 500},
        {sizeof ui_texts.materials_do_not_match, 600},
        {sizeof ui_texts.not_all_pieces_optimized, 1000},
        {sizeof ui_texts.usage_terms, 1000},
        {sizeof ui_texts.angle_1, 50},
        {sizeof ui_texts.top_edge_bands, 150},
        {sizeof ui_texts.right_grinding, 150},
        {sizeof ui_texts.left_trim, 100},
        {sizeof ui_texts.waste_percent, 350},
        {sizeof ui_texts.cuts_relative, 350},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.capacity, c.expected);
}

// A buffer of the entry's capacity followed by guard bytes that no copy may
// touch.
struct guarded_entry {
    // Eight '#' guard bytes follow the capacity. The whole buffer starts as '#', so text() finds a
    // zero only if the copy wrote a terminator.
    explicit guarded_entry(std::size_t capacity) : capacity(capacity), bytes(capacity + 8, '#') {}
    char* data() { return bytes.data(); }
    std::string text() const { return std::string(bytes.data()); }
    // Any write past the capacity changes one of these eight bytes.
    bool guard_intact() const { return bytes.compare(capacity, 8, "########") == 0; }
    std::size_t capacity;
    std::string bytes;
};

TEST(copy_ui_text, cuts_a_text_too_long_at_a_character_boundary)
{
    const std::string nineteen_bytes = "\xD9\x85\xD8\xAA\xD9\x88\xD9\x82\xD9\x81 \xDA\xA9\xD8\xB1\xD8\xAF\xD9\x86";
    ASSERT_EQ(nineteen_bytes.size(), 19u);
    // Worked cuts: five two-byte letters in a 6-byte entry leave room for 5 bytes of text, and a
    // third letter would end at byte 6, so two letters (4 bytes) stay. In 9 bytes, three-byte
    // letters keep two (6 bytes). In 5 bytes, 'a' plus a four-byte letter needs 5 bytes of text
    // against 4 of room, so the letter is dropped whole.
    const struct {
        const char* what;
        std::string text;
        std::size_t capacity;
        std::string expected;
    } cases[] = {
        {"fills the entry exactly", nineteen_bytes, 20, nineteen_bytes},
        {"one byte too many", std::string(20, 'x'), 20, std::string(19, 'x')},
        {"two-byte letters", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 6, "\xC3\xA9\xC3\xA9"},
        {"three-byte letters", "\xE0\xB8\x84\xE0\xB8\x99\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2", 9,
         "\xE0\xB8\x84\xE0\xB8\x99"},
        {"four-byte letter kept out whole", "a\xF0\x9F\x98\x80", 5, "a"},
        {"empty text", "", 20, ""},
    };
    for (const auto& c : cases) {
        guarded_entry entry(c.capacity);
        // Passes the entry's capacity, not the buffer's length, so the guard bytes lie outside
        // what the copy may use.
        copy_ui_text(entry.data(), entry.capacity, c.text.c_str());
        EXPECT_EQ(entry.text(), c.expected) << c.what;
        EXPECT_TRUE(entry.guard_intact()) << c.what;
    }
}

TEST(copy_ui_text, null_text_leaves_an_empty_entry)
{
    guarded_entry entry(10);
    // The buffer starts as '#', so an empty text() shows that a null source still gets a zero
    // written at byte 0.
    copy_ui_text(entry.data(), entry.capacity, nullptr);
    EXPECT_EQ(entry.text(), "");
}

TEST(append_ui_text, keeps_to_the_room_left)
{
    guarded_entry entry(8);
    copy_ui_text(entry.data(), entry.capacity, "Top");
    append_ui_text(entry.data(), entry.capacity, ":");
    // Capacity 8 leaves room for 7 bytes of text: "Top:" takes 4, one two-byte letter makes 6, and
    // a second would make 8, so the rest of this text is dropped.
    append_ui_text(entry.data(), entry.capacity, "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(entry.text(), "Top:\xC3\xA9");
    // Only 1 byte of room is left, so only "m" of "more" is added.
    append_ui_text(entry.data(), entry.capacity, "more");
    EXPECT_EQ(entry.text(), "Top:\xC3\xA9" "m");
    EXPECT_TRUE(entry.guard_intact());
}

TEST(ui_text_to_unicode, converts_up_to_the_terminator_or_the_capacity)
{
    my_w_string shown;
    const char thai[20] = "\xE0\xB8\x84\xE0\xB8\x99\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2";
    ui_text_to_unicode(thai, shown);
    EXPECT_EQ(shown.str(), u"\u0E04\u0E19\u0E44\u0E17\u0E22");

    // Without a terminator the conversion stops at the entry's end.
    char unterminated[4] = {'S', 't', 'o', 'p'};
    ui_text_to_unicode(unterminated, shown);
    EXPECT_EQ(shown.str(), u"Stop");

    // The invalid byte becomes U+FFFD, and the conversion goes on with the next byte.
    const char bad[8] = "a\xFF" "b";
    ui_text_to_unicode(bad, shown);
    EXPECT_EQ(shown.str(), u"a\uFFFDb");
}

} // namespace

// %n takes the n-th value, counting from 1. The cases show that a mark may repeat and that marks
// may come in any order.
TEST(fill_ui_text, puts_each_value_where_its_mark_stands)
{
    const struct {
        const char* entry;
        std::initializer_list<std::string_view> values;
        const char* expected;
    } cases[] = {
        {"At most %1 rows.", {"100000"}, "At most 100000 rows."},
        // A language that names the second value first.
        {"%2: %1 cannot be written.", {"/home/a/", "Permission denied"}, "Permission denied: /home/a/ cannot be written."},
        {"%1 x %1", {"7"}, "7 x 7"},
        // A value is put in as it is, never filled in turn.
        {"Folder %1 (%2)", {"/tmp/%2/", "x"}, "Folder /tmp/%2/ (x)"},
        // Marks without a value, and signs that are no marks, stay.
        {"%1 and %3", {"a"}, "a and %3"},
        {"100% of %0, %", {"a"}, "100% of %0, %"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) {
        const std::string entry = c.entry;
        // The capacity is size()+1, so the terminator lies inside the entry.
        EXPECT_EQ(fill_ui_text(entry.c_str(), entry.size() + 1, c.values), c.expected) << c.entry;
    }
}

TEST(fill_ui_text, reads_no_further_than_the_entry)
{
    // An entry without its terminator: the text ends at the capacity.
    const char entry[6] = {'%', '1', ' ', 'a', 'b', 'c'};
    // Called without a capacity; the 6-byte array bounds the read, so "%1" becomes "x" and "abc"
    // ends the text at byte 6.
    EXPECT_EQ(fill_ui_text(entry, {"x"}), "x abc");
}
