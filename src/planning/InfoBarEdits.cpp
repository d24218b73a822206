/*
 * Handles the keys of the info bar's duration, start and end boxes, and keeps its own working-time
 * text and ALAP query. The edit handlers run their work between BeginBusy and EndBusy and do
 * nothing while already busy. A duration key other than Enter only marks an edit pending; Enter
 * commits through the project list's summary row or through CommitDurationEntry. Start time and
 * end commits read the result back and, on an error, put the kept box texts back and reload the
 * tasks from the safety copy.
 */
#include "planning/InfoBarEdits.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkTable.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SummaryTimeLine.h"
#include "mainwindow/TaskDetails.h"
#include "planning/DurationEntry.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/SummarySubproject.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {

constexpr int kEnter = 13;
constexpr int kCapsLock = 20;
constexpr int kLastFunctionKey = 135;   // F24
constexpr const char* kQuarterDecimals[] = {"00", "25", "50", "75"};
constexpr const char* kHasPredecessors = "Cannot Set Start Date or Time\r\nof a Task Having Predecessors.";
constexpr const char* kStartOutsideHours =
    "Invalid Entry. The selected time is\n\routside the specified working hours for this day.";

FormState& Main() { return Form(kMainForm); }

// Gives a box the focus when it takes input; with moveCaret the caret goes to the
// end when it stands at the start.
void FocusBox(const char* name, bool onlyWhenAtStart)
{
    ControlState& box = Main()[name];
    if (!box.enabled) return;
    SetFocusTo(kMainForm, name);
    // With onlyWhenAtStart, a caret the user placed inside the text stays where it is; otherwise
    // it always moves to the end.
    if (!onlyWhenAtStart || box.selStart == 0) box.selStart = static_cast<int>(box.text.size());
}

int16_t ClampedToInt16(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int16_t>::max()));
}

// Working slots of the days start .. end - 1: from the table while the end lies
// within it, else from the week sums the table is built from.
int64_t WorkSlotsOfDaysBefore(double startDate, double endDate)
{
    const int64_t start = static_cast<int64_t>(std::floor(startDate));
    const int64_t end = static_cast<int64_t>(std::floor(endDate));
    const int64_t days = end - start;
    // The table is indexed by days counted from its base date, so it answers only for 0 through
    // its length; a negative span or one past the table falls back to the week sums.
    if (days >= 0 && days <= g_WorkTableLength && static_cast<size_t>(days) < g_CumulativeWork.size())
        return g_CumulativeWork[static_cast<size_t>(days)];
    return g_WorkWeekSums.SlotsBefore(end) - g_WorkWeekSums.SlotsBefore(start);
}

std::string HoursText(int64_t count)
{
    // The count reaching here is at least 0, so count % 4 stays within the four decimals: 10 slots
    // give 2.50.
    return Trim(StrInt(count / 4)) + "." + kQuarterDecimals[count % 4];
}

// Days and hundredths of a day as the old single-precision arithmetic gave them.
std::string DaysText(int64_t count, int64_t& days, int64_t& rest)
{
    const float perSlot = static_cast<float>(1.0 / g_StdDaySlots);
    days = static_cast<int64_t>(std::floor(static_cast<float>(count) * perSlot));
    rest = count - static_cast<int64_t>(g_StdDaySlots) * days;
    const int64_t hundredths = static_cast<int64_t>(std::floor(static_cast<float>(rest * 100) * perSlot));
    std::string digits = Trim(StrInt(hundredths));
    // Pads a single digit, so 5 hundredths read .05 rather than .5.
    if (digits.size() == 1) digits = "0" + digits;
    return Trim(StrInt(days)) + "." + digits;
}

