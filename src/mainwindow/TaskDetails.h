// The task-details panel: the selected task shown in the main window's info
// bar (Picture2 and the percent box Combo2), the notes window F_NOTES and the
// current row of the Timeline window's task grid; emptied when no task is selected.
// Entry points: ShowTaskDetails, ClearTaskDetails (the text typed into the notes
// window lives in planning/PendingNotes); BuildTaskDetails computes what they show.
#pragma once

#include "planning/PendingNotes.h"
#include "store/Records.h"
#include "store/Workspace.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tw {


// Everything the panel shows for one task, computed from its records.
struct TaskDetailsModel {
    std::string taskId;          // Label15: display number
    std::string number;          // Label9: the record's Number
    std::string name;            // Text4: trimmed name
    std::string duration;        // Text5
    std::string startDate;       // Text6
    std::string startTime;       // Text3
    std::string endDate;         // Text7
    std::string endTime;         // Text8
    std::string startCaption;    // Label7: "Start:" or "LateStart:"
    std::string predecessors;    // Label12
    std::string cost;            // Label16: money text and one blank
    std::string notesPreview;    // Label13
    std::string notesCaption;    // F_NOTES caption
    std::string notesText;       // F_NOTES Text1
    bool important = false;      // Label34 takes the red palette colour
    bool startEditable = true;   // Text6 and Text3: only without predecessors
    bool percentLocked = false;  // Combo2: a summary task of a project with a detailed schedule
    int16_t percent = 0;         // Combo2's text
    int16_t notesButtonMode = 1; // 1 no notes, 2 notes
};

TaskDetailsModel BuildTaskDetails(int16_t task);

// Label12: the display numbers of predecessor slots 1..5 joined by ", "; a
// predecessor in another subproject shows as "[L]" and is followed by "," only.
std::string PredecessorListText(const TaskLinksRecord& links, const std::function<std::string(int16_t)>& taskId);
// "Task: " and the first 30 characters of the trimmed name, "..." when it is longer.
std::string NotesWindowCaption(const std::string& name);
// Label13: the first 40 characters of the notes, trimmed, control characters dropped.
std::string NotesPreviewText(const std::string& notes);
// The notes as the edit box holds them: the stored text without its blank padding
// and without the control characters a text box cannot show (TAB, CR and LF stay).
std::string NotesEditText(const std::string& notes);
// The end date shown: an end at midnight ("12:00 AM") of a task with a duration
// moves to the next day with working time.
double ShownEndDate(double endDate, const std::string& endTimeText, bool milestone);

void ShowTaskDetails(int16_t& task);
void ClearTaskDetails();
// An open notes window shows no task: "(None Selected)", empty and disabled.
void ClearNotesWindow();
// The date that many working days later; whatever the calendar does to the date reaches the caller.
double ShiftDateByCalendar(double& date, int16_t days);
void ResetTaskDetailsState();

}  // namespace tw
