/*
 * Mutates the order and rotation genes of a layout chromosome at random, and gives the rotation
 * gene a sorted seed starts with. The genes are read by position together with parts.
 */
#include "optim2d/order_rotation_genes.h"

#include <utility>

void mutate_order_and_rotation(std::vector<int32_t>& order, std::vector<uint8_t>& rotation_genes,
                               const t_parts_array_2d_int& parts, double rate, bool swap_order,
                               t_random_generator& rng)
{
    const int32_t n = static_cast<int32_t>(order.size());
    if (n <= 0)
        return;
    // Example: 40 parts at rate 0.1 give trunc(4.0) + 1 = 5 steps. A rate of 0 still gives one
    // step.
    const int32_t steps = static_cast<int32_t>(n * rate) + 1;
    const uint32_t range = static_cast<uint32_t>(n);
    for (int32_t s = 0; s < steps; ++s) {
        if (swap_order) {
            const uint32_t a = rng.next_in_range(0, range);
            const uint32_t b = rng.next_in_range(0, range);
            std::swap(order[a], order[b]);
        }
        const uint32_t p = rng.next_in_range(0, range);
        // rotation_genes and parts are indexed by the same drawn position as order, so they must
        // run parallel to it.
        if (parts[static_cast<int32_t>(p)].rotation != 0)
            rotation_genes[p] ^= 1;
    }
}

uint8_t longer_side_along_sheet(const t_part_2d_int& part, const t_stock_2d_int& sheet)
{
    if (part.rotation == 0)
        return 0;
    // When the sheet is longer along y, gene 1 turns a part whose length is at least its width.
    // For example, a 300x100 part on a 1000x2000 sheet gets 1. Otherwise only a part narrower than
    // it is wide is turned.
    if (sheet.length < sheet.width)
        return part.length >= part.width ? 1 : 0;
    return part.length < part.width ? 1 : 0;
}
