#include "storage/project_file.h"

#include <memory>

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "engine/catalogue_additions.h"
#include "engine/cutting_engine.h"
#include "storage/extra_info.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"

bool open_project_file(const my_w_string& path)
{
    t_cutting_engine& engine = *cutting_engine;
    t_products_simple_array new_products_simple;
    t_products_complex_array new_products_complex;
    t_edge_bands_fractional_array new_edge_bands;
    t_extra_components_array new_extra_components;
    t_sheets_bars_fractional_array new_material_types;

    t_project_targets targets;
    targets.parts = &engine.parts;
    targets.extra_components_of_parts = &engine.extra_components_of_parts;
    targets.read_parts = true;
    targets.stock = &engine.stock;
    targets.read_stock = true;
    targets.parameters = &engine.parameters;
    targets.read_parameters = true;
    // The project's own material types join the catalogue, as they do when
    // a project is opened at start-up.
    targets.material_types = &new_material_types;
    targets.read_material_types = true;
    targets.edge_bands = &new_edge_bands;
    targets.read_edge_bands = true;
    targets.extra_components = &new_extra_components;
    targets.read_extra_components = true;
    targets.products_simple = &new_products_simple;
    targets.read_products_simple = true;
    targets.products_complex = &new_products_complex;
    targets.read_products_complex = true;
    if (!engine.bars_1d)
        engine.bars_1d = std::make_unique<t_list_of_bars>();
    if (!engine.sheets_2d)
        engine.sheets_2d = std::make_unique<t_list_of_sheets_2d>();
    targets.bars_1d = engine.bars_1d.get();
    targets.read_bars_1d = true;
    targets.sheets_2d = engine.sheets_2d.get();
    targets.read_sheets_2d = true;
    targets.metadata = &extra_info;
    const bool read = read_project_file(path, targets);

    engine.parts.reset_end_angles();
    engine.parts.remove_true_shapes();
    engine.stock.remove_true_shapes();
    products_simple.add_missing_products(new_products_simple);
    products_complex.add_missing_products(new_products_complex);
    engine.extra_components.merge_adding_quantities(new_extra_components);
    engine.edge_bands.merge_adding_quantities(new_edge_bands);
    materials_types.merge_missing_types(new_material_types);
    add_missing_edge_bands_from_parts(engine.edge_bands, engine.parts);
    add_missing_material_types_from_parts(materials_types, engine.parts);
    add_missing_material_types_from_stock(materials_types, engine.stock);
    engine.parts.saved = engine.parts.count() == 0 ? 1 : 0;
    engine.stock.saved = 0;
    return read;
}
