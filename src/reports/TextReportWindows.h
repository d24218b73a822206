// The text-report windows: each shows one fixed-width report of the open
// project in its box Text1, rebuilds it when an option is clicked, prints it
// in the printer's Courier and saves it as a text file. The writers are the
// model's (reports/builders); this module only fills their settings record and
// routes their lines through the report channel. Entry points:
// ShowProjectDataWindow, ShowExpenseWindow, ShowCostSummaryWindow, ShowEarnedValueWindow,
// ShowExpendituresWindow, RegisterTextReportWindows.
#pragma once

#include "reports/TextReportControls.h"

#include <string>
#include <vector>

namespace tw {

// Opens the window over the callers (each shown one is held disabled) and
// writes its report for the screen.
void ShowProjectDataWindow();
void ShowExpenseWindow();
void ShowCostSummaryWindow();
void ShowEarnedValueWindow();
void ShowExpendituresWindow();
// The same for any of the windows, by name (tests and menus).
void ShowTextReportWindow(const std::string& form);
// The buttons and option clicks, as the windows raise them.
void RefreshTextReport(const std::string& form);
void PrintTextReport(const std::string& form);
void SaveTextReport(const std::string& form);
void CloseTextReport(const std::string& form);

void RegisterTextReportWindows();

}  // namespace tw
