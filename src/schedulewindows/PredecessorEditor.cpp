/*
 * Edits the current task's five predecessor slots in the edited subproject's work files.
 * FillPredecessorEditorList compacts and sorts the slots into List1, and FillPredecessorCandidates
 * then offers every other task not already listed, so the two always refill in that order. Add
 * writes the chosen task into the lowest free slot, copies the subproject to the store, and keeps
 * the change only if CheckLinksAcyclic passes. Delete empties the selected row's slot, and both
 * Add and Delete refill the lists afterwards.
 */
#include "schedulewindows/PredecessorEditor.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/LinkControls.h"
#include "schedulewindows/LinkListRows.h"
#include "schedulewindows/LinkRefresh.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

// One row for each predecessor slot, kFirstPredecessorSlot through kLastPredecessorSlot.
constexpr int kPredecessorRows = 5;
constexpr size_t kInterlockTaskWidth = 26;

// The dialog as designed: the frame in the window, the rest inside the frame.
constexpr DesignedControl kControls[] = {
    // name, left, top, width, height, caption
    {kPredecessorFrame, 60, 0, 8175, 2895, ""},
    {kAddPredecessorButton, 120, 240, 855, 375, "Add"},
    {kDeletePredecessorButton, 1050, 240, 855, 375, "Delete"},
    {kPredecessorDoneButton, 7140, 240, 855, 375, "Done"},
    {kCandidateChoice, 120, 720, 7875, 315, ""},
    {kIdHeading, 120, 1140, 1020, 255, "ID"},
    {kDescriptionHeading, 1140, 1140, 6855, 255, "Description"},
    {kPredecessorEntries, 120, 1395, 7875, 1380, ""},
};

void DesignPredecessorEditor(FormState& form)
{
    form.caption = "Predecessors";
    form.controlBox = false;
    form.closeControls = {kPredecessorDoneButton};
    form.width = 8400;
    form.height = 3300;
    PlaceDesignedControls(form, kControls);
    form[kIdHeading].alignment = 2;
}

ControlState& Control(const char* name) { return Form(kPredecessorForm)[name]; }

bool HasSelection(const ControlState& list)
{
    // listIndex is -1 when nothing is chosen; the upper bound also rejects an index beyond the
    // item data.
    return list.listIndex >= 0 && list.listIndex < static_cast<int>(list.itemData.size());
}

std::string SubprojectName(int subproject)
{
    // Subprojects are numbered from 1, so 0 or any number past the table shows as a blank name of
    // the same width.
    if (subproject < 1 || subproject >= static_cast<int>(g_Subprojects.size())) return FixedText("", kSubprojectNameWidth);
    return FixedText(g_Subprojects[static_cast<size_t>(subproject)].Name, kSubprojectNameWidth);
}

// An interlock shows "[Link]" over its ID and names the subproject it lies in.
std::string InterlockRowText(int16_t code, const TaskRecord& task)
{
    // "[Link]" is six characters and takes the place of the first six of the ID block, so
    // interlock rows keep the ID column's width.
    const std::string linked = "[Link]" + IdBlock(EditedTaskLabel(task.Number)).substr(6) + TrimRight(task.Name);
    return FixedText(linked, kInterlockTaskWidth) + " \\ Interlock To SubProject " +
           SubprojectName(LinkCodeSubproject(g_CurrentSubproject, code));
}

std::string PredecessorRowText(int16_t code)
{
    const long record = LinkedRecord(g_CurrentSubproject, code);
    // An empty slot, or a code that resolves to no task, gives an empty row that still keeps its
    // place in the list.
    if (record == 0) return "";
    const TaskRecord task = GetTask(g_StoreFiles, record);
    if (code >= kFirstInterlockCode) return InterlockRowText(code, task);
    return IdBlock(EditedTaskLabel(task.Number)) + TrimRight(task.Name);
}

bool IsListedPredecessor(int16_t task)
{
    const std::vector<long>& codes = Control(kPredecessorEntries).itemData;
    // The item data holds link codes, and a local code equals the task number, so only local
    // predecessors are found.
    return std::find(codes.begin(), codes.end(), task) != codes.end();
}

// The lowest of slots 1..5 without a valid link; 0 when all five are taken.
int FreePredecessorSlot(const TaskLinksRecord& links)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (LinkedRecord(g_CurrentSubproject, links.Slot[slot]) == 0) return slot;
    return 0;
}

void RefillLists()
{
    // List1 is filled first because the candidates exclude whatever it lists.
    FillPredecessorEditorList(g_CurrentTask);
    FillPredecessorCandidates(g_CurrentTask);
}

}  // namespace

