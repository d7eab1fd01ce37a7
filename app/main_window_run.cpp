// The optimisation command: Start, F9 and "x", the Runs entries that
// repeat a run by its seed, and the road from the grids through the engine
// to the results page.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <exception>
#include <initializer_list>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/optimization_progress_window.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/number_texts.h"
#include "translations/run_outcome_texts.h"
#include "translations/ui_texts.h"

namespace {

t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

// Controls in which "x" is typed text rather than a command: line and
// text editors, spin boxes, editable combo boxes and the grids, which
// start editing a cell with the key typed.
bool edits_text(const QWidget* widget)
{
    // With no focused widget, a typed x counts as a command.
    if (!widget)
        return false;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QAbstractItemView*>(widget))
        return true;
    // A combo box takes typed text only when it is editable; on a plain one, x starts the run.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return false;
}

// Focuses the grid and puts the cursor on its first data cell. With one fixed column and one fixed
// row, that cell is column 1, row 1.
void focus_first_data_cell(TProfGrid* grid)
{
    grid_widget(grid)->setFocus();
    grid->set_current_cell(grid->FixedCols(), grid->FixedRows());
}

// These are the counts of parts, extra components and stock that the two error texts below take.
t_place_counts place_counts(const t_cutting_engine& engine)
{
    t_place_counts counts;
    counts.parts = engine.parts.count();
    counts.extra_components_of_parts = engine.extra_components_of_parts.count();
    counts.stock = engine.stock.count();
    return counts;
}

// The outcome's message, if it has one.
void report_outcome(Tf_main_window& window, const t_error_with_info& outcome, const t_cutting_engine& engine)
{
    // Only codes 8 to 11 show a message; any other code passes silently.
    switch (outcome.error_code) {
    case 8:
        MessageDlg(ui_text(ui_texts.number_too_big_or_too_precise) + ": " +
                       to_qstring(fractional_to_text(outcome.fractional_info[0])),
                   mtError, mbOK);
        break;
    case 9:
        MessageDlg(ui_text(ui_texts.not_all_pieces_optimized), mtWarning, mbOK);
        window.mark_unplaced_parts();
        break;
    case 10:
        MessageDlg(QString::fromStdString(make_mixed_number_error_text(
                       outcome.int_info[0], outcome.double_info[0], outcome.int_info[1], outcome.fractional_info[0],
                       place_counts(engine))),
                   mtError, mbOK);
        break;
    case 11:
        MessageDlg(QString::fromStdString(make_fraction_rounding_error_text(
                       outcome.int_info[0], outcome.fractional_info[0], place_counts(engine),
                       engine.parameters.round_to_fractional_power_of_2_index + 1)),
                   mtError, mbOK);
        break;
    default:
        break;
    }
}

// While the engine runs the main window is disabled and the progress
// window shown. Whatever way the run is left, an exception included, the
// window comes back usable: a run that threw must not leave the program
// without input.
class t_run_screen {
public:
    // The count of exceptions already in flight is noted here. The destructor can then tell a
    // throw from inside this scope apart from a normal exit, or from an exception already being
    // handled around it.
    explicit t_run_screen(Tf_main_window& window) : window_(window), exceptions_(std::uncaught_exceptions())
    {
        if (f_optimization_progress_window) {
            f_optimization_progress_window->pb_optimization_progress->setValue(0);
            f_optimization_progress_window->show_over(&window);
        }
        // The window is disabled only after the progress window, with its bar reset to 0, is shown
        // over it.
        window.setEnabled(false);
    }
    ~t_run_screen()
    {
        // Only a window that is still disabled is restored, and the progress window is hidden
        // before input comes back.
        if (!window_.isEnabled()) {
            if (f_optimization_progress_window)
                f_optimization_progress_window->hide();
            window_.setEnabled(true);
        }
        // On a normal exit, run_optimisation clears the flag itself after reporting. Only a throw
        // skips that, so only then is the flag cleared here, which lets show_sheet work again.
        if (std::uncaught_exceptions() > exceptions_)
            window_.run_in_progress = false;
    }
    t_run_screen(const t_run_screen&) = delete;
    t_run_screen& operator=(const t_run_screen&) = delete;

private:
    Tf_main_window& window_;
    int exceptions_;
};

}  // namespace

void Tf_main_window::connect_run_and_results()
{
    QObject::connect(start_tb, &QToolButton::clicked, this, guarded([this] { start_tbClick(); }));
    QObject::connect(results_accept_undo_tb, &QToolButton::clicked, this,
                     guarded([this] { results_accept_undo_tbClick(); }));
    QObject::connect(pcMain, &QTabWidget::currentChanged, this, guarded([this](int) { update_results_toolbar(); }));
    QObject::connect(pc_results, &QTabWidget::currentChanged, this,
                     guarded([this](int) { update_results_toolbar(); }));
}

void Tf_main_window::disconnect_run_and_results()
{
    // Removes only the connections from these senders whose receiver is this window.
    for (QObject* sender : std::initializer_list<QObject*>{start_tb, results_accept_undo_tb, pcMain, pc_results, tc_sheets})
        QObject::disconnect(sender, nullptr, this, nullptr);
}

void Tf_main_window::FormKeyDown(TKey& key, TShiftState shift)
{
    (void)shift;
    if (key == VK_F9) {
        // Setting key to 0 consumes F9, so nothing else acts on it.
        key = 0;
        start_tbClick();
    }
}

void Tf_main_window::FormKeyPress(char16_t& key)
{
    // Only a lowercase x starts a run, and only outside controls that take text; the key is then
    // consumed the same way.
    if (key == u'x' && !edits_text(QApplication::focusWidget())) {
        key = 0;
        start_tbClick();
    }
}

