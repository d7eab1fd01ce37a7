/*
 * Frees, deep-copies and exchanges the three record arrays of a sheet layout. copy_from trims each
 * target array to the source's used count. swap_arrays exchanges storage but no counts, so after
 * it the caller must keep each count in step with the array it now holds. destroy zeroes the part
 * count as well.
 */
#include "optim2d/basic_sheet_2d_int.h"

void t_basic_sheet_2d_int::destroy()
{
    pieces = {};
    cuts = {};
    wastes = {};
    piece_count = 0;
    cut_count = 0;
    waste_count = 0;
    part_count = 0;
}

void t_basic_sheet_2d_int::copy_from(const t_basic_sheet_2d_int& source)
{
    if (&source == this)
        return;
    // copy_leading builds a new array of exactly count records, so any spare capacity the target
    // had is given up.
    cuts = copy_leading(source.cuts, source.cut_count);
    wastes = copy_leading(source.wastes, source.waste_count);
    pieces = copy_leading(source.pieces, source.piece_count);
    piece_count = source.piece_count;
    waste_count = source.waste_count;
    cut_count = source.cut_count;
    part_count = source.part_count;
    length = source.length;
    width = source.width;
}

void t_basic_sheet_2d_int::swap_arrays(std::vector<t_waste_2d_int>& other_wastes,
                                       std::vector<t_cutline_2d_int>& other_cuts,
                                       std::vector<t_piece_2d_int>& other_pieces)
{
    wastes.swap(other_wastes);
    cuts.swap(other_cuts);
    pieces.swap(other_pieces);
}
