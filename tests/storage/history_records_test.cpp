/*
 * Tests the history record storage. Single records are written to and read from XML rows. Whole 1D
 * and 2D history lists are saved and loaded. Pending records are appended to an existing or new
 * history file, and when that fails they are saved beside it under a stamped name. The helpers
 * build heap records with a fixed time and file name, parse fraction texts into fractional_double,
 * and join material names so tests can check order. Across the tests, a failed load or append must
 * leave the in-memory list, the pending records and the file's bytes as they were, while a
 * successful append or fallback empties the pending list.
 */
#include "storage/history_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "xml_support.h"

namespace {

// Converts a narrow std::string to my_w_string through its C string; the tests use it for file
// paths as well as for field texts.
my_w_string w(const std::string& text) { return my_w_string(text.c_str()); }

// Parses the text into a fractional_double. A text that does not parse fails the calling test,
// with the text in the message, but the default value is still returned so the test can go on.
fractional_double fraction(const char* text)
{
    fractional_double value;
    EXPECT_TRUE(value.parse_text(text)) << text;
    return value;
}

// Gives the value's own written form, so tests can check that a mixed fraction such as "12 3/4"
// keeps that form and is not only equal in value.
std::string file_text_of(const fractional_double& value) { return value.to_text().get(); }

// Returns a heap record that the caller owns: callers either wrap it in unique_ptr or hand it to
// append_owned. Time and file name are the same in every record, so round trips compare fixed
// texts.
template <typename Record>
Record* record(const char* material, const char* used, const char* waste, const char* comment = "")
{
    auto* r = new Record;
    r->time = w("2024/3/7/9/5/12");
    r->material = w(material);
    r->total_used = fraction(used);
    r->garbage_waste = fraction(waste);
    r->file_name = w("cabinet");
    r->comment = w(comment);
    return r;
}

// Joins materials in list order with single spaces, so "Old", "New" and "Newer" give "Old New
// Newer"; an empty list gives an empty string.
std::string materials_of(const t_what_to_save_to_history_2d_array& list)
{
    std::string names;
    for (const auto& r : list.items)
        names += std::string(names.empty() ? "" : " ") + r.material.to_utf8().c_str();
    return names;
}

}  // namespace

// The child order of a row is fixed. The 2D row names its used amount total_used_area and the 1D
// row names it total_used_length; the other five children are the same in both.
TEST(history_records, a_row_holds_the_six_children_in_the_file_order)
{
    pugi::xml_document document;
    std::unique_ptr<t_what_to_save_to_history_2d> r2(record<t_what_to_save_to_history_2d>("Oak", "2 3/4", "0.5"));
    r2->write_xml(document.append_child("row"));
    EXPECT_EQ(child_names(document.child("row")), "time material filename comment total_used_area garbage_waste");
    std::unique_ptr<t_what_to_save_to_history_1d> r1(record<t_what_to_save_to_history_1d>("Pine", "6", "1"));
    pugi::xml_document linear;
    r1->write_xml(linear.append_child("row"));
    EXPECT_EQ(child_names(linear.child("row")), "time material filename comment total_used_length garbage_waste");
}

// Saving and loading run inside a decimal-comma locale scope, yet the file must still hold a
// point: the checks below search the written bytes for "1234.5" and "7.25".
TEST(history_records, the_file_round_trips_non_ascii_texts_and_mixed_fractions_in_a_comma_locale)
{
    scratch_folder folder;
    const my_w_string path = w(folder.file(history_file_2d));
    t_what_to_save_to_history_2d_array list;
    for (const char* used : {"1234.5", "12 3/4", "0 5/16"}) {
        std::unique_ptr<t_what_to_save_to_history_2d> r(
            record<t_what_to_save_to_history_2d>("Eiche Ölbraun ✓", used, "7.25", "für Küche"));
        // The list holds the pushed copy; the unique_ptr frees the heap record at the end of each
        // loop pass.
        list.items.push_back(*r);
    }
    t_what_to_save_to_history_2d_array back;
    {
        comma_locale_scope comma;
        EXPECT_TRUE(comma.active());
        ASSERT_TRUE(list.save_file(path));
        ASSERT_TRUE(back.load_file(path));
    }
    // The file is read after the locale scope has closed, so the checks see the bytes exactly as
    // they are on disk.
    const std::string bytes = scratch_folder::read(folder.file(history_file_2d));
    EXPECT_NE(bytes.find("<total_used_area>1234.5</total_used_area>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<garbage_waste>7.25</garbage_waste>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\t\t<row>"), std::string::npos) << "tab indentation";

    ASSERT_EQ(back.count(), 3);
    EXPECT_EQ(file_text_of(back[0].total_used), "1234.5");
    EXPECT_EQ(file_text_of(back[1].total_used), "12 3/4");
    EXPECT_EQ(file_text_of(back[2].total_used), "0 5/16");
    EXPECT_DOUBLE_EQ(back[0].garbage_waste.to_double(), 7.25);
    EXPECT_TRUE(back[2].material.equals(w("Eiche Ölbraun ✓")));
    EXPECT_TRUE(back[2].comment.equals(w("für Küche")));
    EXPECT_TRUE(back[2].time.equals(w("2024/3/7/9/5/12")));
    EXPECT_TRUE(back[2].file_name.equals(w("cabinet")));
    // Saving the loaded list again must write identical bytes, so loading alters no order, number
    // form or tab indentation.
    ASSERT_TRUE(back.save_file(path));
    EXPECT_EQ(scratch_folder::read(folder.file(history_file_2d)), bytes) << "a reload and save changes no byte";
}

