#include "mainwindow/MainWindowDesign.h"

#include "mainwindow/MainControls.h"
#include "mainwindow/MainMenus.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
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
    {{kTaskNumberCaption, 60, 60, 615, kFieldHeight, "Task # :"}, "", true, true},
    {{kOutlineNumberLabel, 720, 60, 975, kFieldHeight, ""}, "", true, true},
    {{kDurationCaption, 1830, 60, 735, kFieldHeight, "Duration :"}, "", true, true},
    {{kTaskDurationBox, 2580, 60, 795, kFieldHeight, ""}, "", true, true},
    {{kTaskDurationUnit, 3420, 60, 435, kFieldHeight, "Days"}, "", true, true},
    {{kStartCaption, 3900, 60, 765, kFieldHeight, "Start:"}, "", true, true},
    {{kTaskStartDateBox, 4680, 60, 1035, kFieldHeight, ""}, "", true, true},
    {{kTaskStartTimeBox, 5760, 60, 885, kFieldHeight, ""}, "", true, true},
    {{kEndCaption, 6750, 60, 435, kFieldHeight, "End :"}, "", true, true},
    {{kEndDateLabel, 7200, 60, 1155, kFieldHeight, ""}, "", true, true},
    {{kTaskEndDateBox, 7200, 60, 1155, kFieldHeight, ""}, "", true, true},
    {{kEndTimeLabel, 8400, 60, 915, kFieldHeight, ""}, "", true, true},
    {{kTaskEndTimeBox, 8400, 60, 915, kFieldHeight, ""}, "", true, true},
    {{kDescriptionCaption, 60, 420, 915, kFieldHeight, "Description :"}, "", true, true},
    {{kTaskNameBox, 1020, 420, 3675, kFieldHeight, ""}, "", true, true},
    {{kTaskImportantMark, 4680, 420, 195, kFieldHeight, "!"}, "", true, true},
    {{kLinksButton, 5040, 420, 615, kFieldHeight, "Links"}, "", true, true},
    {{kPredecessorsLabel, 5700, 420, 1455, kFieldHeight, ""}, "", true, true},
    {{kCostButton, 7200, 420, 615, kFieldHeight, "Cost"}, "", false, true},
    {{kTaskCostLabel, 7860, 420, 1455, kFieldHeight, ""}, "", true, true},
    {{kIdCaption, 60, 900, 315, kFieldHeight, "ID :"}, "", true, true},
    {{kTaskNumberLabel, 420, 900, 555, kFieldHeight, ""}, "", true, true},
    {{kNotesButton, 4800, 960, 735, kFieldHeight, "Notes"}, "", true, true},
    {{kNotesPreviewLabel, 5580, 960, 3975, kFieldHeight, ""}, "", true, true},
};

// The toolbar strip Picture8, left to right: picture buttons, icons on their
// blank backing buttons (with a blank picture under some, shown when the icon
// is hidden), the percent box, the task, row and column buttons and Help.
// Picture10(0) ("Open") and Picture10(13) lie outside the strip.
constexpr StripControl kToolbarControls[] = {
    // name, left, top, width, height, caption, tool tip, enabled, visible
    {{kProjectListButton, 30, 60, 735, kButtonSide, "TOP"}, "Return to Project Summary View", true, true},
    {{kSaveBacking, 780, 60, kButtonSide, kButtonSide, ""}, "", true, true},
    {{kPrintBacking, 1140, 60, kButtonSide, kButtonSide, ""}, "", true, true},
    {{kTimelineButton, 1590, 60, kButtonSide, kButtonSide, ""}, "Timeline (Gantt Chart)", true, true},
    {{kPlanningViewButton, 1950, 60, kButtonSide, kButtonSide, ""}, "Planning View", true, true},
    {{kPertButton, 2340, 60, kButtonSide, kButtonSide, ""}, "PERT Chart", true, true},
    {{kLinksBacking, 2820, 60, kButtonSide, kButtonSide, ""}, "", true, true},
    {{kNotesBacking, 3180, 60, kButtonSide, kButtonSide, ""}, "", true, true},
    {{kResourcesBacking, 3570, 60, kButtonSide, kButtonSide, ""}, "", true, true},
    {{kCalendarButton, 4320, 60, kButtonSide, kButtonSide, ""}, "Project-Wide Calendar", true, true},
    {{kHelpButton, 8820, 60, kButtonSide, kButtonSide, ""}, "Help", true, true},
    {{kPrintIconBlank, 1170, 90, kIconSide, kIconSide, ""}, "", true, true},
    {{kLinksIconBlank, 2850, 90, kIconSide, kIconSide, ""}, "", true, true},
    {{kNotesIconBlank, 3240, 90, kIconSide, kIconSide, ""}, "", true, true},
    {{kResourcesIconBlank, 3600, 90, kIconSide, kIconSide, ""}, "", true, true},
    {{kOpenIcon, 0, 90, kIconSide, kIconSide, ""}, "Open", true, false},
    {{kCalendarIcon, 0, 90, kIconSide, kIconSide, ""}, "Project-Wide Calendar", true, false},
    {{kSaveIcon, 810, 90, kIconSide, kIconSide, ""}, "Save", true, true},
    {{kPrintIcon, 1170, 90, kIconSide, kIconSide, ""}, "Print", true, true},
    {{kTaskLinksPicture, 2850, 90, kIconSide, kIconSide, ""}, "Task Links", true, true},
    {{kNotesIcon, 3240, 90, kIconSide, kIconSide, ""}, "Task Notes", true, true},
    {{kAssignResourcesPicture, 3600, 90, kIconSide, kIconSide, ""}, "Assign Resources & Costs to Selected Task", true, true},
    {{kResourceListIcon, 4020, 90, kIconSide, kIconSide, ""}, "Create a Project-Wide Resource List", true, true},
    {{kTaskPercentBox, 4740, 60, 735, 315, ""}, "% Complete", false, true},
    {{kPercentSign, 5460, 60, 255, kFieldHeight, "%"}, "", true, true},
    {{kAddRemoveTaskButton, 5850, 60, 435, kButtonSide, "+-T"}, "Add(+) or Remove (-) Task", false, true},
    {{kInsertTaskButton, 6300, 60, 405, kButtonSide, ">T"}, "Insert Task", false, true},
    {{kRowCaption, 6840, 120, 345, kFieldHeight, "Row"}, "", true, true},
    {{kInsertRowButton, 7200, 60, 285, kButtonSide, "+"}, "Insert Row", true, true},
    {{kRemoveRowButton, 7500, 60, 255, kButtonSide, "-"}, "Remove Row", true, true},
    {{kColumnCaption, 7740, 120, 375, kFieldHeight, "Col"}, "", true, true},
    {{kInsertColumnButton, 8130, 60, 255, kButtonSide, "+"}, "Insert Column", true, true},
    {{kRemoveColumnButton, 8370, 60, 255, kButtonSide, "-"}, "Remove Column", true, true},
};

