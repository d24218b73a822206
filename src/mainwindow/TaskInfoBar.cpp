#include "mainwindow/TaskInfoBar.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SummaryTimeLine.h"
#include "mainwindow/TaskButtons.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Toolbar.h"
#include "planning/DurationEntry.h"
#include "planning/InfoBarEdits.h"
#include "planning/PlanningView.h"
#include "planning/TaskCommands.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "projectlist/ProjectList.h"
#include "projectlist/SummarySubproject.h"
#include "schedule/PredecessorEditor.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

constexpr const char* kPendingDurationWarning =
    "Enter key must be pressed to change duration.\r\nNew duration entry for may have been lost.";
constexpr const char* kImportantHint =
    "Click/Toggle To Select A Task as 'Important'. Use Options+Overall+CriticalPath to Display on Chart Also.";
constexpr const char* kPercentHint = "Set Percent Complete for Task = 0-100";
constexpr int16_t kPercentTooltipItem = 0;

// The bar's hover hints: whether the pointer there takes the toolbar's tooltip
// away (and lets the next toolbar item arm it again), and the hint, if any.
struct InfoBarHint {
    const char* control;
    bool dropsTooltip;
    const char* hint;   // nullptr: none
};
constexpr InfoBarHint kInfoBarHints[] = {
    // control, drops the tooltip, hint
    {"Picture2", true, " "},
    {"Label14", true, nullptr},
    {"Label15", true, "Outline number of selected task."},
    {"Label6", true, nullptr},
    {"Text5", true, "Task duration in days or hours. Include the 'd' or 'h' to change from current 'h' or 'd'"},
    {"Label7", true, " "},
    {"Text6", true, "Click for calendar to select start date. NOTE: Cannot set Start Date for tasks with predecessors. "},
    {"Text3", false, "Click for a clock to select start time. NOTE: Cannot set Start Time for tasks with predecessors."},
    {"Label8", true, nullptr},
    {"Text7", true, nullptr},
    {"Label10", true, "End Date of Task. This is calculated and cannot be manually set."},
    {"Text8", true, nullptr},
    {"Label23", false, "End Time of Task. This is calculated and cannot be manually set."},
    {"Label3", true, nullptr},
    {"Text4", false, "Enter a description for this task up to 40 Characters long."},
    {"Label12", true, "List of predecessors of this task"},
    {"Label16", true, "Total cost of this task"},
    {"Text1", true, nullptr},
    {"Command4(0)", true, nullptr},
    {"Command4(1)", true, "Use Links to Create or Remove dependencies between tasks"},
    {"Command4(2)", true, "Edit Resources or Expenditure for this task"},
};

FormState& Main() { return Form("F_MAIN1"); }

bool IsTaskSelected() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

// Hints come with every mouse move: the model is written only when the tip shows.
void DropTooltip()
{
    const FormState* main = FindForm("F_MAIN1");
    if (main && main->Has("Text1") && main->controls.at("Text1").visible) Form("F_MAIN1")["Text1"].visible = false;
    g_TooltipItem = -1;
}

void AddTaskFromNameBox()
{
    const std::string name = Main()["Text4"].text;   // adding the task refills the box
    if (!AddTaskWithAutoLink(name)) return;           // the task limit was reached
    if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
        UpdateViewControls(-1);
    } else if (g_CurrentView == "pert") {
        RouteTaskLinks();
        RedrawPertChart(0);
    }
    FormState& main = Main();
    main["Command3(0)"].enabled = true;
    main["Command3(0)"].caption = "-T";
    main["Command3(1)"].enabled = true;
}

void RenameSelectedTask(int keyCode)
{
    ControlState& box = Main()["Text4"];
    if (keyCode == kKeyReturn && g_CurrentTask == 1 && Trim(box.text).empty()) box.text = ".";
    CommitTaskDescription();
    g_ProjectDirty = -1;
}

// The view redrawn while the bar (and the percent box being edited) stays as it is.
void RedrawKeepingTheBar()
{
    g_RefillPercentList = 0;
    if (g_CurrentView == "pert") {
        RedrawPertChart(0);
    } else if (IsTimeSheetView(g_CurrentView)) {
        RebuildTimeSheetLoadFiles();
        RefreshTimeSheet();
    } else if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
    }
    g_RefillPercentList = -1;
}

