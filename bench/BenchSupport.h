// Shared set-up of the benchmarks: a fresh program folder with FakeServices.
#pragma once

#include <string>

namespace tw::bench {

// Creates a temporary program folder, installs FakeServices and initializes the globals.
void PrepareProgramFolder(const std::string& name);

// The largest project the limits allow: 100 subprojects of 200 tasks, 5
// predecessors each (interlocks into the subproject before among them), some
// ALAP tasks and partly done tasks, critical-path mode "normal"; scheduled once,
// subproject 1 loaded with task 1 current.
constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr double kProjectStart = 45719;   // Monday 3 March 2025
void PrepareLargestSchedule(const char* name);

// Fills the edited subproject with 200 tasks, 20 rows by 10 columns, each task
// after 5 predecessors: its neighbours above, beside and below in the column
// before, one three rows away and one two columns back, so that links run
// straight, diagonally and through channels. Opens the work files first.
void BuildLinkedSubproject();

}  // namespace tw::bench
