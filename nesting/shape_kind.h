#pragma once

#include <cstdint>

// What outline a nesting part, sheet or placed piece has.
namespace shape_kind {
constexpr std::uint8_t polygon = 0;
constexpr std::uint8_t circle = 1;
constexpr std::uint8_t none = 255;
}  // namespace shape_kind