// Only children present in the row overwrite fields. The comment keeps "kept" because the row has
// no comment child. garbage_waste was preset to 9 and reads back as 0, because a missing number
// becomes zero while a missing text is kept.
TEST(history_records, missing_children_keep_texts_and_zero_numbers)
{
    pugi::xml_document document;
    const pugi::xml_node row = parse_fragment(
        document, "<row><material>Oak</material><total_used_length>3</total_used_length></row>");
    t_what_to_save_to_history_1d r;
    r.comment = w("kept");
    r.garbage_waste = fraction("9");
    EXPECT_TRUE(r.read_xml(row));
    EXPECT_TRUE(r.material.equals(w("Oak")));
    EXPECT_TRUE(r.comment.equals(w("kept")));
    EXPECT_DOUBLE_EQ(r.total_used.to_double(), 3.0);
    EXPECT_DOUBLE_EQ(r.garbage_waste.to_double(), 0.0);
}

// Even an empty list writes a data/history1d root with no children. Loading that file replaces the
// list's one preset record with nothing, so a successful load clears the list rather than adding
// to it.
TEST(history_records, an_empty_list_saves_an_empty_history_that_loads_as_empty)
{
    scratch_folder folder;
    const my_w_string path = w(folder.file(history_file_1d));
    t_what_to_save_to_history_1d_array list;
    ASSERT_TRUE(list.save_file(path));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.file(history_file_1d).c_str()));
    EXPECT_TRUE(document.child("data").child("history1d"));
    EXPECT_FALSE(document.child("data").child("history1d").first_child());
    std::unique_ptr<t_what_to_save_to_history_1d> r(record<t_what_to_save_to_history_1d>("x", "1", "1"));
    list.items.push_back(*r);
    EXPECT_TRUE(list.load_file(path));
    EXPECT_EQ(list.count(), 0);
}

// The cases are an unclosed tag, a root other than data, a data root holding the other dimension's
// element, and an empty file. Each must fail and keep the list's one "Kept" record. A path that
// does not exist fails the same way.
TEST(history_records, a_file_that_is_no_history_of_the_kind_does_not_load)
{
    scratch_folder folder;
    const std::string path = folder.file(history_file_2d);
    for (const char* text : {"<data><history2d><row>", "<history><record material=\"Oak\"/></history>",
                             "<data><history1d/></data>", ""}) {
        scratch_folder::write(path, text);
        t_what_to_save_to_history_2d_array list;
        std::unique_ptr<t_what_to_save_to_history_2d> r(record<t_what_to_save_to_history_2d>("Kept", "1", "1"));
        list.items.push_back(*r);
        EXPECT_FALSE(list.load_file(w(path))) << text;
        EXPECT_EQ(materials_of(list), "Kept") << "the list is left as it was";
    }
    t_what_to_save_to_history_2d_array list;
    EXPECT_FALSE(list.load_file(w(folder.file("missing.xml"))));
}

// Appending to a file that does not exist yet creates it, with rows in the order they were
// appended, and on success pending is emptied to count 0.
TEST(history_records, appending_to_a_missing_file_creates_it_in_list_order_and_empties_the_list)
{
    scratch_folder folder;
    const my_w_string path = w(folder.file(history_file_1d));
    t_history_1d_records pending;
    for (const char* material : {"A", "B", "C"})
        pending.append_owned(record<t_what_to_save_to_history_1d>(material, "1", "0"));
    ASSERT_TRUE(append_history_1d_records_to_file(path, pending));
    EXPECT_EQ(pending.count, 0);
    t_what_to_save_to_history_1d_array back;
    ASSERT_TRUE(back.load_file(path));
    ASSERT_EQ(back.count(), 3);
    EXPECT_TRUE(back[0].material.equals(w("A")));
    EXPECT_TRUE(back[2].material.equals(w("C")));
}

// The second append goes after the row already in the file, so rows read back oldest first.
TEST(history_records, appending_follows_the_rows_already_there)
{
    scratch_folder folder;
    const my_w_string path = w(folder.file(history_file_2d));
    t_history_2d_records pending;
    pending.append_owned(record<t_what_to_save_to_history_2d>("Old", "1", "0"));
    ASSERT_TRUE(append_history_2d_records_to_file(path, pending));
    pending.append_owned(record<t_what_to_save_to_history_2d>("New", "2", "0"));
    pending.append_owned(record<t_what_to_save_to_history_2d>("Newer", "3", "0"));
    ASSERT_TRUE(append_history_2d_records_to_file(path, pending));
    t_what_to_save_to_history_2d_array back;
    ASSERT_TRUE(back.load_file(path));
    EXPECT_EQ(materials_of(back), "Old New Newer");
}

