/*
 * Fills the main window's info bar, the notes window and the Timeline window's task row from one
 * task's stored records. BuildTaskDetails reads the task, its links and its notes and turns them
 * into display texts in a TaskDetailsModel. ShowTaskDetails first writes back any pending notes
 * edit, then builds the model and hands it to the fill routines. ClearTaskDetails empties the same
 * controls when no task is selected. g_NotesTask and g_NotesShownText record which task and text
 * the notes window shows, so an edit is saved to that task before the window moves on.
 */
#include "mainwindow/TaskDetails.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "costs/Costs.h"
#include "mainwindow/MainControls.h"
#include "planning/OutlineNumbering.h"
#include "planning/TaskNotes.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/LinkControls.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"

namespace tw {


namespace {

// The list the percent box offers when the percent may be edited.
constexpr const char* kPercentChoices[] = {"100", "75", "50", "25", "0"};
constexpr size_t kNotesCaptionChars = 30;
constexpr size_t kNotesPreviewChars = 40;
// The info-bar controls that show a task and take input (or show it enabled) while one is selected.
constexpr const char* kTaskFields[] = {kTaskNumberLabel, kTaskStartTimeBox, kTaskNameBox, kTaskDurationBox, kTaskStartDateBox, kTaskEndDateBox, kTaskEndTimeBox,
                                       kPredecessorsLabel, kNotesPreviewLabel, kOutlineNumberLabel, kTaskCostLabel};
// Columns of the Timeline window's task grid that show the dates and times.
constexpr int16_t kGridStartDate = 3, kGridStartTime = 4, kGridEndDate = 5, kGridEndTime = 6;

std::string Digits(long long value) { return Trim(StrInt(value)); }

bool IsFormVisible(const char* name)
{
    const FormState* form = FindForm(name);
    return form && form->visible;
}

// Codes below 32 and 127 (DEL).
bool IsControlCharacter(unsigned char c) { return c < 32 || c == 127; }

bool AnyPredecessor(const TaskLinksRecord& links)
{
    // Slots 1 to 5 are read; any positive value counts, link values above 200 included.
    for (int slot = 1; slot <= 5; ++slot)
        if (links.Slot[slot] > 0) return true;
    return false;
}

std::string ShownDuration(const TaskRecord& record)
{
    // In days mode only the whole days are shown and the slots are ignored.
    if (g_HoursMode == 0) return Digits(record.DurationDays);
    return DurationText(record.DurationDays, record.DurationSlots);
}

void FillDates(TaskDetailsModel& details, const TaskRecord& record)
{
    // A task with no days and no slots is a milestone.
    bool milestone = record.DurationDays + record.DurationSlots <= 0;
    details.startDate = ShortDateText(record.StartDate);
    details.startTime = WorkSlotToTimeText(record.StartSlot, record.StartDate, 0, 0);
    details.endTime = WorkSlotToTimeText(record.EndSlot, record.EndDate, -1, milestone ? -1 : 0);
    // The end date may move to the next working day when the end time reads midnight; see
    // ShownEndDate.
    details.endDate = ShortDateText(ShownEndDate(record.EndDate, details.endTime, milestone));
}

// On the project list's summary subproject task n stands for the project in list
// row n; a project with more than one task keeps its percent in its own schedule.
bool IsSummaryTaskOfDetailedProject(int16_t task)
{
    if (g_CurrentSubproject <= g_SubprojectCount) return false;
    if (task < 1 || task >= static_cast<int>(g_ListOrder.size())) return false;
    int16_t project = g_ListOrder[task];
    if (project < 1 || project >= static_cast<int>(g_Subprojects.size())) return false;
    // More than one task means the project's percent comes from its own schedule, so the box is
    // locked.
    return g_Subprojects[project].TaskCount > 1;
}

// Colours are taken from the palette boxes on the main form: index 4 for an important task, index
// 1 otherwise.
long PaletteColor(int index) { return Form(kMainForm)[ControlName(kPaletteBox, index)].backColor; }

// Writes the notes window's text back into the notes of the task it shows.
void SavePendingNotes()
{
    std::string text;
    // When EditedNotesText returns false nothing is written. Otherwise the text is trimmed on the
    // right, its line breaks are converted for storage, and it is stored on g_NotesTask.
    if (!EditedNotesText(text)) return;
    PutNotes(g_SubprojectFiles, g_NotesTask, TaskNotesRecord{StoredLineBreaks(TrimRight(text))});
    g_NotesShownText = text;
    CurrentServices().Yield();
}

void ShowNotesWindow(int16_t task, const TaskDetailsModel& details)
{
    // With the notes window hidden, the task is forgotten so that no later save writes to it.
    if (!IsFormVisible(kNotesForm)) {
        g_NotesTask = 0;
        return;
    }
    FormState& notes = Form(kNotesForm);
    notes.enabled = true;
    notes.caption = details.notesCaption;
    notes[kNotesBox].text = details.notesText;
    notes[kNotesBox].selStart = static_cast<int>(details.notesText.size());
    g_NotesTask = task;
    g_NotesShownText = details.notesText;
}

void FillPercentBox(const TaskDetailsModel& details)
{
    ControlState& box = Form(kMainForm)[kTaskPercentBox];
    box.items.clear();
    // listIndex -1 selects no entry; the text alone shows the percent. A locked box stays disabled
    // with an empty list, and g_PercentComplete is left unchanged.
    box.listIndex = -1;
    box.text = Digits(details.percent);
    box.enabled = !details.percentLocked;
    if (details.percentLocked) return;
    box.items.assign(std::begin(kPercentChoices), std::end(kPercentChoices));
    g_PercentComplete = details.percent;
}

void FillTaskTexts(const TaskDetailsModel& details)
{
    FormState& main = Form(kMainForm);
    main[kTaskImportantMark].backColor = PaletteColor(details.important ? 4 : 1);
    main[kTaskNumberLabel].caption = details.number;
    main[kTaskNameBox].text = details.name;
    main[kTaskDurationBox].text = details.duration;
    for (const char* name : kTaskFields) main[name].enabled = true;
    main[kStartCaption].caption = details.startCaption;
    main[kPredecessorsLabel].caption = details.predecessors;
    main[kNotesPreviewLabel].caption = details.notesPreview;
    main[kOutlineNumberLabel].caption = details.taskId;
    main[kTaskCostLabel].caption = details.cost;
    // The notes button gets mode 1 when the preview is empty and 2 when it holds text.
    SetNotesButtonState(-1, details.notesButtonMode);
}

// The date and time boxes are written only while their window shows.
void FillDateFields(const TaskDetailsModel& details)
{
    FormState& main = Form(kMainForm);
    // The start cells are written only in tasks mode with the window visible; the end cells depend
    // on IsTimelineTaskViewShown.
    if (g_TimelineMode == "tasks" && IsFormVisible(kTimelineForm)) {
        SetTimelineGridCell(kGridStartDate, details.startDate);
        SetTimelineGridCell(kGridStartTime, details.startTime);
    }
    if (IsTimelineTaskViewShown()) {
        SetTimelineGridCell(kGridEndTime, details.endTime);
        SetTimelineGridCell(kGridEndDate, details.endDate);
    }
    if (main.visible) {
        main[kTaskStartDateBox].text = details.startDate;
        main[kTaskStartTimeBox].text = details.startTime;
        main[kTaskEndTimeBox].text = details.endTime;
        main[kTaskEndDateBox].text = details.endDate;
    }
    // Set whether or not the main window shows: the start fields can be edited only for a task
    // without predecessors.
    main[kTaskStartDateBox].enabled = main[kTaskStartTimeBox].enabled = details.startEditable;
}

void ClearPredecessorEditorEntry()
{
    const FormState* preds = FindForm(kPredecessorForm);
    // The predecessor form may not exist or may lack the list; only the first entry is emptied.
    if (!preds || !preds->Has(kPredecessorEntries)) return;
    std::vector<std::string>& items = Form(kPredecessorForm)[kPredecessorEntries].items;
    if (!items.empty()) items[0].clear();
}

// The Timeline window's refresh may move the selection; the panel's caller keeps its own.
void RefreshTimelineKeepingTask()
{
    if (!IsFormVisible(kTimelineForm)) return;
    // The current task is saved before the refresh and restored after it.
    int16_t current = g_CurrentTask;
    RefreshTimelineWindow();
    g_CurrentTask = current;
}

void ClearInfoBar()
{
    FormState& main = Form(kMainForm);
    main[kTaskImportantMark].backColor = PaletteColor(1);
    ControlState& box = main[kTaskPercentBox];
    // The list is refilled even though the box is disabled, so the choices are ready when a task
    // is selected.
    box.items.assign(std::begin(kPercentChoices), std::end(kPercentChoices));
    box.listIndex = -1;
    box.text.clear();
    box.enabled = false;
    for (const char* name : kTaskFields) {
        main[name].caption.clear();
        main[name].text.clear();
        main[name].enabled = false;
    }
    // Restores the default caption, which a task set to ALAP changes to "LateStart:".
    main[kStartCaption].caption = "Start:";
}

void ClearTimelineRow()
{
    if (!IsFormVisible(kTimelineForm)) return;
    for (int16_t col : {kGridStartDate, kGridStartTime, kGridEndDate, kGridEndTime}) SetTimelineGridCell(col, "");
}

}  // namespace

void ClearNotesWindow()
{
    if (!IsFormVisible(kNotesForm)) return;
    FormState& notes = Form(kNotesForm);
    notes.caption = "Task: (None Selected)";
    notes[kNotesBox].text.clear();
    notes[kNotesBox].selStart = 0;
    notes.enabled = false;
    g_NotesShownText.clear();
}

// Values 1 to 200 give the task's id followed by ", "; values above 200 give "[L],"; zero and
// negative values are skipped. The trailing separator is then dropped. Example: slots 3, 250, 7
// give id(3) + ", [L]," + id(7); a list ending in a link ends "[L]".
std::string PredecessorListText(const TaskLinksRecord& links, const std::function<std::string(int16_t)>& taskId)
{
    std::string text;
    for (int slot = 1; slot <= 5; ++slot) {
        int16_t value = links.Slot[slot];
        if (value >= 1 && value <= 200) text += taskId(value) + ", ";
        else if (value > 200) text += "[L],";
    }
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ", ") == 0) text.resize(text.size() - 2);
    else if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

