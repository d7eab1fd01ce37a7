#pragma once

#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Mutation of an order gene and a rotation gene per part: trunc(n x rate) + 1
// steps, each exchanging two order positions (only when swap_order) and
// then turning the part at a drawn position, when it may turn.
void mutate_order_and_rotation(std::vector<int32_t>& order, std::vector<uint8_t>& rotation_genes,
                               const t_parts_array_2d_int& parts, double rate, bool swap_order,
                               t_random_generator& rng);

// The rotation gene of a sorted seed: a part that may turn is laid with its
// longer side along the sheet's longer side.
uint8_t longer_side_along_sheet(const t_part_2d_int& part, const t_stock_2d_int& sheet);
