// kerfwise-xls-reader: reads the first sheet of an XLS workbook with FreeXL
// and writes its cells to standard output in the form of
// platform/xls_reader_protocol.h. The program runs this in a process of its
// own because FreeXL reads past its buffers on damaged files: whatever the
// library does here ends with this process, and the program sees a refusal.
// The texts of the string table that the library hands over are held to
// the table as the file stores it (platform/xls_reader/xls_string_table.h).
//
// Usage: kerfwise-xls-reader path max_rows max_columns max_range_cells
//                            max_cells max_text_bytes address_space_bytes
//                            cpu_seconds
// The limits on memory and processor time are set before the file is
// opened. The exit status is 0 when a complete answer was written.

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <freexl.h>

#include "platform/xls_reader/xls_string_table.h"
#include "platform/xls_reader_protocol.h"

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

// Buffered writes to standard output; a pipe that the reading side closed
// ends the process (SIGPIPE or the failed write).
class reply_writer {
public:
    reply_writer() { out_.append(xls_reply_magic); }

    void whole(unsigned row, unsigned short column, std::int64_t value)
    {
        cell_head(xls_reply_whole, row, column);
        xls_reply_put(out_, static_cast<std::uint64_t>(value), 8);
        cell_done();
    }
    void real(unsigned row, unsigned short column, double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        cell_head(xls_reply_double, row, column);
        xls_reply_put(out_, bits, 8);
        cell_done();
    }
    void text(unsigned row, unsigned short column, std::uint8_t kind, const std::string& text)
    {
        cell_head(xls_reply_text, row, column);
        xls_reply_put(out_, kind, 1);
        xls_reply_put(out_, text.size(), 4);
        out_.append(text);
        text_bytes_ += text.size();
        cell_done();
    }
    std::uint64_t cells() const { return cells_; }
    std::uint64_t text_bytes() const { return text_bytes_; }
    // The refusal to come is for going over this limit.
    void over_limit(std::uint8_t limit, std::uint64_t value)
    {
        limit_ = limit;
        limit_value_ = value;
    }

    // The refusal to come is for the text of this cell, which the library
    // does not read whole.
    void not_whole(unsigned row, unsigned short column, std::uint64_t characters)
    {
        cell_refused_ = true;
        cell_row_ = row;
        cell_column_ = column;
        cell_characters_ = characters;
    }

    // The last record of a refusal; false when it could not be written. A
    // cell's refusal carries no reason: the program words it.
    bool refuse(const std::string& reason)
    {
        if (cell_refused_) {
            out_.push_back(xls_reply_cell);
            xls_reply_put(out_, cell_row_, 4);
            xls_reply_put(out_, cell_column_, 2);
            xls_reply_put(out_, cell_characters_, 8);
            return flush();
        }
        if (limit_ != 0) {
            out_.push_back(xls_reply_limit);
            xls_reply_put(out_, limit_, 1);
            xls_reply_put(out_, limit_value_, 8);
        }
        out_.push_back(xls_reply_refusal);
        xls_reply_put(out_, reason.size(), 4);
        out_.append(reason);
        return flush();
    }
    bool end()
    {
        out_.push_back(xls_reply_end);
        xls_reply_put(out_, cells_, 8);
        return flush();
    }

private:
    std::uint8_t limit_ = 0;
    std::uint64_t limit_value_ = 0;
    bool cell_refused_ = false;
    unsigned cell_row_ = 0;
    unsigned short cell_column_ = 0;
    std::uint64_t cell_characters_ = 0;

