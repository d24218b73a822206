// The resource layer on the largest project (100 subprojects of 200 tasks, each
// task with three resources and two expenditures: 20,000 assignment records):
// a list change carried to every task, the Task Costs dialog opened on a task,
// the cost panel refilled for a task clicked in the Timeline grid, a rename
// in the panel's resource list of an entry 1,000 tasks use, and a list file of
// 100 resources read as an open reads it. Targets: 100 ms, 16 ms, 16 ms,
// 100 ms and 16 ms.
#include "BenchSupport.h"

#include "calendar/Calendar.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimateGrids.h"
#include "costwindows/EstimatePanel.h"
#include "costs/EntryNames.h"
#include "costs/ResourceList.h"
#include "costs/ResourceListEdits.h"
#include "costs/ResourcePropagation.h"
#include "costwindows/TaskCostsDialog.h"
#include "start/FormDesigns.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "store/ProjectFileSamples.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kProjects = 100;
constexpr int kTasks = 200;

tw::ResourceRecord Entry(const char* name, int32_t units)
{
    tw::ResourceRecord entry;
    entry.Name = tw::FixedText(name, tw::kResourceNameWidth);
    entry.Quantity = 1;
    entry.Cost.Units = units;
    return entry;
}

// Every odd task holds the welder; every task two other resources and two expenditures.
void PrepareAssignedProject(const char* name)
{
    tw::bench::PrepareProgramFolder(name);
    tw::OpenSubprojectWorkFiles();
    tw::OpenProjectWorkFiles();
    tw::InitializeCalendarTables();
    tw::test::BuildSampleProject(kProjects, kTasks, 5);
    tw::g_ResourceCount = 0;
    for (const char* resource : {"Welder", "Helper", "Crane", "Painter", "Rigger"}) tw::g_Resources[++tw::g_ResourceCount] = Entry(resource, 20);
    tw::g_ExpenditureCount = 0;
    for (const char* item : {"Bolts", "Paint"}) tw::g_CommonExpenditures[++tw::g_ExpenditureCount] = Entry(item, 2);
    for (int s = 1; s <= kProjects; ++s)
        for (int t = 1; t <= kTasks; ++t) {
            tw::TaskResourceRecord record;
            for (const char* resource : {t % 2 ? "Welder" : "Painter", "Helper", t % 20 ? "Rigger" : "Crane"}) {
                int k = ++record.ResourceCount;
                record.Resources[k] = Entry(resource, 20);
                record.Quantity[k] = 2;
                record.UsageMode[k] = 1;
            }
            for (const char* item : {"Bolts", "Paint"}) record.Expenditures[++record.ExpenditureCount] = Entry(item, 2);
            tw::PutTaskResources(tw::g_StoreFiles, tw::StoreRecord(s, t), record);
        }
    tw::g_CurrentSubproject = 1;
    tw::LoadSubproject(tw::g_CurrentSubproject);
    tw::g_CurrentTask = 1;
}

// The welder's rate changes each time: half the records hold it and are rewritten.
void BM_PropagateResourceListChange(benchmark::State& state)
{
    PrepareAssignedProject("propagate");
    for (auto _ : state) {
        tw::g_Resources[1].Cost.Units += 1;
        benchmark::DoNotOptimize(tw::PropagateResourceListChange());
    }
    tw::bench::Finish(state);
}
BENCHMARK(BM_PropagateResourceListChange)->Unit(benchmark::kMillisecond);

void BM_ShowTaskCostsDialog(benchmark::State& state)
{
    PrepareAssignedProject("taskcosts");
    tw::RegisterAllFormDesigns();
    tw::g_CurrentTask = kTasks / 2;
    for (auto _ : state) {
        tw::ShowTaskCostsDialog("100");
        tw::HideChildWindow("F_TaskResources");
    }
    tw::bench::Finish(state);
}
BENCHMARK(BM_ShowTaskCostsDialog)->Unit(benchmark::kMillisecond);

void PrepareCostPanel(const char* name)
{
    PrepareAssignedProject(name);
    tw::RegisterAllFormDesigns();
    tw::FormState& window = tw::Form(tw::kTimelineForm);
    window["Picture2"].width = 6000;
    window["Picture2"].height = 5000;
    window["Picture5"].height = 300;
    tw::OpenCostPanel(tw::kTaskResourcesTab);
}

