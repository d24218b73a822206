// The task info bar Picture2 of F_MAIN1 (with the percent box Combo2 and its
// label Label32 on the toolbar): the selected task's fields, filled by
// ShowTaskDetails; here the handlers of its boxes and labels, which hand keys to
// the edit-key routines and commits of the planning module and explain every
// field in the hint bar. Entry point: RegisterTaskInfoBar (called with the
// window's own handlers); the routines below are what the handlers run.
#pragma once

#include <cstdint>

namespace tw {

// A key released in the name box Text4.
void TypeTaskName(int keyCode);
// Percent complete picked from Combo2's list, or typed and taken with Enter.
void PickPercentComplete();
void TypePercentComplete(int keyCode);
// The "!" label Label34: toggles the selected task's Important flag.
void ToggleImportant();
// Leaving the duration box with a typed duration not yet taken with Enter.
void WarnPendingDuration();
// The pointer over a control of the bar (or Label32): its hint.
void HintInfoBarControl(const char* control);

void RegisterTaskInfoBar();

}  // namespace tw
