/*
 * Reads the parts of the zip package one at a time through minizip and feeds each part's bytes to
 * the XML reader with a handler. Each part is capped twice: by the size the archive states, and by
 * the bytes it actually inflates. Only one part is open at a time: open_part closes any open one,
 * read ends a part at its end or on failure, and read_xlsx_part closes it once the XML reader
 * returns. A refusal sets an error sentence and records either a fault with its values or, for an
 * oversized part, the part and its cap.
 */
#include "platform/xlsx_package.h"

#include <algorithm>

#include "platform/message_values.h"

// The handle is null when the archive cannot be opened, which is_open reports.
t_xlsx_package::t_xlsx_package(const std::string& path) : zip_(unzOpen64(path.c_str())) {}

t_xlsx_package::~t_xlsx_package()
{
    // An open part is closed before its archive.
    close_part();
    if (zip_)
        unzClose(zip_);
}

bool t_xlsx_package::open_part(const std::string& name, std::size_t max_bytes, bool& found, std::string& error)
{
    // Any part still open is closed first, since the archive has one current file.
    close_part();
    found = unzLocateFile(zip_, name.c_str(), 2) == UNZ_OK;  // part names ignore letter case
    // A missing part is not an error here: found stays false and the caller decides.
    if (!found)
        return true;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip_) != UNZ_OK) {
        const std::string part = message_value(name);
        error = "The part " + part + " of the workbook cannot be read.";
        note_fault(t_workbook_fault::part_unreadable, {part});
        return false;
    }
    part_open_ = true;
    // The stated size is checked only after opening, with part_open_ already set, so close_part
    // does end the part.
    if (info.uncompressed_size > max_bytes) {
        close_part();
        refuse_too_large(name, max_bytes, error);
        return false;
    }
    name_ = name;
    max_bytes_ = max_bytes;
    read_ = 0;
    return true;
}

long long t_xlsx_package::read(char* buffer, std::size_t size, std::string& error)
{
    if (!part_open_)
        return 0;
    // Each call asks for at most 1 << 30 bytes, so the count fits minizip's unsigned length and
    // its int result.
    const int got = unzReadCurrentFile(zip_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    if (got > 0) {
        read_ += static_cast<std::size_t>(got);
        // The running total is checked because the stated size may be false. For example, with a
        // cap of 1000, reads of 600 and then 500 bytes are refused on the second read.
        if (read_ > max_bytes_) {
            close_part();
            refuse_too_large(name_, max_bytes_, error);
            return -1;
        }
        return got;
    }
    // A broken stream or a wrong checksum shows here.
    const bool closed = unzCloseCurrentFile(zip_) == UNZ_OK;
    // From here the part is closed whatever the outcome, and a zero read with a good close is the
    // clean end.
    part_open_ = false;
    if (got < 0 || !closed) {
        const std::string part = message_value(name_);
        error = "The part " + part + " of the workbook is damaged.";
        note_fault(t_workbook_fault::part_damaged, {part});
        return -1;
    }
    return 0;
}

void t_xlsx_package::close_part()
{
    if (part_open_)
        unzCloseCurrentFile(zip_);
    part_open_ = false;
}

void t_xlsx_package::refuse_too_large(const std::string& name, std::size_t max_bytes, std::string& error)
{
    error = "The part " + message_value(name) + " of the workbook is larger than " + std::to_string(max_bytes) +
            " bytes.";
    // Recorded so the caller can report which part went over and at which cap.
    too_large_part_ = name;
    too_large_cap_ = max_bytes;
}

bool read_xlsx_part(t_xlsx_package& package, const std::string& name, std::size_t max_bytes, bool needed,
                    std::string& error, t_xml_handler& handler)
{
    bool found = false;
    // open_part fails only when the part exists but cannot be opened or is too large, and error is
    // already set then.
    if (!package.open_part(name, max_bytes, found, error))
        return false;
    if (!found) {
        if (needed) {
            const std::string part = message_value(name);
            error = "The workbook has no part " + part + ".";
            package.note_fault(t_workbook_fault::part_missing, {part});
        }
        // A missing optional part counts as success, with nothing handed to the handler.
        return !needed;
    }
    std::string read_error;
    std::string reason;
    const t_xml_outcome outcome = read_xml(
        [&](char* buffer, std::size_t size) { return package.read(buffer, size, read_error); }, handler, reason);
    package.close_part();
    // Past one of the XML reader's limits: the sentence names it.
    const auto refuse_at = [&](t_workbook_fault fault, const char* what, std::size_t limit, const char* unit) {
        const std::string part = message_value(name);
        const std::string value = std::to_string(limit);
        error = "The part " + part + " of the workbook " + what + value + unit + ".";
        package.note_fault(fault, {part, value});
        return false;
    };
    switch (outcome) {
    case t_xml_outcome::read:
        return true;
    case t_xml_outcome::stopped:
        // A handler that stops has set error itself.
        return false;
    case t_xml_outcome::source_failed:
        // The package's own failure, oversize or damage, is reported in its own sentence rather
        // than as an XML fault.
        error = read_error;
        return false;
    case t_xml_outcome::document_type:
        reason = "document type declaration not accepted";
        break;
    case t_xml_outcome::encoding:
        // For this outcome, reason arrives holding the name of the encoding met, and is rewritten
        // around it.
        reason = "unknown encoding \"" + message_value(reason) + "\"";
        break;
    case t_xml_outcome::not_well_formed:
        break;
    case t_xml_outcome::namespace_name_too_long:
        return refuse_at(t_workbook_fault::part_namespace_name_too_long, "declares a namespace name longer than ",
                         xml_max_namespace_name_bytes, " bytes");
    case t_xml_outcome::too_many_attributes:
        return refuse_at(t_workbook_fault::part_too_many_attributes, "has an element with more than ",
                         xml_max_attributes, " attributes");
    case t_xml_outcome::tag_too_long:
        return refuse_at(t_workbook_fault::part_tag_too_long, "has a tag longer than ", xml_max_tag_bytes, " bytes");
    }
    // The document type, encoding and not-well-formed outcomes end here, and for not_well_formed,
    // reason stays as the XML reader set it.
    const std::string part = message_value(name);
    error = "The part " + part + " of the workbook is not well-formed XML (" + reason + ").";
    package.note_fault(t_workbook_fault::part_not_xml, {part, reason});
    return false;
}
