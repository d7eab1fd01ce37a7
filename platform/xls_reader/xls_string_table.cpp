/*
 * Takes the string table of an XLS workbook, and the cells of its first sheet that show a string
 * of that table, straight from the file. The file is read whole up to a cap, then
 * compound_document finds the Workbook or Book stream. record_walk walks the stream's records up
 * to the first end record: the first sheet's offset and the string table with its CONTINUE records
 * are noted there. read_strings decodes the table through table_bytes and utf16_to_utf8, keeping
 * each text, its character count and whether it ran over two record boundaries. read_cells then
 * gathers the sheet's string cells, sorted and one per place, which is the order cell() needs for
 * its binary search.
 */
#include "platform/xls_reader/xls_string_table.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

namespace {

// A chain value that ends a stream; follow treats it as a normal end only when it walks a whole
// chain.
constexpr std::uint32_t end_of_chain = 0xFFFFFFFE;
// Sector numbers from this value up are markers, not places in the file, so whole_sector refuses
// them.
constexpr std::uint32_t last_regular_sector = 0xFFFFFFFA;

// Little-endian reads; the caller keeps at + 2 (or at + 4 for get32) within bytes.
std::uint32_t get16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t get32(std::string_view bytes, std::size_t at)
{
    return get16(bytes, at) | get16(bytes, at + 2) << 16;
}

// The streams of a compound document, each followed through its chain of
// sectors only as far as its size.
class compound_document {
public:
    explicit compound_document(std::string_view file) : file_(file) {}

    // Checks the header, then builds the whole sector allocation table in table_. It must succeed
    // before workbook_stream is called, which walks that table.
    bool open()
    {
        static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (file_.size() < 512 || file_.compare(0, 8, signature) != 0)
            return false;
        // The sector shift must be 9 or 12, giving sectors of 512 or 4096 bytes, and the mini
        // shift must be 6, giving mini sectors of 64 bytes; anything else is refused.
        const std::uint32_t shift = get16(file_, 0x1E);
        const std::uint32_t mini_shift = get16(file_, 0x20);
        if ((shift != 9 && shift != 12) || mini_shift != 6)
            return false;
        sector_bytes_ = std::size_t{1} << shift;
        version_ = get16(file_, 0x1A);
        mini_cutoff_ = get32(file_, 0x38);
        // The allocation table's sectors: 109 in the header, the rest in a
        // chain of sectors each ending with the next one's number.
        const std::uint32_t table_sectors = get32(file_, 0x2C);
        // A file cannot hold more table sectors than it has sectors, which also bounds the loops
        // below.
        if (table_sectors > sectors_in_file())
            return false;
        std::vector<std::uint32_t> table_at;
        for (std::uint32_t i = 0; i < 109 && table_at.size() < table_sectors; ++i)
            table_at.push_back(get32(file_, 0x4C + 4 * i));
        std::uint32_t extra = get32(file_, 0x44);
        // Each extra sector holds table sector numbers in all but its last four bytes, and the
        // next extra sector's number in those. With 512-byte sectors that is 127 numbers each. The
        // hop count stops a chain that loops back on itself.
        for (std::uint32_t hops = 0; table_at.size() < table_sectors; ++hops) {
            const std::string_view sector = whole_sector(extra);
            if (sector.empty() || hops > sectors_in_file())
                return false;
            for (std::size_t at = 0; at + 4 < sector_bytes_ && table_at.size() < table_sectors; at += 4)
                table_at.push_back(get32(sector, at));
            extra = get32(sector, sector_bytes_ - 4);
        }
        // Every table sector must lie whole inside the file; the table then holds one 32-bit
        // next-sector number per sector.
        for (const std::uint32_t at : table_at) {
            const std::string_view sector = whole_sector(at);
            if (sector.empty())
                return false;
            for (std::size_t i = 0; i < sector_bytes_; i += 4)
                table_.push_back(get32(sector, i));
        }
        return true;
    }