// Enter on a row of the project list's TimeLine view: only a project without a
// detailed schedule (one task) takes a duration here.
void CommitProjectRowDuration()
{
    const int16_t row = g_CurrentTask;
    const int16_t project = ProjectOfSummaryRow(row);
    if (project == 0) return;
    if (HasDetailedSchedule(project)) {
        ShowMessage(DetailedScheduleNotice(row, project), kOkOnly, "Notice");
        ControlState& box = Main()[kTaskDurationBox];
        // The box goes back to the stored whole days with the caret at its end, and nothing is
        // committed.
        box.text = Trim(StrInt(GetTask(g_SubprojectFiles, row).DurationDays));
        box.selStart = static_cast<int>(box.text.size());
        return;
    }
    CommitSummaryDurationEntry();
    int16_t summaryRow = row;
    ApplySummaryTaskToProject(summaryRow);
    RebuildTimeSheetLoadFiles();
    RefreshTimeSheet();
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
    StoreSubproject(g_CurrentSubproject);
}

// A refused start keeps the boxes' stored values.
bool RefuseStartOfLinkedTask()
{
    if (!HasPredecessors(g_CurrentTask)) return false;
    ShowMessage(kHasPredecessors, kOkOnly, "");
    ShowTaskDetails(g_CurrentTask);
    return true;
}

// A start or end whose result has no clock time on its day is taken back in both
// work sets, every task as the commit's safety copy held it.
void UndoDateEntry()
{
    RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
}

// Runs a key routine's work inside the busy guard; Enter only.
template <class Work>
void OnEnterWithinGuard(int keyCode, Work work)
{
    // Other keys, and Enter while busy, return without taking the guard, so EndBusy is never
    // called unpaired.
    if (keyCode != kEnter || IsBusy()) return;
    BeginBusy();
    work();
    EndBusy();
}

}  // namespace

std::string WorkTimeBetweenText(double startDate, int16_t startSlot, double endDate, int16_t endSlot, int16_t zeroFlag,
                                int16_t daysFlag, int16_t& outSlots, int16_t& outDays)
{
    // The table is built on the start date because WorkSlotsOfDaysBefore indexes it by days
    // counted from there.
    g_WorkTableBaseDate = startDate;
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    int64_t count = 0;
    // When the days before add 0, slots 3 through 5 give 0 + 5 + 1 - 3 = 3; an end before the
    // start gives 0, and zeroFlag -1 keeps the count 0.
    if (zeroFlag != -1) count = std::max<int64_t>(0, WorkSlotsOfDaysBefore(startDate, endDate) + endSlot + 1 - startSlot);
    // Any daysFlag but -1 gives hours, with every slot in outSlots.
    if (daysFlag != -1) {
        outSlots = ClampedToInt16(count);
        outDays = 0;
        return HoursText(count);
    }
    int64_t days = 0, rest = 0;
    std::string text = DaysText(count, days, rest);
    outDays = ClampedToInt16(days);
    outSlots = ClampedToInt16(rest);
    return text;
}

int16_t AnyAlapTask()
{
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t)
            if (GetTask(g_StoreFiles, StoreRecord(s, t)).Asap == 0) return -1;
    return 0;
}

void EditTaskDuration(int keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    // In a time sheet view not in tasks mode the key is dropped, and the guard is released before
    // returning.
    if (IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks") {
        EndBusy();
        return;
    }
    if (keyCode != kEnter) {
        // Typing only marks the entry pending; nothing is committed until Enter.
        g_DurationEditPending = -1;
    } else if (ShowsProjectListTimeLine()) {
        CommitProjectRowDuration();
    } else {
        CommitDurationEntry();
        g_ProjectDirty = -1;
        g_DurationEditPending = 0;
        FocusBox(kTaskDurationBox, false);
    }
    EndBusy();
}

bool KeyMayChangeText(int keyCode, int shift)
{
    // Paste and cut are the chords that change the text; every other chord is a command.
    if (shift & kCtrlMask) return (keyCode == 'V' || keyCode == 'X') && !(shift & kAltMask);
    if (shift & kAltMask) return false;
    switch (keyCode) {
    case kKeyTab: case kKeyShift: case kKeyControl: case kKeyMenu: case kKeyEscape: case kKeyPageUp:
    case kKeyPageDown: case kKeyEnd: case kKeyHome: case kKeyLeft: case kKeyUp: case kKeyRight: case kKeyDown:
    case kKeyInsert: case kCapsLock:
        return false;
    // Every key left over changes the text except the function keys F1 through F24.
    default: return keyCode < kKeyF1 || keyCode > kLastFunctionKey;
    }
}

