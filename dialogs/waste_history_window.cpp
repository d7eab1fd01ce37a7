/*
 * Shows a waste history, rectangular or linear by its kind, in an editable grid where only the
 * comment column keeps edits. load_history_file fills the grid from a file, and append_history_row
 * writes each record into a row, tagging the row with its index in records_.
 * read_history_from_grid then rebuilds each record whole and adds the grid's comment.
 * pgHistoryCellChanged and Clear set two flags that record whether saved rows or pending rows
 * changed. Only the linear kind keeps its column widths in the per-user store, read at
 * construction and written at destruction; Export and Print work on the grid as shown.
 */
#include "dialogs/waste_history_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/base/text_to_fractional.h"
#include "grids/grid_export.h"
#include "grids/xml_spreadsheet_export.h"
#include "platform/registry.h"
#include "storage/app_settings.h"
#include "storage/list_separator.h"
#include "storage/project_files.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid_print.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

Tf_history_waste_2D_window* f_history_waste_2D_window = nullptr;
Tf_history_waste_1D_window* f_history_waste_1D_window = nullptr;

namespace {

constexpr int default_column_width = 100;
// Prefix of the stored width names: column 0 is kept under "History1D0", column 1 under
// "History1D1".
constexpr const char* width_value = "History1D";

}  // namespace

Tf_history_waste_window::Tf_history_waste_window(t_waste_history_kind kind, QWidget* parent)
    : TForm(parent), pgHistory(waste_history_column_count, 1, 0, 1), kind_(kind)
{
    setObjectName(kind == t_waste_history_kind::rectangular ? "f_history_waste_2D_window"
                                                            : "f_history_waste_1D_window");
    resize(720, 420);
    pgHistory.setEditable(true);
    // Every column starts at this width; for the linear kind, stored widths then replace the ones
    // they cover.
    for (int col = 0; col < waste_history_column_count; ++col)
        pgHistory.set_column_width(col, default_column_width);
    if (kind_ == t_waste_history_kind::linear) {
        try {
            t_registry registry;
            // The key is checked before it is opened, so a missing key reads nothing and leaves
            // the defaults.
            if (registry.key_exists(program_registry_key) && registry.open_key_read_only(program_registry_key))
                for (int col = 0; col < waste_history_column_count; ++col) {
                    const std::string name = width_value + std::to_string(col);
                    if (registry.value_exists(name))
                        pgHistory.set_column_width(col, registry.read_integer(name));
                }
        } catch (const std::exception&) {
            // The widths read before the error stay.
        }
    }
    // Only the column, row and two texts are passed on; the grid's extra flag is ignored here.
    pgHistory.OnCellChanged = [this](TProfGrid&, int col, int row, const QString& old_text, QString& new_text,
                                     bool&) { pgHistoryCellChanged(col, row, old_text, new_text); };
    pgHistory_view = new TProfGridView(pgHistory, this);
    pgHistory_view->setObjectName("pgHistory");

    bbOk = new TButton(QString(), this, mrOk);
    bbOk->setObjectName("bbOk");
    bbOk->setDefault(true);
    bbExport = new TButton(QString(), this);
    bbExport->setObjectName("bbExport");
    bbPrint = new TButton(QString(), this);
    bbPrint->setObjectName("bbPrint");
    bbClear = new TButton(QString(), this);
    bbClear->setObjectName("bbClear");
    bbCancel = new TButton(QString(), this, mrCancel);
    bbCancel->setObjectName("bbCancel");
    bbCancel->Cancel = true;
    connect(bbExport, &QPushButton::clicked, this, [this] { bbExportClick(); });
    connect(bbPrint, &QPushButton::clicked, this, [this] { bbPrintClick(); });
    connect(bbClear, &QPushButton::clicked, this, [this] { bbClearClick(); });

    // A bare name gets ".xls", the extension of the first file type.
    sdExcel.DefaultExt = QStringLiteral("xls");
    sdExcel.Filter = QStringLiteral("Excel files (*.xls)|*.xls|Comma separated (*.csv)|*.csv");
    sdExcel.OverwritePrompt = true;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbExport);
    buttons->addWidget(bbPrint);
    buttons->addWidget(bbClear);
    buttons->addStretch(1);
    buttons->addWidget(bbOk);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgHistory_view, 1);
    layout->addLayout(buttons);
    apply_language();
}