    // The first stream named Workbook or Book, as the library takes it.
    bool workbook_stream(std::string& stream)
    {
        std::string directory;
        // The directory is a chain followed to its end, read as entries of 128 bytes each; the
        // first entry is the root, whose stream is the mini stream.
        if (!follow(table_, get32(file_, 0x30), UINT64_MAX, directory) || directory.size() < 128)
            return false;
        const std::string_view entries(directory);
        for (std::size_t at = 0; at + 128 <= entries.size(); at += 128) {
            const std::string_view entry = entries.substr(at, 128);
            if (!named(entry, u"Workbook") && !named(entry, u"Book"))
                continue;
            // The entry's stream size is the 32-bit value at 120. In version 4 files the value at
            // 124 gives its high half.
            std::uint64_t size = get32(entry, 120);
            if (version_ == 4)
                size |= static_cast<std::uint64_t>(get32(entry, 124)) << 32;
            // Streams below the header's cutoff live in the mini stream. With a cutoff of 4096, a
            // 4000-byte Workbook is found through the mini table, and a 5000-byte one through the
            // main table.
            if (size >= mini_cutoff_)
                return follow(table_, get32(entry, 116), size, stream);
            // A small stream lives in the mini stream, which is the root
            // entry's stream, in sectors of 64 bytes chained by the mini
            // allocation table.
            std::string mini_stream;
            std::string mini_table_bytes;
            const std::string_view root = entries.substr(0, 128);
            // The mini stream is read only as far as the root's size, and the mini allocation
            // table is read as a whole chain from the header field at 0x3C.
            if (!follow(table_, get32(root, 116), get32(root, 120), mini_stream) ||
                !follow(table_, get32(file_, 0x3C), UINT64_MAX, mini_table_bytes))
                return false;
            std::vector<std::uint32_t> mini_table;
            for (std::size_t i = 0; i + 4 <= mini_table_bytes.size(); i += 4)
                mini_table.push_back(get32(mini_table_bytes, i));
            // Only the first matching entry is tried: if its chain fails, no later entry is looked
            // at.
            return follow_mini(mini_table, mini_stream, get32(entry, 116), size, stream);
        }
        return false;
    }

private:
    std::uint32_t sectors_in_file() const
    {
        return static_cast<std::uint32_t>(std::min<std::size_t>(file_.size() / sector_bytes_, UINT32_MAX));
    }

    // Sector n starts at (n + 1) sector sizes, since the header takes the first sector's place.
    // With 512-byte sectors, sector 0 is at byte 512 and sector 3 is at byte 2048. A sector
    // running past the end of the file gives an empty view.
    std::string_view whole_sector(std::uint32_t number) const
    {
        if (number >= last_regular_sector)
            return {};
        const std::uint64_t at = (static_cast<std::uint64_t>(number) + 1) * sector_bytes_;
        if (at + sector_bytes_ > file_.size())
            return {};
        return file_.substr(static_cast<std::size_t>(at), sector_bytes_);
    }

    // The name length at 64 counts bytes, terminator included, so "Book" must state 10. The name's
    // UTF-16 units are compared one by one, case-sensitively.
    static bool named(std::string_view entry, std::u16string_view name)
    {
        if (get16(entry, 64) != 2 * (name.size() + 1))
            return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (get16(entry, 2 * i) != name[i])
                return false;
        return true;
    }

    // Appends size bytes of the chain from first (the whole chain for
    // UINT64_MAX); false when the chain ends, loops or leaves the file
    // before.
    bool follow(const std::vector<std::uint32_t>& table, std::uint32_t first, std::uint64_t size,
                std::string& out) const
    {
        // A stated size larger than the whole file is refused before any sector is read.
        const bool whole_chain = size == UINT64_MAX;
        if (!whole_chain && size > file_.size())
            return false;
        std::uint32_t sector = first;
        for (std::size_t hops = 0; whole_chain || out.size() < size; ++hops) {
            if (whole_chain && sector == end_of_chain)
                return true;
            const std::string_view bytes = whole_sector(sector);
            // A chain longer than the table has entries must loop, so hops past table.size() fail.
            // So do a sector outside the file and a next-sector number past the table. For a sized
            // read, the last sector gives only the bytes still missing.
            if (bytes.empty() || sector >= table.size() || hops > table.size())
                return false;
            out.append(bytes.substr(0, whole_chain ? bytes.size()
                                                   : std::min<std::uint64_t>(bytes.size(), size - out.size())));
            sector = table[sector];
        }
        return true;
    }

