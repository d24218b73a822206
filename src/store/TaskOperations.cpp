/*
 * Each task operation does nothing; RowGroupAtRow answers 1 for any row, and g_ProjectLastDate
 * starts at 0.
 */
#include "store/TaskOperations.h"

namespace tw {

double g_ProjectLastDate = 0;

void AddTask() {}
void PrepareOutlineRow() {}
int16_t RowGroupAtRow(int16_t) { return 1; }
void RenumberTasks() {}
void ClearTaskRecords(int16_t) {}
void DeleteTaskRecords(int16_t) {}
void RemoveTaskReferences(int16_t, int16_t) {}
void ComputeLatestTaskEnd() {}

}  // namespace tw
