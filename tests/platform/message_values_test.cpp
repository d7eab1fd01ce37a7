/*
 * Checks that message_value bounds a text to a fixed number of characters, for UTF-8 byte strings
 * and UTF-16 strings, and appends a cut mark only when it shortens the text. The cases sit in a
 * table, and SCOPED_TRACE names the failing row.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/message_values.h"

namespace {

const std::string mark(message_value_cut_mark);
constexpr std::size_t most = message_value_max_characters;

// Repeats piece n times, to build runs of multi-byte characters with an exact character count.
std::string times(std::size_t n, const std::string& piece)
{
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += piece;
    return out;
}

TEST(MessageValues, ALongValueKeepsItsFirstCharactersAndTheMark)
{
    // The stray 0x80 bytes keep most * 4 bytes, the same byte bound that a run of four-byte
    // characters reaches.
    const struct {
        const char* name;
        std::string value;
        std::string quoted;
    } cases[] = {
        {"empty", "", ""},
        {"short", "12abc", "12abc"},
        {"as long as allowed", std::string(most, 'a'), std::string(most, 'a')},
        {"one more", std::string(most + 1, 'a'), std::string(most, 'a') + mark},
        {"fifty megabytes", std::string(50u << 20, 'a'), std::string(most, 'a') + mark},
        // Two-, three- and four-byte characters are never split.
        {"umlauts", times(most + 10, "\xC3\xBC"), times(most, "\xC3\xBC") + mark},
        {"after one ascii", "a" + times(most, "\xE2\x82\xAC"), "a" + times(most - 1, "\xE2\x82\xAC") + mark},
        {"four bytes", times(most + 1, "\xF0\x9F\x98\x80"), times(most, "\xF0\x9F\x98\x80") + mark},
        // Bytes that are not UTF-8 are bounded all the same.
        {"stray continuation bytes", std::string(10000, '\x80'), std::string(most * 4, '\x80') + mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(message_value(c.value), c.quoted);
    }
}

TEST(MessageValues, Utf16ValuesAreCutBetweenCharacters)
{
    const std::u16string mark16(message_value_cut_mark_utf16);
    EXPECT_EQ(message_value(std::u16string(u"400,5")), u"400,5");
    EXPECT_EQ(message_value(std::u16string(most, u'x')), std::u16string(most, u'x'));
    EXPECT_EQ(message_value(std::u16string(3u << 20, u'x')), std::u16string(most, u'x') + mark16);
    // A surrogate pair is one character: after one letter, most - 1 pairs fit.
    std::u16string pairs = u"x";
    for (std::size_t i = 0; i < most; ++i)
        pairs += u"\U0001F600";
    // The substring counts code units, one for the letter and two for each kept pair, so the cut
    // falls between pairs and never inside one.
    EXPECT_EQ(message_value(pairs), pairs.substr(0, 1 + 2 * (most - 1)) + mark16);
}

}  // namespace
