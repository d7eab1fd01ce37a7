// The texts of the current language on the main window's controls. Runs
// when the window is first shown and after every language switch, each
// time overwriting what the call before wrote.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "app/main_window.h"
#include "grids/grids.h"
#include "ui/font_metrics.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"

namespace {

// Short alias for ui_texts; being a reference, not a copy, each lookup below sees the table's
// contents at the moment apply_language runs.
const t_ui_texts& t = ui_texts;

// Turns a UTF-8 literal into a QString without any lookup; used for texts that read the same in
// every language, such as the Start caption, "Excel, CSV" and "XY".
QString u(const char* literal)
{
    return QString::fromUtf8(literal);
}

// Takes the entry as a char array by reference, so only an array member of the table fits, not a
// bare pointer. Builds the text, a blank and the entry's text in parentheses: for a text "Label"
// and an entry whose text is "piece" it gives "Label (piece)".
template <std::size_t N>
QString in_parentheses(const QString& text, const char (&entry)[N])
{
    return text + " (" + ui_text(entry) + ")";
}

// One name for the four kinds of control that show a caption, so the lists below read alike; the
// overload is picked by the pointer's static type, and a tab page takes setCaption instead of
// setText.
void caption(QAbstractButton* button, const QString& text)
{
    button->setText(text);
}

void caption(QAction* item, const QString& text)
{
    item->setText(text);
}

void caption(QLabel* label, const QString& text)
{
    label->setText(text);
}

void caption(TTabSheet* page, const QString& text)
{
    page->setCaption(text);
}

// A QAction is not a QWidget, so menu items need their own tooltip overload below.
void hint(QWidget* control, const QString& text)
{
    control->setToolTip(text);
}

void hint(QAction* item, const QString& text)
{
    item->setToolTip(text);
}

}  // namespace

