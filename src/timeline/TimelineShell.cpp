/*
 * Sets up the Timeline window's frame and runs its splitter. LoadTimelineWindow sizes the window,
 * then centres it or puts it back at its stored place, fills the percent list, draws the tool
 * strip's separators and names the cost tabs. The splitter works as a drag: MouseDown sets
 * g_TimelineSplitterDragging and records the grab point, MouseMove shifts the splitter by the
 * offset from that point and makes both panels follow, and MouseUp ends the drag, then rescales
 * and repaints the chart. RegisterTimelineShell wires these handlers, the return to the project
 * list and the unload question to the form's events.
 */
#include "timeline/TimelineShell.h"

#include "app/BusyGuard.h"
#include "app/WindowNames.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimatePanel.h"
#include "files/FileCommands.h"
#include "files/WindowHandOver.h"
#include "mainwindow/InfoWindows.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Paging.h"
#include "store/Workspace.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineOutline.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Nonzero only between a splitter MouseDown and its MouseUp; MouseMove moves nothing while it is
// 0.
int16_t g_TimelineSplitterDragging = 0;
// The rounded x of the grab; every move is measured from it, not from the previous move.
int32_t g_Timeline2SplitterStartX = 0;

namespace {

// Twips the window takes as it loads, before any resize.
constexpr int kLoadedWidth = 9600, kLoadedHeight = 7200;
constexpr int kGridPanelWidth = 3525;
constexpr const char* kPercentChoices[] = {"100", "75", "50", "25", "0"};
constexpr const char* kCostTabCaptions[] = {"Resources", "Expenditures", "Available Resources", "Common Expenditures"};
// Index into kCostTabCaptions, so "Common Expenditures" is the tab selected after loading.
constexpr int kShownCostTab = 3;
constexpr int kArrowPointer = 1;
constexpr int kSizeWestEastPointer = 9;
constexpr int kMinimumChartWidth = 500;
constexpr int kRightMargin = 1000;       // twips the splitter stays left of the window's right edge
constexpr int kFirstColumnMargin = 300;  // twips it stays right of the grid's first column
constexpr int kChartMargin = 300;        // twips the edit box keeps clear of the chart panel

// Separators of the tool strip: a vertical line this far right of a button.
struct StripLine {
    const char* line;
    const char* after;
    int gap;
};
// Each separator is drawn gap twips right of the control named in after, and is as tall as that
// control.
constexpr StripLine kStripLines[] = {{"Line1", kTimelinePrintButton, 60}, {"Line2", kTimelinePertButton, 60}, {"Line13", kTimelineImportantMark, 30}};

void PlaceOnScreen(FormState& window)
{
    // A negative top or left means there is no stored place, so the window is centred: a 9600-twip
    // window on a 19200-twip screen gets left 4800.
    if (window.top < 0 || window.left < 0) {
        window.left = (CurrentServices().ScreenWidthTwips() - window.width) / 2;
        window.top = (CurrentServices().ScreenHeightTwips() - window.height) / 2;
    } else {
        window.top = g_TimelineTop;
        window.left = g_TimelineLeft;
    }
}

void DrawStripLines(FormState& window)
{
    for (const StripLine& strip : kStripLines) {
        const ControlState& before = window[strip.after];
        ControlState& line = window[strip.line];
        // Equal x ends make the line vertical; it spans the button's height.
        line.x1 = line.x2 = before.left + before.width + strip.gap;
        line.y1 = before.top;
        line.y2 = before.top + before.height;
        line.foreColor = 0x808080;
    }
}

void NameCostTabs(FormState& window)
{
    ControlState& tabs = window[kCostTabs];
    tabs.items.clear();
    for (const char* tab : kCostTabCaptions) tabs.items.push_back(TranslateText(tab));
    tabs.value = kShownCostTab;
    window[kExportListsButton].caption = TranslateText("Export");
    window[kImportListButton].caption = TranslateText("Import");
}

// The buttons right of the read-out follow the chart panel's right edge.
void PlaceRightNavigationButtons(FormState& window, int panelWidth)
{
    auto button = [&window](int i) -> ControlState& { return window[ControlName(kNavigationButton, i)]; };
    // The odd buttons are laid right to left from the panel's right edge, each against the left
    // edge of the button two indices lower.
    button(1).left = panelWidth - button(1).width;
    for (int i : {3, 5, 7, 9}) button(i).left = button(i - 2).left - button(i).width;
    button(11).width = 4 * button(3).width;
    button(11).left = button(3).left - button(11).width;
    ControlState& readout = window[kScaleReadout];
    readout.left = button(10).left + button(10).width;
    // The read-out is widened only when a positive gap remains between button 10 and button 11;
    // otherwise it keeps its last width.
    if (button(11).left - readout.left > 0) readout.width = button(11).left - readout.left;
}

// Steps 3 to 6 of a splitter move: both panels follow its new place.
void FollowSplitter(FormState& window)
{
    const ControlState& splitter = window[kTimelineSplitter];
    window[kGridButtonStrip].width = splitter.left;
    // A value above 1 tells KeepMinimumWidth that the user chose the grid panel's width, so a
    // narrow chart is kept.
    g_Timeline2PanelWidth = splitter.left;
    window[kTimelineGrid].width = splitter.left + 30;
    ControlState& panel = window[kChartPanel];
    panel.left = splitter.left + splitter.width;
    // The chart panel gets what the splitter and a 200-twip margin leave, but never less than 500:
    // window 9600, splitter left 3525, width 60 gives 5815.
    panel.width = std::max(window.width - splitter.left - splitter.width - 200, kMinimumChartWidth);
    window[kNavigationStrip].width = window[kTimelineChart].width = panel.width;
    LayoutEstimateGrids();
    window[kChartBottomBar].width = panel.width;
    PlaceRightNavigationButtons(window, panel.width);
}

void ShowArrow(ControlEvent&) { Form(kTimelineForm).mousePointer = kArrowPointer; }

}  // namespace

