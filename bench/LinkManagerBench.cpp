// The Link Manager on the largest project (bench::PrepareLargestSchedule):
// opening it on a task lists its links across all 100 subprojects, and adding
// one predecessor stores, backs up and loop-tests every link record, then
// recalculates the whole project, repositions the task boxes and redraws the
// Planning View. Opening and adding together should take under 50 ms.
#include "BenchSupport.h"

#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "schedulewindows/LinkManager.h"
#include "schedulewindows/LinkManagerEdits.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

// Task 5 of subproject 50 follows tasks 4, 3 and 2; tasks 6, 7, 8, 10 and 13 follow it.
constexpr int16_t kEditedSubproject = 50;
constexpr int16_t kEditedTask = 5;
constexpr int kFreeSlot = 4;

void PrepareEditedTask(const char* name)
{
    bench::PrepareLargestSchedule(name);
    ResetProjectOrder();
    g_CurrentView = "entry";
    g_CurrentSubproject = kEditedSubproject;
    LoadSubproject(g_CurrentSubproject);
    g_CurrentTask = kEditedTask;
}

// The new predecessor: the last task of the subproject before, as the user picks it.
void ChoosePredecessor()
{
    FormState& manager = Form("F_LinkManager");
    manager["List3"].listIndex = kEditedSubproject - 2;
    FireEvent("F_LinkManager", "List3", EventKind::Click);
    manager["List4"].listIndex = bench::kTasks - 1;
}

void RemoveNewPredecessor()
{
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, kEditedTask);
    links.Slot[kFreeSlot] = 0;
    PutLinks(g_SubprojectFiles, kEditedTask, links);
    StoreSubproject(g_CurrentSubproject);
}

void BM_ShowLinkManager(benchmark::State& state)
{
    PrepareEditedTask("showlinkmanager");
    for (auto _ : state) ShowLinkManager();
    if (Form("F_LinkManager")["List2"].items.size() != 5) state.SkipWithError("the successors are not listed");
    bench::Finish(state);
}
BENCHMARK(BM_ShowLinkManager)->Unit(benchmark::kMillisecond);

void BM_AddPredecessorFromLinkManager(benchmark::State& state)
{
    PrepareEditedTask("addpredecessor");
    auto& services = static_cast<FakeServices&>(CurrentServices());
    for (auto _ : state) {
        ShowLinkManager();
        ChoosePredecessor();
        AddPredecessorFromLinkManager();
        state.PauseTiming();
        if (GetLinks(g_SubprojectFiles, kEditedTask).Slot[kFreeSlot] == 0 || !services.messages.empty())
            state.SkipWithError("the predecessor was not added");
        RemoveNewPredecessor();
        state.ResumeTiming();
    }
    bench::Finish(state);
}
BENCHMARK(BM_AddPredecessorFromLinkManager)->Unit(benchmark::kMillisecond);

}  // namespace
