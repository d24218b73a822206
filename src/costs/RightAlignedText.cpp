/*
 * Puts the trimmed text at the right of a blank field of width characters: "7" at width 3 gives "
 * 7".
 */
#include "costs/RightAlignedText.h"

#include "app/Values.h"

namespace tw {

std::string FormatRightAligned(const std::string& text, int16_t width)
{
    if (width <= 0) return "";
    std::string trimmed = Trim(text);
    size_t field = static_cast<size_t>(width);
    if (trimmed.size() >= field) return trimmed.substr(0, field);
    return std::string(field - trimmed.size(), ' ') + trimmed;
}

}  // namespace tw
