#pragma once
// Reading a whole project file: the job goes straight into the engine, the
// catalogues into lists of their own, so that each caller decides how they
// join the program's (opening merges quantities, the start-up project only
// adds what is missing).

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "storage/products_catalogues.h"
#include "storage/project_file.h"

class t_cutting_engine;

struct t_project_catalogues {
    t_products_simple_array products_simple;
    t_products_complex_array products_complex;
    t_edge_bands_fractional_array edge_bands;
    t_extra_components_array extra_components;
    t_sheets_bars_fractional_array material_types;
};

// Every section but the display settings: parts, stock and parameters into
// the engine, its 2D and 1D result lists (made when missing), the
// catalogues into `catalogues` and the metadata into the program's
// extra_info.
t_project_targets whole_project_targets(t_cutting_engine& engine, t_project_catalogues& catalogues);
