#include "schedulewindows/LinkManagerEdits.h"

#include "app/Translation.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/LinkControls.h"
#include "schedulewindows/LinkManager.h"
#include "schedulewindows/LinkRefresh.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

struct ChosenTask {
    int16_t subproject = 0;
    int16_t task = 0;
    long Record() const { return StoreRecord(subproject, task); }
};

bool HasSelection(const ControlState& list)
{
    return list.listIndex >= 0 && list.listIndex < static_cast<int>(list.itemData.size());
}

long SelectedData(const ControlState& list) { return list.itemData[static_cast<size_t>(list.listIndex)]; }

// The task chosen in the project and task lists; false when none is.
bool FindChosenTask(ChosenTask& chosen)
{
    const ControlState& projects = Form(kLinkManagerForm)[kLinkProjectList];
    const ControlState& tasks = Form(kLinkManagerForm)[kLinkTaskList];
    if (!HasSelection(projects) || !HasSelection(tasks)) return false;
    chosen.subproject = static_cast<int16_t>(SelectedData(projects));
    chosen.task = static_cast<int16_t>(SelectedData(tasks));
    return true;
}

long CurrentTaskRecord() { return StoreRecord(g_CurrentSubproject, g_CurrentTask); }

// The code by which a task of `owner` names store record `record` of subproject s, task t.
int16_t CodeNaming(int16_t owner, const ChosenTask& named)
{
    if (named.subproject == owner) return named.task;
    return static_cast<int16_t>(named.subproject * kStoreBlock + named.task);
}

// The lowest of slots 1..5 without a valid link (a code that names no task
// counts as empty, as for every reader); 0 when all five are taken.
int FreePredecessorSlot(int16_t owner, const TaskLinksRecord& links)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (LinkedRecord(owner, links.Slot[slot]) == 0) return slot;
    return 0;
}

// The first of slots 1..5 whose code names the record; 0 when none does. A task
// may name another by its local number or by an interlock code: both are the same link.
int SlotNaming(int16_t owner, const TaskLinksRecord& links, long record)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (LinkedRecord(owner, links.Slot[slot]) == record) return slot;
    return 0;
}

// Empties a slot and moves the later ones down, so the links stay packed.
void RemovePredecessorSlot(TaskLinksRecord& links, int slot)
{
    for (int i = slot; i < kLastPredecessorSlot; ++i) links.Slot[static_cast<size_t>(i)] = links.Slot[static_cast<size_t>(i) + 1];
    links.Slot[kLastPredecessorSlot] = 0;
}

// Keeps a link just written into slot `slot` of store record `record` unless
// the project now holds a loop; then tells the user and puts every link back
// (that one slot at least, when the safety copy could not be taken or read).
bool KeepUnlessCircular(long record, int slot, int16_t formerCode, bool backedUp)
{
    if (CheckLinksAcyclic()) return true;
    ShowCircularLinkRefusal();
    if (!backedUp || !RestoreLinks()) {
        TaskLinksRecord links = GetLinks(g_StoreFiles, record);
        links.Slot[static_cast<size_t>(slot)] = formerCode;
        PutLinks(g_StoreFiles, record, links);
    }
    LoadSubproject(g_CurrentSubproject);
    return false;
}

void DeleteSelectedPredecessor(int row)
{
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, g_CurrentTask);
    RemovePredecessorSlot(links, row + kFirstPredecessorSlot);
    // The store takes it with the recalculation's store of the subproject.
    PutLinks(g_SubprojectFiles, g_CurrentTask, links);
    ListPredecessors();
    RefreshAfterLinkChange();
}

void DeleteSelectedSuccessor(long successor)
{
    const auto subproject = static_cast<int16_t>((successor - 1) / kStoreBlock + 1);
    const bool edited = subproject == g_CurrentSubproject;
    WorkFileSet& set = edited ? g_SubprojectFiles : g_StoreFiles;
    const long record = edited ? successor - StoreRecord(subproject, 0) : successor;
    TaskLinksRecord links = GetLinks(set, record);
    if (const int slot = SlotNaming(subproject, links, CurrentTaskRecord()); slot != 0)
        RemovePredecessorSlot(links, slot);
    PutLinks(set, record, links);
    ListSuccessors();
    RefreshAfterLinkChange();
}

}  // namespace

