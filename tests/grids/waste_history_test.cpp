/*
 * Checks show_waste_history_2d against a fake window. The fixture saves a history file of three
 * records and keeps two pending records; the function fills the window from both, shows it, and
 * then writes back the file, the pending records, both or neither, according to the flags the fake
 * reports. The fake keeps each row's record, so the values written back come from those records
 * and only the comments come from the grid. Each test scripts the user as a function that runs
 * inside show_modal, and the scripted responder answers the error message when the file cannot be
 * written.
 */
#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

#include "../core/scratch_folder.h"
#include "grid_fixtures.h"
#include "grids/waste_history.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

namespace {

// Every field but material and comment is fixed, so records differ only where a test looks; "1
// 1/2" is the fraction that the file must give back as 1.5 and as the same text.
template <typename Record>
Record make_record(const char* material, const char* comment)
{
    Record r;
    r.time = w("2024/1/5/9/3/7");
    r.material = w(material);
    r.total_used.parse_text("1 1/2");
    r.garbage_waste.parse_text("0.25");
    r.file_name = w("job");
    r.comment = w(comment);
    return r;
}

// A window over the real history file that keeps the records behind its
// rows as the program's window does, runs the user's action and notes the
// two flags as the program's window notes them.
class fake_history_window : public t_waste_history_window {
public:
    fake_history_window() : grid(6, 2, 0, 1) {}

    TProfGrid& history_grid() override { return grid; }
    // A missing file leaves the grid empty and the unreadable flag false. A file that fails to
    // load sets the flag, and whatever items the list holds still become rows.
    void load_history_file(const my_w_string& path) override
    {
        t_what_to_save_to_history_2d_array list;
        if (!std::filesystem::exists(path.to_utf8().str()))
            return;
        unreadable = !list.load_file(path);
        for (const auto& r : list.items)
            append_history_row(r);
    }
    bool history_file_unreadable() const override { return unreadable; }
    void append_history_row(const t_what_to_save_to_history_fields& record) override
    {
        // Rows and records grow together, which keeps data row n paired with records[n] for
        // read_history_from_grid.
        const int row = grid.append_row();
        write_waste_history_row(grid, row, record);
        records.push_back(record);
    }
    void set_pending_row_count(int count) override { pending_rows = count; }
    TModalResult show_modal() override
    {
        // Counted before the user acts, so it is what the function put in the window: 3 file rows
        // plus 2 pending rows gives 5.
        shown_rows = grid.RowCount() - grid.FixedRows();
        if (user)
            user(*this);
        return answer;
    }
    // These two flags tell the function which side the user changed; edit_comment and clear set
    // them.
    bool pending_comments_changed() const override { return pending_changed; }
    bool saved_rows_changed() const override { return saved_changed; }
    void read_history_from_grid(t_what_to_save_to_history_2d_array& list) override
    {
        list.clear();
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
            auto& r = list.items.emplace_back();
            // Every field except the comment comes from the record kept at load time, not from the
            // grid text; the index is the row's offset past the fixed rows.
            static_cast<t_what_to_save_to_history_fields&>(r) = records.at(std::size_t(row - grid.FixedRows()));
            r.comment = to_w_string(grid.text(waste_history_comment_column, row).trimmed());
        }
    }
    // The 2d history must never be read as 1d, so reaching this overload fails the test.
    void read_history_from_grid(t_what_to_save_to_history_1d_array&) override { ADD_FAILURE(); }

    // data_row counts from the first row after the fixed ones. A row is pending when it is among
    // the last pending_rows rows: with 5 data rows and 2 pending, data rows 3 and 4 set
    // pending_changed, and rows 0 to 2 set saved_changed.
    void edit_comment(int data_row, const QString& text)
    {
        const int row = grid.FixedRows() + data_row;
        grid.set_text(waste_history_comment_column, row, text);
        (row >= grid.RowCount() - pending_rows ? pending_changed : saved_changed) = true;
    }
    // The kept records stay but are no longer reached, because read_history_from_grid walks only
    // the grid's rows.
    void clear()
    {
        grid.setRowCount(grid.FixedRows());
        saved_changed = true;
    }

    TProfGrid grid;
    std::vector<t_what_to_save_to_history_fields> records;
    // Each count stays -1 until the function sets it or the window is shown.
    int pending_rows = -1;
    int shown_rows = -1;
    bool pending_changed = false;
    bool saved_changed = false;
    bool unreadable = false;
    // mrOk lets the function save; a test sets mrCancel to make it drop the edits.
    TModalResult answer = mrOk;
    std::function<void(fake_history_window&)> user;
};

// Loads the file anew and fails the test if it cannot be read, so a comparison sees what was
// written, not what the window shows.
QStringList comments_of_file(const std::string& path)
{
    t_what_to_save_to_history_2d_array list;
    EXPECT_TRUE(list.load_file(w(path)));
    QStringList out;
    for (const auto& r : list.items)
        out << to_qstring(r.comment);
    return out;
}

QStringList comments_of(const t_history_2d_records& pending)
{
    QStringList out;
    // Walks the owned list from head along next; item() turns each node back into its record.
    for (const t_list_single_link_node* node = pending.head; node; node = node->next)
        out << to_qstring(t_history_2d_records::item(node)->comment);
    return out;
}

