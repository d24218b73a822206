// The chart model of the timelines: the five time scales and their keys, the
// geometry of the Timeline window's chart, the mapping of dates and quarter hours
// to chart columns, the Day scale's working-hour window, the navigation steps,
// limits and zoom order, and the colour swatches that painters and mouse handlers share.
// Owns g_Timeline2Columns .. g_Timeline2QuarterDays and g_TimelineQuarterWidth.
// Entry points: SetTimelineGeometry, ScaleTimelineChart, NavigateTimeline, the
// scale setters, SelectTimelineScaleFromSettings.
//
// Chart coordinates: the chart surface Picture4 of F_Timeline2 carries a user
// scale in which one unit across is one time column and one unit down is one
// row. Rows 0..2 are the header strip; the band from 2 + k to 3 + k is grid row
// TopRow + k of the task grid MSFlexGrid1, so chart rows stay level with the grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tw {

class Surface;

// Scale keys of g_CurrentView while a timeline shows.
constexpr const char* kTimeSheetDay = "TimeSheet-Day";
constexpr const char* kTimeSheetWeek = "TimeSheet-Week";
constexpr const char* kTimeSheetMonth = "TimeSheet-Month";
constexpr const char* kTimeSheetQuarter = "TimeSheet-Quarter";
constexpr const char* kTimeSheetYear = "TimeSheet-Year";

enum class TimelineScale { Day, Week, Month, Quarter, Year };

extern float g_Timeline2Columns;            // time columns of the current scale
extern float g_Timeline2LegendWidth;        // columns before the first time column: 0 on screen
extern float g_Timeline2PrintLegendColumns; // printed legend width in columns (timeline printing)
extern float g_Timeline2HeaderRows;         // rows of the header strip: 2
extern float g_Timeline2VisibleRows;        // task rows drawn below the header
extern int16_t g_Timeline2QuarterDays;      // days of the three months the Quarter scale shows
extern int16_t g_TimelineQuarterWidth;      // the same, as last drawn by either timeline (printing reads it)

// The scale of a view key, compared exactly; any other key is the Month scale,
// as geometry and painters treat it.
TimelineScale ScaleOfViewKey(const std::string& key);
TimelineScale CurrentTimelineScale();

// ---- dates and columns ----
// Years times 365: 365 for one year, 730 for two.
int16_t YearsToDays(int16_t years);
double FirstDayOfMonth(double& date);
double SundayOnOrBefore(double date);
// Days of the Quarter scale: the month of the left date and the next two.
int16_t QuarterDaysFrom(double leftDate);
// Where a date (and, on the Day scale, a clock quarter hour 0..95 of the left
// date) lies across the chart, in columns from its left edge. firstHourColumn
// is the Day scale's first hour column; quarterDays the Quarter scale's days.
// The Year scale's bars take 30 days to a column (its month lines 30.41, see
// DrawTimelineHeaderDates).
double TimelineColumnOf(TimelineScale scale, double leftDate, double date, int clockSlot, int firstHourColumn,
                        int quarterDays);

// The Day scale's hour columns for a date: returns their count and sets the first
// and last column shown (column h is the clock hour from h - 1 to h o'clock) and
// the first and last working hour column before rounding to six-hour blocks (left
// as they are when the default 6:00 to 18:00 window is returned without looking
// at shifts: a holiday, a weekend day).
int16_t GetTimelineWorkingHourWindow(double date, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                                     int16_t& rawLastHour);

// ---- navigation ----
// Button index of Command1 after the remapping of "<<", ">>", "<", ">" by scale.
int16_t RemapNavigationButton(TimelineScale scale, int16_t index);
// The left date after the step of a (remapped) button 0..9 from today; unchanged
// where the step is not allowed or the button has no step.
double SteppedLeftDate(int16_t index, double leftDate, double today);
// Steps (buttons 0..9: left date moved, loads, header and chart redrawn) or zooms (10, 11).
void NavigateTimeline(int16_t& index);

// ---- scales ----
void SetTimelineScaleDay();
void SetTimelineScaleWeek();
void SetTimelineScaleMonth();
void SetTimelineScaleQuarter();
void SetTimelineScaleYear();
// One view's scale setters, day to year: the Timeline window's or the TimeSheet view's.
struct ScaleSetters {
    void (*day)();
    void (*week)();
    void (*month)();
    void (*quarter)();
    void (*year)();
};
// One scale finer or coarser than g_CurrentView's; the year scale passes through
// its two-year span (g_YearScaleSpan) on the way.
void ZoomScaleIn(const ScaleSetters& scales);
void ZoomScaleOut(const ScaleSetters& scales);
// g_CurrentView from F_MAIN1's checked scale menu; Month when none is checked.
void SelectTimelineScaleFromSettings();
// Enables the toolbar's view buttons while a timeline view is current.
void EnableTimelineViewButtons();

// ---- geometry ----
// The geometry of the current scale; also ends every drag and resets the grid guard.
void SetTimelineGeometry();
// Recounts the grid rows shown and gives the chart its user scale.
void ScaleTimelineChart();
// The chart surface Picture4 of F_Timeline2.
Surface& TimelineChartSurface();

// ---- colours ----
// Colours of F_MAIN1's palette boxes PicturePattern1(0..7).
long PatternBackColor(int index);
long PatternFillColor(int index);
// The colours bars and spans are painted in, Picture6(0..7).
std::array<long, 8> TimelineSwatchColors();

}  // namespace tw
