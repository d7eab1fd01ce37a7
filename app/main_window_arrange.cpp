// The hand editing of the shown sheet: loading it into the editing model,
// writing every edit back, the mouse handlers of the drawing and the seven
// commands of its pop-up menu.

#include "app/main_window_arrange.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include "app/main_window.h"
#include "arrange/demand_piece_info_window.h"
#include "arrange/insert_piece_command.h"
#include "arrange/layout_units.h"
#include "arrange/manual_arrange_instance.h"
#include "arrange/piece_2d_properties_window.h"
#include "arrange/sheet_transfer.h"
#include "core/results/common_multiplier.h"
#include "engine/cutting_engine.h"
#include "ui/dialog_responder.h"
#include "ui/image_control.h"
#include "ui/menu_item.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "views/sheet_layout.h"
#include "storage/app_settings.h"

// --- the host ---------------------------------------------------------------

t_solution_fractional_2d* t_main_window_editing_host::shown_sheet() { return w_.shown_sheet(); }

// Gathers the values that map between picture pixels and sheet coordinates: scale, both margins,
// picture height and the mirror checkbox. Before a picture exists it is null, so the control's own
// height stands in.
t_sheet_view t_main_window_editing_host::sheet_view() const
{
    t_sheet_view v;
    v.scale = w_.sheet_view.sheet_scale;
    v.margin_x = w_.sheet_view.sheet_margin_x;
    v.margin_y = w_.sheet_view.sheet_margin_y;
    const QImage& picture = w_.im_sheet->picture();
    v.height = picture.isNull() ? w_.im_sheet->height() : picture.height();
    v.mirror = w_.results_2D_mirror_b->isChecked();
    return v;
}

double t_main_window_editing_host::layout_multiplier() const { return w_.layout_multiplier; }

const t_parameters_2d_fractional& t_main_window_editing_host::parameters_2d() const
{
    return cutting_engine->parameters.rectangular;
}

const t_parts_fractional_or_true_shape_array& t_main_window_editing_host::parts() const
{
    return cutting_engine->parts;
}

bool t_main_window_editing_host::run_in_progress() const { return w_.run_in_progress; }
bool t_main_window_editing_host::results_read_only() const { return w_.results_from_file; }

// False when no 2D sheets exist, whatever the grouping would be.
bool t_main_window_editing_host::results_grouped() const
{
    return cutting_engine->sheets_2d && cutting_engine->sheets_2d->grouped;
}

// The marks go on the shown picture, not into the sheet's drawing: the next
// picture of the sheet has none of them.
void t_main_window_editing_host::draw_dragged_frame(const t_piece_fractional_2d& piece, int x, int y, bool rotated,
                                                    int grab_x, int grab_y)
{
    ::draw_dragged_piece_frame(w_.im_sheet->Canvas(), piece, x, y, rotated, sheet_view(), grab_x, grab_y);
}

// Does nothing without a shown sheet or for an index outside its pieces; red marks the outline,
// black restores it.
void t_main_window_editing_host::draw_piece_outline(int piece, bool red)
{
    const t_solution_fractional_2d* sheet = shown_sheet();
    if (!sheet || piece < 0 || piece >= sheet->num_pieces())
        return;
    ::draw_piece_outline(w_.im_sheet->Canvas(), sheet->pieces[static_cast<size_t>(piece)], red ? clRed : clBlack,
                         sheet_view());
}

// Same guard as for pieces, but checked against the shown sheet's cuts.
void t_main_window_editing_host::draw_cut_highlight(int cut, bool highlighted)
{
    const t_solution_fractional_2d* sheet = shown_sheet();
    if (!sheet || cut < 0 || cut >= sheet->num_cuts())
        return;
    ::draw_cut_highlight(w_.im_sheet->Canvas(), sheet->cuts[static_cast<size_t>(cut)], highlighted, sheet_view());
}

void t_main_window_editing_host::show_status_text(const my_w_string& text)
{
    w_.StatusBar1->showMessage(to_qstring(text));
}

// Each of the seven menu entries is enabled or disabled from the choice; x and y are in the image
// control's coordinates and are mapped to screen coordinates for the menu.
void t_main_window_editing_host::open_popup(const t_popup_choice& choice, int x, int y)
{
    const t_popup_items& i = choice.items;
    w_.delete_piece_mi->setEnabled(i.delete_piece);
    w_.insert_piece_mi->setEnabled(i.insert_piece);
    w_.change_cut_orientation_mi->setEnabled(i.change_cut_orientation);
    w_.remove_cut_mi->setEnabled(i.remove_cut);
    w_.WasteLabel_mi->setEnabled(i.waste_label);
    w_.print_sticker_mi->setEnabled(i.print_sticker);
    w_.piece_properties_mi->setEnabled(i.piece_properties);
    // Opens without waiting: the chosen command arrives as a click.
    w_.pm_layout->popup(w_.im_sheet->mapToGlobal(QPoint(x, y)));
}

