// Import and export of a subproject of 200 tasks with five predecessors each and
// a list of 100 resources, five assigned to every tenth task: each writer, and
// each reader from its file to the project in place (staging, lists, schedule).
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "costs/ResourceList.h"
#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"
#include "exchange/MpxExport.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"
#include "files/ExportCommands.h"
#include "platform/FakeServices.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

// One subproject, filled with the 20-by-10 grid of 200 linked tasks, plus a list of 100 resources.
// Every tenth task gets five of them. The subproject is stored, scheduled and loaded again, so
// each writer and reader starts from the same scheduled project.
void PrepareExchangeProject(const char* name)
{
    bench::PrepareProgramFolder(name);
    // The base date is set before the calendar tables are initialized, the same order
    // PrepareSchedule uses.
    g_WorkTableBaseDate = bench::kProjectStart;
    InitializeCalendarTables();
    bench::BuildLinkedSubproject();
    // StoreSubproject and LoadSubproject below both act on subproject 1.
    g_SubprojectCount = g_CurrentSubproject = 1;
    g_ProjectStartDate = bench::kProjectStart;
    g_ResourceCount = 100;
    for (int i = 1; i <= 100; ++i) {
        g_Resources[static_cast<size_t>(i)].Name = FixedText("Crew " + std::to_string(i), kResourceNameWidth);
        g_Resources[static_cast<size_t>(i)].Quantity = 2;
        // Costs run from 31 to 130, so no two resources share a rate.
        g_Resources[static_cast<size_t>(i)].Cost.Units = 30 + i;
    }
    for (long n = 1; n <= g_TaskCount; ++n) {
        TaskRecord task = GetTask(g_SubprojectFiles, n);
        // Every task is given the project start, replacing the start the grid builder leaves
        // unset.
        task.StartDate = bench::kProjectStart;
        task.Asap = -1;
        PutTask(g_SubprojectFiles, n, task);
        TaskResourceRecord assigned;
        // The loop runs five times only when n is a multiple of ten, otherwise not at all. Entries
        // (n + j) % 100 + 1 stay within 1..100: for n = 10 they are 12..16, and for n = 100 they
        // are 2..6.
        for (int j = 1; j <= (n % 10 == 0 ? 5 : 0); ++j) {
            assigned.ResourceCount = static_cast<int16_t>(j);
            assigned.Resources[static_cast<size_t>(j)] = g_Resources[static_cast<size_t>((n + j) % 100 + 1)];
            assigned.Quantity[static_cast<size_t>(j)] = 1;
        }
        // Tasks without resources still get an empty record written.
        PutTaskResources(g_SubprojectFiles, n, assigned);
    }
    // The edited subproject goes into the store before scheduling and is loaded back afterwards.
    StoreSubproject(g_CurrentSubproject);
    RecalculateSchedule(g_CurrentTask);
    LoadSubproject(g_CurrentSubproject);
}

// The target lies in the program folder, so the folder removal in Finish also removes what the
// writers made.
FileSpecRecord Target(const char* name) { return {g_ProgramFolder + "/", name, "", "OK   "}; }

template <bool (*Writer)(FileSpecRecord&)>
void RunWriter(benchmark::State& state, const char* name)
{
    PrepareExchangeProject(name);
    FileSpecRecord file = Target("out");
    // Each iteration rewrites the same "out" file.
    for (auto _ : state) benchmark::DoNotOptimize(Writer(file));
    bench::Finish(state);
}

// Each import replaces the project by the same subproject, from lists emptied first.
template <bool (*Writer)(FileSpecRecord&), void (*Reader)(const std::string&, int16_t)>
void RunReader(benchmark::State& state, const char* name, const char* extension)
{
    PrepareExchangeProject(name);
    FileSpecRecord file = Target("in");
    // The input file is written once, untimed, by the exporter paired with the reader.
    Writer(file);
    // The extension must match the one the paired writer gives the file, since the reader opens
    // this path.
    const std::string path = g_ProgramFolder + "/in" + extension;
    for (auto _ : state) {
        // Emptying the lists and reinstalling FakeServices is left out of the timing, so each read
        // starts from no resources.
        state.PauseTiming();
        g_ResourceCount = g_ExpenditureCount = 0;
        InstallFakeServices();
        state.ResumeTiming();
        Reader(path, 0);
    }
    bench::Finish(state);
}

// This adapter gives ExportOutlineText the exact bool(FileSpecRecord&) signature the templates
// take as a parameter.
bool WriteOutline(FileSpecRecord& file) { return ExportOutlineText(file); }

void BM_ExportMpx(benchmark::State& state) { RunWriter<ExportMpx>(state, "mpxout"); }
void BM_ExportTasksCsv(benchmark::State& state) { RunWriter<ExportTasksCsv>(state, "csvout"); }
void BM_ExportMSProjectCsv(benchmark::State& state) { RunWriter<ExportMSProjectCsv>(state, "mscsvout"); }
void BM_ExportOutlineText(benchmark::State& state) { RunWriter<WriteOutline>(state, "qmxout"); }
void BM_ImportMpxFile(benchmark::State& state)
{
    RunReader<ExportMpx, ImportMpxFile>(state, "mpxin", ".mpx");
    // A non-empty import error text left by the reads marks the run as failed.
    if (!g_MpxImportError.empty()) state.SkipWithError(g_MpxImportError.c_str());
}
void BM_ImportCsvTasks(benchmark::State& state)
{
    // The CSV reader takes the file written by ExportMSProjectCsv, not the one written by
    // ExportTasksCsv.
    RunReader<ExportMSProjectCsv, ImportCsvTasks>(state, "csvin", ".csv");
    if (!g_CsvImportError.empty()) state.SkipWithError(g_CsvImportError.c_str());
}
void BM_ImportOutlineText(benchmark::State& state)
{
    RunReader<WriteOutline, ImportOutlineText>(state, "qmxin", ".qmx");
    if (!g_SheetImportError.empty()) state.SkipWithError(g_SheetImportError.c_str());
}

BENCHMARK(BM_ExportMpx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportMpxFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTasksCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMSProjectCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvTasks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportOutlineText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOutlineText)->Unit(benchmark::kMillisecond);

}  // namespace
