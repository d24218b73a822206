// The main window's task commands that its buttons, toolbar icons and menu
// entries share (G_CALENDAR_BUTTON, G_NOTES_BUTTON, G_LINKS_BUTTON and
// G_COSTS_BUTTON), the info bar's buttons Command4 "Notes", "Links", "Cost", and the ASAP/ALAP bar
// Picture18: the list Combo1, whose entries 0 and 1 decide whether new tasks are
// ASAP or ALAP (g_NewTasksAlap) and whose entries 2 to 4 are commands that
// "Execute" (Command11(0)) runs, its help "?" and its close box "X".
// Entry point: RegisterTaskButtons.
#pragma once

#include <cstdint>

namespace tw {

// Entries of the ASAP/ALAP list Combo1.
enum AsapAlapChoice : int {
    kNewTasksAsap = 0,
    kNewTasksAlap = 1,
    kSetAllTasksAsap = 2,
    kMakeSelectedAsap = 3,
    kMakeSelectedAlap = 4,
};

// The project working calendar, with the main window disabled until it closes.
void G_CALENDAR_BUTTON();
// The notes window on the selected task; nothing without one.
void G_NOTES_BUTTON();
// The Link Manager for the selected task; nothing without one.
void G_LINKS_BUTTON();
// The task-costs dialog of the selected task, with the main window disabled.
void G_COSTS_BUTTON();
// The one opener of the Task Costs dialog on g_CurrentTask (nothing below 1);
// when the dialog closes, the task panel and the views show the changes.
void OpenTaskCostsDialog();
// Kept for the icons and buttons that call them; they do nothing.

// Click or Change of Combo1: takes the choice for new tasks; "New Tasks are
// ALAP" is refused (and the list set back) while resource levelling is on.
void ChooseAsapAlapEntry();
// Click of Command11(index): 0 "Execute", 1 "?", 2 "X"; under the busy guard.
void ClickAsapAlapButton(int index);

void RegisterTaskButtons();

}  // namespace tw