void FillPredecessorEditorList(int16_t task)
{
    ControlState& list = Control(kPredecessorEntries);
    ClearList(list);
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
    std::vector<long> keys;
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot) {
        // All five slots become rows, empty ones included, so the list always has five rows to
        // write back.
        AddListItem(list, PredecessorRowText(links.Slot[slot]), links.Slot[slot]);
        keys.push_back(LinkSortKey(links.Slot[slot]));
    }
    // Rows and their item data move together, so each row keeps its slot's code after sorting.
    SortListByKeys(list, keys);
    for (int row = 0; row < kPredecessorRows; ++row)
        links.Slot[static_cast<size_t>(row + kFirstPredecessorSlot)] = static_cast<int16_t>(list.itemData[static_cast<size_t>(row)]);
    PutLinks(g_SubprojectFiles, task, links);
}

void FillPredecessorCandidates(int16_t task)
{
    // Showing the dialog and yielding before the fill lets it appear before the candidate loop
    // runs.
    Form(kPredecessorForm).visible = true;
    ControlState& combo = Control(kCandidateChoice);
    combo.enabled = combo.visible = true;
    CurrentServices().Yield();
    ClearList(Control(kCandidateChoice));
    std::vector<long> keys;
    for (int16_t i = 1; i <= g_TaskCount; ++i) {
        // The task itself and its current local predecessors are skipped, so neither can be added.
        if (i == task || IsListedPredecessor(i)) continue;
        const TaskRecord candidate = GetTask(g_StoreFiles, StoreRecord(g_CurrentSubproject, i));
        AddListItem(Control(kCandidateChoice), IdBlock(EditedTaskLabel(candidate.Number)) + FixedText(candidate.Name, kTaskNameWidth), i);
        // Sorted by the task Number shown in the ID column, not by the task's position in the
        // subproject.
        keys.push_back(candidate.Number);
    }
    SortListByKeys(Control(kCandidateChoice), keys);
}

void OpenPredecessorEditor()
{
    if (g_CurrentTask <= 0) {
        ShowMessage("No Item Selected", kOkOnly, "Error");
        return;
    }
    RefillLists();
}

void AddPredecessorInEditor()
{
    // Brings the store up to date with the work files before the edit.
    StoreSubproject(g_CurrentSubproject);
    const ControlState& combo = Control(kCandidateChoice);
    if (!HasSelection(combo)) {
        ShowMessage("No Item Selected", kOkOnly, "Error");
        return;
    }
    const auto chosen = static_cast<int16_t>(combo.itemData[static_cast<size_t>(combo.listIndex)]);
    BackupLinks();
    const TaskLinksRecord kept = GetLinks(g_SubprojectFiles, g_CurrentTask);
    const int slot = FreePredecessorSlot(kept);
    if (slot == 0) {
        ShowMessage("A Task Cannot Have More Than 5 Predecessors", kOkOnly, "Warning");
        return;
    }
    TaskLinksRecord links = kept;
    links.Slot[static_cast<size_t>(slot)] = chosen;
    PutLinks(g_SubprojectFiles, g_CurrentTask, links);
    // The subproject is copied to the store before the check, so CheckLinksAcyclic sees the new
    // link.
    StoreSubproject(g_CurrentSubproject);
    if (CheckLinksAcyclic()) {
        StoreSubproject(g_CurrentSubproject);
        g_ProjectDirty = -1;
        RefillLists();
        return;
    }
    ShowCircularLinkRefusal();
    // On a loop, the kept record is written back and copied to the store again, so both hold the
    // links as they were before Add; then the choice is cleared.
    PutLinks(g_SubprojectFiles, g_CurrentTask, kept);
    StoreSubproject(g_CurrentSubproject);
    Control(kCandidateChoice).listIndex = -1;
}

void DeletePredecessorInEditor()
{
    ControlState& list = Control(kPredecessorEntries);
    if (!HasSelection(list)) {
        ShowMessage("No Item Selected", kOkOnly, "Error");
        return;
    }
    const auto row = static_cast<size_t>(list.listIndex);
    list.items[row].clear();
    list.itemData[row] = 0;
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, g_CurrentTask);
    // Row r maps to slot r + kFirstPredecessorSlot because FillPredecessorEditorList wrote the
    // slots in row order.
    links.Slot[row + kFirstPredecessorSlot] = 0;
    PutLinks(g_SubprojectFiles, g_CurrentTask, links);
    g_ProjectDirty = -1;
    // Refilling sorts the list again and offers the removed task as a candidate once more.
    RefillLists();
}

void ClosePredecessorEditor() { RefreshViewsAfterLinkEdit(LinkEditor::PredecessorEditor); }

void RegisterPredecessorEditorWindow()
{
    RegisterFormDesign(kPredecessorForm, DesignPredecessorEditor);
    SetEventHandler(kPredecessorForm, kPredecessorButton, EventKind::Click, [](ControlEvent& e) {
        // Index 0 adds and index 1 deletes; any other index does nothing.
        if (e.index == 0) AddPredecessorInEditor();
        else if (e.index == 1) DeletePredecessorInEditor();
    });
    SetEventHandler(kPredecessorForm, kPredecessorDoneButton, EventKind::Click, [](ControlEvent&) { ClosePredecessorEditor(); });
}

}  // namespace tw