void BM_RefreshEstimateGrids(benchmark::State& state)
{
    PrepareCostPanel("costpanel");
    int16_t task = 1;
    for (auto _ : state) {
        tw::g_CurrentTask = task;
        tw::RefreshEstimateGrids();
        task = task % kTasks + 1;
    }
    tw::bench::Finish(state);
}
BENCHMARK(BM_RefreshEstimateGrids)->Unit(benchmark::kMillisecond);

// Crane (entry 1 of the sorted list) is held by every twentieth task: 1,000 tasks.
void BM_CommitProjectResourceCell(benchmark::State& state)
{
    PrepareCostPanel("rename");
    tw::FormState& window = tw::Form(tw::kTimelineForm);
    tw::SortListEntries(tw::EntryKind::Resource);
    window[tw::kCostTabs].value = tw::kAvailableResourcesTab;
    tw::ShowCostTab(tw::kAvailableResourcesTab);
    bool upper = false;
    for (auto _ : state) {
        state.PauseTiming();
        tw::MoveCostCellQuietly(tw::kAvailableResourcesTab, 1, 1);
        tw::EditCostCell(tw::kAvailableResourcesTab);
        tw::g_CostGridLastRow = 1;
        tw::g_CostGridLastCol = 1;
        window[tw::kCostTextEditor].text = upper ? "Crane" : "CRANE";
        upper = !upper;
        state.ResumeTiming();
        tw::MoveGridCell(tw::kTimelineForm, tw::kCostGrids[tw::kAvailableResourcesTab], 1, 2);
    }
    if (tw::EntryKey(tw::g_Resources[1].Name) != (upper ? "CRANE" : "Crane")) state.SkipWithError("no rename");
    tw::bench::Finish(state);
}
BENCHMARK(BM_CommitProjectResourceCell)->Unit(benchmark::kMillisecond);

// A list file of 100 resources: clean names, or names that all clean to one
// ("Crew^A^AA", "Crew^A^BA" ... are all "Crew  A"), each of which the read
// names apart from the entries before it and from the tasks' copies.
std::string HundredResourcesFile(bool cleaning)
{
    std::vector<char> controls;   // none that ends a line, nor the tab the rule keeps
    for (char c = 1; c < 32; ++c)
        if (c != '\t' && c != '\n' && c != '\r') controls.push_back(c);
    std::string file = "Number= 100\r\n";
    for (int i = 0; i < 100; ++i) {
        const std::string name = cleaning ? std::string("Crew") + controls[static_cast<size_t>(i) / controls.size()] +
                                                controls[static_cast<size_t>(i) % controls.size()] + "A"
                                          : "Crew " + std::to_string(i);
        file += tw::FixedText(name, 30) + "1\r\n 20 \r\n 0 \r\n";
    }
    return file + "Number= 0\r\n";
}

// First argument 1: the names that clean alike; second argument 1: with the
// largest project, whose every task's copies the read of such names looks at,
// else with no task. The file is read through once, and the lists replaced by
// its entries at every read.
void BM_ReadResourceList(benchmark::State& state)
{
    if (state.range(1) != 0) {
        PrepareAssignedProject("listread");
        tw::StoreSubproject(tw::g_CurrentSubproject);   // as after a project file was read
    } else {
        tw::bench::PrepareProgramFolder("listread");
    }
    const std::string path = tw::ProgramPath("hundred.rsc");
    if (!tw::ReplaceFileContents(path, HundredResourcesFile(state.range(0) != 0)).empty())
        state.SkipWithError("the list file could not be written");
    const tw::ListFileRecord file = tw::ReadListFile(path);
    for (auto _ : state) {
        tw::ReadResourceList("hundred.rsc", file, 0);
        tw::g_RenamedEntryLines.clear();
    }
    if (tw::g_ResourceCount != 100) state.SkipWithError("the list did not take the file's entries");
    tw::bench::Finish(state);
}
BENCHMARK(BM_ReadResourceList)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace
