#pragma once
// What the multi-stage settings window keeps in the per-user store: the six
// values its controls hold, as the controls hold them (the height tolerance
// as the edit's text). The window reads them when it is created and writes
// them when it is destroyed.

#include <string>

struct t_multi_stage_values {
    std::u16string height_tolerance_text = u"0";
    int number_of_stages = 2;
    bool horizontal_first = true;
    bool same_height_in_last_stage = false;
    bool single_piece_strips = false;
    bool cut_all_strips_first = false;
};

inline constexpr int min_number_of_stages = 1;
inline constexpr int max_number_of_stages = 10;

// The stages control's range holds every value, also one read from the
// store.
int number_of_stages_in_control_range(int stages);

// The tolerance text in the form the window shows: the text read as a
// fraction (an empty or unreadable text as what the reader made of it) and
// written back.
std::u16string height_tolerance_display_text(const std::u16string& text);

// Reads the values stored under key when the key exists; it is never
// created here. Values that are missing keep what values holds; the first
// value of the wrong type ends the reading with what was read before it.
void read_multi_stage_values(t_multi_stage_values& values, const std::string& key);

// Writes all six values under key, creating it when missing (the tolerance
// text trimmed); false when the store could not be written.
bool write_multi_stage_values(const t_multi_stage_values& values, const std::string& key);
