// Label printing on a recording canvas with fixed text metrics (every
// character 7 pixels wide, every line 14 high): the page geometry, the
// order and pagination of the labels, and the lines of each label kind.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "reports/label_printing.h"
#include "ui/recording_canvas.h"

namespace {

// Pages of 1000 by 2000 pixels; every text drawn is kept with its page.
class recording_label_pages : public t_label_pages {
public:
    // One drawn text with the page it was taken on and its anchor point.
    struct text_at {
        int page;
        std::u16string text;
        int x;
        int y;
    };

    TRecordingCanvas recorder;
    int width = 1000;
    int height = 2000;
    // begun and ended count the begin and end calls; page counts from 1 after begin.
    int begun = 0;
    int ended = 0;
    int page = 0;
    bool running = false;
    std::vector<text_at> texts;

    TCanvas& canvas() override { return recorder; }
    int page_width() override { return width; }
    int page_height() override { return height; }
    // Every print job starts at page 1 and begin never fails here.
    bool begin() override
    {
        ++begun;
        running = true;
        page = 1;
        return true;
    }
    // Takes the texts drawn so far before counting up, so each text keeps the page it was drawn
    // on.
    bool new_page() override
    {
        take();
        ++page;
        return true;
    }
    // Takes the last page's texts; without this they would stay in the recorder and be missed.
    void end() override
    {
        take();
        ++ended;
        running = false;
    }
    bool printing() override { return running; }

    std::vector<std::u16string> strings() const
    {
        std::vector<std::u16string> all;
        for (const text_at& t : texts)
            all.push_back(t.text);
        return all;
    }

private:
    // Keeps only text records, then clears the recorder so the next take does not add them again.
    void take()
    {
        for (const t_canvas_record& r : recorder.records())
            if (r.what == t_canvas_record::kind::text)
                texts.push_back({page, r.text.str(), r.anchor.x, r.anchor.y});
        recorder.clear_records();
    }
};

// Set through set_decimal so a value such as 400.5 keeps its fraction.
fractional_double number(double value)
{
    fractional_double f;
    f.set_decimal(value);
    return f;
}

t_part_fractional_or_true_shape part(double length, double width, int quantity, const char16_t* label)
{
    t_part_fractional_or_true_shape p;
    p.length = number(length);
    p.width = number(width);
    p.quantity = quantity;
    p.label = my_w_string(label);
    return p;
}

t_stock_fractional_or_true_shape stock_item(double length, double width, int quantity, const char16_t* label)
{
    t_stock_fractional_or_true_shape s;
    s.length = number(length);
    s.width = number(width);
    s.quantity = quantity;
    s.label = my_w_string(label);
    return s;
}

// A layout that shows only the label line, on a page of 8 rows and 3
// columns without margins.
t_adhesive_labels_settings only_labels()
{
    t_adhesive_labels_settings s;
    // Both linear and sheet items are printed.
    s.print_1d = s.print_2d = 1;
    s.num_rows = 8;
    s.num_cols = 3;
    s.paper_top_margin_percent = s.paper_left_margin_percent = s.paper_right_margin_percent =
        s.paper_bottom_margin_percent = s.label_margin_percent = 0;
    s.show_company = s.show_customer = s.show_size = s.show_edge_band = s.show_material = s.show_date =
        s.show_custom_text1 = 0;
    s.show_label = 1;
    return s;
}

TEST(label_geometry, a_table_of_pages_and_margins)
{
    struct row {
        int width, height, rows, cols;
        double top, left, bottom, right, label;
        t_label_page_geometry expected;
    };
    // In the third row the left margin 1 is half a percent of 999, 4.995, which truncates to 4,
    // and the top 2.7 truncates to 2 units, 1% of 1999, which gives 19. The cells are then 999-4-0
    // = 995 wide and 1999-19-29 = 1951 high. The last row shows the limits: 99 rows and 9 columns
    // give cells of 90 and 200 as for 20 and 5. A top of 50 gives 200, a tenth, as for 20. The
    // negative left becomes 0, and a label margin of 40 gives the same 50 and 100 as 10.
    const row cases[] = {
        // Margins 0: the cells tile the page.
        {1000, 2000, 8, 3, 0, 0, 0, 0, 0, {0, 0, 0, 0, 333, 250, 0, 0, 15}},
        // Margins 20: a tenth of the page at each edge; label margin 10:
        // 5% of the width across and of the height down.
        {1000, 2000, 8, 3, 20, 20, 20, 20, 10, {200, 100, 200, 100, 266, 200, 50, 100, 15}},
        // Whole numbers only, half a percent a unit, truncated.
        {999, 1999, 1, 1, 2.7, 1, 3, 0, 1, {19, 4, 29, 0, 995, 1951, 4, 9, 15}},
        // Rows and columns at their limits and beyond.
        {1000, 2000, 20, 5, 0, 0, 0, 0, 0, {0, 0, 0, 0, 200, 100, 0, 0, 15}},
        {1000, 2000, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 1000, 2000, 0, 0, 15}},
        {1000, 2000, 99, 9, 50, -3, 0, 0, 40, {200, 0, 0, 0, 200, 90, 50, 100, 15}},
    };
    // With no rows or columns the single cell is the whole page.
    for (const row& c : cases) {
        t_adhesive_labels_settings s;
        s.num_rows = c.rows;
        s.num_cols = c.cols;
        s.paper_top_margin_percent = c.top;
        s.paper_left_margin_percent = c.left;
        s.paper_bottom_margin_percent = c.bottom;
        s.paper_right_margin_percent = c.right;
        s.label_margin_percent = c.label;
        // Every case passes a line height of 14 and expects a pitch of 15.
        const t_label_page_geometry g = compute_label_page_geometry(c.width, c.height, label_page_values(s), 14);
        const t_label_page_geometry& e = c.expected;
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " rows " << c.rows << " top " << c.top);
        EXPECT_EQ(g.top, e.top);
        EXPECT_EQ(g.left, e.left);
        EXPECT_EQ(g.bottom, e.bottom);
        EXPECT_EQ(g.right, e.right);
        EXPECT_EQ(g.cell_width, e.cell_width);
        EXPECT_EQ(g.cell_height, e.cell_height);
        EXPECT_EQ(g.margin_x, e.margin_x);
        EXPECT_EQ(g.margin_y, e.margin_y);
        EXPECT_EQ(g.line_pitch, e.line_pitch);
    }
}

