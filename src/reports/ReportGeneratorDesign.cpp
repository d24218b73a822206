/*
 * Gives the report generator window its design-time state. DesignReportGeneratorControls sets the
 * caption and the fixed heights of the top strip and the two Filters panels. It then places every
 * control of the tables below inside its panel at its left, top, width and height in twips, and
 * builds the four margin rows. Last it sets the default texts, check marks, visibility and
 * colours. Placing comes before the states, so the states land on controls already placed; the
 * layout later moves the panels and the page view to fit the window.
 */
#include "reports/ReportGeneratorDesign.h"

#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "reports/ReportGeneratorControls.h"

namespace tw {

namespace {

// Top strip, in Picture8.
constexpr DesignedControl kTopStripControls[] = {
    // name, left, top, width, height, caption
    {kReportFileIcon, 120, 60, 375, 375, ""},
    {kReportPrintIcon, 600, 60, 375, 375, ""},
    {kReportListLabel, 1200, 120, 735, 255, "Report;"},
    {kReportList, 1980, 90, 3135, 315, nullptr},
    {kFormatTextButton, 5400, 60, 1455, 375, "Format Text"},
    {kReportDoneButton, 7020, 60, 1215, 375, "Done"},
};

// Page "Data", in Picture5; the page view and what lies below it are placed by the layout.
constexpr DesignedControl kDataControls[] = {
    {kReportTitleBox, 100, 100, 5415, 315, nullptr},
    {kTitleEachPage, 5700, 130, 3135, 255, "Include Title on Each Page"},
    {kHeaderBox, 100, 640, 5415, 735, nullptr},
    {kHeaderEachPage, 5700, 670, 3135, 255, "Include Header on Each Page"},
    {kReminderNote, 5615, 640, 3000, 735, nullptr},
    {kReminderNoteText, 10, 10, 2980, 715, ""},
    {kPageView, 100, 1755, 8000, 3000, nullptr},
    {kPageScroll, 8100, 1755, 255, 3000, nullptr},
    {kPageCorner, 8100, 4755, 255, 255, ""},
    {kFooterBox, 100, 5055, 5415, 315, nullptr},
    {kFooterEachPage, 5700, 5085, 3135, 255, "Include Footer on Each Page"},
    {kBodyBox, 0, 0, 4000, 2895, nullptr},
};

// Page "Filters": the Reminders range in Picture6.
constexpr DesignedControl kRangeControls[] = {
    {"Label16", 120, 60, 3495, 255, "Report On The Following"},
    {"Label17", 120, 420, 1335, 255, "Task Events :"},
    {"Check9(0)", 1560, 390, 1095, 315, "Starts"},
    {"Check9(1)", 2760, 390, 1095, 315, " Ends"},
    {"Check9(2)", 3960, 390, 1575, 315, "In progress"},
    {"Label18", 120, 840, 1335, 255, "Date Range :"},
    {kPresetOption, 1560, 810, 255, 315, ""},
    {kPresetList, 1860, 780, 1935, 315, nullptr},
    {kOwnRangeOption, 4020, 810, 255, 315, ""},
    {"Label19", 4320, 840, 615, 255, "From :"},
    {kFromDate, 4980, 780, 1575, 315, nullptr},
    {"Label20", 6660, 840, 495, 255, "To ; "},
    {kToDate, 7200, 780, 1575, 315, nullptr},
};

// Page "Filters": what the report covers, in Picture1.
constexpr DesignedControl kCoverControls[] = {
    {"Label4", 120, 90, 2295, 255, "Projects To Report On ;"},
    {kOneProjectBox, 2520, 60, 4455, 315, "One Project Only"},
    {kAllProjectsBox, 7080, 60, 1695, 315, "All Projects"},
    {kFullTaskNameBox, 2520, 420, 2775, 315, "Show Full Task Name"},
    {kTasksLabel, 120, 930, 2295, 255, "Tasks To Report On;"},
    {kAllTasksBox, 2520, 900, 1815, 315, "All Tasks"},
    {kSelectedTasksBox, 4440, 900, 3015, 315, "Selected From List Below"},
    {"Label9", 360, 1290, 2055, 255, "1.) Only If All Of:"},
    {"Check2(0)", 2520, 1260, 1695, 315, "Critical Path"},
    {"Check2(1)", 4320, 1260, 1455, 315, "Important"},
    {"Check2(2)", 5880, 1260, 1455, 315, "Milestone"},
    {"Check2(3)", 2520, 1590, 1695, 315, "Has Headcount"},
    {"Check2(4)", 4320, 1590, 2055, 315, "Has Expenditures"},
    {"Label10", 360, 1950, 2055, 255, "2.) And Is ;"},
    {"Check2(5)", 2520, 1920, 1455, 315, "Not Started"},
    {"Label11", 3990, 1950, 315, 255, "or"},
    {"Check2(6)", 4320, 1920, 1455, 315, "In Progress"},
    {"Label13", 5790, 1950, 315, 255, "or"},
    {"Check2(7)", 6120, 1920, 1335, 315, "Complete"},
    {kLateOrLabel, 7470, 1950, 315, 255, "or"},
    {"Check2(8)", 7800, 1920, 975, 315, "Late"},
    {"Label1", 120, 2490, 2295, 255, "Data To Include ;"},
    {"Check1(0)", 2520, 2460, 1455, 315, "Headcount"},
    {"Check1(1)", 4080, 2460, 1095, 315, "Notes"},
    {"Check1(2)", 5280, 2460, 1575, 315, "Predecessors"},
    {"Check1(3)", 6960, 2460, 1695, 315, "Expenditures"},
    {"Check1(4)", 2520, 2790, 1575, 315, "Summary Line"},
    {"Check1(5)", 4200, 2790, 1455, 315, "Show Hours"},
    {"Check1(6)", 5760, 2790, 1455, 315, "Data Fields"},
    {"Check1(7)", 7320, 2790, 255, 315, ""},
    {"Check1(8)", 7680, 2790, 255, 315, ""},
};

// Page "Layout", in Picture2.
constexpr DesignedControl kLayoutControls[] = {
    {"Label3", 240, 120, 1215, 255, "Margins"},
    {"Label2", 240, 510, 975, 255, "Top :"},
    {"Label6", 240, 930, 975, 255, "Bottom :"},
    {"Label7", 240, 1350, 975, 255, "Left :"},
    {"Label14", 240, 1770, 975, 255, "Right :"},
    {"Label15", 4560, 120, 1215, 255, "Options"},
    {kGridLinesBox, 4560, 480, 2415, 315, "Show Grid Lines"},
};

// Margin rows start at 480 twips and step 420: top 480, bottom 900, left 1320, right 1740, each 30
// twips above its label (Top at 510, Bottom at 930, Left at 1350, Right at 1770).
constexpr int kMarginRowTop = 480, kMarginRowStep = 420;

// The controls of each panel lie in it, as the window's panels hold them.
void DesignPanels(FormState& form)
{
    PlaceDesignedControls(form, kTopStripControls);
    PlaceDesignedControls(form, kDataControls);
    PlaceDesignedControls(form, kRangeControls);
    PlaceDesignedControls(form, kCoverControls);
    PlaceDesignedControls(form, kLayoutControls);
    // Each row puts the shown box at 1320, the spinner at 2415 where the 1095-wide shown box ends,
    // and the hidden box of hundredths at 2760.
    for (int m = 0; m < 4; ++m) {
        const int top = kMarginRowTop + m * kMarginRowStep;
        PlaceDesignedControl(form[kMarginShownBoxes[m]], {"", 1320, top, 1095, 315, nullptr});
        PlaceDesignedControl(form[kMarginSpinners[m]], {"", 2415, top, 255, 315, nullptr});
        PlaceDesignedControl(form[kMarginValueBoxes[m]], {"", 2760, top, 615, 315, nullptr});
        // The shown box is locked, so its margin changes only through the spinner or through the
        // Up and Down keys sent to MarginBoxKeyDown.
        form[kMarginShownBoxes[m]].locked = true;
        form[kMarginValueBoxes[m]].visible = false;
        ControlState& spinner = form[kMarginSpinners[m]];
        // The spinner runs from 50 to 200 hundredths, that is 0.50 to 2.00 inches.
        spinner.min = 50;
        spinner.max = 200;
    }
}

void DesignStates(FormState& form)
{
    // These placeholders are the same ones SetReportTextDefaults puts back when the saved first
    // header or footer line is blank.
    form[kReportTitleBox].text = "Enter Title Here";
    form[kHeaderBox].text = "Enter Header Text Here";
    form[kFooterBox].text = "Enter Footer Text Here";
    for (const char* box : {kTitleEachPage, kHeaderEachPage, kFooterEachPage}) form[box].checked = true;
    // The body box stays hidden; only its height is used, to count the lines per page.
    form[kBodyBox].visible = false;
    form[kReminderNote].visible = false;
    form[kReminderNote].backColor = 0xFFFFFF;
    form[kPageView].backColor = 0xFFFFFF;
    // The paired scope boxes start as One Project Only and All Tasks.
    form[kOneProjectBox].checked = true;
    form[kAllTasksBox].checked = true;
    // Of the task filters, only the state boxes Not Started, In Progress and Complete (5 to 7)
    // start checked. The all-of boxes 0 to 4 stay clear, and Late (8) starts disabled.
    for (int i = 5; i <= 7; ++i) form[ControlName(kTaskFilterBox, i)].checked = true;
    form[ControlName(kTaskFilterBox, 8)].enabled = false;
    // All nine data options start checked; 7 and 8 have no caption and are hidden.
    for (int i = 0; i <= 8; ++i) form[ControlName(kDataOptionBox, i)].checked = true;
    for (int i = 7; i <= 8; ++i) form[ControlName(kDataOptionBox, i)].visible = false;
    // All three task events start checked and the preset option is chosen, so the Reminders range
    // starts from the preset list.
    for (int i = 0; i <= 2; ++i) form[ControlName(kRemindKind, i)].checked = true;
    form[kPresetOption].checked = true;
    form["Label16"].fontBold = 1;
    form["Label3"].fontBold = form["Label15"].fontBold = 1;
    // This order gives the indexes kDataTab 0, kFiltersTab 1 and kLayoutTab 2, which the layout
    // compares with the tab strip's value.
    form[kReportTabs].items = {"Data", "Filters", "Layout"};
    form[kReportFileIcon].toolTip = "File Report";
    form[kReportPrintIcon].toolTip = "Print Report";
}

}  // namespace

void DesignReportGeneratorControls(FormState& form)
{
    form.caption = "Report Generator";
    form.controlBox = false;
    // These heights are set before placing; the layout keeps them and reads the range panel's
    // height to put the cover panel below it.
    form[kReportTopStrip].height = 495;
    form[kRangePanel].height = 1275;
    form[kCoverPanel].height = 1635;
    DesignPanels(form);
    DesignStates(form);
}

}  // namespace tw
