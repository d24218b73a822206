/*
 * Holds the Timeline chart's scale (Day, Week, Month, Quarter, one- or two-year Year) and the
 * geometry derived from it. The scale is read from the view key g_CurrentView: each scale setter
 * records the menu choice, switches the key and reopens the window, and the zoom buttons walk the
 * setters one step finer or coarser. SetTimelineGeometry resets interaction state, colours the
 * swatches, derives column count, printed legend columns and visible rows from the scale, and
 * presets a 100-row table so the window can take clicks before a rebuild. NavigateTimeline maps
 * the four arrow buttons to steps by scale, moves the chart's left date within limits around today
 * and repaints.
 */
#include "timeline/TimelineScale.h"

#include "mainwindow/MainControls.h"
#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "mainwindow/MainLayout.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Chart columns across the visible span; 31 suits the Month scale, and SetScaleGeometry replaces
// it by scale.
float g_Timeline2Columns = 31;
float g_Timeline2LegendWidth = 0;
float g_Timeline2PrintLegendColumns = 10;
float g_Timeline2HeaderRows = 2;
float g_Timeline2VisibleRows = 15;
int16_t g_Timeline2QuarterDays = 90;
int16_t g_TimelineQuarterWidth = 90;

namespace {

// SetTimelineGeometry counts this many rows and grows g_TimelineRows to hold them, so reads before
// the rebuild stay inside the table.
constexpr int16_t kPresetTimelineRows = 100;   // counted by the set-up before a rebuild counts them
constexpr int kDefaultFirstHour = 7;    // hour column 7: 6:00 to 7:00
constexpr int kDefaultLastHour = 18;    // hour column 18: 17:00 to 18:00
// Hour columns 7..18 inclusive.
constexpr int kDefaultHourColumns = 12;

// Navigation limits in days from today; the one-day step back reaches further.
constexpr double kBackLimit = 3560;
// Both back limits are measured from today; a back step happens only while the left date is still
// later than the limit.
constexpr double kOneDayBackLimit = 3650;
// A forward step happens only while the left date is earlier than today plus this many days.
constexpr double kForwardLimit = 18250;

// One entry per scale; entry 5 is the Year scale with a two-year span.
struct ScaleGeometry {
    float columns;             // 0: the Day scale's working-hour window decides
    float printLegendColumns;
    bool rowsBySizeClass;      // false: as many rows as the grid shows
};
// Day, Week, Month, Quarter, Year (one year), Year (two years).
constexpr ScaleGeometry kScaleGeometry[6] = {
    // columns, printed legend, rows by size class
    {0, 4, false}, {7, 2.5f, false}, {31, 10, true}, {12, 4, true}, {12, 3, true}, {24, 6, true},
};

// Task rows by the main window's size class 1..7.
constexpr int kRowsBySizeClass[8] = {15, 15, 20, 25, 30, 20, 25, 25};

// "<<", ">>", "<", ">" remapped per scale to the step buttons 0..9.
constexpr int16_t kRemap[5][4] = {
    {6, 7, 8, 9},   // Day: a week, a day
    {4, 5, 6, 7},   // Week: a month, a week
    {4, 5, 8, 9},   // Month: a month, a day
    {0, 1, 4, 5},   // Quarter: a year, a month
    {0, 1, 4, 5},   // Year: a year, a month
};

// Days moved by the step buttons 0..9 (even back, odd forward; 2 and 3 none).
constexpr double kStepDays[10] = {-365, 365, 0, 0, -31, 31, -7, 7, -1, 1};

// Relies on Day..Year being 0..4, the row order of kScaleGeometry and kRemap.
int ScaleIndex(TimelineScale scale) { return static_cast<int>(scale); }

const FormState& MainWindowModel()
{
    const FormState* main = FindForm(kMainForm);
    // When the main window model is not found, Form(kMainForm) is used instead.
    return main ? *main : Form(kMainForm);
}

const ControlState* PaletteBox(int index)
{
    const FormState& main = MainWindowModel();
    auto it = main.controls.find(ControlName(kPaletteBox, index));
    return it == main.controls.end() ? nullptr : &it->second;
}

long PatternForeColor(int index)
{
    const ControlState* box = PaletteBox(index);
    // -1 when the palette box is missing.
    return box ? box->foreColor : -1;
}

// The six start and inclusive end slots of the shifts a working date follows.
std::array<int, 6> DayShiftSlots(double date, bool& hasShifts)
{
    // Entries 0..2 hold the shift starts and 3..5 their ends; hasShifts is the day's working flag.
    std::array<int, 6> slots{};
    DayShifts day = ShiftsOfDay(date);
    hasShifts = day.working;
    for (int i = 0; i < kShiftsPerDay; ++i) {
        // The standard day marks a shift it does not use with negative slots.
        slots[i] = day.standard ? std::max<int>(0, day.start[i]) : day.start[i];
        slots[i + 3] = day.standard ? std::max<int>(0, day.end[i]) : day.end[i];
    }
    return slots;
}

int16_t DefaultHourWindow(int16_t& firstHour, int16_t& lastHour)
{
    // The raw first and last hours are not touched.
    firstHour = kDefaultFirstHour;
    lastHour = kDefaultLastHour;
    return kDefaultHourColumns;
}

// A size class outside 1..7 uses class 1's 15 rows; entry 0 is never read.
int RowsForSizeClass(int16_t sizeClass) { return kRowsBySizeClass[sizeClass >= 1 && sizeClass <= 7 ? sizeClass : 1]; }

// Clears the window's interaction state for a fresh open: no rebuild running, refresh flag -1, row
// limit 400, no nested grid update, no picker column, and no link or new-task drag, with their
// line, band and readout hidden.
void ResetInteraction()
{
    g_Timeline2Rebuilding = false;
    g_TimelineRefreshEnabled = -1;
    g_Timeline2GridRowLimit = 400;
    g_Timeline2GridUpdating = 0;
    g_Timeline2GridUpdateDepth = 0;
    g_TimelinePickerCol = 0;
    g_LinkDragActive = g_NewTaskDragActive = false;
    FormState& window = Form(kTimelineForm);
    window[kLinkDragLine].visible = false;
    window[kNewTaskBand].visible = window[kNewTaskReadout].visible = false;
}

void FillSwatches()
{
    // The window's eight palette boxes take the swatch colours, and the Notes button shows its
    // no-notes picture.
    FormState& window = Form(kTimelineForm);
    std::array<long, 8> colors = TimelineSwatchColors();
    for (int i = 0; i < 8; ++i) window[ControlName(kTimelinePaletteBox, i)].backColor = colors[i];
    window[kTimelineNotesButton].picture = kTimelineNoNotesPicture;
}

// On the Day scale the column count is the working-hour window at the chart's left date, e.g. 12
// for a day inside 7..18; other scales take the table's count. Visible rows follow the main
// window's size class on Month, Quarter and Year, and the grid's shown rows on Day and Week.
void SetScaleGeometry()
{
    TimelineScale scale = CurrentTimelineScale();
    int row = ScaleIndex(scale);
    if (scale == TimelineScale::Year && g_YearScaleSpan == 2) row = 5;
    const ScaleGeometry& geometry = kScaleGeometry[row];
    if (scale == TimelineScale::Day) {
        // Only the column count is kept; the hours are dropped.
        int16_t first, last, rawFirst, rawLast;
        g_Timeline2Columns = GetTimelineWorkingHourWindow(g_TimelineStartDate, first, last, rawFirst, rawLast);
    } else {
        g_Timeline2Columns = geometry.columns;
    }
    g_Timeline2PrintLegendColumns = geometry.printLegendColumns;
    g_Timeline2VisibleRows = static_cast<float>(
        geometry.rowsBySizeClass ? RowsForSizeClass(g_DisplaySizeClass) : g_Timeline2GridRowsShown);
    g_Timeline2LegendWidth = 0;
    g_Timeline2HeaderRows = 2;
}

// Records the menu choice and refreshes its check marks; the view key is set separately.
void CheckScale(int16_t choice)
{
    g_TimelineScaleChoice = choice;
    ShowTimelineScaleChecks();
}

// The view key alone decides the scale, so reopening draws on the new one.
void ReopenOnScale(const char* key)
{
    g_CurrentView = key;
    OpenTimelineWindow();
}

// Zoom out always stays enabled; only the Day setter turns zoom in off.
void SetZoomButtons(bool zoomIn)
{
    FormState& window = Form(kTimelineForm);
    window[kZoomInButtonName].enabled = zoomIn;
    window[kZoomOutButtonName].enabled = true;
}

constexpr ScaleSetters kTimelineScales{SetTimelineScaleDay, SetTimelineScaleWeek, SetTimelineScaleMonth,
                                       SetTimelineScaleQuarter, SetTimelineScaleYear};

}  // namespace

