/*
 * Writes the result lists as rows of a single worksheet through the shared workbook writer.
 * t_sheet_rows keeps a row cursor that only next_row advances, so a row's cells are written first
 * and the cursor is moved afterwards. The content follows the CSV export, except that the title's
 * number and quantity and the priority go in as numeric cells. Sizes and masses stay text in the
 * fraction form.
 */
#include <string>

#include <xlsxwriter.h>

#include "storage/result_list_export.h"
#include "storage/result_list_tables.h"
#include "storage/xlsx_file.h"
#include "translations/ui_texts.h"

namespace {

// Rows of one worksheet, written top to bottom.
class t_sheet_rows {
public:
    // The cursor starts on the first row, 0.
    explicit t_sheet_rows(lxw_worksheet* worksheet) : worksheet_(worksheet) {}

    // An empty text leaves its cell empty.
    void text(int column, const char* value) { worksheet_write_string(worksheet_, row_, column, value, nullptr); }
    void text(int column, const my_utf8_string& value) { text(column, value.c_str()); }
    // A numeric cell, so spreadsheet formulas can use the value.
    void number(int column, double value) { worksheet_write_number(worksheet_, row_, column, value, nullptr); }
    void next_row() { ++row_; }

    // Text i goes into column i, and the cursor then moves down one row.
    void text_row(const std::vector<my_utf8_string>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            text(static_cast<int>(i), texts[i]);
        next_row();
    }

    void title_row(const char* kind, int number, int quantity)
    {
        text(0, kind);
        // this-> is needed because the parameter named number hides the member function.
        this->number(1, number);
        text(2, ui_texts.quantity);
        this->number(3, quantity);
        next_row();
    }

    void table(const t_list_table& table)
    {
        if (table.is_empty())
            return;
        // The title takes column 0 of its own row, and the headings go on the next row.
        text(0, table.title);
        next_row();
        text_row(table.headings);
        for (const std::vector<my_utf8_string>& row : table.rows)
            text_row(row);
    }

private:
    lxw_worksheet* worksheet_;
    lxw_row_t row_ = 0;
};

// One worksheet's rows through the shared workbook writer.
template <typename Fill>
bool write_workbook(const char* path, Fill fill)
{
    // A null path returns false. The fill runs inside the writer's callback, with the row cursor
    // starting fresh on the given worksheet.
    return path && write_workbook_file(path, [&](lxw_workbook&, lxw_worksheet& worksheet) {
        t_sheet_rows rows(&worksheet);
        fill(rows);
    });
}

my_utf8_string fraction(const fractional_double& value)
{
    return value.to_utf8_string();
}

} // namespace

bool export_xlsx(const t_list_of_bars& bars, const char* path, char decimal,
                 const t_pieces_1d_columns& pieces_columns, int index)
{
    // The scope outlives write_workbook, so the fractions formatted inside the fill use the
    // decimal choice.
    t_export_locale_scope locale(decimal);
    return write_workbook(path, [&](t_sheet_rows& rows) {
        for (const auto& [bar, number] : items_to_export(bars, index)) {
            rows.title_row(ui_texts.bar, number, bar->quantity);
            rows.text_row(bar_headings());
            rows.text(0, fraction(bar->length));
            rows.text(1, fraction(bar->width));
            rows.text(2, bar->material.to_utf8());
            rows.text(3, bar->label.to_utf8());
            // The priority is a numeric cell here, where the CSV export writes it as text.
            rows.number(4, bar->priority);
            rows.text(5, fraction(bar->mass));
            rows.text(6, fraction(bar->area));
            // The data cells did not move the cursor, so this ends the data row.
            rows.next_row();
            rows.table(pieces_1d_table(*bar, pieces_columns));
            // The waste block is three single-cell rows: its title, the length heading and the
            // value.
            rows.text_row({my_utf8_string(ui_texts.waste)});
            rows.text_row({my_utf8_string(ui_texts.length)});
            rows.text_row({fraction(bar->waste)});
        }
    });
}

bool export_xlsx(const t_list_of_sheets_2d& sheets, const char* path, char decimal, bool show_pieces,
                 const t_pieces_2d_columns& pieces_columns, bool show_wastes,
                 const t_wastes_2d_columns& wastes_columns, bool show_cuts, const t_cuts_2d_columns& cuts_columns,
                 int index)
{
    t_export_locale_scope locale(decimal);
    return write_workbook(path, [&](t_sheet_rows& rows) {
        for (const auto& [sheet, number] : items_to_export(sheets, index)) {
            const t_sheet_fractional_2d& stock = sheet->sheet;
            rows.title_row(ui_texts.sheet, number, sheet->quantity);
            rows.text_row(sheet_headings());
            rows.text(0, fraction(stock.length));
            rows.text(1, fraction(stock.width));
            rows.text(2, stock.material.to_utf8());
            rows.text(3, grain_mark(stock.grain));
            rows.text(4, stock.label.to_utf8());
            // Columns 0 to 5 match the order of sheet_headings.
            rows.number(5, stock.priority);
            rows.next_row();
            if (show_pieces)
                rows.table(pieces_2d_table(*sheet, pieces_columns));
            if (show_wastes)
                rows.table(wastes_2d_table(*sheet, wastes_columns, true));
            if (show_cuts)
                rows.table(cuts_2d_table(*sheet, cuts_columns));
        }
    });
}