// A data root that lacks history2d gets that element added instead of being rejected.
TEST(history_records, a_data_root_without_the_history_element_gets_one)
{
    scratch_folder folder;
    const std::string path = folder.file(history_file_2d);
    scratch_folder::write(path, "<data/>");
    t_history_2d_records pending;
    pending.append_owned(record<t_what_to_save_to_history_2d>("Oak", "1", "0"));
    ASSERT_TRUE(append_history_2d_records_to_file(w(path), pending));
    t_what_to_save_to_history_2d_array back;
    ASSERT_TRUE(back.load_file(w(path)));
    EXPECT_EQ(materials_of(back), "Oak");
}

// Unlike a bare data root, a file that does not parse, or whose root is another element, fails the
// append. Its bytes and the one pending record both survive, so the record can still be saved
// elsewhere.
TEST(history_records, an_unreadable_file_is_left_byte_for_byte_and_the_records_stay_pending)
{
    scratch_folder folder;
    const std::string path = folder.file(history_file_2d);
    for (const char* text : {"<data><history2d><row>", "<history><record material=\"Oak\"/></history>"}) {
        scratch_folder::write(path, text);
        t_history_2d_records pending;
        pending.append_owned(record<t_what_to_save_to_history_2d>("Oak", "1", "0"));
        EXPECT_FALSE(append_history_2d_records_to_file(w(path), pending)) << text;
        EXPECT_EQ(scratch_folder::read(path), text);
        EXPECT_EQ(pending.count, 1);
    }
}

// With nothing pending, the append reports success without creating the file, and the fallback
// returns an empty path.
TEST(history_records, nothing_pending_touches_no_file)
{
    scratch_folder folder;
    t_history_2d_records pending;
    EXPECT_TRUE(append_history_2d_records_to_file(w(folder.file(history_file_2d)), pending));
    EXPECT_FALSE(std::filesystem::exists(folder.file(history_file_2d)));
    EXPECT_TRUE(save_history_2d_records_beside(w(folder.file(history_file_2d)), pending).is_empty());
}

// Fallback path: the file is not XML, so the append fails. save_history_1d_records_beside then
// writes the pending records to a new file in the same folder, returns its path and empties
// pending, while the original file stays "not xml".
TEST(history_records, records_that_cannot_join_their_file_go_to_a_stamped_file_beside_it)
{
    scratch_folder folder;
    const std::string path = folder.file(history_file_1d);
    scratch_folder::write(path, "not xml");
    t_history_1d_records pending;
    pending.append_owned(record<t_what_to_save_to_history_1d>("Pine", "3 1/2", "0", "note"));
    ASSERT_FALSE(append_history_1d_records_to_file(w(path), pending));
    const my_w_string beside = save_history_1d_records_beside(w(path), pending);
    ASSERT_FALSE(beside.is_empty());
    EXPECT_EQ(pending.count, 0);
    const std::string name = std::filesystem::path(beside.to_utf8().c_str()).filename().string();
    // The name must start with "history1d_" (10 characters) and end with ".xml" (4 characters).
    // Requiring more than 14 characters means something stands between the prefix and the
    // extension.
    EXPECT_TRUE(name.rfind("history1d_", 0) == 0 && name.size() > 14 &&
                name.compare(name.size() - 4, 4, ".xml") == 0)
        << name;
    EXPECT_EQ(std::filesystem::path(beside.to_utf8().c_str()).parent_path(), folder.path());
    EXPECT_EQ(scratch_folder::read(path), "not xml");
    t_what_to_save_to_history_1d_array back;
    ASSERT_TRUE(back.load_file(beside));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(file_text_of(back[0].total_used), "3 1/2");
    EXPECT_TRUE(back[0].comment.equals(w("note")));

    // A second fallback within the same second takes a free name.
    pending.append_owned(record<t_what_to_save_to_history_1d>("Fir", "1", "0"));
    // A second fallback right after the first must return a different path from the first.
    const my_w_string second = save_history_1d_records_beside(w(path), pending);
    ASSERT_FALSE(second.is_empty());
    EXPECT_FALSE(second == beside);
}

// When the target folder does not exist, the fallback returns an empty path and the record stays
// pending.
TEST(history_records, a_fallback_that_cannot_be_written_keeps_the_records)
{
    scratch_folder folder;
    t_history_2d_records pending;
    pending.append_owned(record<t_what_to_save_to_history_2d>("Oak", "1", "0"));
    EXPECT_TRUE(save_history_2d_records_beside(w(folder.file("missing/history2d.xml")), pending).is_empty());
    EXPECT_EQ(pending.count, 1);
}
