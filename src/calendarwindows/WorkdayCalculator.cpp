/*
 * Works out the date and time reached after a typed amount of working time, starting from a typed
 * date and time in the calendar form's calculator boxes. CalendarDateCalculator reads the start
 * time, then the duration, then the start date, and stops at the first one that fails. Every
 * failure shows a message and, through ReportError, clears both result captions. A valid start
 * time must fall on a working slot of its date. It is then turned into a work slot and advanced by
 * AddWorkSlots. The only state read or written is the form's boxes and captions.
 */
#include "calendarwindows/WorkdayCalculator.h"

#include "start/OptionChecks.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"

#include <cstdint>
#include <string>

namespace tw {

namespace {

// Lines of the multi-line messages end in LF CR, as the program always wrote them.
constexpr const char* kDurationFormatMessage =
    "Invalid Duration Format\n\r\n\rValid Formats Are ;\n\r    xx.yy \n\r    xx.yy d\n\r    xx.yy h\n\r";
constexpr const char* kStartTimeMessage = "Invalid Start Time\n\r\n\rStart Time Not in Work Shift Period.";

void ClearResults()
{
    FormState& form = Form(kCalendarForm);
    form[kCalculatorResultDate].caption.clear();
    form[kCalculatorResultTime].caption.clear();
}

void ReportError(const std::string& message)
{
    ShowMessage(message, kOkOnly, "Error");
    ClearResults();
}

bool ReadStartTime(int16_t& clockSlot)
{
    ControlState& box = Form(kCalendarForm)[kCalculatorStartTime];
    // The text TimeTextToClockSlot returns replaces what was typed; when it is "Error", the box is
    // reset to 08:00 AM instead.
    const std::string text = TimeTextToClockSlot(box.text, clockSlot, 0);
    if (text == "Error") {
        ReportError("Not a Valid Time Format");
        box.text = "08:00 AM";
        return false;
    }
    box.text = text;
    return true;
}

bool ReadDuration(int16_t& days, int16_t& slots)
{
    ControlState& box = Form(kCalendarForm)[kCalculatorDuration];
    // The last argument is -1 when g_DurationInHours is 0 and 0 otherwise; on success the returned
    // text replaces the typed one.
    const std::string text = ParseTypedDuration(box.text, days, slots, g_DurationInHours == 0 ? -1 : 0);
    if (text == "error") {
        ReportError(kDurationFormatMessage);   // the box keeps what was typed
        return false;
    }
    box.text = text;
    return true;
}

// An empty start date (a heading was selected or the month changed) or typed
// text that is not a date cannot be counted from.
bool ReadStartDate(double& date)
{
    if (ParseDateText(Trim(Form(kCalendarForm)[kCalculatorStartDate].text), date)) return true;
    ReportError("Not a valid date entry.");
    return false;
}

void ShowResult(double date, const std::string& time)
{
    FormState& form = Form(kCalendarForm);
    form[kCalculatorResultDate].caption = ShortDateText(date);
    form[kCalculatorResultTime].caption = time;
}

}  // namespace

void CalendarDateCalculator()
{
    int16_t clockSlot = 0, days = 0, slots = 0;
    double date = 0;
    // The || chain stops at the first failing read, so only one message is ever shown per run and
    // the later boxes are left untouched.
    if (!ReadStartTime(clockSlot) || !ReadDuration(days, slots) || !ReadStartDate(date)) return;
    FormState& form = Form(kCalendarForm);
    if (!IsWorkingClockSlot(date, clockSlot)) {
        ReportError(kStartTimeMessage);
        // Afterwards the start box itself reads "Error", and ReportError has already cleared both
        // results.
        form[kCalculatorStartTime].text = "Error";
        return;
    }
    int16_t latest = 0;
    const int16_t workSlot = ClockSlotToWorkSlot(date, clockSlot, latest);
    // A zero duration skips AddWorkSlots and shows the start date with the start box's rewritten
    // text as the result.
    if (days == 0 && slots == 0) {
        ShowResult(date, form[kCalculatorStartTime].text);
        return;
    }
    int16_t endSlot = 0, error = 0;
    const double end = AddWorkSlots(date, workSlot, days, slots, endSlot, error);
    // Only an error of -1 stops here; any other value is shown as an ordinary result.
    if (error == -1) {
        ShowMessage("Cannot Perform Addition", kOkOnly, "Error");
        form[kCalculatorDuration].text = "Error";
        form[kCalculatorResultTime].caption = "Error";   // the result date keeps its text
        return;
    }
    ShowResult(end, WorkSlotToTimeText(endSlot, end, -1, 0));
}

void CalculatorKeyUp(int keyCode)
{
    if (keyCode == kKeyReturn) CalendarDateCalculator();
}

}  // namespace tw
