/*
 * Drives the link repair window through a small state machine kept in g_RepairState. Opening runs
 * one schedule pass and shows either the all-clear message (finished) or the search offer.
 * Continue on that offer tries each task of every subproject in turn with its predecessors
 * cleared. When no single task lets the schedule complete, it offers to clear every task's
 * predecessors. Each pass runs inside RunPass, which raises g_RepairPassRunning so that clicks
 * arriving while a progress update yields to the window system are dropped. Finish sets the
 * message, the buttons and the next state together, and CloseLinkRepair hands control back to the
 * main window.
 */
#include "schedulewindows/LinkRepair.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "schedulewindows/LinkControls.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <string>

namespace tw {

// 0 until the utility first opens; after that it holds one of the RepairState values, which are
// set only through Finish.
int16_t g_RepairState = 0;
int16_t g_RepairPassRunning = 0;

namespace {

constexpr long kCyan = 0xFFFF00;   // red 0, green 255, blue 255
constexpr double kBarScaleWidth = 100;
constexpr double kBarScaleHeight = 10;

enum RepairState : int16_t { kSearchOffered = 2, kFinished = 3, kClearAllOffered = 4 };
enum RepairButton : int { kContinue = 0, kCancel = 1, kDone = 2 };

// The messages of Label1, line by line.
constexpr const char* kAllClear[] = {
    "This utility corrects any errors in a ", "project data base.", "",
    "There are no detectable errors in this project.", "Press Done to resume operation"};
constexpr const char* kOffer[] = {
    "This utility will correct any link errors in the project data base.", "",
    "- An attempt will be made to find a single task with link errors.", "",
    "- If that fails, you will be given an opportunity to delete the links",
    "  of all tasks, leaving other schedule and resource data intact.", "", "Press Continue to Proceed"};
constexpr const char* kNotFound[] = {
    "The problem appears to be in more than one task.", "",
    "The only way to fix this is to delete all links",
    "for all tasks. If you do so, schedule and cost data", "will be left intact,", "",
    "Press Continue to delete all link data, or Cancel to Exit", "", ""};
constexpr const char* kClearedAndSucceeding[] = {
    "The problem has been corrected.", "It will be necessary to manually rebuild the", "project's links.", "",
    "Also be sure to save away the corrected project."};
constexpr const char* kClearedAndFailing[] = {
    "The problem has not been corrected.", "It will be necessary to manually rebuild the", "entire project.", ""};

template <size_t N>
std::string Lines(const char* const (&lines)[N])
{
    std::string text;
    // The lines are joined by CRLF with none after the last: {"a", "", "b"} gives "a\r\n\r\nb", so
    // an empty entry makes a blank line.
    for (size_t i = 0; i < N; ++i) text += (i ? "\r\n" : "") + std::string(lines[i]);
    return text;
}

// Names the task of that store record and its subproject (as stored, 20 characters).
std::string FoundText(long record)
{
    // Store records come in blocks of kStoreBlock per subproject, counted from 1: records 1
    // through kStoreBlock give subproject 1, and record kStoreBlock + 1 gives subproject 2.
    const auto subproject = static_cast<size_t>((record - 1) / kStoreBlock + 1);
    return "The Problem Has Been Corrected as follows;\r\n\r\n"
           "The links for the following task have been deleted;\r\n"
           "Task Name = " + Trim(GetTask(g_StoreFiles, record).Name) + "\r\n"
           "SubProject = " + FixedText(g_Subprojects[subproject].Name, kSubprojectNameWidth) + "\r\n\r\n"
           "Please be sure to save away the corrected program.";
}

void DesignRepair(FormState& form)
{
    constexpr DesignedControl kControls[] = {
        // name, left, top, width, height, caption
        {kRepairMessage, 1380, 780, 4575, 2415, ""},
        {kRepairProgressBar, 2760, 3480, 1695, 375, ""},
        {kRepairPercent, 4620, 3540, 675, 315, "0%"},
        {kRepairContinueButton, 3420, 4260, 975, 435, "Continue"},
        {kRepairCancelButton, 4560, 4260, 975, 435, "Cancel"},
        {kRepairDoneButton, 5760, 4260, 975, 435, "Done"},
    };
    form.caption = "Project File Analysis";
    form.controlBox = false;
    form.closeControls = {kRepairCancelButton, kRepairDoneButton};   // whichever the state offers
    form.width = 7350;
    form.height = 4950;
    PlaceDesignedControls(form, kControls);
    form[kRepairMessage].alignment = 2;
    // Centres the window on the screen, with both sizes in twips.
    form.left = (CurrentServices().ScreenWidthTwips() - form.width) / 2;
    form.top = (CurrentServices().ScreenHeightTwips() - form.height) / 2;
    // The bar and its percentage stay hidden until a search or clearing pass calls ResetProgress.
    form[kRepairProgressBar].visible = form[kRepairPercent].visible = false;
    CurrentServices().Yield();
    TranslateForm(kRepairForm);
}

ControlState& Control(const std::string& name) { return Form(kRepairForm)[name]; }

void ShowMessageText(const std::string& text) { Control(kRepairMessage).caption = text; }

// Offer: Continue and Cancel; finished: Done only.
void ApplyButtonLayout(bool offer)
{
    const char* captions[] = {"Continue", "Cancel", "Done"};
    for (int i = kContinue; i <= kDone; ++i) {
        ControlState& button = Control(ControlName(kRepairButton, i));
        button.visible = true;
        // In an offer, Continue and Cancel are enabled and Done is disabled; when finished, only
        // Done is enabled, so RepairButtonClick mostly sees the clicks its state expects.
        button.enabled = offer ? i != kDone : i == kDone;
        button.caption = TranslateText(captions[i]);
    }
}

void Finish(const std::string& text, RepairState state)
{
    ShowMessageText(text);
    // Every state but kFinished is an offer, so both offers share the Continue and Cancel layout.
    ApplyButtonLayout(state != kFinished);
    g_RepairState = state;
}

void DrawProgress(int percent)
{
    Control(kRepairProgressBar).value = percent;
    PaintRepairProgress(CurrentServices().ControlSurface(kRepairForm, kRepairProgressBar), percent);
}

void ResetProgress()
{
    Control(kRepairProgressBar).visible = true;
    Control(kRepairPercent).caption = "0%";
    Control(kRepairPercent).visible = true;
    DrawProgress(0);
}

void UpdateProgress(long reached, long total)
{
    // The percentage is truncated, not rounded: task 1 of 3 gives 33.33, shown as " 33%". The
    // callers reach this only inside a loop over at least one task, so total is not 0.
    const int percent = static_cast<int>(static_cast<double>(reached) / static_cast<double>(total) * 100.0);
    Control(kRepairPercent).caption = " " + Trim(StrInt(percent)) + "%";
    DrawProgress(percent);
    // Lets the bar repaint; this yield is also how a button click can arrive in the middle of a
    // pass.
    CurrentServices().Yield();
}

void HideProgress()
{
    Control(kRepairProgressBar).visible = false;
    Control(kRepairPercent).visible = false;
    // Drawing 0 clears the cyan fill, so a later ResetProgress starts from an empty bar.
    DrawProgress(0);
}

long TotalTasks()
{
    long total = 0;
    for (int s = 1; s <= g_SubprojectCount; ++s) total += SubprojectTaskCount(s);
    return total;
}

TaskLinksRecord WithoutPredecessors(TaskLinksRecord links)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot) links.Slot[static_cast<size_t>(slot)] = 0;
    return links;
}

