/*
 * Reads and writes the waste history files: the fields a record shares, whole-file load and save
 * of a record list, and appending pending records to an existing history or writing them to a new
 * file beside it. Each record type supplies list_element and its own write_xml and read_xml. The
 * array template is instantiated here for the 2D and 1D kinds only. Numbers are formatted and
 * parsed inside t_neutral_locale_scope. The append and beside paths empty the pending list only
 * after save_document succeeds, so on failure the records stay in the list.
 */
#include "storage/history_records.h"

#include <filesystem>
#include <system_error>

#include "core/base/xml_value.h"
#include "core/job/catalogue_file.h"
#include "storage/date_time.h"

namespace fs = std::filesystem;

void t_what_to_save_to_history_fields::write_fields(pugi::xml_node row, const char* total_used_element) const
{
    xml_append_text(row, "time", time);
    xml_append_text(row, "material", material);
    xml_append_text(row, "filename", file_name);
    xml_append_text(row, "comment", comment);
    // The element name of the used amount differs by kind, so the caller passes it.
    xml_append_fraction(row, total_used_element, total_used);
    xml_append_fraction(row, "garbage_waste", garbage_waste);
}

void t_what_to_save_to_history_fields::read_fields(pugi::xml_node row, const char* total_used_element)
{
    xml_read_text(row, "time", time);
    xml_read_text(row, "material", material);
    xml_read_text(row, "filename", file_name);
    xml_read_text(row, "comment", comment);
    total_used = fractional_double();
    xml_read_fraction(row, total_used_element, total_used);
    garbage_waste = fractional_double();
    xml_read_fraction(row, "garbage_waste", garbage_waste);
}

template <typename Record>
void t_what_to_save_to_history_array<Record>::write_xml(pugi::xml_node element) const
{
    for (const Record& record : items)
        record.write_xml(element.append_child("row"));
}

template <typename Record>
bool t_what_to_save_to_history_array<Record>::read_xml(pugi::xml_node element)
{
    clear();
    for (pugi::xml_node row : element.children("row"))
        items.emplace_back().read_xml(row);
    return true;
}

template <typename Record>
bool t_what_to_save_to_history_array<Record>::load_file(const my_w_string& path)
{
    pugi::xml_document document;
    if (!load_document(document, path))
        return false;
    // child() on a missing node gives an empty node, so a file without data, or without the kind's
    // list, gives a null list and false before anything is cleared.
    const pugi::xml_node list = document.child("data").child(Record::list_element);
    if (!list)
        return false;
    t_neutral_locale_scope neutral;
    return read_xml(list);
}

template <typename Record>
bool t_what_to_save_to_history_array<Record>::save_file(const my_w_string& path) const
{
    pugi::xml_document document;
    {
        t_neutral_locale_scope neutral;
        write_xml(document.append_child("data").append_child(Record::list_element));
    }
    return save_document(document, path);
}

// The member templates are defined only in this file, so these two kinds are the only ones other
// files can link against.
template class t_what_to_save_to_history_array<t_what_to_save_to_history_2d>;
template class t_what_to_save_to_history_array<t_what_to_save_to_history_1d>;

namespace {

// The history element to append to: that of the file, or of a new document
// when there is no file. Null when the file exists but is no history of
// the kind, so that nothing is written over it. A file in an older form,
// with another root element, counts as such.
template <typename Record>
pugi::xml_node history_element_to_append_to(pugi::xml_document& document, const my_w_string& path)
{
    // When the existence check fails, the file's state is unknown; a null node makes the caller
    // write nothing.
    std::error_code error;
    const bool exists = fs::exists(fs::path(path.to_utf8().str()), error);
    if (error)
        return {};
    if (exists) {
        if (!load_document(document, path))
            return {};
        // Any root element other than data marks the file as foreign. A parsed file with only data
        // gets the kind's list added when it lacks one.
        for (pugi::xml_node child : document.children())
            if (child.type() == pugi::node_element && std::string_view(child.name()) != "data")
                return {};
    }
    pugi::xml_node data = document.child("data");
    if (!data)
        data = document.append_child("data");
    pugi::xml_node list = data.child(Record::list_element);
    if (!list)
        list = data.append_child(Record::list_element);
    return list;
}

template <typename Record>
void append_rows(pugi::xml_node list, const t_owning_list<Record>& pending)
{
    t_neutral_locale_scope neutral;
    // The walk starts at head; item() gives the record that owns each node, so rows are written in
    // list order.
    for (const t_list_single_link_node* node = pending.head; node; node = node->next)
        t_owning_list<Record>::item(node)->write_xml(list.append_child("row"));
}

template <typename Record>
bool append_records_to_file(const my_w_string& path, t_owning_list<Record>& pending)
{
    // Returns before the file is opened, so nothing is read or written.
    if (pending.count == 0)
        return true;
    pugi::xml_document document;
    const pugi::xml_node list = history_element_to_append_to<Record>(document, path);
    if (!list)
        return false;
    append_rows(list, pending);
    if (!save_document(document, path))
        return false;
    pending.clear();
    return true;
}

// path without its extension, the stamp, a number when the name is
// taken, and the extension.
my_w_string free_name_beside(const my_w_string& path)
{
    const std::u16string& text = path.str();
    const std::size_t slash = text.find_last_of(u'/');
    std::size_t dot = text.find_last_of(u'.');
    // A dot before the last slash belongs to a folder name, so the name has no extension; for
    // example "a.b/history" keeps the whole text as the stem and an empty extension.
    if (dot == std::u16string::npos || (slash != std::u16string::npos && dot < slash))
        dot = text.size();
    const my_w_string stem = my_w_string(text.substr(0, dot)).concat(timestamp_suffix_now());
    const my_w_string extension(text.substr(dot));
    my_w_string candidate = stem.concat(extension);
    std::error_code error;
    // Tries the names with _2 through _999 before the extension. For example, when "history2d"
    // plus the stamp plus ".xml" exists, the next name tried is the same stem with "_2" before
    // ".xml". The loop stops at n 1000, or when the existence check reports false, and returns the
    // last name tried.
    for (int n = 2; fs::exists(fs::path(candidate.to_utf8().str()), error) && n < 1000; ++n)
        candidate = stem.concat_utf8("_").concat(my_w_string::from_int(n)).concat(extension);
    return candidate;
}

template <typename Record>
my_w_string save_records_beside(const my_w_string& path, t_owning_list<Record>& pending)
{
    if (pending.count == 0)
        return my_w_string();
    const my_w_string target = free_name_beside(path);
    pugi::xml_document document;
    // No existing file is read: the new document holds only the pending rows.
    append_rows(document.append_child("data").append_child(Record::list_element), pending);
    if (!save_document(document, target))
        return my_w_string();
    pending.clear();
    return target;
}

}  // namespace

// Each of the four exported functions only fixes the record kind of its template.
bool append_history_2d_records_to_file(const my_w_string& path, t_history_2d_records& pending)
{
    return append_records_to_file(path, pending);
}

bool append_history_1d_records_to_file(const my_w_string& path, t_history_1d_records& pending)
{
    return append_records_to_file(path, pending);
}

my_w_string save_history_2d_records_beside(const my_w_string& path, t_history_2d_records& pending)
{
    return save_records_beside(path, pending);
}

my_w_string save_history_1d_records_beside(const my_w_string& path, t_history_1d_records& pending)
{
    return save_records_beside(path, pending);
}