void t_main_window_editing_host::show_error(const my_w_string& text)
{
    MessageDlg(to_qstring(text), mtError, mbOK);
}

// The neighbour calls only forward to the window, so the editing code can redraw and refill
// statistics without knowing the window.
void t_main_window_editing_neighbours::redraw_sheet() { w_.redraw_sheet(); }
void t_main_window_editing_neighbours::mark_unplaced_parts() { w_.mark_unplaced_parts(); }
void t_main_window_editing_neighbours::fill_statistics_2d() { w_.fill_statistics_2d(); }
void t_main_window_editing_neighbours::fill_edge_bands_statistics() { w_.fill_edge_bands_statistics(); }
void t_main_window_editing_neighbours::fill_extra_components_statistics()
{
    w_.fill_extra_components_statistics();
}
void t_main_window_editing_neighbours::fill_price_summary() { w_.fill_price_summary(); }

// --- the main window ----------------------------------------------------------

namespace {

// Callback handed to the model together with the window pointer; the cast is correct only because
// set_up_hand_editing passes this same window as that pointer.
void write_back_into_window(void* window)
{
    static_cast<Tf_main_window*>(window)->write_back_sheet();
}

}  // namespace

// Uses the outside manual_arrange_2d when one exists and otherwise creates an own model; this must
// run before arrange_model is called, since arrange_model dereferences the own model whenever
// manual_arrange_2d is null.
void Tf_main_window::set_up_hand_editing()
{
    if (!manual_arrange_2d)
        own_arrange_model_ = std::make_unique<t_manual_arrange_2d>();
    arrange_model().set_owner_window(this, &write_back_into_window);
    editing_host_ = std::make_unique<t_main_window_editing_host>(*this);
    editing_neighbours = std::make_unique<t_main_window_editing_neighbours>(*this);
    sheet_mouse_editing_ = new t_sheet_mouse_editing(im_sheet, pTmp, arrange_model(), *editing_host_);
    // The waste label entry starts disabled; open_popup and the label command switch it on and off
    // afterwards.
    WasteLabel_mi->setEnabled(false);
    connect(delete_piece_mi, &QAction::triggered, this, [this] { delete_piece_miClick(); });
    connect(insert_piece_mi, &QAction::triggered, this, [this] { insert_piece_miClick(); });
    connect(change_cut_orientation_mi, &QAction::triggered, this, [this] { change_cut_orientation_miClick(); });
    connect(remove_cut_mi, &QAction::triggered, this, [this] { remove_cut_miClick(); });
    connect(WasteLabel_mi, &QAction::triggered, this, [this] { WasteLabel_miClick(); });
    connect(print_sticker_mi, &QAction::triggered, this, [this] { print_sticker_miClick(); });
    connect(piece_properties_mi, &QAction::triggered, this, [this] { piece_properties_miClick(); });
}

// Prefers the outside model, so a manual_arrange_2d set after set_up_hand_editing replaces the own
// model from then on.
t_manual_arrange_2d& Tf_main_window::arrange_model() const
{
    return manual_arrange_2d ? *manual_arrange_2d : *own_arrange_model_;
}

t_sheet_mouse_editing* Tf_main_window::sheet_editor() const { return sheet_mouse_editing_; }

// The current tab's index is the sheet index; with no engine, no sheets or no selected tab (index
// -1) the result is null.
t_solution_fractional_2d* Tf_main_window::shown_sheet() const
{
    if (!cutting_engine || !cutting_engine->sheets_2d)
        return nullptr;
    const int index = tc_sheets->currentIndex();
    if (index < 0 || index >= cutting_engine->sheets_2d->count)
        return nullptr;
    return cutting_engine->sheets_2d->at(index);
}

// Loading is skipped while a run is in progress or when no sheet is given.
void Tf_main_window::load_sheet_into_arranger(t_solution_fractional_2d* sheet)
{
    if (run_in_progress || !sheet)
        return;
    // A sheet that does not scale into whole layout units is not edited.
    load_sheet_into_model(arrange_model(), *sheet, cutting_engine->parameters.rectangular, layout_multiplier);
}

// Bundles the parts grid, its column layout, the grain checkbox and the edge band catalogue, which
// write-back and edge band lookup both need.
t_parts_grid_source Tf_main_window::parts_grid_source() const
{
    return t_parts_grid_source{sgParts, &app_settings.ui_settings.columns.parts,
                               parts_cols_texture_cb->isChecked(), &cutting_engine->edge_bands};
}

