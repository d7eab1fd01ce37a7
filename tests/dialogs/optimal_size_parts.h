#pragma once
// Parts for the optimal stock size tests. The test files of this folder
// compile together, so the helper lives here once.

#include "core/base/text_to_fractional.h"
#include "core/job/part_fractional_or_true_shape.h"

inline t_part_fractional_or_true_shape make_part(const char* material, const char16_t* length, const char16_t* width,
                                                 int quantity = 1)
{
    t_part_fractional_or_true_shape part;
    part.material = my_w_string(material);
    part.length = text_to_fractional(length);
    part.width = text_to_fractional(width);
    part.quantity = quantity;
    return part;
}
