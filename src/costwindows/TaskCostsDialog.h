// The Task Costs dialog F_TaskResources: the headcount resources and the
// expenditures of the current task (g_CurrentTask of the edited subproject),
// its percent complete and a summary of its costs. Every edit is written into
// the task's assignment record at once. Its Define button opens the Project
// Resources dialog. Entry points: ShowTaskCostsDialog (the one opener),
// RefreshResourceLists, RegisterTaskCostsDialog.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// Opens the dialog on g_CurrentTask (1 or more), captioned with the task's
// display number, and holds the main window disabled until Done. A task below
// 1 opens nothing.
void ShowTaskCostsDialog(const std::string& taskIdText);

// Both drop-downs refilled, then the task's lists and summary.
void RefreshResourceLists();
void FillTaskResourceCombo();
void FillTaskExpenditureCombo();
void ListTaskResources(int16_t task);
void AssignResourceToTask(int16_t task);
void RemoveTaskResource();
void UpdateTaskResource(int16_t task);
void AddTaskExpenditure(int16_t task);
void DeleteTaskExpenditure(int16_t task);
void UpdateTaskExpenditure(int16_t task);
// The percent box on Enter or when it loses the focus.
void CommitPercentComplete();
// Done: hides the dialog, hands the main window back and shows the task again.
void CloseTaskCostsDialog();

// The 45-character rows of the assigned lists and the 35-character drop-down rows.
std::string TaskResourceRow(int16_t task, int k);
std::string TaskExpenditureRow(int16_t task, int k);
std::string ResourceChoiceRow(int position);

void RegisterTaskCostsDialog();

}  // namespace tw
