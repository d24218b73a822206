// The two naming windows of the subproject commands and the names of their
// controls, named once here for what they do; the windows and their logic use
// these constants.
#pragma once

namespace tw {

// F_Name1 ("Add Window"): the name of a subproject just added.
constexpr const char* kAddNameForm = "F_Name1";
constexpr const char* kAddNamePrompt = "Label1";
constexpr const char* kAddNameBox = "Text1";
constexpr const char* kAddNameDone = "Command1";

// F_WinName1 ("SubProject Window Names"): the names of subprojects 1 to 5.
constexpr const char* kRenameForm = "F_WinName1";
constexpr const char* kRenameNumber = "Label1";   // array 0..4: " 1." .. " 5.", " * " before the current one
constexpr const char* kRenameBox = "Text1";       // array 0..4: the names of subprojects 1 to 5
constexpr const char* kRenameNote = "Label2";     // what the asterisk means
constexpr const char* kRenameDone = "Command1";
constexpr int kRenameRows = 5;

}  // namespace tw
