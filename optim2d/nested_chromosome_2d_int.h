#pragma once

#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/basic_sheet_2d_int.h"
#include "optim2d/guillotine_chromosome_2d_int.h"
#include "optim2d/layout_chromosome_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/sheet_layout_operations.h"
#include "optim2d/stock_2d_int.h"

// The two skylines of a nested layout. Along x, a segment carries the
// smallest y at which a piece may begin over its span; along y, the
// smallest x. Heights already include the kerf behind the piece that raised
// them, so a position read from either skyline keeps a kerf from every
// piece placed before.
struct t_nested_skylines {
    std::vector<t_skyline_segment> x;
    int32_t x_count = 0;
    std::vector<t_skyline_segment> y;
    int32_t y_count = 0;

    // One flat segment over the whole length and one over the whole width.
    void reset(int32_t sheet_length, int32_t sheet_width);
    // Raises both skylines behind a piece placed at (x1, y1)-(x2, y2).
    void add_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kerf, int32_t sheet_length,
                   int32_t sheet_width);
};

// Where a part can go: the lowest position (smallest y, then smallest x)
// and the orientation it takes there.
struct t_nested_position {
    bool found = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t orientation = 0;  // 1: turned, width along x
    int32_t x_segment = -1;   // segment of the x-skyline it came from, or -1
    int32_t y_segment = -1;   // segment of the y-skyline it came from, or -1
};

// One candidate of the nested (non-guillotine) layout search: the order in
// which parts are placed and the orientation each is tried in first.
// Decoding places each part at the lowest free position of the skylines.
class t_tovr_2d_int_chromosome_nested : public t_layout_chromosome_2d_int {
public:
    // Gene arrays for part_count genes (set part_count first).
    void allocate_genes();
    // Gene arrays plus a piece array and a free-rectangle array.
    void allocate_with_layout();
    void release();

    // Places the parts in gene order into the working piece array (counts
    // and statistics are the chromosome's own); free rectangles are not
    // built.
    void decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                std::vector<t_piece_2d_int>& work_pieces, int32_t kerf);

    // The lowest position of the part on the skylines, tried in the start
    // orientation and then, when it may turn and is not square, turned.
    static t_nested_position find_position(const t_part_2d_int& part, const t_nested_skylines& skylines,
                                           const t_stock_2d_int& sheet, int32_t start_orientation, int32_t kerf);

    // Rebuilds the guillotine layout's pieces (already in re-pack order)
    // pushed towards the origin into this chromosome's own piece array,
    // then places the parts the guillotine layout left out.
    void repack(const t_tovr_2d_int_chromosome_guillotine& guillotine, const t_parts_array_2d_int& parts,
                const t_stock_2d_int& sheet, int32_t kerf);

    // Fills this chromosome's free rectangles from its pieces: the parts of
    // the sheet more than a kerf away from every piece, kept one kerf apart
    // where two of them meet side by side.
    void build_free_rectangles(const t_stock_2d_int& sheet, int32_t kerf);
    void measure_free_rectangles();

    // The search's ranking: less area left uncovered, then a lower used
    // width, then fewer skyline segments.
    static bool is_better(const t_tovr_2d_int_chromosome_nested& a, const t_tovr_2d_int_chromosome_nested& b);
    static int compare(const t_tovr_2d_int_chromosome_nested& a, const t_tovr_2d_int_chromosome_nested& b);
    // Whether the layout decoded on the transposed sheet beats the one on
    // the sheet itself.
    static bool is_better_transposed(const t_tovr_2d_int_chromosome_nested& transposed,
                                     const t_tovr_2d_int_chromosome_nested& normal, int32_t minimal_useful_size);
    // Whether the re-packed guillotine layout beats the nested one.
    static bool is_better_final(const t_tovr_2d_int_chromosome_nested& repacked,
                                const t_tovr_2d_int_chromosome_nested& nested, int32_t minimal_useful_size);

    void mutate(const t_parts_array_2d_int& parts, double rate, int32_t individual, t_random_generator& rng);
    // Genes, sheet size, capacity and waste type.
    void copy_genes(const t_tovr_2d_int_chromosome_nested& source);
    // copy_genes plus the layout counts and statistics (not the records).
    void copy_from(const t_tovr_2d_int_chromosome_nested& source);
    // Writes the layout held in this chromosome's own arrays into a working
    // layout; a nested layout has no cuts.
    void write_to_sheet(t_augumented_sheet_2d_int& layout) const;

    int32_t x_skyline_size = 0;
    int32_t y_skyline_size = 0;

private:
    void reset_layout();
    // Records a piece of part p at (x, y) in the given orientation.
    t_piece_2d_int& add_piece(const t_parts_array_2d_int& parts, int32_t p, int32_t x, int32_t y,
                              int32_t orientation, std::vector<t_piece_2d_int>& work_pieces);
    void note_piece(const t_piece_2d_int& piece, t_nested_skylines& skylines, int32_t kerf);
    // Places part p at its lowest position; false when there is none.
    bool place_part(const t_parts_array_2d_int& parts, int32_t p, const t_stock_2d_int& sheet,
                    t_nested_skylines& skylines, std::vector<t_piece_2d_int>& work_pieces, int32_t kerf);
};

// Whether guillotine piece i, moved to (x, y), keeps a kerf from every
// piece after it in the guillotine list.
bool clear_of_later_pieces(const t_tovr_2d_int_chromosome_guillotine& guillotine, int32_t index, int32_t x, int32_t y,
                           int32_t kerf);
