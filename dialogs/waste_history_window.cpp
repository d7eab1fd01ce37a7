#include "dialogs/waste_history_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/dialog_responder.h"
#include "ui/ok_cancel_panel.h"
#include "ui/prof_grid_view.h"
#include "ui/ui_text.h"

namespace {

constexpr int field_count = 6;

QString field_text(const t_history_record& record, int field)
{
    return QString::fromStdString(history_field(record, history_field_names[field]));
}

}  // namespace

Tf_history_waste_window::Tf_history_waste_window(const QString& title_suffix, QWidget* parent)
    : TForm(parent), pgHistory(field_count, 1, 0, 1), title_suffix_(title_suffix)
{
    setObjectName("f_history_waste_window");
    resize(820, 420);
    for (int col = 0; col < field_count; ++col) {
        pgHistory.set_column_read_only(col, col != waste_history_comment_column);
        pgHistory.set_column_width(col, col == waste_history_comment_column ? 240 : 110);
    }
    pgHistory_view = new TProfGridView(pgHistory, this);
    pgHistory_view->setObjectName("pgHistory");
    clear_b = new TButton(QString(), this);
    clear_b->setObjectName("clear_b");
    connect(clear_b, &QPushButton::clicked, this, [this] { clear_bClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgHistory_view, 1);
    layout->addLayout(buttons);
    layout->addWidget(make_ok_cancel_panel(this, bb_ok, bb_cancel));
    apply_language();
}

void Tf_history_waste_window::apply_language()
{
    setWindowTitle(ui_text(ui_texts.utilization_and_waste) + title_suffix_);
    const QString headers[field_count] = {ui_text(ui_texts.date_ymdhms), ui_text(ui_texts.material),
                                          ui_text(ui_texts.utilization),  ui_text(ui_texts.disposed_waste),
                                          ui_text(ui_texts.file),         ui_text(ui_texts.comment)};
    for (int col = 0; col < field_count; ++col)
        pgHistory.set_text(col, 0, headers[col]);
    clear_b->setText(ui_text(ui_texts.clear));
}

void Tf_history_waste_window::clear_bClick()
{
    if (MessageDlg(ui_text(ui_texts.delete_all_data), mtConfirmation, mbYesNo) != mrYes)
        return;
    pgHistory.setRowCount(pgHistory.FixedRows());
    cleared_ = true;
}

void Tf_history_waste_window::load_history_file(const my_w_string& path)
{
    t_history_list file;
    unreadable_ = !load_history_records(file, path.to_utf8().str());
    if (unreadable_) {
        MessageDlg(ui_text(ui_texts.error) + ": " + to_qstring(path), mtError, mbOK);
        return;
    }
    for (const t_history_record& record : file.records) {
        const int row = pgHistory.append_row();
        for (int col = 0; col < field_count; ++col)
            pgHistory.set_text(col, row, field_text(record, col));
    }
}

t_waste_history_outcome Tf_history_waste_window::show_modal()
{
    cleared_ = false;
    std::vector<QString> comments;
    for (int row = pgHistory.FixedRows(); row < pgHistory.RowCount(); ++row)
        comments.push_back(pgHistory.text(waste_history_comment_column, row));

    t_waste_history_outcome outcome;
    outcome.result = ShowModal();
    outcome.cleared = cleared_;
    if (cleared_)
        return outcome;
    // Rows cannot be added or moved here, so a changed comment is an edit.
    const int first_pending = pgHistory.RowCount() - pending_rows_;
    for (int row = pgHistory.FixedRows(); row < pgHistory.RowCount(); ++row) {
        if (pgHistory.text(waste_history_comment_column, row) == comments[row - pgHistory.FixedRows()])
            continue;
        (row >= first_pending ? outcome.pending_comment_edited : outcome.file_comment_edited) = true;
    }
    return outcome;
}

bool Tf_history_waste_window::save_history_from_grid(int row_count, const my_w_string& path)
{
    if (unreadable_)
        return false;
    t_history_list list;
    for (int i = 0; i < row_count; ++i) {
        const int row = pgHistory.FixedRows() + i;
        t_history_record record;
        for (int col = 0; col < field_count; ++col)
            set_history_field(record, history_field_names[col], pgHistory.text(col, row).toStdString());
        list.records.push_back(std::move(record));
    }
    return save_history_records(list, path.to_utf8().str());
}

t_waste_history_row t_pending_history_rows::row(int index) const
{
    const t_history_record& record = list_.records.at(static_cast<std::size_t>(index));
    return t_waste_history_row{field_text(record, 0), field_text(record, 1), field_text(record, 2),
                               field_text(record, 3), field_text(record, 4), field_text(record, 5)};
}

void t_pending_history_rows::set_comment(int index, const QString& comment)
{
    set_history_field(list_.records.at(static_cast<std::size_t>(index)), history_field_names[5],
                      comment.toStdString());
}
