/*
 * Draws the frame and texts of a timeline page in chart units: y = 0 is the chart's top, and the
 * header band lies above it at negative y. The texts come from the label, date and project-name
 * functions here.
 */
#include "timeline/TimeSheetPageHeader.h"

#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimelineScale.h"

namespace tw {

namespace {

constexpr double kHeaderBand = 0.05;   // the band's height, of the page's depth
constexpr double kTextRise = 0.8;      // the texts' tops stand this much of the band above the chart

void WriteAt(Surface& page, double x, double y, const std::string& text)
{
    page.currentX = x;
    page.currentY = y;
    page.Print(text, false);
}

}  // namespace

std::string TimeSheetPageLabel(int rowPage, int datePage)
{
    return "Page r" + std::to_string(rowPage) + ", c" + std::to_string(datePage);
}

std::string TimeSheetPageDateText(double leftDate)
{
    switch (CurrentTimelineScale()) {
    case TimelineScale::Day: return ShortDateText(leftDate);
    case TimelineScale::Quarter:
    case TimelineScale::Year: return "";
    default: return FormatChartDate(leftDate, "MMM YYYY");
    }
}

std::string TimeSheetPageProjectName()
{
    // The summary is the subproject one past the count; the size check keeps the title lookup
    // inside g_ProjectSummaries.
    bool summary = g_CurrentSubproject == g_SubprojectCount + 1;
    size_t s = static_cast<size_t>(g_CurrentSubproject);
    if (summary || g_SubprojectCount < 2 || s >= g_ProjectSummaries.size()) return Trim(g_ProjectName);
    return Trim(g_ProjectSummaries[s].Title);
}

void DrawTimeSheetPageHeader(Surface& page, double width, double depth, const std::string& dateText,
                             const std::string& pageLabel)
{
    const long black = QBColor(0);
    // Depth 40 gives a band of 2; the cells are thirds of the width.
    double band = kHeaderBand * depth, cell = width / 3;
    int fillStyle = page.fillStyle;
    page.fillStyle = 1;   // the frame is drawn last: it must not cover the chart
    page.Line(0, -band, width, depth, black, LineKind::Box);
    page.fillStyle = fillStyle;
    // Two rules form the double rule, at -0.1 band and 0; with band 2 they stand at -0.2 and 0.
    page.Line(0, -0.1 * band, width, -0.1 * band, black);
    page.Line(0, 0, width, 0, black);
    for (double x : {cell, 2 * cell}) page.Line(x, -band, x, -0.1 * band, black);
    double textTop = -kTextRise * band;
    WriteAt(page, 0.05 * cell, textTop, "Project: " + TimeSheetPageProjectName());
    WriteAt(page, 1.4 * cell, textTop, dateText);
    // Right-aligned, 0.2 in from the frame.
    WriteAt(page, width - page.TextWidth(pageLabel) - 0.2, textTop, pageLabel);
    // "Date: " and today's date stand inside the chart's first rows, in the first cell's column.
    WriteAt(page, 0.05 * cell, 0.1, "Date: ");
    WriteAt(page, 0.05 * cell, 1.1, ShortDateText(Today()));
}

}  // namespace tw
