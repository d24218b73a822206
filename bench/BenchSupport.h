// Shared set-up of the benchmarks: a fresh program folder with FakeServices.
#pragma once

#include <string>

namespace tw::bench {

// Creates a temporary program folder, installs FakeServices and initializes the globals.
void PrepareProgramFolder(const std::string& name);

// Fills the edited subproject with 200 tasks, 20 rows by 10 columns, each task
// after 5 predecessors: its neighbours above, beside and below in the column
// before, one three rows away and one two columns back, so that links run
// straight, diagonally and through channels. Opens the work files first.
void BuildLinkedSubproject();

}  // namespace tw::bench