// After a percent is stored: redraw, commit the duration box as Enter would, back to the box.
void FinishPercentEntry()
{
    RedrawKeepingTheBar();
    EditTaskDuration(kKeyReturn);
    SetFocusTo("F_MAIN1", "Combo2");
}

// The leading number of a text, if it has one (blanks, a sign, then a digit or a point and a digit).
bool HasLeadingNumber(const std::string& text)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    auto digit = [&](size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
    return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

int16_t RoundedPercent(double value)
{
    return static_cast<int16_t>(std::clamp(RoundBankers(value), 0.0, 100.0));
}

int16_t StoredPercent() { return IsTaskSelected() ? GetPercentComplete(g_SubprojectFiles, g_CurrentTask) : 0; }

// A task still named "New" keeps the focus in its name, ready to be typed over.
void FocusAfterToggle(const char* drawing)
{
    if (Trim(Main()["Text4"].text) == "New") {
        SetFocusTo("F_MAIN1", "Text4");
        Main()["Text4"].selStart = 0;
        Main()["Text4"].selLength = 3;
    } else if (Main()[drawing].enabled) {
        SetFocusTo("F_MAIN1", drawing);
    }
}

void RedrawAfterToggle()
{
    if (IsTimeSheetView(g_CurrentView)) {
        if (ShowsProjectListTimeLine() && IsTaskSelected())
            if (int16_t project = ProjectOfSummaryRow(g_CurrentTask))
                g_ProjectSummaries[project].Important = GetTask(g_SubprojectFiles, g_CurrentTask).Important;
        RebuildTimeSheetLoadFiles();
        RefreshTimeSheet();
    } else if (g_CurrentView == "pert") {
        RedrawPertChart(0);
        FocusAfterToggle("Picture1");
    } else if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
        FocusAfterToggle("Picture3");
    }
}

// With the hint bar off, the percent label shows its hint in the floating tip box.
void ShowPercentTooltip()
{
    ArmTooltipTimer(kPercentTooltipItem);
    Main()["Text1"].text = kPercentHint;
    PlaceTooltipBox("Command3(0)", kPercentHint);
}

void HintImportantLabel()
{
    for (const char* box : {"Text1", "Label19"}) {
        const FormState* main = FindForm("F_MAIN1");
        if (main && main->Has(box) && main->controls.at(box).visible) Form("F_MAIN1")[box].visible = false;
    }
    ShowHintBar(g_CurrentTask > 0 ? kImportantHint : "", "");
}

void MouseDownOnName()
{
    if (IsBusy()) return;
    BeginBusy();
    CommitDurationEntry();
    EndBusy();
}

// Leaving the start date box takes the date as Enter would, without the refusals.
void LeaveStartDate()
{
    if (g_CurrentTask <= 0) return;
    CommitStartDateEntry();
}

void ClickStartDate()
{
    if (IsTimeSheetView(g_CurrentView) && Main()["Text6"].enabled) SetFocusTo("F_MAIN1", "Text6");
}

void PercentBoxFocused()
{
    ControlState& box = Main()["Combo2"];
    box.selLength = 0;
    box.selStart = static_cast<int>(Trim(box.text).size());
}

// The project list's own timeline shows projects, whose links are made elsewhere.
void EditPredecessorsFromInfoBar()
{
    if (!ShowsProjectListTimeLine()) OpenPredecessorEditor();
}

using Handler = void (*)(ControlEvent&);
struct InfoBarHandler {
    const char* control;
    EventKind kind;
    Handler handler;
};
constexpr InfoBarHandler kInfoBarHandlers[] = {
    // control, event, handler
    {"Text4", EventKind::KeyUp, [](ControlEvent& e) { TypeTaskName(e.keyCode); }},
    {"Text4", EventKind::MouseDown, [](ControlEvent&) { MouseDownOnName(); }},
    {"Text4", EventKind::DblClick, [](ControlEvent&) { G_NOTES_BUTTON(); }},
    {"Text5", EventKind::KeyDown, [](ControlEvent& e) { EditTaskDuration(e.keyCode); }},
    {"Text5", EventKind::LostFocus, [](ControlEvent&) { WarnPendingDuration(); }},
    {"Text6", EventKind::KeyDown, [](ControlEvent& e) { EditTaskStartDate(e.keyCode); }},
    {"Text6", EventKind::LostFocus, [](ControlEvent&) { LeaveStartDate(); }},
    {"Text6", EventKind::Click, [](ControlEvent&) { ClickStartDate(); }},
    {"Text3", EventKind::KeyDown, [](ControlEvent& e) { EditTaskStartTime(e.keyCode); }},
    {"Text7", EventKind::KeyDown, [](ControlEvent& e) { EditTaskEnd(e.keyCode, "d"); }},
    {"Text8", EventKind::KeyDown, [](ControlEvent& e) { EditTaskEnd(e.keyCode, "h"); }},
    {"Combo2", EventKind::GotFocus, [](ControlEvent&) { PercentBoxFocused(); }},
    {"Combo2", EventKind::Click, [](ControlEvent&) { PickPercentComplete(); }},
    {"Combo2", EventKind::KeyUp, [](ControlEvent& e) { TypePercentComplete(e.keyCode); }},
    {"Label34", EventKind::Click, [](ControlEvent&) { ToggleImportant(); }},
    {"Label12", EventKind::DblClick, [](ControlEvent&) { EditPredecessorsFromInfoBar(); }},
};

}  // namespace

