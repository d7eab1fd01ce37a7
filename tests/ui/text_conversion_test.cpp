#include <gtest/gtest.h>

#include "ui/text_conversion.h"

TEST(TextConversion, WideTextsRoundTripWithoutLoss)
{
    // A letter outside the basic plane (a surrogate pair), an unpaired
    // surrogate, a zero unit inside the text and plain letters.
    const std::u16string units{u'a', 0xD83D, 0xDE00, 0xD800, u'b', 0, u'c'};
    const my_w_string text(units);
    const QString converted = to_qstring(text);
    ASSERT_EQ(converted.size(), 7);
    EXPECT_EQ(converted.at(1).unicode(), 0xD83D);
    EXPECT_EQ(converted.at(5).unicode(), 0);
    EXPECT_EQ(to_w_string(converted).str(), units);
}

TEST(TextConversion, Utf8TextsKeepNonAsciiLetters)
{
    const my_utf8_string text("Română 简体中文");
    EXPECT_EQ(to_qstring(text), QString::fromUtf8("Română 简体中文"));
    EXPECT_EQ(to_utf8_string(to_qstring(text)).str(), text.str());
    EXPECT_EQ(to_qstring(my_w_string()), QString());
}
