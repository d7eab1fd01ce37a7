// What the Russian set shows beyond the rules every set keeps: it leaves
// "Relative", the usage terms and a few product-window captions to the
// language loaded before, writes the English "Start" and "Stop" over any
// other language's, fills "Additional" to one byte short of its entry, and
// stores its blanks, colon and percent sign whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "text_set_checker.h"
#include "text_set_rules.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "ui_text_table_guard.h"

namespace {

class russian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// Start-up loads English first, then the stored language.
TEST_F(russian_texts, after_start_up_the_left_out_entries_stay_english)
{
    load_ui_language("Русский");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.parameters, "Parameters");
    EXPECT_STREQ(ui_texts.cuts_relative, "Список резов (Relative)");
    EXPECT_STREQ(ui_texts.product, "Изделия");
    EXPECT_STREQ(ui_texts.products, "Изделия");
}

TEST_F(russian_texts, over_italian_the_left_out_entries_stay_italian_and_start_and_stop_turn_english)
{
    load_ui_language("Italiano");
    const t_ui_texts italian = ui_texts;
    ASSERT_STRNE(italian.start, "Start");
    ASSERT_STRNE(italian.stop, "Stop");
    load_ui_language("Russian");
    const struct {
        const char* russian;
        const char* italian;
    } left_out[] = {
        {ui_texts.append_to_stock, italian.append_to_stock},
        {ui_texts.contour, italian.contour},
        {ui_texts.default_value, italian.default_value},
        {ui_texts.new_caption, italian.new_caption},
        {ui_texts.relative, italian.relative},
        {ui_texts.rename, italian.rename},
        {ui_texts.usage_terms, italian.usage_terms},
        {ui_texts.parameters, italian.parameters},
        {ui_texts.defined_product, italian.defined_product},
        {ui_texts.computed_product, italian.computed_product},
        {ui_texts.error_parsing_expression, italian.error_parsing_expression},
        {ui_texts.error_evaluating_expression, italian.error_evaluating_expression},
        {ui_texts.parameterized_products, italian.parameterized_products},
    };
    for (const auto& e : left_out)
        EXPECT_STREQ(e.russian, e.italian);
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
    EXPECT_STREQ(ui_texts.cuts_relative, "Список резов (Relativo)");
}

TEST_F(russian_texts, additional_fills_29_of_its_30_bytes)
{
    load_ui_language("Русский");
    EXPECT_STREQ(ui_texts.additional, "Дополнительный");
    EXPECT_EQ(std::strlen(ui_texts.additional) + 1, 29u);
    EXPECT_EQ(sizeof ui_texts.additional, 30u);
}

TEST_F(russian_texts, blanks_colon_and_percent_sign_are_stored_whole)
{
    load_ui_language("Русский");
    EXPECT_STREQ(ui_texts.tables, "Столы ");
    EXPECT_STREQ(ui_texts.number_of_pieces, "Число деталей ");
    EXPECT_STREQ(ui_texts.total_utilized_length, "Вся использованная длина: ");
    EXPECT_STREQ(ui_texts.maximum_number_pieces_per_bar, " MAX деталей на полосу");
    EXPECT_STREQ(ui_texts.utilization_of_parts, "Выполнено Заказа %");
}

// The edge blanks, the trailing colon and the percent sign belong to the
// four or five texts that carry them and to no other.
TEST_F(russian_texts, edge_blanks_trailing_colons_and_percent_signs_stand_only_where_given)
{
    const text_set_snapshot set = capture_text_set(load_ui_texts_russian);
    const auto& entries = plain_ui_text_entries();
    const std::size_t with_blank_or_colon[] = {KW_ENTRY(tables), KW_ENTRY(number_of_pieces),
                                               KW_ENTRY(total_utilized_length),
                                               KW_ENTRY(maximum_number_pieces_per_bar)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!set[i] || set[i]->empty())
            continue;
        std::string text = *set[i];
        const bool given = std::find(std::begin(with_blank_or_colon), std::end(with_blank_or_colon),
                                     entries[i].offset) != std::end(with_blank_or_colon);
        if (!given) {
            EXPECT_NE(text.front(), ' ') << entries[i].name;
            EXPECT_NE(text.back(), ' ') << entries[i].name;
            EXPECT_NE(text.back(), ':') << entries[i].name;
        }
        if (entries[i].offset != KW_ENTRY(utilization_of_parts)) {
            // The marks where a text puts its values are no percent signs.
            for (char digit = '1'; digit <= '9'; ++digit)
                for (std::size_t at = text.find({'%', digit}); at != std::string::npos; at = text.find({'%', digit}))
                    text.erase(at, 2);
            EXPECT_EQ(text.find('%'), std::string::npos) << entries[i].name;
        }
    }
}

// Latin letters stand only in the English-kept texts and in a few runs a
// Russian workshop writes in Latin: the e-mail address and the workbook
// formats among them.
TEST_F(russian_texts, latin_letters_stand_only_in_kept_texts_and_the_named_runs)
{
    const text_set_snapshot set = capture_text_set(load_ui_texts_russian);
    const auto& entries = plain_ui_text_entries();
    const std::size_t kept[] = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level), KW_ENTRY(current_version),
                                KW_ENTRY(shape)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!set[i] || std::find(std::begin(kept), std::end(kept), entries[i].offset) != std::end(kept))
            continue;
        std::string text = *set[i];
        for (const char* run : {"Microsoft Office", "support@example.com", "MAX", "Min", "DXF", "\"data\"", " x ", "XLSX", "XLS", "XML"})
            for (std::size_t at = text.find(run); at != std::string::npos; at = text.find(run))
                text.erase(at, std::strlen(run));
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        })) << entries[i].name
            << ": " << *set[i];
    }
}

} // namespace