// Exact comparison; any key other than the four listed gives Month.
TimelineScale ScaleOfViewKey(const std::string& key)
{
    if (key == kTimeSheetDay) return TimelineScale::Day;
    if (key == kTimeSheetWeek) return TimelineScale::Week;
    if (key == kTimeSheetQuarter) return TimelineScale::Quarter;
    if (key == kTimeSheetYear) return TimelineScale::Year;
    return TimelineScale::Month;
}

TimelineScale CurrentTimelineScale() { return ScaleOfViewKey(g_CurrentView); }

// 365 days a year with no leap day: 2 gives 730.
int16_t YearsToDays(int16_t years) { return static_cast<int16_t>(years * 365); }

// The date passed in is left unchanged.
double FirstDayOfMonth(double& date)
{
    int year, month, day;
    DateParts(date, year, month, day);
    return DateSerial(year, month, 1);
}

// Goes back Weekday - 1 whole days from the date's day, so a date with Weekday 1 gives its own day
// and one with Weekday 4 goes back 3 days.
double SundayOnOrBefore(double date) { return std::floor(date) - (Weekday(date) - 1); }

// Days from the first of leftDate's month to the first of the month three later, e.g. 90 from 1
// January of a non-leap year (31 + 28 + 31).
int16_t QuarterDaysFrom(double leftDate)
{
    int year, month, day;
    DateParts(leftDate, year, month, day);
    return static_cast<int16_t>(DateSerial(year, month + 3, 1) - DateSerial(year, month, 1));
}

