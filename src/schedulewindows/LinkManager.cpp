/*
 * Builds and fills the Link Manager window, a designed form with four lists: the current task's
 * predecessor slots, the tasks that name it as a predecessor, the subprojects, and the tasks of
 * the chosen subproject. ShowLinkManager disables the main window and fills the header and the
 * lists in a set order. Filling the project list fires its Click handler, which stores the chosen
 * row in g_LinkProjectRow and fills the task list. Successors are found by scanning every
 * predecessor slot of every task into a SuccessorIndex. The edited subproject is read from its
 * work set and the others from the store.
 */
#include "schedulewindows/LinkManager.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/TaskDetails.h"
#include "planning/OutlineNumbering.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/LinkControls.h"
#include "schedulewindows/LinkListRows.h"
#include "schedulewindows/LinkManagerEdits.h"
#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <utility>

namespace tw {

// Zero or out of range means the next fill of the project list falls back to the edited
// subproject's position. The Click handler sets it to the row last chosen, so refills after an
// edit stay on that row.
int16_t g_LinkProjectRow = 0;

namespace {

constexpr const char* kDialogFont = "MS Sans Serif";

// A design row plus the font size that DesignLinkManager applies, in bold kDialogFont, when the
// size is positive.
struct FontedControl : DesignedControl {
    double fontSize;   // 0: the window's font
};

constexpr double kButtonFont = 9.75;
constexpr double kTitleFont = 13.5;

// Positions and sizes are in the same units as form.width and form.height below. Rows with a size
// of 0 keep the window's font.
constexpr FontedControl kControls[] = {
    // name, left, top, width, height, caption, font size
    {{kCurrentTaskCaption, 120, 120, 2700, 375, "Current Task :"}, kTitleFont},
    {{kCurrentTaskText, 120, 540, 8520, 615, ""}, 0},
    {{kLinkManagerDoneButton, 8820, 600, 1095, 495, "Done"}, kButtonFont},
    {{kCurrentLinksCaption, 120, 1320, 2700, 375, "Current Links:"}, kTitleFont},
    {{kRemoveLinkHint, 2880, 1380, 5760, 315, "To Remove a Link - Select It and Click  --->"}, kButtonFont},
    {{kDeleteLinkButton, 8820, 1320, 1095, 435, "Delete"}, kButtonFont},
    {{kPredecessorsHeading, 120, 1860, 4860, 315, ""}, kButtonFont},
    {{kPredecessorList, 120, 2175, 4860, 1335, ""}, 0},
    {{kSuccessorsHeading, 5055, 1860, 4860, 315, ""}, kButtonFont},
    {{kSuccessorList, 5055, 2175, 4860, 1335, ""}, 0},
    {{kAddLinksCaption, 120, 3720, 2700, 375, "Add Links :"}, kTitleFont},
    {{kAddLinkHint, 120, 4110, 7200, 495,
     "To Add a Link to/from CURRENT TASK - Select Project and Task and Click one of --->"}, kButtonFont},
    {{kMakeSuccessorButton, 7440, 3720, 2475, 435, "Make Successor"}, kButtonFont},
    {{kMakePredecessorButton, 7440, 4200, 2475, 435, "Make Predecessor"}, kButtonFont},
    {{kProjectsCaption, 120, 4710, 3060, 315, "Projects"}, kButtonFont},
    {{kLinkProjectList, 120, 5025, 3060, 2415, ""}, 0},
    {{kTasksCaption, 3300, 4710, 6615, 315, "Tasks"}, kButtonFont},
    {{kLinkTaskList, 3300, 5025, 6615, 2415, ""}, 0},
};

// ListPredecessors lists this many slots and writes this many rows back. It must equal
// kLastPredecessorSlot - kFirstPredecessorSlot + 1, because the write-back reads exactly this many
// rows from the list.
constexpr int kPredecessorRows = 5;
// Caps the project title and the task name in the header at 50 characters each.
constexpr size_t kHeaderPartWidth = 50;

// Registered as the form's design. It fixes the window size, places every control from kControls,
// adds the two heading tooltips and then translates the captions. Done is the only close control
// and the control box is off.
void DesignLinkManager(FormState& form)
{
    form.caption = "Link Manager";
    form.controlBox = false;
    form.closeControls = {kLinkManagerDoneButton};
    form.width = 10200;
    form.height = 7740;
    for (const FontedControl& design : kControls) {
        ControlState& control = form[design.name];
        PlaceDesignedControl(control, design);
        if (design.fontSize > 0) {
            control.fontName = kDialogFont;
            control.fontSize = design.fontSize;
            control.fontBold = 1;
        }
    }
    form[kPredecessorsHeading].toolTip = "\"Link From\" - Completion of Predecessor task gates start of Current Task.";
    form[kSuccessorsHeading].toolTip = "\"Link To\" - Completion of  Current task gates start of Successor task.";
    CurrentServices().Yield();
    TranslateForm(kLinkManagerForm);
}

// Every list here is a control of the Link Manager form.
ControlState& List(const char* name) { return Form(kLinkManagerForm)[name]; }

bool HasSeveralSubprojects() { return g_SubprojectCount > 1; }

// "[position]  " before a listed task, when the file has more than one subproject.
std::string ProjectBracket(int16_t subproject)
{
    if (!HasSeveralSubprojects()) return "";
    // Uses the list position rather than the subproject number, so the bracket matches the row
    // order of the project list.
    return "[" + Trim(StrInt(ListPositionOf(subproject))) + "]  ";
}

// The label of a task of subproject s, as its own subproject numbers it.
std::string TaskLabel(int16_t subproject, const TaskRecord& task)
{
    // The edited subproject labels the task from its work set by Number. For another subproject,
    // the Number is first turned into the task's position there, and that lookup falls back to
    // task 1 when no task carries the Number.
    if (subproject == g_CurrentSubproject) return EditedTaskLabel(task.Number);
    return LinkedTaskLabel(subproject, FindTaskByItemNumber(subproject, task.Number));
}

std::string LinkRowText(int16_t subproject, const TaskRecord& task)
{
    return ProjectBracket(subproject) + IdField(TaskLabel(subproject, task)) + TrimRight(task.Name);
}

std::string StartEndLine(const TaskRecord& task)
{
    // A task with no days and no slots of duration is a milestone. This changes only the last
    // argument of the end time and how ShownEndDate picks the end date.
    const bool milestone = task.DurationDays + task.DurationSlots < 1;
    const std::string startTime = WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, 0);
    const std::string endTime = WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, milestone ? -1 : 0);
    // An end at midnight shows the day it leads into, as the task panel does.
    const double endDate = ShownEndDate(task.EndDate, endTime, milestone);
    return "Start:" + Trim(ShortDateText(task.StartDate)) + " , " + startTime + "   End:" +
           ShortDateText(endDate) + " , " + Trim(endTime);
}

