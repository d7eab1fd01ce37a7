/*
 * Builds a run's statistics. add_sheet or add_bar adds each sheet or bar, times its repeat count,
 * into its material's entry, which entry_of_material finds or creates. compute_percentages then
 * turns each entry's sizes into shares of that entry's stock. sum_entries folds all entries into
 * the totals and sets the totals' shares. The shares and totals read what the adders have summed,
 * so they must come after the adds. Offcuts are grouped separately by add_waste, which merges
 * equal kinds and prices each new kind by a rate.
 */
#include "core/results/result_statistics.h"

#include "core/base/tolerance.h"

namespace {

// A share of the stock in percent; 0 when there is no stock to share.
double percent_of(const fractional_double& size, const fractional_double& stock)
{
    // Example: size 30 of a stock of 120 gives 25. A stock of 0 or less gives 0 instead of
    // dividing by it.
    const double total = stock.to_double();
    return total > 0.0 ? 100.0 * size.to_double() / total : 0.0;
}

// The three shares that rectangular and linear records carry.
template <typename R>
void set_percentages(R& record)
{
    record.size_of_parts_percent = percent_of(record.size_of_parts, record.size_of_stock);
    record.reused_waste_percent = percent_of(record.reused_waste, record.size_of_stock);
    record.garbage_waste_percent = percent_of(record.garbage_waste, record.size_of_stock);
}

fractional_double decimal(double x)
{
    // Wraps a plain double through set_decimal, for the entries of free-shape sheets, whose areas
    // come as doubles.
    fractional_double value;
    value.set_decimal(x);
    return value;
}

// Starts the totals afresh, keeping the running time, and adds up the
// sizes, prices and counts of every entry; add_more adds what only that
// kind of run has.
template <typename Totals, typename Entries, typename AddMore>
void sum_totals(Totals& totals, const Entries& entries, AddMore add_more)
{
    // running_time is saved across the reset because the sums do not carry it. Every other field,
    // shares included, starts again from its default.
    const double time = totals.running_time;
    totals = Totals();
    totals.running_time = time;
    for (const auto& entry : entries.items) {
        totals.size_of_parts += entry.size_of_parts;
        totals.size_of_stock += entry.size_of_stock;
        totals.price_of_parts += entry.price_of_parts;
        totals.price_of_stock += entry.price_of_stock;
        totals.count_parts += entry.count_parts;
        // The kind-specific fields are summed by the callback, which writes into the same totals
        // object it captured.
        add_more(entry);
    }
}

} // namespace

t_statistical_waste_2d::t_statistical_waste_2d(const t_waste_fractional_2d& offcut)
    : length(offcut.length), width(offcut.width), label(offcut.label)
{
}

void t_material_utilization_array_2d::add_sheet(const t_solution_fractional_2d& sheet)
{
    bool created = false;
    t_material_utilization_2d& entry = entry_of_material(sheet.sheet.material, created);
    // q is not clamped. A quantity of 0 adds nothing for this sheet, yet its material's entry has
    // already been created by the lookup above.
    const int q = sheet.quantity;
    entry.size_of_parts += sheet.size_of_parts * q;
    // The stock size per copy is the full sheet length times width.
    entry.size_of_stock += (sheet.sheet.length * sheet.sheet.width) * q;
    // Reusable waste is the total waste surface less its garbage part.
    entry.reused_waste += (sheet.waste_surface - sheet.garbage_waste) * q;
    entry.garbage_waste += sheet.garbage_waste * q;
    entry.length_of_cuts += sheet.cut_length * q;
    entry.price_of_parts += q * sheet.solution_cost;
    entry.price_of_stock += q * sheet.sheet.sheet_price;
    entry.count_parts += q * sheet.num_pieces();
    entry.mass += sheet.mass * q;
}

void t_material_utilization_array_2d::compute_percentages()
{
    for (t_material_utilization_2d& entry : items)
        set_percentages(entry);
}

void t_material_utilization_array_1d::add_bar(const t_solution_fractional_1d& bar)
{
    bool created = false;
    t_material_utilization_1d& entry = entry_of_material(bar.material, created);
    // Only the bar that creates the entry sets the width; later bars of the same material leave it
    // as it is.
    if (created)
        entry.width = bar.width;
    const int q = bar.quantity;
    entry.size_of_parts += bar.size_of_parts * q;
    entry.size_of_stock += bar.length * q;
    entry.reused_waste += (bar.waste - bar.garbage_waste) * q;
    entry.garbage_waste += bar.garbage_waste * q;
    entry.price_of_parts += q * bar.solution_cost;
    entry.price_of_stock += q * bar.bar_price;
    entry.count_parts += q * bar.num_pieces();
    entry.mass += bar.mass * q;
    entry.area += bar.area * q;
}

