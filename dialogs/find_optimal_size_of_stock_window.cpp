/*
 * Builds the optimal stock size dialog and runs its search. The constructor creates the widgets,
 * lays them out and wires the handlers. FormShow refills the material combo from the engine's
 * parts, which also loads the range edits. Start validates the six range texts into plan and
 * passes the engine, plan and a set of event callbacks to search_.run. Those callbacks add rows to
 * rows_ and the grid and move the progress bar, so the grid, rows_ and the buttons all change from
 * inside that one call. The flags searching_, close_after_search_ and filling_ guard the handlers
 * that can fire while the window is changing its own widgets or is inside a search.
 */
#include "dialogs/find_optimal_size_of_stock_window.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "dialogs/size_edit_checks.h"
#include "engine/cutting_engine.h"
#include "optim1d/tovr1d_interface.h"
#include "optim2d/tovr_2d_int_interface.h"
#include "reports/statistics_sorting.h"
#include "storage/app_settings.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/clipboard.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

// Starts as nullptr; nothing in this file assigns it.
Tf_FindOptimalSizeOfStock_window* f_FindOptimalSizeOfStock_window = nullptr;

namespace {

// Length, width, quantity, utilization %, waste and waste %, in the order of the headers set in
// apply_language and of the cells filled by add_row.
constexpr int column_count = 6;
constexpr int length_column = 0;
// The columns up to width_column are text columns, because their cells show the size texts; the
// rest are number columns.
constexpr int width_column = 1;

// Converts an edit's text to the engine's string type, as the range checks and range_texts need
// it.
my_w_string text_of(const QLineEdit* edit)
{
    return to_w_string(edit->text());
}

}  // namespace

