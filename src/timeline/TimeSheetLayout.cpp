/*
 * Computes the TimeLine view's geometry and places its controls. SetTimeSheetGeometry fills the
 * g_Timeline layout globals from the per-scale table and the size class, then rebuilds the rows.
 * LayoutTimeSheetPanel sizes the panel from the PERT canvas placement and converts panel units to
 * twips. It then places the scroll bar, buttons, caption, chart, hidden legend bar and splitter,
 * and rescales the chart surface. ScreenTimeSheetFrame copies the globals into a frame, while
 * TimeSheetFrameOfView computes the same kind of frame without touching them. The globals stay
 * zero until SetTimeSheetGeometry runs, and ResetTimeSheetLayoutState zeroes them again.
 */
#include "timeline/TimeSheetLayout.h"

#include "app/Options.h"
#include "app/Values.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/Views.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetNavigation.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineScale.h"

#include <cmath>
#include <string>

namespace tw {

float g_TimelineLegendWidth = 0, g_TimelineLegendBase = 0, g_TimelineColumns = 0, g_TimelineVisibleRows = 0;
float g_TimelineRowHeight = 0, g_TimelineScrollBarWidth = 0, g_TimelineScrollBarHeight = 0;
float g_TimelineButtonWidth = 0, g_TimelineButtonHeight = 0, g_TimelineLegendBarWidth = 0;

namespace {

// Header rows, in chart units.
constexpr float kHeaderRows = 2;
// Height of the button strip, in panel units.
constexpr float kButtonStrip = 1.5f;
// Height of the name box, in chart rows.
constexpr double kNameBoxHeight = 1.05;
// Twip corrections that shorten the splitter and lift it above its computed top.
constexpr int kSplitterShortening = 160;   // twips
constexpr int kSplitterLift = 135;         // twips

// Day, Week, Month, Quarter, Year (one year), Year (two years).
constexpr TimeSheetScaleGeometry kGeometry[6] = {
    // columns, legend base, button width, scroll width, legend-bar width
    {0, 4, 0.75f, 0.3f, 2}, {7, 2.5f, 0.5f, 0.3f, 2}, {31, 10, 2, 1, 10},
    {12, 4, 0.75f, 0.3f, 2}, {12, 3, 0.75f, 0.3f, 2}, {24, 6, 1.4f, 0.3f, 2},
};

// Size classes 0..7; 0 keeps the previous count.
constexpr int kRowsBySizeClass[8] = {0, 15, 20, 25, 30, 20, 25, 25};

// The step buttons each scale enables (4..9; the visible 0..3 are always on).
int LastEnabledStepButton(TimelineScale scale)
{
    // Week enables buttons 4..7, Quarter and Year enable 4..5, and Day and Month enable 4..9;
    // buttons 4..9 stay hidden either way.
    switch (scale) {
    case TimelineScale::Week: return 7;
    case TimelineScale::Quarter:
    case TimelineScale::Year: return 5;
    default: return 9;
    }
}

// Panel units to twips inside the panel.
struct PanelScale {
    // Twips per panel unit across and down.
    double x, y;
    // Rounds to the nearest twip.
    int X(double units) const { return static_cast<int>(std::lround(units * x)); }
    int Y(double units) const { return static_cast<int>(std::lround(units * y)); }
};

void Place(ControlState& control, const PanelScale& scale, double left, double top, double width, double height)
{
    control.left = scale.X(left);
    control.top = scale.Y(top);
    control.width = scale.X(width);
    control.height = scale.Y(height);
}

void PlaceButtons(FormState& main, const PanelScale& scale, double panelWidth)
{
    // bw is in panel units; for example, with panelWidth 40 and bw 0.75, button 1 (-1) starts at
    // 39.25 and button 11 (-4) at 37.
    double bw = g_TimelineButtonWidth;
    // button: left edge in button widths from the left (>= 0) or from the right (< 0)
    constexpr double kLeftInButtons[12] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 2, -4};
    for (int i = 0; i <= kZoomOutButton; ++i) {
        double at = kLeftInButtons[i];
        double left = at >= 0 ? at * bw : panelWidth + at * bw;
        // Buttons 10 and 11 (zoom) are two button widths wide.
        double width = i >= kZoomInButton ? 2 * bw : bw;
        ControlState& button = main[ControlName(kTimeSheetButton, i)];
        Place(button, scale, left, 0, width, g_TimelineButtonHeight);
        // Only buttons 0..3 and the two zoom buttons are shown.
        button.visible = i <= 3 || i >= kZoomInButton;
    }
    int lastStep = LastEnabledStepButton(CurrentTimelineScale());
    for (int i = 4; i <= 9; ++i) main[ControlName(kTimeSheetButton, i)].enabled = i <= lastStep;
    // The caption runs from 3 button widths on the left to 3 button widths short of the right
    // edge.
    Place(main[kTimeSheetCaption], scale, 3 * bw, 0, panelWidth - 6 * bw, g_TimelineButtonHeight);
}

void PlaceSplitter(FormState& main, const ControlState& panel)
{
    ControlState& bar = main[kTimeSheetSplitter];
    double rows = g_TimelineVisibleRows;
    // For 20 rows the height is 21/22 of the panel's twip height, minus 160.
    bar.height = static_cast<int>((rows + 1) / (rows + 2) * panel.height) - kSplitterShortening;
    // For 20 rows and a panel 4400 twips high, the top is 400 below the panel top, minus 135.
    bar.top = static_cast<int>(2 / (2 + rows) * panel.height) + panel.top - kSplitterLift;
    double across = g_TimelineLegendWidth + g_TimelineColumns + g_TimelineScrollBarWidth;
    // The splitter is centred on the legend's right edge, at the legend's share of the width
    // across the panel.
    bar.left = panel.left + static_cast<int>(g_TimelineLegendWidth * panel.width / across) - bar.width / 2;
}

}  // namespace

