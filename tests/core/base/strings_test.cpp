/*
 * Tests the text helpers: UTF-8/UTF-16 conversion that replaces ill-formed input, CSV field
 * quoting through three entry points that must agree, and token reading into a buffer of fixed
 * size. It also tests the my_w_string and my_utf8_string classes. The table-driven tests pair each
 * input with its exact expected text and tag failures with the input, so a changed rule shows up
 * as the rows it breaks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/my_utf8_string.h"
#include "core/base/my_w_string.h"
#include "core/base/string_functions.h"

namespace {

// The UTF-8 form of U+FFFD, the replacement character that the converters emit for bad input.
const std::string fffd = "\xEF\xBF\xBD";

TEST(Utf, WellFormedTextRoundTrips)
{
    // ASCII, two-, three- and four-byte forms (the last one a surrogate pair).
    const char* utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";
    const std::u16string utf16 = u"a\u00E9\u20AC\U0001D11E";
    EXPECT_EQ(utf16_from_utf8(utf8), utf16);
    EXPECT_EQ(utf8_from_utf16(utf16), utf8);
}

TEST(Utf, IllFormedUtf8BecomesReplacementCharacters)
{
    struct Case {
        const char* input;
        std::u16string expected;
    };
    // A valid start cut short yields one U+FFFD for the whole piece. A byte that cannot go on to
    // any valid sequence (overlong form, encoded surrogate, value above U+10FFFF) yields one per
    // byte, as the mark counts per row show.
    const Case cases[] = {
        {"a\x80" "b", u"a\uFFFDb"},                  // stray continuation
        {"\xC3", u"\uFFFD"},                         // cut at the end
        {"\xE2\x82x", u"\uFFFDx"},                   // one mark for the whole cut sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},               // overlong
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},     // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},     // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xFF" "ok", u"\uFFFDok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16_from_utf8(c.input), c.expected) << c.input;
}

TEST(Utf, UnpairedSurrogateKeepsTheRestOfTheText)
{
    // Each lone surrogate half becomes one U+FFFD, and conversion goes on with the next unit.
    EXPECT_EQ(utf8_from_utf16(u"a\xD800" u"b"), "a" + fffd + "b");
    EXPECT_EQ(utf8_from_utf16(u"\xDC00x"), fffd + "x");
    EXPECT_EQ(utf8_from_utf16(u"x\xD83D"), "x" + fffd);
    // Reversed pair: two lone halves.
    EXPECT_EQ(utf8_from_utf16(u"\xDC00\xD800"), fffd + fffd);
}

TEST(Utf, BufferConversionsOfNullAndEmpty)
{
    // The buffer forms map null to null, but an empty input to an allocated empty string.
    EXPECT_EQ(utf16_to_utf8(nullptr), nullptr);
    EXPECT_EQ(utf8_to_utf16(nullptr), nullptr);
    auto empty8 = utf16_to_utf8(u"");
    ASSERT_NE(empty8, nullptr);
    EXPECT_STREQ(empty8.get(), "");
    auto empty16 = utf8_to_utf16("");
    ASSERT_NE(empty16, nullptr);
    EXPECT_EQ(empty16[0], u'\0');
    auto converted = utf8_to_utf16("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(std::u16string(converted.get()), u"\u00E9t\u00E9");
}

TEST(Quoting, FieldsAreQuotedOnlyWhenNeeded)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // A field is quoted only when it holds the separator, a double quote, a line feed or a
    // carriage return. Inner quotes are doubled, so 2" pipe becomes "2"" pipe".
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a;b", "\"a;b\""},
        {"2\" pipe", "\"2\"\" pipe\""},
        {"line\nnext", "\"line\nnext\""},
        {"cr\r", "\"cr\r\""},
        {"a,b", "a,b"}, // not the separator
    };
    for (const Case& c : cases) {
        my_utf8_string narrow(c.text);
        narrow.quote_csv_if_needed(';');
        EXPECT_STREQ(narrow.c_str(), c.expected) << c.text;

        my_w_string wide(c.text);
        wide.quote_csv_if_needed(u';');
        EXPECT_TRUE(wide.equals_utf8(c.expected)) << c.text;

        // quote_csv_field returns a buffer at least as long as the text plus its end mark, so
        // strcpy fits. quote_csv_field_if_needed may then replace the held buffer, and it reports
        // whether it quoted.
        std::unique_ptr<char[]> held = quote_csv_field(c.text);
        std::strcpy(held.get(), c.text);
        const bool quoted = quote_csv_field_if_needed(held, ';');
        EXPECT_STREQ(held.get(), c.expected);
        EXPECT_EQ(quoted, std::strcmp(c.text, c.expected) != 0);
    }
}

TEST(Quoting, QuoteFieldAlwaysQuotesButNotTheEmptyText)
{
    // Null gives null and the empty text stays empty; any other text is quoted even when nothing
    // in it needs quoting.
    EXPECT_EQ(quote_csv_field(nullptr), nullptr);
    EXPECT_STREQ(quote_csv_field("").get(), "");
    EXPECT_STREQ(quote_csv_field("ab").get(), "\"ab\"");
    EXPECT_STREQ(quote_csv_field("a\"b").get(), "\"a\"\"b\"");
}

TEST(ReadToken, StopsAtSeparatorLineFeedOrEnd)
{
    struct Case {
        const char* text;
        bool found;
        const char* token;
        std::size_t scanned;
    };
    // found is true only when a separator or line feed ends the token; at the end of the text it
    // is false. scanned counts the characters before the stop, and a carriage return is an
    // ordinary character.
    const Case cases[] = {
        {"ab;cd", true, "ab", 2},
        {"abcd", false, "", 4},
        {"ab\ncd", true, "ab", 2},
        {";x", true, "", 0},
        {"a\rb;", true, "a\rb", 3},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        char out[16] = "";
        // Preset to 99 so that the empty-text row proves scanned is always written.
        std::size_t scanned = 99;
        EXPECT_EQ(read_token(c.text, ';', out, sizeof out, scanned), c.found) << c.text;
        EXPECT_STREQ(out, c.token) << c.text;
        EXPECT_EQ(scanned, c.scanned) << c.text;
    }
}

TEST(ReadToken, NeverWritesPastTheGivenSpace)
{
    char out[8];
    // The '#' fill shows which bytes were written: with space 4, only three characters and the end
    // mark go out.
    std::memset(out, '#', sizeof out);
    std::size_t scanned = 0;
    EXPECT_TRUE(read_token("abcdefgh;rest", ';', out, 4, scanned));
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(out[4], '#');
    // The count still covers the whole token, so the caller can step past it.
    EXPECT_EQ(scanned, 8u);
}

TEST(WString, EmptyStringsAreNeverNull)
{
    // Default-built, null-built and attach(nullptr) strings all give a non-null, empty c_str().
    my_w_string w;
    ASSERT_NE(w.c_str(), nullptr);
    EXPECT_TRUE(w.is_empty());
    EXPECT_EQ(w.length(), 0);
    EXPECT_TRUE(my_w_string(static_cast<const char16_t*>(nullptr)).is_empty());
    my_utf8_string n;
    EXPECT_STREQ(n.c_str(), "");
    w.attach(nullptr);
    EXPECT_TRUE(w.is_empty());
    n.attach(nullptr);
    EXPECT_TRUE(n.is_empty());
}

TEST(WString, ComparesExactlyAndAcrossEncodings)
{
    my_w_string label(u"Tür");
    EXPECT_TRUE(label.equals_utf8("T\xC3\xBCr"));
    // Comparison is case-sensitive, both across encodings and within UTF-16.
    EXPECT_FALSE(label.equals_utf8("t\xC3\xBCr"));
    EXPECT_TRUE(label.not_equals_wide(u"TÜR"));
    EXPECT_TRUE(label.equals(my_w_string("T\xC3\xBCr")));
    EXPECT_TRUE(label.equals_wide(u"Tür"));
    EXPECT_STREQ(label.to_utf8().c_str(), "T\xC3\xBCr");
}

TEST(WString, ConcatLeavesOperandsAndAppendExtends)
{
    my_w_string a(u"ab");
    const my_w_string b(u"cd");
    const my_w_string c = a.concat(b);
    EXPECT_TRUE(c.equals_wide(u"abcd"));
    EXPECT_TRUE(a.equals_wide(u"ab"));
    EXPECT_TRUE(b.equals_wide(u"cd"));
    a.append(my_w_string());
    EXPECT_TRUE(a.equals_wide(u"ab"));
    a.append_utf8("\xE2\x82\xAC");
    EXPECT_TRUE(a.equals_wide(u"ab\u20AC"));
    EXPECT_EQ(a.length(), 3);
    // find_char returns the index in UTF-16 units, or -1 when the character is absent.
    EXPECT_EQ(a.find_char(u'\u20AC'), 2);
    EXPECT_EQ(a.find_char(u'z'), -1);
    EXPECT_TRUE(a.concat_utf8("x").equals_wide(u"ab\u20ACx"));

    my_utf8_string n("ab");
    const my_utf8_string m = n.concat_text("cd");
    EXPECT_STREQ(n.c_str(), "ab");
    EXPECT_STREQ(m.c_str(), "abcd");
    // A null part in concat4 is skipped.
    EXPECT_STREQ(my_utf8_string::concat4("a", nullptr, "c", "d").c_str(), "acd");
}

TEST(WString, SelfAssignmentKeepsTheText)
{
    my_w_string w(u"keep");
    // Assigning a string to itself must leave its text intact.
    w.assign(w);
    EXPECT_TRUE(w.equals_wide(u"keep"));
    my_utf8_string n("keep");
    n.assign(n);
    EXPECT_STREQ(n.c_str(), "keep");
}

TEST(WString, NumbersPrintInTheirFormats)
{
    EXPECT_TRUE(my_w_string::from_int(-42).equals_wide(u"-42"));
    EXPECT_TRUE(my_w_string::from_double(0.1).equals_wide(u"0.1"));
    // from_double prints six significant digits, so 1234567 comes out in exponent form.
    EXPECT_TRUE(my_w_string::from_double(1234567.0).equals_wide(u"1.23457e+06"));
    EXPECT_STREQ(my_utf8_string::from_double(2.5).c_str(), "2.5");
}

TEST(WString, DoubleWithMaxDecimalsByKind)
{
    struct Case {
        double x;
        int kind;
        const char16_t* expected;
    };
    // The kind limits the decimals kept, but not as one fixed count: under kind 3, 12.26 keeps one
    // decimal while 12.05 keeps two. Under kind 1, 3.05 gives 3 because the nearest double lies
    // just below 3.05.
    const Case cases[] = {
        {3.0, 3, u"3"},       {3.5, 1, u"3.5"},       {3.05, 1, u"3"},
        {2.5, 7, u"2.5"},     {12.26, 3, u"12.3"},    {12.05, 3, u"12.05"},
        {12.004, 3, u"12.004"}, {12.0004, 3, u"12"},  {12.004, 2, u"12"},
        {12.05, 2, u"12.05"}, {-1.25, 2, u"-1.2"},    {1e-7, 0, u"1e-07"},
    };
    for (const Case& c : cases) {
        // Starting from "old" shows that the call replaces the text rather than appending to it.
        my_w_string w(u"old");
        w.assign_double_max_decimals(c.x, c.kind);
        EXPECT_EQ(w.str(), c.expected) << c.x << " kind " << c.kind;
    }
}

} // namespace
