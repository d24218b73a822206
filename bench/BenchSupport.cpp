#include "BenchSupport.h"

#include "app/FormDesigns.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "platform/FakeServices.h"
#include "app/Values.h"
#include "platform/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <filesystem>
#include <unistd.h>

namespace tw::bench {

void PrepareProgramFolder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / ("tw_bench_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g_ProgramFolder = folder.string();
    InstallFakeServices();
    ResetForms();
    RegisterAllFormDesigns();
    SetOptionDefaults();
    InitializeGlobals();
}

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 10;
// Offsets of the predecessors in tasks: the column before is 20 tasks back.
constexpr int kPredecessorOffsets[5] = {20, 19, 21, 23, 40};

}  // namespace

void BuildLinkedSubproject()
{
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    for (int t = 1; t <= kRows * kColumns; ++t) {
        TaskRecord task;
        task.Number = static_cast<int16_t>(t);
        task.Name = FixedText("Task " + std::to_string(t), kTaskNameWidth);
        task.Row = static_cast<int16_t>((t - 1) % kRows);
        task.Col = static_cast<int16_t>((t - 1) / kRows);
        task.DurationDays = static_cast<int16_t>(t % 4);
        task.Critical = t % 7 == 0 ? -1 : 0;
        PutTask(g_SubprojectFiles, t, task);
        TaskLinksRecord links;
        int slot = 1;
        for (int offset : kPredecessorOffsets)
            if (t - offset >= 1) links.Slot[slot++] = static_cast<int16_t>(t - offset);
        PutLinks(g_SubprojectFiles, t, links);
        PutPercentComplete(g_SubprojectFiles, t, static_cast<int16_t>(t % 3 == 0 ? 100 : t % 3 * 30));
    }
    g_TaskCount = kRows * kColumns;
    g_RowsInUse = kRows;
    g_ColsInUse = kColumns;
}

}  // namespace tw::bench
