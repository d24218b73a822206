// The calendar window's "WorkDay Calculator": a start date (Text1), a start time
// (Text5) and a duration (Text2, in the program's unit) give the date (Label7)
// and time (Label8) at which that much working time has passed, counted as the
// scheduler counts it. It keeps no state of its own. Entry points:
// CalendarDateCalculator, CalculatorKeyUp.
#pragma once

namespace tw {

void CalendarDateCalculator();
// The KeyUp of the three entry boxes: Enter computes, other keys do nothing.
void CalculatorKeyUp(int keyCode);

}  // namespace tw
