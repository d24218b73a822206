// The frame of every timeline page, printed or a picture: a box round the page
// header band and the chart, a double rule between them, the band cut into
// three cells that hold "Project: " and the project's name, the page's dates
// and the page label ("Page r2, c1"), and "Date: " with today's date above the
// legend column. Entry points: DrawTimeSheetPageHeader and the texts it shows.
#pragma once

#include <string>

namespace tw {

class Surface;

// "Page r" r ", c" c, the numbers without blanks.
std::string TimeSheetPageLabel(int rowPage, int datePage);
// The dates the page shows, by the scale: the left date on a Day page, nothing on
// Quarter and Year pages, the month and year ("MMM YYYY") of the left date on
// Week and Month pages, alike on paper and in pictures.
std::string TimeSheetPageDateText(double leftDate);
// The project's name, trimmed, on the project list's timeline or in a file of
// fewer than two subprojects; else the title of the current subproject.
std::string TimeSheetPageProjectName();

// Draws the frame round (0, -m)-(width, depth), m being 5 % of the depth, in
// chart units and the surface's font; lines black.
void DrawTimeSheetPageHeader(Surface& page, double width, double depth, const std::string& dateText,
                             const std::string& pageLabel);

}  // namespace tw
