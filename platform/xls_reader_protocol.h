#pragma once
// The answer that the XLS reader program writes to its standard output and
// the workbook reader takes apart. Header-only and without dependencies, so
// that the reader program links nothing of ours but this.
//
// The answer is the magic text, then records, each a tag byte and its
// fields, every number little-endian:
//   'I' row u32, column u16, value i64         a whole number
//   'F' row u32, column u16, value u64         a double, by its bits
//   'S' row u32, column u16, kind u8, size u32, bytes
//                                              a text; kind 0 text, 1 a
//                                              number shown as a text (a
//                                              date or a time)
//   'R' size u32, bytes                        the reader refuses the file
//                                              and says why; the last record
//   'L' limit u8, value u64                    the refusal that follows is for
//                                              going over this limit (see the
//                                              xls_reply_limit_ codes); only
//                                              just before 'R'
//   'C' row u32, column u16, characters u64    the reader refuses the file
//                                              for the text of this cell, of
//                                              so many characters, which the
//                                              library does not read whole;
//                                              the last record
//   'Z' count u64                              the end: count cell records
//                                              went before; the last record
// An answer that ends without 'R', 'C' or 'Z', has anything after them or
// counts wrong is incomplete and refused.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

inline constexpr std::string_view xls_reply_magic{"KWXLS\x01\n", 7};

inline constexpr char xls_reply_whole = 'I';
inline constexpr char xls_reply_double = 'F';
inline constexpr char xls_reply_text = 'S';
inline constexpr char xls_reply_refusal = 'R';
inline constexpr char xls_reply_end = 'Z';
inline constexpr char xls_reply_limit = 'L';
inline constexpr char xls_reply_cell = 'C';

// The limits the reader itself refuses a sheet for, as the reader's
// arguments name them.
inline constexpr std::uint8_t xls_reply_limit_rows = 1;
inline constexpr std::uint8_t xls_reply_limit_columns = 2;
inline constexpr std::uint8_t xls_reply_limit_range_cells = 3;
inline constexpr std::uint8_t xls_reply_limit_cells = 4;
inline constexpr std::uint8_t xls_reply_limit_text_bytes = 5;

inline constexpr std::uint8_t xls_reply_kind_text = 0;
inline constexpr std::uint8_t xls_reply_kind_number = 1;

// The reader's own refusals for other reasons than the limits, by which
// the workbook reader knows them to say them in the user's language.
inline constexpr std::string_view xls_refusal_not_readable{"The file is not a readable XLS workbook."};
inline constexpr std::string_view xls_refusal_needs_memory{
    "The file is not a readable XLS workbook: it needs more memory than the reader may use."};
inline constexpr std::string_view xls_refusal_password{"The workbook is protected by a password."};
inline constexpr std::string_view xls_refusal_no_sheet{"The workbook holds no sheet."};

// The reader's own refusals are short; a longer one is a malformed answer.
inline constexpr std::uint32_t xls_reply_max_refusal_bytes = 4096;

// The longest answer a reader that keeps to the limits writes: the magic,
// at most max_cells cell records of at most 15 bytes each beside their
// texts, at most max_text_bytes of text, and the last record, a limit and
// the longest refusal. Anything longer is read no further.
inline constexpr std::uint64_t xls_reply_max_bytes(std::uint64_t max_cells, std::uint64_t max_text_bytes)
{
    return xls_reply_magic.size() + max_cells * 15 + max_text_bytes + 10 + 5 + xls_reply_max_refusal_bytes;
}

inline void xls_reply_put(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the answer front to back; every get fails, and keeps failing, once
// the answer runs out.
class xls_reply_cursor {
public:
    explicit xls_reply_cursor(std::string_view reply) : rest_(reply) {}

    bool get(std::uint64_t& value, int bytes)
    {
        if (rest_.size() < static_cast<std::size_t>(bytes))
            return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
        rest_.remove_prefix(static_cast<std::size_t>(bytes));
        return true;
    }
    bool get_bytes(std::string& text, std::size_t size)
    {
        if (rest_.size() < size)
            return false;
        text.assign(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return true;
    }
    bool skip(std::string_view expected)
    {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    bool at_end() const { return rest_.empty(); }

private:
    std::string_view rest_;
};