Tf_history_waste_window::~Tf_history_waste_window()
{
    FormDestroy();
}

void Tf_history_waste_window::FormDestroy()
{
    if (kind_ != t_waste_history_kind::linear)
        return;
    try {
        t_registry registry;
        // If the key cannot be opened, nothing is written and no error is shown.
        if (!registry.open_key(program_registry_key, true))
            return;
        for (int col = 0; col < waste_history_column_count; ++col)
            registry.write_integer(width_value + std::to_string(col), pgHistory.column(col).width);
        registry.close_key();
    } catch (const std::exception&) {
        // Widths that cannot be kept are not worth a word at exit.
    }
}

void Tf_history_waste_window::apply_language()
{
    const bool rectangular = kind_ == t_waste_history_kind::rectangular;
    setWindowTitle(ui_text(ui_texts.history) + (rectangular ? ": 2D" : ": 1D"));
    // The kind picks the header of the third column: used area for rectangular, used length for
    // linear.
    const QString headers[waste_history_column_count] = {
        ui_text(ui_texts.date_ymdhms),
        ui_text(ui_texts.material),
        ui_text(rectangular ? ui_texts.total_used_area : ui_texts.total_used_length),
        ui_text(ui_texts.disposed_waste),
        ui_text(ui_texts.file_name),
        ui_text(ui_texts.comment)};
    for (int col = 0; col < waste_history_column_count; ++col)
        pgHistory.set_text(col, 0, headers[col]);
    bbOk->setText(QStringLiteral("OK"));
    bbExport->setText(ui_text(ui_texts.export_caption));
    bbPrint->setText(ui_text(ui_texts.print));
    bbClear->setText(ui_text(ui_texts.clear));
    bbCancel->setText(ui_text(ui_texts.cancel));
}

void Tf_history_waste_window::FormShow()
{
    // Each showing applies the grid font from the UI settings.
    QFont font = pgHistory.Font();
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    pgHistory.setFont(font);
    apply_language();
    // Both change flags start clear at each showing, so they report edits made during this showing
    // only.
    pending_comments_changed_ = 0;
    saved_rows_changed_ = 0;
}

void Tf_history_waste_window::pgHistoryCellChanged(int col, int row, const QString& old_text, QString& new_text)
{
    // Edits outside the comment column are undone by handing the old text back as the new one.
    if (col != waste_history_comment_column) {
        new_text = old_text;
        return;
    }
    // The grid reports every closed editor; only a real change counts.
    if (new_text == old_text)
        return;
    // The last pending_row_count rows hold pending records and the rows above them are saved. With
    // 10 rows and 2 pending, an edit in row 8 or 9 sets pending_comments_changed_, while one in
    // row 5 sets saved_rows_changed_.
    if (row < pgHistory.RowCount() - pending_row_count)
        saved_rows_changed_ = 1;
    else
        pending_comments_changed_ = 1;
}

void Tf_history_waste_window::bbPrintClick()
{
    // Nothing is printed if the print dialog is dismissed.
    if (!run_print_dialog(pdHistory))
        return;
    pdHistory.set_title(windowTitle());
    t_grid_print_settings settings;
    settings.margin_left = settings.margin_top = settings.margin_right = settings.margin_bottom = 0.05;
    print_grid(pdHistory, pgHistory, settings);
}

void Tf_history_waste_window::bbExportClick()
{
    if (!sdExcel.Execute())
        return;
    t_busy_cursor busy;
    const QString path = sdExcel.FileName;
    // The suffix is upper-cased with a dot in front, so "a.xls" and "a.XLS" both match ".XLS".
    const QString extension = QStringLiteral(".") + QFileInfo(path).suffix().toUpper();
    // A chosen "report.xls" is written as "report.xlsx".
    if (extension == ".XLS") {
        // Workbooks are written in today's form, under its extension.
        if (export_grid_to_excel(pgHistory, path + "x") != grid_export_done)
            MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
    } else if (extension == ".XML") {
        // An .xml name is reached only when typed, since the filter lists xls and csv; any other
        // extension writes nothing and shows no message.
        if (!export_grid_to_xml_spreadsheet(pgHistory, path))
            MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
    } else if (extension == ".CSV") {
        // The CSV uses the user's list separator between fields.
        if (!export_grid_to_text_file(pgHistory, path, QChar(user_list_separator())))
            MessageDlg(QString::fromUtf8(history_text_export_failed_text), mtError, mbOK);
    }
}