// Reached through write_back_into_window after the model changes. The sheet is rewritten only when
// one is shown and the model has a layout, but the redraw and statistics below run either way.
void Tf_main_window::write_back_sheet()
{
    t_solution_fractional_2d* sheet = shown_sheet();
    if (sheet && arrange_model().layout()) {
        const t_write_back_job job{&cutting_engine->parameters.rectangular, layout_multiplier,
                                   &cutting_engine->stock, cutting_engine->fraction_check_index};
        write_back_sheet_from_model(arrange_model(), *sheet, parts_grid_source(), job);
    }
    // The mouse editor is told first, and the hovered cut is cleared, so no highlight keeps
    // pointing into the layout as it was before the rewrite.
    sheet_mouse_editing_->sheet_rewritten();
    sheet_view.hovered_cut = -1;
    editing_neighbours->redraw_sheet();

    // Statistics are recomputed before the grids are refilled, and part colours are reset before
    // unplaced parts are marked again; the wait cursor covers the whole step.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cutting_engine->compute_statistics_2d();
    reset_parts_grid_colours();
    editing_neighbours->mark_unplaced_parts();
    editing_neighbours->fill_statistics_2d();
    editing_neighbours->fill_edge_bands_statistics();
    editing_neighbours->fill_extra_components_statistics();
    editing_neighbours->fill_price_summary();
    QApplication::restoreOverrideCursor();
}

t_edge_bands_4_edges_type Tf_main_window::part_edge_bands_as_placed(int part_id, bool rotated) const
{
    return ::part_edge_bands_as_placed(parts_grid_source(), part_id, rotated);
}

// Editing needs a shown sheet that is not accepted, which_optimization_engine equal to 0 and a
// layout in the model.
bool Tf_main_window::shown_sheet_editable() const
{
    const t_solution_fractional_2d* sheet = shown_sheet();
    return sheet && !sheet->accepted && cutting_engine->parameters.rectangular.which_optimization_engine == 0 &&
           arrange_model().layout();
}

namespace {

// -1 in each field means nothing is chosen, and the commands below return early on such values.
void clear_popup_selection(t_sheet_mouse_editing& e)
{
    e.popup_cut = -1;
    e.popup_piece = -1;
    e.popup_waste = -1;
}

}  // namespace

void Tf_main_window::delete_piece_miClick()
{
    t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    const t_solution_fractional_2d* sheet = shown_sheet();
    // Short-circuit order matters: shown_sheet_editable is false for a null sheet, so sheet is
    // never dereferenced when it is null.
    if (!shown_sheet_editable() || e.popup_piece < 0 || e.popup_piece >= sheet->num_pieces())
        return;
    parts_modified = true;
    arrange_model().delete_piece(e.popup_piece);
    // The outline index is cleared because the deleted piece's index no longer names the same
    // piece.
    e.outlined_piece = -1;
    clear_popup_selection(e);
}

void Tf_main_window::insert_piece_miClick()
{
    t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    t_solution_fractional_2d* sheet = shown_sheet();
    if (!shown_sheet_editable() || e.popup_waste < 0)
        return;
    // The part entry window is created on first use and then reused; cancelling it only clears the
    // pop-up choice.
    if (!f_PiesaComanda_window)
        f_PiesaComanda_window = new Tf_PiesaComanda_window(this);
    if (f_PiesaComanda_window->ShowModal() != mrOk) {
        clear_popup_selection(e);
        return;
    }
    t_part_fractional_or_true_shape part;
    part.set_defaults();
    f_PiesaComanda_window->read_part(part);

    t_insert_job job;
    job.sheet = sheet;
    job.waste = e.popup_waste;
    job.parameters = &cutting_engine->parameters.rectangular;
    job.grid = sgParts;
    job.columns = &app_settings.ui_settings.columns.parts;
    job.use_grain_column = parts_cols_texture_cb->isChecked();
    job.parts = &cutting_engine->parts;
    job.catalogue = &cutting_engine->edge_bands;
    job.model = &arrange_model();
    job.multiplier = &layout_multiplier;
    // reload reloads the same sheet into the model, and before_placing resets the part colours;
    // insert_part_into_waste decides when each one runs.
    job.reload = [this, sheet] { load_sheet_into_arranger(sheet); };
    job.before_placing = [this] { reset_parts_grid_colours(); };
    const t_insert_outcome outcome = insert_part_into_waste(part, job);
    const t_ui_texts& t = ui_texts;
    // A failed multiplier gets the too-big-or-too-precise message, a part that does not fit gets
    // the generic error, and any other outcome marks the parts as changed.
    if (outcome == t_insert_outcome::multiplier_failed) {
        MessageDlg(ui_text(t.number_too_big_or_too_precise), mtError, mbOK);
    } else if (outcome == t_insert_outcome::does_not_fit) {
        MessageDlg(ui_text(t.error), mtError, mbOK);
    } else {
        parts_modified = true;
        update_parts_toolbar();
    }
    WasteLabel_mi->setEnabled(false);
    clear_popup_selection(e);
}

