/*
 * Copies text into a fixed-width report line at a 1-based column, cut to the width and to the
 * line's end, so the line never changes length.
 */
#include "reports/builders/TextReportSettings.h"

#include <algorithm>

namespace tw {

void PlaceReportText(std::string& line, int at, int width, const std::string& text)
{
    // A column of 0 or less, a width of 0 or less, or a column past the end leaves the line
    // unchanged.
    if (at < 1 || width <= 0 || static_cast<size_t>(at) > line.size()) return;
    const size_t from = static_cast<size_t>(at - 1);
    // Example: for a 10-character line, column 9, width 5 and text "abcdef", from is 8 and count
    // is min(6, 5, 2) = 2, so only "ab" lands, in the last two characters.
    const size_t count = std::min({text.size(), static_cast<size_t>(width), line.size() - from});
    line.replace(from, count, text, 0, count);
}

}  // namespace tw