TEST(label_geometry, a_layout_that_is_not_a_number_stays_on_the_page)
{
    t_adhesive_labels_settings s;
    s.paper_top_margin_percent = std::numeric_limits<double>::quiet_NaN();
    s.label_margin_percent = std::numeric_limits<double>::infinity();
    const t_label_page_values v = label_page_values(s);
    // A NaN margin becomes 0, and an infinite label margin becomes 10, the same cap that 40 gets
    // in the table above.
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.label_margin, 10);
}

TEST(label_pages, a_page_is_begun_only_for_a_label_in_its_first_cell)
{
    // 8 rows by 3 columns make 24 cells a page, so 24 labels fill one page and the 25th starts the
    // second. Zero labels count no pages, yet begin and end still run once.
    const struct {
        int labels;
        int pages;
    } cases[] = {{0, 0}, {1, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}};
    for (const auto& c : cases) {
        const t_adhesive_labels_settings s = only_labels();
        t_parts_fractional_or_true_shape_array parts;
        parts.items.push_back(part(600, 400, c.labels, u"door"));
        recording_label_pages pages;
        const int counted = print_demand_labels(pages, parts, {s, my_w_string(), my_w_string()});
        EXPECT_EQ(counted, c.pages) << c.labels;
        EXPECT_EQ(pages.begun, 1) << c.labels;
        EXPECT_EQ(pages.ended, 1) << c.labels;
        EXPECT_EQ(static_cast<int>(pages.texts.size()), c.labels);
        if (c.labels == 25) {
            // The 25th in the top-left cell of the second page.
            EXPECT_EQ(pages.texts.back().page, 2);
            EXPECT_EQ(pages.texts.back().x, 0);
            EXPECT_EQ(pages.texts.back().y, 0);
            // Along the rows first: the second label in the second column.
            EXPECT_EQ(pages.texts[1].x, 333);
            EXPECT_EQ(pages.texts[3].y, 250);
        }
    }
}