void Tf_history_waste_window::bbClearClick()
{
    // Only Yes clears; the Clear caption doubles as the question.
    if (MessageDlg(ui_text(ui_texts.clear), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Cutting back to the fixed rows keeps the header; records_ is emptied at the next append.
    pgHistory.setRowCount(pgHistory.FixedRows());
    saved_rows_changed_ = 1;
}

void Tf_history_waste_window::load_history_file(const my_w_string& path)
{
    // A missing file leaves the grid and records_ as they were and counts as readable. The
    // error_code form of exists keeps a failed check from throwing.
    unreadable_ = false;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(path.to_utf8().str()), error))
        return;
    t_grid_update update(pgHistory);
    pgHistory.setRowCount(pgHistory.FixedRows());
    records_.clear();
    // One generic lambda serves both list types, as both offer count() and indexing.
    const auto show = [this](const auto& list) {
        for (int i = 0; i < list.count(); ++i)
            append_history_row(list[i]);
    };
    bool read = false;
    if (kind_ == t_waste_history_kind::rectangular) {
        t_what_to_save_to_history_2d_array list;
        read = list.load_file(path);
        // The list is shown whether or not loading succeeded.
        show(list);
    } else {
        t_what_to_save_to_history_1d_array list;
        read = list.load_file(path);
        show(list);
    }
    if (!read) {
        unreadable_ = true;
        MessageDlg(ui_text(ui_texts.error) + ": " + to_qstring(path), mtError, mbOK);
    }
}

void Tf_history_waste_window::append_history_row(const t_what_to_save_to_history_fields& record)
{
    // Rows of an earlier showing may have been cut off since.
    if (pgHistory.RowCount() == pgHistory.FixedRows())
        records_.clear();
    const int row = pgHistory.append_row();
    write_waste_history_row(pgHistory, row, record);
    // The row's custom data in the time column holds the record's index: the first row after the
    // header gets 0, the next gets 1.
    pgHistory.set_custom_data(waste_history_time_column, row, static_cast<int>(records_.size()));
    records_.push_back(record);
}

const t_what_to_save_to_history_fields* Tf_history_waste_window::record_of_row(int row) const
{
    bool ok = false;
    // A row whose custom data is empty, not a number or outside records_ yields null.
    const int index = pgHistory.custom_data(waste_history_time_column, row).toInt(&ok);
    if (!ok || index < 0 || index >= static_cast<int>(records_.size()))
        return nullptr;
    return &records_[static_cast<std::size_t>(index)];
}

template <typename List>
void Tf_history_waste_window::read_rows(List& list)
{
    list.clear();
    for (int row = pgHistory.FixedRows(); row < pgHistory.RowCount(); ++row) {
        auto& record = list.items.emplace_back();
        // A tagged row keeps its whole record, including fields the grid does not show; an
        // untagged row is rebuilt from its cells.
        if (const t_what_to_save_to_history_fields* kept = record_of_row(row)) {
            // The cast copies only the base fields into the list's record.
            static_cast<t_what_to_save_to_history_fields&>(record) = *kept;
        } else {
            const auto cell = [&](int col) { return to_w_string(pgHistory.text(col, row).trimmed()); };
            record.time = cell(waste_history_time_column);
            record.material = cell(waste_history_material_column);
            record.total_used = text_to_fractional(cell(waste_history_total_used_column).c_str());
            record.garbage_waste = text_to_fractional(cell(waste_history_garbage_column).c_str());
            record.file_name = cell(waste_history_file_name_column);
        }
        // The comment always comes from the grid, since it is the one column whose edits are kept.
        record.comment = to_w_string(pgHistory.text(waste_history_comment_column, row).trimmed());
    }
}

// Both overloads share read_rows; the list type decides which record type is emplaced.
void Tf_history_waste_window::read_history_from_grid(t_what_to_save_to_history_2d_array& list)
{
    read_rows(list);
}

void Tf_history_waste_window::read_history_from_grid(t_what_to_save_to_history_1d_array& list)
{
    read_rows(list);
}
