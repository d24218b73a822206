// The report generator on the largest project (100 projects of 200 tasks): the
// page view refreshed after a click on an option box with one project in
// scope (under 50 ms), and the Reminders report over all 100 projects with
// every task in range (under 500 ms).
#include "BenchSupport.h"

#include "planning/OutlineNumbering.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "app/Options.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/builders/RemindersReport.h"
#include "reports/builders/ReportBuffer.h"
#include "store/Paging.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

constexpr int kReminders = 7;   // the one-project report list's "Reminders"

// The Reminders report over a range that holds every task of the project.
void OpenReminders()
{
    LoadSubproject(g_CurrentSubproject);   // the edited subproject as scheduled
    g_RemindStarts = g_RemindEnds = g_RemindInProgress = -1;   // all three sections
    ShowReportGenerator({}, ReportScope::OneProject);
    FormState& window = Form(kReportForm);
    window[kOwnRangeOption].checked = true;
    FireEvent(kReportForm, kOwnRangeOption, EventKind::Click);
    window[kFromDate].text = "1/1/2000";
    window[kToDate].text = "12/31/9999";
    FireEvent(kReportForm, kToDate, EventKind::Change);
    window[kReportList].listIndex = kReminders;
    FireEvent(kReportForm, kReportList, EventKind::Click);
}

void BM_RefreshReportAfterOptionClick(benchmark::State& state)
{
    bench::PrepareLargestSchedule("report-refresh");
    OpenReminders();
    const std::string showHours = ControlName(kDataOptionBox, kOptShowHours);
    for (auto _ : state) {
        ControlState& box = Form(kReportForm)[showHours];
        box.checked = !box.checked;
        FireEvent(kReportForm, showHours, EventKind::Click);
    }
    bench::Counters counters;
    counters.rows = ReportLineCount();
    ReportGeneratorDone();
    bench::Finish(state, counters);
}
BENCHMARK(BM_RefreshReportAfterOptionClick)->Unit(benchmark::kMillisecond);

void BM_BuildRemindersReportAllProjects(benchmark::State& state)
{
    bench::PrepareLargestSchedule("reminders");
    OpenReminders();
    ReportSettings settings;
    settings.allProjects = true;
    settings.editedSubproject = g_CurrentSubproject;
    settings.reminderFrom = 0;
    settings.reminderTo = 2958465;   // every task starts, ends and runs within the range
    settings.storedTaskIds = StoredTaskIdTexts;
    for (auto _ : state) BuildRemindersReport(settings);
    bench::Counters counters;
    counters.rows = ReportLineCount();
    ReportGeneratorDone();
    bench::Finish(state, counters);
}
BENCHMARK(BM_BuildRemindersReportAllProjects)->Unit(benchmark::kMillisecond);

}  // namespace
