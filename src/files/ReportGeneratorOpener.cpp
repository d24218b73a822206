#include "files/ReportGeneratorOpener.h"

#include "app/WindowNames.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Forms.h"
#include "projectlist/SummaryControls.h"
#include "reports/ReportGenerator.h"
#include "store/Paging.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"

#include <string>
#include <vector>

namespace tw {

namespace {

bool IsShown(const char* form)
{
    const FormState* window = FindForm(form);
    return window && window->visible;
}

// The summary subproject on the main window stands for the list: its task on
// display row r is the project shown there, which the reports then cover. The
// summary is kept in the store and loaded again by Done.
void EditProjectOfSummaryRow()
{
    const int16_t summary = g_CurrentSubproject;
    g_ReportOverSummary = -1;
    g_ReportSummaryTask = g_CurrentTask;
    StoreSubproject(g_CurrentSubproject);
    int16_t project = g_CurrentTask;
    if (project >= 1 && project <= g_SubprojectCount) project = g_ListOrder[static_cast<size_t>(project)];
    if (project < 1 || project > g_SubprojectCount) project = 1;
    if (summary != project) {
        g_CurrentSubproject = project;
        LoadSubproject(g_CurrentSubproject);
    }
}

}  // namespace

void OpenReportGenerator() { ShowReportGenerator({kSummaryForm}, ReportScope::ProjectList); }

// The list's reports only over the list's timeline, where the summary
// subproject is loaded; a main window opened from the list on one project
// (whose caller key also names the list) reports on that project.
void OpenReportGeneratorFromMainWindow()
{
    const bool fromList = LowerCase(g_CallerForm) == LowerCase(kSummaryForm);
    const bool overList = fromList && g_CurrentSubproject > g_SubprojectCount;
    if (!fromList) g_CallerForm = kMainCaller;
    if (overList) EditProjectOfSummaryRow();
    std::vector<std::string> callers;
    for (const char* form : {kMainForm, kTimelineForm})
        if (IsShown(form)) callers.push_back(form);
    ShowReportGenerator(callers, overList ? ReportScope::ProjectList : ReportScope::OneProject);
}

}  // namespace tw