// The ASAP/ALAP bar Picture18 in the task info bar, hidden until "Select ASAP/ALAP" shows it.
constexpr StripControl kAsapAlapBarControls[] = {
    // name, left, top, width, height, caption, tool tip, enabled, visible
    {{kAsapAlapBar, 4980, 360, 4335, 375, ""}, "", false, false},
    {{kAsapAlapChoice, 120, 30, 2715, 315, ""}, "", true, true},
    {{"Command11(0)", 2820, 30, 915, 315, "Execute"}, "", true, true},
    {{"Command11(1)", 3720, 30, 315, 315, "?"}, "", true, true},
    {{"Command11(2)", 4020, 30, 315, 315, "X"}, "", true, true},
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
    form[kToolbarLeftEdge].visible = false;
    form[kToolbarStrip].height = kToolbarHeight;
    for (const StripControl& design : kToolbarControls) Apply(form, design);
    for (const char* button : {kProjectListButton, kAddRemoveTaskButton, kInsertTaskButton}) form[button].fontBold = 1;
    form[kPromoteButton].toolTip = "Promote";
    form[kDemoteButton].toolTip = "Demote";
}

void DesignInfoBar(FormState& form)
{
    for (const StripControl& design : kInfoBarControls) Apply(form, design);
    for (const StripControl& design : kAsapAlapBarControls) Apply(form, design);
    form[kAsapAlapBar].backColor = kGrey;
    for (const char* button : {"Command11(1)", "Command11(2)"}) {
        form[button].fontBold = 1;
        form[button].fontSize = 9.75;
    }
    // Longer texts would be cut when stored: the name and the row titles keep what their fields hold.
    form[kTaskNameBox].maxLength = static_cast<int>(kTaskNameWidth);
    form[ControlName(kRowTitleBox, 0)].maxLength = static_cast<int>(kRowLabelWidth);
    form[kEndDateLabel].backColor = form[kEndTimeLabel].backColor = kWhite;
    form[kTaskImportantMark].backColor = kLightGrey;
}

void DesignPaletteAndBars(FormState& form)
{
    for (int i = 0; i < 8; ++i) {
        ControlState& box = form[ControlName(kPaletteBox, i)];
        box.backColor = kPalette[i].back;
        box.foreColor = kPalette[i].fore;
        box.fillColor = kPalette[i].fill;
        box.visible = false;
    }
    ControlState& rowNamesStep = form[kGanttTitleColumns];
    rowNamesStep.min = 3;
    rowNamesStep.max = 20;
    rowNamesStep.value = 5;
    // The range bars only keep a place and a range for the scroll panels laid over them.
    for (const char* bar : {kRowRangeBar, kPeriodRangeBar}) {
        form[bar].min = form[bar].max = 1;
        form[bar].visible = form[bar].enabled = false;
    }
    for (const char* panel : {kRowScrollPanel, kColumnScrollPanel}) {
        form[panel].visible = false;
        form[panel].backColor = kLightGrey;
    }
    form[kChartCanvas].backColor = form[kPlanningGrid].backColor = kWhite;
    ControlState& ganttPointer = form[kGanttRowPointer];   // the Gantt chart's row pointer, on the canvas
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
    form[kRowTitlesHeader].caption = std::string(17, ' ') + "Project Outline";
    form[kRowTitlesHeader].height = kTitleHeaderDesignHeight;
    form[kGridHeader].caption = "Tasks";
    for (const char* splitter : {kPlanningSplitter, kTimeSheetSplitter}) {
        form[splitter].width = kSplitterWidth;
        form[splitter].mousePointer = kPointerSizeWestEast;
    }
    form[kTimeSheetSplitter].visible = false;
    form[kPromoteButton].caption = "<";
    form[kDemoteButton].caption = ">";
    form[kRowRangeBar].width = kRangeBarThickness;
    form[kPeriodRangeBar].height = kRangeBarThickness;
    for (const char* hidden : {kSelectionMarker, kCellInfoBox, kDragLine, kUnderTitlesBar, kTimeSheetPanel, kChartDragLine, kChartDragLabel})
        form[hidden].visible = false;
    form[kCellInfoBox].backColor = form[kChartDragLabel].backColor = kLightYellow;
}

// The tooltip box and its timer, which the toolbar and the info bar arm.
void DesignTooltip(FormState& form)
{
    ControlState& tip = form[kTooltipBox];
    tip.visible = false;
    tip.backColor = kLightYellow;
    form[kTooltipTimer].enabled = false;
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
