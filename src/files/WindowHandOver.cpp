#include "files/WindowHandOver.h"

#include "app/WindowNames.h"
#include "app/Options.h"
#include "app/Values.h"
#include "files/SubprojectMenus.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Views.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "projectlist/SummarySubproject.h"
#include "schedule/CriticalPath.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

#include <cmath>

namespace tw {

namespace {

constexpr int kNormal = 0, kMaximised = 2;

// The TimeLine scales of the main window's View menu, in the order they are
// tested: the last checked one wins.
struct ScaleEntry {
    const char* menuEntry;
    const char* viewKey;
};
constexpr ScaleEntry kTimeSheetScales[] = {
    {"m1_TimeSheetMonth", "TimeSheet-Month"}, {"m1_TimeSheetWeek", "TimeSheet-Week"},
    {"m1_TimeSheetDay", "TimeSheet-Day"},     {"m1_TimeSheetQuarter", "TimeSheet-Quarter"},
    {"m1_TimeSheetYear", "TimeSheet-Year"},
};

// A window shown from the list takes the main window's last state.
void MatchMainWindowState(FormState& form)
{
    if (form.windowState == kNormal && g_MainMaximized != 0) form.windowState = kMaximised;
    if (form.windowState == kMaximised && g_MainMaximized == 0) form.windowState = kNormal;
}

void SetMainCaptions()
{
    FormState& main = Form(kMainForm);
    main.caption = Trim(g_ProjectSummaries[g_CurrentSubproject].Title) + " / " + g_ProgramTitle + " Version " +
                   g_VersionText + g_VersionSuffix;
    CurrentServices().Yield();
    main["m1_Contents"].caption = HelpEntryCaption();
}

}  // namespace

void OpenTimelineWindowInPlace()
{
    FormState& main = Form(kMainForm);
    g_MainTop = main.top;
    g_MainLeft = static_cast<int>(std::lround(main.left));
    MatchMainWindowState(Form(kTimelineForm));
    OpenTimelineWindow();
    FormState& timeline = Form(kTimelineForm);
    if (timeline.top >= 0 && timeline.left >= 0) {
        timeline.top = g_TimelineTop;
        timeline.left = g_TimelineLeft;
    } else if (timeline.windowState == kNormal) {
        timeline.top = main.top;
        timeline.left = main.left;
    }
}

namespace {

void ChooseTimeSheetScale()
{
    FormState& main = Form(kMainForm);
    bool any = false;
    for (const ScaleEntry& scale : kTimeSheetScales) any = any || main[scale.menuEntry].checked;
    if (!any) {
        g_CurrentView = "TimeSheet-Month";
        main["m1_TimeSheetMonth"].checked = true;
    }
    for (const ScaleEntry& scale : kTimeSheetScales)
        if (main[scale.menuEntry].checked) g_CurrentView = scale.viewKey;
}

}  // namespace

void ShowProjectSummary()
{
    FormState& main = Form(kMainForm);
    main.enabled = false;
    main.visible = false;
    CurrentServices().Yield();
    LayoutSummaryForm();
    RefreshProjectList(kRefreshAll);
    FormState& summary = Form(kSummaryForm);
    summary.visible = true;
    ControlState& title = summary[kTitleBox];
    title.selStart = static_cast<int>(title.text.size());
    SetFocusTo(kSummaryForm, kTitleBox);
    ShowHintBar("", "");
    MatchMainWindowState(summary);
}

void OpenPlanningView(int16_t& showMainWindow)
{
    StoreSummaryFields();
    RefreshWindowMenus();
    FormState& main = Form(kMainForm);
    main.enabled = true;
    main.visible = showMainWindow != 0;
    Form(kSummaryForm).visible = false;
    g_SummaryMode = "single";
    // The main window now shows one project, whatever the list's timeline showed before.
    g_TimeSheetFromSummary = 0;
    EnterPlanningView(true);
    EnterPlanningView(true);
    SetMainCaptions();
    if (main.visible && main.enabled) SetFocusTo(kMainForm, "");
    g_CallerForm = kMainCaller;
    ShowHintBar("", "");
    RenumberTasks();
    MarkCriticalPath();
    if (showMainWindow == 0) OpenTimelineWindowInPlace();
    // Never leave the user without a window: a Timeline window that did not
    // open leaves the project on the main window.
    if (showMainWindow == 0 && !Form(kTimelineForm).visible) main.visible = true;
}

void OpenTimeSheetFromSummary()
{
    g_TimeSheetFromSummary = -1;
    // The main window works for the project list again: its TimeLine content
    // commands stay in this view instead of opening one project's Timeline window.
    g_SummaryMode = "summary";
    ChooseTimeSheetScale();
    g_LastSubproject = g_CurrentSubproject;
    RecalculateProjectSummaries();
    ShowTimeSheetView();
    HideScrollPanels();
    FormState& main = Form(kMainForm);
    main.enabled = true;
    main.visible = true;
    Form(kSummaryForm).visible = false;
}

}  // namespace tw
