// The Link Manager window F_LinkManager: the current task of the edited
// subproject with its predecessors and its successors in every subproject, and
// the project and task lists from which a new link is made (the edit commands
// are in LinkManagerEdits.h). While it is open the main window is disabled.
// Owns g_LinkProjectRow. Entry points: OpenLinkManager, ShowLinkManager, the
// list fills, RegisterLinkManagerWindow.
//
// Lists and item data: List1 the five predecessor slots of the current task
// (the slot's link code); List2 the successors (the successor's store record);
// List3 the subprojects in project-list order (the subproject number); List4
// the tasks of the subproject chosen in List3 (the task number in it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern int16_t g_LinkProjectRow;   // 1-based row of List3 to select when the project list is filled

// The Links command of the main and Timeline windows: shows the Link Manager
// for g_CurrentTask; nothing without a current task.
void OpenLinkManager();
// Disables F_MAIN1, shows the window and fills its header and lists.
void ShowLinkManager();
// Label1: the project (with more than one subproject), the task name, its start and end.
void ShowLinkManagerTaskHeader();
// List1: the five predecessor slots in sort order; the current task's slots
// 1..5 are written back in that order, empty slots last.
void ListPredecessors();
// List2: every task that has the current task among its predecessors.
void ListSuccessors();
// List3: the subprojects in project-list order; selects row g_LinkProjectRow,
// which fills List4.
void ListLinkProjects();
// List4: the tasks of subproject k by their Numbers, without the current task
// when k is the edited subproject.
void ListLinkCandidateTasks(int16_t subproject);
// The label of task `task` of subproject s as its own subproject shows it; empty
// for a task number outside the subproject.
std::string LinkedTaskLabel(int16_t subproject, int16_t task);
// The first task of subproject s whose Number is n; 1 when none is.
int16_t FindTaskByItemNumber(int16_t subproject, int16_t number);

// The store records of the tasks whose predecessor slots 1..5 name each task,
// by the named task's store record. The edited subproject's links are read from
// its work set, where the editors write first; every other subproject's from the store.
struct SuccessorIndex {
    std::vector<int32_t> begin;   // successors of record r: records[begin[r] .. begin[r + 1])
    std::vector<long> records;    // each successor once, subproject by subproject, tasks ascending
    std::vector<long> Of(long record) const;
};
SuccessorIndex BuildSuccessorIndex();

// The project-list position of a subproject; 0 outside the list.
int16_t ListPositionOf(int16_t subproject);
// Done: hides the window and gives the main window back.
void CloseLinkManager();

void RegisterLinkManagerWindow();
void ResetLinkManagerState();

}  // namespace tw
