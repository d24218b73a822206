#include "app/FormDesigns.h"

#include "app/InfoWindows.h"
#include "calendar/CalendarWindow.h"
#include "mainwindow/MainWindowDesign.h"
#include "platform/Forms.h"
#include "projectlist/ProjectListDesign.h"
#include "schedule/LinkManager.h"
#include "schedule/LinkRepair.h"
#include "schedule/PredecessorEditor.h"

namespace tw {

namespace {

void DesignMainWindow(FormState& form)
{
    form.width = 9600;
    form.height = 7200;
    form["m1_ShowHintBar"].checked = true;
    form["m1_ShowHintBar"].caption = "Show Hint Bar";
    ControlState& autoLink = form["m1_AutoLink"];
    autoLink.caption = "Automatic Link Creation";
    autoLink.visible = autoLink.enabled = autoLink.checked = false;
    form["m1_TimelineDisplaySummaryInformation"].checked = true;
    form["m1_Gantt_norm"].visible = form["m1_Gantt_norm"].enabled = false;
    form["m1_GanttChartOptions"].visible = form["m1_GanttChartOptions"].enabled = false;
    DesignMainWindowFrame(form);
}

}  // namespace

void RegisterAllFormDesigns()
{
    RegisterFormDesign("F_MAIN1", DesignMainWindow);
    RegisterProjectListWindow();
    RegisterCalendarWindow();
    RegisterInfoWindowDesigns();
    RegisterFormDesign("F_NOTES", DesignNotesWindow);
    RegisterLinkManagerWindow();
    RegisterPredecessorEditorWindow();
    RegisterLinkRepairWindow();
}

}  // namespace tw