    static bool follow_mini(const std::vector<std::uint32_t>& table, std::string_view mini_stream,
                            std::uint32_t first, std::uint64_t size, std::string& out)
    {
        if (size > mini_stream.size())
            return false;
        std::uint32_t sector = first;
        for (std::size_t hops = 0; out.size() < size; ++hops) {
            // Mini sector n sits at n * 64 within the mini stream, with no header to skip; the
            // same loop and bounds checks as follow apply.
            const std::uint64_t at = static_cast<std::uint64_t>(sector) * 64;
            if (sector >= table.size() || hops > table.size() || at + 64 > mini_stream.size())
                return false;
            out.append(mini_stream.substr(static_cast<std::size_t>(at),
                                          static_cast<std::size_t>(std::min<std::uint64_t>(64, size - out.size()))));
            sector = table[sector];
        }
        return true;
    }

    std::string_view file_;
    std::size_t sector_bytes_ = 512;
    std::uint32_t version_ = 3;
    std::uint32_t mini_cutoff_ = 4096;
    std::vector<std::uint32_t> table_;
};

constexpr std::uint32_t record_bof = 0x0809;
constexpr std::uint32_t record_eof = 0x000A;
constexpr std::uint32_t record_boundsheet = 0x0085;
constexpr std::uint32_t record_sst = 0x00FC;
constexpr std::uint32_t record_continue = 0x003C;
constexpr std::uint32_t record_labelsst = 0x00FD;

struct record {
    std::uint32_t type;
    std::string_view body;
};

// The records of a stream from an offset; ends at the stream's end or at a
// record that runs past it.
class record_walk {
public:
    record_walk(std::string_view stream, std::size_t at) : stream_(stream), at_(at) {}

    // A record is a 16-bit type, then a 16-bit body length, then the body. A record whose length
    // runs past the stream ends the walk without moving at_.
    bool next(record& r)
    {
        if (at_ > stream_.size() || stream_.size() - at_ < 4)
            return false;
        const std::uint32_t size = get16(stream_, at_ + 2);
        if (stream_.size() - at_ - 4 < size)
            return false;
        r = {get16(stream_, at_), stream_.substr(at_ + 4, size)};
        at_ += 4 + size;
        return true;
    }
    // The record the next call gives, without taking it.
    bool peek(record& r)
    {
        // Restores the position, so a record that is not a CONTINUE stays for the caller's next
        // call.
        const std::size_t at = at_;
        const bool read = next(r);
        at_ = at;
        return read;
    }

private:
    std::string_view stream_;
    std::size_t at_;
};

// Standard UTF-8 forms by range; for example U+00E9 becomes the two bytes C3 A9. A code point over
// U+FFFF can only arrive from a surrogate pair, so the four-byte branch always stays within
// U+10FFFF.
void append_utf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// UTF-16 units to UTF-8, a surrogate pair split over two calls included;
// a lone surrogate becomes U+FFFD.
class utf16_to_utf8 {
public:
    explicit utf16_to_utf8(std::string& out) : out_(out) {}

    void unit(std::uint32_t u)
    {
        // A low surrogate after a held high one completes the pair: D83D then DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600. high_ can serve as the flag because a high surrogate is
        // never 0.
        if (high_ != 0 && u >= 0xDC00 && u <= 0xDFFF) {
            put(0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
            high_ = 0;
            return;
        }
        // Anything but a matching low surrogate first turns a held high surrogate into U+FFFD, so
        // every unit stays counted.
        finish();
        if (u >= 0xD800 && u <= 0xDBFF)
            high_ = u;
        else
            put(u >= 0xDC00 && u <= 0xDFFF ? 0xFFFD : u);
    }
    // Must be called after the last unit, or a trailing high surrogate would be lost rather than
    // shown as U+FFFD.
    void finish()
    {
        if (high_ != 0)
            put(0xFFFD);
        high_ = 0;
    }
    std::uint32_t characters() const { return characters_; }

private:
    void put(std::uint32_t c)
    {
        append_utf8(out_, c);
        ++characters_;
    }

    std::string& out_;
    std::uint32_t high_ = 0;
    std::uint32_t characters_ = 0;
};

// The string table's records, read as one sequence of bytes that knows
// which record each byte is in.
class table_bytes {
public:
    explicit table_bytes(std::vector<std::string_view> records) : records_(std::move(records)) {}

