/*
 * Builds the import preview window: a header label, the pgData grid with a tick-box column and a
 * field chooser in its header row, and an OK/Cancel panel. Grid events go to private handlers that
 * recolour unticked rows, hand out the chooser for header cells, and swap a chosen field away from
 * any other column. OK runs the import check through callbacks into pgData. Only a passing check
 * or Cancel sets the flag that lets FormClose go through. Column widths are read from the registry
 * in the constructor and written back in FormDestroy, which the destructor calls.
 */
#include "grids/import_data_window.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include "grids/grid_row_look.h"
#include "grids/import_table_check.h"
#include "platform/registry.h"
#include "ui/dialog_responder.h"
#include "ui/ok_cancel_panel.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/project_files.h"
#include "translations/ui_texts.h"

Tf_import_data_window* f_import_data_window = nullptr;

namespace {

// Column count the grid is created with; a wider table raises it later.
constexpr int designed_columns = 19;
constexpr int start_width = 100;
constexpr int min_width = 10;
// Registry value prefix; the column's index is appended.
const char* const width_value = "ImportDemandColsWidth";

// Draws the current style's down arrow into a transparent 12x12 image, used as the header cells'
// chooser hint.
QImage combo_arrow()
{
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = image.rect();
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter);
    return image;
}

}  // namespace

Tf_import_data_window::Tf_import_data_window(QWidget* parent)
    : TForm(parent), pgData(designed_columns, 1, 1, 1), cbColumnsName(new TComboBox(this))
{
    setObjectName("f_import_data_window");
    auto* layout = new QVBoxLayout(this);
    l_preview = new QLabel(this);
    layout->addWidget(l_preview);

    QFont font("Arial");
    font.setPixelSize(17);
    pgData.setFont(font);
    pgData.setDefaultRowHeight(20);
    pgData.setEditable(true);
    pgData.setHeaderRowEditing(true);
    pgData.setMultiLineCells(true);
    for (int col = 0; col < pgData.ColCount(); ++col)
        pgData.set_column_min_width(col, min_width);
    show_header_arrows();
    pgData.set_column_format(0, TColumnFormat::check_box);
    pgData.set_column_check_box_default(0, true);
    pgData.set_column_check_box_alignment(0, taLeftJustify);
    pgData.set_column_center_vertically(0, true);
    // Every column starts at width 100; a width stored in the registry for that column index
    // replaces it.
    for (int col = 0; col < pgData.ColCount(); ++col)
        pgData.set_column_width(col, start_width);
    try {
        t_registry registry;
        // The key is opened read-only, so reading widths never creates it.
        if (registry.key_exists(program_registry_key) && registry.open_key_read_only(program_registry_key))
            for (int col = 0; col < pgData.ColCount(); ++col) {
                const std::string name = width_value + std::to_string(col);
                if (registry.value_exists(name))
                    pgData.set_column_width(col, registry.read_integer(name));
            }
    } catch (const std::exception&) {
        // The widths read before the error stay.
    }
    // The grid's events go to the private handlers; the captured this outlives them because the
    // grid is a member.
    pgData.OnCheckBoxClick = [this](TProfGrid&, int, int row) { pgDataCheckBoxChanged(row); };
    pgData.OnGetEditControl = [this](TProfGrid&, int col, int row, QComboBox*& control) {
        pgDataGetEditControl(col, row, control);
    };
    pgData.OnGetEditControlResult = [this](TProfGrid&, int col, int row, QComboBox*, QString& text) {
        pgDataGetEditControlResult(col, row, text);
    };
    pgData_view = new TProfGridView(pgData, this);
    pgData_view->setObjectName("pgData");
    layout->addWidget(pgData_view, 1);

    cbColumnsName->setObjectName("cbColumnsName");
    // Hidden: the grid hands it out only as the edit control of header cells.
    cbColumnsName->hide();

    QWidget* p_bottom = make_ok_cancel_panel(this, bbOk, bbCancel);
    p_bottom->setFixedHeight(41);
    layout->addWidget(p_bottom);
    connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
    resize(1081, 478);
}

Tf_import_data_window::~Tf_import_data_window()
{
    // Widths are saved when the window is deleted.
    FormDestroy();
}

