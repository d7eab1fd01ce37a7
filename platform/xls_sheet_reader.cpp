// The XLS side of the workbook reader, through FreeXL. FreeXL makes room
// for every cell a sheet declares when it opens the file, so the declared
// size is asked for first, from a handle that reads the file's directory
// only, and a sheet declared larger than the limits is refused before its
// cells are read.

#include <filesystem>
#include <string>
#include <system_error>

#include <freexl.h>

#include "platform/workbook_cells.h"

namespace {

class freexl_handle {
public:
    freexl_handle() = default;
    ~freexl_handle()
    {
        if (handle_)
            freexl_close(handle_);
    }
    freexl_handle(const freexl_handle&) = delete;
    freexl_handle& operator=(const freexl_handle&) = delete;

    const void** out() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

std::string damaged()
{
    return "The file is not a readable XLS workbook.";
}

// The first sheet's declared rows and columns; false when FreeXL cannot
// tell.
bool declared_size(const std::string& path, unsigned& rows, unsigned short& columns)
{
    freexl_handle info;
    unsigned sheets = 0;
    return freexl_open_info(path.c_str(), info.out()) == FREEXL_OK &&
           freexl_get_info(info.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) == FREEXL_OK && sheets > 0 &&
           freexl_select_active_worksheet(info.get(), 0) == FREEXL_OK &&
           freexl_worksheet_dimensions(info.get(), &rows, &columns) == FREEXL_OK;
}

}  // namespace

bool read_xls_first_sheet(const std::string& utf8_path, t_workbook_cells& cells, std::string& error,
                          char decimal_mark, const t_workbook_limits& limits)
{
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(utf8_path), code);
    if (code) {
        error = "The file cannot be opened.";
        return false;
    }
    if (size > limits.max_part_bytes) {
        error = "The workbook is larger than " + std::to_string(limits.max_part_bytes) + " bytes.";
        return false;
    }
    unsigned rows = 0;
    unsigned short columns = 0;
    if (declared_size(utf8_path, rows, columns)) {
        if (rows > limits.max_rows) {
            error = "The sheet's used range spans more than " + std::to_string(limits.max_rows) + " rows.";
            return false;
        }
        if (columns > limits.max_columns) {
            error = "The sheet's used range spans more than " + std::to_string(limits.max_columns) + " columns.";
            return false;
        }
        if (static_cast<std::uint64_t>(rows) * columns > limits.max_range_cells) {
            error = "The sheet's used range spans more than " + std::to_string(limits.max_range_cells) + " cells.";
            return false;
        }
    }

    freexl_handle book;
    unsigned sheets = 0;
    if (freexl_open(utf8_path.c_str(), book.out()) != FREEXL_OK ||
        freexl_get_info(book.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        error = damaged();
        return false;
    }
    unsigned password = 0;
    if (freexl_get_info(book.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password != FREEXL_BIFF_PLAIN) {
        error = "The workbook is protected by a password.";
        return false;
    }
    if (sheets == 0) {
        error = "The workbook holds no sheet.";
        return false;
    }
    if (freexl_select_active_worksheet(book.get(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.get(), &rows, &columns) != FREEXL_OK) {
        error = damaged();
        return false;
    }
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(book.get(), r, c, &value) != FREEXL_OK)
                continue;
            std::string text;
            t_workbook_cell_kind kind = t_workbook_cell_kind::number;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = std::to_string(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = workbook_general_number_text(value.value.double_value, decimal_mark);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                kind = t_workbook_cell_kind::text;
                if (value.value.text_value)
                    text = value.value.text_value;
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (value.value.text_value)
                    text = value.value.text_value;
                break;
            default:
                break;
            }
            if (!cells.add(r, c, kind, std::move(text), error))
                return false;
        }
    return true;
}
