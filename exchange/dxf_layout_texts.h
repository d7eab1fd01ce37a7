#pragma once
// The texts that the DXF exports of sheets and bars write: sizes in the
// value's own text form ("2800", "12.5", "96 1/2") and the captions of
// sheets and bars.

#include <string>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

std::string dxf_value_text(const fractional_double& value);

// length "x" width, then ":" label when there is one, then ":" repeat
// count "x": 2800x2070:Oak:3x, 6000x0:2x.
std::string dxf_caption_text(const fractional_double& length, const fractional_double& width,
                             const my_w_string& label, int quantity);

// length "x" width: 500x300.
std::string dxf_size_text(const fractional_double& length, const fractional_double& width);
