#include <QStringList>
#include <functional>
#include <vector>

#include "grid_fixtures.h"
#include "grids/waste_history.h"
#include "ui/prof_grid.h"

namespace {

t_waste_history_row record(const char* material, const char* comment)
{
    return t_waste_history_row{"2024/1/5 9:03", material, "1 1/2", "0.25", "job.xml", comment};
}

// The history file is a list of rows in memory; the window shows it, runs
// the user's action and reports what it noted.
class fake_history_window : public t_waste_history_window {
public:
    fake_history_window() : grid(6, 2, 0, 1) {}

    TProfGrid& history_grid() override { return grid; }
    void load_history_file(const my_w_string&) override
    {
        for (const auto& r : file)
            write_waste_history_row(grid, grid.append_row(), r);
    }
    void set_pending_row_count(int count) override { pending_rows = count; }
    t_waste_history_outcome show_modal() override
    {
        shown_rows = grid.RowCount() - grid.FixedRows();
        t_waste_history_outcome outcome;
        outcome.result = answer;
        if (user)
            user(*this, outcome);
        return outcome;
    }
    bool save_history_from_grid(int row_count, const my_w_string&) override
    {
        ++saves;
        if (!save_works)
            return false;
        file.clear();
        for (int i = 0; i < row_count; ++i) {
            const int row = grid.FixedRows() + i;
            file.push_back(t_waste_history_row{grid.text(0, row), grid.text(1, row), grid.text(2, row),
                                               grid.text(3, row), grid.text(4, row), grid.text(5, row)});
        }
        return true;
    }

    // The user's edit of a comment, noted as the window notes it.
    void edit_comment(t_waste_history_outcome& outcome, int data_row, const QString& text)
    {
        const int row = grid.FixedRows() + data_row;
        grid.set_text(waste_history_comment_column, row, text);
        (row >= grid.RowCount() - pending_rows ? outcome.pending_comment_edited : outcome.file_comment_edited) = true;
    }

    TProfGrid grid;
    std::vector<t_waste_history_row> file;
    int pending_rows = -1;
    int shown_rows = -1;
    int saves = 0;
    bool save_works = true;
    TModalResult answer = mrOk;
    std::function<void(fake_history_window&, t_waste_history_outcome&)> user;
};

class pending_list : public t_pending_waste_history {
public:
    int count() const override { return static_cast<int>(records.size()); }
    t_waste_history_row row(int index) const override { return records.at(static_cast<std::size_t>(index)); }
    void set_comment(int index, const QString& comment) override
    {
        records.at(static_cast<std::size_t>(index)).comment = comment;
    }
    std::vector<t_waste_history_row> records;
};

QStringList comments(const std::vector<t_waste_history_row>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.comment;
    return out;
}

class waste_history : public grids_test {
protected:
    waste_history()
    {
        window.file = {record("Oak", "a"), record("Oak", "b"), record("Birch", "c")};
        pending.records = {record("Pine", "p1"), record("Pine", "p2")};
    }
    void show() { show_waste_history(window, pending, my_w_string("/nowhere/history2d.xml")); }

    fake_history_window window;
    pending_list pending;
    t_scripted_responder dialogs;
};

TEST_F(waste_history, file_rows_come_first_then_the_pending_records_and_the_window_knows_how_many)
{
    window.answer = mrCancel;
    show();
    EXPECT_EQ(window.shown_rows, 5);
    EXPECT_EQ(window.pending_rows, 2);
    EXPECT_EQ(window.grid.text(1, window.grid.FixedRows() + 3), "Pine");
    EXPECT_EQ(window.grid.text(2, window.grid.FixedRows() + 3), "1 1/2");
}

TEST_F(waste_history, editing_a_pending_comment_changes_that_record_and_keeps_the_file)
{
    window.user = [](fake_history_window& w, t_waste_history_outcome& o) { w.edit_comment(o, 4, "checked"); };
    show();
    EXPECT_EQ(comments(pending.records), (QStringList{"p1", "checked"}));
    EXPECT_EQ(window.saves, 0);
}

TEST_F(waste_history, with_an_empty_history_file_an_edited_pending_comment_reaches_its_record)
{
    window.file.clear();
    window.user = [](fake_history_window& w, t_waste_history_outcome& o) { w.edit_comment(o, 0, "first"); };
    show();
    EXPECT_EQ(window.shown_rows, 2);
    EXPECT_EQ(comments(pending.records), (QStringList{"first", "p2"}));
    EXPECT_EQ(window.saves, 0);
}

TEST_F(waste_history, editing_a_file_comment_rewrites_the_file_from_its_own_rows_only)
{
    window.user = [](fake_history_window& w, t_waste_history_outcome& o) {
        w.edit_comment(o, 1, "reused");
        w.edit_comment(o, 3, "first");
    };
    show();
    EXPECT_EQ(window.saves, 1);
    EXPECT_EQ(comments(window.file), (QStringList{"a", "reused", "c"}));
    EXPECT_EQ(comments(pending.records), (QStringList{"first", "p2"}));
}

TEST_F(waste_history, clearing_writes_a_history_without_records_and_the_pending_records_stay)
{
    window.user = [](fake_history_window& w, t_waste_history_outcome& o) {
        w.edit_comment(o, 3, "lost with the clear");
        w.grid.setRowCount(w.grid.FixedRows());
        o.cleared = true;
    };
    show();
    EXPECT_EQ(window.saves, 1);
    EXPECT_TRUE(window.file.empty());
    EXPECT_EQ(comments(pending.records), (QStringList{"p1", "p2"}));
}

TEST_F(waste_history, cancel_changes_neither_file_nor_pending_records)
{
    window.answer = mrCancel;
    window.user = [](fake_history_window& w, t_waste_history_outcome& o) {
        w.edit_comment(o, 0, "x");
        w.edit_comment(o, 4, "y");
    };
    show();
    EXPECT_EQ(window.saves, 0);
    EXPECT_EQ(comments(window.file), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(comments(pending.records), (QStringList{"p1", "p2"}));
}

TEST_F(waste_history, a_history_that_cannot_be_written_is_reported)
{
    window.save_works = false;
    window.user = [](fake_history_window& w, t_waste_history_outcome& o) { w.edit_comment(o, 0, "x"); };
    dialogs.expect_message(mrOk);
    show();
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot save the file: /nowhere/history2d.xml"});
}

}  // namespace
