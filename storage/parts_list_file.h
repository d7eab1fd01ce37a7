#pragma once
// The parts-list file: root "data" holding "parts" and, when there are any,
// "extra_components_in_demand", as in a project file and nothing else.

#include "core/base/my_w_string.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "storage/products_catalogues.h"

bool save_parts_file(const my_w_string& path, const t_parts_fractional_or_true_shape_array& parts,
                     const t_extra_components_of_parts_array& extra_components);
// False, both lists unchanged, when the file does not parse or has no root
// "data". A missing section gives an empty list. The parts keep their kinds.
// False too when a part's shape cannot be read whole: the lists then hold
// every row, that part without its shape, and shape_damaged, when given, is
// set; the caller must not take them for the file's.
bool load_parts_file(const my_w_string& path, t_parts_fractional_or_true_shape_array& parts,
                     t_extra_components_of_parts_array& extra_components, bool* shape_damaged = nullptr);
// The same with the parts read as formula parts.
bool load_parts_file_as_strings(const my_w_string& path, t_parts_as_string_array& parts,
                                t_extra_components_of_parts_array& extra_components, bool* shape_damaged = nullptr);