void LoadTimelineWindow(FormState& window)
{
    for (const char* control : {kTimelineGrid, kTimelineChart, kTimelineEditBox, kTimelineSplitter, kChartPanel, kTimelinePercentBox}) window[control];
    for (auto& entry : window.controls) entry.second.tabStop = false;
    window.width = kLoadedWidth;
    window.height = kLoadedHeight;
    PlaceOnScreen(window);
    window[kGridButtonStrip].width = kGridPanelWidth;
    ControlState& percent = window[kTimelinePercentBox];
    percent.items.assign(std::begin(kPercentChoices), std::end(kPercentChoices));
    percent.enabled = false;
    DrawStripLines(window);
    // Pending events run before the controls are translated.
    CurrentServices().Yield();
    TranslateForm(kTimelineForm);
    NameCostTabs(window);
}

void TimelineSplitterMouseDown(double x)
{
    // -1 marks a drag in progress until MouseUp.
    g_TimelineSplitterDragging = -1;
    g_Timeline2SplitterStartX = static_cast<int32_t>(std::lround(x));
}

void TimelineSplitterMouseMove(double x)
{
    FormState& window = Form(kTimelineForm);
    // Over the splitter the pointer becomes the west-east arrow even without a drag; ShowArrow
    // puts the plain arrow back over the panels.
    if (window.mousePointer == kArrowPointer) window.mousePointer = kSizeWestEastPointer;
    if (g_TimelineSplitterDragging == 0) return;
    ControlState& splitter = window[kTimelineSplitter];
    // x is measured from the splitter's own left edge, which moves as the splitter moves, so a
    // grab at 40 with the pointer at 140 moves it right by 100.
    const int move = static_cast<int>(std::lround(x)) - g_Timeline2SplitterStartX;
    // Each limit is tested before the move, so one move may pass it.
    if (move >= 0) {
        // Moving right is allowed only while the splitter's left edge is more than 1000 twips from
        // the window's right edge.
        if (window.width - kRightMargin > splitter.left) splitter.left += move;
    } else if (splitter.left > window[kTimelineGrid].grid.ColWidth(0) + kFirstColumnMargin) {
        // Reached only while the splitter lies more than 300 twips right of the grid's first
        // column.
        splitter.left += move;
    }
    CurrentServices().Yield();
    FollowSplitter(Form(kTimelineForm));
}

