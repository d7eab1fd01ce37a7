#include <gtest/gtest.h>

#include <QToolButton>
#include <filesystem>
#include <fstream>

#include <pugixml.hpp>

#include "../core/scratch_folder.h"
#include "../case_names.h"
#include "dialogs/accept_button.h"
#include "dialogs/history_records.h"
#include "dialogs/technical_settings_windows.h"
#include "translations/ui_texts.h"

namespace {

struct accept_case {
    const char* what;
    int state;
    bool enabled;
    const char* caption;
};

void PrintTo(const accept_case& c, std::ostream* out)
{
    *out << c.what;
}

class accept_button_test : public ::testing::TestWithParam<accept_case> {};

TEST_P(accept_button_test, shows_the_state)
{
    load_ui_texts_english();
    QToolButton button;
    button.setEnabled(!GetParam().enabled);
    update_accept_button(&button, GetParam().state);
    EXPECT_EQ(button.isEnabled(), GetParam().enabled);
    EXPECT_EQ(button.text(), QString::fromUtf8(GetParam().caption));
    EXPECT_FALSE(button.icon().isNull());
}

INSTANTIATE_TEST_SUITE_P(states, accept_button_test,
                         ::testing::Values(accept_case{"no_results", 0, false, "Accept"},
                                           accept_case{"can_accept", 1, true, "Accept"},
                                           accept_case{"accepted", 2, true, "Undo Accept"},
                                           accept_case{"unknown", 7, false, "Accept"}),
                         described_case_name<accept_case>);

t_history_record record(const char* material, const char* waste)
{
    return t_history_record{{{"material", material}, {"waste", waste}}};
}

TEST(history_records, nothing_pending_leaves_no_file)
{
    scratch_folder folder;
    t_history_list pending;
    EXPECT_TRUE(append_history_records(pending, folder.file("history2d.xml")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("history2d.xml")));
}

TEST(history_records, appends_behind_the_records_already_there_and_empties_the_list)
{
    scratch_folder folder;
    const std::string path = folder.file("history1d.xml");
    t_history_list pending;
    pending.records.push_back(record("Oak", "12.5"));
    ASSERT_TRUE(append_history_records(pending, path));
    EXPECT_TRUE(pending.empty());
    pending.records.push_back(record("Pine", "3"));
    pending.records.push_back(record("Birch", "0"));
    ASSERT_TRUE(append_history_records(pending, path));

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path.c_str()));
    std::vector<std::string> materials;
    for (pugi::xml_node node : document.child("history").children("record"))
        materials.push_back(node.attribute("material").value());
    EXPECT_EQ(materials, (std::vector<std::string>{"Oak", "Pine", "Birch"}));
}

TEST(history_records, an_unreadable_file_is_kept_and_the_records_stay_pending)
{
    scratch_folder folder;
    const std::string path = folder.file("history2d.xml");
    {
        std::ofstream out(path);
        out << "<history><record";
    }
    t_history_list pending;
    pending.records.push_back(record("Oak", "1"));
    EXPECT_FALSE(append_history_records(pending, path));
    EXPECT_EQ(pending.records.size(), 1u);
    EXPECT_EQ(scratch_folder::read(path), "<history><record");
}

TEST(technical_settings_windows, give_back_what_they_were_shown)
{
    t_technical_parameters_fractional shown;
    shown.linear.optimization_level = 3;
    shown.rectangular.optimization_level = 2;
    shown.price_per_what = 1;
    shown.round_to_fractional_power_of_2_index = 2;

    Tf_technical_settings_1D_window window_1d;
    Tf_technical_settings_2D_window window_2d;
    Tf_technical_settings_general_window general;
    window_1d.show_parameters(shown.linear);
    window_2d.show_parameters(shown.rectangular);
    general.show_parameters(shown);

    t_technical_parameters_fractional read;
    window_1d.read_parameters(read.linear);
    window_2d.read_parameters(read.rectangular);
    general.read_parameters(read);
    EXPECT_EQ(read.linear.optimization_level, 3);
    EXPECT_EQ(read.rectangular.optimization_level, 2);
    EXPECT_EQ(read.price_per_what, 1);
    EXPECT_EQ(read.round_to_fractional_power_of_2_index, 2);
}

}  // namespace