void Tf_main_window::start_tbClick()
{
    t_parameters_2d_fractional& rectangular = cutting_engine->parameters.rectangular;
    t_parameters_1d_fractional& linear = cutting_engine->parameters.linear;
    // The seeds follow the last Runs entry. With a last tag of 4, the rectangular seed becomes 5,
    // while the linear seed is just its own value plus one. With no entries, both seeds start
    // again at 1.
    if (runs_mi->Count() > 0) {
        rectangular.random_seed = runs_mi->Items(runs_mi->Count() - 1)->Tag;
    } else {
        rectangular.random_seed = 0;
        linear.random_seed = 0;
    }
    ++rectangular.random_seed;
    ++linear.random_seed;
    // This is a fresh run, so run_optimisation adds a Runs entry for its seed.
    rerun = false;
    run_optimisation();
}

void Tf_main_window::RunMenuClick(TMenuItem* entry)
{
    // Both seeds take the entry's tag, so the run repeats exactly; rerun keeps a second entry from
    // being added.
    cutting_engine->parameters.rectangular.random_seed = entry->Tag;
    cutting_engine->parameters.linear.random_seed = entry->Tag;
    entry->set_checked(true);
    rerun = true;
    run_optimisation();
}

void Tf_main_window::run_optimisation()
{
    t_cutting_engine& engine = *cutting_engine;
    // While the Runs menu is disabled, every result is cleared first. Enabling the menu below
    // means this happens only once, until the menu is disabled again.
    if (!runs_mi->isEnabled())
        clear_all_results();
    runs_mi->setEnabled(true);

    {
        t_busy_cursor busy;
        // Rows from the first data row to the last are cleaned before the emptiness check. An
        // empty parts grid is reset and the run is refused.
        clean_parts_grid_rows(sgParts->FixedRows(), sgParts->RowCount() - 1, *sgParts, columns().parts);
    }
    if (parts_grid_is_empty(*sgParts, columns().parts)) {
        MessageDlg(ui_text(ui_texts.enter_at_least_one_piece), mtError, mbOK);
        reset_parts_grid(*sgParts);
        return;
    }
    {
        t_busy_cursor busy;
        clean_stock_grid_rows(*sgStock, columns().stock, sgStock->FixedRows(), sgStock->RowCount() - 1);
    }
    if (stock_grid_is_empty(*sgStock, columns().stock)) {
        MessageDlg(ui_text(ui_texts.not_all_pieces_optimized), mtError, mbOK);
        reset_stock_grid(*sgStock);
        return;
    }

    const bool grain = parts_cols_texture_cb->isChecked();
    {
        t_busy_cursor busy;
        // The parts are copied into the engine with the grain mark and the edge bands. A grid that
        // has rows but none of them enabled gets the focus on its first data cell.
        parts_grid_to_array(engine.parts, *sgParts, columns().parts, grain, true, &engine.edge_bands);
    }
    if (engine.parts.count_enabled_parts() == 0) {
        MessageDlg(ui_text(ui_texts.pieces_upper) + ": " + ui_text(ui_texts.data_cannot_be_empty), mtError, mbOK);
        focus_first_data_cell(sgParts);
        return;
    }
    {
        t_busy_cursor busy;
        stock_grid_to_array(engine.stock, *sgStock, grain, columns().stock);
    }
    if (engine.stock.count_enabled_items() == 0) {
        MessageDlg(ui_text(ui_texts.stock) + ": " + ui_text(ui_texts.data_cannot_be_empty), mtError, mbOK);
        focus_first_data_cell(sgStock);
        return;
    }
    bool materials_match = false;
    {
        t_busy_cursor busy;
        // The material check runs under the busy cursor; without a match, nothing is run.
        materials_match = engine.has_material_to_optimize();
    }
    if (!materials_match) {
        MessageDlg(ui_text(ui_texts.materials_do_not_match), mtInformation, mbOK);
        return;
    }

    // The flag is set before the results are cleared, so show_sheet ignores requests until the run
    // is over.
    run_in_progress = true;
    clear_results();
    results_from_file = false;
    update_results_toolbar();
    process_messages();

    t_error_with_info outcome;
    {
        // The screen's scope ends right after the run, so the window is usable again before any
        // outcome message appears.
        t_run_screen screen(*this);
        outcome = engine.run_all_materials(&report_run_progress, results_2D_GroupSimilarLayouts_mi->isChecked() ? 1 : 0,
                                           0);
    }
    report_outcome(*this, outcome, engine);

    run_in_progress = false;
    {
        t_busy_cursor busy;
        // Identical sheets are grouped only when there are sheets and the option is on, and always
        // before the results are shown.
        if (engine.sheets_2d && engine.sheets_2d->count > 0 && results_2D_GroupSimilarLayouts_mi->isChecked())
            engine.sheets_2d->group_identical_sheets();
        show_results();
    }
    // Only a fresh run adds an entry, tagged with the rectangular seed; rerun is then reset for
    // the next call.
    if (!rerun)
        add_runs_entry(engine.parameters.rectangular.random_seed);
    rerun = false;
    // Accepting is offered (state 1) when either sheets or bars came out; otherwise the state is
    // 0.
    accept_state = ((engine.sheets_2d && engine.sheets_2d->count > 0) || (engine.bars_1d && engine.bars_1d->count > 0))
                       ? 1
                       : 0;
    update_accept_button();
    update_results_toolbar();
    // Focus returns to the parts grid unless the two-panel setting is on.
    if (!settings_2_panels_mi->isChecked())
        grid_widget(sgParts)->setFocus();
}
