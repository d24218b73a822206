/*
 * Moves the TimeLine view through time and rows. NavigateTimeSheet remaps a button code by scale.
 * It then either steps g_TimelineStartDate through SteppedLeftDate and redraws, or zooms through
 * the five scale setters in kTimeSheetScales. HandleTimeSheetKey sends Left and Right to the
 * scale's step code and other keys to MoveTimeSheetRows, which moves g_TimelineSelRow or
 * g_TimelineFirstRow. The scale setters record the choice, show its checks, set g_CurrentView and
 * rebuild the view, then set the zoom buttons.
 */
#include "timeline/TimeSheetNavigation.h"

#include "app/BusyGuard.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Values.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/Views.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineScale.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kRowScrollLimit = 1000;   // the keys scroll until the first row passes it

// The step codes of Left and Right by scale: Day, Week, Month, Quarter, Year.
constexpr int16_t kLeftKeyCode[5] = {8, 6, 4, 2, 0};
constexpr int16_t kRightKeyCode[5] = {9, 7, 5, 3, 1};

void RedrawAfterStep()
{
    // The load files are written before painting, so the chart reads the stepped date's loads.
    RebuildTimeSheetLoadFiles();
    DrawTimeSheetHeaderDates();
    ShowTimeSheetSelection();
    PaintTimeSheetChart(g_TimelineStartDate);
}

// The zoom order runs Day to Year as listed.
constexpr ScaleSetters kTimeSheetScales{SetTimeSheetScaleDay, SetTimeSheetScaleWeek, SetTimeSheetScaleMonth,
                                        SetTimeSheetScaleQuarter, SetTimeSheetScaleYear};

void ChooseScale(int16_t choice, const char* key)
{
    // The choice is set before its checks are shown, and the view key before the view is built.
    g_TimelineScaleChoice = choice;
    ShowTimelineScaleChecks();
    g_CurrentView = key;
    ShowTimeSheetView();
}

void SetZoomButtons(bool zoomIn)
{
    FormState& main = Form(kMainForm);
    main[ControlName(kTimeSheetButton, kZoomInButton)].enabled = zoomIn;
    main[ControlName(kTimeSheetButton, kZoomOutButton)].enabled = true;
}


}  // namespace

int16_t TimeSheetRowScope() { return ShowsProjectListRows() ? int16_t{-1} : int16_t{0}; }

void NavigateTimeSheet(int16_t& code)
{
    // The caller's code is replaced by the remapped one.
    code = RemapNavigationButton(CurrentTimelineScale(), code);
    if (code >= 0 && code <= 9) {
        g_TimelineStartDate = SteppedLeftDate(code, g_TimelineStartDate, Today());
        // The Week chart starts on the Sunday, and the left date stays there after a step.
        if (CurrentTimelineScale() == TimelineScale::Week) g_TimelineStartDate = SundayOnOrBefore(g_TimelineStartDate);
        RedrawAfterStep();
    } else if (code == kZoomInButton) {
        ZoomScaleIn(kTimeSheetScales);
    } else if (code == kZoomOutButton) {
        ZoomScaleOut(kTimeSheetScales);
    }
}

void HandleTimeSheetKey(int16_t keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    bool taken = true;
    if (keyCode == 37 || keyCode == 39) {
        if (IsTimeSheetView(g_CurrentView)) {
            int scale = static_cast<int>(CurrentTimelineScale());
            int16_t code = keyCode == 37 ? kLeftKeyCode[scale] : kRightKeyCode[scale];
            NavigateTimeSheet(code);   // draws the view itself
        }
        // Left and Right skip the redraw below; the step redraws itself, and outside the view
        // nothing is drawn.
        taken = false;
    } else {
        // Keys other than the four movement keys answer true, so they redraw too.
        taken = MoveTimeSheetRows(keyCode);
    }
    if (taken) {
        EnsureTimeSheetRows(TimeSheetRowScope());
        DrawTimeSheetHeaderDates();
        ShowTimeSheetSelection();
        PaintTimeSheetChart(g_TimelineStartDate);
    }
    EndBusy();
}

void SetTimeSheetScaleDay()
{
    ChooseScale(kScaleByDay, kTimeSheetDay);
    FormState& main = Form(kMainForm);
    // Unlike the other setters, Day turns zoom in off.
    main[ControlName(kTimeSheetButton, kZoomInButton)].enabled = false;
    main[ControlName(kTimeSheetButton, kZoomOutButton)].enabled = true;
}

void SetTimeSheetScaleWeek()
{
    ChooseScale(kScaleByWeek, kTimeSheetWeek);
    SetZoomButtons(true);
}

void SetTimeSheetScaleMonth()
{
    g_TimelineScaleChoice = kScaleByMonth;
    ShowTimelineScaleChecks();
    // Month alone also saves the preferences; it does ChooseScale's steps itself around that.
    SavePreferences();
    g_CurrentView = kTimeSheetMonth;
    ShowTimeSheetView();
    SetZoomButtons(true);
}

void SetTimeSheetScaleQuarter()
{
    ChooseScale(kScaleByQuarter, kTimeSheetQuarter);
    SetZoomButtons(true);
}

// A span of 2 picks the two-year choice; the zoom buttons are left as they are.
void SetTimeSheetScaleYear() { ChooseScale(g_YearScaleSpan == 2 ? kScaleByTwoYears : kScaleByYear, kTimeSheetYear); }

bool MoveTimeSheetRows(int16_t keyCode)
{
    int visible = static_cast<int>(g_TimelineVisibleRows);
    switch (keyCode) {
    case 38:
        // At first row 1 with selection row 2, Up is refused.
        if (g_TimelineSelRow > 2) --g_TimelineSelRow;
        else if (g_TimelineFirstRow > 1) --g_TimelineFirstRow;
        else return false;
        return true;
    case 40:
        // The selection moves down to visible + 1 before the rows scroll; with 20 visible,
        // selection row 21 is the last.
        if (g_TimelineSelRow <= visible) ++g_TimelineSelRow;
        else if (g_TimelineFirstRow <= kRowScrollLimit) ++g_TimelineFirstRow;
        else return false;
        return true;
    case 33:
        // First row 25 with 20 visible goes back to 5. First row 15 goes to 1, and the selection
        // returns to row 2.
        if (g_TimelineFirstRow > visible) {
            g_TimelineFirstRow = static_cast<int16_t>(std::max(1, g_TimelineFirstRow - visible));
        } else {
            g_TimelineFirstRow = 1;
            g_TimelineSelRow = 2;
        }
        return true;
    case 34:
        if (g_TimelineFirstRow > kRowScrollLimit) return false;
        // Page Down keeps the selection row and moves only the first row.
        g_TimelineFirstRow = static_cast<int16_t>(g_TimelineFirstRow + visible);
        return true;
    default: return true;
    }
}

}  // namespace tw
