// The statistics pages of the results, and the marks of the parts a run
// left unplaced.

#include <QCheckBox>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "grids/unplaced_parts.h"
#include "reports/interim_statistics.h"
#include "storage/app_settings.h"

namespace {

double price_of_edge_bands(const t_cutting_engine& engine)
{
    double price = 0.0;
    for (const t_edge_band_fractional& band : engine.used_edge_bands.items)
        price += band.price * band.quantity.to_double();
    return price;
}

double price_of_extra_components(const t_cutting_engine& engine)
{
    double price = 0.0;
    for (const t_extra_component_of_parts& demanded : engine.extra_components_of_parts.items) {
        const int found = engine.extra_components.find_by_name(demanded.name);
        if (found >= 0)
            price += engine.extra_components.items[static_cast<std::size_t>(found)].price *
                     demanded.quantity.to_double();
    }
    return price;
}

}  // namespace

void Tf_main_window::fill_statistics_2d()
{
    ::fill_statistics_2d(statistics_controls(), cutting_engine->utilization_2d, cutting_engine->totals_2d);
}

void Tf_main_window::fill_statistics_1d()
{
    ::fill_statistics_1d(statistics_controls(), cutting_engine->utilization_1d, cutting_engine->totals_1d);
}

void Tf_main_window::fill_extra_components_statistics()
{
    ::fill_extra_components_statistics(statistics_controls(), cutting_engine->extra_components_of_parts);
}

void Tf_main_window::fill_edge_bands_statistics()
{
    ::fill_edge_bands_statistics(statistics_controls(), cutting_engine->used_edge_bands);
}

void Tf_main_window::fill_price_summary()
{
    const t_cutting_engine& engine = *cutting_engine;
    ::fill_price_summary(statistics_controls(), engine.totals_2d.price_of_stock, engine.totals_1d.price_of_stock,
                         price_of_edge_bands(engine), price_of_extra_components(engine));
}

void Tf_main_window::clear_statistics()
{
    ::clear_statistics(statistics_controls(), *g_results_1d);
}

void Tf_main_window::mark_unplaced_parts()
{
    ::mark_unplaced_parts(*sgParts, app_settings.ui_settings.columns.parts, parts_cols_texture_cb->isChecked(),
                          cutting_engine->sheets_2d.get(), cutting_engine->bars_1d.get());
}
