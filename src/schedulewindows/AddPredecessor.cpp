#include "schedulewindows/AddPredecessor.h"

#include "app/BusyGuard.h"
#include "app/WindowNames.h"
#include "app/Translation.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/AutoReposition.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr const char* kTooManyPredecessors = "A Task Cannot Have More Than 5 Predecessors";

bool IsEditedTask(int16_t task) { return task >= 1 && task <= g_TaskCount; }

bool IsListedPredecessor(int16_t predecessor, int16_t task)
{
    const TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (links.Slot[slot] == predecessor) return true;
    return false;
}

// The lowest predecessor slot without a valid link (an invalid code counts as
// empty, as for every reader); 0 when all five are taken.
int FreePredecessorSlot(const TaskLinksRecord& links)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (LinkedRecord(g_CurrentSubproject, links.Slot[slot]) == 0) return slot;
    return 0;
}

// Puts the slot's former code back in the store when the safety copy could not
// be taken or read: the loop test changed nothing else but the scratch marks.
void UndoLinkInStore(int16_t task, int slot, int16_t formerCode)
{
    const long record = StoreRecord(g_CurrentSubproject, task);
    TaskLinksRecord links = GetLinks(g_StoreFiles, record);
    links.Slot[static_cast<size_t>(slot)] = formerCode;
    PutLinks(g_StoreFiles, record, links);
}

void LinkUnlessCircular(int16_t predecessor, int16_t task, TaskLinksRecord links, int slot, bool backedUp)
{
    const int16_t formerCode = links.Slot[static_cast<size_t>(slot)];
    links.Slot[static_cast<size_t>(slot)] = predecessor;
    PutLinks(g_SubprojectFiles, task, links);
    StoreSubproject(g_CurrentSubproject);
    if (CheckLinksAcyclic()) {
        g_ProjectDirty = -1;
        return;
    }
    ShowCircularLinkRefusal();
    if (!backedUp || !RestoreLinks()) UndoLinkInStore(task, slot, formerCode);
    LoadSubproject(g_CurrentSubproject);
}

// Whatever the outcome, the schedule, the boxes and the panel follow the links as they now are.
void FollowLinks()
{
    int16_t unused = 0;
    RecalculateSchedule(unused);
    LoadSubproject(g_CurrentSubproject);
    CurrentServices().Yield();
    int16_t byPredecessors = 1;
    AutoRepositionTasks(byPredecessors);
    if (g_CurrentView == "entry") RedrawPlanningGrid(0);
    ShowTaskDetails(g_CurrentTask);
}

}  // namespace

void AddPredecessor(int16_t predecessor, int16_t task)
{
    if (!IsEditedTask(predecessor) || !IsEditedTask(task)) return;
    g_CurrentTask = task;
    Form(kMainForm).mousePointer = kPointerHourglass;
    if (IsListedPredecessor(predecessor, task)) return;
    StoreSubproject(g_CurrentSubproject);
    const bool backedUp = BackupLinks();
    const TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
    const int slot = FreePredecessorSlot(links);
    if (slot == 0) ShowMessage(kTooManyPredecessors, kOkOnly, "Warning");
    else LinkUnlessCircular(predecessor, task, links, slot, backedUp);
    FollowLinks();
}

}  // namespace tw
