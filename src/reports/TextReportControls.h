// The five text-report windows and the names of their controls, named once
// here for what they do; the windows' designs, their logic and the report
// channel use these constants. The windows reuse raw names for different
// controls (Check1(2) is "Predecessors" in one and "Expenses" in another,
// Option1(1) a scope in four and a variant in one), so each window's are named apart.
#pragma once

namespace tw {

constexpr const char* kProjectDataForm = "F_Reports1";
constexpr const char* kExpenseForm = "F_Reports2";
constexpr const char* kExpendituresForm = "F_Expenditures";
constexpr const char* kCostSummaryForm = "F_ProjectCost";
constexpr const char* kEarnedValueForm = "F_EarnedValue";

// ---- in all five ----
// The text box that a report sent to the screen fills.
constexpr const char* kReportScreenBox = "Text1";
constexpr const char* kTextReportTitleBox = "Text2";
constexpr const char* kTextReportStatus = "Label7";   // "Printing …", "Saving …" while the job runs

// ---- the scope in every window but F_Expenditures ----
constexpr const char* kScopeCurrentOption = "Option1(0)";   // "Current SubProject"
constexpr const char* kScopeAllOption = "Option1(1)";       // "All SubProjects"

// ---- the buttons of F_Expenditures, F_ProjectCost and F_EarnedValue ----
constexpr const char* kTextReportPrintButton = "Command1(0)";
constexpr const char* kTextReportDoneButton = "Command1(1)";
constexpr const char* kTextReportSaveButton = "Command1(2)";

// ---- include boxes of F_Reports1 and F_Reports2 ----
constexpr const char* kPageBreakBox = "Check3";   // "Page Break Between Entries"

// ---- F_Reports1: project data ----
constexpr const char* kDataHeadcountBox = "Check1(0)";
constexpr const char* kDataNotesBox = "Check1(1)";
constexpr const char* kDataPredecessorsBox = "Check1(2)";
constexpr const char* kDataExpendituresBox = "Check1(3)";
constexpr const char* kDataSummaryLineBox = "Check1(4)";
constexpr const char* kDataShowHoursBox = "Check1(5)";   // offered in hours mode only
constexpr const char* kProjectDataSaveButton = "Command1(0)";
constexpr const char* kProjectDataPrintButton = "Command1(1)";
constexpr const char* kProjectDataDoneButton = "Command1(2)";

// ---- F_Reports2: customized expense report ----
constexpr const char* kExpenseNotesBox = "Check1(0)";
constexpr const char* kExpenseHeadcountBox = "Check1(1)";
constexpr const char* kExpenseExpensesBox = "Check1(2)";
constexpr const char* kExpenseShowHoursBox = "Check1(3)";   // offered in hours mode only
constexpr const char* kExpensePrintButton = "Command2(0)";
constexpr const char* kExpenseDoneButton = "Command2(1)";
constexpr const char* kExpenseSaveButton = "Command2(2)";

// ---- F_Expenditures: what is shown, then the scope ----
constexpr const char* kExpendituresOption = "Option1(0)";
constexpr const char* kHeadcountOption = "Option1(1)";
constexpr const char* kExpendituresCurrentOption = "Option2(0)";
constexpr const char* kExpendituresAllOption = "Option2(1)";

}  // namespace tw
