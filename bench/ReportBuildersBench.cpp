// The report builders on the largest project (100 projects of 200 tasks with
// resources and expenditures): each one-project report under 50 ms, each report
// over all projects under 1 s.
#include "BenchSupport.h"

#include "app/Values.h"
#include "planning/OutlineNumbering.h"
#include "reports/builders/CostByTaskReport.h"
#include "reports/builders/CostSummaryReport.h"
#include "reports/builders/ExpendituresReport.h"
#include "reports/builders/ListAssignmentsReport.h"
#include "reports/builders/ListCostReport.h"
#include "reports/builders/ListScheduleReport.h"
#include "reports/builders/ProjectScheduleReport.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportCatalogue.h"
#include "reports/builders/StaffingReport.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

// Each case pairs a report builder with a name, which serves both as the program folder name given
// to bench::PrepareLargestSchedule and as the start of the run's label.
struct BuilderCase {
    const char* name;
    ReportBuilder builder;
};

// state.range(0) indexes this table, and the dense range 0 to 11 covers its twelve entries, so
// adding a builder means raising that bound too.
constexpr BuilderCase kBuilders[] = {
    {"ProjectSchedule", BuildProjectScheduleReport},
    {"CostSummary", BuildCostSummaryReport},
    {"EarnedValue", BuildEarnedValueReport},
    {"Expenditures", BuildExpendituresReport},
    {"StaffingAssignments", BuildStaffingAssignmentsReport},
    {"StaffingCosts", BuildStaffingCostsReport},
    {"CostByTask", BuildCostByTaskReport},
    {"ListSchedule", BuildProjectListScheduleReport},
    {"ListCostSummary", BuildProjectListCostReport},
    {"ListEarnedValue", BuildProjectListEarnedValueReport},
    {"ListExpenditures", BuildProjectListExpendituresReport},
    {"ListStaffing", BuildProjectListStaffingReport},
};

// A resource and an expenditure on every task of the store: names shared
// across projects, and one name of each kind per task that no other carries.
void AssignEveryTask()
{
    // Walks every stored task of every subproject, so each task gets exactly one resource and one
    // expenditure in slot 1.
    for (int16_t s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= StoredTaskCount(s); ++t) {
            AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
            ResourceRecord crew, stock;
            // Odd tasks share "Crew " + t % 40 (task 41 and task 1 both give "Crew 1" in every
            // subproject); even tasks get "Fitter " + s * 1000 + t, such as "Fitter 3008" for
            // subproject 3, task 8, which stays unique because t never exceeds 200.
            crew.Name = FixedText(t % 2 ? "Crew " + std::to_string(t % 40) : "Fitter " + std::to_string(s * 1000 + t), 30);
            crew.Quantity = 1;
            crew.Cost = MoneyRecord{20, 50};
            // Expenditures follow the same pattern with a cycle of 60: task 61 gives "Stock 1",
            // and even tasks give a unique "Part" number.
            stock.Name = FixedText(t % 2 ? "Stock " + std::to_string(t % 60) : "Part " + std::to_string(s * 1000 + t), 30);
            stock.Quantity = 2.5f;
            stock.Cost = MoneyRecord{3, 10};
            slots.SetEntry(EntryKind::Resource, 1, crew);
            slots.SetMode(1, kUsageFullTime);
            slots.SetQuantity(1, 1);
            slots.SetLoad(1, 1);
            // The resource count is set to 1 only after slot 1 is fully filled.
            slots.SetCount(EntryKind::Resource, 1);
            slots.SetEntry(EntryKind::Expenditure, 1, stock);
            slots.SetCount(EntryKind::Expenditure, 1);
        }
    // Reloads the current subproject after the store writes, so its loaded copy carries the new
    // assignments too.
    LoadSubproject(g_CurrentSubproject);
}

// Range 0: the builder; range 1: 1 over all projects, 0 over the edited one.
void BM_BuildReport(benchmark::State& state)
{
    const BuilderCase& report = kBuilders[state.range(0)];
    const bool all = state.range(1) != 0;
    bench::PrepareLargestSchedule(report.name);
    AssignEveryTask();
    if (!CreateReportBuffer()) return bench::Stop(state, "no report buffer");
    ReportSettings settings;
    settings.editedSubproject = g_CurrentSubproject;
    settings.allProjects = all;
    // The two flags are always opposite, so each run has exactly one scope.
    settings.oneProjectOnly = !all;
    settings.dataOptions.fill(true);
    settings.storedTaskIds = StoredTaskIdTexts;
    settings.rowWbsText = WbsCodeText;
    // Every iteration rebuilds the whole report into the buffer.
    for (auto _ : state) report.builder(settings);
    bench::Counters counters;
    // The line count comes from the last build and is read before the buffer is closed.
    counters.rows = ReportLineCount();
    CloseReportBuffer();
    state.SetLabel(std::string(report.name) + (all ? " all projects" : " one project"));
    bench::Finish(state, counters);
}
// Twelve builders times two scopes gives 24 runs, each timed over two builds.
BENCHMARK(BM_BuildReport)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
