// The import of an older version's settings from the per-user store.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/job/catalogue_file.h"
#include "core/base/my_w_string.h"
#include "core/job/technical_parameters_fractional.h"
#include "core/base/text_to_fractional.h"
#include "platform/registry.h"

namespace {

// Values of a key opened for one step. A value stored with another type
// than the one asked for is taken as missing.
class t_legacy_key {
public:
    // The key is opened read-only on the shared registry; the destructor calls close_key even when
    // opening failed.
    t_legacy_key(t_registry& registry, const std::string& key) : registry_(registry)
    {
        open_ = registry_.open_key_read_only(key);
    }
    ~t_legacy_key() { registry_.close_key(); }

    bool is_open() const { return open_; }

    std::optional<std::int32_t> integer(const char* name) const
    {
        // A missing value returns nothing without a read; a t_registry_error from a value of
        // another type also gives nothing.
        if (!registry_.value_exists(name))
            return std::nullopt;
        try {
            return registry_.read_integer(name);
        } catch (const t_registry_error&) {
            return std::nullopt;
        }
    }

    std::optional<bool> boolean(const char* name) const
    {
        std::optional<std::int32_t> value = integer(name);
        // Any nonzero value is true, so -1 gives true here but false through flag.
        return value ? std::optional<bool>(*value != 0) : std::nullopt;
    }

    // A value that becomes a flag of the settings: set, as in the settings
    // file, only when above 0.
    std::optional<bool> flag(const char* name) const
    {
        std::optional<std::int32_t> value = integer(name);
        return value ? std::optional<bool>(*value > 0) : std::nullopt;
    }

    // A size stored as text; a missing one counts as "0". The older version
    // stored what the user typed, decimal comma included.
    fractional_double size(const char* name) const
    {
        // The default "0" is kept when the value is missing or its read throws.
        std::string text = "0";
        try {
            if (registry_.value_exists(name))
                text = registry_.read_string(name);
        } catch (const t_registry_error&) {
        }
        // A typed "12,5" becomes "12.5" before parsing under the neutral locale.
        std::replace(text.begin(), text.end(), ',', '.');
        t_neutral_locale_scope neutral;
        return text_to_fractional(my_w_string(text.c_str()).c_str());
    }

private:
    t_registry& registry_;
    bool open_ = false;
};

template <typename T>
void set_if_present(T& field, const std::optional<std::int32_t>& value)
{
    // A missing value leaves the field as it was.
    if (value)
        field = static_cast<T>(*value);
}

template <typename T>
void set_flag_if_present(T& field, const std::optional<bool>& value)
{
    // A present flag is written as 1 or 0.
    if (value)
        field = *value ? 1 : 0;
}

}  // namespace

void t_technical_parameters_fractional::import_legacy_registry_settings(const std::string& key)
{
    t_registry registry;

    // Each block opens the key in its own scope, so it is opened and closed once per block, three
    // times in all.
    if (t_legacy_key common(registry, key); common.is_open()) {
        if (std::optional<std::int32_t> index = common.integer("RoundFractionsTo"))
            round_to_fractional_power_of_2_index = round_index_in_range(*index);
        set_if_present(price_per_what, common.integer("InventoryPrice"));
    }

    if (t_legacy_key values(registry, key); values.is_open()) {
        t_parameters_2d_fractional& p = rectangular;
        // Sizes are always assigned, so a missing value sets 0 rather than keeping the current
        // size; the 2D break length copies the break width.
        p.minimal_useful_size = values.size("MinimalUsefulSize2D");
        p.minimal_break_width = values.size("MinimalBreakingSize");
        p.minimal_break_length_2d = p.minimal_break_width;
        p.cutter_thickness = values.size("CutterThickness2D");
        p.edge_band_tollerance = values.size("EdgeBandTolerance");
        p.size_tolerance = values.size("HeightTolerance");
        p.maximal_cut_length = values.size("MaximalCutLength");

        const bool guillotine = values.boolean("Guillotine").value_or(true);
        const bool nested = values.boolean("Nested").value_or(true);
        // Guillotine missing or nonzero gives engine 0; Guillotine 0 with Nested missing or
        // nonzero gives 1; both 0 gives 2.
        p.which_optimization_engine = guillotine ? 0 : (nested ? 1 : 2);
        if (std::optional<bool> horizontal = values.boolean("Horizontal2Stages"))
            p.first_direction_multi_stages = *horizontal ? 0 : 1;
        set_flag_if_present(p.only_pieces_of_the_same_size_in_a_strip,
                            values.flag("PieceOfTheSameHeightInTheLastStage"));
        if (std::optional<std::int32_t> stages = values.integer("NumberOfStages"))
            p.number_of_stages = t_parameters_2d_fractional::number_of_stages_in_range(*stages);
        if (std::optional<std::int32_t> waste = values.integer("WasteType"))
            p.waste_type = t_parameters_2d_fractional::waste_type_from_text(std::to_string(*waste).c_str());
        set_flag_if_present(p.single_piece_strips, values.flag("SinglePieceStrips"));
        set_flag_if_present(p.trim_everything_from_beginning, values.flag("TrimAllEdgesFromTheBeginning"));
        set_if_present(p.optimization_level, values.integer("OptimizationLevel"));
        set_flag_if_present(p.add_grinding_thickness_to_part_size, values.flag("AddGrindingThicknessToPartSize"));
        set_flag_if_present(p.subtract_band_thickness_from_part_size, values.flag("SubstractEdgeBandThickness"));
    }

    if (t_legacy_key values(registry, key); values.is_open()) {
        t_parameters_1d_fractional& p = linear;
        p.minimal_useful_size = values.size("MinimalUsefulSize1D");
        p.cutter_thickness = values.size("CutterThickness1D");
        p.waste_greater_equal_to = values.size("WasteGreaterThan");
        p.waste_less_equal_to = values.size("WasteSmallerThan");
        set_if_present(p.max_pieces_per_bar, values.integer("MaxPiecesPerBar"));
        // The same OptimizationLevel value feeds both the 2D and the 1D block.
        set_if_present(p.optimization_level, values.integer("OptimizationLevel"));
        set_flag_if_present(p.add_grinding_thickness_to_part_size, values.flag("AddGrindingThicknessToPartSize"));
        set_flag_if_present(p.subtract_band_thickness_from_part_size, values.flag("SubstractEdgeBandThickness"));
    }
}