void t_material_utilization_array_1d::compute_percentages()
{
    for (t_material_utilization_1d& entry : items)
        set_percentages(entry);
}

void t_material_utilization_array_any::add_sheet(const t_solution_any& sheet)
{
    bool created = false;
    t_material_utilization_any& entry = entry_of_material(sheet.material, created);
    const int q = sheet.quantity;
    // The running sum is taken in double and written back through decimal each time, so these
    // sizes stay plain decimals.
    entry.size_of_parts = decimal(entry.size_of_parts.to_double() + q * sheet.area_covered);
    entry.size_of_stock = decimal(entry.size_of_stock.to_double() + q * outline_area(sheet.main_shape));
    entry.price_of_parts += q * sheet.solution_cost;
    entry.price_of_stock += q * sheet.sheet_price;
    entry.count_parts += q * sheet.num_pieces();
}

void t_material_utilization_array_any::compute_percentages()
{
    // These entries carry no waste sizes, so only the parts share is set.
    for (t_material_utilization_any& entry : items)
        entry.size_of_parts_percent = percent_of(entry.size_of_parts, entry.size_of_stock);
}

void t_statistical_waste_array_1d::add_waste(const fractional_double& length, double angle_1, double angle_2,
                                             const my_w_string& label, const my_w_string& material,
                                             unsigned quantity, const fractional_double& width, double rate)
{
    for (t_statistical_waste_1d& entry : items) {
        // Length is compared exactly and angles within 1e-6. Label takes no part in the match, so
        // offcuts with different labels merge under the first one's label.
        if (entry.length == length && equal_within(entry.angle_1, angle_1, 1e-6) &&
            equal_within(entry.angle_2, angle_2, 1e-6) && entry.material.equals(material)) {
            entry.quantity += quantity;
            return;
        }
    }
    t_statistical_waste_1d& entry = items.emplace_back();
    entry.length = length;
    entry.width = width;
    entry.label.assign(label);
    entry.material.assign(material);
    entry.quantity = quantity;
    entry.angle_1 = angle_1;
    entry.angle_2 = angle_2;
    // The value is set once, from the first offcut's length. It is not multiplied by quantity, and
    // later merges do not change it.
    entry.value = rate * length.to_double();
}

void t_statistical_waste_array_2d::add_waste(const t_waste_fractional_2d& offcut, const my_w_string& material,
                                             uint8_t grain, unsigned quantity, double rate)
{
    for (t_statistical_waste_2d& entry : items) {
        // Unlike the linear case, label takes part in the match here. Grain does not, so the first
        // offcut's grain stays on the entry.
        if (entry.length == offcut.length && entry.width == offcut.width && entry.label.equals(offcut.label) &&
            entry.material.equals(material)) {
            entry.quantity += quantity;
            return;
        }
    }
    t_statistical_waste_2d& entry = items.emplace_back(offcut);
    entry.quantity = quantity;
    entry.material.assign(material);
    entry.grain = grain;
    // Example: rate 2 on a 300 by 500 offcut gives 300000. That is per offcut, not multiplied by
    // quantity.
    entry.value = rate * offcut.width.to_double() * offcut.length.to_double();
}

void t_totals_2d::sum_entries(const t_material_utilization_array_2d& entries)
{
    sum_totals(*this, entries, [&](const t_material_utilization_2d& entry) {
        length_of_cuts += entry.length_of_cuts;
        reused_waste += entry.reused_waste;
        garbage_waste += entry.garbage_waste;
    });
    // Shares are computed from the summed sizes, not averaged from the entries' own shares.
    set_percentages(*this);
}

void t_totals_1d::sum_entries(const t_material_utilization_array_1d& entries)
{
    sum_totals(*this, entries, [&](const t_material_utilization_1d& entry) {
        reused_waste += entry.reused_waste;
        garbage_waste += entry.garbage_waste;
        mass += entry.mass;
        area += entry.area;
    });
    set_percentages(*this);
}

void t_totals_any::sum_entries(const t_material_utilization_array_any& entries)
{
    sum_totals(*this, entries, [](const t_material_utilization_any&) {});
    // Only the parts share exists at this level, as for the entries.
    size_of_parts_percent = percent_of(size_of_parts, size_of_stock);
}