std::string NotesWindowCaption(const std::string& name)
{
    std::string trimmed = Trim(name);
    // Example: a 35-character name shows its first 30 characters followed by "...".
    std::string caption = "Task: " + trimmed.substr(0, kNotesCaptionChars);
    if (trimmed.size() > kNotesCaptionChars) caption += "...";
    return caption;
}

// Accented and other characters above 126 are shown: only what a one-line label
// cannot show (line breaks, tabs, other control characters) is dropped.
std::string NotesPreviewText(const std::string& notes)
{
    std::string preview;
    // The 40 characters are taken before trimming and filtering, so the preview can come out
    // shorter than 40.
    for (char c : Trim(notes.substr(0, kNotesPreviewChars)))
        if (!IsControlCharacter(static_cast<unsigned char>(c))) preview += c;
    return preview;
}

std::string NotesEditText(const std::string& notes)
{
    std::string text;
    for (char c : notes) {
        auto code = static_cast<unsigned char>(c);
        // Tab, CR and LF are kept for the multi-line box; other control characters are dropped,
        // and trailing blanks are trimmed.
        if (!IsControlCharacter(code) || c == '\t' || c == '\r' || c == '\n') text += c;
    }
    return TrimRight(text);
}

double ShownEndDate(double endDate, const std::string& endTimeText, bool milestone)
{
    // An end time of exactly "12:00 AM" on a task with duration is shown on
    // NextDayWithWork(endDate, 1).
    if (endTimeText == "12:00 AM" && !milestone) return NextDayWithWork(endDate, 1);
    return endDate;
}

