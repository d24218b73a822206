// Placing the report generator window's strip, tab control and the panels of
// the tab shown from the window's size, and the header and footer boxes' first
// texts. Entry points: LayoutReportGeneratorWindow, SetReportTextDefaults.
#pragma once

namespace tw {

void LayoutReportGeneratorWindow();
// The header box from header lines 1 to 10 (one per line, blank ones left
// out; "Enter Header Text Here" when the first is blank), the footer box
// from lines 11 to 20 likewise.
void SetReportTextDefaults();

}  // namespace tw
