#include "grids/fit_column_widths.h"

#include "platform/ui/font_metrics.h"
#include "platform/ui/prof_grid.h"
#include "platform/ui/text_conversion.h"
#include "storage/app_settings.h"
#include "translations/column_headings.h"

namespace {

// Left and right margin of a cell's text together.
constexpr int cell_margins = 8;

template <typename Set, typename Heading>
void fit(Set& set, const QFont& font, Heading heading)
{
    for (const column_member<Set>& column : Set::columns()) {
        column_entry& entry = set.*column.entry;
        if (entry.position < 0)
            continue;
        const my_utf8_string text = heading(set, entry.position);
        entry.width = text_width(font, qstring_from_utf8(text.c_str())) + cell_margins + 1;
    }
}

}  // namespace

void fit_column_widths_to_headers(const TProfGrid& grid)
{
    t_columns_settings& c = app_settings.ui_settings.columns;
    const QFont& font = grid.Font();
    const auto parts = [](const t_parts_columns& s, int p) { return parts_grid_column_heading(s, p, true); };
    const auto stock = [](const t_stock_columns& s, int p) { return stock_grid_column_heading(s, p, true); };
    for (t_parts_columns* set :
         {&c.parts, &c.utilized_parts_1d, &c.utilized_parts_2d, &c.utilized_parts_any})
        fit(*set, font, parts);
    for (t_stock_columns* set : {&c.stock, &c.utilized_stock_1d, &c.utilized_stock_2d, &c.utilized_stock_any})
        fit(*set, font, stock);
    fit(c.results_1d, font, [](const auto& s, int p) { return results_1d_column_heading(s, p); });
    fit(c.materials_stats_2d, font, [](const auto& s, int p) { return materials_stats_2d_column_heading(s, p); });
    fit(c.materials_stats_1d, font, [](const auto& s, int p) { return materials_stats_1d_column_heading(s, p); });
    fit(c.waste_2d, font, [](const auto& s, int p) { return waste_2d_column_heading(s, p); });
    fit(c.waste_1d, font, [](const auto& s, int p) { return waste_1d_column_heading(s, p); });
    fit(c.size_utilization, font, [](const auto& s, int p) { return size_utilization_column_heading(s, p); });
    fit(c.bars, font, [](const auto& s, int p) { return bars_column_heading(s, p); });
}