// The successor's store record split into its subproject and task number.
std::pair<int16_t, int16_t> SubprojectAndTask(long record)
{
    // Records 1..kStoreBlock belong to subproject 1, the next kStoreBlock records to subproject 2,
    // and so on. For example, record kStoreBlock + 1 gives subproject 2. The task is the offset
    // from StoreRecord(subproject, 0).
    const auto subproject = static_cast<int16_t>((record - 1) / kStoreBlock + 1);
    return {subproject, static_cast<int16_t>(record - StoreRecord(subproject, 0))};
}

// A successor is keyed by the code that would name it from the edited subproject.
long SuccessorSortKey(int16_t subproject, int16_t task)
{
    // A task of another subproject gets the interlock form subproject * kStoreBlock + task, the
    // same code that CodeNaming writes, so successors sort like predecessors.
    if (subproject == g_CurrentSubproject) return LinkSortKey(task);
    return LinkSortKey(static_cast<int16_t>(subproject * kStoreBlock + task));
}

void AddSuccessorRow(ControlState& list, long record, std::vector<long>& keys)
{
    const auto [subproject, task] = SubprojectAndTask(record);
    // A task of the edited subproject is read from its work set by task number, and any other task
    // from the store by record. The item data stays the store record, which
    // DeleteSelectedSuccessor splits again.
    const TaskRecord shown = subproject == g_CurrentSubproject ? GetTask(g_SubprojectFiles, task)
                                                               : GetTask(g_StoreFiles, record);
    AddListItem(list, LinkRowText(subproject, shown), record);
    keys.push_back(SuccessorSortKey(subproject, task));
}

