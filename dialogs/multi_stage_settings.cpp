/*
 * Loads and saves the multi-stage settings window's values under one per-user registry key.
 * Reading never creates the key and leaves a field as it was when its entry is missing; it clamps
 * the stage count to the control's range and reformats the tolerance text. Writing creates the
 * key, stores all six values and reports whether the key could be closed. Both functions catch
 * standard exceptions: reading then keeps whatever was read before the failure, and writing
 * returns false.
 */
#include "dialogs/multi_stage_settings.h"

#include <algorithm>
#include <exception>

#include "core/base/my_w_string.h"
#include "core/base/text_to_fractional.h"
#include "platform/registry.h"
#include "storage/number_texts.h"

namespace {

// Entry names under the key; reading and writing use the same constants, so renaming one loses the
// values already stored under the old name.
const char* const height_tolerance_name = "HeightTolerance";
const char* const number_of_stages_name = "NumberOfStages";
const char* const horizontal_name = "Horizontal2Stages";
const char* const same_height_name = "PieceOfTheSameHeightInTheLastStage";
const char* const single_piece_strips_name = "SinglePieceStrips";
const char* const cut_all_strips_first_name = "cut_all_strips_first";

// A missing entry leaves value untouched, so the field keeps its struct default or its earlier
// value.
void read_bool(const t_registry& registry, const char* name, bool& value)
{
    if (registry.value_exists(name))
        value = registry.read_bool(name);
}

}  // namespace

int number_of_stages_in_control_range(int stages)
{
    // For example, a stored 0 becomes 1, 12 becomes 10, and 3 stays 3.
    return std::clamp(stages, min_number_of_stages, max_number_of_stages);
}

std::u16string height_tolerance_display_text(const std::u16string& text)
{
    // The text is parsed and written back, so the window shows a stored tolerance in the same form
    // it shows a typed one.
    return fractional_to_text(text_to_fractional(text.c_str())).str();
}

void read_multi_stage_values(t_multi_stage_values& values, const std::string& key)
{
    try {
        t_registry registry;
        // key_exists is asked first so that a missing key is neither created nor treated as an
        // error.
        if (!registry.key_exists(key) || !registry.open_key_read_only(key))
            return;
        if (registry.value_exists(height_tolerance_name)) {
            const std::string stored = registry.read_string(height_tolerance_name);
            values.height_tolerance_text = height_tolerance_display_text(my_w_string(stored.c_str()).str());
        }
        read_bool(registry, horizontal_name, values.horizontal_first);
        read_bool(registry, same_height_name, values.same_height_in_last_stage);
        if (registry.value_exists(number_of_stages_name))
            values.number_of_stages = number_of_stages_in_control_range(registry.read_integer(number_of_stages_name));
        read_bool(registry, single_piece_strips_name, values.single_piece_strips);
        read_bool(registry, cut_all_strips_first_name, values.cut_all_strips_first);
    } catch (const std::exception&) {
        // A value of the wrong type, or a store that failed: what was read
        // before it stays.
    }
}

bool write_multi_stage_values(const t_multi_stage_values& values, const std::string& key)
{
    try {
        t_registry registry;
        // The second argument asks for the key to be created when missing.
        if (!registry.open_key(key, true))
            return false;
        const my_w_string tolerance(trim_blanks_and_controls(values.height_tolerance_text));
        registry.write_string(height_tolerance_name, tolerance.to_utf8().str());
        registry.write_integer(number_of_stages_name, values.number_of_stages);
        registry.write_bool(horizontal_name, values.horizontal_first);
        registry.write_bool(same_height_name, values.same_height_in_last_stage);
        registry.write_bool(single_piece_strips_name, values.single_piece_strips);
        registry.write_bool(cut_all_strips_first_name, values.cut_all_strips_first);
        // The result is that of close_key, so a failing close reports false even after every write
        // went through.
        return registry.close_key();
    } catch (const std::exception&) {
        return false;
    }
}
