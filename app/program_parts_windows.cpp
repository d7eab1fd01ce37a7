/*
 * Carries the parts grid's requests to the program's own dialogs and labels printer. Each method
 * first checks that the window or object it needs exists; when one is missing it returns false, as
 * a Cancel would, and the grid keeps its values. When the person confirms, the dialog writes the
 * edited values back through the reference the grid passed in.
 */
#include "app/program_parts_windows.h"

#include "dialogs/extra_components_from_demand_window.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "engine/cutting_engine.h"
#include "app/main_window.h"
#include "reports/adhesive_labels_settings_windows.h"
#include "reports/label_commands.h"
#include "storage/app_settings.h"
#include "ui/dialog_responder.h"
#include "ui/printer.h"

bool t_program_parts_windows::edit_edge_bands(t_sides_dialog_values& values)
{
    // The engine must exist as well as the dialog, because the dialog lists the engine's edge-band
    // catalogue; the short-circuit keeps a null engine from being touched.
    return fSetEdgeBand && cutting_engine && fSetEdgeBand->edit(values, cutting_engine->edge_bands);
}

bool t_program_parts_windows::edit_grinding(t_sides_dialog_values& values)
{
    return fSetGrinding && fSetGrinding->edit(values);
}

bool t_program_parts_windows::edit_demand_label_settings(t_adhesive_labels_settings& settings)
{
    return f_adhesive_labels_parts_settings_window &&
           edit_label_settings(*f_adhesive_labels_parts_settings_window, settings);
}

bool t_program_parts_windows::print_demand_labels(const t_parts_fractional_or_true_shape_array& parts,
                                                  const t_adhesive_labels_settings& settings, const QString& title)
{
    // Without the main window or its labels printer, nothing prints and the caller sees false.
    if (!f_main_window || !f_main_window->pdStickers)
        return false;
    TPrinter& printer = *f_main_window->pdStickers;
    // A cancelled print dialog returns before set_title, so the printer's title stays as it was.
    if (!run_print_dialog(printer))
        return false;
    printer.set_title(title);
    // The company name from the result settings goes on the labels. The lambda hands each set of
    // pages to the free print_demand_labels; the :: prefix picks it over this member of the same
    // name.
    print_labels_on(printer, settings, app_settings.show_results.my_company.name,
                    [&parts](t_label_pages& pages, const t_label_context& context) {
                        ::print_demand_labels(pages, parts, context);
                    });
    return true;
}

bool t_program_parts_windows::edit_extra_components_of_parts(t_extra_components_of_parts_array& list,
                                                             const t_extra_components_array& catalogue)
{
    TfExtraComponentsFromDemand_window* window = fExtraComponentsFromDemand_window;
    if (!window)
        return false;
    window->fill_grid_from_list(list);
    window->fill_component_names(catalogue);
    // The list changes only on OK; on any other modal result it stays as passed in.
    if (window->ShowModal() != mrOk)
        return false;
    window->read_list_from_grid(list);
    return true;
}
