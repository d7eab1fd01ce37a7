#pragma once
// The waste history: per accepted solution and material, how much the
// placed pieces used and how much garbage waste was left. Rectangular and
// linear results keep separate records and separate files of the working
// folder, "history2d.xml" and "history1d.xml":
//
//   <data>
//     <history2d>            (history1d in the linear file)
//       <row>                (one per record, oldest first)
//         <time/> <material/> <filename/> <comment/>
//         <total_used_area/> (total_used_length) <garbage_waste/>
//       </row>
//
// Numbers are written in the fractional text form with a decimal point,
// whatever the user's locale. Every write goes through a temporary file and
// a rename; a history file that exists but does not read as one (another
// root, broken XML) is never written over by an append.

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/base/owning_list.h"

#include <pugixml.hpp>

#include <vector>

inline constexpr const char* history_file_2d = "history2d.xml";
inline constexpr const char* history_file_1d = "history1d.xml";

// The fields both kinds of record share, in the order of the file.
class t_what_to_save_to_history_fields {
public:
    my_w_string time;      // year/month/day/hour/minute/second
    my_w_string material;
    fractional_double total_used;     // area (2D) or length (1D) of the placed pieces
    fractional_double garbage_waste;  // area or length of the garbage wastes
    my_w_string file_name;  // the parts file without its extension
    my_w_string comment;

protected:
    void write_fields(pugi::xml_node row, const char* total_used_element) const;
    // A missing text child leaves its field alone, a missing number sets it
    // to 0.
    void read_fields(pugi::xml_node row, const char* total_used_element);
};

class t_what_to_save_to_history_2d : public t_what_to_save_to_history_fields {
public:
    static constexpr const char* list_element = "history2d";
    static constexpr const char* total_used_element = "total_used_area";

    // Appends the six children to row.
    void write_xml(pugi::xml_node row) const { write_fields(row, total_used_element); }
    bool read_xml(pugi::xml_node row)
    {
        read_fields(row, total_used_element);
        return true;
    }
};

class t_what_to_save_to_history_1d : public t_what_to_save_to_history_fields {
public:
    static constexpr const char* list_element = "history1d";
    static constexpr const char* total_used_element = "total_used_length";

    void write_xml(pugi::xml_node row) const { write_fields(row, total_used_element); }
    bool read_xml(pugi::xml_node row)
    {
        read_fields(row, total_used_element);
        return true;
    }
};

// A whole history of one kind, as a file holds it.
template <typename Record>
class t_what_to_save_to_history_array {
public:
    std::vector<Record> items;

    int count() const { return static_cast<int>(items.size()); }
    Record& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const Record& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }
    void clear() { items.clear(); }

    // One "row" child of element per record, in order.
    void write_xml(pugi::xml_node element) const;
    // Clears, then one record per "row" child in document order. True.
    bool read_xml(pugi::xml_node element);
    // True when the file parsed and holds data / history2d (or history1d);
    // otherwise the list is left as it was.
    bool load_file(const my_w_string& path);
    // Writes the whole list over the file (an empty list writes an empty
    // history element). The save's result.
    bool save_file(const my_w_string& path) const;
};

class t_what_to_save_to_history_2d_array : public t_what_to_save_to_history_array<t_what_to_save_to_history_2d> {};
class t_what_to_save_to_history_1d_array : public t_what_to_save_to_history_array<t_what_to_save_to_history_1d> {};

// The records an acceptance made and that are not in the history file yet;
// the list owns them.
using t_history_2d_records = t_owning_list<t_what_to_save_to_history_2d>;
using t_history_1d_records = t_owning_list<t_what_to_save_to_history_1d>;

// Appends the pending records behind the file's rows (a missing file is
// created) and, once the file is written, empties the list. An existing
// file that does not read as a history of the kind is left byte for byte,
// and so is the list: false. A failed save keeps the list too: false.
// Nothing pending: true, no file touched.
bool append_history_2d_records_to_file(const my_w_string& path, t_history_2d_records& pending);
bool append_history_1d_records_to_file(const my_w_string& path, t_history_1d_records& pending);

// Writes the pending records as a history file of their own, beside the
// history file they could not join: "history2d_2024_3_7_9_5_12.xml" for
// path ".../history2d.xml" at that moment (a name already taken gets a
// number before the extension). The new file's path when it was written,
// and the list emptied; empty, the list kept, when it could not be.
my_w_string save_history_2d_records_beside(const my_w_string& path, t_history_2d_records& pending);
my_w_string save_history_1d_records_beside(const my_w_string& path, t_history_1d_records& pending);