class waste_history : public grids_test {
protected:
    // Writes comments a, b and c (the third on Birch) and keeps the exact bytes, so a test that
    // expects no write can compare byte for byte; the pending records are Pine.
    waste_history()
    {
        t_what_to_save_to_history_2d_array file;
        for (const char* c : {"a", "b", "c"})
            file.items.push_back(make_record<t_what_to_save_to_history_2d>(c[0] == 'c' ? "Birch" : "Oak", c));
        EXPECT_TRUE(file.save_file(w(path)));
        bytes = scratch_folder::read(path);
        for (const char* c : {"p1", "p2"})
            pending.append_owned(new t_what_to_save_to_history_2d(make_record<t_what_to_save_to_history_2d>("Pine", c)));
    }
    void show() { show_waste_history_2d(window, pending, w(path)); }

    scratch_folder folder;
    std::string path = folder.file("history2d.xml");
    std::string bytes;
    fake_history_window window;
    t_history_2d_records pending;
    // A failed save raises a message, which must be scripted here or the test fails.
    t_scripted_responder dialogs;
};

TEST_F(waste_history, file_rows_come_first_then_the_pending_records_and_the_window_knows_how_many)
{
    window.answer = mrCancel;
    show();
    // The file gives 3 rows and the pending list gives 2. The first pending record is data row 3,
    // where column 1 shows Pine and column 2 shows the total used as written.
    EXPECT_EQ(window.shown_rows, 5);
    EXPECT_EQ(window.pending_rows, 2);
    EXPECT_EQ(window.grid.text(1, window.grid.FixedRows() + 3), "Pine");
    EXPECT_EQ(window.grid.text(2, window.grid.FixedRows() + 3), "1 1/2");
}

TEST_F(waste_history, editing_a_pending_comment_changes_that_record_and_keeps_the_file)
{
    // Data row 4 is the second pending record, so only the pending list changes and the file keeps
    // its bytes.
    window.user = [](fake_history_window& w) { w.edit_comment(4, "checked"); };
    show();
    EXPECT_EQ(comments_of(pending), (QStringList{"p1", "checked"}));
    EXPECT_EQ(scratch_folder::read(path), bytes);
}

TEST_F(waste_history, editing_a_file_comment_rewrites_the_file_from_its_own_rows_and_records)
{
    // Data row 1 is in the file and data row 3 is the first pending record, so both sides are
    // saved; row 0's total must still come out as 1.5, written as "1 1/2".
    window.user = [](fake_history_window& w) {
        w.edit_comment(1, "reused");
        w.edit_comment(3, "first");
        // What the grid shows is never read back as a number.
        w.grid.set_text(waste_history_total_used_column, w.grid.FixedRows(), "1,5");
    };
    show();
    EXPECT_EQ(comments_of_file(path), (QStringList{"a", "reused", "c"}));
    EXPECT_EQ(comments_of(pending), (QStringList{"first", "p2"}));
    t_what_to_save_to_history_2d_array list;
    ASSERT_TRUE(list.load_file(w(path)));
    EXPECT_DOUBLE_EQ(list[0].total_used.to_double(), 1.5);
    EXPECT_EQ(std::string(list[0].total_used.to_text().get()), "1 1/2");
}

TEST_F(waste_history, clearing_writes_a_history_without_records_and_the_pending_records_stay)
{
    // The pending edit goes with its row when the grid is cleared, so the file gets no records and
    // the pending list stays as it was.
    window.user = [](fake_history_window& w) {
        w.edit_comment(3, "lost with the clear");
        w.clear();
    };
    show();
    EXPECT_TRUE(comments_of_file(path).isEmpty());
    EXPECT_EQ(comments_of(pending), (QStringList{"p1", "p2"}));
}

TEST_F(waste_history, cancel_changes_neither_file_nor_pending_records)
{
    // Cancel wins even though both flags are set.
    window.answer = mrCancel;
    window.user = [](fake_history_window& w) {
        w.edit_comment(0, "x");
        w.edit_comment(4, "y");
    };
    show();
    EXPECT_EQ(scratch_folder::read(path), bytes);
    EXPECT_EQ(comments_of(pending), (QStringList{"p1", "p2"}));
}

TEST_F(waste_history, an_unreadable_history_is_never_written_over)
{
    // A record with only a material makes the load fail, so the window shows just the 2 pending
    // rows. The clear would write an empty history, yet the file must stay as it was and the
    // refusal is reported as a failed save.
    scratch_folder::write(path, "<history><record material=\"Oak\"/></history>");
    window.user = [](fake_history_window& w) { w.clear(); };
    dialogs.expect_message(mrOk);
    show();
    EXPECT_EQ(window.shown_rows, 2);
    EXPECT_EQ(scratch_folder::read(path), "<history><record material=\"Oak\"/></history>");
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot save the file: " + QString::fromStdString(path)});
    EXPECT_EQ(pending.count, 2);
}

TEST_F(waste_history, a_history_that_cannot_be_written_is_reported)
{
    // The file's folder is never created, so the window starts empty at load and the save fails
    // with the same message.
    const std::string missing = folder.file("gone/history2d.xml");
    window.user = [](fake_history_window& w) { w.clear(); };
    dialogs.expect_message(mrOk);
    show_waste_history_2d(window, pending, w(missing));
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot save the file: " + QString::fromStdString(missing)});
}

}  // namespace
