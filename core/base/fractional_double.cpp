/*
 * Implements exact mixed-number arithmetic, tolerant comparison and text conversion. Fraction
 * operands become a signed numerator over their denominator, are combined in 128-bit integers and
 * go to set_normalized, which carries whole units out, reduces by the gcd and stores a mixed
 * number, or a plain double once the denominator passes 64 bits or the carried whole loses
 * precision. A non-positive denominator or a double operand makes the result plain at once.
 * Comparisons go through to_double; output prints the whole part then " n/d", wide forms
 * converting a narrow buffer to UTF-16, and parse_text reads both forms back.
 */
#include "core/base/fractional_double.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/base/string_functions.h"
#include "core/base/tolerance.h"
#include "core/base/xml_value.h"

namespace {

using int128 = __int128;

// Tolerance of ==, of the comparisons against a double and of the decimal count in
// format_double_auto.
constexpr double value_tolerance = 1e-6;
// 2^63: doubles below it in magnitude convert to a 64-bit integer safely.
constexpr double int64_limit = 9223372036854775808.0;
// Denominators above this cannot be stored in the 64-bit field, so set_normalized falls back to a
// plain value.
constexpr int128 int64_max = INT64_MAX;

// snprintf returns the length it wanted, which may exceed the buffer; this gives what was really
// written: 12 printed into 8 bytes gives 7, and an error or an empty buffer gives 0.
int written_length(int printed, std::size_t size)
{
    if (printed < 0 || size == 0)
        return 0;
    return std::min<int>(printed, static_cast<int>(size) - 1);
}

// Division rounding down rather than toward zero, so the remainder a - q*b is never negative: -7 /
// 2 gives -3 with remainder -1, corrected to -4.
int128 floor_div(int128 a, int128 b) // b > 0
{
    int128 q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

int128 gcd_128(int128 a, int128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A whole number of any size: "%lld" while it fits a 64-bit integer, then
// every digit while they fit the buffer, else the shortest exponent form, so
// the text always reads back to the same value.
int format_whole_number(double x, char* buffer, std::size_t size)
{
    if (!std::isfinite(x))
        return written_length(std::snprintf(buffer, size, "%lg", x), size);
    // Below 2^63 the cast to long long is exact, the value being whole.
    if (std::fabs(x) < int64_limit)
        return written_length(
            std::snprintf(buffer, size, "%lld", static_cast<long long>(x)), size);
    // Larger magnitudes print every digit with %.0lf; output cut short by the buffer is replaced
    // by the round-trip form.
    const int printed = std::snprintf(buffer, size, "%.0lf", x);
    if (printed >= 0 && static_cast<std::size_t>(printed) < size)
        return printed;
    return format_double_round_trip(x, buffer, size);
}

int append_fraction(const fractional_double& v, char* buffer, std::size_t size, int length)
{
    // Only a nonzero numerator is appended, and only while a character plus the terminator still
    // fit: whole 12 with 3/4 gives "12 3/4".
    if (v.numerator == 0 || static_cast<std::size_t>(length) + 1 >= size)
        return length;
    return length + written_length(std::snprintf(buffer + length, size - length, " %lld/%lld",
                                                 static_cast<long long>(v.numerator),
                                                 static_cast<long long>(v.denominator)),
                                   size - length);
}

int format_double_decimals(double x, char* buffer, std::size_t size, int n)
{
    const int printed = n >= 0 && n <= 6 ? std::snprintf(buffer, size, "%.*lf", n, x)
                                         : std::snprintf(buffer, size, "%lg", x);
    return written_length(printed, size);
}

int widen(const char* narrow, char16_t* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return 0;
    const std::u16string wide = utf16_from_utf8(narrow);
    // Cut to size - 1 code units so the terminator always fits; the count written is returned.
    const std::size_t n = std::min(wide.size(), size - 1);
    std::copy_n(wide.begin(), n, buffer);
    buffer[n] = u'\0';
    return static_cast<int>(n);
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trim_blanks(std::string_view s)
{
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    return s;
}

// Base-10 integer at the start of text (blanks and a sign allowed); fails
// when nothing but the number's digits may follow and something does, or
// when the number does not fit.
bool read_integer(const char* text, std::int64_t& out, const char** end_out)
{
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text, &end, 10);
    *end_out = end;
    // Only an out-of-range value fails here; text without digits gives 0 with the end left at the
    // text, so callers check end_out themselves.
    if (errno == ERANGE)
        return false;
    out = n;
    return true;
}

// The fraction's signed numerator: value = whole + signed / denominator.
int128 signed_numerator(const fractional_double& v)
{
    // With whole -2 and 1/2 this is -1, so the value is -2 + -1/2 = -2.5.
    return sign_of(v.whole) * static_cast<int128>(v.numerator);
}

// Stores whole + n / d (d > 0) in normal form.
void set_normalized(fractional_double& v, double whole, int128 n, int128 d)
{
    // q and r split n / d into a floored quotient and a remainder in [0, d): whole 3 with -1/4
    // gives q = -1 and r = 3, so 2 3/4.
    const int128 q = floor_div(n, d);
    int128 r = n - q * d;
    // A zero remainder divides d by itself, leaving 1; otherwise the fraction drops to lowest
    // terms.
    const int128 g = r == 0 ? d : gcd_128(r, d);
    r /= g;
    d /= g;
    // Integers below 2^53 in magnitude convert to double exactly; a larger carry would be rounded
    // into the whole part.
    const bool q_exact = q > -(int128(1) << 53) && q < (int128(1) << 53);
    const double w = whole + static_cast<double>(q);
    if (d > int64_max || !q_exact) {
        v.set_decimal(w + static_cast<double>(r) / static_cast<double>(d));
        return;
    }
    if (r == 0) {
        v.set_decimal(w);
    } else if (sign_of(w) > 0) {
        v.whole = w;
        v.numerator = static_cast<std::int64_t>(r);
        v.denominator = static_cast<std::int64_t>(d);
    } else if (sign_of(w + 1.0) < 0) {
        // A negative whole carries its fraction downwards.
        v.whole = w + 1.0;
        // w = -3 with r/d = 1/4 is -2.75, stored as whole -2 with 3/4 since the fraction extends
        // away from zero.
        v.numerator = static_cast<std::int64_t>(d - r);
        v.denominator = static_cast<std::int64_t>(d);
    } else {
        // Between -1 and 0 no mixed form exists.
        v.set_decimal(w + static_cast<double>(r) / static_cast<double>(d));
    }
}

fractional_double plain(double x)
{
    fractional_double v;
    v.set_decimal(x);
    return v;
}

fractional_double normalized(double whole, int128 n, int128 d)
{
    fractional_double v;
    set_normalized(v, whole, n, d);
    return v;
}

// k times the whole part plus k times the signed numerator over the same denominator: (2 1/4) * 3
// gives whole 6 and 3/4, so 6 3/4.
fractional_double multiply_by_integer(const fractional_double& a, int128 k)
{
    if (a.denominator <= 0)
        return plain(a.to_double() * static_cast<double>(k));
    return normalized(static_cast<double>(k) * a.whole, k * signed_numerator(a), a.denominator);
}

} // namespace

void fractional_double::set_decimal(double x)
{
    whole = x;
    numerator = 0;
    denominator = 1;
}

double fractional_double::to_double() const
{
    // A zero denominator is read as no fraction rather than divided by.
    if (numerator == 0 || denominator == 0)
        return whole;
    return whole + sign_of(whole) * (static_cast<double>(numerator) /
                                     static_cast<double>(denominator));
}

bool fractional_double::normalize()
{
    if (denominator <= 0)
        return false;
    const fractional_double before = *this;
    set_normalized(*this, whole, signed_numerator(*this), denominator);
    // The whole parts are compared by their bytes, so 0.0 against -0.0 counts as a change and a
    // NaN whole as none.
    return std::memcmp(&before.whole, &whole, sizeof whole) != 0 ||
           before.numerator != numerator || before.denominator != denominator;
}

// 1 1/2 + 2 3/4: whole 3 and (1*4 + 3*2)/8 = 10/8, which normalises to 4 1/4.
fractional_double operator+(const fractional_double& a, const fractional_double& b)
{
    if (a.denominator <= 0 || b.denominator <= 0)
        return plain(a.to_double() + b.to_double());
    return normalized(a.whole + b.whole,
                      signed_numerator(a) * b.denominator + signed_numerator(b) * a.denominator,
                      static_cast<int128>(a.denominator) * b.denominator);
}

fractional_double operator-(const fractional_double& a, const fractional_double& b)
{
    if (a.denominator <= 0 || b.denominator <= 0)
        return plain(a.to_double() - b.to_double());
    return normalized(a.whole - b.whole,
                      signed_numerator(a) * b.denominator - signed_numerator(b) * a.denominator,
                      static_cast<int128>(a.denominator) * b.denominator);
}

fractional_double operator*(const fractional_double& a, const fractional_double& b)
{
    // (wa + na/da)(wb + nb/db) = wa wb + (na nb + wa nb da + wb na db) / (da db)
    const double na = static_cast<double>(signed_numerator(a));
    const double nb = static_cast<double>(signed_numerator(b));
    const double sum = na * nb + a.whole * nb * static_cast<double>(a.denominator) +
                       b.whole * na * static_cast<double>(b.denominator);
    // A sum that is not a whole number (a decimal whole part took part)
    // would be cut by the integer numerator: such a product is plain.
    if (a.denominator <= 0 || b.denominator <= 0 || !std::isfinite(sum) ||
        std::fabs(sum) >= int64_limit || sum != std::trunc(sum))
        return plain(a.to_double() * b.to_double());
    // (1 1/2)(2 1/2): sum = 1*1 + 1*1*2 + 2*1*2 = 7, so whole 2 plus 7/4 normalises to 3 3/4. The
    // cast is exact because sum is whole and below 2^63.
    return normalized(a.whole * b.whole, static_cast<int128>(static_cast<long long>(sum)),
                      static_cast<int128>(a.denominator) * b.denominator);
}

fractional_double& fractional_double::operator+=(const fractional_double& b)
{
    if (&b == this)
        set_decimal(2 * to_double());
    else
        *this = *this + b;
    return *this;
}

fractional_double& fractional_double::operator-=(const fractional_double& b)
{
    if (&b == this)
        set_decimal(0.0);
    else
        *this = *this - b;
    return *this;
}

fractional_double operator+(const fractional_double& a, int k)
{
    fractional_double r = a;
    // (-1 1/2) + 3 flips the whole to 2, so the old -1/2 is renormalised onto it as 1 1/2; without
    // a flip, as in (1 1/2) + 2, the fraction simply stays.
    r.whole = a.whole + k;
    // The sign of the whole part decides which way the fraction extends.
    if (a.numerator != 0 && a.denominator > 0 && sign_of(r.whole) != sign_of(a.whole))
        set_normalized(r, r.whole, signed_numerator(a), a.denominator);
    return r;
}

fractional_double operator*(const fractional_double& a, int k)
{
    return multiply_by_integer(a, k);
}

fractional_double operator*(const fractional_double& a, unsigned k)
{
    return multiply_by_integer(a, k);
}

fractional_double& fractional_double::operator*=(int k)
{
    if (k != 1)
        *this = *this * k;
    return *this;
}

fractional_double operator/(const fractional_double& a, int k)
{
    if (k == 0 || a.denominator <= 0)
        return plain(a.to_double() / static_cast<double>(k));
    // (w + n/d) / k = w/k + n/(k d); a negative k moves its sign to n.
    const int128 n = k < 0 ? -signed_numerator(a) : signed_numerator(a);
    const int128 abs_k = k < 0 ? -static_cast<int128>(k) : static_cast<int128>(k);
    // The whole part is divided as a double and may keep decimals: (3 1/2) / 2 gives whole 1.5
    // with 1/4, which set_normalized stores as "1.5 1/4", that is 1.75.
    return normalized(a.whole / k, n, abs_k * a.denominator);
}

fractional_double operator+(const fractional_double& a, double x)
{
    // Any double operand drops the fraction: the result is formed from to_double.
    return plain(a.to_double() + x);
}

fractional_double operator-(const fractional_double& a, double x)
{
    return plain(a.to_double() - x);
}

fractional_double operator*(const fractional_double& a, double x)
{
    return plain(a.to_double() * x);
}

fractional_double& fractional_double::operator+=(double x)
{
    set_decimal(to_double() + x);
    return *this;
}

fractional_double& fractional_double::operator*=(double x)
{
    set_decimal(to_double() * x);
    return *this;
}

bool fractional_double::equals_within(const fractional_double& a, const fractional_double& b,
                                      double tolerance)
{
    return equal_within(a.to_double(), b.to_double(), tolerance);
}

bool operator==(const fractional_double& a, const fractional_double& b)
{
    return equal_within(a.to_double(), b.to_double(), value_tolerance);
}

bool operator<(const fractional_double& a, const fractional_double& b)
{
    // Fraction comparisons route through the double overloads, so two values within 1e-6 are
    // neither less nor greater, only equal.
    return a < b.to_double();
}

bool operator<=(const fractional_double& a, const fractional_double& b)
{
    return a <= b.to_double();
}

bool operator>(const fractional_double& a, const fractional_double& b)
{
    return a > b.to_double();
}

bool operator>=(const fractional_double& a, const fractional_double& b)
{
    return a >= b.to_double();
}

bool operator<(const fractional_double& a, double x)
{
    return compare_within(a.to_double(), x, value_tolerance) < 0;
}

bool operator<=(const fractional_double& a, double x)
{
    return compare_within(a.to_double(), x, value_tolerance) <= 0;
}

bool operator>(const fractional_double& a, double x)
{
    return compare_within(a.to_double(), x, value_tolerance) > 0;
}

bool operator>=(const fractional_double& a, double x)
{
    return compare_within(a.to_double(), x, value_tolerance) >= 0;
}

bool fractional_double::fits_binary_fraction(int n) const
{
    // n is capped at 1000, where 2^-n is still a positive double.
    if (n < 0 || n > 1000 || to_double() < std::ldexp(1.0, -n))
        return false;
    // A plain value passes once it is at least 2^-n, whatever its decimals.
    if (numerator == 0)
        return true;
    if (denominator <= 0)
        return false;
    // numerator * 2^n is a multiple of the denominator exactly when the
    // denominator, less its common factors with the numerator, is a power of
    // two no larger than 2^n.
    const int128 reduced = static_cast<int128>(denominator) / gcd_128(numerator, denominator);
    // For 2 3/8, reduced is 8, a power of two with exponent 3, so the result is true for n = 3 and
    // false for n = 2.
    if ((reduced & (reduced - 1)) != 0)
        return false;
    int exponent = 0;
    for (int128 p = reduced; p > 1; p >>= 1)
        ++exponent;
    return exponent <= n;
}

void fractional_double::round_to_fraction(double d)
{
    // The 2^62 cap keeps the step count and d within long long.
    if (numerator != 0 || !(d >= 1.0 && d <= 4611686018427387904.0))
        return;
    const double v = to_double();
    if (!std::isfinite(v))
        return;
    const double w = std::trunc(v);
    // v = 12.8 with d = 16: 0.8 * 16 = 12.8 rounds to 13, giving 12 13/16. A count that rounds up
    // to d carries into the whole: 2.99 with d = 4 becomes plain 3.
    const double steps = std::floor((v - w) * d + 0.5); // within [-d, d]
    set_normalized(*this, w, static_cast<int128>(static_cast<long long>(steps)),
                   static_cast<int128>(static_cast<long long>(d)));
}

bool fractional_double::can_round_to_fraction(fractional_double a, double d, int n)
{
    if (a.numerator != 0)
        return true;
    if (n <= 0 || !(d >= 1.0 && d <= 4611686018427387904.0))
        return false;
    // a is taken by value, so rounding it leaves the caller's value alone: with d = 16 and n = 4,
    // 0.76 rounds to 12/16 = 3/4, so the result is true.
    a.round_to_fraction(d);
    const double v = a.to_double();
    const double fraction = std::fabs(v - std::trunc(v));
    for (int i = 0; i < n; ++i)
        if (equal_within(fraction, static_cast<double>(i) / n, value_tolerance))
            return true;
    return false;
}

int fractional_double::format_text(char* buffer, std::size_t size) const
{
    if (!buffer || size == 0)
        return 0;
    double integral = 0;
    const double fraction = std::modf(whole, &integral);
    // A whole part with decimals beyond 1e-6 prints through format_double_auto; otherwise its
    // integral part prints as a whole number, so 12.0000001 shows as 12.
    const int length = std::fabs(fraction) > value_tolerance
                           ? format_double_auto(whole, buffer, size)
                           : format_whole_number(integral, buffer, size);
    return append_fraction(*this, buffer, size, length);
}

std::unique_ptr<char[]> fractional_double::to_text() const
{
    auto buffer = std::make_unique<char[]>(100);
    format_text(buffer.get(), 100);
    return buffer;
}

my_utf8_string fractional_double::to_utf8_string() const
{
    char buffer[400];
    format_text(buffer, sizeof buffer);
    return my_utf8_string(buffer);
}

namespace {

// The wide forms: an integer when the whole part is within 1e-7 of one,
// otherwise as the caller prints decimals.
template <typename PrintDecimal>
my_w_string wide_text(const fractional_double& v, PrintDecimal print_decimal)
{
    char buffer[400];
    // trunc compares only with the integer toward zero: 12.00000005 prints as 12, while
    // 11.99999995 takes the decimal path.
    const double integral = std::trunc(v.whole);
    int length = 0;
    if (std::fabs(v.whole - integral) <= 1e-7 || !std::isfinite(v.whole)) {
        // Integers within int range print with %d; larger ones, infinities and NaN go through
        // format_whole_number.
        length = std::fabs(integral) <= INT_MAX
                     ? std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(integral))
                     : format_whole_number(integral, buffer, sizeof buffer);
    } else {
        length = print_decimal(buffer, sizeof buffer);
    }
    // The raw snprintf count is clamped to the buffer before the fraction is appended after it.
    append_fraction(v, buffer, sizeof buffer, written_length(length, sizeof buffer));
    return my_w_string(buffer);
}

} // namespace

std::unique_ptr<char16_t[]> fractional_double::to_wide_text() const
{
    const my_w_string text = to_w_string();
    auto buffer = std::make_unique<char16_t[]>(100);
    // At most 99 units are copied so the terminator fits in the 100-unit buffer.
    const std::size_t n = std::min<std::size_t>(text.str().size(), 99);
    std::copy_n(text.c_str(), n, buffer.get());
    buffer[n] = u'\0';
    return buffer;
}

my_w_string fractional_double::to_w_string() const
{
    return wide_text(*this, [this](char* buffer, std::size_t size) {
        return format_double_auto(whole, buffer, size);
    });
}

my_w_string fractional_double::to_wide_text_decimals(int n) const
{
    return wide_text(*this, [this, n](char* buffer, std::size_t size) {
        return format_double_decimals(whole, buffer, size, n);
    });
}

bool fractional_double::parse_text(const char* text)
{
    if (!text)
        return true;
    if (!*text)
        return false;
    const std::string_view trimmed = trim_blanks(text);
    // Only blanks: success with the value untouched, since the reset below has not happened yet.
    if (trimmed.empty())
        return true;
    set_decimal(0.0);
    const std::string s(trimmed);
    const std::size_t slash = s.find('/');
    const char* end = nullptr;
    if (slash == std::string::npos) {
        char* number_end = nullptr;
        const double x = std::strtod(s.c_str(), &number_end);
        if (!std::isfinite(x))
            return false;
        // The whole text must be the number; the value is stored before that check, so "12abc"
        // fails with whole 12.
        whole = x;
        return number_end != s.c_str() && *number_end == '\0';
    }

    std::int64_t d = 0;
    // The denominator needs digits, nothing after them and a positive value; strtoll skips blanks
    // after the slash, so "3/ 4" still reads.
    if (!read_integer(s.c_str() + slash + 1, d, &end) || *end != '\0' ||
        end == s.c_str() + slash + 1 || d <= 0)
        return false;
    denominator = d;

    std::string before = s.substr(0, slash);
    // Blanks before the slash are dropped, so "12 3 /4" still finds 3 as the numerator.
    while (!before.empty() && is_blank(before.back()))
        before.pop_back();
    // "12 3/4" splits at its first space into whole 12 and numerator text "3"; "3/4" has no space
    // and leaves whole 0.
    const std::size_t space = before.find(' ');
    const char* numerator_text = before.c_str();
    if (space != std::string::npos) {
        // Whatever follows the whole number up to the space is ignored.
        char* number_end = nullptr;
        const double x = std::strtod(before.c_str(), &number_end);
        if (number_end == before.c_str() || !std::isfinite(x))
            return false;
        whole = x;
        numerator_text = before.c_str() + space + 1;
    }
    std::int64_t n = 0;
    // Extra blanks between the parts are skipped by strtoll, but anything after the numerator's
    // digits fails.
    if (!read_integer(numerator_text, n, &end) || *end != '\0')
        return false;
    numerator = n;
    return true;
}

bool fractional_double::parse_wide_text(const char16_t* text)
{
    if (!text)
        return true;
    return parse_text(utf8_from_utf16(text).c_str());
}

int count_decimals(double x, double tolerance)
{
    // x = 12.25 becomes 122.5 and then 1225 before it is whole, so k = 2.
    int k = 0;
    // round_to_decimals gives back values too large for decimals, so the
    // loop ends once x has grown past them (and at once for NaN).
    while (std::fabs(x - round_to_decimals(x, 0)) > tolerance) {
        x = x * 10;
        ++k;
    }
    return k;
}

int format_double_auto(double x, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return 0;
    const int k = count_decimals(x, value_tolerance);
    // 12.25 needs two places and prints "12.25"; a value needing more than six prints with %lg's
    // six significant digits.
    const int printed = k <= 6 ? std::snprintf(buffer, size, "%.*lf", k, x)
                               : std::snprintf(buffer, size, "%lg", x);
    return written_length(printed, size);
}

int format_double_auto_wide(double x, char16_t* buffer, std::size_t size)
{
    char narrow[400];
    // Formats narrow first in a 400-byte buffer, then widens and cuts to the caller's buffer.
    format_double_auto(x, narrow, sizeof narrow);
    return widen(narrow, buffer, size);
}

int format_double_decimals_wide(double x, char16_t* buffer, std::size_t size, int n)
{
    char narrow[400];
    format_double_decimals(x, narrow, sizeof narrow, n);
    return widen(narrow, buffer, size);
}

bool parse_double_wide(const char16_t* text, double& out)
{
    if (!text)
        return false;
    // The length is counted in the UTF-16 text; 16 units or more fail before any conversion.
    std::size_t length = 0;
    while (text[length] != u'\0')
        if (++length >= 16)
            return false;
    const std::string narrow = utf8_from_utf16(text);
    char* end = nullptr;
    out = std::strtod(narrow.c_str(), &end);
    return end != narrow.c_str() && *end == '\0';
}

std::int64_t gcd_int64(std::int64_t a, std::int64_t b)
{
    // Computed in 128 bits so negating INT64_MIN inside the loop cannot overflow.
    return static_cast<std::int64_t>(gcd_128(a, b));
}
