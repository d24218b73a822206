// The Project Resources dialog F_ProjResources: the resource list and the
// common expenditure list, each on its own page, edited with a name box, a
// cost box (and for resources a "Max" box) over a list of fixed-width rows.
// Its opener is the Define button of the Task Costs dialog; Done hands the
// Task Costs dialog back.
// Entry points: OpenProjectResourcesDialog, FillProjectResourceList,
// RefreshCommonExpenditureList, RegisterProjectResourcesDialog.
#pragma once

#include <cstdint>
#include <string>

namespace tw {


// Shows the dialog for the window named callerKey, which it holds disabled.
void OpenProjectResourcesDialog(const std::string& callerKey);
// Refill a page's list from its list, emptying its boxes and the selection.
void FillProjectResourceList();
void RefreshCommonExpenditureList();
// Enter in a page's boxes, or the Add button: adds or changes the entry.
void AddProjectResource();
void AddCommonExpenditure();
void EditProjectResource(int16_t position);
void EditCommonExpenditure(int16_t position);
void DeleteProjectResource();
void DeleteCommonExpenditure();
// Done (button or menu): on the Resources page the list reaches every task.
void CloseProjectResourcesDialog();

// The 56-character row of a list entry (1-based) as the dialog lists it.
std::string ProjectResourceRow(int position);
std::string CommonExpenditureRow(int position);

void RegisterProjectResourcesDialog();

}  // namespace tw
