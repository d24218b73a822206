// Right-aligned fields of fixed width, as the cost and date columns show them.
// Entry point: FormatRightAligned.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// Exactly width characters: the trimmed text at the right end, cut to its first
// width characters when longer.
std::string FormatRightAligned(const std::string& text, int16_t width);

}  // namespace tw
