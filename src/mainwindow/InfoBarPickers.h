// A mouse button pressed in a date or time box of the task info bar opens a
// picker on the current task, with the main window disabled and g_CallerForm
// naming the box: the calendar window as date picker for the start date Text6
// and the end date Text7, the time picker F_Hours for the start time Text3 and
// the end time Text8. The picker writes its choice back through the box's
// commit. Pressing into the Duration box Text5 commits it first. On the project
// list's TimeLine rows only a project without a detailed schedule (one task)
// opens a picker. Entry points: the PressIn... routines and RegisterInfoBarPickers.
#pragma once

namespace tw {

// Text6 (date) and Text3 (time): only for a task without predecessors.
void PressInStartBox(bool time);
// Text7 (date) and Text8 (time): a task with predecessors may be given an end.
void PressInEndBox(bool time);
// Text5: the typed duration is taken before the user edits it further.
void PressInDurationBox();

void RegisterInfoBarPickers();

}  // namespace tw
