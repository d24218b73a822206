// What the members of the timeline painter family do differently, one record
// per surface: the Timeline window's chart, the main window's TimeLine view,
// printed pages and picture pages (BMP files and the preview). The date grid
// (TimelineHeader.h), the header texts and the bars with their labels
// (TimelineBars.h) read them; everything not named here is drawn alike on all four.
#pragma once

namespace tw {

struct TimelinePaintConstants {
    // ---- date grid ----
    long headerLine;           // lines through the two header rows
    long rowLine;              // row lines, also the legend's; -1: the surface's foreground colour
    long bodyLine;             // single column lines and the Year's month lines below the header
    bool holidayAsCustomDay;   // Week and Month: a holiday on a working weekday takes the custom-day colour
    double legendLabelInset;   // a legend label stands this far right of and below its row's corner
    // ---- header texts ----
    double upperTextY;         // Week dates, Year years
    double lowerTextY;         // Month letters, Week day names, Year months
    double weekDateLeft;       // a Week date stands this far left of its column's right edge
    double yearDaysPerColumn;  // Year texts, bars, their least width and label room
    // ---- bars and labels ----
    bool yearTakesDayAfter;    // a Year bar may begin on the day after the span (past the chart's edge)
    bool dropsPassWithoutDays; // a bar or band that counts no day of the chart draws nothing
    double labelTop;           // a label's top below its row's top
    bool recordsBarHits;       // the bars drawn are kept for the Timeline window's mouse (TimelineBarHits.h)
    // Label rooms, less the bar's end: Month and Week base + perColumn x columns,
    // from the legend's edge; Quarter base + perDay x its days, from x = 0 (the legend comes off too).
    double monthWeekRoomBase, monthWeekRoomPerColumn;
    double quarterRoomBase, quarterRoomPerDay;
};

constexpr long kPaintBlack = 0x000000;   // standard colour 0
constexpr long kPaintGrey = 0x808080;    // standard colour 8

// clang-format off
constexpr TimelinePaintConstants kTimelineWindowPaint{
    kPaintGrey, kPaintGrey, kPaintGrey, false, 0,
    0, 1, 0.8, 30,
    true, false, 0, true,
    -2, 1, 12, 0};
constexpr TimelinePaintConstants kTimeSheetScreenPaint{
    kPaintBlack, -1, kPaintGrey, false, 0,
    0, 1, 0.8, 30,
    true, false, 0, true,
    -2, 1, 12, 0};
// Pages: every line black, the header texts a tenth lower, 30.41 days to a Year
// column, and label rooms that reach past the chart (the printer cuts them at the paper's edge).
constexpr TimelinePaintConstants kPrintedPagePaint{
    kPaintBlack, kPaintBlack, kPaintBlack, true, 0.1,
    0.1, 1.1, 0.6, 30.41,
    false, true, 0.2, false,
    30, 0, 0, 1};
// Picture pages as printed ones, except the label at the top of its row, as on the screen.
constexpr TimelinePaintConstants kPicturePagePaint{
    kPaintBlack, kPaintBlack, kPaintBlack, true, 0.1,
    0.1, 1.1, 0.6, 30.41,
    false, true, 0, false,
    30, 0, 0, 1};
// clang-format on

}  // namespace tw