// The column position of a moment, fractions kept. Day: four slots per hour counted from the first
// hour column, so slot 36 with first hour column 7 gives 9 - 6 = 3. Week: days since the Sunday on
// or before the left date. Month: days since the left date. Quarter: 12 columns across quarterDays
// from the left month's start, so 45 days into 90 gives 6; a span of 0 or less counts as 1. Year:
// one column per 30 days from that month start.
double TimelineColumnOf(TimelineScale scale, double leftDate, double date, int clockSlot, int firstHourColumn,
                        int quarterDays)
{
    double firstOfMonth = FirstDayOfMonth(leftDate);
    switch (scale) {
    case TimelineScale::Day: return clockSlot / 4.0 - (firstHourColumn - 1);
    case TimelineScale::Week: return date - SundayOnOrBefore(leftDate);
    case TimelineScale::Month: return date - leftDate;
    case TimelineScale::Quarter: return (date - firstOfMonth) * 12.0 / (quarterDays > 0 ? quarterDays : 1);
    case TimelineScale::Year: return (date - firstOfMonth) / 30.0;
    }
    return 0;
}

int16_t GetTimelineWorkingHourWindow(double date, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                                     int16_t& rawLastHour)
{
    bool hasShifts = false;
    std::array<int, 6> slots = DayShiftSlots(date, hasShifts);
    if (!hasShifts) return DefaultHourWindow(firstHour, lastHour);
    int first = 24, last = 1;
    for (int i = 0; i < 6; ++i) {
        int s = slots[i];
        // A shift starting at midnight counts when it is in use (its end lies later).
        bool startAtMidnight = i < 3 && s == 0 && slots[i + 3] > 0;
        // Zero slots of unused shifts, clamped so on the standard day, are skipped.
        if (s <= 0 && !startAtMidnight) continue;
        int hour = s / 4 + 1;
        first = std::min(first, hour);
        last = std::max(last, hour);
    }
    rawFirstHour = static_cast<int16_t>(first);
    rawLastHour = static_cast<int16_t>(last);
    // A shift from slot 32 to 68 gives hours 9 and 18, widened to 7 and 18, so the default
    // applies; a shift from slot 0 to 32 gives hours 1 and 9, widened to 1..12 with 12 columns.
    first = (first - 1) / 6 * 6 + 1;
    last = (last - 1) / 6 * 6 + 6;
    if (first > 5 && last < 19) return DefaultHourWindow(firstHour, lastHour);
    firstHour = static_cast<int16_t>(first);
    lastHour = static_cast<int16_t>(last);
    return static_cast<int16_t>(last - first + 1);
}

