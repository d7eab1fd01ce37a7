/*
 * Turns part records by exchanging length and width, and with them grain directions 1 and 2.
 */
#include "optim2d/part_record_2d_int.h"

uint8_t transposed_grain(uint8_t grain)
{
    if (grain == 1 || grain == 2)
        return static_cast<uint8_t>(3 - grain);
    return grain;
}

void t_parts_array_2d_int::copy_transposed(t_parts_array_2d_int& target) const
{
    for (int i = 0; i < count; ++i) {
        // The turned copy keeps rotation, transposed, index and id unchanged. Only the sizes and
        // the grain change.
        t_part_2d_int turned = (*this)[i];
        turned.length = (*this)[i].width;
        turned.width = (*this)[i].length;
        turned.grain = transposed_grain(turned.grain);
        target[i] = turned;
    }
}
