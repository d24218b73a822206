// The work outline: the Planning View's outline grid of the edited subproject
// in page tiles of 20 columns by 10 rows, each with its row titles, column
// names, task boxes and link lanes and, under the grid, the list of the tile's
// rows and tasks, which goes on on further sheets when it does not fit. One
// page writer makes it for the printer, for BMP pages under a chosen name and
// for the preview (registered by RegisterWorkOutlineWriters); the page run
// does the rest (reports/PageWriters.h). Each tile is painted by the Planning
// View's cell painter in the tile's own window; the links are routed for the
// tiles and, however the run ends, routed for the screen again.
// Entry points: PrintWorkOutline, OutlinePageFont, RegisterWorkOutlineWriters.
#pragma once

#include "reports/PageWriters.h"

#include <cstdint>
#include <string>

namespace tw {

// The font of the pages for the print dialog's size text. On the printer its
// own font (an empty name) at the size the text names, 8 when it names no
// positive size; on a picture "Small Fonts" 6, Arial 8 or Arial 10 for exactly
// "6", "8" or "10", else Arial 8.
struct OutlineFont {
    std::string name;
    double size = 0;
};
OutlineFont OutlinePageFont(bool printer, const std::string& sizeText);

// The page writer of the work outline, for every target.
bool PrintWorkOutline(PageRun& run);
void RegisterWorkOutlineWriters();

}  // namespace tw