int16_t RemapNavigationButton(TimelineScale scale, int16_t index)
{
    // Indexes outside 0..3 pass through, so 10 and 11 reach the zoom branches; on the Week scale
    // "<" (2) becomes 6, a week back.
    if (index < 0 || index > 3) return index;
    return kRemap[ScaleIndex(scale)][index];
}

// An index outside 0..9 or a zero step (2, 3) leaves the date. The step is not cut at a limit, so
// the date can pass one once: 3500 days back less 365 lands 3865 days back, and further back steps
// are then refused.
double SteppedLeftDate(int16_t index, double leftDate, double today)
{
    if (index < 0 || index > 9 || kStepDays[index] == 0) return leftDate;
    double step = kStepDays[index];
    if (step < 0) {
        // Kept as the program has it: the one-day step back reaches 90 days further.
        double limit = today - (index == 8 ? kOneDayBackLimit : kBackLimit);
        return leftDate > limit ? leftDate + step : leftDate;
    }
    return leftDate < today + kForwardLimit ? leftDate + step : leftDate;
}

// index is remapped in place, so the caller sees the step button used; a step rebuilds the load
// files before the header dates and chart are redrawn from the new left date.
void NavigateTimeline(int16_t& index)
{
    index = RemapNavigationButton(CurrentTimelineScale(), index);
    if (index >= 0 && index <= 9) {
        g_TimelineStartDate = SteppedLeftDate(index, g_TimelineStartDate, Today());
        RebuildTimelineLoadFiles();
        DrawTimelineHeaderDates();
        PaintTimelineChart(g_TimelineStartDate);
    } else if (index == 10) {
        ZoomScaleIn(kTimelineScales);
    } else if (index == 11) {
        ZoomScaleOut(kTimelineScales);
    }
}

// Day is the finest scale, so zoom in is disabled after the reopen.
void SetTimelineScaleDay()
{
    CheckScale(kScaleByDay);
    ReopenOnScale(kTimeSheetDay);
    FormState& window = Form(kTimelineForm);
    window[kZoomInButtonName].enabled = false;
    window[kZoomOutButtonName].enabled = true;
}

void SetTimelineScaleWeek()
{
    CheckScale(kScaleByWeek);
    ReopenOnScale(kTimeSheetWeek);
    SetZoomButtons(true);
}

void SetTimelineScaleMonth()
{
    CheckScale(kScaleByMonth);
    SavePreferences();
    if (IsTimeSheetView(g_CurrentView)) RedrawTimeline();   // once more on the old scale, as the program does
    ReopenOnScale(kTimeSheetMonth);
    SetZoomButtons(true);
}

void SetTimelineScaleQuarter()
{
    CheckScale(kScaleByQuarter);
    ReopenOnScale(kTimeSheetQuarter);
    SetZoomButtons(true);
}

// g_YearScaleSpan picks the one- or two-year check; the zoom buttons are left as they are.
void SetTimelineScaleYear()
{
    CheckScale(g_YearScaleSpan == 2 ? kScaleByTwoYears : kScaleByYear);
    ReopenOnScale(kTimeSheetYear);
}

void SelectTimelineScaleFromSettings()
{
    // Any choice outside kScaleByDay..kScaleByTwoYears is first replaced by the Month choice.
    if (g_TimelineScaleChoice < kScaleByDay || g_TimelineScaleChoice > kScaleByTwoYears) CheckScale(kScaleByMonth);
    constexpr const char* kKeys[] = {kTimeSheetDay, kTimeSheetWeek, kTimeSheetMonth,
                                     kTimeSheetQuarter, kTimeSheetYear, kTimeSheetYear};
    // Both year choices map to the year key; g_YearScaleSpan tells one year from two.
    g_CurrentView = kKeys[g_TimelineScaleChoice - kScaleByDay];
}

