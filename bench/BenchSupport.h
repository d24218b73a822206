// Shared set-up of the benchmarks: a fresh program folder with FakeServices, the
// largest project the limits allow, and the resident size of this process.
#pragma once

#include <string>

namespace benchmark {
class State;
}

namespace tw::bench {

// Creates a temporary program folder (removing the one made before by this
// process), installs FakeServices and initializes the globals.
void PrepareProgramFolder(const std::string& name);
// Removes the current program folder; the work files must be closed.
void RemoveProgramFolder();

// What a benchmark measures besides its time. Every benchmark reports every one
// of them (0 where it measures none), because the CSV output of a binary stops at
// the first run that names a counter its first run did not.
struct Counters {
    double firstOpenMs = 0;     // an open in a program folder that never held the project
    double peakRssMb = 0;       // the highest resident size over the measured work
    double fileMb = 0;          // the size of the file the benchmark reads or writes
    double spanDays = 0;        // how far the scheduled dates reach
    double rows = 0;            // rows the window or file holds
    double pixelsAcross = 0;    // the width painted
    double task = 0;            // the current task
    double recordChanges = 0;   // record files changed, in all iterations (reported per iteration)
    double mainThreadCpuMs = 0; // the main thread's CPU time, in all iterations (reported per iteration)
    double firstIterationMs = 0; // the wall time of the first iteration alone
    double folderMb = 0;        // the disk space the program folder takes (its allocated blocks)
    double residentGrowthMb = 0; // what the measured work leaves resident beyond the size before it
};
// Reports the counters, installs FakeServices again, closes the work files and
// removes the program folder. Every benchmark ends through it, also one that
// stops early (see Stop); what a run leaves behind regardless (a crash, a kill)
// goes when the program ends.
void Finish(benchmark::State& state, const Counters& counters = {});
// Marks the run as failed with the message and finishes it, so that an error
// run reports the same counters as every other.
void Stop(benchmark::State& state, const std::string& message, const Counters& counters = {});

// Starts measuring the peak resident size afresh from the current size.
void ResetPeakResident();
// The highest resident size since the last reset (mapped files included), in MB.
double PeakResidentMegabytes();
// The resident size now (mapped files included), in MB.
double ResidentMegabytes();
// The disk space the files of the program folder take (allocated blocks, as du counts them), in MB.
double ProgramFolderMegabytes();

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr double kProjectStart = 45719;   // Monday 3 March 2025

// 100 subprojects of 200 tasks, 5 predecessors each from task 9 on (task t
// follows t-1, t-2, t-3, t-5 and t-8; every tenth task instead names, in its last
// slot, the task of the same number in the subproject before), some ALAP tasks
// and partly done tasks, critical-path mode "normal"; scheduled once, with
// subproject 1 loaded and task 1 current.
void PrepareLargestSchedule(const char* name);
// The same project with links that cross subprojects densely: from subproject 2
// on, every task's last two slots name the task of the same number in the
// subproject before and the one of the next number two subprojects back.
void PrepareInterlockedSchedule(const char* name);
// The same 20,000 tasks linked as a project imported from another program: each
// task follows the one before it in its subproject and four tasks of lower
// numbers scattered over the other subprojects, before and after its own.
void PrepareCrossLinkedSchedule(const char* name);

// The largest project as planners have it, in the work files of the started
// program: 100 subprojects of 200 tasks, 5 predecessors each, a note of several
// lines on every task and one to three resources on every task (a project file of
// about 34 MB); subproject 1 loaded.
void BuildPlannersProject();

// Fills the edited subproject with 200 tasks, 20 rows by 10 columns, each task
// after 5 predecessors: its neighbours above, beside and below in the column
// before, one three rows away and one two columns back, so that links run
// straight, diagonally and through channels. Opens the work files first.
void BuildLinkedSubproject();

}  // namespace tw::bench