// The size class sets the rows and the scale; the window the room they get, so
// that no button or column lies past its edge at any size.
void FitPanelToWindow(PertCanvasPlacement& place, int windowWidth, int windowHeight)
{
    // Each dimension grows only when the window is larger than the panel's offset, so a size of 0
    // keeps the placement.
    if (windowWidth > place.left) place.width = windowWidth - place.left;
    if (windowHeight > place.top + kWindowBarsHeight) place.height = windowHeight - kWindowBarsHeight - place.top;
}

TimeSheetScaleGeometry TimeSheetGeometryOf(const char* viewKey, int16_t yearSpan)
{
    TimelineScale scale = ScaleOfViewKey(viewKey);
    // The table rows follow the scale enum's values in order; Year with a two-year span takes the
    // sixth row.
    int row = static_cast<int>(scale);
    if (scale == TimelineScale::Year && yearSpan == 2) row = 5;
    return kGeometry[row];
}

// Class 0 and classes outside 1..7 both give 0, which callers read as keeping the current row
// count.
int TimeSheetRowsForSizeClass(int16_t sizeClass) { return sizeClass >= 1 && sizeClass <= 7 ? kRowsBySizeClass[sizeClass] : 0; }

TimeSheetFrame ScreenTimeSheetFrame()
{
    // The braces follow TimeSheetFrame's field order, so g_TimelineRowHeight fills headerRows.
    return {g_TimelineLegendWidth, g_TimelineLegendBase, g_TimelineColumns,  g_TimelineRowHeight,
            g_TimelineVisibleRows, g_TimelineFirstRow,   g_TimelineStartDate, g_TimelineQuarterWidth};
}

TimeSheetFrame TimeSheetFrameOfView()
{
    TimeSheetScaleGeometry geometry = TimeSheetGeometryOf(g_CurrentView.c_str(), g_YearScaleSpan);
    TimeSheetFrame frame = ScreenTimeSheetFrame();
    frame.columns = geometry.columns;
    if (CurrentTimelineScale() == TimelineScale::Day) {
        int16_t first, last, rawFirst, rawLast;
        // On the Day scale the table's 0 columns is replaced by the hour window of the frame's
        // left date.
        frame.columns = GetTimeSheetWorkingHourWindow(frame.startDate, first, last, rawFirst, rawLast);
    }
    frame.legendBase = geometry.legendBase;
    // When the size class gives 0 rows, the screen's current row count is kept.
    if (int rows = TimeSheetRowsForSizeClass(g_DisplaySizeClass); rows > 0) frame.visibleRows = static_cast<float>(rows);
    frame.headerRows = kHeaderRows;
    frame.firstRow = 1;
    // This repeats the legend rule of SetTimeSheetGeometry, so page frames match the view.
    frame.legend = std::floor(frame.legendBase);   // the hidden legend bar stays at 100 %
    return frame;
}

