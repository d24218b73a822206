// Moving the main window's TimeLine view through time and rows: the
// navigation buttons CommandT2 (steps and zoom), the chart's keys, and the
// five scale setters. The steps, limits, remapping and zoom order are the
// Timeline window's (TimelineScale.h). Entry points: NavigateTimeSheet,
// HandleTimeSheetKey, SetTimeSheetScaleDay .. SetTimeSheetScaleYear.
#pragma once

#include <cstdint>

namespace tw {

// Button index 0..11 as the code; codes 0..3 are rewritten to the step taken.
void NavigateTimeSheet(int16_t& code);
// A key released on the chart (or forwarded by the main window): Left and
// Right step through time, Up, Down, Page Up and Page Down through the rows.
void HandleTimeSheetKey(int16_t keyCode);
// Moves the selected row or the first shown row for Up (38), Down (40), Page Up
// (33) and Page Down (34); false when the key is refused (nothing moves then).
bool MoveTimeSheetRows(int16_t keyCode);
void SetTimeSheetScaleDay();
void SetTimeSheetScaleWeek();
void SetTimeSheetScaleMonth();
void SetTimeSheetScaleQuarter();
void SetTimeSheetScaleYear();
// The rows' scope: every listed subproject in the project list's timeline,
// else the current subproject (-1 or 0, as BuildTimeSheetRows takes it).
int16_t TimeSheetRowScope();

}  // namespace tw
