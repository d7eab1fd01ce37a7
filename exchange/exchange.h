#pragma once
// Import, export and script extensions: the DXF drawings of results (the
// Qt-free writer, the exports of sheets and bars and their options windows),
// the script extensions window with the bridge that runs a script over the
// job, the headers window, the image size window of sheet pictures, the
// 1D results grid printed and saved, and the cut-list templates window with
// the store of its templates.

#include "exchange/cut_list_templates_store.h"
#include "exchange/dxf_bar_layouts.h"
#include "exchange/dxf_file_text.h"
#include "exchange/dxf_fixed_sections.h"
#include "exchange/dxf_layout_texts.h"
#include "exchange/dxf_names.h"
#include "exchange/dxf_options_fields.h"
#include "exchange/dxf_options_layout.h"
#include "exchange/dxf_shape_writer.h"
#include "exchange/dxf_sheet_layouts.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "exchange/export_data_extensions_window.h"
#include "exchange/export_dxf_options_1d_window.h"
#include "exchange/export_dxf_options_2d_window.h"
#include "exchange/extension_files.h"
#include "exchange/headers_window.h"
#include "exchange/image_largest_size.h"
#include "exchange/image_size_window.h"
#include "exchange/results_1d_grid_output.h"
#include "exchange/script_bridge.h"
#include "exchange/script_globals.h"
#include "exchange/script_run.h"
