// Design-time states of F_Timeline2's controls and the window's event wiring.
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimelineCommands.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineMenus.h"
#include "timeline/TimelineShell.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

namespace tw {

namespace {

// The pointer value that both the window's design and ShowArrowPointer set, so the two agree.
constexpr int kPointerArrow = 1;

// A designed control with its tool tip and visibility added; each table entry below nests the base
// fields (name, position, size, caption) in the inner braces.
struct StripControl : DesignedControl {
    const char* toolTip;
    bool visible;
};

// Positions the layout does not set; the layout places the rest at every refresh.
constexpr StripControl kControls[] = {
    // name, left, top, width, height, caption, tool tip, visible
    {{kTimelineToolStrip, 0, 0, 9375, 495, ""}, "", true},
    {{kTimelineProjectListButton, 30, 30, 735, 375, "TOP"}, "Return to Project Summary View", true},
    {{kTimelineOpenButton, 0, 30, 375, 375, ""}, "Open", false},
    {{kTimelineSaveButton, 795, 30, 375, 375, ""}, "Save", true},
    {{kTimelinePrintButton, 1170, 30, 375, 375, ""}, "Print", true},
    {{kTimelineViewButton, 1635, 30, 375, 375, ""}, "Timeline View", true},
    {{kTimelinePlanningButton, 2010, 30, 375, 375, ""}, "Planning View", true},
    {{kTimelinePertButton, 2385, 30, 375, 375, ""}, "PERT Chart", true},
    {{kTimelineLinksButton, 2850, 30, 375, 375, ""}, "Links", true},
    {{kTimelineNotesButton, 3225, 30, 375, 375, ""}, "Task Notes", true},
    {{kTimelineAssignButton, 3600, 30, 375, 375, ""}, "Assign Resources, Costs to Selected Task", true},
    {{kTimelineResourceListButton, 3975, 30, 375, 375, ""}, "Create a Project-Wide Resource List", true},
    {{kTimelineCalendarButton, 4350, 30, 375, 375, ""}, "Calendar", true},
    {{kTimelineHelpButton, 8910, 30, 375, 375, ""}, "Help", true},
    {{kTimelinePercentBox, 4815, 60, 735, 315, ""}, "Set Task %Complete", true},
    {{kTimelinePercentSign, 5550, 90, 150, 255, "%"}, "", true},
    {{kTimelineImportantMark, 5790, 60, 195, 315, "!"}, "Mark Task as Important", true},
    {{kGridButtonStrip, 0, 495, 3525, 345, ""}, "", true},
    {{"Command4(0)", 0, 15, 315, 315, ""}, "Promote Outline Item", true},
    {{"Command4(1)", 300, 15, 315, 315, ""}, "Demote (Indent) Outline Item", true},
    {{"Command4(2)", 600, 15, 315, 315, ""}, "", false},
    {{"Command4(3)", 900, 15, 315, 315, ""}, "", false},
    {{kTimelineSplitter, 3525, 495, 60, 5000, ""}, "", true},
    {{kNavigationStrip, 0, 0, 6000, 345, ""}, "", true},
    {{kScaleReadout, 0, 0, 2000, 345, ""}, "", true},
    {{kChartBottomBar, 0, 0, 6000, 300, ""}, "", false},
    {{"Picture7", 0, 0, 6000, 5000, ""}, "", false},
    {{kTimelineEditBox, 0, 0, 1500, 255, ""}, "", false},
    {{kHiddenGrid, 0, 0, 1500, 1500, ""}, "", false},
    {{kNewTaskBand, 0, 0, 0, 0, ""}, "", false},
    {{kNewTaskReadout, 0, 0, 0, 0, ""}, "", false},
    {{kLinkDragLine, 0, 0, 0, 0, ""}, "", false},
    {{kTimelineStatusBar, 0, 0, 10830, 300, ""}, "", true},
};

// One step or zoom button; the width is in the same units as the design positions (375 for the
// step buttons, 1500 for the two zoom buttons).
struct NavigationButton {
    const char* caption;
    const char* toolTip;
    int width;
};
// Command1(0) .. Command1(11): the step buttons 4 to 9 stay hidden.
constexpr NavigationButton kNavigation[12] = {
    {"<<", "Large Step Back", 375},  {">>", "Large Step Forward", 375}, {"<", "Small Step Back", 375},
    {">", "Small Step Forward", 375}, {"M", "Back One Month", 375},    {"M", "Forwards One Month", 375},
    {"W", "Back One Week", 375},      {"W", "Forwards One Week", 375}, {"D", "Back One Day", 375},
    {"D", "Forwards One Day", 375},   {"Zoom In", "Zoom In", 1500},    {"Zoom Out", "Zoom Out", 1500},
};

// Applies the window's size, pointer, the kControls table, the navigation buttons by index, hidden
// palette boxes, colours and the menus. LoadTimelineWindow runs last, once every designed state is
// in place.
void DesignTimelineWindow(FormState& form)
{
    form.caption = "Timeline";
    form.width = 10830;
    form.height = 8370;
    form.mousePointer = kPointerArrow;
    for (const StripControl& design : kControls) {
        ControlState& control = form[design.name];
        // Position, size and caption come from the base part; the tool tip and visibility written
        // next override whatever the placement left there.
        PlaceDesignedControl(control, design);
        control.toolTip = design.toolTip;
        control.visible = design.visible;
    }
    for (int i = 0; i < 12; ++i) {
        ControlState& button = form[ControlName(kNavigationButton, i)];
        button.caption = kNavigation[i].caption;
        button.toolTip = kNavigation[i].toolTip;
        button.width = kNavigation[i].width;
        // Elements 0 to 3 are the step buttons and 10 and 11 the zoom buttons; for example i = 5
        // (a month step) stays hidden.
        button.visible = i <= 3 || i >= 10;
    }
    for (int i = 0; i < 8; ++i) form[ControlName(kTimelinePaletteBox, i)].visible = false;
    form[kChartBottomBar].enabled = false;
    form[kTimelineEditBox].backColor = 0x80FFFF;
    form[kTimelineSplitter].backColor = 0xC8D0D4;   // the menu colour of the desktop
    form[kTimelineChart].backColor = 0xFFFFFF;
    DesignTimelineMenus(form);
    form[kNewTaskReadout].caption = "Create a New Task";
    LoadTimelineWindow(form);
}

// event.index is the array element FireEvent parsed from "Command1(n)", 0 to 11 for this table, so
// the narrowing to int16_t keeps its value.
void OnNavigationClick(ControlEvent& event)
{
    int16_t index = static_cast<int16_t>(event.index);
    NavigateTimeline(index);
}

// The window keeps its layout at every size; the main windows open maximised
// after this one was maximised, and in the normal state after it was restored.
void OnResize(ControlEvent&)
{
    // RebuildTimelineView shows the window and then rebuilds geometry and redraws itself, so a
    // Resize raised while it shows the window skips this refresh.
    if (!g_Timeline2Rebuilding) RefreshTimelineWindow();
    int state = Form(kTimelineForm).windowState;
    // Maximised (2) with the main windows at 0 switches them to -1, restored (0) with -1 switches
    // back to 0. Any other state, or a flag already matching, leaves g_MainMaximized unchanged.
    if (state == 2 && g_MainMaximized == 0) g_MainMaximized = -1;
    if (state == 0 && g_MainMaximized == -1) g_MainMaximized = 0;
}

// Moving over the navigation buttons or the bottom bar resets the window's pointer to the arrow,
// whatever pointer was set before.
void ShowArrowPointer(ControlEvent&) { Form(kTimelineForm).mousePointer = kPointerArrow; }

}  // namespace

// Handlers keyed by the array base kNavigationButton serve every element without a handler of its
// own, so one registration covers all twelve buttons. The control name "" takes the window's own
// Resize. RegisterTimelineEditing adds the editing handlers after these.
void RegisterTimelineWindow()
{
    RegisterFormDesign(kTimelineForm, DesignTimelineWindow);
    SetEventHandler(kTimelineForm, kNavigationButton, EventKind::Click, OnNavigationClick);
    SetEventHandler(kTimelineForm, "", EventKind::Resize, OnResize);
    SetEventHandler(kTimelineForm, kNavigationButton, EventKind::MouseMove, ShowArrowPointer);
    SetEventHandler(kTimelineForm, kChartBottomBar, EventKind::MouseMove, ShowArrowPointer);
    RegisterTimelineEditing();
}

}  // namespace tw
