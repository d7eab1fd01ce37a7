// The pop-up's items for what lies under the pointer, the turning rule,
// the parked caption, the drop rectangle and the position text.

#include "arrange/sheet_popup_items.h"
#include "sheet_fixtures.h"

namespace {

// Each kind other than editable switches exactly one gate away from the editable state in
// gates_of.
enum class sheet_kind { editable, accepted, read_only, not_guillotine, not_loaded };

struct popup_case {
    const char* name;
    sheet_kind sheet;
    t_popup_target_kind target;
    // When false, the test only checks that the menu stays shut, and the items string is not
    // compared.
    bool opens;
    // Enabled items, in menu order: delete, insert, turn cut, remove cut,
    // waste label, sticker, properties.
    const char* items;
};
void PrintTo(const popup_case& c, std::ostream* os) { *os << c.name; }

// With editable, accepted and read-only are false while guillotine and loaded are true; each other
// kind changes just the field it names.
t_edit_gates gates_of(sheet_kind kind)
{
    t_edit_gates g;
    g.accepted = kind == sheet_kind::accepted;
    g.results_read_only = kind == sheet_kind::read_only;
    g.guillotine = kind != sheet_kind::not_guillotine;
    g.model_loaded = kind != sheet_kind::not_loaded;
    return g;
}

// Builds one '0' or '1' per item in the order listed on popup_case, so "0100100" means only insert
// and waste label are enabled.
std::string enabled(const t_popup_items& i)
{
    std::string s;
    for (bool b : {i.delete_piece, i.insert_piece, i.change_cut_orientation, i.remove_cut, i.waste_label,
                   i.print_sticker, i.piece_properties})
        s += b ? '1' : '0';
    return s;
}

class popup_items : public ::testing::TestWithParam<popup_case> {};

TEST_P(popup_items, follow_the_target_and_the_sheet)
{
    const popup_case& c = GetParam();
    // Target index 3 with both trailing flags true, so a cut target may offer both remove and
    // turn.
    const t_popup_choice choice = choose_popup_items({c.target, 3}, gates_of(c.sheet), true, true);
    EXPECT_EQ(choice.opens, c.opens);
    if (c.opens) {
        EXPECT_EQ(enabled(choice.items), c.items);
    }
}

using K = sheet_kind;
using T = t_popup_target_kind;
// Accepted, read-only and unloaded sheets never open the menu. A non-guillotine sheet keeps only
// the waste label, sticker and properties items, and shuts the menu for a cut. Nothing under the
// pointer never opens it.
INSTANTIATE_TEST_SUITE_P(
    cases, popup_items,
    ::testing::Values(popup_case{"waste_editable", K::editable, T::waste, true, "0100100"},
                      popup_case{"waste_accepted", K::accepted, T::waste, false, ""},
                      popup_case{"waste_read_only", K::read_only, T::waste, false, ""},
                      popup_case{"waste_not_guillotine", K::not_guillotine, T::waste, true, "0000100"},
                      popup_case{"waste_not_loaded", K::not_loaded, T::waste, false, ""},
                      popup_case{"piece_editable", K::editable, T::piece, true, "1000011"},
                      popup_case{"piece_accepted", K::accepted, T::piece, false, ""},
                      popup_case{"piece_read_only", K::read_only, T::piece, false, ""},
                      popup_case{"piece_not_guillotine", K::not_guillotine, T::piece, true, "0000011"},
                      popup_case{"cut_editable", K::editable, T::cut, true, "0011000"},
                      popup_case{"cut_accepted", K::accepted, T::cut, false, ""},
                      popup_case{"cut_read_only", K::read_only, T::cut, false, ""},
                      popup_case{"cut_not_guillotine", K::not_guillotine, T::cut, false, ""},
                      popup_case{"nothing", K::editable, T::nothing, false, ""}),
    [](const ::testing::TestParamInfo<popup_case>& info) { return std::string(info.param.name); });

TEST(popup_choice, a_cut_is_offered_only_for_what_the_model_allows)
{
    // The third flag alone enables only remove cut, and popup_cut carries the cut index 4.
    const t_popup_choice remove_only = choose_popup_items({T::cut, 4}, t_edit_gates(), true, false);
    EXPECT_TRUE(remove_only.opens);
    EXPECT_EQ(enabled(remove_only.items), "0001000");
    EXPECT_EQ(remove_only.popup_cut, 4);
    EXPECT_FALSE(remove_only.keep_press_point);

    // The fourth flag alone enables only turn cut, and then the press point is kept.
    const t_popup_choice turn_only = choose_popup_items({T::cut, 4}, t_edit_gates(), false, true);
    EXPECT_EQ(enabled(turn_only.items), "0010000");
    EXPECT_TRUE(turn_only.keep_press_point);

    // With both flags off, no item is enabled and the cut index falls back to -1.
    const t_popup_choice neither = choose_popup_items({T::cut, 4}, t_edit_gates(), false, false);
    EXPECT_EQ(neither.popup_cut, -1);
    EXPECT_EQ(enabled(neither.items), "0000000");
}

TEST(popup_choice, selects_only_the_target)
{
    const t_popup_choice waste = choose_popup_items({T::waste, 2}, t_edit_gates(), false, false);
    // Only the index field of the target's kind takes the given index; the other two stay -1.
    EXPECT_EQ(std::make_tuple(waste.popup_waste, waste.popup_piece, waste.popup_cut), std::make_tuple(2, -1, -1));
    const t_popup_choice piece = choose_popup_items({T::piece, 1}, t_edit_gates(), false, false);
    EXPECT_EQ(std::make_tuple(piece.popup_waste, piece.popup_piece, piece.popup_cut), std::make_tuple(-1, 1, -1));
}

struct turn_case {
    const char* name;
    // Any nonzero byte counts as set, so 255 behaves like 1 in these cases.
    uint8_t allow_rotation;
    uint8_t grain;
    uint8_t board_grain;
    bool may_turn;
};
void PrintTo(const turn_case& c, std::ostream* os) { *os << c.name; }
class turning_rule : public ::testing::TestWithParam<turn_case> {};

TEST_P(turning_rule, needs_rotation_allowed_or_no_grain_on_piece_or_board)
{
    const turn_case& c = GetParam();
    t_piece_fractional_2d p;
    p.allow_rotation = c.allow_rotation;
    p.grain = c.grain;
    EXPECT_EQ(piece_may_turn(p, c.board_grain), c.may_turn);
}

// A piece may turn if rotation is allowed, the piece has no grain or the board has no grain. For
// example, 0, 255, 255 is refused because rotation is off and both grains are set.
INSTANTIATE_TEST_SUITE_P(
    cases, turning_rule,
    ::testing::Values(turn_case{"grained_on_grained_board", 0, 1, 1, false},
                      turn_case{"grained_on_plain_board", 0, 1, 0, true},
                      turn_case{"rotation_allowed", 1, 1, 1, true},
                      turn_case{"piece_without_grain", 0, 0, 1, true},
                      turn_case{"grain_box_off_rotation_off", 0, 255, 255, false},
                      turn_case{"grain_box_on_no_grain", 255, 0, 2, true}),
    [](const ::testing::TestParamInfo<turn_case>& info) { return std::string(info.param.name); });

TEST(parked_piece, caption_shows_length_then_width_exchanged_when_turned)
{
    // The caption text depends on the UI language, so English is loaded first.
    load_ui_language("English");
    t_piece_fractional_2d p = piece_at(0, 0, 600.5, 300, 0);
    // Length comes first, then "x", a line break and the width, with the fraction kept as 600.5.
    EXPECT_EQ(utf8(parked_piece_caption(p)), "600.5x\n300");
    // Setting manually_rotated swaps the two sizes in the caption.
    p.manually_rotated = 1;
    EXPECT_EQ(utf8(parked_piece_caption(p)), "300x\n600.5");
}

TEST(drop_rectangle, moves_the_corner_less_the_trims_and_keeps_the_size)
{
    // An outline whose corner lies at sheet position (110, 10) with trims
    // of 10 cut first lands at (100, 0) of the usable area.
    const t_piece_fractional_2d p = piece_at(20, 0, 80.5, 40, 0);
    t_drop_rectangle r;
    // The last argument scales the result: 100 and 0 times 10 give (1000, 0), and the 60.5 by 40
    // size becomes 605 by 400, so x2 is 1605.
    ASSERT_TRUE(drop_rectangle(p, 90, 10, 10, 10, 10.0, r));
    EXPECT_EQ(std::make_tuple(r.x1, r.y1, r.x2, r.y2), std::make_tuple(1000, 0, 1605, 400));

    t_piece_fractional_2d turned = p;
    turned.manually_rotated = 1;
    // When turned, the size becomes 40 by 60.5. At scale 1 with no offsets or trims, it runs from
    // x 20 to 60 and from y 0 to 60.
    ASSERT_TRUE(drop_rectangle(turned, 0, 0, 0, 0, 1.0, r));
    EXPECT_EQ(std::make_tuple(r.x1, r.y1, r.x2, r.y2), std::make_tuple(20, 0, 60, 60));

    // An offset of 3e9 does not fit the integer rectangle, so the call reports failure.
    EXPECT_FALSE(drop_rectangle(p, 3e9, 0, 0, 0, 1.0, r));
}

TEST(model_cut_index, skips_the_trim_cuts)
{
    // The trim count is taken off the index: 4 with 4 trims gives 0 and 6 with none gives 6. An
    // index among the trims gives -1.
    EXPECT_EQ(model_cut_index(4, 4), 0);
    EXPECT_EQ(model_cut_index(6, 0), 6);
    EXPECT_EQ(model_cut_index(2, 4), -1);
}

TEST(position_text, truncates_and_marks_positions_off_the_board)
{
    const t_solution_fractional_2d s = board(1000, 500);
    // Coordinates are truncated rather than rounded. Any point past the 1000 length or below zero
    // shows "(-, -)".
    EXPECT_EQ(utf8(sheet_position_text(12.9, 499.99, s.sheet)), "(12, 499)");
    EXPECT_EQ(utf8(sheet_position_text(1000.5, 10, s.sheet)), "(-, -)");
    EXPECT_EQ(utf8(sheet_position_text(10, -0.5, s.sheet)), "(-, -)");
}

}  // namespace
