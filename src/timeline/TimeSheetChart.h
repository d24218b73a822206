// The chart of the main window's TimeLine view: its date grid, header texts,
// date caption, task bars with their bands and labels, and the resource loads,
// drawn with the Timeline window's chart rules shifted right by the legend
// column. Entry points: DrawTimeSheetHeaderDates, PaintTimeSheetChart (in
// TimeSheetView.h), BuildTimeSheetBarLabel, GetTimeSheetWorkingHourWindow and
// the four load painters.
#pragma once

#include "store/Records.h"

#include <cstdint>
#include <string>

namespace tw {

// Clears the chart and draws the date grid of the current scale behind the
// legend column; sets g_TimelineColumns (Day, Quarter, Year) and the Quarter days.
void DrawTimeSheetHeaderDates();
// The bar label: the Timeline window's label of the same task.
std::string BuildTimeSheetBarLabel(TaskRecord& task, int16_t& notesRecord);
// The Day scale's hour window: the Timeline window's, for the same date.
int16_t GetTimeSheetWorkingHourWindow(double date, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                                      int16_t& rawLastHour);
// The load rows of the shown TimeLine rows, from the load file last written.
void PaintTimeSheetDayLoads(double& leftDate, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                            int16_t& rawLastHour);
void PaintTimeSheetMonthLoads(double& firstDay, int16_t& days);
void PaintTimeSheetQuarterLoads(double& firstDay, int16_t& quarterDays);
void PaintTimeSheetYearLoads(double& firstDay, int16_t& days);

}  // namespace tw