void Tf_import_data_window::show_header_arrows()
{
    // Static, so the arrow is drawn once, on the first call, and shared afterwards.
    static const QImage arrow = combo_arrow();
    // Starting at column 1 skips the heading of the row-number column.
    for (int col = 1; col < pgData.ColCount(); ++col) {
        pgData.set_picture(col, 0, arrow);
        pgData.set_picture_alignment(col, 0, taRightJustify);
    }
}

void Tf_import_data_window::FormShow()
{
    // The import commands name the file in the title; "Import" stands
    // only when nobody did.
    if (windowTitle().isEmpty())
        setWindowTitle(ui_text(ui_texts.import_caption));
    l_preview->setText(ui_text(ui_texts.preview) + " (" + ui_text(ui_texts.click_header_to_change_columns) + ")");
    // A table of more columns than the window was made with.
    for (int col = 0; col < pgData.ColCount(); ++col)
        pgData.set_column_min_width(col, min_width);
    show_header_arrows();
}

void Tf_import_data_window::FormClose(TCloseAction& action)
{
    // Closing is refused until OK has passed the check or Cancel was pressed.
    if (!close_permission_)
        action = caNone;
}

void Tf_import_data_window::FormDestroy()
{
    try {
        t_registry registry;
        // If the key cannot be opened, nothing is written.
        if (!registry.open_key(program_registry_key, true))
            return;
        for (int col = 0; col < pgData.ColCount(); ++col)
            registry.write_integer(width_value + std::to_string(col), pgData.column(col).width);
        registry.close_key();
    } catch (const std::exception&) {
        // Widths that cannot be kept are not worth a word at exit.
    }
}

void Tf_import_data_window::pgDataCheckBoxChanged(int row)
{
    // The tick in column 0 decides the row's colour and enabled flag.
    set_grid_row_enabled_look(pgData, row, pgData.checked(0, row));
}

void Tf_import_data_window::pgDataGetEditControl(int, int row, QComboBox*& control)
{
    if (row == 0)
        control = cbColumnsName;
}

void Tf_import_data_window::pgDataGetEditControlResult(int col, int row, QString& text)
{
    if (row != 0 || col < 1)
        return;
    const QString previous = pgData.text(col, 0);
    // Choosing the same field again, or an empty one, changes nothing.
    if (text == previous || text.isEmpty())
        return;
    // Swap example: column 2 shows Length and column 4 Width; picking Width for column 2 gives
    // column 4 Length. Only the first other column holding the field changes.
    for (int other = 1; other < pgData.ColCount(); ++other)
        if (other != col && pgData.text(other, 0) == text) {
            pgData.set_text(other, 0, previous);
            break;
        }
}

void Tf_import_data_window::bbOkClick()
{
    t_import_check_table table;
    table.col_count = pgData.ColCount();
    table.row_count = pgData.RowCount();
    table.fixed_cols = pgData.FixedCols();
    table.fixed_rows = pgData.FixedRows();
    // The check reads, and may rewrite, pgData cells through these callbacks, so any text it
    // corrects shows in the grid.
    table.heading = [this](int col) { return to_w_string(pgData.text(col, 0)).str(); };
    table.ticked = [this](int row) { return pgData.checked(0, row); };
    table.text = [this](int col, int row) { return to_w_string(pgData.text(col, row)).str(); };
    table.set_text = [this](int col, int row, const std::u16string& text) {
        pgData.set_text(col, row, to_qstring(my_w_string(text)));
    };
    const t_import_check_result result =
        check_import_table(import_parts ? t_import_kind::parts : t_import_kind::stock, table);
    // A passing check only grants permission to close; otherwise close_permission_ stays false and
    // the window stays open.
    close_permission_ = result.passed();
    if (close_permission_)
        return;
    MessageDlg(to_qstring(import_check_message(result)), mtError, mbOK);
    // The failing cell is selected, scrolled to and focused so the user can correct it at once.
    pgData.set_current_cell(result.col, result.row);
    pgData.setSelection(QRect(result.col, result.row, 1, 1));
    pgData.scroll_into_view(result.col, result.row);
    pgData.SetFocus();
}

void Tf_import_data_window::bbCancelClick()
{
    // Cancel needs no check; it only lets the window close.
    close_permission_ = true;
}

Tf_import_data_window& import_data_window()
{
    // Made on first request; free_import_data_window resets the pointer so a later call makes a
    // new one.
    if (!f_import_data_window)
        f_import_data_window = new Tf_import_data_window();
    return *f_import_data_window;
}

void free_import_data_window()
{
    delete f_import_data_window;
    f_import_data_window = nullptr;
}
