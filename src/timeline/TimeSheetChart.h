// The chart of the main window's TimeLine view: its date grid, header texts,
// date caption, task bars with their bands and labels, and the resource loads,
// drawn with the Timeline window's chart rules shifted right by the legend
// column. Entry points: DrawTimeSheetHeaderDates, PaintTimeSheetChart (in
// TimeSheetView.h), BuildTimeSheetBarLabel, GetTimeSheetWorkingHourWindow and
// the four load painters; PaintTimeSheetBody and DrawTimeSheetLegend serve the
// printed and picture pages as well.
#pragma once

#include "store/Records.h"
#include "timeline/TimelinePaintConstants.h"
#include "timeline/TimelineScale.h"

#include <cstdint>
#include <string>

namespace tw {

class Surface;
struct LoadChartFrame;
struct TimeSheetFrame;

// Clears the chart and draws the date grid of the current scale behind the
// legend column; sets g_TimelineColumns (Day, Quarter, Year) and the Quarter days.
void DrawTimeSheetHeaderDates();
// The body of the TimeLine chart on any surface of the family (the view's chart,
// a printed or picture page) in its frame: the header texts from firstDate (the
// Week scale moves it back to its Sunday, the Day scale sets it to the frame's
// left date; the caption is the view's date read-out), then the task bars of the
// shown rows or their load rows. On the Day scale it sets the frame's columns.
void PaintTimeSheetBody(Surface& surface, const TimelinePaintConstants& paint, TimeSheetFrame& frame, double& firstDate,
                        std::string& caption);
// The legend column of the frame: the line under the header, row separators,
// and each shown row's label cut in proportion to the legend's width.
void DrawTimeSheetLegend(Surface& surface, const TimelinePaintConstants& paint, const TimeSheetFrame& frame);
// The bar label: the Timeline window's label of the same task.
std::string BuildTimeSheetBarLabel(TaskRecord& task, int16_t& notesRecord);
// The Day scale's hour window: the Timeline window's, for the same date.
int16_t GetTimeSheetWorkingHourWindow(double date, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                                      int16_t& rawLastHour);
// The load rows of a scale on any TimeLine chart (the view's or a page's), from
// the load file last written: days is 7 or 31 (Week, Month), the quarter's
// days or 365 or 730 (Year); the Day scale walks `columns` hours from firstHour.
void PaintTimeSheetLoadRows(const LoadChartFrame& frame, TimelineScale scale, double firstDay, int days, int firstHour,
                            int columns);
// The load rows of the shown TimeLine rows, from the load file last written.
void PaintTimeSheetDayLoads(double& leftDate, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                            int16_t& rawLastHour);
void PaintTimeSheetMonthLoads(double& firstDay, int16_t& days);
void PaintTimeSheetQuarterLoads(double& firstDay, int16_t& quarterDays);
void PaintTimeSheetYearLoads(double& firstDay, int16_t& days);

}  // namespace tw