TEST(label_pages, only_enabled_parts_of_the_kinds_to_print)
{
    // Each printed part gives one label per unit of quantity. B has width 0 and counts as linear,
    // so it prints only with print_1d. C is disabled, D has a rotation step of 45 and E has
    // quantity 0, and none of these is printed in any case.
    t_parts_fractional_or_true_shape_array parts;
    parts.items.push_back(part(600, 400, 3, u"A"));
    parts.items.push_back(part(700, 0, 2, u"B"));  // linear
    auto disabled = part(500, 500, 2, u"C");
    disabled.use_it = 0;
    parts.items.push_back(disabled);
    auto free_shape = part(500, 500, 2, u"D");
    free_shape.rotation_step = 45;  // not for the rectangular engine
    parts.items.push_back(free_shape);
    parts.items.push_back(part(500, 500, 0, u"E"));
    parts.items.push_back(part(300, 200, 1, u"F"));

    const struct {
        bool print_1d, print_2d;
        std::vector<std::u16string> labels;
    } cases[] = {{true, true, {u"A", u"A", u"A", u"B", u"B", u"F"}},
                 {false, true, {u"A", u"A", u"A", u"F"}},
                 {true, false, {u"B", u"B"}},
                 {false, false, {}}};
    for (const auto& c : cases) {
        t_adhesive_labels_settings s = only_labels();
        s.print_1d = c.print_1d;
        s.print_2d = c.print_2d;
        recording_label_pages pages;
        print_demand_labels(pages, parts, {s, my_w_string(), my_w_string()});
        EXPECT_EQ(pages.strings(), c.labels);
        // A job is begun and ended once even when no label is printed.
        EXPECT_EQ(pages.begun, 1);
        EXPECT_EQ(pages.ended, 1);
    }
}

TEST(label_pages, stock_labels_by_kind_and_result_pieces_by_repeat_count)
{
    // With print_1d off the bar B is skipped, and the disabled X is skipped too, leaving S twice.
    t_stock_fractional_or_true_shape_array stock;
    stock.items.push_back(stock_item(2800, 2070, 2, u"S"));
    stock.items.push_back(stock_item(6000, 0, 1, u"B"));
    auto off = stock_item(1000, 1000, 4, u"X");
    off.use_it = 0;
    stock.items.push_back(off);
    t_adhesive_labels_settings s = only_labels();
    s.print_1d = 0;
    recording_label_pages stock_pages;
    print_stock_labels(stock_pages, stock, {s, my_w_string(), my_w_string()});
    EXPECT_EQ(stock_pages.strings(), (std::vector<std::u16string>{u"S", u"S"}));

    t_list_of_bars bars;
    // The bar is handed to bars through append_owned; its 4 pieces repeated 3 times count 12
    // labels.
    auto* bar = new t_solution_fractional_1d();
    bar->quantity = 3;
    for (const char16_t* label : {u"1", u"2", u"3", u"4"}) {
        t_piece_fractional_1d piece;
        piece.label = my_w_string(label);
        bar->pieces.push_back(piece);
    }
    bars.append_owned(bar);
    EXPECT_EQ(count_all_bars_piece_labels(bars), 12);
    s.print_1d = 1;
    recording_label_pages bar_pages;
    print_all_bars_piece_labels(bar_pages, bars, {s, my_w_string(), my_w_string()});
    ASSERT_EQ(bar_pages.texts.size(), 12u);
    // The pieces print in order for each repeat, so the fifth label is piece "1" again and the
    // last is "4".
    EXPECT_EQ(bar_pages.texts[4].text, u"1");
    EXPECT_EQ(bar_pages.texts[11].text, u"4");
    // All bars print only with linear items on; one bar prints anyway.
    s.print_1d = 0;
    recording_label_pages none;
    print_all_bars_piece_labels(none, bars, {s, my_w_string(), my_w_string()});
    EXPECT_TRUE(none.texts.empty());
    EXPECT_EQ(none.begun, 1);
    recording_label_pages one;
    // One bar prints its 12 labels even with print_1d off.
    print_bar_piece_labels(one, *bar, {s, my_w_string(), my_w_string()});
    EXPECT_EQ(one.texts.size(), 12u);

    t_piece_fractional_2d piece;
    piece.label = my_w_string(u"P");
    recording_label_pages copies;
    // The copy count given, 5, decides how many labels are drawn.
    print_piece_label_copies(copies, piece, 5, my_w_string(u"Oak"), {s, my_w_string(), my_w_string()});
    EXPECT_EQ(copies.texts.size(), 5u);
}