TaskDetailsModel BuildTaskDetails(int16_t task)
{
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
    std::string notes = GetNotes(g_SubprojectFiles, task).Text;
    TaskDetailsModel details;
    details.taskId = TaskIdText(task);
    details.number = Digits(record.Number);
    details.name = Trim(record.Name);
    details.duration = ShownDuration(record);
    FillDates(details, record);
    // A task whose Asap field is 0 is labelled with its late start.
    details.startCaption = record.Asap != 0 ? "Start:" : "LateStart:";
    details.predecessors = PredecessorListText(links, TaskIdText);
    details.startEditable = !AnyPredecessor(links);
    // The cost is resource cost plus expenditure cost, formatted with 0 as the second argument and
    // followed by a space.
    details.cost = FormatCurrencyAmount(TaskResourceCost(task) + TaskExpenditureCost(task), 0) + " ";
    details.notesPreview = NotesPreviewText(notes);
    details.notesButtonMode = details.notesPreview.empty() ? 1 : 2;
    details.notesCaption = NotesWindowCaption(record.Name);
    details.notesText = NotesEditText(notes);
    // Important is stored as -1 for true.
    details.important = record.Important == -1;
    details.percent = GetPercentComplete(g_SubprojectFiles, task);
    details.percentLocked = IsSummaryTaskOfDetailedProject(task);
    return details;
}

void ShowTaskDetails(int16_t& task)
{
    // While g_RefillPercentList is 0 the whole refresh is skipped, clearing included.
    if (g_RefillPercentList == 0) return;
    if (task < 1) {
        ClearTaskDetails();
        return;
    }
    // Runs before ShowNotesWindow changes g_NotesTask, so a pending edit is stored on the task it
    // was made for.
    SavePendingNotes();
    TaskDetailsModel details = BuildTaskDetails(task);
    ShowNotesWindow(task, details);
    FillPercentBox(details);
    FillTaskTexts(details);
    FillDateFields(details);
    ClearPredecessorEditorEntry();
    RefreshTimelineKeepingTask();
}

void ClearTaskDetails()
{
    SavePendingNotes();
    // The task is forgotten after the save, so later edits are not written to the old task.
    g_NotesTask = 0;
    ClearNotesWindow();
    ClearInfoBar();
    ClearTimelineRow();
}

// The date is moved by the given number of working days through AdvanceWorkingDays.
double ShiftDateByCalendar(double& date, int16_t days) { return AdvanceWorkingDays(date, days); }

void ResetTaskDetailsState() { ForgetNotesTask(); }

}  // namespace tw