void SetTimeSheetGeometry()
{
    TimeSheetScaleGeometry geometry = TimeSheetGeometryOf(g_CurrentView.c_str(), g_YearScaleSpan);
    g_TimelineColumns = geometry.columns;
    if (CurrentTimelineScale() == TimelineScale::Day) {
        int16_t first, last, rawFirst, rawLast;
        // Here the hour window is taken from g_TimelineStartDate, the screen's left date.
        g_TimelineColumns = GetTimeSheetWorkingHourWindow(g_TimelineStartDate, first, last, rawFirst, rawLast);
    }
    g_TimelineLegendBase = geometry.legendBase;
    g_TimelineButtonWidth = geometry.buttonWidth;
    g_TimelineScrollBarWidth = geometry.scrollWidth;
    g_TimelineLegendBarWidth = geometry.legendBarWidth;
    if (int rows = TimeSheetRowsForSizeClass(g_DisplaySizeClass); rows > 0) g_TimelineVisibleRows = static_cast<float>(rows);
    // The "row height" global holds the 2 header rows that the chart scale adds.
    g_TimelineRowHeight = kHeaderRows;
    g_TimelineButtonHeight = kButtonStrip;
    g_TimelineScrollBarHeight = 0;
    // The selection is reset to row 2, column 1, and the view scrolls back to the first row.
    g_TimelineSelRow = 2;
    g_TimelineSelCol = 1;
    g_TimelineFirstRow = 1;
    g_TimelineLegendWidth = std::floor(g_TimelineLegendBase);   // the hidden legend bar stays at 100 %
    // Rows built from what the view still shows are kept: an entry with nothing
    // changed since the last one reads no subproject again.
    EnsureTimeSheetRows(TimeSheetRowScope());
}

void LayoutTimeSheetPanel()
{
    FormState& main = Form(kMainForm);
    ControlState& panel = main[kTimeSheetPanel];
    // The panel takes the PERT canvas's place for this size class and screen height, then is
    // stretched to fill the window.
    PertCanvasPlacement place = ComputePertCanvas(g_DisplaySizeClass, CurrentServices().ScreenHeightTwips(), 0);
    FitPanelToWindow(place, main.width, main.height);
    panel.left = place.left;
    panel.top = place.top;
    panel.width = place.width;
    panel.height = place.height;
    // For the Week scale this is 7 + floor(2.5) + 0.3 = 9.3 units; with 20 rows the height is 22
    // units.
    double panelWidth = g_TimelineColumns + g_TimelineLegendWidth + g_TimelineScrollBarWidth;
    double panelHeight = g_TimelineVisibleRows + kHeaderRows + g_TimelineScrollBarHeight;
    // For example, a panel 9300 twips wide gives 1000 twips per unit across.
    PanelScale scale{panel.width / panelWidth, panel.height / panelHeight};
    // The chart gets what is left below the 1.5-unit button strip; with 22 units that is 20.5.
    double chartHeight = panelHeight - g_TimelineButtonHeight - g_TimelineScrollBarHeight;
    Place(main[kTimeSheetRowBar], scale, panelWidth - g_TimelineScrollBarWidth, g_TimelineButtonHeight,
          g_TimelineScrollBarWidth, chartHeight);
    PlaceButtons(main, scale, panelWidth);
    ControlState& chart = main[kTimeSheetChart];
    Place(chart, scale, 0, g_TimelineButtonHeight, panelWidth - g_TimelineScrollBarWidth, chartHeight);
    chart.visible = chart.enabled = true;
    main[kTimeSheetChart].backColor = QBColor(15);
    // The legend bar and its filler are given zero height under the chart and then hidden.
    Place(main[kTimeSheetLegendBar], scale, 0, g_TimelineButtonHeight + chartHeight, g_TimelineLegendBarWidth, 0);
    Place(main[kTimeSheetLegendFiller], scale, g_TimelineLegendBarWidth, g_TimelineButtonHeight + chartHeight,
          panelWidth - g_TimelineScrollBarWidth - g_TimelineLegendBarWidth, 0);
    main[kTimeSheetLegendBar].visible = main[kTimeSheetLegendFiller].visible = false;
    // This must follow the chart's placement, because the scaling and the name box read the
    // chart's twip size.
    ScaleTimeSheetChart();
    PlaceSplitter(main, panel);
}

void ScaleTimeSheetChart()
{
    FormState& main = Form(kMainForm);
    const ControlState& chart = main[kTimeSheetChart];
    // The chart's own units are legend + columns across and 2 + rows down, whatever its twip size
    // in panel units.
    double across = g_TimelineLegendWidth + g_TimelineColumns;
    double down = g_TimelineRowHeight + g_TimelineVisibleRows;
    CurrentServices().ControlSurface(kMainForm, kTimeSheetChart).Scale(0, 0, across, down);
    ControlState& box = main[kTimeSheetNameBox];
    box.left = 0;
    // For example, a legend of 2 in 9 units across on a chart 9000 twips wide gives a box 2000
    // twips wide.
    box.width = static_cast<int>(g_TimelineLegendWidth / across * chart.width);
    box.height = static_cast<int>(kNameBoxHeight / down * chart.height);
}

void ResetTimeSheetLayoutState()
{
    // All ten layout globals return to zero.
    g_TimelineLegendWidth = g_TimelineLegendBase = g_TimelineColumns = g_TimelineVisibleRows = 0;
    g_TimelineRowHeight = g_TimelineScrollBarWidth = g_TimelineScrollBarHeight = 0;
    g_TimelineButtonWidth = g_TimelineButtonHeight = g_TimelineLegendBarWidth = 0;
}

}  // namespace tw