// --- the lines of each kind ------------------------------------------------------

class label_lines : public ::testing::Test {
protected:
    label_lines()
    {
        // Every line is shown, with FRAGILE as the custom text, on a 1000 by 2000 page without
        // margins.
        layout = only_labels();
        layout.show_company = layout.show_size = layout.show_edge_band = layout.show_customer =
            layout.show_material = layout.show_date = layout.show_custom_text1 = 1;
        layout.custom_text1 = my_w_string(u"FRAGILE");
        g = compute_label_page_geometry(1000, 2000, label_page_values(layout), 14);
    }

    // The texts drawn for a label in cell (1, 2), with their places.
    template <typename Draw>
    std::vector<t_canvas_record> draw(Draw how)
    {
        // Draws on a fresh canvas with company "ACME" and date "12/15/26", keeping only the text
        // records.
        TRecordingCanvas canvas;
        how(canvas, t_label_context{layout, my_w_string(u"ACME"), my_w_string(u"12/15/26")});
        std::vector<t_canvas_record> texts;
        for (const t_canvas_record& r : canvas.records())
            if (r.what == t_canvas_record::kind::text)
                texts.push_back(r);
        return texts;
    }

    // Left column texts at x = L + CW + MX, right ones ending at
    // L + 2 CW - MX; slot k at T + 2 CH + MY + k P.
    void expect_line(const std::vector<t_canvas_record>& texts, const std::u16string& text, bool right, int slot)
    {
        // Right-column texts end at the right edge, so their anchor is moved left by 7 pixels per
        // character. Only the first text equal to text is checked.
        for (const t_canvas_record& r : texts)
            if (r.text.str() == text) {
                const int x = right ? g.left + 2 * g.cell_width - g.margin_x - 7 * static_cast<int>(text.size())
                                    : g.left + g.cell_width + g.margin_x;
                EXPECT_EQ(r.anchor.x, x) << std::string(text.begin(), text.end());
                EXPECT_EQ(r.anchor.y, g.top + 2 * g.cell_height + g.margin_y + slot * g.line_pitch)
                    << std::string(text.begin(), text.end());
                return;
            }
        ADD_FAILURE() << "missing " << std::string(text.begin(), text.end());
    }

    t_adhesive_labels_settings layout;
    t_label_page_geometry g;
};

TEST_F(label_lines, a_2d_part_label_stacks_its_lines)
{
    // Recomputes the geometry with left margin 4 and label margin 3. The left column stacks
    // company, size, label, edge band and custom text in slots 0 to 4; date, customer and material
    // go on the right.
    layout.paper_left_margin_percent = 4;
    layout.label_margin_percent = 3;
    g = compute_label_page_geometry(1000, 2000, label_page_values(layout), 14);
    auto p = part(600, 400.5, 1, u"door");
    p.customer = my_w_string(u"Smith");
    p.material = my_w_string(u"Oak");
    p.edge_band.top_name = my_w_string(u"ABS");
    p.edge_band.bottom_name = my_w_string(u"PVC");
    const auto texts = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_demand_label_2d(c, p, g, {1, 2}, ctx);
    });
    ASSERT_EQ(texts.size(), 8u);
    expect_line(texts, u"ACME", false, 0);
    expect_line(texts, u"600 x 400.5", false, 1);
    expect_line(texts, u"door", false, 2);
    // Empty names keep their separators.
    expect_line(texts, u"ABS//PVC/", false, 3);
    expect_line(texts, u"FRAGILE", false, 4);
    expect_line(texts, u"12/15/26", true, 0);
    expect_line(texts, u"Smith", true, 1);
    expect_line(texts, u"Oak", true, 2);

    // Hidden lines leave no gap.
    layout.show_company = 0;
    layout.show_date = 0;
    const auto fewer = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_demand_label_2d(c, p, g, {1, 2}, ctx);
    });
    expect_line(fewer, u"600 x 400.5", false, 0);
    expect_line(fewer, u"Smith", true, 0);
}