// Each text is set outright, never appended, which is what lets a later call replace the earlier
// language. Texts that depend on other state come from their own methods, called in place: the
// Accept caption, the grid headers and the statistics pages.
void Tf_main_window::apply_language()
{
    // The window's font, captured by reference in both lambdas below; they are used only within
    // this call.
    const QFont& canvas_font = font();
    // A column-option box is as wide as its caption, its check mark and a
    // margin, so the boxes of a bar sit close whatever the language. The
    // caption is measured in the window's font, but a desktop theme may
    // give check boxes and labels a larger font of their own, or the style
    // a wider gap after the check mark: never narrower than the control's
    // own measure of its text, or the caption is cut.
    const auto fitted_caption = [&canvas_font](QCheckBox* box, const QString& text) {
        // The text goes in before the width is set, so sizeHint below measures the new caption.
        // Example: a caption 60 wide in the window's font and a check mark 16 wide give 60 + 16 +
        // 14 = 90; if the box's own hint is 95, the box is fixed at 95.
        box->setText(text);
        // A fixed width does not follow later text changes; only the next call to apply_language
        // resizes the box.
        box->setFixedWidth(std::max(text_width(canvas_font, text) + check_indicator_width(box) + 14,
                                    box->sizeHint().width()));
    };
    const auto fitted_label = [&canvas_font](QLabel* label, const QString& text) {
        label->setText(text);
        // The larger of the two measures, window font and label font, plus 4: measures of 40 and
        // 44 give 48.
        label->setFixedWidth(std::max(text_width(canvas_font, text), text_width(label->font(), text)) + 4);
    };

    // 1. The results toolbar and its label menu; File and Help; Materials;
    // the image save menu; Project; Service; Products.
    caption(start_tb, u("Start"));
    hint(start_tb, ui_text(t.start_the_search_process));
    // Its caption follows the acceptance: Accept or Undo Accept.
    update_accept_button();
    // Three Save buttons share one caption; only their hints, DXF export and image or statistics,
    // tell the first two apart, and the table one gets no hint.
    caption(results_to_dxf_tb, ui_text(t.save));
    hint(results_to_dxf_tb, ui_text(t.export_to_dxf_format));
    caption(results_print_tb, ui_text(t.print));
    hint(results_print_tb, ui_text(t.print_current_solution));
    caption(results_save_tb, ui_text(t.save));
    hint(results_save_tb, ui_text(t.save_image_or_statistics));
    caption(results_save_as_table_tb, ui_text(t.save));
    caption(results_adhesive_labels_print_tb, ui_text(t.sticker));
    // The hint joins two entries with one blank in a fixed order, so the word order is the same in
    // every language.
    hint(results_adhesive_labels_print_tb, ui_text(t.print) + " " + ui_text(t.adhesive_labels));
    // Items of the label menu: all solutions or only the current one.
    caption(results_labels_all_solutions_print_mi, ui_text(t.all));
    caption(results_labels_current_solution_print_mi, ui_text(t.current_diagram));
    caption(mm_file_mi, ui_text(t.file));
    caption(mm_exit_mi, ui_text(t.exit));
    caption(mm_help_mi, ui_text(t.help));
    caption(mm_updates_mi, ui_text(t.updates));
    caption(mm_about_mi, ui_text(t.about));
    // The ellipsis is added outside the entry, so it reads the same in every language.
    caption(mm_online_help_mi, ui_text(t.online_help) + "...");
    caption(materials_mi, ui_text(t.materials));
    caption(materials_sheets_bars_mi, ui_text(t.sheets_bars_types));
    caption(materials_edge_bands_mi, ui_text(t.edge_bands));
    caption(materials_extra_components_mi, ui_text(t.extra_components));
    caption(results_2d_SaveCurrentImage_mi, ui_text(t.save_current_image));
    caption(results_2d_SaveAllImages_mi, ui_text(t.save_all_images));
    caption(project_mi, ui_text(t.project));
    caption(project_import_mi, ui_text(t.import_caption));
    caption(project_export_everything_mi, ui_text(t.export_everything));
    caption(project_export_mi, ui_text(t.export_caption));
    caption(project_about_mi, ui_text(t.about));
    caption(service_mi, ui_text(t.service));
    caption(service_save_file_mi, ui_text(t.save_everything));
    caption(service_load_file_mi, ui_text(t.load_everything));
    caption(products_mi, ui_text(t.products));
    caption(products_simple_mi, ui_text(t.show_all_simple_products));
    hint(products_simple_mi, ui_text(t.show_all_simple_products));
    caption(products_parameterized_mi, ui_text(t.parameterized_products));

    // 2. The grids of the data page.
    set_parts_grid_headers();
    set_stock_grid_headers();

    // 3. Settings; the waste histories of the stock history menu; the waste
    // label of the layout menu (first pass); Runs.
    caption(settings_mi, ui_text(t.settings));
    caption(settings_technical_mi, ui_text(t.technical));
    hint(settings_technical_mi, ui_text(t.technical_settings));
    // The (1D) and (2D) marks are literals, not entries, and show unchanged in every language; the
    // same holds for the waste histories and tab captions below.
    caption(settings_technical_1d_mi, ui_text(t.linear) + " (1D)...");
    caption(settings_technical_2d_mi, ui_text(t.rectangular) + " (2D)...");
    caption(settings_technical_general_mi, ui_text(t.general) + " ...");
    caption(settings_technical_default_mi, ui_text(t.restore_default_settings));
    caption(settings_interface_mi, ui_text(t.interface) + " ...");
    hint(settings_interface_mi, ui_text(t.interface_options_hint));
    caption(settings_interface_set_mi, ui_text(t.settings));
    caption(settings_interface_default_mi, ui_text(t.default_interface));
    caption(settings_technical_default_mi, ui_text(t.restore_default_settings));
    caption(settings_working_folder_mi, ui_text(t.working_folder));
    caption(history_garbage_Waste1D_mi, ui_text(t.utilization_and_waste) + " (1D)");
    caption(history_garbage_Waste2D_mi, ui_text(t.utilization_and_waste) + " (2D)");
    caption(WasteLabel_mi, ui_text(t.label));
    caption(runs_mi, ui_text(t.latest_solutions));

    // 4. The parts toolbar, its dialogs and menus, the column options.
    caption(xpComanda, ui_text(t.pieces_upper));
    // The file dialogs are held by value and take their title as a field, not through caption().
    od_import_parts.Title = ui_text(t.import_caption);
    sd_export_parts.Title = ui_text(t.export_caption);
    caption(parts_append_row_tb, ui_text(t.append_second));
    hint(parts_append_row_tb, ui_text(t.add_a_piece));
    caption(parts_new_tb, ui_text(t.clear));
    hint(parts_new_tb, ui_text(t.new_parts_question));
    caption(parts_load_tb, ui_text(t.open));
    hint(parts_load_tb, ui_text(t.load_parts_hint));
    caption(parts_import_tb, ui_text(t.import_caption));
    // The format names are the same in every language and go through u() rather than an entry.
    hint(parts_import_tb, u("Excel, CSV"));
    caption(parts_save_tb, ui_text(t.save));
    hint(parts_save_tb, ui_text(t.save_to_file));
    caption(parts_delete_row_tb, ui_text(t.delete_caption));
    hint(parts_delete_row_tb, ui_text(t.delete_selected_piece));
    caption(parts_save_as_mi, ui_text(t.save_as));
    caption(parts_load_append_mi, ui_text(t.load_and_append));
    hint(parts_load_append_mi, ui_text(t.load_and_append_hint));
    caption(parts_extra_comp_tb, ui_text(t.extra));
    hint(parts_extra_comp_tb, ui_text(t.extra_components_of_parts));
    caption(parts_labels_print_tb, ui_text(t.sticker));
    hint(parts_labels_print_tb, ui_text(t.adhesive_labels_of_pieces_hint));
    // Built from two entries joined by " + ".
    caption(parts_import_append_mi, ui_text(t.import_caption) + " + " + ui_text(t.append));
    caption(parts_additional_commands_tb, ui_text(t.more));
    caption(parts_export_mi, ui_text(t.export_caption));
    caption(parts_grid_print_tb, ui_text(t.print));
    hint(parts_grid_print_tb, ui_text(t.print_contents_parts));
    caption(parts_group_identical_mi, ui_text(t.group_identical_parts));
    caption(parts_save_tb, ui_text(t.save));
    caption(parts_load_tb, ui_text(t.open));
    // Fitted like the boxes after it, so the row of column options stays close whatever the length
    // of the words.
    fitted_label(parts_cols_l, ui_text(t.columns));
    fitted_caption(parts_cols_edgeband_cb, ui_text(t.edge_bands));
    hint(parts_cols_edgeband_cb, ui_text(t.useful_for_wood_furniture));
    fitted_caption(parts_cols_customer_cb, ui_text(t.customer_name));
    fitted_caption(parts_cols_texture_cb, ui_text(t.texture));
    hint(parts_cols_texture_cb, ui_text(t.texture_direction));
    fitted_caption(parts_cols_index_cb, ui_text(t.index));
    fitted_caption(parts_cols_grinding_cb, ui_text(t.grinding));

    // 5. The stock toolbar, its dialogs and menus, the column options.
    caption(xpDepozit, ui_text(t.stock_upper));
    od_import_stock.Title = ui_text(t.import_caption);
    sd_export_stock.Title = ui_text(t.export_caption);
    caption(stock_print_tb, ui_text(t.print));
    hint(stock_print_tb, ui_text(t.print_contents_stock));
    caption(stock_delete_row_tb, ui_text(t.delete_caption));
    hint(stock_delete_row_tb, ui_text(t.delete_selected_piece));
    caption(stock_clear_grid_mi, ui_text(t.clear));
    hint(stock_clear_grid_mi, ui_text(t.remove_all_inventory_hint));
    caption(stock_sort_tb, ui_text(t.sort));
    caption(stock_tools_tb, ui_text(t.tools));
    caption(stock_append_row_tb, ui_text(t.append_second));
    hint(stock_append_row_tb, ui_text(t.add_a_piece));
    caption(stock_history_tb, ui_text(t.history));
    // Reads as the history entry followed by the stock entry in parentheses.
    caption(stock_history_mi, ui_text(t.history) + " (" + ui_text(t.stock_upper) + ")");
    caption(stock_labels_print_tb, ui_text(t.sticker));
    hint(stock_labels_print_tb, ui_text(t.adhesive_labels_of_sheets_hint));
    caption(stock_import_tb, ui_text(t.import_caption));
    hint(stock_import_tb, u("Excel, CSV"));
    caption(stock_import_append_mi, ui_text(t.import_caption) + " + " + ui_text(t.append));
    caption(stock_additional_commands_tb, ui_text(t.more));
    caption(stock_export_mi, ui_text(t.export_caption));
    caption(stock_SortAscendingByArea_mi, ui_text(t.sort_by_area_ascending));
    caption(stock_SortDescendingByArea_mi, ui_text(t.sort_by_area_descending));
    // The menu item takes the text of a hint entry as its caption.
    caption(stock_find_size_mi, ui_text(t.find_optimal_size_hint));
    caption(stock_group_identical_mi, ui_text(t.group_identical_parts));
    fitted_label(stock_cols_l, ui_text(t.columns));
    fitted_caption(stock_col_index_cb, ui_text(t.index));
    fitted_caption(stock_col_priority_cb, ui_text(t.priority));
    fitted_caption(stock_col_trim_cb, ui_text(t.trim_edge));
    hint(stock_col_trim_cb, ui_text(t.sheet_edges_trim_hint));

    // 6. The 1D results grid.
    set_results_1d_grid_headers(*g_results_1d);

    // 7. The 1D columns menu, option boxes and additional menu.
    caption(results_1D_col_material_mi, ui_text(t.material));
    caption(results_1D_col_label_mi, ui_text(t.label));
    caption(results_1D_col_waste_mi, ui_text(t.waste));
    caption(results_1D_col_waste_percent_mi, ui_text(t.waste_percent));
    caption(results_1D_col_price_mi, ui_text(t.price));
    // The same in_parentheses form serves the 1D and 2D label and size boxes, so both result pages
    // read alike.
    fitted_caption(results_1D_show_piece_label_cb, in_parentheses(ui_text(t.label), t.piece));
    fitted_caption(results_1D_pieces_as_text_cb, ui_text(t.as_text));
    fitted_caption(results_1D_show_piece_sizes_cb, in_parentheses(ui_text(t.sizes), t.piece));
    hint(results_1D_show_piece_sizes_cb, ui_text(t.show_hide_size_pieces));
    // Unlike its sisters, without a blank before the parenthesis.
    caption(results_1D_ShowWasteSize_mi, ui_text(t.sizes) + "(" + ui_text(t.waste) + ")");
    hint(results_1D_ShowWasteSize_mi, ui_text(t.show_hide_size_waste));
    caption(results_1D_ShowCustomerName_mi, ui_text(t.show_customer_name));
    caption(results_1D_additional_b, ui_text(t.additional) + "...");

    // 8. The zoom and drag panel hints; the 2D option boxes; the 2D
    // additional button and menu; the mirror button.
    hint(results_2D_scale_cb, ui_text(t.magnify));
    hint(pTmp, ui_text(t.temporary_panel_hint));
    fitted_caption(results_2D_show_piece_label_cb, in_parentheses(ui_text(t.label), t.piece));
    fitted_caption(results_2D_show_piece_sizes_cb, in_parentheses(ui_text(t.sizes), t.piece));
    hint(results_2D_show_piece_sizes_cb, ui_text(t.show_hide_size_pieces));
    caption(results_2D_additional_b, ui_text(t.additional) + "...");
    caption(results_2D_show_cut_index_mi, ui_text(t.cut_index));
    caption(results_2D_TotalCuttingLength_mi, ui_text(t.show_total_cutting_length));
    caption(results_2D_ShowWasteSizes_mi, ui_text(t.waste_size));
    hint(results_2D_ShowWasteSizes_mi, ui_text(t.show_hide_size_waste));
    caption(results_2D_show_material_mi, ui_text(t.material));
    caption(results_2D_show_label_sheet_mi, in_parentheses(ui_text(t.label), t.sheet));
    // The percent sign follows the entry with no blank.
    caption(results_2D_show_utilization_percent_mi, ui_text(t.utilization) + "%");
    caption(results_2D_show_sheet_index_mi, in_parentheses(ui_text(t.index), t.sheet));
    caption(results_2D_show_utilization_mi, ui_text(t.utilization));
    caption(results_2D_ShowCustomerName_mi, ui_text(t.show_customer_name));
    // The caption is the same in every language; what the button does is told only by its hint.
    caption(results_2D_mirror_b, u("XY"));
    hint(results_2D_mirror_b, ui_text(t.set_axes_origin_and_direction));

    // 9. The page tabs; group and two-panel items; the rest of the 2D menu;
    // Tabular; the cuts settings button; the layout menu.
    caption(tsData, ui_text(t.data));
    // Tab captions join the statistics or results entry with a (1D) or (2D) mark; the plain
    // statistics tab gets the entry alone.
    caption(ts_stats_1D, ui_text(t.statistics) + " (1D)");
    caption(ts_stats_2D, ui_text(t.statistics) + " (2D)");
    caption(ts_results_2d, ui_text(t.results) + " (2D)");
    caption(ts_results_1d, ui_text(t.results) + " (1D)");
    caption(ts_statistics, ui_text(t.statistics));
    caption(results_1D_GroupIdentical_pieces_mi, ui_text(t.group_identical_parts));
    caption(settings_2_panels_mi, ui_text(t.two_panels));
    caption(results_2D_GroupSimilarLayouts_mi, ui_text(t.group_identical_sheets));
    caption(results_2D_show_piece_index_only_mi, ui_text(t.piece_index));
    caption(results_2D_ShowCant_mi, ui_text(t.show_edge_bands));
    caption(results_2D_ShowWasteLabel_mi, ui_text(t.show_waste_label));
    caption(results_view_as_tabular_tb, ui_text(t.tabular));
    caption(settings_cuts_b, ui_text(t.settings));
    caption(delete_piece_mi, ui_text(t.delete_piece));
    caption(insert_piece_mi, ui_text(t.insert_piece));
    caption(piece_properties_mi, ui_text(t.properties));
    // Overwrites the plain label caption set in step 3, so after this call the item reads as the
    // label entry with the waste entry in parentheses.
    caption(WasteLabel_mi, in_parentheses(ui_text(t.label), t.waste));
    caption(change_cut_orientation_mi, ui_text(t.change_cut_direction));
    caption(print_sticker_mi, ui_text(t.sticker));
    // Last of the plain captions; the statistics pages that follow also take the column settings.
    caption(remove_cut_mi, ui_text(t.delete_cut));

    // 10. The statistics pages.
    apply_statistics_texts();
}
