// Task display numbers and WBS codes of the edited subproject.
#pragma once

#include "store/Records.h"

#include <cstdint>
#include <string>

namespace tw {

// The row's WBS code by the numbering style: empty in style 1 and for level 0;
// in style 2 the first number part below level 5; in style 3 the parts down to
// one level below the row's own ("3.0" for the third top-level row); at level 5
// all five parts.
std::string WbsCodeText(const OutlineRowRecord& row);

// The task's display text: its number, or its row's WBS code and its place in the row.
std::string TaskIdText(int16_t task);

}  // namespace tw
