// The print dialogs and the print preview, and the names of their controls,
// named once here for what they do; the windows and the logic use these.
#pragma once

namespace tw {

// ---- shared by both print dialogs ----
constexpr const char* kBmpTargetEntry = "Graphics File .BMP Format";
constexpr const char* kPrintButton = "Command1(0)";
constexpr const char* kDoneButton = "Command1(1)";
constexpr const char* kPreviewButton = "Command3";
constexpr const char* kOrientationOption = "Option2";   // array: the two below
constexpr const char* kPortraitButton = "Option2(0)";
constexpr const char* kLandscapeButton = "Option2(1)";
constexpr const char* kProgressFrame = "Frame3";     // "Now Printing", shown while pages are made
constexpr const char* kPageLabel = "Label3";         // "Page"
constexpr const char* kPageNumberLabel = "Label5(0)";
constexpr const char* kOfLabel = "Label4";           // "Of"
constexpr const char* kPageCountLabel = "Label5(1)";
constexpr const char* kCancelButton = "Command2";

// ---- F_PrinterDialog: the Planning View's work outline and the timelines ----
constexpr const char* kPrintDialog = "F_PrinterDialog";
constexpr const char* kTargetList = "Combo1";        // the printers, then the BMP entry
constexpr const char* kPaperList = "Combo2";         // item data: the paper-size code
constexpr const char* kPaperCaption = "Label7";
constexpr const char* kOrientationCaption = "Label6";
constexpr const char* kFontList = "Combo3";
constexpr const char* kFontCaption = "Label8";
constexpr const char* kFontSample = "Label9";        // "Aa" in the chosen font
constexpr const char* kSizeCaption = "Label10";
constexpr const char* kSizeList = "Combo4";          // "6", "8", "10"
constexpr const char* kTaskListOnlyBox = "Check1";   // work outline: the task lists without the tiles
constexpr const char* kRangeFrame = "Frame1";        // "Date Range"
constexpr const char* kSettingsFrame = "Frame2";     // "Printer"
constexpr const char* kRangeOption = "Option1";     // array: the three below
constexpr const char* kRangeAll = "Option1(0)";
constexpr const char* kRangeCurrent = "Option1(1)";
constexpr const char* kRangeSelect = "Option1(2)";
constexpr const char* kFromCaption = "Label1";
constexpr const char* kFromBox = "Text1(0)";
constexpr const char* kToCaption = "Label2";
constexpr const char* kToBox = "Text1(1)";

// ---- F_PrinterDialog2: the PERT and Gantt charts ----
constexpr const char* kChartPrintDialog = "F_PrinterDialog2";
constexpr const char* kChartTargetFrame = "Frame4";  // "Printer"
constexpr const char* kChartTargetList = "Combo2";   // item data: 1 for the BMP entry, 0 for a printer
constexpr const char* kChartPaperFrame = "Frame1";   // "Paper Size"
constexpr const char* kChartPaperList = "Combo1";    // item data: the paper-size code
constexpr const char* kChartOptionsFrame = "Frame2"; // "Printer Options"

// ---- F_Preview ----
constexpr const char* kPreviewForm = "F_Preview";
constexpr const char* kPreviewToolStrip = "Picture1";
constexpr const char* kPreviewArrow = "Picture4";    // array: 0..3 inactive, 4..7 active; Left, Right, Up, Down
// The zoom switch, the PERT chart only: "Full Size", covered by "Fit Page" while the chart is at full size.
constexpr const char* kPreviewFullSize = "Picture5(0)";
constexpr const char* kPreviewFitPage = "Picture5(1)";
constexpr const char* kPreviewPosition = "Label1";
constexpr const char* kPreviewMoveButton = "Command1";   // array: 0..3 the moves, 4 "Close"
constexpr const char* kPreviewClose = "Command1(4)";
constexpr const char* kPreviewViewport = "Picture2";
constexpr const char* kPreviewPage = "Picture3";

}  // namespace tw
