// Adding, clearing, deleting and renumbering the tasks of the edited subproject,
// keeping rows, display numbers and predecessor references consistent.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern double g_ProjectLastDate;   // latest end date of the edited subproject

void AddTask();
void PrepareOutlineRow();
int16_t RowGroupAtRow(int16_t row);
void RenumberTasks();
void ClearTaskRecords(int16_t task);
void DeleteTaskRecords(int16_t task);
void RemoveTaskReferences(int16_t oldTask, int16_t newTask);
void ComputeLatestTaskEnd();

}  // namespace tw
