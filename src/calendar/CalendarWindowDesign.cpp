/*
 * Lays out the calendar window as it stands before it is first shown. Four tables of controls are
 * placed by PlaceDesignedControls, each control inside its container. The twelve shift boxes are
 * placed by computing a grid, and the two horizontal lines are set from their end points. After
 * that, DesignCalendarWindow sets colours, fonts, the checked option and the controls hidden at
 * design.
 */
#include "calendar/CalendarWindowDesign.h"

#include "platform/FormDesign.h"
#include "platform/Forms.h"
#include "platform/Surface.h"

namespace tw {

namespace {

// Heights shared by the rows below: buttons stand 30 taller than boxes, and labels 45 shorter.
constexpr int kButtonHeight = 330;
constexpr int kBoxHeight = 300;
constexpr int kLabelHeight = 255;
// SetLine centres a strip of this height on the line's y, so the strip's top sits 15 above it.
constexpr int kLineThickness = 30;

// Controls lie inside their container (the month panel Picture1, the calculator
// frame Frame2, the "Make" frame Frame1, or the window's client area). Text boxes
// have no caption; their texts are set before the window is first shown.
constexpr DesignedControl kMonthPanel[] = {
    // name, left, top, width, height, caption
    {"Picture1", 120, 120, 4000, 3000, ""},
    {"Command1(0)", 100, 100, 300, kBoxHeight, "<<"},
    {"Command1(1)", 400, 100, 300, kBoxHeight, "<"},
    {"Label1", 700, 100, 2595, kBoxHeight, "Month/Year"},
    {"Command1(2)", 3295, 100, 300, kBoxHeight, ">"},
    {"Command1(3)", 3595, 100, 300, kBoxHeight, ">>"},
    {"Picture2", 100, 420, 3800, 2500, ""},
};

// Frame2 itself lies in the client area and the rest lie inside it. The result boxes Label7 and
// Label8 have an empty caption, unlike the captionless text boxes, and are given a white ground
// later.
constexpr DesignedControl kCalculator[] = {
    {"Frame2", 4260, 60, 2550, 1740, "WorkDay Calculator"},
    {"Text1", 180, 300, 1110, 315, nullptr},
    {"Text5", 1350, 300, 1080, 315, nullptr},
    {"Label3", 40, 720, 120, kLabelHeight, "+"},
    {"Text2", 180, 690, 1110, 315, nullptr},
    {"Label4", 1350, 720, 900, kLabelHeight, "Days"},
    {"Label5", 40, 1230, 120, kLabelHeight, "="},
    {"Label7", 180, 1200, 1110, 315, ""},
    {"Label8", 1350, 1200, 1080, 315, ""},
};

// The three rows are 330 apart, and each hidden "-->" arrow sits 30 below its day-type label.
constexpr DesignedControl kDayTypes[] = {
    {"Frame1", 4260, 1860, 2550, 1260, "Make"},
    {"Label6(0)", 120, 300, 400, kLabelHeight, "-->"},
    {"Label6(1)", 120, 630, 400, kLabelHeight, "-->"},
    {"Label6(2)", 120, 960, 400, kLabelHeight, "-->"},
    {"Label2(0)", 600, 270, 1800, 285, "Standard Work Day"},
    {"Label2(1)", 600, 600, 1800, 285, "Custom Work Day"},
    {"Label2(2)", 600, 930, 1800, 285, "Non-Working Day"},
};

// These lie in the client area below Line1 (y 3240). Command2(1) and Command2(2) sit higher, at
// 2880, and are hidden at design.
constexpr DesignedControl kShiftPart[] = {
    {"Label12", 120, 3300, 2000, 330, "Workdays"},
    {"Label25", 240, 3660, 2500, kLabelHeight, "Standard Workday Schedule"},
    {"Label26", 3000, 3660, 2500, kLabelHeight, "This Workday's Schedule"},
    {"Label21", 240, 3930, 1140, kLabelHeight, "From"},
    {"Label22", 1440, 3930, 1140, kLabelHeight, "To"},
    {"Label24", 3000, 3930, 1140, kLabelHeight, "From"},
    {"Label23", 4200, 3930, 1140, kLabelHeight, "To"},
    {"Command3(0)", 240, 5220, 2340, kButtonHeight, "Reset (to 8-12,1-5)"},
    {"Command3(3)", 240, 5610, 2340, kButtonHeight, "Set 24 Hour Workday"},
    {"Command3(1)", 3000, 5220, 1260, kButtonHeight, "Set to Default"},
    {"Command3(2)", 4320, 5220, 1020, kButtonHeight, "Clear"},
    {"Command3(4)", 3000, 5610, 2340, kButtonHeight, "Set 24 Hour Workday"},
    {"Label27", 5400, 3660, 1530, kLabelHeight, "Default Time Units"},
    {"Option1(0)", 5580, 3930, 1100, kLabelHeight, "Days"},
    {"Option1(1)", 5580, 4200, 1100, kLabelHeight, "Hours"},
    {"Command2(0)", 5580, 5220, 1200, kButtonHeight, "Done"},
    {"Command2(3)", 5580, 5610, 1200, kButtonHeight, "Cancel"},
    {"Command2(1)", 2940, 2880, 1000, kButtonHeight, "Cancel"},
    {"Command2(2)", 180, 2880, 2200, kButtonHeight, "Select Date"},
};

// The shift boxes Text4(0..11): four columns of three, shift 1 at the top.
constexpr int kShiftBoxColumns[4] = {240, 1440, 3000, 4200};
// Rows 330 apart, matching the button rows at 5220 and 5610 in step.
constexpr int kShiftBoxTops[3] = {4170, 4500, 4830};
constexpr int kShiftBoxWidth = 1140;

constexpr long kMagenta = 0xC000C0;   // red 192, green 0, blue 192
// Indexes into QBColor's palette.
constexpr int kLightYellow = 14, kLightCyan = 11, kWhite = 15;

// Box i goes to column i / 3 and row i % 3. For example, Text4(7) gets left 3000 and top 4500. The
// first two columns sit under the standard day's From/To labels, and the last two under this
// day's.
void PlaceShiftBoxes(FormState& form)
{
    for (int i = 0; i < 12; ++i) {
        ControlState& box = form[ControlName("Text4", i)];
        box.left = kShiftBoxColumns[i / 3];
        box.top = kShiftBoxTops[i % 3];
        box.width = kShiftBoxWidth;
        box.height = kBoxHeight;
    }
}

// A horizontal line control: its two ends, and the thin strip that shows it.
void SetLine(ControlState& line, int x1, int y, int x2)
{
    // y1 and y2 are equal, so the line is horizontal. For example, Line1 at y 3240 gets a strip
    // with top 3225 and width 6660.
    line.x1 = x1;
    line.y1 = line.y2 = y;
    line.x2 = x2;
    line.left = x1;
    line.top = y - kLineThickness / 2;
    line.width = x2 - x1;
    line.height = kLineThickness;
}

}  // namespace

// The tables are placed first and the property settings come after, so each setting lands on a
// control already placed.
void DesignCalendarWindow(FormState& form)
{
    form.controlBox = false;   // Done and Cancel are the only ways out
    form.width = 6930;
    form.height = 6495;
    PlaceDesignedControls(form, kMonthPanel);
    PlaceDesignedControls(form, kCalculator);
    PlaceDesignedControls(form, kDayTypes);
    PlaceDesignedControls(form, kShiftPart);
    PlaceShiftBoxes(form);
    SetLine(form["Line1"], 120, 3240, 6780);
    SetLine(form["Line2"], 120, 1080, 2430);
    form["Picture1"].backColor = kMagenta;
    form["Label1"].alignment = 2;
    form["Label1"].foreColor = QBColor(kWhite);
    form["Label1"].fontBold = 1;
    form["Label2(0)"].backColor = QBColor(kWhite);
    form["Label2(1)"].backColor = QBColor(kLightYellow);
    form["Label2(2)"].backColor = QBColor(kLightCyan);
    for (const char* result : {"Label7", "Label8"}) form[result].backColor = QBColor(kWhite);
    // The "Make" arrows Label6(0..2) start hidden.
    for (int m = 0; m < 3; ++m) form[ControlName("Label6", m)].visible = false;
    form["Command2(1)"].visible = form["Command2(2)"].visible = false;
    form["Label12"].fontBold = 1;
    form["Label12"].fontSize = 12;
    // Days is the time unit chosen at design.
    form["Option1(0)"].checked = true;
    form["Option1(1)"].checked = false;
}

}  // namespace tw
