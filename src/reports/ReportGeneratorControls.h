// The report generator window F_ReportGenerator and the Format Text dialog
// F_TextFormat, and the names of their controls, named once here for what
// they do; the windows and their logic use these constants.
#pragma once

namespace tw {

constexpr const char* kReportForm = "F_ReportGenerator";

// ---- top strip ----
constexpr const char* kReportTopStrip = "Picture8";
constexpr const char* kReportFileIcon = "Picture10(1)";    // files the report as text
constexpr const char* kReportPrintIcon = "Picture10(2)";   // prints the report
constexpr const char* kReportListLabel = "Label5";
constexpr const char* kReportList = "Combo1";
constexpr const char* kFormatTextButton = "Command2";
constexpr const char* kReportDoneButton = "Command6(3)";
constexpr const char* kReportTabs = "SSTab1";              // 0 "Data", 1 "Filters", 2 "Layout"
constexpr int kDataTab = 0, kFiltersTab = 1, kLayoutTab = 2;

// ---- page "Data" ----
constexpr const char* kDataPanel = "Picture5";
constexpr const char* kReportTitleBox = "Text2";
constexpr const char* kHeaderBox = "Text3";
constexpr const char* kFooterBox = "Text4";
constexpr const char* kBodyBox = "Text1";                  // hidden; its height gives the lines per page
constexpr const char* kTitleEachPage = "Check7(0)";
constexpr const char* kHeaderEachPage = "Check7(1)";
constexpr const char* kFooterEachPage = "Check7(2)";
constexpr const char* kReminderNote = "Picture3";
constexpr const char* kReminderNoteText = "Label21";
constexpr const char* kPageView = "Picture4";
constexpr const char* kPageScroll = "VScroll1";
constexpr const char* kPageCorner = "Command1";            // the small button under the scroll bar
constexpr const char* kTitleRule = "Line3";
constexpr const char* kPageTopRule = "Line4";
constexpr const char* kPageBottomRule = "Line5";

// ---- page "Filters": the Reminders range, then what the report covers ----
constexpr const char* kRangePanel = "Picture6";
constexpr const char* kRemindKind = "Check9";              // array 0..2: "Starts", " Ends", "In progress"
constexpr const char* kReminderRangeOption = "Option1";  // array: the two below
constexpr const char* kPresetOption = "Option1(0)";
constexpr const char* kOwnRangeOption = "Option1(1)";
constexpr const char* kPresetList = "Combo2";
constexpr const char* kFromDate = "DTPicker1";
constexpr const char* kToDate = "DTPicker2";
constexpr const char* kCoverPanel = "Picture1";
constexpr const char* kCoverRuleTop = "Line1";
constexpr const char* kCoverRuleBottom = "Line2";
constexpr const char* kProjectScopeBox = "Check5";        // array: the two below
constexpr const char* kOneProjectBox = "Check5(0)";
constexpr const char* kAllProjectsBox = "Check5(1)";
constexpr const char* kFullTaskNameBox = "Check6";
constexpr const char* kTasksLabel = "Label8";              // "Tasks To Report On;" / "Show;"
constexpr const char* kTaskScopeBox = "Check4";           // array: the two below
constexpr const char* kAllTasksBox = "Check4(0)";
constexpr const char* kSelectedTasksBox = "Check4(1)";
constexpr const char* kTaskFilterBox = "Check2";           // array 0..8
constexpr const char* kLateOrLabel = "Label12";            // the "or" in front of "Late"
constexpr const char* kDataOptionBox = "Check1";           // array 0..8

// ---- page "Layout" ----
constexpr const char* kLayoutPanel = "Picture2";
constexpr const char* kGridLinesBox = "Check8";
// The four margins, top, bottom, left, right: the hidden box holding hundredths
// of an inch, the shown box with inches (locked: the spinner, or Up and Down in
// the box, set the margin), the spinner.
constexpr const char* kMarginValueBoxes[4] = {"Text5", "Text7", "Text9", "Text11"};
constexpr const char* kMarginShownBoxes[4] = {"Text6", "Text8", "Text10", "Text12"};
constexpr const char* kMarginSpinners[4] = {"UpDown1", "UpDown2", "UpDown3", "UpDown4"};
constexpr int kMarginStep = 5;   // hundredths of an inch an arrow of a spinner moves its margin

// ---- Format Text dialog ----
constexpr const char* kTextFormatForm = "F_TextFormat";
constexpr const char* kStyleList = "List1";
constexpr const char* kFontList = "List2";
constexpr const char* kSizeList = "List3";
constexpr const char* kChosenStyle = "Label4";
constexpr const char* kChosenFont = "Label5";
constexpr const char* kChosenSize = "Label6";
constexpr const char* kFormatSample = "Label7";
constexpr const char* kFormatSampleFrame = "Frame1";
constexpr const char* kFormatButton = "Command1";         // array: the three below
constexpr const char* kFormatOkButton = "Command1(0)";
constexpr const char* kSetDefaultButton = "Command1(1)";
constexpr const char* kFormatCancelButton = "Command1(2)";

}  // namespace tw
