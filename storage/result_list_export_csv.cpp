/*
 * Builds each CSV export as one text in memory and writes it to the file only once it is complete.
 * t_csv_text holds the text, starting with the byte-order mark, and offers title, plain, joined,
 * quoted-field and table lines. Each export first sets the number locale from the decimal
 * character. It then walks the selected bars or sheets, writing for each its title, headings, data
 * line and tables, and saves at the end.
 */
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "storage/result_list_export.h"
#include "storage/result_list_tables.h"
#include "translations/ui_texts.h"

namespace {

constexpr const char* line_end = "\r\n";
constexpr const char* byte_order_mark = "\xEF\xBB\xBF";

// Builds the file's text; written only once whole.
class t_csv_text {
public:
    // The mark goes in before any line, so it leads the file.
    explicit t_csv_text(char separator) : separator_(separator) { text_ = byte_order_mark; }

    // The title line of a bar or sheet: its semicolons are fixed.
    void title_line(const char* kind, int number, int quantity)
    {
        text_ += kind;
        // With number 3 and quantity 2 the line reads kind;3;quantity text;2, followed by CR LF.
        text_ += ';' + std::to_string(number) + ';';
        text_ += ui_texts.quantity;
        text_ += ';' + std::to_string(quantity) + line_end;
    }

    void line(const char* text)
    {
        text_ += text;
        text_ += line_end;
    }

    // Texts joined by the separator, as they are.
    void joined_line(const std::vector<my_utf8_string>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                text_ += separator_;
            text_ += texts[i].str();
        }
        text_ += line_end;
    }

    // Fields quoted where needed, each followed by the separator or, with
    // trailing_separator clear, joined by it.
    void fields_line(std::vector<my_utf8_string> fields, bool trailing_separator)
    {
        // The fields arrive by value because quoting changes them. For a and b with ',' the line
        // reads "a,b," when trailing_separator is set and "a,b" when it is clear.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0 && !trailing_separator)
                text_ += separator_;
            fields[i].quote_csv_if_needed(separator_);
            text_ += fields[i].str();
            if (trailing_separator)
                text_ += separator_;
        }
        text_ += line_end;
    }

    void table(const t_list_table& table, bool trailing_separator)
    {
        // An empty table writes nothing, not even its title.
        if (table.is_empty())
            return;
        line(table.title.c_str());
        joined_line(table.headings);
        for (const std::vector<my_utf8_string>& row : table.rows)
            fields_line(row, trailing_separator);
    }

    // A null path returns false without writing.
    bool save(const char* path) const { return path && write_file_atomically(path, text_); }

private:
    char separator_;
    std::string text_;
};

my_utf8_string fraction(const fractional_double& value)
{
    return value.to_utf8_string();
}

} // namespace

bool export_csv(const t_list_of_bars& bars, const char* path, char separator, char decimal,
                const t_pieces_1d_columns& pieces_columns, int index)
{
    // The scope is created before any number is formatted, so every fraction follows the decimal
    // choice. Its destructor restores the locale on every return.
    t_export_locale_scope locale(decimal);
    t_csv_text csv(separator);
    for (const auto& [bar, number] : items_to_export(bars, index)) {
        csv.title_line(ui_texts.bar, number, bar->quantity);
        csv.joined_line(bar_headings());
        csv.fields_line({fraction(bar->length), fraction(bar->width), bar->material.to_utf8(), bar->label.to_utf8(),
                         my_utf8_string::from_int(bar->priority), fraction(bar->mass), fraction(bar->area)},
                        true);
        csv.table(pieces_1d_table(*bar, pieces_columns), true);
        // The waste block is three lines: its title, the length heading and the value.
        csv.line(ui_texts.waste);
        csv.line(ui_texts.length);
        csv.fields_line({fraction(bar->waste)}, false);
    }
    return csv.save(path);
}

bool export_csv(const t_list_of_sheets_2d& sheets, const char* path, char separator, char decimal,
                bool show_pieces, const t_pieces_2d_columns& pieces_columns, bool show_wastes,
                const t_wastes_2d_columns& wastes_columns, bool show_cuts, const t_cuts_2d_columns& cuts_columns,
                int index)
{
    t_export_locale_scope locale(decimal);
    t_csv_text csv(separator);
    for (const auto& [sheet, number] : items_to_export(sheets, index)) {
        const t_sheet_fractional_2d& stock = sheet->sheet;
        csv.title_line(ui_texts.sheet, number, sheet->quantity);
        csv.joined_line(sheet_headings());
        csv.fields_line({fraction(stock.length), fraction(stock.width), stock.material.to_utf8(),
                         my_utf8_string(grain_mark(stock.grain)), stock.label.to_utf8(),
                         my_utf8_string::from_int(stock.priority)},
                        false);
        if (show_pieces)
            csv.table(pieces_2d_table(*sheet, pieces_columns), false);
        if (show_wastes)
            csv.table(wastes_2d_table(*sheet, wastes_columns, false), false);
        if (show_cuts)
            csv.table(cuts_2d_table(*sheet, cuts_columns), false);
    }
    return csv.save(path);
}
