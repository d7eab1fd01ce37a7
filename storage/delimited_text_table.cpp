#include "storage/delimited_text_table.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <iterator>

#include "core/base/string_functions.h"
#include "translations/ui_texts.h"

namespace {

bool is_blank_or_control(char16_t c)
{
    return c <= u' ' || c == 0x7F;
}

std::u16string trimmed(std::u16string text)
{
    std::size_t first = 0;
    while (first < text.size() && is_blank_or_control(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && is_blank_or_control(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

class table_parser {
public:
    table_parser(std::string_view bytes, char separator, const t_table_limits& limits)
        : text_(bytes), separator_(separator), limits_(limits), last_quote_(bytes.rfind('"'))
    {
    }

    // Stops at the first limit gone over, so that what is held never
    // grows past the limits whatever the file's shape.
    t_text_table run(t_table_exceeded& exceeded)
    {
        exceeded = {};
        t_text_table table;
        std::vector<std::u16string> row;
        bool has_content = false;
        std::size_t widest = 0;
        // The records read before this one, rows without content among
        // them: a spreadsheet program that opens the file shows each in a
        // row of its own, however many lines its quoted fields take.
        std::uint64_t records = 0;
        while (true) {
            const bool line_ends = read_field(row, has_content);
            // No text has more characters than UTF-16 units.
            if (row.back().size() > limits_.cell_characters && utf16_characters(row.back()) > limits_.cell_characters)
                exceeded = {t_table_limit::cell_characters, table_cell_reference(records, row.size() - 1)};
            else if (row.size() > limits_.columns)
                exceeded.limit = t_table_limit::columns;
            else if (!line_ends && at_ < text_.size())
                continue;
            else if (has_content) {
                widest = std::max(widest, row.size());
                if (table.size() + 1 > limits_.rows)
                    exceeded.limit = t_table_limit::rows;
                else if (widest > limits_.cells / (table.size() + 1))
                    exceeded.limit = t_table_limit::cells;
                else
                    table.push_back(std::move(row));
            }
            if (exceeded.limit != t_table_limit::none)
                return {};
            ++records;
            row.clear();
            has_content = false;
            if (at_ >= text_.size())
                break;
        }
        return table;
    }

private:
    // Reads one field and the stop after it; true when a line end or the
    // end of the text stopped it, false for a separator.
    bool read_field(std::vector<std::u16string>& row, bool& has_content)
    {
        std::u16string field;
        if (at_ < text_.size() && text_[at_] == '"' && closing_quote_exists()) {
            field = utf16_from_utf8(read_quoted());
            // Whatever follows the closing quote up to the stop is kept too.
            field += utf16_from_utf8(read_plain());
            has_content = has_content || !trimmed(field).empty();
        } else {
            field = trimmed(utf16_from_utf8(read_plain()));
            has_content = has_content || !field.empty();
        }
        row.push_back(std::move(field));
        return step_over_stop();
    }

    // A quote closes on its own line as it stands. Across a line end only a
    // closing quote as the program's own export writes it counts: one that
    // ends the field (a separator, a line end or the end of the text
    // follows), with nothing but doubled quotes before it. A lone quote
    // anywhere else shows that the opening one was never closed, which
    // keeps it from taking in the lines that follow.
    bool closing_quote_exists() const
    {
        if (last_quote_ == std::string_view::npos || last_quote_ <= at_)
            return false;
        bool crossed_line = false;
        for (std::size_t i = at_ + 1; i <= last_quote_; ++i) {
            if (text_[i] == '\n')
                crossed_line = true;
            if (text_[i] != '"')
                continue;
            if (i + 1 < text_.size() && text_[i + 1] == '"') {
                ++i;
                continue;
            }
            return !crossed_line || ends_field(i + 1);
        }
        return false;
    }

    bool ends_field(std::size_t i) const
    {
        if (i >= text_.size() || text_[i] == separator_ || text_[i] == '\n')
            return true;
        return text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] == '\n');
    }

    std::string read_quoted()
    {
        std::string content;
        ++at_;  // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                if (at_ < text_.size() && text_[at_] == '"') {
                    content.push_back('"');
                    ++at_;
                    continue;
                }
                break;
            }
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                continue;
            content.push_back(c);
        }
        return content;
    }

    std::string read_plain()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != separator_ && text_[at_] != '\n')
            ++at_;
        std::size_t end = at_;
        if (end > start && text_[end - 1] == '\r' && (at_ >= text_.size() || text_[at_] == '\n'))
            --end;
        return std::string(text_.substr(start, end - start));
    }

    bool step_over_stop()
    {
        if (at_ >= text_.size())
            return true;
        return text_[at_++] == '\n';
    }

    std::string_view text_;
    char separator_;
    t_table_limits limits_;
    // No closing quote is looked for past the last one.
    std::size_t last_quote_;
    std::size_t at_ = 0;
};

}  // namespace

t_text_table parse_delimited_text(std::string_view bytes, char separator)
{
    t_table_exceeded exceeded;
    return parse_delimited_text(bytes, separator, t_table_limits{}, exceeded);
}

t_text_table parse_delimited_text(std::string_view bytes, char separator, const t_table_limits& limits,
                                  t_table_exceeded& exceeded)
{
    exceeded = {};
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.empty())
        return {};
    return table_parser(bytes, separator, limits).run(exceeded);
}

bool read_delimited_text_file(const std::string& utf8_path, char separator, t_text_table& table)
{
    t_table_exceeded exceeded;
    return read_delimited_text_file(utf8_path, separator, table, t_table_limits{}, exceeded);
}

bool read_delimited_text_file(const std::string& utf8_path, char separator, t_text_table& table,
                              const t_table_limits& limits, t_table_exceeded& exceeded)
{
    exceeded = {};
    // A folder opens as a stream and throws when read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(utf8_path), error))
        return false;
    std::string bytes;
    try {
        std::ifstream in(utf8_path, std::ios::binary);
        if (!in)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return false;
    } catch (const std::exception&) {
        return false;
    }
    t_text_table read = parse_delimited_text(bytes, separator, limits, exceeded);
    if (exceeded.limit != t_table_limit::none)
        return false;
    table = std::move(read);
    return true;
}

std::string table_limit_text(const t_table_exceeded& exceeded, const t_table_limits& limits)
{
    switch (exceeded.limit) {
    case t_table_limit::rows:
        return fill_ui_text(ui_texts.import_limit_rows, {std::to_string(limits.rows)});
    case t_table_limit::columns:
        return fill_ui_text(ui_texts.import_limit_columns, {std::to_string(limits.columns)});
    case t_table_limit::cells:
        return fill_ui_text(ui_texts.import_limit_cells, {std::to_string(limits.cells)});
    case t_table_limit::cell_characters:
        return fill_ui_text(ui_texts.table_cell_too_long, {exceeded.cell, std::to_string(limits.cell_characters)});
    case t_table_limit::none:
        break;
    }
    return std::string();
}
