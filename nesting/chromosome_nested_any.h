#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry/bounding_box.h"
#include "nesting/piece_with_offset_any.h"

class t_parameters_any;
class t_part_any;
class t_parts_any_array;
class t_random_generator;
class t_solution_single_sheet_any;
class t_stock_any;

// How many seeding strategies initialise a population; a population twice
// as large holds each strategy once with each placement rule.
inline constexpr int seeding_strategy_count = 21;

// The rules a decode places each part by.
enum : std::uint8_t { placement_rule_lowest = 0, placement_rule_smallest_bounds = 1 };

// One individual of a sheet's layout search: the order in which the sheet's
// candidate parts are placed, per candidate one byte per placement variant
// (variants with a non-zero byte are tried first), and the placement rule.
// Decoding it (decode_on_sheet) fills the placed pieces, the covered area
// and the layout bounds; two chromosomes are ranked by those results.
//
// A gene is an index into the sheet's candidate list: the part placed at
// position u is list[order[u]].
class t_chromosome_nested_any {
public:
    std::uint8_t rule = placement_rule_lowest;
    std::uint8_t decoded = 0;
    // Set and read by the run driver only; copied with the chromosome.
    std::uint8_t driver_byte = 0;
    int gene_count = 0;
    std::vector<int> order;
    // Only the scalar data of the first placed_count pieces is meaningful.
    std::vector<t_piece_with_offset_any> pieces;
    int placed_count = 0;
    std::vector<std::vector<std::uint8_t>> option_bytes;
    std::vector<int> option_lengths;
    double covered_area = 0;
    // Always 0; handed on to the layout.
    double second_area = 0;
    t_bounding_box bounds;
    double tolerance = 0;

    // Back to the empty state: rule 0, not decoded, no genes, bounds empty.
    void release();
    // n genes for the part list; gene g gets one option byte per placement
    // variant of parts[list[g]], all 0. The order is left unset.
    void allocate(const t_parts_any_array& parts, const std::vector<int>& list, int n);
    // Identity order, option bytes by seeding strategy a mod 21, the
    // smallest-bounds rule when a > 20; not decoded.
    void initialise(const t_parts_any_array& parts, int a, const std::vector<int>& list, int n,
                    t_random_generator& random);
    // Same rule and same option bytes gene by gene; the order is ignored.
    bool equals(const t_chromosome_nested_any& other) const;
    // Takes everything but the pieces' shapes; the arrays must already have
    // the other's sizes.
    void assign(const t_chromosome_nested_any& other);
    // Swaps two positions, flips one option byte and, with probability rate,
    // the rule. Draws in that order; a single gene is left as it is.
    void mutate(t_random_generator& random, double rate);
    // 1 when this chromosome is better, -1 when worse, 0 when neither: a
    // decoded one beats an undecoded one; then more covered area, a lower
    // top and a nearer right end of the bounds, within the tolerance.
    int compare(const t_chromosome_nested_any& other) const;
    // Fills a layout from the decoded pieces: each piece's outline (or
    // circle) and holes in the sheet's working frame.
    void transfer_to_layout(const t_parts_any_array& parts, const t_stock_any& sheet,
                            t_solution_single_sheet_any& layout, const t_parameters_any& parameters,
                            bool mirrored_frame, bool swapped_axes) const;
};

// Sets the option bytes of one gene (one per variant of the part) by a
// seeding strategy, 0 to 20: the bytes of the variants it names become 1,
// the others 0.
void fill_options_by_strategy(const t_part_any& part, int strategy, std::vector<std::uint8_t>& options,
                              t_random_generator& random, double tolerance);
