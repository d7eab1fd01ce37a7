#pragma once
// What the statistics pages show of a run: per material how much of the
// parts and of the stock was used, reusable and garbage waste, cut length,
// prices and piece counts; the offcuts grouped by size; and the run's
// totals. Sizes are lengths for linear results and areas otherwise.

#include <cstdint>
#include <vector>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/results/solution_any.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"

class t_material_utilization_2d {
public:
    my_w_string material;
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    fractional_double length_of_cuts;
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    int count_parts = 0;
    fractional_double mass;
};

class t_material_utilization_1d {
public:
    my_w_string material;
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    fractional_double width; // of the first bar added
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    fractional_double mass;
    fractional_double area;
    int count_parts = 0;
};

class t_material_utilization_any {
public:
    my_w_string material;
    fractional_double size_of_parts; // plain decimals
    fractional_double size_of_stock;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    int count_parts = 0;
    double size_of_parts_percent = 0.0;
};

// One kind of linear offcut.
class t_statistical_waste_1d {
public:
    fractional_double length;
    fractional_double width;
    unsigned quantity = 0;
    my_w_string material;
    my_w_string label;
    double value = 0.0; // the offcut's price share
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    // Two more sizes for the callers' use; the adder leaves them alone.
    fractional_double other_size_1;
    fractional_double other_size_2;
};

// One kind of rectangular offcut.
class t_statistical_waste_2d {
public:
    fractional_double length;
    fractional_double width;
    unsigned quantity = 0;
    my_w_string material;
    my_w_string label;
    uint8_t grain = 0; // of the sheet it was cut from
    double value = 0.0;

    t_statistical_waste_2d() = default;
    // The offcut's size and label, quantity 0.
    explicit t_statistical_waste_2d(const t_waste_fractional_2d& offcut);
};

// An owned array of statistics entries. The engine reserves about as many
// entries as it may add, but the array grows when more are added.
template <typename T>
class t_statistics_array {
public:
    std::vector<T> items;

    int count() const { return static_cast<int>(items.size()); }
    T& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    void clear() { items.clear(); }
    // Clears, then makes room for n entries; the count stays 0.
    void reserve(int n)
    {
        clear();
        if (n > 0)
            items.reserve(static_cast<std::size_t>(n));
    }

protected:
    // The first entry of the material, or a new one named after it.
    T& entry_of_material(const my_w_string& material, bool& created)
    {
        for (T& item : items) {
            if (item.material.equals(material)) {
                created = false;
                return item;
            }
        }
        created = true;
        T& item = items.emplace_back();
        item.material.assign(material);
        return item;
    }
};

class t_material_utilization_array_2d : public t_statistics_array<t_material_utilization_2d> {
public:
    // Adds the sheet, times its repeat count, to its material's entry.
    void add_sheet(const t_solution_fractional_2d& sheet);
    // The three percentages of size_of_stock of every entry (0 without stock).
    void compute_percentages();
};

class t_material_utilization_array_1d : public t_statistics_array<t_material_utilization_1d> {
public:
    void add_bar(const t_solution_fractional_1d& bar);
    void compute_percentages();
};

class t_material_utilization_array_any : public t_statistics_array<t_material_utilization_any> {
public:
    void add_sheet(const t_solution_any& sheet);
    void compute_percentages();
};

class t_statistical_waste_array_1d : public t_statistics_array<t_statistical_waste_1d> {
public:
    // Adds the quantity to the entry of the same length, angles (1e-6) and
    // material, or makes a new entry worth rate * length.
    void add_waste(const fractional_double& length, double angle_1, double angle_2, const my_w_string& label,
                   const my_w_string& material, unsigned quantity, const fractional_double& width, double rate);
};

class t_statistical_waste_array_2d : public t_statistics_array<t_statistical_waste_2d> {
public:
    // Adds the quantity to the entry of the same size, label and material,
    // or makes a new entry worth rate * width * length.
    void add_waste(const t_waste_fractional_2d& offcut, const my_w_string& material, uint8_t grain,
                   unsigned quantity, double rate);
};

class t_totals_2d {
public:
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double length_of_cuts;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    int count_parts = 0;
    double running_time = 0.0; // seconds

    // The sums of the entries, with their percentages when there is stock;
    // the running time is left alone.
    void sum_entries(const t_material_utilization_array_2d& entries);
};

class t_totals_1d {
public:
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    fractional_double mass;
    fractional_double area;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    int count_parts = 0;
    double running_time = 0.0;

    void sum_entries(const t_material_utilization_array_1d& entries);
};

class t_totals_any {
public:
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    int count_parts = 0;
    double running_time = 0.0;
    double size_of_parts_percent = 0.0;

    void sum_entries(const t_material_utilization_array_any& entries);
};
