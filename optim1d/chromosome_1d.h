#pragma once

#include <cstdint>
#include <vector>

// An order of the working parts for the evolutionary search of one bar,
// plus a gene that turns the first piece.
struct t_chromosome_1d {
    std::vector<int> genes;   // a permutation of working part indices; -1 ends the order
    int64_t placed_length = 0;
    unsigned char first_piece_gene = 0;
    double consumed_length = 0.0; // bar used including kerfs and overlaps

    // Greater placed length, or equal and consuming less beyond tolerance.
    static bool better_than(const t_chromosome_1d& candidate, const t_chromosome_1d& reference, double tolerance);
    void copy_from(const t_chromosome_1d& other) { *this = other; }
};