    std::size_t record() const { return record_; }
    // Moves to the next record when this one is used up; false at the end.
    bool at_data()
    {
        // Empty records are stepped over as well. records_ must not be empty, which read_strings
        // checks before making one.
        while (at_ == records_[record_].size()) {
            if (record_ + 1 == records_.size())
                return false;
            ++record_;
            at_ = 0;
        }
        return true;
    }
    // Bytes that must stand in the record they start in.
    bool take(std::size_t size, std::string_view& bytes)
    {
        // The string's count, flags and the field lengths may not split across records; a split
        // stops the table there.
        if (!at_data() || records_[record_].size() - at_ < size)
            return false;
        bytes = records_[record_].substr(at_, size);
        at_ += size;
        return true;
    }
    // Bytes that may run on into the next records.
    bool skip(std::uint64_t size)
    {
        while (size > 0) {
            if (!at_data())
                return false;
            const std::size_t here = static_cast<std::size_t>(std::min<std::uint64_t>(size, left()));
            at_ += here;
            size -= here;
        }
        return true;
    }
    // The characters of a string: where they go on in the next record,
    // that record starts with a byte of flags that says their width anew.
    bool characters(std::uint32_t count, bool wide, std::string& out, std::uint32_t& characters)
    {
        utf16_to_utf8 text(out);
        for (;;) {
            const std::size_t width = wide ? 2 : 1;
            // Takes as many whole characters as this record still holds. Example: 5 wide
            // characters with 6 bytes left gives 3 here, then 2 from the next record after its
            // flags byte.
            const std::size_t here = std::min<std::size_t>(count, left() / width);
            const std::string_view bytes = records_[record_].substr(at_, here * width);
            for (std::size_t i = 0; i < here; ++i)
                text.unit(wide ? get16(bytes, 2 * i) : static_cast<unsigned char>(bytes[i]));
            at_ += here * width;
            count -= static_cast<std::uint32_t>(here);
            if (count == 0)
                break;
            // Half a character left in the record, or no record after it.
            if (left() != 0 || record_ + 1 == records_.size() || records_[record_ + 1].empty())
                return false;
            ++record_;
            // The continuation's first byte resets the width, so a string can switch between
            // one-byte and two-byte characters at a record boundary.
            wide = (records_[record_][0] & 0x01) != 0;
            at_ = 1;
        }
        text.finish();
        characters = text.characters();
        return true;
    }

private:
    std::size_t left() const { return records_[record_].size() - at_; }

