#pragma once
// The largest side of a saved sheet picture, as the image size window
// takes it from its box.

#include <optional>
#include <string>

inline constexpr int default_image_largest_size = 720;
inline constexpr int min_image_largest_size = 100;
inline constexpr int max_image_largest_size = 10000;

// The whole text as a base-10 integer in the int range, blanks around
// allowed; nothing for any other text, an empty one included.
std::optional<int> read_whole_number(const std::string& text);

enum class t_image_size_check { accepted, not_an_integer, negative };

struct t_image_size_entry {
    t_image_size_check check = t_image_size_check::accepted;
    // For an accepted entry, what the box is to hold: the value when it
    // lies within 100..10000, else 720.
    int value = default_image_largest_size;
};

// A text that is not an integer, or one below 0, is refused; any other
// value outside 100..10000 becomes 720.
t_image_size_entry check_image_largest_size(const std::string& text);
