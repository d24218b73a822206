#include "mainwindow/MainWindowDesign.h"

#include "mainwindow/MainMenus.h"
#include "platform/FormDesign.h"
#include "platform/Forms.h"
#include "store/Records.h"

#include <string>

namespace tw {

namespace {

// A control as the form places it: twips inside its container (the toolbar
// Picture8, the task info bar Picture2 or the window's client area).
struct StripControl : DesignedControl {
    const char* toolTip;
    bool enabled;
    bool visible;
};

constexpr int kToolbarHeight = 495;
constexpr int kFieldHeight = 285;
constexpr int kButtonSide = 375;
constexpr int kIconSide = 315;

// The task info bar Picture2: three rows of fields; the third lies below the
// bar's visible height and is never seen, though its captions are kept up to date.
constexpr StripControl kInfoBarControls[] = {
    // name, left, top, width, height, caption, tool tip, enabled, visible
    {"Label14", 60, 60, 615, kFieldHeight, "Task # :", "", true, true},
    {"Label15", 720, 60, 975, kFieldHeight, "", "", true, true},
    {"Label6", 1830, 60, 735, kFieldHeight, "Duration :", "", true, true},
    {"Text5", 2580, 60, 795, kFieldHeight, "", "", true, true},
    {"Label24", 3420, 60, 435, kFieldHeight, "Days", "", true, true},
    {"Label7", 3900, 60, 765, kFieldHeight, "Start:", "", true, true},
    {"Text6", 4680, 60, 1035, kFieldHeight, "", "", true, true},
    {"Text3", 5760, 60, 885, kFieldHeight, "", "", true, true},
    {"Label8", 6750, 60, 435, kFieldHeight, "End :", "", true, true},
    {"Label10", 7200, 60, 1155, kFieldHeight, "", "", true, true},
    {"Text7", 7200, 60, 1155, kFieldHeight, "", "", true, true},
    {"Label23", 8400, 60, 915, kFieldHeight, "", "", true, true},
    {"Text8", 8400, 60, 915, kFieldHeight, "", "", true, true},
    {"Label3", 60, 420, 915, kFieldHeight, "Description :", "", true, true},
    {"Text4", 1020, 420, 3675, kFieldHeight, "", "", true, true},
    {"Label34", 4680, 420, 195, kFieldHeight, "!", "", true, true},
    {"Command4(1)", 5040, 420, 615, kFieldHeight, "Links", "", true, true},
    {"Label12", 5700, 420, 1455, kFieldHeight, "", "", true, true},
    {"Command4(2)", 7200, 420, 615, kFieldHeight, "Cost", "", false, true},
    {"Label16", 7860, 420, 1455, kFieldHeight, "", "", true, true},
    {"Label2", 60, 900, 315, kFieldHeight, "ID :", "", true, true},
    {"Label9", 420, 900, 555, kFieldHeight, "", "", true, true},
    {"Command4(0)", 4800, 960, 735, kFieldHeight, "Notes", "", true, true},
    {"Label13", 5580, 960, 3975, kFieldHeight, "", "", true, true},
};

// The toolbar strip Picture8, left to right: picture buttons, icons on their
// blank backing buttons (with a blank picture under some, shown when the icon
// is hidden), the percent box, the task, row and column buttons and Help.
// Picture10(0) ("Open") and Picture10(13) lie outside the strip.
constexpr StripControl kToolbarControls[] = {
    // name, left, top, width, height, caption, tool tip, enabled, visible
    {"PB1(0)", 30, 60, 735, kButtonSide, "TOP", "Return to Project Summary View", true, true},
    {"PB1(2)", 780, 60, kButtonSide, kButtonSide, "", "", true, true},
    {"PB1(3)", 1140, 60, kButtonSide, kButtonSide, "", "", true, true},
    {"PB1(10)", 1590, 60, kButtonSide, kButtonSide, "", "Timeline (Gantt Chart)", true, true},
    {"PB1(8)", 1950, 60, kButtonSide, kButtonSide, "", "Planning View", true, true},
    {"PB1(11)", 2340, 60, kButtonSide, kButtonSide, "", "PERT Chart", true, true},
    {"PB1(4)", 2820, 60, kButtonSide, kButtonSide, "", "", true, true},
    {"PB1(5)", 3180, 60, kButtonSide, kButtonSide, "", "", true, true},
    {"PB1(6)", 3570, 60, kButtonSide, kButtonSide, "", "", true, true},
    {"PB1(9)", 4320, 60, kButtonSide, kButtonSide, "", "Project-Wide Calendar", true, true},
    {"PB1(12)", 8820, 60, kButtonSide, kButtonSide, "", "Help", true, true},
    {"Picture10(3)", 1170, 90, kIconSide, kIconSide, "", "", true, true},
    {"Picture10(4)", 2850, 90, kIconSide, kIconSide, "", "", true, true},
    {"Picture10(6)", 3240, 90, kIconSide, kIconSide, "", "", true, true},
    {"Picture10(8)", 3600, 90, kIconSide, kIconSide, "", "", true, true},
    {"Picture10(0)", 0, 90, kIconSide, kIconSide, "", "Open", true, false},
    {"Picture10(13)", 0, 90, kIconSide, kIconSide, "", "Project-Wide Calendar", true, false},
    {"Picture10(1)", 810, 90, kIconSide, kIconSide, "", "Save", true, true},
    {"Picture10(2)", 1170, 90, kIconSide, kIconSide, "", "Print", true, true},
    {"Picture10(5)", 2850, 90, kIconSide, kIconSide, "", "Task Links", true, true},
    {"Picture10(7)", 3240, 90, kIconSide, kIconSide, "", "Task Notes", true, true},
    {"Picture10(9)", 3600, 90, kIconSide, kIconSide, "", "Assign Resources & Costs to Selected Task", true, true},
    {"Picture10(11)", 4020, 90, kIconSide, kIconSide, "", "Create a Project-Wide Resource List", true, true},
    {"Combo2", 4740, 60, 735, 315, "", "% Complete", false, true},
    {"Label32", 5460, 60, 255, kFieldHeight, "%", "", true, true},
    {"Command3(0)", 5850, 60, 435, kButtonSide, "+-T", "Add(+) or Remove (-) Task", false, true},
    {"Command3(1)", 6300, 60, 405, kButtonSide, ">T", "Insert Task", false, true},
    {"Label30", 6840, 120, 345, kFieldHeight, "Row", "", true, true},
    {"Command6(0)", 7200, 60, 285, kButtonSide, "+", "Insert Row", true, true},
    {"Command6(1)", 7500, 60, 255, kButtonSide, "-", "Remove Row", true, true},
    {"Label31", 7740, 120, 375, kFieldHeight, "Col", "", true, true},
    {"Command6(2)", 8130, 60, 255, kButtonSide, "+", "Insert Column", true, true},
    {"Command6(3)", 8370, 60, 255, kButtonSide, "-", "Remove Column", true, true},
};

// The ASAP/ALAP bar Picture18 in the task info bar, hidden until "Select ASAP/ALAP" shows it.
constexpr StripControl kAsapAlapBar[] = {
    // name, left, top, width, height, caption, tool tip, enabled, visible
    {"Picture18", 4980, 360, 4335, 375, "", "", false, false},
    {"Combo1", 120, 30, 2715, 315, "", "", true, true},
    {"Command11(0)", 2820, 30, 915, 315, "Execute", "", true, true},
    {"Command11(1)", 3720, 30, 315, 315, "?", "", true, true},
    {"Command11(2)", 4020, 30, 315, 315, "X", "", true, true},
};

constexpr int kTitleHeaderDesignHeight = 495;   // twips
constexpr int kSplitterWidth = 100;
constexpr int kRangeBarThickness = 255;
constexpr int kPointerSizeWestEast = 9;

constexpr long kWhite = 0xFFFFFF;
constexpr long kLightYellow = 0xC0FFFF;
constexpr long kGrey = 0xC0C0C0;
constexpr long kLightGrey = 0xE0E0E0;   // PicturePattern1(1): a task that is not Important

// The chart palette: hidden picture boxes whose colours the charts and the task
// panel read (0x00BBGGRR; -1 where the box keeps the window's colour).
struct PaletteBox {
    long back, fore, fill;
};
constexpr PaletteBox kPalette[8] = {
    // BackColor, ForeColor, FillColor
    {0xC0C0C0, -1, -1},                   // 0 non-working time
    {kLightGrey, -1, -1},                 // 1 custom working days; a task that is not Important
    {0xFF8080, 0xFF8080, 0xFF8080},       // 2 task bars and spans
    {0xFFC0C0, -1, -1},                   // 3
    {0x8080FF, 0x8080FF, 0x8080FF},       // 4 flagged bars, critical spans; an Important task
    {0xC0C0FF, -1, -1},                   // 5
    {0x80FF80, 0x000000, 0x80FF80},       // 6 loads within availability
    {0x80FFFF, 0x000000, 0x80FFFF},       // 7 loads over availability
};

void Apply(FormState& form, const StripControl& design)
{
    ControlState& control = form[design.name];
    PlaceDesignedControl(control, design);
    control.toolTip = design.toolTip;
    control.enabled = design.enabled;
    control.visible = design.visible;
}

void DesignToolbar(FormState& form)
{
    // Picture9 only keeps a left edge for the layout; shown unsized it would lie
    // over the strip's first controls and take their clicks.
    form["Picture9"].visible = false;
    form["Picture8"].height = kToolbarHeight;
    for (const StripControl& design : kToolbarControls) Apply(form, design);
    for (const char* button : {"PB1(0)", "Command3(0)", "Command3(1)"}) form[button].fontBold = 1;
    form["Command12(0)"].toolTip = "Promote";
    form["Command12(1)"].toolTip = "Demote";
}

void DesignInfoBar(FormState& form)
{
    for (const StripControl& design : kInfoBarControls) Apply(form, design);
    for (const StripControl& design : kAsapAlapBar) Apply(form, design);
    form["Picture18"].backColor = kGrey;
    for (const char* button : {"Command11(1)", "Command11(2)"}) {
        form[button].fontBold = 1;
        form[button].fontSize = 9.75;
    }
    // Longer texts would be cut when stored: the name and the row titles keep what their fields hold.
    form["Text4"].maxLength = static_cast<int>(kTaskNameWidth);
    form[ControlName("Text2", 0)].maxLength = static_cast<int>(kRowLabelWidth);
    form["Label10"].backColor = form["Label23"].backColor = kWhite;
    form["Label34"].backColor = kLightGrey;
}

void DesignPaletteAndBars(FormState& form)
{
    for (int i = 0; i < 8; ++i) {
        ControlState& box = form[ControlName("PicturePattern1", i)];
        box.backColor = kPalette[i].back;
        box.foreColor = kPalette[i].fore;
        box.fillColor = kPalette[i].fill;
        box.visible = false;
    }
    ControlState& rowNamesStep = form["HScroll3"];
    rowNamesStep.min = 3;
    rowNamesStep.max = 20;
    rowNamesStep.value = 5;
    // The range bars only keep a place and a range for the scroll panels laid over them.
    for (const char* bar : {"VScroll1", "HScroll1"}) {
        form[bar].min = form[bar].max = 1;
        form[bar].visible = form[bar].enabled = false;
    }
    for (const char* panel : {"Picture14", "Picture16"}) {
        form[panel].visible = false;
        form[panel].backColor = kLightGrey;
    }
    form["Picture1"].backColor = form["Picture3"].backColor = kWhite;
    ControlState& ganttPointer = form["Label21"];   // the Gantt chart's row pointer, on the canvas
    ganttPointer.caption = "->";
    ganttPointer.fontName = "MS Sans Serif";
    ganttPointer.fontSize = 12;
    ganttPointer.alignment = 1;
    ganttPointer.visible = false;
}

// The Planning View's panels before their first layout; the header Label4 keeps
// its designed height until then, so the first layout puts the grid lower than
// the titles.
void DesignPlanningPanels(FormState& form)
{
    form["Label4"].caption = std::string(17, ' ') + "Project Outline";
    form["Label4"].height = kTitleHeaderDesignHeight;
    form["Label5"].caption = "Tasks";
    for (const char* splitter : {"Picture21", "Picture22"}) {
        form[splitter].width = kSplitterWidth;
        form[splitter].mousePointer = kPointerSizeWestEast;
    }
    form["Picture22"].visible = false;
    form["Command12(0)"].caption = "<";
    form["Command12(1)"].caption = ">";
    form["VScroll1"].width = kRangeBarThickness;
    form["HScroll1"].height = kRangeBarThickness;
    for (const char* hidden : {"Label22", "Label19", "Line2", "HScroll2", "PictureHolder2", "Line1", "Label1"})
        form[hidden].visible = false;
    form["Label19"].backColor = form["Label1"].backColor = kLightYellow;
}

// The tooltip box and its timer, which the toolbar and the info bar arm.
void DesignTooltip(FormState& form)
{
    ControlState& tip = form["Text1"];
    tip.visible = false;
    tip.backColor = kLightYellow;
    form["Timer2"].enabled = false;
}

}  // namespace

void DesignMainWindow(FormState& form)
{
    form.width = 9600;
    form.height = 7200;
    DesignMainMenus(form);
    DesignMainWindowFrame(form);
}

void DesignMainWindowFrame(FormState& form)
{
    DesignToolbar(form);
    DesignInfoBar(form);
    DesignPaletteAndBars(form);
    DesignPlanningPanels(form);
    DesignTooltip(form);
}

}  // namespace tw