    void cell_head(char tag, unsigned row, unsigned short column)
    {
        out_.push_back(tag);
        xls_reply_put(out_, row, 4);
        xls_reply_put(out_, column, 2);
    }
    void cell_done()
    {
        ++cells_;
        if (out_.size() >= 64 * 1024 && !flush())
            std::_Exit(3);
    }
    bool flush()
    {
        std::size_t done = 0;
        while (done < out_.size()) {
            const ssize_t wrote = ::write(STDOUT_FILENO, out_.data() + done, out_.size() - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return false;
            done += static_cast<std::size_t>(wrote);
        }
        out_.clear();
        return true;
    }

    std::string out_;
    std::uint64_t cells_ = 0;
    std::uint64_t text_bytes_ = 0;
};

bool number_argument(const char* text, std::uint64_t& value)
{
    if (!text || *text < '0' || *text > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long read = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    value = read;
    return true;
}

bool limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{soft, hard};
    return setrlimit(resource, &value) == 0;
}

// AddressSanitizer reserves terabytes of address space for its shadow, so a
// sanitized build leaves the address space open; its own checks stand in.
bool set_limits(std::uint64_t address_space_bytes, std::uint64_t cpu_seconds)
{
#if !defined(__SANITIZE_ADDRESS__)
    if (!limit(RLIMIT_AS, address_space_bytes, address_space_bytes))
        return false;
#else
    (void)address_space_bytes;
#endif
    // The hard limit a second later kills a reader that ignores SIGXCPU.
    return limit(RLIMIT_CPU, cpu_seconds, cpu_seconds + 1) && limit(RLIMIT_CORE, 0, 0) &&
           limit(RLIMIT_FSIZE, 0, 0);
}

std::string damaged()
{
    return std::string(xls_refusal_not_readable);
}

std::string open_failure(int code)
{
    return std::string(code == FREEXL_INSUFFICIENT_MEMORY ? xls_refusal_needs_memory : xls_refusal_not_readable);
}

struct sheet_limits {
    std::uint64_t max_rows;
    std::uint64_t max_columns;
    std::uint64_t max_range_cells;
    std::uint64_t max_cells;
    std::uint64_t max_text_bytes;
};

// FreeXL makes room for every cell a sheet declares when it opens the file,
// so the declared size is asked for first, from a handle that reads the
// file's directory only, and a sheet declared larger than the limits is
// refused before its cells are read. False when FreeXL cannot tell.
bool declared_size(const char* path, unsigned& rows, unsigned short& columns)
{
    freexl_handle info;
    unsigned sheets = 0;
    return freexl_open_info(path, info.out()) == FREEXL_OK &&
           freexl_get_info(info.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) == FREEXL_OK && sheets > 0 &&
           freexl_select_active_worksheet(info.get(), 0) == FREEXL_OK &&
           freexl_worksheet_dimensions(info.get(), &rows, &columns) == FREEXL_OK;
}

// The library does not read every string of the string table whole, and
// does not say so (platform/xls_reader/xls_string_table.h): the table is
// read from the file first, and the first cell that shows a string the
// library is known to cut is refused before the library opens the file.
// False with reason set, or the cell noted.
bool read_string_table(const char* path, const sheet_limits& limits, t_xls_string_table& table,
                       reply_writer& reply, std::string& reason)
{
    try {
        // The program holds the file to the texts' cap as well.
        if (!read_xls_string_table(path, limits.max_text_bytes, table)) {
            reason = damaged();
            return false;
        }
    } catch (const std::bad_alloc&) {
        reason = std::string(xls_refusal_needs_memory);
        return false;
    }
    for (const t_xls_table_cell& cell : table.cells)
        if (cell.string < table.texts.size() && table.over_two_records[cell.string]) {
            reply.not_whole(cell.row, cell.column, table.characters[cell.string]);
            return false;
        }
    return true;
}

// True with the cells written, false with reason set or the cell noted.
bool read_sheet(const char* path, const sheet_limits& limits, reply_writer& reply, std::string& reason)
{
    t_xls_string_table table;
    if (!read_string_table(path, limits, table, reply, reason))
        return false;

    unsigned rows = 0;
    unsigned short columns = 0;
    if (declared_size(path, rows, columns)) {
        if (rows > limits.max_rows) {
            reason = "The sheet's used range spans more than " + std::to_string(limits.max_rows) + " rows.";
            reply.over_limit(xls_reply_limit_rows, limits.max_rows);
            return false;
        }
        if (columns > limits.max_columns) {
            reason = "The sheet's used range spans more than " + std::to_string(limits.max_columns) + " columns.";
            reply.over_limit(xls_reply_limit_columns, limits.max_columns);
            return false;
        }
        if (static_cast<std::uint64_t>(rows) * columns > limits.max_range_cells) {
            reason = "The sheet's used range spans more than " + std::to_string(limits.max_range_cells) + " cells.";
            reply.over_limit(xls_reply_limit_range_cells, limits.max_range_cells);
            return false;
        }
    }

    freexl_handle book;
    unsigned sheets = 0;
    const int opened = freexl_open(path, book.out());
    if (opened != FREEXL_OK) {
        reason = open_failure(opened);
        return false;
    }
    if (freexl_get_info(book.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        reason = damaged();
        return false;
    }
    unsigned password = 0;
    if (freexl_get_info(book.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password != FREEXL_BIFF_PLAIN) {
        reason = std::string(xls_refusal_password);
        return false;
    }
    if (sheets == 0) {
        reason = std::string(xls_refusal_no_sheet);
        return false;
    }
    if (freexl_select_active_worksheet(book.get(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.get(), &rows, &columns) != FREEXL_OK) {
        reason = damaged();
        return false;
    }
    // The workbook reader counts the cells again; stopping here keeps a
    // sheet far over the limit from streaming all of its cells.
    const auto over_cells = [&] {
        if (reply.cells() < limits.max_cells)
            return false;
        reason = "The sheet holds more than " + std::to_string(limits.max_cells) + " cells.";
        reply.over_limit(xls_reply_limit_cells, limits.max_cells);
        return true;
    };
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(book.get(), r, c, &value) != FREEXL_OK)
                continue;
            switch (value.type) {
            case FREEXL_CELL_INT:
                if (over_cells())
                    return false;
                reply.whole(r, c, value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                if (over_cells())
                    return false;
                reply.real(r, c, value.value.double_value);
                break;
            case FREEXL_CELL_SST_TEXT: {
                // A string of the table stands in the cell only as the file
                // holds it, and the file names the string the cell shows.
                const t_xls_table_cell* cell = table.cell(r, c);
                if (!cell || cell->string >= table.texts.size()) {
                    reason = damaged();
                    return false;
                }
                if (table.texts[cell->string] != (value.value.text_value ? value.value.text_value : "")) {
                    reply.not_whole(r, c, table.characters[cell->string]);
                    return false;
                }
                [[fallthrough]];
            }
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (value.value.text_value && *value.value.text_value) {
                    if (over_cells())
                        return false;
                    // A text of the string table is stored once however
                    // many cells show it; each shown copy counts.
                    const std::string shown = value.value.text_value;
                    if (shown.size() > limits.max_text_bytes - reply.text_bytes()) {
                        reason = "The sheet's cells hold more than " + std::to_string(limits.max_text_bytes) +
                                 " bytes of text.";
                        reply.over_limit(xls_reply_limit_text_bytes, limits.max_text_bytes);
                        return false;
                    }
                    const bool text = value.type == FREEXL_CELL_TEXT || value.type == FREEXL_CELL_SST_TEXT;
                    reply.text(r, c, text ? xls_reply_kind_text : xls_reply_kind_number, shown);
                }
                break;
            default:
                break;
            }
        }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    sheet_limits limits{};
    std::uint64_t address_space = 0;
    std::uint64_t cpu_seconds = 0;
    if (argc != 9 || !number_argument(argv[2], limits.max_rows) || !number_argument(argv[3], limits.max_columns) ||
        !number_argument(argv[4], limits.max_range_cells) || !number_argument(argv[5], limits.max_cells) ||
        !number_argument(argv[6], limits.max_text_bytes) || !number_argument(argv[7], address_space) ||
        !number_argument(argv[8], cpu_seconds))
        return 2;
    if (!set_limits(address_space, cpu_seconds))
        return 2;
    reply_writer reply;
    std::string reason;
    const bool read = read_sheet(argv[1], limits, reply, reason);
    const bool written = read ? reply.end() : reply.refuse(reason);
    return written ? 0 : 3;
}
