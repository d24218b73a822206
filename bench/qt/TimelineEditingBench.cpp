// Editing in the Timeline window on the largest project (100 subprojects of 200
// tasks, 5 predecessors each), the first subproject shown in the "tasks" mode with
// the chart on a QtSurface:
// - a duration committed with Enter in the grid: commit, whole-project
//   recalculation and redraw of grid and chart, under 30 ms, also when the
//   duration is typed unchanged (then no record file is rewritten);
// - AddLinkByDrag: under 30 ms;
// - one character typed into a task's name: under 2 ms.
#include "BenchSupport.h"
#include "qt/QtChartServices.h"

#include "app/Options.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/RecordFile.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineGestures.h"
#include "timeline/TimelineGridEditing.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;

using bench::QtChartServices;

constexpr int16_t kEditedTask = 100;

int RowOfTask(int16_t task)
{
    for (int r = 1; r <= g_TimelineRowCount; ++r)
        if (g_TimelineRows[static_cast<size_t>(r)].Task == task) return r;
    return 1;
}

// The largest project with the Timeline window open on its first subproject.
void OpenLargestProject(const char* name, QtChartServices& services)
{
    bench::PrepareLargestSchedule(name);
    RenumberTasks();   // the grid lists the tasks in outline order
    InstallServices(&services);
    Form(kMainForm)["Label24"].caption = "Days";
    g_TimelineScaleChoice = kScaleByMonth;
    g_TimelineMode = "tasks";
    g_TaskNumberingStyle = 1;
    g_DisplaySummaryInfo = 0;
    OpenTimelineWindow();
}

void SelectCell(int row, int col)
{
    EnterGridUpdate();
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    LeaveGridUpdate();
    MoveGridCell(kTimelineForm, kTimelineGrid, row, col);
}

void BM_CommitTimelineDuration(benchmark::State& state)
{
    QtChartServices services;
    OpenLargestProject("tlduration", services);
    const bool unchanged = state.range(0) == 1;
    const int row = RowOfTask(kEditedTask);
    const std::string stored = Form(kTimelineForm)[kTimelineGrid].grid.Text(row, 2);
    int days = 3;
    uint64_t changes = 0;
    for (auto _ : state) {
        SelectCell(row, 2);
        days = 7 - days;
        Form(kTimelineForm)["Text1"].text = unchanged ? stored : std::to_string(days);
        const uint64_t before = g_RecordFileChanges;
        HandleTimelineGridKey(kKeyReturn, 0);
        changes += g_RecordFileChanges - before;
    }
    state.SetLabel(unchanged ? "unchanged" : "changed");
    bench::Finish(state, {.recordChanges = static_cast<double>(changes)});
}
BENCHMARK(BM_CommitTimelineDuration)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Task 150 loses its fifth predecessor and is linked after task 140 in its place,
// so every iteration adds a link and reschedules the project.
void BM_AddLinkByDrag(benchmark::State& state)
{
    QtChartServices services;
    OpenLargestProject("tllink", services);
    const TaskLinksRecord kept = GetLinks(g_SubprojectFiles, 150);
    TaskLinksRecord open = kept;
    open.Slot[5] = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PutLinks(g_SubprojectFiles, 150, open);
        state.ResumeTiming();
        int16_t source = 140, target = 150;
        AddLinkByDrag(source, target);
    }
    if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
    bench::Finish(state);
}
BENCHMARK(BM_AddLinkByDrag)->Unit(benchmark::kMillisecond);

void BM_TypeTaskNameCharacter(benchmark::State& state)
{
    QtChartServices services;
    OpenLargestProject("tlname", services);
    SelectCell(RowOfTask(kEditedTask), 1);
    ControlState& box = Form(kTimelineForm)["Text1"];
    box.text = "Pour the foundation";
    for (auto _ : state) {
        box.text.back() = box.text.back() == 'n' ? 'm' : 'n';
        box.selStart = static_cast<int>(box.text.size());
        HandleTimelineGridKey('N', 0);
    }
    bench::Finish(state);
}
BENCHMARK(BM_TypeTaskNameCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace
