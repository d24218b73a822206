// The link windows and the names of their controls, named once here for what
// they do; the windows and their logic use these constants.
#pragma once

namespace tw {

// ---- Link Manager ----
constexpr const char* kLinkManagerForm = "F_LinkManager";
constexpr const char* kCurrentTaskCaption = "Label2";     // "Current Task :"
constexpr const char* kCurrentTaskText = "Label1";        // the current task's name, start and end
constexpr const char* kLinkManagerDoneButton = "Command2";
constexpr const char* kCurrentLinksCaption = "Label3";    // "Current Links:"
constexpr const char* kRemoveLinkHint = "Label4";
constexpr const char* kDeleteLinkButton = "Command1";
constexpr const char* kPredecessorsHeading = "Label5";    // above kPredecessorList
constexpr const char* kPredecessorList = "List1";         // the current task's predecessors
constexpr const char* kSuccessorsHeading = "Label8";      // above kSuccessorList
constexpr const char* kSuccessorList = "List2";           // the current task's successors
constexpr const char* kAddLinksCaption = "Label6";        // "Add Links :"
constexpr const char* kAddLinkHint = "Label7";
constexpr const char* kAddLinkButton = "Command3";        // array: 0 Make Successor, 1 Make Predecessor
constexpr const char* kMakeSuccessorButton = "Command3(0)";
constexpr const char* kMakePredecessorButton = "Command3(1)";
constexpr const char* kProjectsCaption = "Label9";
constexpr const char* kLinkProjectList = "List3";         // the subprojects to link with
constexpr const char* kTasksCaption = "Label10";
constexpr const char* kLinkTaskList = "List4";            // the chosen subproject's tasks

// ---- Predecessor editor ----
constexpr const char* kPredecessorForm = "F_PREDS";
constexpr const char* kPredecessorFrame = "Frame1";
constexpr const char* kPredecessorButton = "Command2";    // array: 0 Add, 1 Delete
constexpr const char* kAddPredecessorButton = "Command2(0)";
constexpr const char* kDeletePredecessorButton = "Command2(1)";
constexpr const char* kPredecessorDoneButton = "Command3";
constexpr const char* kCandidateChoice = "Combo1";        // the tasks that may become predecessors
constexpr const char* kIdHeading = "Label10";
constexpr const char* kDescriptionHeading = "Label11";
constexpr const char* kPredecessorEntries = "List1";      // the edited task's predecessors

// ---- Link repair ----
constexpr const char* kRepairForm = "F_Repair";
constexpr const char* kRepairMessage = "Label1";
constexpr const char* kRepairProgressBar = "Picture1";
constexpr const char* kRepairPercent = "Label2";          // "0%" … beside the bar
constexpr const char* kRepairButton = "Command1";         // array: 0 Continue, 1 Cancel, 2 Done
constexpr const char* kRepairContinueButton = "Command1(0)";
constexpr const char* kRepairCancelButton = "Command1(1)";
constexpr const char* kRepairDoneButton = "Command1(2)";

}  // namespace tw
