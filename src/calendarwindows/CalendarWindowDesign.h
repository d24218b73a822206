// Design-time states of the calendar window F_Calendar: every control's place in
// its container (twips), caption, colours and the controls hidden at design.
#pragma once

namespace tw {

struct FormState;

// The focus order of the shift boxes Text4(i): each start box is followed by
// its end box, the standard day first. No other control takes the Tab key.
constexpr int kShiftBoxTabOrder[12] = {0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11};

void DesignCalendarWindow(FormState& form);

}  // namespace tw