void TypeTaskName(int keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    const bool selected = IsTaskSelected();
    if (keyCode == kKeyEscape && !selected) {
        Main()["Text4"].text.clear();
        SetFocusTo("F_MAIN1", "");
    } else if (ShowsProjectListTimeLine()) {
        if (selected) RenameProjectFromTimeLineView();
    } else if (keyCode == kKeyReturn && !selected) {
        AddTaskFromNameBox();
    } else if (selected) {
        RenameSelectedTask(keyCode);
    }
    EndBusy();
}

void PickPercentComplete()
{
    if (IsBusy()) return;
    BeginBusy();
    SetTaskPercentComplete(RoundedPercent(Val(Main()["Combo2"].text)));
    EndBusy();   // the duration commit below takes the guard itself
    if (ShowsProjectListTimeLine()) {
        int16_t row = g_CurrentTask;
        ApplySummaryTaskToProject(row);
        RecalculateProjectSummaries();
    }
    FinishPercentEntry();
}

// A typed text without a number keeps the stored percent; any number is rounded
// and held within 0..100, as a picked one is.
void TypePercentComplete(int keyCode)
{
    if (IsBusy() || keyCode != kKeyReturn) return;
    BeginBusy();
    ControlState& box = Main()["Combo2"];
    const std::string typed = Trim(box.text);
    int16_t percent = 0;
    if (typed.empty()) percent = 0;
    else if (!HasLeadingNumber(typed)) percent = StoredPercent();
    else percent = RoundedPercent(Val(typed));
    SetTaskPercentComplete(percent);
    box.text = Trim(StrInt(percent));
    box.selStart = static_cast<int>(box.text.size());
    EndBusy();
    FinishPercentEntry();
}

void ToggleImportant()
{
    if (IsBusy()) return;
    BeginBusy();
    if (IsTaskSelected()) ToggleCurrentTaskImportant();
    g_ProjectDirty = -1;
    RedrawAfterToggle();
    EndBusy();
}

void WarnPendingDuration()
{
    if (g_DurationEditPending != -1) return;
    ShowMessage(kPendingDurationWarning, kOkCancel, "Warning");
    g_DurationEditPending = 0;
    g_DragSourceTask = 0;
    for (const char* line : {"Line1", "Line2"}) Main()[line].visible = false;
}

void HintInfoBarControl(const char* control)
{
    const std::string name = control;
    if (name == "Label34") return HintImportantLabel();
    if (name == "Label32") {
        if (g_ShowHintBar != 0) ShowHintBar(kPercentHint, "");
        else ShowPercentTooltip();
        return;
    }
    for (const InfoBarHint& entry : kInfoBarHints) {
        if (name != entry.control) continue;
        if (entry.dropsTooltip) DropTooltip();
        if (entry.hint) ShowHintBar(entry.hint, "");
        return;
    }
}

void RegisterTaskInfoBar()
{
    for (const InfoBarHandler& entry : kInfoBarHandlers)
        SetEventHandler("F_MAIN1", entry.control, entry.kind, entry.handler);
    for (const InfoBarHint& entry : kInfoBarHints) {
        const char* control = entry.control;
        SetEventHandler("F_MAIN1", control, EventKind::MouseMove, [control](ControlEvent&) { HintInfoBarControl(control); });
    }
    for (const char* control : {"Label34", "Label32"})
        SetEventHandler("F_MAIN1", control, EventKind::MouseMove, [control](ControlEvent&) { HintInfoBarControl(control); });
}

}  // namespace tw
