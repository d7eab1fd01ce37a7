// The insert-piece dialog and the piece properties window.

#include <QApplication>

#include "arrange/demand_piece_info_window.h"
#include "arrange/piece_2d_properties_window.h"
#include "ui/prof_grid.h"
#include "scripted_responder.h"
#include "sheet_fixtures.h"

namespace {

// The exact texts of the dialog's error messages. The responder's captured texts are compared to
// these word for word, so any change to the dialog's wording must be made here too.
const char* const not_a_number =
    "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter a "
    "real number.";
const char* const above_zero = "The value must be greater than zero";
const char* const at_least_zero = "The value must be greater or equal to zero";

// One case of the OK-button test: the three typed field values, the messages expected in the order
// shown, and the object name of the field that should keep the focus, or null to skip that check.
struct ok_case {
    const char* name;
    const char* length;
    const char* width;
    const char* grinding_left;
    std::vector<std::string> messages;
    // The field that keeps the focus: the last one refused.
    const char* focus;
};
// Makes gtest print only the case name for a failing parameter, not the raw bytes of the struct.
void PrintTo(const ok_case& c, std::ostream* os) { *os << c.name; }

class insert_dialog_ok : public ::testing::TestWithParam<ok_case> {
protected:
    // English is loaded before each case so that the messages and captions match the English
    // strings above.
    insert_dialog_ok() { load_ui_language("English"); }
    ui_text_table_guard texts_;
};

TEST_P(insert_dialog_ok, shows_one_message_per_refused_field_and_stays_open)
{
    const ok_case& c = GetParam();
    // One mrOk answer is scripted per expected message, so each refused field's message box is
    // answered and the click returns.
    t_scripted_responder dialogs;
    for (size_t i = 0; i < c.messages.size(); ++i)
        dialogs.expect_message(mrOk);
    Tf_PiesaComanda_window w;
    w.show();
    QApplication::processEvents();
    w.eLungime->setText(c.length);
    w.eLatime->setText(c.width);
    w.eEdge2->setText(c.grinding_left);
    // For bad_length_and_negative_grinding, "x" is refused first and "-2" second. The width of 10
    // passes, and the focus ends on eEdge2, the last refused field.
    w.bbOkClick();

    QStringList expected;
    for (const std::string& m : c.messages)
        expected << QString::fromStdString(m);
    EXPECT_EQ(dialogs.texts(), expected);
    for (const t_dialog_record& r : dialogs.records())
        EXPECT_EQ(r.message_kind, mtError);
    // The window may close only when no message was shown.
    EXPECT_EQ(w.close_permission, c.messages.empty() ? 1 : 0);
    if (c.focus) {
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "",
                  c.focus);
    }
    // FormClose gets caHide and turns it into caNone while close_permission is 0, which keeps a
    // refused dialog open.
    TCloseAction action = caHide;
    w.FormClose(action);
    EXPECT_EQ(action, c.messages.empty() ? caHide : caNone);
    w.hide();
}

// The lambda names each instance after its case, so a single case such as comma_decimal can be run
// or filtered by name.
INSTANTIATE_TEST_SUITE_P(
    cases, insert_dialog_ok,
    ::testing::Values(ok_case{"valid", "500", "0", "0", {}, nullptr},
                      ok_case{"mixed_fraction", "12 1/2", "3/4", "0.5", {}, nullptr},
                      ok_case{"zero_length", "0", "10", "0", {above_zero}, "eLungime"},
                      ok_case{"comma_decimal", "12,5", "10", "0", {not_a_number}, "eLungime"},
                      ok_case{"empty_length", "", "10", "0", {not_a_number}, "eLungime"},
                      ok_case{"negative_width", "10", "-1", "0", {at_least_zero}, "eLatime"},
                      ok_case{"bad_length_and_negative_grinding",
                              "x",
                              "10",
                              "-2",
                              {not_a_number, at_least_zero},
                              "eEdge2"}),
    [](const ::testing::TestParamInfo<ok_case>& info) { return std::string(info.param.name); });

class piece_windows : public ::testing::Test {
protected:
    piece_windows() { load_ui_language("English"); }
    ui_text_table_guard texts_;
};

