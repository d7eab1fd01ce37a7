#pragma once
// Exact user-unit numbers: a plain decimal (1250, 12.5) or a mixed fraction of
// inch practice (12 3/4). The value is whole + sign_of(whole) * numerator /
// denominator, so the fraction always extends the whole away from zero
// (-1 1/2 is -1.5). Fraction form survives arithmetic with fractions and ints
// and is dropped ("plain") as soon as a double takes part.
//
// Operations map to operators: a + b, a - b, a * b, a += b, a -= b (add,
// subtract, multiply and their in-place forms); a + k, a * k, a / k, a *= k
// with an int k (add_int, multiply_int / multiply_unsigned, divide_int,
// multiply_assign_int); a + x, a - x, a * x, a += x, a *= x with a double;
// == != < <= > >= between fractions and < <= > >= against a double.
//
// Text forms follow the thread's locale for the decimal separator; data files
// switch to the neutral locale around their rows.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/base/my_utf8_string.h"
#include "core/base/my_w_string.h"

class fractional_double {
public:
    std::int64_t numerator = 0;   // 0 for a plain decimal
    std::int64_t denominator = 1; // 1 for a plain decimal; positive
    double whole = 0.0;           // the whole part, or the entire plain value

    fractional_double() = default;
    explicit fractional_double(int n) : whole(n) {}

    // Makes the value the plain decimal x.
    void set_decimal(double x);
    double to_double() const;
    // Exactly zero: whole 0.0 and no numerator (the denominator is ignored).
    bool is_zero() const { return whole == 0.0 && numerator == 0; }
    // Lowest terms with 0 <= numerator < denominator, the carry or borrow
    // moved into the whole part. A value whose fraction cannot extend its
    // whole away from zero (a negative value above -1, say) becomes plain.
    // Does nothing to a denominator that is not positive. Returns whether
    // the value's fields changed.
    bool normalize();

    // Fraction with fraction: exact, normalised. a += a doubles the value as
    // a plain decimal; a -= a gives 0.
    friend fractional_double operator+(const fractional_double& a, const fractional_double& b);
    friend fractional_double operator-(const fractional_double& a, const fractional_double& b);
    friend fractional_double operator*(const fractional_double& a, const fractional_double& b);
    fractional_double& operator+=(const fractional_double& b);
    fractional_double& operator-=(const fractional_double& b);

    // With an int: k is added to the whole part (not normalised); products
    // and quotients are normalised. Division by 0 gives a plain infinity or
    // NaN.
    friend fractional_double operator+(const fractional_double& a, int k);
    friend fractional_double operator*(const fractional_double& a, int k);
    friend fractional_double operator*(const fractional_double& a, unsigned k);
    friend fractional_double operator/(const fractional_double& a, int k);
    fractional_double& operator*=(int k);

    // With a double: plain results.
    friend fractional_double operator+(const fractional_double& a, double x);
    friend fractional_double operator-(const fractional_double& a, double x);
    friend fractional_double operator*(const fractional_double& a, double x);
    fractional_double& operator+=(double x);
    fractional_double& operator*=(double x);

    // Comparisons within 1e-6 of the values as doubles.
    static bool equals_within(const fractional_double& a, const fractional_double& b,
                              double tolerance);
    friend bool operator==(const fractional_double& a, const fractional_double& b);
    friend bool operator<(const fractional_double& a, const fractional_double& b);
    friend bool operator<=(const fractional_double& a, const fractional_double& b);
    friend bool operator>(const fractional_double& a, const fractional_double& b);
    friend bool operator>=(const fractional_double& a, const fractional_double& b);
    friend bool operator<(const fractional_double& a, double x);
    friend bool operator<=(const fractional_double& a, double x);
    friend bool operator>(const fractional_double& a, double x);
    friend bool operator>=(const fractional_double& a, double x);

    // Whether the value is made of whole steps of 1/2^n; false below 1/2^n
    // (so for 0) and for negative n.
    bool fits_binary_fraction(int n) const;
    // Turns a plain decimal into a mixed number on denominator d (a power of
    // two in practice), rounding to the nearest step. A value that already
    // has a numerator, a non-finite value and a d below 1 or above 2^62 are
    // left unchanged.
    void round_to_fraction(double d);
    // Whether a's decimal part, rounded to denominator d, is i/n for some
    // i in 0..n-1; always true when a already has a numerator.
    static bool can_round_to_fraction(fractional_double a, double d, int n);

    // Narrow text ("12", "12.5", "12 3/4", "0 5/16", "1.5 1/4"), the form of
    // XML files and result lists; cut to the buffer. Returns the characters
    // written.
    int format_text(char* buffer, std::size_t size) const;
    std::unique_ptr<char[]> to_text() const; // in a new 100-byte buffer
    my_utf8_string to_utf8_string() const;
    // Wide text for the user interface: a whole part within 1e-7 of an
    // integer prints as that integer.
    std::unique_ptr<char16_t[]> to_wide_text() const; // in a new 100-unit buffer
    my_w_string to_w_string() const;
    // Same, with n decimals for a whole part that is not whole (n outside
    // 0..6: "%lg").
    my_w_string to_wide_text_decimals(int n) const;

    // Reads "12", "12.5", "3/4", "12 3/4" (blanks around the text and the
    // slash allowed). A null text succeeds and an empty one fails, both
    // leaving the value alone; blanks only succeed without a change.
    // Otherwise the value is reset first and, on failure, keeps what was
    // read so far. The fraction is kept as written ("2 6/4"), not reduced.
    // A denominator must be positive. Texts the C library reads as an
    // infinity or NaN ("inf", "nan", "1e999") are no numbers here.
    bool parse_text(const char* text);
    bool parse_wide_text(const char16_t* text);
};

// How many decimal places x needs: multiplied by 10 until it is within the
// (absolute) tolerance of an integer.
int count_decimals(double x, double tolerance);
// x with the fewest decimals that represent it within 1e-6 ("%.0lf" ..
// "%.6lf"), "%lg" when that takes more than six. Return the characters
// written.
int format_double_auto(double x, char* buffer, std::size_t size);
int format_double_auto_wide(double x, char16_t* buffer, std::size_t size);
// x with n decimals (n from 0 to 6), "%lg" for any other n.
int format_double_decimals_wide(double x, char16_t* buffer, std::size_t size, int n);
// A plain double from a wide text of at most 15 characters: true when a
// number was read and nothing follows it (leading blanks are allowed,
// trailing ones are not).
bool parse_double_wide(const char16_t* text, double& out);
// Greatest common divisor by Euclid's remainders; gcd(a, 0) = a, as a
// magnitude.
std::int64_t gcd_int64(std::int64_t a, std::int64_t b);