void TimelineSplitterMouseUp()
{
    g_TimelineSplitterDragging = 0;
    // The chart's width changed, so its user scale is set again before the header dates and bars
    // are drawn on it.
    ScaleTimelineChart();
    DrawTimelineHeaderDates();
    PaintTimelineChart(g_TimelineStartDate);
    FormState& window = Form(kTimelineForm);
    ControlState& box = window[kTimelineEditBox];
    const int chartLeft = window[kChartPanel].left;
    // The edit box is narrowed only when it reaches within 300 twips of the chart panel and a
    // positive width remains: box left 1000, chart left 3000 gives width 1700.
    if (box.left + box.width > chartLeft - kChartMargin && chartLeft - box.left - kChartMargin > 0)
        box.width = chartLeft - box.left - kChartMargin;
}

void ReturnTimelineToSummary()
{
    SettleEditedSubproject();
    // The timeline's view key is kept as the caller before the view becomes "entry".
    g_CallerForm = g_CurrentView;
    g_CurrentView = "entry";
    g_SummaryMode = "summary";
    Form(kTimelineForm).visible = false;
    ShowProjectSummary();
}

bool UnloadTimelineWindow()
{
    // Closing the window in the middle of a command would leave the command working on a window that is gone.
    if (IsBusy()) return true;
    // Cleared first, so only this exit question's answer can set it to -1.
    g_ExitCancelled = 0;
    SaveTimelineColumnWidths();
    UnhookTimelineEditBox();
    ExitFromMainWindow();
    // True cancels the unload and keeps the window open.
    return g_ExitCancelled == -1;
}

void ApplyHelpFileMenus()
{
    FormState& window = Form(kTimelineForm);
    window["m3_QuickStartInstructions"].visible = window["m3_FrequentlyAskedQuestions"].visible = false;
    window["m3_TallowickHelp"].caption = HelpEntryCaption();   // one caption in every window
    FormState& main = Form(kMainForm);
    main["m1_QuickStart"].visible = main["m1_faq"].visible = false;
    main["m1_Contents"].caption = HelpEntryCaption();
}

void RegisterTimelineShell()
{
    SetEventHandler(kTimelineForm, kTimelineSplitter, EventKind::MouseDown, [](ControlEvent& e) { TimelineSplitterMouseDown(e.x); });
    SetEventHandler(kTimelineForm, kTimelineSplitter, EventKind::MouseMove, [](ControlEvent& e) { TimelineSplitterMouseMove(e.x); });
    SetEventHandler(kTimelineForm, kTimelineSplitter, EventKind::MouseUp, [](ControlEvent&) { TimelineSplitterMouseUp(); });
    // The empty name is the form itself.
    for (const char* panel : {"", kGridButtonStrip, kCostPanel, kCostButtonStrip})
        SetEventHandler(kTimelineForm, panel, EventKind::MouseMove, ShowArrow);
    for (const char* command : {kTimelineProjectListButton, "m3_ReturnToSummary"})
        SetEventHandler(kTimelineForm, command, EventKind::Click, [](ControlEvent&) { ReturnTimelineToSummary(); });
    SetEventHandler(kTimelineForm, "", EventKind::Unload, [](ControlEvent& e) {
        // At the program's own end the exit question has been answered already.
        if (e.unloadMode == kUnloadByProgramEnd && g_ProgramEnding) return;
        e.cancel = UnloadTimelineWindow();
    });
}

void ResetTimelineShellState()
{
    // Returns the splitter to the no-drag state.
    g_TimelineSplitterDragging = 0;
    g_Timeline2SplitterStartX = 0;
}

}  // namespace tw
