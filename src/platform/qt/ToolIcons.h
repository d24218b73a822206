// The toolbar pictures of every window: one picture per meaning, the same in
// each window, taken by freedesktop names from the desktop's icon theme (or,
// without one, from the theme the program installs with). SetUpIconTheme
// chooses the theme once at start; ToolbarIcon answers a meaning.
#pragma once

#include <QIcon>

namespace tw {

// What a toolbar button does, whichever window it is in.
enum class ToolIcon {
    Open,
    Save,
    Print,
    TaskLinks,
    TaskNotes,
    AssignResources,   // resources and costs of the selected task or project
    ResourceList,      // the project-wide resource list
    Calendar,
    ProjectSummary,    // the list of all projects
    PlanningView,      // the tasks of a project on its outline: the Planning View or the detail schedule
    TimelineView,
    PertChart,
    Help,
};

// Uses the desktop's icon theme where it names one, else the installed theme
// that carries every name of the table; that theme also stands behind the
// desktop's for names it lacks.
void SetUpIconTheme();
// The picture for a meaning: the first name of its list that the theme draws,
// else a picture of the widget style, so a button is never blank.
QIcon ToolbarIcon(ToolIcon meaning);

}  // namespace tw