// The successors in the order the subprojects stand in the project list.
std::vector<long> SuccessorsInListOrder(std::vector<long> records)
{
    // The sort is stable, so tasks keep their ascending order within each subproject. A subproject
    // outside the list has position 0 and sorts first.
    std::stable_sort(records.begin(), records.end(), [](long a, long b) {
        return ListPositionOf(SubprojectAndTask(a).first) < ListPositionOf(SubprojectAndTask(b).first);
    });
    return records;
}

struct NamedLink {
    long named;       // the store record a predecessor slot names
    long successor;   // the store record of the task that holds the slot
};

// Every link of every task, each named task once per task, subproject by
// subproject and tasks ascending.
std::vector<NamedLink> PredecessorLinks()
{
    std::vector<NamedLink> links;
    for (int16_t s = 1; s <= g_SubprojectCount; ++s) {
        const bool edited = s == g_CurrentSubproject;
        // The edited subproject's task count and links come from its work set (by task t), so
        // links not yet stored are seen. Every other subproject is read from the store (by
        // record).
        const int count = edited ? g_TaskCount : SubprojectTaskCount(s);
        for (int16_t t = 1; t <= count; ++t) {
            const long record = StoreRecord(s, t);
            const TaskLinksRecord slots = GetLinks(edited ? g_SubprojectFiles : g_StoreFiles, edited ? t : record);
            const size_t first = links.size();
            for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot) {
                const long named = LinkedRecord(s, slots.Slot[slot]);
                // Duplicates are checked only among this task's own entries, from first onward. A
                // task that names the same predecessor by local number and by interlock code is
                // one successor, while two different tasks naming it both count.
                const bool seen = std::any_of(links.begin() + static_cast<long>(first), links.end(),
                                              [&](const NamedLink& link) { return link.named == named; });
                // A LinkedRecord result of 0 means the code names no task, and it is skipped.
                if (named != 0 && !seen) links.push_back({named, record});
            }
        }
    }
    return links;
}

}  // namespace

std::vector<long> SuccessorIndex::Of(long record) const
{
    // Valid records run from 0 to the highest named record. A record beyond that, or a negative
    // one, has no successors.
    if (record < 0 || record + 1 >= static_cast<long>(begin.size())) return {};
    return std::vector<long>(records.begin() + begin[static_cast<size_t>(record)],
                             records.begin() + begin[static_cast<size_t>(record) + 1]);
}

// A counting sort of the links by the task they name keeps each task's
// successors in the order the links were read.
SuccessorIndex BuildSuccessorIndex()
{
    const std::vector<NamedLink> links = PredecessorLinks();
    long highest = 0;
    for (const NamedLink& link : links) highest = std::max(highest, link.named);
    SuccessorIndex index;
    // Holds one counter per record 0..highest plus one end slot. Each link is counted at named +
    // 1, so the running sums below leave begin[r] as the start of r's successors.
    index.begin.assign(static_cast<size_t>(highest) + 2, 0);
    for (const NamedLink& link : links) ++index.begin[static_cast<size_t>(link.named) + 1];
    for (size_t r = 1; r < index.begin.size(); ++r) index.begin[r] += index.begin[r - 1];
    index.records.resize(links.size());
    std::vector<int32_t> next(index.begin.begin(), index.begin.end() - 1);
    // Example: links naming 3 from 10, naming 1 from 11 and naming 3 from 12. begin becomes
    // 0,0,1,1,3 and next starts 0,0,1,1. records fills as 11,10,12, so Of(3) gives 10 then 12, and
    // Of(1) gives 11.
    for (const NamedLink& link : links) index.records[static_cast<size_t>(next[static_cast<size_t>(link.named)]++)] = link.successor;
    return index;
}

int16_t ListPositionOf(int16_t subproject)
{
    if (subproject < 1 || subproject >= static_cast<int>(g_ListPosition.size())) return 0;
    return g_ListPosition[static_cast<size_t>(subproject)];
}

void OpenLinkManager()
{
    if (g_CurrentTask > 0) ShowLinkManager();
}

void ShowLinkManager()
{
    Form(kMainForm).enabled = false;
    // Every opening starts the project list on the edited subproject, whatever row was chosen
    // before.
    g_LinkProjectRow = ListPositionOf(g_CurrentSubproject);
    Form(kLinkManagerForm).visible = true;
    ShowLinkManagerTaskHeader();
    // ListPredecessors also rewrites the current task's slots in their sorted order, so opening
    // the window can change the work set without any edit.
    ListPredecessors();
    ListSuccessors();
    // Filled last, because its Click fills the task list.
    ListLinkProjects();
}

