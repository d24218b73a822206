// Merging all subprojects into one (MergeAllSubprojects) at the most a merge
// may hold: ten subprojects of 20 tasks on 4 outline rows, 200 tasks in all,
// chained within each subproject and every fifth task linked to the task of the
// same number in the subproject before. The whole command is measured: the
// records appended, the links made local, the project scheduled and the
// Planning View entered. It should take under 50 ms.
#include "BenchSupport.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "files/SubprojectMerge.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

constexpr int kMergedSubprojects = 10;
constexpr int kTasksEach = 20;
constexpr int kRowsEach = 4;

TaskLinksRecord MergeBenchLinks(int s, int t)
{
    TaskLinksRecord links;
    int slot = 1;
    for (int offset : {1, 2})
        if (t - offset > 0) links.Slot[slot++] = static_cast<int16_t>(t - offset);
    if (s > 1 && t % 5 == 0) links.Slot[slot] = static_cast<int16_t>(kStoreBlock * (s - 1) + t);
    return links;
}

// The ten subprojects afresh in the store, subproject 3 edited.
void BuildInterlockedSubprojects()
{
    g_SubprojectCount = kMergedSubprojects;
    for (int s = 1; s <= kMergedSubprojects; ++s) {
        for (int t = 1; t <= kTasksEach; ++t) {
            TaskRecord task;
            task.Number = static_cast<int16_t>(t);
            task.Name = FixedText("Task " + std::to_string(s) + "." + std::to_string(t), kTaskNameWidth);
            task.Row = static_cast<int16_t>((t - 1) % kRowsEach);
            task.Col = static_cast<int16_t>((t - 1) / kRowsEach);
            task.StartDate = bench::kProjectStart;
            task.DurationDays = static_cast<int16_t>(1 + t % 3);
            PutTask(g_StoreFiles, StoreRecord(s, t), task);
            PutLinks(g_StoreFiles, StoreRecord(s, t), MergeBenchLinks(s, t));
        }
        for (int r = 1; r <= kRowsEach; ++r) {
            OutlineRowRecord row;
            row.Level = 1;
            row.Label = FixedText("Row " + std::to_string(s) + "." + std::to_string(r), kRowLabelWidth);
            PutRow(g_StoreFiles, StoreRecord(s, r), row);
        }
        g_Subprojects[s].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[s].TaskCount = kTasksEach;
        g_Subprojects[s].RowCount = kRowsEach;
    }
    g_CurrentSubproject = 3;
    g_CurrentTask = 1;
    LoadSubproject(g_CurrentSubproject);
    g_ProjectName = g_FileName = "offices";
}

void BM_MergeSubprojects(benchmark::State& state)
{
    bench::PrepareProgramFolder("merge");
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    g_WorkTableBaseDate = bench::kProjectStart;
    InitializeCalendarTables();
    g_ProjectStartDate = bench::kProjectStart;
    g_CriticalPathMode = "normal";
    for (auto _ : state) {
        state.PauseTiming();
        BuildInterlockedSubprojects();
        state.ResumeTiming();
        MergeAllSubprojects();
    }
    if (g_SubprojectCount != 1 || g_TaskCount != kMergedSubprojects * kTasksEach)
        state.SkipWithError("the subprojects were not merged");
    state.SetItemsProcessed(state.iterations() * kMergedSubprojects * kTasksEach);
    bench::Finish(state, {.rows = static_cast<double>(g_RowsInUse), .task = static_cast<double>(g_CurrentTask)});
}
BENCHMARK(BM_MergeSubprojects)->Unit(benchmark::kMillisecond);

}  // namespace