// One schedule pass; the dates of a failing pass go back to the copy taken before it.
bool ScheduleCompletes(bool tasksBackedUp)
{
    int16_t unused = 0;
    // Only the success of the recalculation decides the result; its out value is not read.
    if (RecalculateSchedule(unused)) return true;
    // When the backup failed, the dates a failed pass wrote are left in place.
    if (tasksBackedUp) RestoreTasks();
    return false;
}

// One trial of the search: the task's predecessors cleared for a schedule
// pass, and put back (with the dates) when the pass still fails.
bool ScheduleCompletesWithout(long record, bool tasksBackedUp)
{
    // The whole link record is kept, so a failed trial puts back every slot, not only the
    // predecessors.
    const TaskLinksRecord kept = GetLinks(g_StoreFiles, record);
    PutLinks(g_StoreFiles, record, WithoutPredecessors(kept));
    if (ScheduleCompletes(tasksBackedUp)) {
        // The cleared predecessors stay in the store, so the project is marked as changed.
        g_ProjectDirty = -1;
        return true;
    }
    PutLinks(g_StoreFiles, record, kept);
    return false;
}

// Runs one pass of the utility with the buttons' clicks held off.
template <class Pass>
void RunPass(Pass pass)
{
    // The flag is raised before the pass and lowered after it, so a click handled during a yield
    // inside pass() returns at once.
    g_RepairPassRunning = -1;
    pass();
    g_RepairPassRunning = 0;
}

// The links and dates a pass changed show at once in the view the utility was opened from.
void CloseLinkRepair()
{
    Form(kRepairForm).visible = false;
    FormState& main = Form(kMainForm);
    main.enabled = true;
    main.visible = true;
    // Only the pert view re-routes its link lines before the refresh; the other views just redraw.
    if (g_CurrentView == "pert") RouteTaskLinks();
    ShowTaskDetails(g_CurrentTask);
    RefreshCurrentView();
}

}  // namespace

void OpenLinkRepair()
{
    // The main window stays disabled until CloseLinkRepair enables it again.
    Form(kMainForm).enabled = false;
    Form(kRepairForm).visible = true;
    // Writes the edited subproject back to the store, so the schedule pass sees its latest links.
    StoreSubproject(g_CurrentSubproject);
    bool completes = false;
    RunPass([&] { completes = ScheduleCompletes(BackupTasks()); });
    if (completes) Finish(Lines(kAllClear), kFinished);
    else Finish(Lines(kOffer), kSearchOffered);
    CurrentServices().Yield();
}

bool TrySingleTaskRepair()
{
    StoreSubproject(g_CurrentSubproject);
    ResetProgress();
    const long total = TotalTasks();
    // One backup is taken before the search, so every failing trial restores the same pre-search
    // dates and no trial builds on another.
    const bool tasksBackedUp = BackupTasks();
    long reached = 0;
    long found = 0;
    // Both loops stop at the first task whose cleared predecessors let the schedule complete; that
    // task's links stay cleared, and every earlier trial has been undone.
    for (int s = 1, last = g_SubprojectCount; s <= last && found == 0; ++s)
        for (int t = 1, count = SubprojectTaskCount(s); t <= count && found == 0; ++t) {
            // The count is raised before the trial: with 4 tasks, the first shows 25% and the last
            // 100%.
            UpdateProgress(++reached, total);
            if (ScheduleCompletesWithout(StoreRecord(s, t), tasksBackedUp)) found = StoreRecord(s, t);
        }
    // Reloads the edited subproject from the store, where the trials wrote, so its working copy
    // holds any cleared links.
    LoadSubproject(g_CurrentSubproject);
    if (found != 0) {
        HideProgress();
        Finish(FoundText(found), kFinished);
    } else {
        // No single task was enough, so the next Continue clears the predecessors of every task.
        Finish(Lines(kNotFound), kClearAllOffered);
        HideProgress();
    }
    return found != 0;
}

void DeleteAllLinks()
{
    StoreSubproject(g_CurrentSubproject);
    ResetProgress();
    const long total = TotalTasks();
    long reached = 0;
    // Unlike the search, nothing here is undone: every task's predecessor slots are cleared in the
    // store.
    for (int s = 1, last = g_SubprojectCount; s <= last; ++s)
        for (int t = 1, count = SubprojectTaskCount(s); t <= count; ++t) {
            UpdateProgress(++reached, total);
            const long record = StoreRecord(s, t);
            PutLinks(g_StoreFiles, record, WithoutPredecessors(GetLinks(g_StoreFiles, record)));
        }
    g_ProjectDirty = -1;
    LoadSubproject(g_CurrentSubproject);
    // The backup is taken only after the clearing, so a failing pass returns the dates to what
    // they were just before it.
    const bool completes = ScheduleCompletes(BackupTasks());
    Finish(completes ? Lines(kClearedAndSucceeding) : Lines(kClearedAndFailing), kFinished);
}

void RepairButtonClick(int index)
{
    // A pass yields to the window system once per task: a click then would start
    // a second pass inside the first, or close the utility under it.
    if (g_RepairPassRunning) return;
    // These are the two states in which Continue and Cancel are enabled.
    const bool offer = g_RepairState == kSearchOffered || g_RepairState == kClearAllOffered;
    // Cancel closes from either offer; any click that matches no branch below is ignored.
    if (offer && index == kCancel) {
        CloseLinkRepair();
    } else if (g_RepairState == kSearchOffered && index == kContinue) {
        RunPass([] { TrySingleTaskRepair(); });
    } else if (g_RepairState == kClearAllOffered && index == kContinue) {
        // Each pass ends in Finish: a found task or a clearing pass leads to kFinished, and a
        // failed search leads to kClearAllOffered.
        RunPass(DeleteAllLinks);
    } else if (g_RepairState == kFinished && index == kDone) {
        // Hides the bar before closing, so it is hidden again the next time the utility opens.
        HideProgress();
        CloseLinkRepair();
    }
}

void PaintRepairProgress(Surface& surface, int percent)
{
    // With this scale, the percent is the fill's width directly: 40 fills from x 0 to 40 out of
    // 100.
    surface.Scale(0, 0, kBarScaleWidth, kBarScaleHeight);
    // Clears the earlier fill, so a smaller percent does not leave the old one showing.
    surface.Cls();
    if (percent > 0) surface.Line(0, 0, percent, kBarScaleHeight, kCyan, LineKind::FilledBox);
    // The frame's border, inside its last pixel row and column.
    surface.Line(0, 0, kBarScaleWidth - surface.ScaleX(1), kBarScaleHeight - surface.ScaleY(1), QBColor(8), LineKind::Box);
}

void RegisterLinkRepairWindow()
{
    RegisterFormDesign(kRepairForm, DesignRepair);
    // Each Command1 button reports its index as kContinue, kCancel or kDone.
    SetEventHandler(kRepairForm, kRepairButton, EventKind::Click, [](ControlEvent& e) { RepairButtonClick(e.index); });
    SetEventHandler(kMainForm, "m1_toolbox", EventKind::Click, [](ControlEvent&) { OpenLinkRepair(); });
}

void ResetLinkRepairState()
{
    // Returns to "never opened" with no pass running, so a click after the reset matches no state.
    g_RepairState = 0;
    g_RepairPassRunning = 0;
}

}  // namespace tw
