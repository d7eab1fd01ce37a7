/*
 * Compares stock records within a tolerance and sorts the stock array into the orders the
 * optimiser fills bars in. Each sort passes quicksort_1d a three-way comparator built from
 * compare_keys on integer fields and compare_price on prices, falling through key by key on ties.
 */
#include "optim1d/stock_1d_int.h"

#include "core/base/tolerance.h"
#include "optim1d/quicksort_1d.h"

namespace {

// record_tolerance serves equals; price_tolerance serves the price keys of the sorts.
constexpr double record_tolerance = 1e-6;
constexpr double price_tolerance = 1e-5;

int compare_price(double a, double b)
{
    return compare_within(a, b, price_tolerance);
}

// Price per length unit, e.g. price 12 on a 6000 bar gives 0.002; since keys compare within 1e-5,
// unit prices closer than that can compare equal and fall through to length.
double unit_price(const t_stock_1d_int& s)
{
    // A bar of no length never reaches the optimiser's orders; keep the key
    // finite all the same.
    return s.length > 0 ? s.price / s.length : s.price;
}

} // namespace

// id and index are not compared, so records at different positions or with different identifiers
// can still be equal.
bool t_stock_1d_int::equals(const t_stock_1d_int& other) const
{
    return length == other.length && priority == other.priority &&
           equal_within(angle_1, other.angle_1, record_tolerance) &&
           equal_within(angle_2, other.angle_2, record_tolerance) &&
           equal_within(price, other.price, record_tolerance);
}

// Counts positions whose length differs from the one before: lengths 6000, 6000, 4000, 6000 give
// 3, and an empty array gives 0.
int t_stock_1d_int_array::count_length_runs() const
{
    int runs = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (i == 0 || items[i].length != items[i - 1].length)
            ++runs;
    return runs;
}

void t_stock_1d_int_array::sort_by_length_price()
{
    quicksort_1d(items, [](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        // Arguments reversed, b before a, so the longest bars come first.
        if (int c = compare_keys(b.length, a.length))
            return c;
        return compare_price(a.price, b.price);
    });
}

void t_stock_1d_int_array::sort_by_priority_length_up()
{
    quicksort_1d(items, [](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (int c = compare_keys(a.priority, b.priority))
            return c;
        if (int c = compare_keys(a.length, b.length))
            return c;
        return compare_price(a.price, b.price);
    });
}

void t_stock_1d_int_array::sort_by_priority_length_down()
{
    quicksort_1d(items, [](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (int c = compare_keys(a.priority, b.priority))
            return c;
        if (int c = compare_keys(b.length, a.length))
            return c;
        return compare_price(a.price, b.price);
    });
}

void t_stock_1d_int_array::sort_by_priority_price()
{
    quicksort_1d(items, [](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (int c = compare_keys(a.priority, b.priority))
            return c;
        if (int c = compare_price(a.price, b.price))
            return c;
        return compare_keys(a.length, b.length);
    });
}

void t_stock_1d_int_array::sort_by_priority_unit_price()
{
    quicksort_1d(items, [](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (int c = compare_keys(a.priority, b.priority))
            return c;
        if (int c = compare_price(unit_price(a), unit_price(b)))
            return c;
        return compare_keys(a.length, b.length);
    });
}
