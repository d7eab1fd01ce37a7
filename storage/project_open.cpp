#include "storage/project_file.h"

#include "engine/catalogue_additions.h"
#include "engine/cutting_engine.h"
#include "storage/extra_info.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/whole_project_read.h"

bool open_project_file(const my_w_string& path, bool* shape_damaged)
{
    t_cutting_engine& engine = *cutting_engine;
    // The project's own material types join the catalogue, as they do when
    // a project is opened at start-up.
    t_project_catalogues read_catalogues;
    // A file that fails to read has touched nothing; the job in hand keeps
    // its shapes and end angles.
    if (!read_project_file(path, whole_project_targets(engine, read_catalogues), shape_damaged))
        return false;

    engine.parts.reset_end_angles();
    engine.parts.remove_true_shapes();
    engine.stock.remove_true_shapes();
    products_simple.add_missing_products(read_catalogues.products_simple);
    products_complex.add_missing_products(read_catalogues.products_complex);
    engine.extra_components.merge_adding_quantities(read_catalogues.extra_components);
    engine.edge_bands.merge_adding_quantities(read_catalogues.edge_bands);
    materials_types.merge_missing_types(read_catalogues.material_types);
    add_missing_edge_bands_from_parts(engine.edge_bands, engine.parts);
    add_missing_material_types_from_parts(materials_types, engine.parts);
    add_missing_material_types_from_stock(materials_types, engine.stock);
    engine.parts.saved = engine.parts.count() == 0 ? 1 : 0;
    engine.stock.saved = 0;
    return true;
}
