#pragma once

#include <string>

#include <pugixml.hpp>

#include "core/job/dxf_import_parameters.h"
#include "core/base/my_w_string.h"
#include "core/job/parameters_1d_fractional.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/job/parameters_any.h"

// Everything that steers an optimisation run, in user units. The engine's
// job holds one; it is saved to the working folder's technical file and is
// part of every project file.
class t_technical_parameters_fractional {
public:
    t_technical_parameters_fractional() { set_common_defaults(); }

    void set_common_defaults()
    {
        price_per_what = 0;
        round_to_fractional_power_of_2_index = 4;
    }

    // The common values, then the asked-for blocks as the children
    // "rectangular", "linear" and, under the one flag, "true_shape" and "dxf".
    void write_xml(pugi::xml_node element, bool with_linear, bool with_rectangular, bool with_true_shape) const;
    // Older files kept the 2D and 1D values directly in the element; the
    // free-shape and drawing-import blocks are read only when present.
    // Returns true.
    bool read_xml(pugi::xml_node element);

    // The file data/technical_parameters, numbers with a decimal point.
    bool save_file(const my_w_string& path, bool with_linear, bool with_rectangular, bool with_true_shape) const;
    // False, the record unchanged, when the file cannot be parsed or lacks an
    // element of that path.
    bool load_file(const my_w_string& path);

    // Takes an older version's settings from the given key of the per-user
    // store, for a first start without technical file. Values go through the
    // same range rules as the file reader's; a value of the wrong type counts
    // as missing.
    void import_legacy_registry_settings(const std::string& key);

    // The file reader's rule: an index outside 0..5 gives 4.
    static int round_index_in_range(long long index)
    {
        return (index < 0 || index > 5) ? 4 : static_cast<int>(index);
    }

    t_parameters_1d_fractional linear;
    t_parameters_2d_fractional rectangular;
    t_parameters_any true_shape;
    int price_per_what;  // 1: stock priced per unit of area (sheets) or length (bars), else per sheet or bar
    // The finest fraction step is 1/2^(index+1).
    int round_to_fractional_power_of_2_index;
    t_dxf_import_parameters dxf;
};