void AddPredecessorFromLinkManager()
{
    ChosenTask chosen;
    if (!FindChosenTask(chosen)) {
        ShowMessage("No Predecessor Selected", kOkOnly, "Error");
        return;
    }
    StoreSubproject(g_CurrentSubproject);
    const bool backedUp = BackupLinks();
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, g_CurrentTask);
    if (SlotNaming(g_CurrentSubproject, links, chosen.Record()) != 0) {
        ShowMessage("Selected task is already a predecessor of current task.", kOkOnly, "Error");
        return;
    }
    const int slot = FreePredecessorSlot(g_CurrentSubproject, links);
    if (slot == 0) {
        ShowMessage("Cannot Add More Predecessors", kOkOnly, "Error");
        return;
    }
    const int16_t former = links.Slot[static_cast<size_t>(slot)];
    links.Slot[static_cast<size_t>(slot)] = CodeNaming(g_CurrentSubproject, chosen);
    PutLinks(g_StoreFiles, CurrentTaskRecord(), links);
    PutLinks(g_SubprojectFiles, g_CurrentTask, links);
    if (!KeepUnlessCircular(CurrentTaskRecord(), slot, former, backedUp)) return;
    ListPredecessors();
    ListLinkProjects();
    RefreshAfterLinkChange();
}

void AddSuccessorFromLinkManager()
{
    ChosenTask chosen;
    if (!FindChosenTask(chosen)) {
        ShowMessage("No Sucessor Selected", kOkOnly, "Error");
        return;
    }
    StoreSubproject(g_CurrentSubproject);
    const bool backedUp = BackupLinks();
    TaskLinksRecord links = GetLinks(g_StoreFiles, chosen.Record());
    const int slot = FreePredecessorSlot(chosen.subproject, links);
    if (slot == 0) {
        ShowMessage("Cannot Add More Predecessors", kOkOnly, "Error");
        return;
    }
    if (SlotNaming(chosen.subproject, links, CurrentTaskRecord()) != 0) {
        ShowMessage("Task is already a successor.", kOkOnly, "Error");
        return;
    }
    const int16_t former = links.Slot[static_cast<size_t>(slot)];
    links.Slot[static_cast<size_t>(slot)] = CodeNaming(chosen.subproject, {g_CurrentSubproject, g_CurrentTask});
    PutLinks(g_StoreFiles, chosen.Record(), links);
    // The edited subproject's own work files must carry a link made in its store block.
    if (chosen.subproject == g_CurrentSubproject) LoadSubproject(g_CurrentSubproject);
    if (!KeepUnlessCircular(chosen.Record(), slot, former, backedUp)) return;
    ListSuccessors();
    ListLinkProjects();
    RefreshAfterLinkChange();
}

void DeleteLinkFromLinkManager()
{
    const ControlState& predecessors = Form(kLinkManagerForm)[kPredecessorList];
    const ControlState& successors = Form(kLinkManagerForm)[kSuccessorList];
    const bool predecessorChosen = HasSelection(predecessors);
    const bool successorChosen = HasSelection(successors);
    if (!predecessorChosen && !successorChosen) {
        ShowMessage("No Item Selected", kOkOnly, "Error");
        return;
    }
    const int row = predecessors.listIndex;
    const long successor = successorChosen ? SelectedData(successors) : 0;
    if (predecessorChosen) DeleteSelectedPredecessor(row);
    if (successorChosen) DeleteSelectedSuccessor(successor);
}

void RefreshAfterLinkChange()
{
    RefreshViewsAfterLinkEdit(LinkEditor::LinkManager);
    g_ProjectDirty = -1;
}

}  // namespace tw