TEST_F(label_lines, every_flag_cleared_draws_nothing)
{
    // With show_label cleared every flag is off, so none of the three drawers draws a text.
    layout = only_labels();
    layout.show_label = 0;
    const auto texts = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_demand_label_1d(c, part(700, 0, 1, u"B"), g, {0, 0}, ctx);
        draw_stock_sheet_label(c, stock_item(2800, 2070, 1, u"S"), g, {0, 0}, ctx);
        draw_solution_piece_label_2d(c, t_piece_fractional_2d(), my_w_string(u"Oak"), g, {0, 0}, ctx);
    });
    EXPECT_TRUE(texts.empty());
}

TEST_F(label_lines, a_linear_item_without_length_shows_its_width)
{
    // A length of 0 makes the label show the width; the company is hidden, so the size takes slot
    // 0.
    layout.show_company = 0;
    const auto texts = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_demand_label_1d(c, part(0, 500, 1, u"P"), g, {1, 2}, ctx);
    });
    expect_line(texts, u"500", false, 0);
    const auto bar = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_stock_bar_label(c, stock_item(0, 500, 1, u"BAR"), g, {1, 2}, ctx);
    });
    // A bar label: the stock label before the size.
    expect_line(bar, u"BAR", false, 0);
    expect_line(bar, u"500", false, 1);
}

TEST_F(label_lines, the_sheet_label_keeps_fixed_slots)
{
    // The sheet label does not move lines up: with company and date hidden, the label stays in
    // slot 1, the size in slot 2 and the custom text in slot 3, and the material is in right slot
    // 1.
    layout.show_company = 0;
    layout.show_date = 0;
    auto sheet = stock_item(2800, 2070, 1, u"S1");
    sheet.material = my_w_string(u"MDF");
    const auto texts = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_stock_sheet_label(c, sheet, g, {1, 2}, ctx);
    });
    ASSERT_EQ(texts.size(), 4u);
    expect_line(texts, u"S1", false, 1);
    expect_line(texts, u"2800 x 2070", false, 2);
    expect_line(texts, u"FRAGILE", false, 3);
    expect_line(texts, u"MDF", true, 1);
}

TEST_F(label_lines, a_turned_piece_shows_its_size_as_placed)
{
    // A rotated piece shows its length and width as placed, 400 x 600, and the material passed in
    // goes to right slot 2.
    t_piece_fractional_2d piece;
    piece.length = number(400);
    piece.width = number(600);
    piece.rotated = 1;
    piece.label = my_w_string(u"door");
    piece.edge_band.left_name = my_w_string(u"ABS");
    const auto texts = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_solution_piece_label_2d(c, piece, my_w_string(u"Oak"), g, {1, 2}, ctx);
    });
    expect_line(texts, u"400 x 600", false, 1);
    expect_line(texts, u"/ABS//", false, 3);
    expect_line(texts, u"Oak", true, 2);

    t_piece_fractional_1d bar_piece;
    // Whole 700 with 1/2 is printed as a mixed fraction, "700 1/2".
    bar_piece.length.whole = 700;
    bar_piece.length.numerator = 1;
    bar_piece.length.denominator = 2;
    const auto bar_texts = draw([&](TCanvas& c, const t_label_context& ctx) {
        draw_solution_piece_label_1d(c, bar_piece, my_w_string(u"Pipe"), g, {1, 2}, ctx);
    });
    expect_line(bar_texts, u"700 1/2", false, 1);
    expect_line(bar_texts, u"Pipe", true, 2);
}

}  // namespace
