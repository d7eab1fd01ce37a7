// The Products menu: the two product catalogue editors, and a chosen
// product's parts and extra components added to the demand.

#include <QCheckBox>
#include <cstdint>
#include <limits>

#include "app/catalogue_save_report.h"
#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/ui_text.h"
#include "ui/prof_grid.h"
#include "products/product_editors.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/project_files.h"

namespace {

const t_parts_columns& parts_columns()
{
    return app_settings.ui_settings.columns.parts;
}

// The editor's run shared by both kinds: the editor is filled, the
// catalogues learn the combos' names, the editor is shown; OK and Append
// read it back and save, reporting a failed save at once; Append then hands the current product (null when
// none) to append while the editor still holds it; the row copies are
// freed whatever the answer.
template <typename Editor, typename Catalogue, typename Append>
void run_product_editor(Editor& editor, Catalogue& catalogue, const std::function<bool(const my_w_string&)>& save,
                        const my_w_string& file, const t_catalogue_backup_name& backup, TComboBox& materials,
                        TComboBox& edge_bands, const Append& append)
{
    editor.fill_grid_from_products(catalogue);
    add_material_types_from_combo(materials_types, materials);
    add_edge_bands_from_combo(cutting_engine->edge_bands, edge_bands);
    const TModalResult result = editor.ShowModal();
    if (result == mrOk || result == mrYes) {
        editor.read_products_from_grid(catalogue);
        save_edited_catalogue(save, file, backup);
        if (result == mrYes)
            append(editor.current_product());
    }
    editor.free_row_products();
}

}  // namespace

void Tf_main_window::products_show_mi_clicked()
{
    if (!f_products_simple_window)
        return;
    run_product_editor(
        *f_products_simple_window, products_simple,
        [](const my_w_string& path) { return products_simple.save_file(path); }, project_files.products_file,
        catalogue_backup_products, *cb_material_types, *cb_edge_bands,
        [this](const t_product_simple* product) { add_simple_product_to_parts(product); });
}

void Tf_main_window::products_parameterized_miClick()
{
    if (!f_products_parameterized_window)
        return;
    run_product_editor(
        *f_products_parameterized_window, products_complex,
        [](const my_w_string& path) { return save_products_complex_file(products_complex, path); },
        project_files.products_complex_file, catalogue_backup_products_complex, *cb_material_types, *cb_edge_bands,
        [this](const t_product_complex* product) { add_parameterized_product_to_parts(product); });
}

namespace {

// A part quantity read from a file may be large enough that the copies
// asked for no longer fit a part's whole-number quantity; such a product
// is not added at all rather than with quantities cut short.
bool quantities_can_be_multiplied(const t_parts_fractional_or_true_shape_array& parts, int factor)
{
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        const long long product = static_cast<long long>(part.quantity) * factor;
        if (product > std::numeric_limits<std::int32_t>::max() || product < std::numeric_limits<std::int32_t>::min())
            return false;
    }
    return true;
}

// The chooser's parts and the product's extra components, times the
// quantity, join the demand; the parts grid shows the result.
void append_product_parts(Tf_main_window& window, const TProfGrid& chosen_parts, int quantity,
                          const t_extra_components_of_parts_array& product_components)
{
    t_cutting_engine& engine = *cutting_engine;
    const bool grain = window.parts_cols_texture_cb->isChecked();
    t_parts_fractional_or_true_shape_array parts;
    parts_grid_to_array(parts, chosen_parts, parts_columns(), grain, false);
    if (quantity > 1 && !quantities_can_be_multiplied(parts, quantity)) {
        MessageDlg(ui_text(ui_texts.number_too_big), mtError, mbOK);
        return;
    }
    t_busy_cursor busy;
    t_extra_components_of_parts_array components(product_components);
    if (quantity > 1) {
        parts.multiply_quantities(quantity);
        components.multiply_quantities(quantity);
    }

    delete_empty_parts_rows(*window.sgParts, parts_columns());
    parts_grid_to_array(engine.parts, *window.sgParts, parts_columns(), grain, false);
    window.clear_all_results();
    engine.parts.append_parts(parts);
    engine.extra_components_of_parts.merge_adding_quantities(components);

    parts_array_to_grid(*window.sgParts, engine.parts, parts_columns());
    window.parts_modified = true;
    window.sgParts->set_current_cell(window.sgParts->FixedCols(), window.sgParts->FixedRows());
    window.update_parts_toolbar();
}

}  // namespace

void Tf_main_window::add_simple_product_to_parts(const t_product_simple* product)
{
    Tf_product_simple_choose_window* chooser = f_product_simple_choose_window;
    if (!chooser)
        return;
    chooser->set_product(product);
    if (chooser->ShowModal() != mrOk || !product)
        return;
    append_product_parts(*this, chooser->sgParts, chooser->udQuantity->Position(), product->extra_components);
}

void Tf_main_window::add_parameterized_product_to_parts(const t_product_complex* product)
{
    Tf_product_parameterized_choose_window* chooser = f_product_parameterized_choose_window;
    if (!chooser)
        return;
    chooser->set_product(product);
    if (chooser->ShowModal() != mrOk || !product)
        return;
    append_product_parts(*this, chooser->sgParts_computed, chooser->udQuantity->Position(),
                         product->extra_components);
}
