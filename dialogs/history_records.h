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

// The names of the fields that the history windows show, in their column
// order: when, material, the used area or length, the garbage waste, the
// parts file and the user's comment.
inline constexpr const char* history_field_names[] = {"date_time", "material", "used", "waste", "parts_file",
                                                      "comment"};

// The value of a field, empty when the record lacks it; setting a field it
// lacks appends it.
std::string history_field(const t_history_record& record, const std::string& name);
void set_history_field(t_history_record& record, const std::string& name, const std::string& value);

// Reads the records of the history file at path into list (emptied first).
// A missing file is an empty history: true. A file that does not read as a
// history: false.
bool load_history_records(t_history_list& list, const std::string& path);
// Writes the list as the whole history file at path (a list without
// records writes a history without records).
bool save_history_records(const t_history_list& list, const std::string& path);

// Appends the pending records to the file at path (created when missing)
// and empties the list. Nothing to write: true, the file untouched. A file
// that exists but does not read as a history is never overwritten: false,
// and the records stay pending; a failed save is false too.
bool append_history_records(t_history_list& pending, const std::string& path);
