#pragma once

#include <cstdint>

// One way a part can be placed: one of its kept orientations, plain or
// mirrored, with the index of its rasterised shape in the parts' grid
// array. A part stores its variants orientation by orientation, the
// mirrored variant of an orientation right behind the plain one.
struct t_orientation_variant {
    int grid_index = -1;
    int orientation_index = -1;
    std::uint8_t mirrored = 0;
};
