#include "planning/ProjectRowEdits.h"

#include "app/Translation.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "store/Workspace.h"

#include <string>

namespace tw {

namespace {

// Notice lines are joined by a line feed and a carriage return.
std::string NoticeText(std::initializer_list<const char*> lines)
{
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first) text += "\n\r";
        text += line;
        first = false;
    }
    return text;
}

const std::string kDetailedScheduleNotice =
    NoticeText({"This Project has a detailed schedule.", "", "Please make all edits in the detailled schedule."});
const std::string kEndDateNotice =
    NoticeText({"This Project has a detailed schedule.", "The End Date shown here is based on the tasks ",
                "in the detail schedule.", "", "Please make all edits in the detailled schedule."});
const std::string kEndTimeNotice =
    NoticeText({"This Project has a detailed schedule.", "The End Time shown here is based on the tasks ",
                "in the detail schedule.", "", "Please make all edits in the detailled schedule."});

bool HasDetailedSchedule() { return g_Subprojects[g_CurrentSubproject].TaskCount > 1; }

// The commits of the main window's task boxes that these edits go through are
// not built yet: Enter puts the stored schedule back into the boxes and
// changes nothing.
void CommitBox(const char* box)
{
    RefreshProjectList(kRefreshPanel);
    ControlState& control = Form(kSummaryForm)[box];
    control.selStart = static_cast<int>(control.text.size());
    SetFocusTo(kSummaryForm, box);
}

void EditOnEnter(int16_t keyCode, const char* box, const std::string& notice)
{
    if (keyCode != kKeyReturn) return;
    if (HasDetailedSchedule()) {
        ShowMessage(notice, kOkOnly, "Notice");
        return;
    }
    CommitBox(box);
}

// Duration and end date refuse a detailed schedule on every key, as the user starts typing.
void EditOnEveryKey(int16_t keyCode, const char* box)
{
    if (HasDetailedSchedule()) {
        ShowMessage(kEndDateNotice, kOkOnly, "Notice");
        return;
    }
    if (keyCode == kKeyReturn) CommitBox(box);
}

}  // namespace

void EditProjectStartDate(int16_t keyCode) { EditOnEnter(keyCode, kStartDateBox, kDetailedScheduleNotice); }
void EditProjectStartTime(int16_t keyCode) { EditOnEnter(keyCode, kStartTimeBox, kDetailedScheduleNotice); }
void EditProjectDuration(int16_t keyCode) { EditOnEveryKey(keyCode, kDurationBox); }
void EditProjectEndDate(int16_t keyCode) { EditOnEveryKey(keyCode, kEndDateBox); }
void EditProjectEndTime(int16_t keyCode) { EditOnEnter(keyCode, kEndTimeBox, kEndTimeNotice); }

}  // namespace tw
