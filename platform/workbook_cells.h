#pragma once
// What the XLSX and XLS readers share: the cells of a sheet gathered as
// they are met, within the limits, and made into the table of the used
// range. Internal to the workbook reader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/workbook_reader.h"

class t_workbook_cells {
public:
    explicit t_workbook_cells(const t_workbook_limits& limits) : limits_(limits) {}

    // A cell at (row, column), both from 0; an empty text is no cell.
    // False, with error set, when the text has more characters than a cell
    // holds (platform/table_cell_texts.h; the fault names the cell), or
    // when the cells go over max_cells or their texts together over
    // max_part_bytes: a text stored once in the file but shown by many
    // cells counts for each.
    bool add(std::uint64_t row, std::uint64_t column, t_workbook_cell_kind kind, std::string text,
             std::string& error);
    // False, with error set and the cap noted, when count cells go over
    // max_cells: for a reader that holds cells of its own before adding them.
    bool within_max_cells(std::size_t count, std::string& error);
    // Refuses the cell at (row, column) for a text of more characters than
    // a cell holds, as add does: for a reader that knows the text's length
    // without the text.
    void refuse_too_long(std::uint64_t row, std::uint64_t column, std::string& error);
    // The table of the used range; false, with error set, when its span
    // goes over the limits.
    bool to_table(t_workbook_table& table, std::string& error);
    const std::vector<t_workbook_cell>& cells() const { return cells_; }

    // The limit a refusal went over, set by whoever refuses; none until then.
    const t_workbook_limit_passed& passed() const { return passed_; }
    void set_passed(t_workbook_limit limit, std::uint64_t value, std::string part = std::string())
    {
        passed_ = {limit, value, std::move(part)};
    }

    // The readers' own reason for a refusal, set by whoever refuses for it.
    t_workbook_fault fault() const { return fault_; }
    const std::vector<std::string>& fault_values() const { return fault_values_; }
    void set_fault(t_workbook_fault fault, std::vector<std::string> values = {})
    {
        fault_ = fault;
        fault_values_ = std::move(values);
    }

private:
    t_workbook_limits limits_;
    t_workbook_limit_passed passed_;
    t_workbook_fault fault_ = t_workbook_fault::none;
    std::vector<std::string> fault_values_;
    std::vector<t_workbook_cell> cells_;
    std::size_t text_bytes_ = 0;
    std::uint64_t first_row_ = UINT64_MAX;
    std::uint64_t last_row_ = 0;
    std::uint64_t first_column_ = UINT64_MAX;
    std::uint64_t last_column_ = 0;
};

bool read_xlsx_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                           char decimal_mark, const t_workbook_limits& limits);
bool read_xls_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                          char decimal_mark, const t_workbook_limits& limits);