void Tf_main_window::change_cut_orientation_miClick()
{
    t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    const t_solution_fractional_2d* sheet = shown_sheet();
    if (!shown_sheet_editable() || e.popup_cut < 0)
        return;
    const t_sheet_view v = editing_host_->sheet_view();
    // drag_frame_x and drag_frame_y are turned from picture pixels into sheet coordinates through
    // the same view that drew the sheet.
    double x = screen_to_sheet_x(e.drag_frame_x, v.scale, v.margin_x);
    double y = screen_to_sheet_y(e.drag_frame_y, v.scale, v.margin_y, v.height, v.mirror);
    // With trimming done first, the point is measured from the trimmed edge: a click at sheet x
    // 112.5 with a left trim of 12.5 becomes 100.
    if (cutting_engine->parameters.rectangular.trim_everything_from_beginning) {
        x -= sheet->sheet.trim.left_thick.to_double();
        y -= sheet->sheet.trim.top_thick.to_double();
    }
    int px = 0, py = 0;
    // model_cut_index maps the drawn cut to the model's numbering, which depends on num_trims; a
    // negative result, or a point that does not convert to layout units, leaves the sheet
    // unchanged.
    const int cut = model_cut_index(e.popup_cut, sheet->num_trims);
    if (cut >= 0 && to_layout_units(x, layout_multiplier, px) && to_layout_units(y, layout_multiplier, py)) {
        uint8_t ok = 0;
        arrange_model().change_cut_orientation(cut, px, py, ok);
    }
    clear_popup_selection(e);
}

void Tf_main_window::remove_cut_miClick()
{
    t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    const t_solution_fractional_2d* sheet = shown_sheet();
    if (!shown_sheet_editable() || e.popup_cut < 0)
        return;
    const int cut = model_cut_index(e.popup_cut, sheet->num_trims);
    // ok starts at 0, so a negative index or a refusal from can_remove_cut leaves the cut in
    // place.
    uint8_t ok = 0;
    if (cut >= 0)
        arrange_model().can_remove_cut(cut, ok);
    if (ok)
        arrange_model().remove_cut(cut);
    clear_popup_selection(e);
}

void Tf_main_window::WasteLabel_miClick()
{
    t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    t_solution_fractional_2d* sheet = shown_sheet();
    // Not limited to editable sheets: labels can be set on accepted sheets too, as long as the
    // waste index is inside the shown sheet.
    if (sheet && e.popup_waste >= 0 && e.popup_waste < sheet->num_wastes()) {
        t_waste_fractional_2d& waste = sheet->wastes[static_cast<size_t>(e.popup_waste)];
        const t_ui_texts& t = ui_texts;
        QString value = waste.label.is_empty() ? ui_text(t.label) : to_qstring(waste.label);
        if (InputQuery(ui_text(t.label), ui_text(t.input_the_label), value)) {
            // Blank input keeps the old label, but the sheet is still redrawn because the dialog
            // was confirmed.
            if (!value.trimmed().isEmpty())
                waste.label = to_w_string(value.trimmed());
            editing_neighbours->redraw_sheet();
        }
    }
    // The entry is disabled after every use, whether or not a label was set.
    WasteLabel_mi->setEnabled(false);
}

void Tf_main_window::print_sticker_miClick()
{
    const t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    const t_solution_fractional_2d* sheet = shown_sheet();
    if (!sheet || e.popup_piece < 0 || e.popup_piece >= sheet->num_pieces())
        return;
    // Prints for the chosen piece and passes along the sheet's quantity and material; no
    // editability check applies.
    editing_neighbours->print_piece_stickers(sheet->pieces[static_cast<size_t>(e.popup_piece)], sheet->quantity,
                                             sheet->sheet.material);
}

void Tf_main_window::piece_properties_miClick()
{
    const t_sheet_mouse_editing& e = *sheet_mouse_editing_;
    const t_solution_fractional_2d* sheet = shown_sheet();
    if (!sheet || e.popup_piece < 0 || e.popup_piece >= sheet->num_pieces())
        return;
    // The properties window is created on first use and reused; it is filled with the chosen piece
    // before it is shown modally.
    if (!f_piece_2d_properties_window)
        f_piece_2d_properties_window = new Tf_piece_2d_properties_window(this);
    f_piece_2d_properties_window->show_piece(sheet->pieces[static_cast<size_t>(e.popup_piece)]);
    f_piece_2d_properties_window->ShowModal();
}
