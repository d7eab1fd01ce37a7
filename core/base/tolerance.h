#pragma once

#include <cstdint>

// Doubles are never compared exactly anywhere in the program: callers pass
// the tolerance that suits their quantity (1e-6 almost everywhere).

bool equal_within(double a, double b, double tolerance);
int compare_within(double a, double b, double tolerance);

// -1 only for values clearly below zero; zero and tiny negatives count as +1.
int sign_of(double x);

// Arc sine and cosine that tolerate arguments a rounding error outside [-1, 1].
double asin_clamped(double x);
double acos_clamped(double x);
double sqrt_non_negative(double x);

// Half away from zero; values too large to carry decimals come back unchanged.
double round_to_decimals(double x, int n);
// Toward zero; n of 10 or more, or a value too large for the scaled
// integer, comes back unchanged.
double truncate_to_decimals(double x, int n);

uint32_t rotate_left_32(uint32_t x, int k);
