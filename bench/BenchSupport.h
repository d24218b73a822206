// Shared set-up of the benchmarks: a fresh program folder with FakeServices.
#pragma once

#include <string>

namespace tw::bench {

// Creates a temporary program folder, installs FakeServices and initializes the globals.
void PrepareProgramFolder(const std::string& name);

}  // namespace tw::bench
