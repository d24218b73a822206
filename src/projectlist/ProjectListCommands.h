// The commands of the project list window: its toolbar, the list buttons and
// its menus. Each stores the panel's edits where it hands over (commit), names
// this window as the caller, and calls a routine of the list model, of the file
// commands or of another window. Entry points: the handlers below, wired by
// RegisterProjectListWindow; SetTimelineMode.
#pragma once

#include <string>

namespace tw {

// Toolbar1 button by number 1..14 (slots 4, 8, 11 and 13 are separators).
void ToolbarButtonClick(int number);
// Command2(index): ADD, DEL, TEMPLATES, Import, UP, DN; each marks the project changed.
void ListButtonClick(int index);
// A menu entry of the window, by its name.
void SummaryMenuClick(const std::string& entry);
// Wires the Click of every menu entry that has a command.
void RegisterSummaryMenuCommands();
// The timeline content's check marks in the three windows' menus ("tasks",
// "resources", "resourcesbytask", any case; another text changes no mark);
// the Timeline window's cost panel hides and the preferences are saved. The
// caller sets g_TimelineMode.
void SetTimelineMode(const std::string& mode);

}  // namespace tw
