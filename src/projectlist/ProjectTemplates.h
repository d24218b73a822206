// Project templates: the template window F_TemplateMenu imports the projects of
// another file (project file, CSV, MPX or outline text) after the last project
// of the list and moves the last one to a new start or end date by whole
// working days, or exports the selected project alone as a project file.
// Entry points: ShowTemplateMenu, ExportSubproject, ImportIntoProjectList,
// MoveTemplateStart, MoveTemplateEnd and the window's handlers (RegisterTemplateWindow).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tw {

constexpr const char* kTemplateForm = "F_TemplateMenu";
constexpr const char* kImportModeOption = "Option1(0)";
constexpr const char* kExportModeOption = "Option1(1)";
constexpr const char* kModeOption = "Option1";            // array: 0 import, 1 export
constexpr const char* kStartDateCaption = "Label1(0)";
constexpr const char* kEndDateCaption = "Label1(1)";
constexpr const char* kImportFileButton = "Command2";
constexpr const char* kImportDoneButton = "Command3";
constexpr const char* kExportButton = "Command4";
constexpr const char* kStartPicker = "DTPicker1";   // a date text box: the new start
constexpr const char* kEndPicker = "DTPicker2";     // the new end

extern double g_PreviousProjectStart;   // reference start of the last template move (days since 1899-12-30)
// The date texts the program last showed in DTPicker1 and DTPicker2: a text the
// user leaves unchanged moves nothing.
extern std::array<std::string, 2> g_TemplatePickerTexts;

// From the TEMPLATES button: shows F_TemplateMenu with the project list window
// disabled until it closes, however it closes.
void ShowTemplateMenu();
// Writes the selected project alone to a project file the user names; the open
// project keeps its name, file and changed mark. A file at the name made of
// the one typed (".prm" added) is replaced only after MayReplaceUnaskedFile,
// a resource list standing there alone only after AskAboutListAtNewName; a
// file that may not be written is refused in the export's own words.
void ExportSubproject();
// Appends the projects of a chosen file after the last project, selects the
// last one and shows its dates in the pickers. Does nothing while busy; Cancel
// at the save question imports nothing and changes nothing.
void ImportIntoProjectList();
// The last project's unlinked tasks move by the working days from its earliest
// start to date (refused, with a warning, for a day without work) or, for an
// end, from its latest end to date; the schedule pass places the rest.
void MoveTemplateStart(double date);
void MoveTemplateEnd(double date);
// The signed count of working days from the old end to the new one; an old end
// on a day without work counts from the working day before it.
int16_t WorkingDaysBetweenEnds(double newEnd, double oldEnd);
void RegisterTemplateWindow();
void ResetProjectTemplateState();

}  // namespace tw
