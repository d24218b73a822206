// Design-time states of the calendar window F_Calendar: every control's place in
// its container (twips), caption, colours and the controls hidden at design.
#pragma once

namespace tw {

struct FormState;

void DesignCalendarWindow(FormState& form);

}  // namespace tw
