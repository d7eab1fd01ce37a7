#pragma once
// The waste histories: every accepted solution leaves a record of the stock
// it used and the waste it gave back, appended to "history1d.xml" or
// "history2d.xml" in the working folder. The main window keeps the records
// of the session pending and writes them when it closes.
//
// A history file holds the root "history" with one "record" element per
// accepted solution; each record keeps its fields as attributes in the
// order they were given.

#include <string>
#include <utility>
#include <vector>

struct t_history_record {
    std::vector<std::pair<std::string, std::string>> fields;  // name, UTF-8 value
};

class t_history_list {
public:
    std::vector<t_history_record> records;

    bool empty() const { return records.empty(); }
};

inline constexpr const char* history_file_1d = "history1d.xml";
inline constexpr const char* history_file_2d = "history2d.xml";

// Appends the pending records to the file at path (created when missing)
// and empties the list. Nothing to write: true, the file untouched. A file
// that exists but does not read as a history is never overwritten: false,
// and the records stay pending; a failed save is false too.
bool append_history_records(t_history_list& pending, const std::string& path);
