// Paging one subproject between the project store and the edited set. Every
// piece of work that spans the whole project stores the edited subproject
// first and loads it again afterwards. Entry points: LoadSubproject, StoreSubproject.
#pragma once

#include <cstdint>

namespace tw {

// Copies subproject s from the project store into the SubprojectWorkFiles and
// sets g_TaskCount and g_RowsInUse from its counts.
void LoadSubproject(int16_t& subproject);
// Recomputes the resource loads, then copies the SubprojectWorkFiles into s's
// block of the project store and records the counts.
void StoreSubproject(int16_t& subproject);

}  // namespace tw
