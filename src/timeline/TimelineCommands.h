// The commands of the Timeline window F_Timeline2: its menu bar, the command
// entries of its pop-up menus and its tool strip PB1(1)..PB1(12). An option
// chosen here is the program-wide option (app/Options.h): the check marks of the
// main window, the project list and this window all follow it, and the
// preferences file is written. Also the wiring of every handler of the window.
// Entry points: the commands below, RegisterTimelineEditing (with the window's
// design), ResetTimelineEditingState (InitializeGlobals).
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// "normal", "allcritical", "noncritical" or "important", under the busy guard:
// the whole project is recalculated with it and the window redrawn, also when
// the mode was already chosen.
void ChooseTimelineCriticalPathMode(const std::string& mode);
// Currency Symbol Before Value (true) or After Value (false).
void PlaceTimelineCurrencySymbol(bool before);
// Resource Leveling on or off; refused while any task of any subproject is ALAP.
// Either way the schedule is recalculated as after Enter in a duration cell.
void ToggleTimelineLevelling();
void ToggleTimelineFileInUse();
// A bar-label part or the completion marks: the option inverted, the window redrawn.
void ToggleTimelineChartOption(int16_t& option);
// Planning View and PERT Chart: this window hidden, the main window takes over.
void ShowPlanningFromTimeline();
void ShowPertFromTimeline();

// Registers the handlers of the grid, the edit box, the tool strip, the chart,
// the pop-up menus and the menus.
void RegisterTimelineEditing();
// Every global of the window's editing back to its start value.
void ResetTimelineEditingState();

}  // namespace tw
