// Shared set-up of the benchmarks: a fresh program folder with FakeServices, and
// the resident size of this process.
#pragma once

#include <string>

namespace tw::bench {

// Creates a temporary program folder (removing the one made before by this
// process), installs FakeServices and initializes the globals.
void PrepareProgramFolder(const std::string& name);
// Removes the current program folder; the work files must be closed.
void RemoveProgramFolder();

// Starts measuring the peak resident size afresh from the current size.
void ResetPeakResident();
// The highest resident size since the last reset (mapped files included), in MB.
double PeakResidentMegabytes();

}  // namespace tw::bench
