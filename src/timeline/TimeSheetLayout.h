// The geometry of the main window's TimeLine view: per scale its time columns,
// legend width, button and scroll-bar widths; per size class its visible rows;
// and the placing of the panel PictureHolder2 and its controls from them.
// Owns the g_Timeline... layout globals below. Entry points:
// SetTimeSheetGeometry, LayoutTimeSheetPanel, and the chart frames of the view
// and of pages: ScreenTimeSheetFrame, TimeSheetFrameOfView.
//
// Chart units: the chart PictureGrid1 is scaled to (0, 0)-(legend + columns,
// header rows + visible rows): the legend column spans x 0..legend, time column
// c (from 1) x legend + c - 1 .. legend + c; the header rows y 0..2, and shown
// row k (from 1) y k + 1 .. k + 2. Panel units: the panel is scaled to
// (0, 0)-(columns + legend + scroll width, visible rows + 2 + bottom strip).
#pragma once

#include "mainwindow/Views.h"

#include <cstdint>

namespace tw {

extern float g_TimelineLegendWidth;       // legend column, chart units
extern float g_TimelineLegendBase;        // the scale's legend width before the splitter moves it
extern float g_TimelineColumns;           // time columns of the scale
extern float g_TimelineVisibleRows;       // chart rows shown
extern float g_TimelineRowHeight;         // header rows above them: 2
extern float g_TimelineScrollBarWidth;    // vertical scroll bar, panel units
extern float g_TimelineScrollBarHeight;   // strip below the chart, panel units: 0
extern float g_TimelineButtonWidth;       // one navigation button, panel units
extern float g_TimelineButtonHeight;      // the button strip, panel units: 1.5
extern float g_TimelineLegendBarWidth;    // the hidden legend-width bar, panel units

// One scale's geometry; columns 0 on the Day scale, where the left date's
// working-hour window decides.
struct TimeSheetScaleGeometry {
    float columns;
    float legendBase;
    float buttonWidth;
    float scrollWidth;
    float legendBarWidth;
};
TimeSheetScaleGeometry TimeSheetGeometryOf(const char* viewKey, int16_t yearSpan);
// Rows shown for a size class; 0 for a class that keeps the previous count.
int TimeSheetRowsForSizeClass(int16_t sizeClass);

// The panel's place (twips in the main window's client area) made to fill the
// window of the given outer size below its top; an unknown size (0) keeps it.
void FitPanelToWindow(PertCanvasPlacement& place, int windowWidth, int windowHeight);

// The geometry a TimeLine chart is drawn into, in chart units: the view's from
// its globals (ScreenTimeSheetFrame), a printed or picture page's its own.
struct TimeSheetFrame {
    float legend = 0;          // legend column
    float legendBase = 0;      // the scale's legend width before a page fits it
    float columns = 0;         // time columns
    float headerRows = 2;
    float visibleRows = 0;     // chart rows shown
    int16_t firstRow = 1;      // the first TimeLine row shown, 1-based
    double startDate = 0;      // the left date, days
    int16_t quarterDays = 0;   // the quarter the chart's own grid last counted; 0 for none
};
TimeSheetFrame ScreenTimeSheetFrame();
// The frame SetTimeSheetGeometry gives the view for the current view key, from
// the first row, without setting it.
TimeSheetFrame TimeSheetFrameOfView();

// The geometry globals for the current view key; selection and scrolling start
// over at the first row, and the rows are rebuilt.
void SetTimeSheetGeometry();
// Places the panel and its controls from the geometry globals.
void LayoutTimeSheetPanel();
// Scales the chart surface to the current legend, columns and rows.
void ScaleTimeSheetChart();

void ResetTimeSheetLayoutState();

}  // namespace tw