void KeyDownInDurationBox(int keyCode, int shift)
{
    // Enter always passes, even with modifiers, while other keys pass only when they may edit the
    // text, so navigation never marks an edit pending.
    if (keyCode == kEnter || KeyMayChangeText(keyCode, shift)) EditTaskDuration(keyCode);
}

void EditTaskStartDate(int keyCode)
{
    OnEnterWithinGuard(keyCode, [] {
        // A task with predecessors is refused before anything is committed.
        if (RefuseStartOfLinkedTask()) return;
        CommitStartDateEntry();
        // The start error is shown, but the commit is kept and the project still marked changed.
        if (!g_StartEntryError.empty()) ShowMessage(g_StartEntryError, kOkOnly, "Error");
        g_ProjectDirty = -1;
        FocusBox(kTaskStartDateBox, true);
    });
}

void EditTaskStartTime(int keyCode)
{
    OnEnterWithinGuard(keyCode, [] {
        if (RefuseStartOfLinkedTask()) return;
        // The stored times are read before the commit so that a rejected entry can put them back
        // in the boxes.
        const TaskRecord kept = GetTask(g_SubprojectFiles, g_CurrentTask);
        const int16_t zero = kept.DurationDays + kept.DurationSlots <= 0 ? -1 : 0;
        const std::string startTime = WorkSlotToTimeText(kept.StartSlot, kept.StartDate, 0, zero);
        const std::string endTime = WorkSlotToTimeText(kept.EndSlot, kept.EndDate, -1, zero);
        CommitStartDateEntry();
        if (Main()[kTaskStartTimeBox].text == "error" || !g_StartEntryError.empty()) {
            Main()[kTaskStartTimeBox].text = startTime;
            Main()[kTaskEndTimeBox].text = endTime;
            ShowMessage(kStartOutsideHours, kOkOnly, "Error");
            UndoDateEntry();
        }
        // Focus moves only while the main form is enabled, and the project is marked changed even
        // after an undo.
        if (Main().enabled) FocusBox(kTaskStartTimeBox, true);
        g_ProjectDirty = -1;
    });
}

void EditTaskEnd(int keyCode, const std::string& boxKey)
{
    OnEnterWithinGuard(keyCode, [&boxKey] {
        const TaskRecord kept = GetTask(g_SubprojectFiles, g_CurrentTask);
        // Here a zero-length task is one whose start and end dates and slots are equal.
        const int16_t zero = kept.StartDate == kept.EndDate && kept.StartSlot == kept.EndSlot ? -1 : 0;
        const std::string endDate = ShortDateText(kept.EndDate);
        const std::string endTime = WorkSlotToTimeText(kept.EndSlot, kept.EndDate, -1, zero);
        // Unlike the dates, the duration is kept as the box shows it, not from the record.
        const std::string duration = Main()[kTaskDurationBox].text;
        CommitEndDateEntry();
        if (Main()[kTaskEndDateBox].text == "error" || Main()[kTaskEndTimeBox].text == "error") {
            Main()[kTaskEndTimeBox].text = endTime;
            Main()[kTaskEndDateBox].text = endDate;
            Main()[kTaskDurationBox].text = duration;
            UndoDateEntry();
            return;
        }
        // Only an accepted end recomputes the duration and sets the unit caption from the hours
        // option.
        CommitDurationEntry();
        Main()[kTaskDurationUnit].caption = g_DurationInHours == 0 ? "Days" : "Hours";
        const std::string key = LowerCase(boxKey);
        // boxKey chooses the focus case-insensitively: d the end date, h the end time, anything
        // else leaves the focus where it is.
        if (key == "d") FocusBox(kTaskEndDateBox, true);
        else if (key == "h") FocusBox(kTaskEndTimeBox, true);
        g_ProjectDirty = -1;
    });
}

}  // namespace tw
