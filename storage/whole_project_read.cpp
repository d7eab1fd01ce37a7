/*
 * Fills a t_project_targets so one project read sends every section where the header says. Each
 * pointer is paired with its read flag, set true. The pointers point into engine, catalogues and
 * the program-wide extra_info, so these must outlive any read that uses the targets.
 */
#include "storage/whole_project_read.h"

#include <memory>

#include "engine/cutting_engine.h"
#include "storage/extra_info.h"

t_project_targets whole_project_targets(t_cutting_engine& engine, t_project_catalogues& catalogues)
{
    t_project_targets targets;
    targets.parts = &engine.parts;
    targets.extra_components_of_parts = &engine.extra_components_of_parts;
    targets.read_parts = true;
    targets.stock = &engine.stock;
    targets.read_stock = true;
    targets.parameters = &engine.parameters;
    targets.read_parameters = true;
    targets.material_types = &catalogues.material_types;
    targets.read_material_types = true;
    targets.edge_bands = &catalogues.edge_bands;
    targets.read_edge_bands = true;
    targets.extra_components = &catalogues.extra_components;
    targets.read_extra_components = true;
    targets.products_simple = &catalogues.products_simple;
    targets.read_products_simple = true;
    targets.products_complex = &catalogues.products_complex;
    targets.read_products_complex = true;
    // The result lists are made before their pointers are taken, so these two targets are never
    // null. A list that already exists is kept and read into.
    if (!engine.bars_1d)
        engine.bars_1d = std::make_unique<t_list_of_bars>();
    if (!engine.sheets_2d)
        engine.sheets_2d = std::make_unique<t_list_of_sheets_2d>();
    targets.bars_1d = engine.bars_1d.get();
    targets.read_bars_1d = true;
    targets.sheets_2d = engine.sheets_2d.get();
    targets.read_sheets_2d = true;
    // The metadata goes to the program-wide extra_info, not into engine or catalogues.
    targets.metadata = &extra_info;
    return targets;
}