// Members are built in declaration order: the grid, then both optimisers, then search_, so the
// optimisers already exist when search_ is handed them.
Tf_FindOptimalSizeOfStock_window::Tf_FindOptimalSizeOfStock_window(QWidget* parent)
    : TForm(parent),
      pgOptimalLength(column_count, 1, 0, 1),
      linear_optimiser(std::make_unique<t_tovr1d_interface>()),
      rectangular_optimiser(std::make_unique<t_tovr_2d_int_interface>()),
      search_(*linear_optimiser, *rectangular_optimiser)
{
    setObjectName("f_FindOptimalSizeOfStock_window");
    resize(620, 520);

    lMaterialName = new QLabel(this);
    cbMaterialName = new TComboBox(this);
    cbMaterialName->setSorted(true);
    cbMaterialName->setEditable(false);

    // Creates a child line edit with its starting text and object name.
    const auto edit = [this](const char* name, const char* design_text) {
        auto* e = new QLineEdit(QString::fromLatin1(design_text), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    // Starting texts are only placeholders: 0 for the bounds and 1 for the steps, until
    // cbMaterialNameChange writes a material's default ranges.
    eMinLengthRange = edit("eMinLengthRange", "0");
    eMaxLengthRange = edit("eMaxLengthRange", "0");
    eStepLengthRange = edit("eStepLengthRange", "1");
    eMinWidthRange = edit("eMinWidthRange", "0");
    eMaxWidthRange = edit("eMaxWidthRange", "0");
    eStepWidthRange = edit("eStepWidthRange", "1");
    lMinLengthRange = new QLabel(this);
    lMaxLengthRange = new QLabel(this);
    lStepLengthRange = new QLabel(this);
    lMinWidthRange = new QLabel(this);
    lMaxWidthRange = new QLabel(this);
    lStepWidthRange = new QLabel(this);

    bbStartFindOptimalLength = new TButton(QString(), this);
    bbStartFindOptimalLength->setObjectName("bbStartFindOptimalLength");
    bbStopFindOptimalLength = new TButton(QString(), this);
    bbStopFindOptimalLength->setObjectName("bbStopFindOptimalLength");
    // Stop is enabled only while a search runs; Start enables it and turns it off again.
    bbStopFindOptimalLength->setEnabled(false);
    pbOptimalLength = new QProgressBar(this);
    // Percent range until the search's begin event replaces the maximum with its own count.
    pbOptimalLength->setRange(0, 100);
    pbOptimalLength->setValue(0);
    pbOptimalLength->setTextVisible(false);

    // Every column is read-only and sortable, and cell row 0, the header row that apply_language
    // fills, is painted yellow.
    for (int col = 0; col < column_count; ++col) {
        pgOptimalLength.set_column_min_width(col, 10);
        pgOptimalLength.set_column_width(col, 80);
        pgOptimalLength.set_column_sortable(col, true);
        pgOptimalLength.set_column_read_only(col, true);
        pgOptimalLength.set_column_format(col, col <= width_column ? TColumnFormat::text : TColumnFormat::number);
        pgOptimalLength.set_cell_color(col, 0, clYellow);
    }
    pgOptimalLength.setEditable(false);
    // Sorting goes through compare_rows, which compares the stored row values instead of the cell
    // texts.
    pgOptimalLength.OnCompareCells = [this](TProfGrid&, int col, int row1, int row2) {
        return compare_rows(col, row1, row2);
    };
    // Only the copy key is handled: it puts the selection's text on the clipboard and marks the
    // key consumed; every other key passes on to the grid.
    pgOptimalLength.OnKeyDown = [](TProfGrid& grid, TKey key, TShiftState shift, bool& consumed) {
        if (!is_copy_key(key, shift))
            return;
        set_clipboard_text(grid_selection_text(grid));
        consumed = true;
    };
    pgOptimalLength_view = new TProfGridView(pgOptimalLength, this);
    pgOptimalLength_view->setObjectName("pgOptimalLength");
    pgOptimalLength_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click can enable Add to stock once a result row is selected; see pgOptimalLengthClick.
    connect(pgOptimalLength_view, &QAbstractItemView::clicked, this, guarded([this] { pgOptimalLengthClick(); }));

    // Add to stock starts disabled, since there is no result row to add until a search or a click
    // enables it.
    bb_add_to_stock = new TButton(QString(), this, mrOk);
    bb_add_to_stock->setObjectName("bb_add_to_stock");
    bb_add_to_stock->setEnabled(false);
    bbCancel = new TButton(QString(), this, mrCancel);
    bbCancel->setObjectName("bbCancel");
    bbCancel->Cancel = true;

    auto* ranges = new QGridLayout;
    ranges->addWidget(lMaterialName, 0, 0);
    ranges->addWidget(cbMaterialName, 0, 1, 1, 3);
    const QLabel* labels[2][3] = {{lMinLengthRange, lMaxLengthRange, lStepLengthRange},
                                  {lMinWidthRange, lMaxWidthRange, lStepWidthRange}};
    QLineEdit* const edits[2][3] = {{eMinLengthRange, eMaxLengthRange, eStepLengthRange},
                                    {eMinWidthRange, eMaxWidthRange, eStepWidthRange}};
    for (int line = 0; line < 2; ++line) {
        for (int i = 0; i < 3; ++i) {
            // The array holds const pointers, and addWidget needs a non-const one.
            ranges->addWidget(const_cast<QLabel*>(labels[line][i]), 1 + 2 * line, i + 1);
            ranges->addWidget(edits[line][i], 2 + 2 * line, i + 1);
        }
    }
    auto* run_buttons = new QHBoxLayout;
    run_buttons->addWidget(bbStartFindOptimalLength);
    run_buttons->addWidget(bbStopFindOptimalLength);
    run_buttons->addWidget(pbOptimalLength, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(bb_add_to_stock);
    bottom->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ranges);
    layout->addLayout(run_buttons);
    layout->addWidget(pgOptimalLength_view, 1);
    layout->addLayout(bottom);

    // While FormShow clears and refills the combo, filling_ suppresses the index changes that each
    // item causes; FormShow then calls cbMaterialNameChange once itself.
    connect(cbMaterialName, &QComboBox::currentIndexChanged, this, guarded([this] {
                if (!filling_)
                    cbMaterialNameChange();
            }));
    // Each of the six range edits empties the results when its text changes, and is checked when
    // the user leaves it.
    for (QLineEdit* e : range_edits()) {
        // All six edits share this one handler, whatever its name says.
        connect(e, &QLineEdit::textChanged, this, guarded([this] { eMinLengthRangeChange(); }));
        const bool width_edit = e == eMinWidthRange || e == eMaxWidthRange || e == eStepWidthRange;
        // Width edits go to eMinWidthRangeExit, which checks them only for a rectangular material;
        // length edits are always checked.
        on_edit_exit(e, [this, e, width_edit] {
            if (width_edit)
                eMinWidthRangeExit(e);
            else
                eMaxLengthRangeExit(e);
        });
    }
    connect(bbStartFindOptimalLength, &QPushButton::clicked, this,
            guarded([this] { bbStartFindOptimalLengthClick(); }));
    connect(bbStopFindOptimalLength, &QPushButton::clicked, this, guarded([this] { bbStopFindOptimalLengthClick(); }));

    // Sets the texts once at construction; FormShow sets them again for each showing.
    apply_language();
}

Tf_FindOptimalSizeOfStock_window::~Tf_FindOptimalSizeOfStock_window()
{
    FormDestroy();
}

// Releases both optimisers; afterwards both pointers are null.
void Tf_FindOptimalSizeOfStock_window::FormDestroy()
{
    linear_optimiser.reset();
    rectangular_optimiser.reset();
}

// The order must match the indices of t_range_texts, since range_texts, default ranges,
// refusal.focus_edit and length_step_edit or width_step_edit all index by it: length min, max,
// step, then width min, max, step.
std::array<QLineEdit*, range_edit_count> Tf_FindOptimalSizeOfStock_window::range_edits() const
{
    return {eMinLengthRange, eMaxLengthRange, eStepLengthRange, eMinWidthRange, eMaxWidthRange, eStepWidthRange};
}

t_range_texts Tf_FindOptimalSizeOfStock_window::range_texts() const
{
    t_range_texts texts;
    const auto edits = range_edits();
    for (int i = 0; i < range_edit_count; ++i)
        texts[i] = text_of(edits[i]);
    return texts;
}

// The kind is stored as item data in FormShow. With no current item Qt returns an invalid variant,
// which toInt turns into 0.
int Tf_FindOptimalSizeOfStock_window::material_kind() const
{
    return cbMaterialName->currentData().toInt();
}

void Tf_FindOptimalSizeOfStock_window::apply_language()
{
    setWindowTitle(ui_text(ui_texts.find_optimal_stock_size));
    lMaterialName->setText(ui_text(ui_texts.material));
    lMinLengthRange->setText(ui_text(ui_texts.minimal_length));
    lMaxLengthRange->setText(ui_text(ui_texts.maximal_length));
    lStepLengthRange->setText(ui_text(ui_texts.step));
    lMinWidthRange->setText(ui_text(ui_texts.minimal_width));
    lMaxWidthRange->setText(ui_text(ui_texts.max_width));
    lStepWidthRange->setText(ui_text(ui_texts.step));
    bbStartFindOptimalLength->setText(ui_text(ui_texts.start));
    bbStopFindOptimalLength->setText(ui_text(ui_texts.stop));
    bb_add_to_stock->setText(ui_text(ui_texts.append_to_stock));
    bb_add_to_stock->setToolTip(ui_text(ui_texts.append_size_to_stock));
    bbCancel->setText(ui_text(ui_texts.cancel));
    // The percent sign is appended to the utilization header and to the second waste header only.
    const QString headers[column_count] = {ui_text(ui_texts.length),
                                           ui_text(ui_texts.width),
                                           ui_text(ui_texts.quantity),
                                           ui_text(ui_texts.utilization_of_parts) + " %",
                                           ui_text(ui_texts.waste),
                                           ui_text(ui_texts.waste) + " %"};
    for (int col = 0; col < column_count; ++col)
        pgOptimalLength.set_text(col, 0, headers[col]);
}

void Tf_FindOptimalSizeOfStock_window::FormShow()
{
    QFont font;
    // The grid font comes from the UI settings on each showing, so a font changed since the last
    // showing takes effect.
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    pgOptimalLength.setFont(font);
    apply_language();
    {
        filling_ = true;
        cbMaterialName->clear();
        // The combo is sorted, so add_item's returned index, not the last position, is where the
        // kind is stored.
        for (const t_stock_size_material& material : stock_size_materials(cutting_engine->parts)) {
            const int index = cbMaterialName->add_item(to_qstring(material.name));
            cbMaterialName->setItemData(index, material.kind);
        }
        filling_ = false;
    }
    // Adding the first item already made it current while filling_ was set, so this usually emits
    // nothing.
    if (cbMaterialName->count() > 0)
        cbMaterialName->setCurrentIndex(0);
    // Called directly so the ranges load in any case; with no materials it only empties the
    // results.
    cbMaterialNameChange();
    cbMaterialName->setFocus();
    pbOptimalLength->setMinimum(0);
    pbOptimalLength->setValue(0);
    empty_results();
    // Clears a stop request left from an earlier search, together with any pending close.
    search_.stop_requested = 0;
    close_after_search_ = false;
}

void Tf_FindOptimalSizeOfStock_window::FormCloseQuery(bool& can_close)
{
    // With no search running, can_close is left as the caller passed it.
    if (!searching_)
        return;
    // The optimiser is still inside its run below this handler: stop it and
    // close once the search has returned.
    bbStopFindOptimalLengthClick();
    // The Start handler reads this after search_.run returns and ends the window with mrCancel.
    close_after_search_ = true;
    can_close = false;
}

void Tf_FindOptimalSizeOfStock_window::empty_results()
{
    // Drops every row below the fixed header rows; rows_ is cleared with them, so no grid row
    // keeps an index into the old vector.
    pgOptimalLength.setRowCount(pgOptimalLength.FixedRows());
    rows_.clear();
    bb_add_to_stock->setEnabled(false);
}

void Tf_FindOptimalSizeOfStock_window::cbMaterialNameChange()
{
    // With no material selected (index -1), the edits keep their texts and only the results are
    // emptied.
    if (cbMaterialName->currentIndex() >= 0) {
        const t_range_texts texts =
            default_stock_size_ranges(cutting_engine->parts, to_w_string(cbMaterialName->currentText()));
        const auto edits = range_edits();
        for (int i = 0; i < range_edit_count; ++i)
            edits[i]->setText(to_qstring(texts[i]));
    }
    empty_results();
}

void Tf_FindOptimalSizeOfStock_window::eMinLengthRangeChange()
{
    // A search fills the grid while the edits keep their texts; only the
    // user's changes empty it.
    if (!searching_)
        empty_results();
}

void Tf_FindOptimalSizeOfStock_window::check_range_edit(QLineEdit* edit)
{
    // range_text_fault gives null for an acceptable text and otherwise a UTF-8 message, which is
    // shown as an error.
    if (const char* fault = range_text_fault(text_of(edit)))
        MessageDlg(qstring_from_utf8(fault), mtError, mbOK);
}

void Tf_FindOptimalSizeOfStock_window::eMaxLengthRangeExit(QLineEdit* edit)
{
    check_range_edit(edit);
}

void Tf_FindOptimalSizeOfStock_window::eMinWidthRangeExit(QLineEdit* edit)
{
    // Width edits are validated on exit only when the current material is rectangular; for other
    // kinds their texts are left unchecked.
    if (material_kind() == stock_material_rectangular)
        check_range_edit(edit);
}

void Tf_FindOptimalSizeOfStock_window::bbStartFindOptimalLengthClick()
{
    // search_.run processes events, so this handler can be entered again during a search; the flag
    // turns that away.
    if (searching_)
        return;
    empty_results();
    t_range_texts texts = range_texts();
    // replace_zero_steps returns true when it rewrote a step in texts; both step edits then show
    // the rewritten values, so the edits match what the search uses.
    if (replace_zero_steps(texts)) {
        eStepLengthRange->setText(to_qstring(texts[length_step_edit]));
        eStepWidthRange->setText(to_qstring(texts[width_step_edit]));
    }
    // The steps are corrected even when there is no material; only then does Start stop.
    if (cbMaterialName->currentIndex() < 0)
        return;
    const t_stock_size_material material{to_w_string(cbMaterialName->currentText()), material_kind()};
    t_stock_size_refusal refusal;
    // On success plan holds the values read; on refusal the message is shown and focus_edit, when
    // it is 0 or more, picks the edit to focus through range_edits.
    if (!check_stock_size_start(*cutting_engine, texts, material, plan, refusal)) {
        MessageDlg(qstring_from_utf8(refusal.message.c_str()), mtError, mbOK);
        if (refusal.focus_edit >= 0)
            range_edits()[refusal.focus_edit]->setFocus(Qt::OtherFocusReason);
        return;
    }

    t_stock_size_search::t_events events;
    events.begin = [this](int maximum) { pbOptimalLength->setRange(0, maximum); };
    events.row = [this](const t_stock_size_row& row) { add_row(row); };
    events.progress = [this](int position) { pbOptimalLength->setValue(position); };
    // Letting events run inside the search is what makes Stop, closing and repainting work, and
    // why the handlers check searching_.
    events.process_messages = [] { process_messages(); };

    searching_ = true;
    bbStopFindOptimalLength->setEnabled(true);
    bbStartFindOptimalLength->setEnabled(false);
    {
        t_busy_cursor busy;
        pbOptimalLength->setValue(0);
        search_.run(*cutting_engine, plan, events);
        // Add to stock is enabled as soon as any result row exists; selected_row_to_stock does
        // nothing while no result row is selected.
        if (pgOptimalLength.RowCount() > pgOptimalLength.FixedRows())
            bb_add_to_stock->setEnabled(true);
    }
    searching_ = false;
    bbStopFindOptimalLength->setEnabled(false);
    bbStartFindOptimalLength->setEnabled(true);
    // A close requested during the search ends the window now that the optimiser has returned.
    if (close_after_search_) {
        close_after_search_ = false;
        setModalResult(mrCancel);
    }
}

void Tf_FindOptimalSizeOfStock_window::bbStopFindOptimalLengthClick()
{
    // Stop only disables itself and raises the flag; the running search reads stop_requested and
    // returns.
    bbStopFindOptimalLength->setEnabled(false);
    search_.stop_requested = 1;
}

void Tf_FindOptimalSizeOfStock_window::add_row(const t_stock_size_row& row)
{
    // The row's index in rows_, taken before the push, is stored as the grid row's data. For
    // example, the third row received gets 2, and keeps it wherever a sort moves it.
    const int index = static_cast<int>(rows_.size());
    rows_.push_back(row);
    const int r = pgOptimalLength.append_row();
    pgOptimalLength.setRowData(r, index);
    pgOptimalLength.set_text(length_column, r, to_qstring(row.length_text));
    pgOptimalLength.set_text(width_column, r, to_qstring(row.width_text));
    // Quantity is set as a number; the three figures go in as texts made by
    // stock_size_number_text.
    pgOptimalLength.set_value(2, r, row.quantity);
    pgOptimalLength.set_text(3, r, to_qstring(stock_size_number_text(row.utilization)));
    pgOptimalLength.set_text(4, r, to_qstring(stock_size_number_text(row.waste)));
    pgOptimalLength.set_text(5, r, to_qstring(stock_size_number_text(row.waste_percent)));
}

// Rows compare by the values they keep, so that sizes written as fractions
// and figures written with a decimal comma sort by size.
int Tf_FindOptimalSizeOfStock_window::compare_rows(int col, int row1, int row2) const
{
    const auto value = [&](int row) {
        // Grid rows map to rows_ through their row data, not their current position.
        const int index = pgOptimalLength.RowData(row).toInt();
        const t_stock_size_row& r = rows_.at(static_cast<std::size_t>(index));
        switch (col) {
        case length_column:
            return r.length.to_double();
        case width_column:
            return r.width.to_double();
        case 2:
            return static_cast<double>(r.quantity);
        case 3:
            return r.utilization;
        case 4:
            return r.waste;
        // The default case serves the last column, waste percent.
        default:
            return r.waste_percent;
        }
    };
    const double a = value(row1);
    const double b = value(row2);
    // Yields -1, 0 or 1. Equal values give 0, and so does a comparison with a NaN, since neither
    // test is true.
    return a < b ? -1 : (b < a ? 1 : 0);
}

void Tf_FindOptimalSizeOfStock_window::pgOptimalLengthClick()
{
    // Rows clicked while the search still adds them wait for its end, so
    // that the window cannot close with OK under a running optimiser.
    if (!searching_ && has_selected_result_row())
        bb_add_to_stock->setEnabled(true);
}

bool Tf_FindOptimalSizeOfStock_window::has_selected_result_row() const
{
    // A result row must lie below the fixed header rows and within the row count.
    const int top = pgOptimalLength.Selection().top();
    return top >= pgOptimalLength.FixedRows() && top < pgOptimalLength.RowCount();
}

void Tf_FindOptimalSizeOfStock_window::selected_row_to_stock(t_stock_fractional_or_true_shape& item) const
{
    if (!has_selected_result_row())
        return;
    // Reads the stored index, so this works whatever order a sort has left the rows in.
    const int index = pgOptimalLength.RowData(pgOptimalLength.Selection().top()).toInt();
    const t_stock_size_row& row = rows_.at(static_cast<std::size_t>(index));
    item.length = row.length;
    item.width = row.width;
    item.quantity = row.quantity;
    // The material is the one plan recorded at the last Start, not the combo's current text.
    item.material = plan.material;
    item.use_it = 1;
}
