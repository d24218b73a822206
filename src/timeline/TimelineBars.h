// The foreground of the Timeline window's chart: the date read-out Label1, the
// header texts of each scale, and in the "tasks" mode one bar per task in view
// with its label and, when "Mark Completion" is on, its progress and overdue
// bands; in the resource modes the body goes to the load painters.
// Entry points: PaintTimelineChart, BuildTimelineBarLabel; the layout of the
// bars (MeasureTimelineBar, LayoutTimelineBars) is pure and drawn afterwards.
#pragma once

#include "store/Records.h"
#include "timeline/TimelinePaintConstants.h"
#include "timeline/TimelineScale.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class Surface;

// What bars are measured against: the scale's first day and its span of days,
// and the calendar facts of the days (or, on the Day scale, quarter hours) in it.
struct ChartSpan {
    TimelineScale scale = TimelineScale::Month;
    double first = 0;          // Week, Month, Day: the left date L; Quarter, Year: the first of L's month
    int days = 31;             // Week 7, Month 31, Day 1, Quarter Q, Year 365 or 730
    int columns = 31;          // time columns
    int firstHour = 7;         // Day: first hour column of the working-hour window
    std::vector<int16_t> workSlots;     // Week, Month: working quarter hours of each day of the span
    std::vector<bool> weekendDays;      // Week, Month: the day's weekday is marked non-working
    std::array<int16_t, 96> workingSlot{};   // Day: working-slot number of each clock quarter hour, -1 none
    double yearDaysPerColumn = 30;           // Year: days to a column
    bool yearTakesDayAfter = true;           // Year: a bar may begin on the day after the span
};
ChartSpan MeasureChartSpan(TimelineScale scale, double leftDate);

// The load painters of one chart (timeline/TimelineLoadPainters.h, timeline/TimeSheetChart.h).
struct LoadPainters {
    void (*day)(double& leftDate, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour, int16_t& rawLastHour);
    void (*month)(double& firstDay, int16_t& days);
    void (*quarter)(double& firstDay, int16_t& quarterDays);
    void (*year)(double& firstDay, int16_t& days);
};
// Paints a chart's loads with the painter of the span's scale: the Day scale
// within the working-hour window of leftDate, the quarter over quarterDays days.
void PaintLoadsAtScale(const ChartSpan& span, double leftDate, int16_t quarterDays, const LoadPainters& painters);

// Where one bar or band lies: its boxes across the chart (the Day scale breaks a
// bar at the gaps between shifts) and where it ends, for the label.
struct BarExtent {
    bool inSpan = false;
    bool counted = false;   // a day (on the Day scale a quarter hour) of the span belongs to it
    std::vector<std::array<double, 2>> boxes;   // x, width in columns
    double end = 0;
};
BarExtent MeasureTimelineBar(const ChartSpan& span, double startDate, int startSlot, double endDate, int endSlot);

// One thing the bar painter draws: a box, or a label whose top left is at x, y.
struct TimelineBarItem {
    int16_t task = 0;
    bool isLabel = false;
    double x = 0, y = 0, width = 0, height = 0;
    long outline = 0, fill = 0;
    std::string text;
};
// Where a chart's task rows lie: shown row k (from 1) is entry topRow + k - 1 of
// the row map, in the band headerRows + k - 1 .. headerRows + k; time columns
// start at x = legend. Only the first rowCount entries of the map are searched.
struct TimelineBarFrame {
    double legend = 0;
    double columns = 31;
    double headerRows = 2;
    int visibleRows = 15;
    int topRow = 1;
    int rowCount = 0;
};
// Every bar, band and label of the tasks in view, in drawing order. Labels are
// cut to their room with the surface's TextWidth.
std::vector<TimelineBarItem> LayoutTimelineBars(Surface& surface, const TimelinePaintConstants& paint,
                                                const ChartSpan& span, const TimelineBarFrame& frame);
// Writes the scale's header texts from x = legend and returns the date caption;
// the Week scale moves firstDate back to its Sunday, the Day scale sets it to
// leftDate, the chart's left date. Returns the span bars and loads are measured against.
ChartSpan WriteTimelineHeaderTexts(Surface& surface, const TimelinePaintConstants& paint, double legend,
                                   double leftDate, double& firstDate, std::string& caption);
// The task loop: every bar, band and label, with the surface's state restored after.
void PaintTimelineTaskBars(Surface& surface, const TimelinePaintConstants& paint, const ChartSpan& span,
                           const TimelineBarFrame& frame);

// Draws the header texts and the body from the date passed: the Week scale moves
// the variable back to the Sunday on or before it, the Day scale sets it to
// g_TimelineStartDate. The current task is left as it is.
void PaintTimelineChart(double& firstDate);
// The text written right of a task's bar by the four "Show Task ..." options; may be empty.
std::string BuildTimelineBarLabel(TaskRecord& task, int16_t& taskNumber);

}  // namespace tw
