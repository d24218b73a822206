// The outline of the edited subproject as the task lines of an MPX file: each
// outline row a summary task at its level with its tasks one level below it,
// in outline order (rows, then columns). A row that is one task of the same
// name at the top level, with no deeper row under it, is that task alone, as
// a file read in gives it. Entry point: MpxOutlineLines.
#pragma once

#include "store/Records.h"

#include <cstdint>
#include <vector>

namespace tw {

// What a summary task says of the tasks under it: the earliest start, the
// latest end and the completion weighted by duration.
struct SummarySpan {
    int taskCount = 0;
    double startDate = 0;                // days since 1899-12-30
    int16_t startSlot = 0, endSlot = 0;
    TaskFinish finish;                   // of the task that ends last (its end date, with endSlot)
    int16_t percentComplete = 0;
};

struct OutlineLine {
    int16_t record = 0;   // task record of the edited subproject; 0 for a summary
    int16_t row = 0;      // outline row (from 1) of a summary, or of the task; 0 for a task outside the rows
    int level = 1;        // MPX outline level
    SummarySpan span;     // summaries only
};

std::vector<OutlineLine> MpxOutlineLines();

}  // namespace tw