void EnableTimelineViewButtons()
{
    // Only a view key containing "timesheet", in any case, enables the view, PERT and planning
    // buttons; otherwise they are left as they are.
    if (!ContainsNoCase(g_CurrentView, "timesheet")) return;
    FormState& window = Form(kTimelineForm);
    for (const char* button : {kTimelineViewButton, kTimelinePertButton, kTimelinePlanningButton}) window[button].enabled = true;
}

// A panel width of 1 fails SizeGridPanel's test whenever column 0 is wider, so the next rebuild
// sizes the panel from the shown columns.
void SetTimelineGeometry()
{
    ResetInteraction();
    FillSwatches();
    SetScaleGeometry();
    FormState& window = Form(kTimelineForm);
    window[kTimelineGrid].grid.topRow = 1;
    g_TimelineRowCount = kPresetTimelineRows;
    // The rows counted are held, blank until the rebuild fills them: a click
    // handled while the rebuild yields reads them.
    const size_t held = static_cast<size_t>(kPresetTimelineRows) + 1;
    if (g_TimelineRows.size() < held) g_TimelineRows.resize(held);
    Form(kMainForm)[kTimeSheetHiddenLabel].visible = false;
    g_Timeline2PanelWidth = 1;
    ShowEveryTimelineColumn();
}

// Visible rows are recounted from the grid, overriding SetScaleGeometry's choice, and the chart's
// user scale becomes columns across by header rows plus visible rows plus the row fraction down;
// 31 columns, 2 header rows, 15 rows and a fraction of 0.5 give 31 by 17.5.
void ScaleTimelineChart()
{
    CountTimelineVisibleRows();
    g_Timeline2VisibleRows = static_cast<float>(g_Timeline2GridRowsShown);
    TimelineChartSurface().Scale(0, 0, g_Timeline2Columns,
                                 g_Timeline2HeaderRows + g_Timeline2VisibleRows + g_Timeline2RowFraction);
}

Surface& TimelineChartSurface() { return CurrentServices().ControlSurface(kTimelineForm, kTimelineChart); }

long PatternBackColor(int index)
{
    const ControlState* box = PaletteBox(index);
    return box ? box->backColor : -1;
}

long PatternFillColor(int index)
{
    const ControlState* box = PaletteBox(index);
    return box ? box->fillColor : -1;
}

// Four fixed QBColor colours, then the fill and fore colours of the main window's palette boxes 2
// and 4; a missing box gives -1.
std::array<long, 8> TimelineSwatchColors()
{
    return {QBColor(9),          QBColor(10),         QBColor(12),         QBColor(14),
            PatternFillColor(2), PatternForeColor(2), PatternFillColor(4), PatternForeColor(4)};
}

// One step finer by the lower-cased view key. From the Year key the span drops to one year: a
// two-year view becomes one-year Year, a one-year view becomes Quarter. The Day key and unknown
// keys do nothing.
void ZoomScaleIn(const ScaleSetters& scales)
{
    std::string key = LowerCase(g_CurrentView);
    if (key == "timesheet-week") scales.day();
    else if (key == "timesheet-month") scales.week();
    else if (key == "timesheet-quarter") scales.month();
    else if (key == "timesheet-year") {
        bool twoYears = g_YearScaleSpan == 2;
        g_YearScaleSpan = 1;
        if (twoYears) scales.year();
        else scales.quarter();
    }
}

// One step coarser; from Year the span becomes 2 and Year is set again, so a two-year view stays
// two-year.
void ZoomScaleOut(const ScaleSetters& scales)
{
    std::string key = LowerCase(g_CurrentView);
    if (key == "timesheet-day") scales.week();
    else if (key == "timesheet-week") scales.month();
    else if (key == "timesheet-month") scales.quarter();
    else if (key == "timesheet-quarter") scales.year();
    else if (key == "timesheet-year") {
        g_YearScaleSpan = 2;
        scales.year();
    }
}

}  // namespace tw
