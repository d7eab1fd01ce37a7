#pragma once
// The package of an XLSX workbook: a zip archive of XML parts, each read
// as it inflates and never past its cap, and handed element by element to
// a handler (platform/xml_reader.h), never held whole: a package of a few
// kilobytes can inflate to the cap in elements. Internal to the XLSX
// reader.

#include <cstddef>
#include <string>
#include <vector>

#include <minizip/unzip.h>

#include "platform/workbook_reader.h"
#include "platform/xml_reader.h"

class t_xlsx_package {
public:
    explicit t_xlsx_package(const std::string& path);
    ~t_xlsx_package();
    t_xlsx_package(const t_xlsx_package&) = delete;
    t_xlsx_package& operator=(const t_xlsx_package&) = delete;

    bool is_open() const { return zip_ != nullptr; }

    // Opens a part to be read in pieces. found: whether it exists. False,
    // with error set, when it exists but cannot be read or says it is
    // larger than max_bytes.
    bool open_part(const std::string& name, std::size_t max_bytes, bool& found, std::string& error);
    // The next bytes of the open part: how many, 0 at its end, -1 with
    // error set when it goes past the cap (the size the archive states may
    // lie), its stream breaks or its checksum is wrong.
    long long read(char* buffer, std::size_t size, std::string& error);
    void close_part();

    // The part that went over its cap, and the cap; an empty name while
    // none has.
    const std::string& too_large_part() const { return too_large_part_; }
    std::size_t too_large_cap() const { return too_large_cap_; }

    // The reader's own reason for refusing the package as its parts were
    // walked, for the window to say; none while there is none.
    void note_fault(t_workbook_fault fault, std::vector<std::string> values)
    {
        fault_ = fault;
        fault_values_ = std::move(values);
    }
    t_workbook_fault fault() const { return fault_; }
    const std::vector<std::string>& fault_values() const { return fault_values_; }

private:
    // Refuses the part for going over max_bytes: error says so, and the
    // part and its cap are noted.
    void refuse_too_large(const std::string& name, std::size_t max_bytes, std::string& error);

    unzFile zip_;
    bool part_open_ = false;
    std::string name_;
    std::size_t max_bytes_ = 0;
    std::size_t read_ = 0;
    std::string too_large_part_;
    std::size_t too_large_cap_ = 0;
    t_workbook_fault fault_ = t_workbook_fault::none;
    std::vector<std::string> fault_values_;
};

// Reads a part into handler. False, with error set, when the part is
// missing (and needed), too large, damaged or refused as XML, and when the
// handler stops, which sets error itself.
bool read_xlsx_part(t_xlsx_package& package, const std::string& name, std::size_t max_bytes, bool needed,
                    std::string& error, t_xml_handler& handler);