void ShowLinkManagerTaskHeader()
{
    const TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
    std::string line1;
    // The title is read only when the subproject number indexes g_ProjectSummaries; otherwise only
    // the task name shows.
    if (HasSeveralSubprojects() && g_CurrentSubproject < static_cast<int>(g_ProjectSummaries.size())) {
        const std::string title = Trim(g_ProjectSummaries[static_cast<size_t>(g_CurrentSubproject)].Title);
        line1 = "Project : " + title.substr(0, kHeaderPartWidth) + "  ";
    }
    line1 += "Task Name = " + Trim(task.Name).substr(0, kHeaderPartWidth);
    Form(kLinkManagerForm)[kCurrentTaskText].caption = line1 + "\r\n" + StartEndLine(task);
}

void ListPredecessors()
{
    Form(kLinkManagerForm)[kPredecessorsHeading].caption = HasSeveralSubprojects() ? "Predecessors :  [Project]Task" : "Predecessors :  ";
    ControlState& list = List(kPredecessorList);
    ClearList(list);
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, g_CurrentTask);
    std::vector<long> keys;
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot) {
        const int16_t code = links.Slot[slot];
        const long record = LinkedRecord(g_CurrentSubproject, code);
        std::string text;
        // The subproject comes from the code itself, so a task named by an interlock code is
        // labelled and bracketed by its own subproject.
        if (record != 0)
            text = LinkRowText(static_cast<int16_t>(LinkCodeSubproject(g_CurrentSubproject, code)),
                               GetTask(g_StoreFiles, record));
        // Every slot gets a row, an empty one when the code names no task, and the row's item data
        // is the raw code.
        AddListItem(list, text, code);
        keys.push_back(LinkSortKey(code));
    }
    SortListByKeys(list, keys);
    // Writes the sorted codes back so the stored slots match the list rows.
    // DeleteSelectedPredecessor relies on row r being slot r + kFirstPredecessorSlot.
    for (int row = 0; row < kPredecessorRows; ++row)
        links.Slot[static_cast<size_t>(row + kFirstPredecessorSlot)] = static_cast<int16_t>(list.itemData[static_cast<size_t>(row)]);
    PutLinks(g_SubprojectFiles, g_CurrentTask, links);
}

void ListSuccessors()
{
    Form(kLinkManagerForm)[kSuccessorsHeading].caption = HasSeveralSubprojects() ? "Successors :  [Project]Task" : "Successors :  ";
    ControlState& list = List(kSuccessorList);
    ClearList(list);
    // The index is rebuilt on every fill by scanning every task of every subproject.
    const SuccessorIndex index = BuildSuccessorIndex();
    std::vector<long> keys;
    for (long record : SuccessorsInListOrder(index.Of(StoreRecord(g_CurrentSubproject, g_CurrentTask))))
        if (record != StoreRecord(g_CurrentSubproject, g_CurrentTask)) AddSuccessorRow(list, record, keys);
    SortListByKeys(list, keys);
}

void ListLinkProjects()
{
    ControlState& list = List(kLinkProjectList);
    ClearList(list);
    // Stops at whichever ends first, the subproject count or g_ListOrder. Each row's item data is
    // the subproject number that the Click handler and FindChosenTask read.
    for (int16_t p = 1; p <= g_SubprojectCount && p < static_cast<int>(g_ListOrder.size()); ++p) {
        const int16_t s = g_ListOrder[static_cast<size_t>(p)];
        const bool known = s >= 1 && s < static_cast<int>(g_ProjectSummaries.size());
        // A subproject without a summary still gets an empty row, which keeps the rows aligned
        // with the list positions.
        AddListItem(list, known ? Trim(g_ProjectSummaries[static_cast<size_t>(s)].Title) : "", s);
    }
    if (g_LinkProjectRow < 1 || g_LinkProjectRow > g_SubprojectCount)
        g_LinkProjectRow = ListPositionOf(g_CurrentSubproject);
    // With position 0 the index is -1: no row is selected, no Click fires, and the task list keeps
    // its previous contents.
    list.listIndex = g_LinkProjectRow - 1;
    if (list.listIndex >= 0) FireEvent(kLinkManagerForm, kLinkProjectList, EventKind::Click);
}