// Cancel after a refused OK lets the window close again, whatever the fields still hold.
TEST_F(piece_windows, cancel_closes_whatever_the_fields_hold)
{
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    Tf_PiesaComanda_window w;
    w.show();
    w.eLungime->setText("abc");
    w.eLatime->setText("10");
    w.bbOkClick();
    ASSERT_EQ(w.close_permission, 0);
    w.bbCancelClick();
    TCloseAction action = caHide;
    w.FormClose(action);
    EXPECT_EQ(action, caHide);
    w.hide();
}

// A second show resets the typed values: eEdge4 goes back to "0", not to empty, and the captions
// come from the English table.
TEST_F(piece_windows, each_show_starts_with_cleared_fields_and_captions)
{
    Tf_PiesaComanda_window w;
    w.show();
    w.eLungime->setText("500");
    w.eEdge4->setText("3");
    w.cbCant1->setEditText("ABS");
    w.hide();
    w.show();
    EXPECT_EQ(w.eLungime->text(), "");
    EXPECT_EQ(w.eEdge4->text(), "0");
    EXPECT_EQ(w.cbCant1->currentText(), "");
    EXPECT_EQ(w.windowTitle(), "Piece");
    EXPECT_EQ(w.gbGrinding->title(), "Grinding");
    EXPECT_EQ(w.lCustomer->text(), "Customer");
    w.hide();
}

// read_part trims spaces, so " 12 1/2 " gives 12.5 and " ABS " gives "ABS". cbCant2 goes to
// left_name, cbCant4 to right_name, eEdge1 to top_thick and eEdge3 to bottom_thick. Quantity and
// material, set before the call, must come back unchanged.
TEST_F(piece_windows, read_part_takes_the_trimmed_fields_and_nothing_else)
{
    Tf_PiesaComanda_window w;
    w.show();
    w.eLungime->setText(" 12 1/2 ");
    w.eLatime->setText("300");
    w.e_label->setText("  shelf ");
    w.eCustomer->setText("Smith");
    w.cbCant2->setEditText("PVC");
    w.cbCant4->setEditText(" ABS ");
    w.eEdge1->setText("1");
    w.eEdge3->setText("0.5");
    t_part_fractional_or_true_shape part;
    part.quantity = 7;
    part.material = my_w_string(u"Oak");
    w.read_part(part);
    EXPECT_DOUBLE_EQ(d(part.length), 12.5);
    EXPECT_DOUBLE_EQ(d(part.width), 300);
    EXPECT_EQ(utf8(part.label), "shelf");
    EXPECT_EQ(utf8(part.customer), "Smith");
    EXPECT_EQ(utf8(part.edge_band.top_name), "");
    EXPECT_EQ(utf8(part.edge_band.left_name), "PVC");
    EXPECT_EQ(utf8(part.edge_band.right_name), "ABS");
    EXPECT_DOUBLE_EQ(d(part.grinding.top_thick), 1);
    EXPECT_DOUBLE_EQ(d(part.grinding.bottom_thick), 0.5);
    EXPECT_EQ(part.quantity, 7);
    EXPECT_EQ(utf8(part.material), "Oak");
    w.hide();
}

// The grid shows derived sizes: length 110.5 - 10 = 100.5 and width 70 - 20 = 50. Edge bands and
// grinding are joined with ';', the left band in the second slot and the right grinding in the
// fourth.
TEST_F(piece_windows, properties_show_the_piece_under_the_tabular_names)
{
    Tf_piece_2d_properties_window w;
    t_piece_fractional_2d p = piece_at(10, 20, 110.5, 70, 0);
    p.label = my_w_string(u"door");
    p.customer = my_w_string(u"Smith");
    p.edge_band.left_name = my_w_string(u"PVC");
    p.grinding.right_thick = fd(2);
    w.show_piece(p);
    w.on_form_show();
    const TProfGrid& g = *w.g_inspector;
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Properties", "Value"}, {"Length", "100.5"}, {"Width", "50"},     {"Top", "20"},
        {"Left", "10"},          {"Bottom", "70"},    {"Right", "110.5"},  {"Label", "door"},
        {"Customer", "Smith"},   {"Edge bands", ";PVC;;"}, {"Grinding", "0;0;0;2"}};
    // Eleven rows: the header row plus ten properties, with column 0 holding the names and column
    // 1 the values.
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(g.text(0, row).toStdString(), rows[static_cast<size_t>(row)].first) << row;
        EXPECT_EQ(g.text(1, row).toStdString(), rows[static_cast<size_t>(row)].second) << row;
    }
    EXPECT_EQ(w.windowTitle(), "Properties");
}

}  // namespace
