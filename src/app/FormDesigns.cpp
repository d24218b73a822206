#include "app/FormDesigns.h"

#include "app/InfoWindows.h"
#include "mainwindow/MainWindowDesign.h"
#include "platform/Forms.h"
#include "projectlist/ProjectListDesign.h"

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

void DesignCalendar(FormState& form)
{
    form["Option1(0)"].caption = "Days";
    form["Option1(0)"].checked = true;
    form["Option1(1)"].caption = "Hours";
    form["Option1(1)"].checked = false;
}

}  // namespace

void RegisterAllFormDesigns()
{
    RegisterFormDesign("F_MAIN1", DesignMainWindow);
    RegisterProjectListWindow();
    RegisterFormDesign("F_Calendar", DesignCalendar);
    RegisterInfoWindowDesigns();
    RegisterFormDesign("F_NOTES", DesignNotesWindow);
}

}  // namespace tw