void ListLinkCandidateTasks(int16_t subproject)
{
    // Only the edited subproject excludes a task; 0 matches no j.
    const int16_t excluded = subproject == g_CurrentSubproject ? g_CurrentTask : 0;
    ControlState& list = List(kLinkTaskList);
    ClearList(list);
    std::vector<long> keys;
    for (int16_t j = 1; j <= SubprojectTaskCount(subproject); ++j) {
        if (j == excluded) continue;
        // Read from the store even for the edited subproject. The item data is the position j,
        // while the sort keys are the tasks' Numbers.
        const TaskRecord task = GetTask(g_StoreFiles, StoreRecord(subproject, j));
        AddListItem(list, IdBlock(TaskLabel(subproject, task)) + FixedText(task.Name, kTaskNameWidth), j);
        keys.push_back(task.Number);
    }
    SortListByKeys(list, keys);
}

std::string LinkedTaskLabel(int16_t subproject, int16_t task)
{
    if (task < 1 || task > SubprojectTaskCount(subproject)) return "";
    const TaskRecord record = GetTask(g_StoreFiles, StoreRecord(subproject, task));
    // Style 1 shows the plain Number. Any other style builds the row's outline code, a dot, and
    // the task's place in that row.
    if (g_TaskNumberingStyle == 1) return Trim(StrInt(record.Number));
    int place = 1;
    for (int16_t other = 1; other <= SubprojectTaskCount(subproject); ++other) {
        const TaskRecord neighbour = GetTask(g_StoreFiles, StoreRecord(subproject, other));
        // place counts the tasks on the same Row to the left of this one. For example, Cols 2, 5
        // and 9 give the task at Col 5 place 2.
        if (neighbour.Row == record.Row && neighbour.Col < record.Col) ++place;
    }
    // The row's code is read from outline record Row + 1 of the subproject's block.
    const OutlineRowRecord row = GetRow(g_StoreFiles, StoreRecord(subproject, record.Row + 1));
    return WbsCodeText(row) + "." + Trim(StrInt(place));
}

int16_t FindTaskByItemNumber(int16_t subproject, int16_t number)
{
    // A linear scan of the store; when Numbers repeat, the first match wins.
    for (int16_t i = 1; i <= SubprojectTaskCount(subproject); ++i)
        if (GetTask(g_StoreFiles, StoreRecord(subproject, i)).Number == number) return i;
    return 1;
}

void CloseLinkManager()
{
    Form(kLinkManagerForm).visible = false;
    Form(kMainForm).enabled = true;
    SetFocusTo(kMainForm, "");
}

void RegisterLinkManagerWindow()
{
    RegisterFormDesign(kLinkManagerForm, DesignLinkManager);
    SetEventHandler(kLinkManagerForm, kLinkManagerDoneButton, EventKind::Click, [](ControlEvent&) { CloseLinkManager(); });
    // The chosen row is kept for the refills after a change, however it was chosen.
    SetEventHandler(kLinkManagerForm, kLinkProjectList, EventKind::Click, [](ControlEvent&) {
        const ControlState& list = List(kLinkProjectList);
        // A click without a valid row changes nothing.
        if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.itemData.size())) return;
        g_LinkProjectRow = static_cast<int16_t>(list.listIndex + 1);
        ListLinkCandidateTasks(static_cast<int16_t>(list.itemData[static_cast<size_t>(list.listIndex)]));
    });
    SetEventHandler(kLinkManagerForm, kDeleteLinkButton, EventKind::Click, [](ControlEvent&) { DeleteLinkFromLinkManager(); });
    // One handler serves the add buttons: index 1 runs the predecessor command, 0 the successor
    // command, and any other index does nothing.
    SetEventHandler(kLinkManagerForm, kAddLinkButton, EventKind::Click, [](ControlEvent& e) {
        if (e.index == 1) AddPredecessorFromLinkManager();
        else if (e.index == 0) AddSuccessorFromLinkManager();
    });
}

// Zero makes the next fill of the project list fall back to the edited subproject.
void ResetLinkManagerState() { g_LinkProjectRow = 0; }

}  // namespace tw
