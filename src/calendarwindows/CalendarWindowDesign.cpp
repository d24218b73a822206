/*
 * Lays out the calendar window in a given FormState. Four tables of DesignedControl rows (the
 * month panel, the calculator, the day-type frame, and the shift part with its buttons) go through
 * PlaceDesignedControls. The twelve shift boxes get places computed from their column and row, and
 * the two lines get their ends and drawing strips. Colours, fonts, the hidden day-type markers,
 * the hidden picker buttons and the default Days option are then set, so the design state is the
 * editor's layout.
 */
#include "calendarwindows/CalendarWindowDesign.h"

#include "calendarwindows/CalendarWindow.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Surface.h"

namespace tw {

namespace {

// Heights in twips shared by the rows below; kLineThickness is the height of the strip that draws
// a line, centred on the line's y.
constexpr int kButtonHeight = 330;
constexpr int kBoxHeight = 300;
constexpr int kLabelHeight = 255;
constexpr int kLineThickness = 30;

// Controls lie inside their container (the month panel Picture1, the calculator
// frame Frame2, the "Make" frame Frame1, or the window's client area). Text boxes
// have no caption; their texts are set before the window is first shown.
constexpr DesignedControl kMonthPanel[] = {
    // name, left, top, width, height, caption
    {kMonthArea, 120, 120, 4000, 3000, ""},
    {"Command1(0)", 100, 100, 300, kBoxHeight, "<<"},
    {"Command1(1)", 400, 100, 300, kBoxHeight, "<"},
    {kMonthTitle, 700, 100, 2595, kBoxHeight, "Month/Year"},
    {kMonthForwardButton, 3295, 100, 300, kBoxHeight, ">"},
    {kFarForwardButton, 3595, 100, 300, kBoxHeight, ">>"},
    {kMonthGridBox, 100, 420, 3800, 2500, ""},
};

// The frame row is placed in the client area; the rows after it sit inside the frame. nullptr
// stands for the three text boxes, which have no caption, while the two result labels get an empty
// one.
constexpr DesignedControl kCalculator[] = {
    {kCalculatorFrame, 4260, 60, 2550, 1740, "WorkDay Calculator"},
    {kCalculatorStartDate, 180, 300, 1110, 315, nullptr},
    {kCalculatorStartTime, 1350, 300, 1080, 315, nullptr},
    {kCalculatorPlus, 40, 720, 120, kLabelHeight, "+"},
    {kCalculatorDuration, 180, 690, 1110, 315, nullptr},
    {kCalculatorUnit, 1350, 720, 900, kLabelHeight, "Days"},
    {kCalculatorEquals, 40, 1230, 120, kLabelHeight, "="},
    {kCalculatorResultDate, 180, 1200, 1110, 315, ""},
    {kCalculatorResultTime, 1350, 1200, 1080, 315, ""},
};

// Marker n sits 30 twips below the top of button n, so each "-->" lines up with its day-type
// button; the markers and buttons share indexes 0..2.
constexpr DesignedControl kDayTypes[] = {
    {kMakeFrame, 4260, 1860, 2550, 1260, "Make"},
    {"Label6(0)", 120, 300, 400, kLabelHeight, "-->"},
    {kCustomDayMarker, 120, 630, 400, kLabelHeight, "-->"},
    {"Label6(2)", 120, 960, 400, kLabelHeight, "-->"},
    {kStandardDayButton, 600, 270, 1800, 285, "Standard Work Day"},
    {kCustomDayButton, 600, 600, 1800, 285, "Custom Work Day"},
    {kNonWorkingDayButton, 600, 930, 1800, 285, "Non-Working Day"},
};

constexpr DesignedControl kShiftPart[] = {
    {kWorkdaysHeading, 120, 3300, 2000, 330, "Workdays"},
    {kStandardScheduleCaption, 240, 3660, 2500, kLabelHeight, "Standard Workday Schedule"},
    {kThisDayScheduleCaption, 3000, 3660, 2500, kLabelHeight, "This Workday's Schedule"},
    {kStandardFromCaption, 240, 3930, 1140, kLabelHeight, "From"},
    {kStandardToCaption, 1440, 3930, 1140, kLabelHeight, "To"},
    {kThisDayFromCaption, 3000, 3930, 1140, kLabelHeight, "From"},
    {kThisDayToCaption, 4200, 3930, 1140, kLabelHeight, "To"},
    {"Command3(0)", 240, 5220, 2340, kButtonHeight, "Reset (to 8-12,1-5)"},
    {"Command3(3)", 240, 5610, 2340, kButtonHeight, "Set 24 Hour Workday"},
    {"Command3(1)", 3000, 5220, 1260, kButtonHeight, "Set to Default"},
    {"Command3(2)", 4320, 5220, 1020, kButtonHeight, "Clear"},
    {"Command3(4)", 3000, 5610, 2340, kButtonHeight, "Set 24 Hour Workday"},
    {kUnitsCaption, 5400, 3660, 1530, kLabelHeight, "Default Time Units"},
    {kDaysOption, 5580, 3930, 1100, kLabelHeight, "Days"},
    {kHoursOption, 5580, 4200, 1100, kLabelHeight, "Hours"},
    {kCalendarDone, 5580, 5220, 1200, kButtonHeight, "Done"},
    {kCalendarCancel, 5580, 5610, 1200, kButtonHeight, "Cancel"},
    {kPickerCancel, 2940, 2880, 1000, kButtonHeight, "Cancel"},
    {kSelectDate, 180, 2880, 2200, kButtonHeight, "Select Date"},
};

// The shift boxes Text4(0..11): four columns of three, shift 1 at the top.
constexpr int kShiftBoxColumns[4] = {240, 1440, 3000, 4200};
// Three shift rows, 330 twips apart, below the From/To captions at 3930.
constexpr int kShiftBoxTops[3] = {4170, 4500, 4830};
constexpr int kShiftBoxWidth = 1140;

// Used as a colour value directly, while the three indexes below go through QBColor.
constexpr long kMagenta = 0xC000C0;   // red 192, green 0, blue 192
constexpr int kLightYellow = 14, kLightCyan = 11, kWhite = 15;

// Box i goes to column i/3 and row i%3, so boxes 0..2 are the standard From column, 3..5 standard
// To, 6..8 this day's From and 9..11 its To. For example, i = 7 gives column 2 (left 3000) and row
// 1 (top 4500). The columns match the lefts of the From/To captions.
void PlaceShiftBoxes(FormState& form)
{
    for (int i = 0; i < 12; ++i) {
        ControlState& box = form[ControlName(kShiftBox, i)];
        box.left = kShiftBoxColumns[i / 3];
        box.top = kShiftBoxTops[i % 3];
        box.width = kShiftBoxWidth;
        box.height = kBoxHeight;
    }
}

// A horizontal line control: its two ends, and the thin strip that shows it.
void SetLine(ControlState& line, int x1, int y, int x2)
{
    // For example, the editor rule at y 3240 from 120 to 6780 gets a strip with top 3225, height
    // 30 and width 6660.
    line.x1 = x1;
    line.y1 = line.y2 = y;
    line.x2 = x2;
    line.left = x1;
    line.top = y - kLineThickness / 2;
    line.width = x2 - x1;
    line.height = kLineThickness;
}

}  // namespace

void DesignCalendarWindow(FormState& form)
{
    form.controlBox = false;   // Done and Cancel are the only ways out
    // Window size in twips, wide enough for the shift part, whose rightmost controls end near
    // 6780.
    form.width = 6930;
    form.height = 6495;
    PlaceDesignedControls(form, kMonthPanel);
    PlaceDesignedControls(form, kCalculator);
    PlaceDesignedControls(form, kDayTypes);
    PlaceDesignedControls(form, kShiftPart);
    PlaceShiftBoxes(form);
    // The editor rule lies between the bottom of the Make frame (1860 + 1260 = 3120) and the
    // Workdays heading at 3300.
    SetLine(form[kEditorRule], 120, 3240, 6780);
    SetLine(form["Line2"], 120, 1080, 2430);
    form[kMonthArea].backColor = kMagenta;
    form[kMonthTitle].alignment = 2;
    form[kMonthTitle].foreColor = QBColor(kWhite);
    form[kMonthTitle].fontBold = 1;
    form[kStandardDayButton].backColor = QBColor(kWhite);
    form[kCustomDayButton].backColor = QBColor(kLightYellow);
    form[kNonWorkingDayButton].backColor = QBColor(kLightCyan);
    for (const char* result : {kCalculatorResultDate, kCalculatorResultTime}) form[result].backColor = QBColor(kWhite);
    // No day type is marked until a cell is selected and MarkDayType shows exactly one marker.
    for (int m = 0; m < 3; ++m) form[ControlName(kDayTypeMarker, m)].visible = false;
    // Select Date and the picker's Cancel only belong to the picker mode.
    form[kPickerCancel].visible = form[kSelectDate].visible = false;
    form[kWorkdaysHeading].fontBold = 1;
    form[kWorkdaysHeading].fontSize = 12;
    // Days is the default time unit at design; the two options are set as a pair so exactly one is
    // checked.
    form[kDaysOption].checked = true;
    form[kHoursOption].checked = false;
}

}  // namespace tw