    std::vector<std::string_view> records_;
    std::size_t record_ = 0;
    std::size_t at_ = 0;
};

// Reads the strings of the table until it ends or is damaged.
void read_strings(std::vector<std::string_view> records, t_xls_string_table& table)
{
    // The body starts with two 32-bit counts; the one at offset 4 gives how many strings to read,
    // and both are cut off before the strings.
    if (records.empty() || records[0].size() < 8)
        return;
    const std::uint32_t declared = get32(records[0], 4);
    records[0].remove_prefix(8);
    table_bytes in(std::move(records));
    // Any damage ends the loop and keeps the strings read so far. A cell naming a later string
    // then indexes past texts, which callers check against texts.size().
    for (std::uint32_t i = 0; i < declared; ++i) {
        if (!in.at_data())
            return;
        const std::size_t first_record = in.record();
        std::string_view head;
        if (!in.take(3, head))
            return;
        const std::uint32_t count = get16(head, 0);
        const unsigned flags = static_cast<unsigned char>(head[2]);
        std::uint64_t runs = 0;
        std::uint64_t phonetic = 0;
        std::string_view field;
        // Flag 0x08 adds a count of formatting runs, each 4 bytes, and flag 0x04 adds a byte
        // length of phonetic data. Both are skipped after the characters and may run into later
        // records.
        if ((flags & 0x08) != 0) {
            if (!in.take(2, field))
                return;
            runs = 4 * std::uint64_t{get16(field, 0)};
        }
        if ((flags & 0x04) != 0) {
            if (!in.take(4, field))
                return;
            phonetic = get32(field, 0);
            // A phonetic length this large stops the table.
            if (phonetic > INT32_MAX)
                return;
        }
        std::string text;
        std::uint32_t characters = 0;
        if (!in.characters(count, (flags & 0x01) != 0, text, characters) || !in.skip(runs + phonetic))
            return;
        table.texts.push_back(std::move(text));
        table.characters.push_back(characters);
        // Measured after the trailing data is skipped. A string starting in the table record and
        // ending in the second CONTINUE gives 2 - 0 = 2, so it is marked; one that ends in the
        // first CONTINUE is not.
        table.over_two_records.push_back(in.record() - first_record >= 2);
    }
}

// The LABELSST records of the sheet whose substream starts at offset, to
// its own end (past any substream inside it, such as a chart's).
void read_cells(std::string_view stream, std::size_t offset, t_xls_string_table& table)
{
    record_walk walk(stream, offset);
    record r;
    // The sheet's own BOF brings depth to 1 and a chart's BOF inside it to 2. Only the EOF that
    // brings depth back to 0 ends the sheet.
    int depth = 0;
    while (walk.next(r)) {
        // A LABELSST body holds the row at 0, the column at 2 and the string number as 32 bits at
        // 6, so bodies under 10 bytes are skipped.
        if (r.type == record_bof)
            ++depth;
        else if (r.type == record_eof && --depth <= 0)
            break;
        else if (r.type == record_labelsst && r.body.size() >= 10)
            table.cells.push_back({get16(r.body, 0), static_cast<std::uint16_t>(get16(r.body, 2)), get32(r.body, 6)});
    }
    // The stable sort keeps file order within one place, so the last of each run is the later
    // record; the loop below keeps just that one.
    std::stable_sort(table.cells.begin(), table.cells.end(), [](const t_xls_table_cell& a, const t_xls_table_cell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    // Of two records for one cell, the later one stands.
    std::vector<t_xls_table_cell> kept;
    for (std::size_t i = 0; i < table.cells.size(); ++i)
        if (i + 1 == table.cells.size() || table.cells[i + 1].row != table.cells[i].row ||
            table.cells[i + 1].column != table.cells[i].column)
            kept.push_back(table.cells[i]);
    table.cells = std::move(kept);
}

}  // namespace

// Binary search over cells sorted by row and then column, which read_cells leaves in that order
// with one entry per place; null when no LABELSST names the place.
const t_xls_table_cell* t_xls_string_table::cell(std::uint32_t row, std::uint16_t column) const
{
    const auto at = std::lower_bound(cells.begin(), cells.end(), std::pair{row, column},
                                     [](const t_xls_table_cell& c, const std::pair<std::uint32_t, std::uint16_t>& key) {
                                         return c.row != key.first ? c.row < key.first : c.column < key.second;
                                     });
    return at != cells.end() && at->row == row && at->column == column ? &*at : nullptr;
}

bool read_xls_string_table(const char* path, std::uint64_t max_file_bytes, t_xls_string_table& table)
{
    // The table is emptied first, so a refusal leaves nothing from an earlier read.
    table = {};
    std::string stream;
    {
        // The file's bytes live only inside this block; stream is its own string, and the record
        // views below point into it.
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        std::string file;
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        // The size is checked before any memory is set aside for the file, so a file over the cap
        // is never read.
        if (size < 0 || static_cast<std::uint64_t>(size) > max_file_bytes)
            return false;
        file.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(file.data(), size))
            return false;
        compound_document document(file);
        if (!document.open() || !document.workbook_stream(stream))
            return false;
    }

    // The workbook's own records up to their end: where the first sheet
    // starts, and the string table with the CONTINUE records after it.
    record_walk walk(stream, 0);
    record r;
    bool sheet_seen = false;
    std::size_t first_sheet = 0;
    std::vector<std::string_view> strings;
    // The workbook's own records end at the first EOF; sheet substreams come after it and are
    // reached through the BOUNDSHEET offset.
    while (walk.next(r) && r.type != record_eof) {
        // Only the first BOUNDSHEET counts; its first four bytes give the stream offset of that
        // sheet's BOF record.
        if (r.type == record_boundsheet && !sheet_seen && r.body.size() >= 4) {
            sheet_seen = true;
            first_sheet = get32(r.body, 0);
        } else if (r.type == record_sst && strings.empty()) {
            strings.push_back(r.body);
            record next;
            while (walk.peek(next) && next.type == record_continue) {
                walk.next(next);
                strings.push_back(next.body);
            }
        }
    }
    read_strings(std::move(strings), table);
    if (sheet_seen)
        read_cells(stream, first_sheet, table);
    // True whenever the stream was found, even with no string table or no sheet; the table is then
    // empty or partial.
    return true;
}
