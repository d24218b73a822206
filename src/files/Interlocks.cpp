#include "files/Interlocks.h"

#include "app/WindowNames.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/AutoReposition.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

namespace tw {

int16_t g_InterlockSourceSubproject = 0;
int16_t g_InterlockSourceTask = 0;
std::string g_InterlockSourceName;
std::string g_InterlockSourceSubprojectName;

void ResetInterlockState() { ClearInterlockSource(); }

void ClearInterlockSource()
{
    g_InterlockSourceSubproject = g_InterlockSourceTask = 0;
    g_InterlockSourceName.clear();
    g_InterlockSourceSubprojectName.clear();
}

namespace {

// A line break of LF CR: kept as the program shows it.
constexpr const char* kSameSubproject = "Interlock Source and Destination\n\rMust Be In Different Windows.";
constexpr const char* kSourceGone = "The Interlock Source Task No Longer Exists.\r\nSelect the Source Again.";

void ShowError(const char* text) { ShowMessage(text, kOkOnly, "Error"); }

// A task of a real subproject (not the summary one the project list's TimeLine view edits).
bool IsHighlightedTask()
{
    return g_CurrentSubproject >= 1 && g_CurrentSubproject <= g_SubprojectCount && g_CurrentTask >= 1 &&
           g_CurrentTask <= g_TaskCount;
}

std::string SubprojectName(int subproject) { return Trim(g_Subprojects[static_cast<size_t>(subproject)].Name); }

// Tasks deleted or renumbered since the source was chosen may have left its
// number empty or given it to another task: the name tells.
bool SourceStillExists()
{
    const int s = g_InterlockSourceSubproject;
    if (s < 1 || s > g_SubprojectCount || g_InterlockSourceTask > StoredTaskCount(s)) return false;
    const WorkFileSet& files = s == g_CurrentSubproject ? g_SubprojectFiles : g_StoreFiles;
    const long record = s == g_CurrentSubproject ? g_InterlockSourceTask : StoreRecord(s, g_InterlockSourceTask);
    return Trim(GetTask(files, record).Name) == g_InterlockSourceName;
}

// The reason the destination cannot be linked now, or nullptr.
const char* DestinationRefusal()
{
    if (g_InterlockSourceTask <= 0) return "No Source Selected.";
    if (!SourceStillExists()) return kSourceGone;
    if (g_InterlockSourceSubproject == g_CurrentSubproject) return kSameSubproject;
    if (!IsHighlightedTask()) return "No Destination Selected.";
    return nullptr;
}

std::string ConfirmationText()
{
    const std::string destination = Trim(GetTask(g_SubprojectFiles, g_CurrentTask).Name);
    return "Set [" + g_InterlockSourceName + "] in SubProject [" + g_InterlockSourceSubprojectName +
           "]\n\ras predecessor of\n\r[" + destination + "] in SubProject [" + SubprojectName(g_CurrentSubproject) +
           "]   ?";
}

// The lowest of slots 1..5 holding 0. A code already listed is not looked for:
// the same interlock made twice takes two slots.
int EmptyPredecessorSlot(const TaskLinksRecord& links)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (links.Slot[static_cast<size_t>(slot)] == 0) return slot;
    return 0;
}

void PutDestinationLinks(const TaskLinksRecord& links)
{
    PutLinks(g_StoreFiles, StoreRecord(g_CurrentSubproject, g_CurrentTask), links);
    PutLinks(g_SubprojectFiles, g_CurrentTask, links);
}

// The loop test found a loop: every link goes back to what it was, in the
// store from the safety copy (or by hand when there is none) and in the edited set from the store.
void UndoCircularLink(int slot, bool backedUp)
{
    ShowCircularLinkRefusal();
    if (!backedUp || !RestoreLinks()) {
        TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(g_CurrentSubproject, g_CurrentTask));
        links.Slot[static_cast<size_t>(slot)] = 0;
        PutLinks(g_StoreFiles, StoreRecord(g_CurrentSubproject, g_CurrentTask), links);
    }
    LoadSubproject(g_CurrentSubproject);
}

// A failed recalculation keeps the link but puts every date back.
void ScheduleNewLink()
{
    const bool backedUp = BackupTasks();
    int16_t unused = 0;
    if (!RecalculateSchedule(unused) && backedUp) RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(g_CurrentTask);
}

// The view showing follows the new link, whichever it is.
void ShowNewLink()
{
    int16_t byPredecessors = 1;
    AutoRepositionTasks(byPredecessors);
    if (Form(kMainForm).visible) {
        RefreshCurrentView();
        ShowTaskDetails(g_CurrentTask);
    }
    if (Form(kTimelineForm).visible) RedrawTimeline();
    CurrentServices().Yield();
}

}  // namespace

void SelectInterlockSource()
{
    g_InterlockSourceSubproject = g_CurrentSubproject;
    g_InterlockSourceTask = 0;
    if (!IsHighlightedTask()) {
        ShowMessage("No Task Highlighted", kOkOnly, "Error - Interlock Not Selected");
        return;
    }
    g_InterlockSourceTask = g_CurrentTask;
    g_InterlockSourceName = Trim(GetTask(g_SubprojectFiles, g_CurrentTask).Name);
    g_InterlockSourceSubprojectName = SubprojectName(g_CurrentSubproject);
}

void SetInterlockDestination()
{
    if (const char* refusal = DestinationRefusal()) {
        if (refusal == kSourceGone) ClearInterlockSource();
        ShowError(refusal);
        return;
    }
    if (ShowMessage(ConfirmationText(), kYesNo, "Confirm Interlock") != kAnswerYes) return;
    int16_t code = static_cast<int16_t>(kStoreBlock * g_InterlockSourceSubproject + g_InterlockSourceTask);
    AddInterlockPredecessor(code);
}

void AddInterlockPredecessor(int16_t& code)
{
    StoreSubproject(g_CurrentSubproject);
    const bool backedUp = BackupLinks();
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, g_CurrentTask);
    const int slot = EmptyPredecessorSlot(links);
    if (slot == 0) {
        ShowError("Cannot Add More Predecessors");
        return;
    }
    links.Slot[static_cast<size_t>(slot)] = code;
    PutDestinationLinks(links);
    if (!CheckLinksAcyclic()) {
        UndoCircularLink(slot, backedUp);
        return;
    }
    g_ProjectDirty = -1;
    ScheduleNewLink();
    ShowNewLink();
}

}  // namespace tw
