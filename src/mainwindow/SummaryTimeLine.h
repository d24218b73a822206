// The project-list timeline: the main window's TimeLine view opened by the
// project list (g_CallerForm kSummaryForm), over the summary subproject whose
// task n stands for the project in list row n, subproject g_ListOrder(n). A
// project with more than one task has a detailed schedule, and its dates, times,
// duration and costs are edited there, not on its summary row.
// Entry points: ShowsProjectListTimeLine, ProjectOfSummaryRow,
// HasDetailedSchedule, DetailedScheduleNotice.
#pragma once

#include "app/WindowNames.h"

#include <cstdint>
#include <string>

namespace tw {

// g_CallerForm is the project list and the view a TimeLine view (both in any case).
bool ShowsProjectListTimeLine();
// The subproject that list row `row` stands for; 0 for a row outside the list.
int16_t ProjectOfSummaryRow(int16_t row);
// The subproject holds a number of tasks other than one.
bool HasDetailedSchedule(int16_t project);
// The notice that refuses an edit of such a project's row: seven lines joined
// by LF CR, the fifth "Item #", the row as Str gives it, " - " and the title.
std::string DetailedScheduleNotice(int16_t row, int16_t project);

}  // namespace tw
