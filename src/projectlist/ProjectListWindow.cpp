/*
 * Handles the user's work in the project list window. A change of project always runs in one
 * order: first the shown texts and title of the project left are stored, then SelectProject loads
 * the new one, makes task 1 current and renumbers, and then the window is laid out or refreshed.
 * Edits made by keys are wrapped in StoreChangesProject, and a reported change sets g_ProjectDirty
 * to -1. That flag decides in CloseSummaryForm between the save question and the exit question.
 * Ctrl+S is handled by SaveOnCtrlS from each control's own key handler, and by SummaryFormKeyUp
 * only for controls outside kCtrlSControls.
 */
#include "projectlist/ProjectListWindow.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "start/Startup.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "start/WindowPlacement.h"
#include "files/FileCommands.h"
#include "files/WindowHandOver.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectDates.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/ProjectPanel.h"
#include "projectlist/ProjectSorter.h"
#include "projectlist/ProjectTemplates.h"
#include "projectlist/SummaryControls.h"
#include "store/Paging.h"
#include "project/ProjectFileWriter.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

// Key code that SaveOnCtrlS tests together with kCtrlMask.
constexpr int kKeyS = 'S';
// windowState values compared in SummaryFormResized, where 0 is the normal state.
constexpr int kMaximised = 2, kMinimised = 1;

// The controls that answer Ctrl+S themselves; elsewhere the window does.
constexpr const char* kCtrlSControls[] = {kProjectGrid, kTitleBox, kFieldValue, kCommentsBox, kPercentBox,
                                          kStartDateBox,       kStartTimeBox, kDurationBox, kEndDateBox, kEndTimeBox};

// Hints by control (array bases serve every element); "-" leaves the hint as it is.
struct HintEntry {
    const char* control;
    const char* hint;
};
constexpr HintEntry kHints[] = {
    {"", " "},
    {kPanelFrame, ""},
    {kProjectGrid, ""},
    {kToolbar, ""},
    {kTitleBox, "Enter project title here or double-click for detail schedule."},
    {kProjectButtonNames[kAddButton], "Click to create a new project entry."},
    {kProjectButtonNames[kDeleteButton], "Click to delete highlighted project."},
    {kProjectButtonNames[kTemplatesButton], "Click to export the highlighted project to a separate file."},
    {kProjectButtonNames[kUpButton], "-"},
    {kProjectButtonNames[kDownButton], "-"},
    {kImportantMark, "Click to indicate project as 'Important'."},
    {kFieldLabelEditor, "Make edits then press ENTER or TAB or click somewhare else on the screen."},
    {kCommentsBox, "Comments/description of Project (up to 1000 characters.)"},
    {kStartDateBox, "Click here to activate Start-Date-Picker"},
    {kStartTimeBox, "Click here to activate Start-Hour-Picker"},
    {kEndDateBox, "Click here to activate End-Date-Picker"},
    {kEndTimeBox, "Click here to activate End-Hour-Picker"},
    {kPercentCaption, "Select % Complete from list or type in a value 0-100"},
};

// Grid rows 1..g_SubprojectCount hold projects, and row 0 is the header.
bool IsListRow(int row) { return row >= 1 && row <= g_SubprojectCount; }

// Loads the project into the working files, makes task 1 current and renumbers. The caller must
// store the project left beforehand.
void SelectProject(int16_t project)
{
    g_CurrentSubproject = project;
    LoadSubproject(g_CurrentSubproject);
    g_CurrentTask = 1;
    RenumberTasks();
}

// The title box's text is the selected project's name (20 characters) and title.
void StoreTypedTitle()
{
    // The same trimmed text is fitted by FixedText to kSubprojectNameWidth for the name and to
    // kSummaryTitleWidth for the title.
    std::string title = Trim(Form(kSummaryForm)[kTitleBox].text);
    g_Subprojects[g_CurrentSubproject].Name = FixedText(title, kSubprojectNameWidth);
    g_ProjectSummaries[g_CurrentSubproject].Title = FixedText(title, kSummaryTitleWidth);
}

// A field label's hint names that label. A value's hint names its editor's text while label
// editing is on (editor 0 visible), else the label's caption. Any other base follows the duration
// unit caption.
std::string DynamicHint(const std::string& base, int index)
{
    FormState& form = Form(kSummaryForm);
    if (base == kFieldLabel)
        return "To edit label [ " + Trim(form[ControlName(kFieldLabel, index)].caption) + " ], click it.";
    if (base == kFieldValue) {
        bool editing = form[ControlName(kFieldLabelEditor, 0)].visible;
        return "Information for " + (editing ? form[ControlName(kFieldLabelEditor, index)].text
                                             : form[ControlName(kFieldLabel, index)].caption);
    }
    bool days = LowerCase(Trim(form[kDurationUnit].caption)) == "days";
    return days ? "Enter duration in days (fractions are OK.)" : "Enter duration in hours (fractions are OK.)";
}

}  // namespace

void LoadSummaryForm()
{
    RestoreProjectListPlacement();
    FormState& form = Form(kSummaryForm);
    // Field values get Tab order 1..kFieldCount, and the comments box the number after them.
    for (int k = 0; k < kFieldCount; ++k) form[ControlName(kFieldValue, k)].tabIndex = k + 1;
    form[kCommentsBox].tabIndex = kFieldCount + 1;
    g_FieldLabelsEditing = 0;
    CurrentServices().Yield();
    TranslateForm(kSummaryForm);
    form[kListFrame].caption = TranslateText("List of Projects");
    form[kPanelFrame].caption = TranslateText("Information on selected project");
    form[kScheduleFrame].caption = TranslateText("Schedule of selected project");
}

void SummaryFormResized()
{
    FormState& form = Form(kSummaryForm);
    // Maximised sets -1 and normal sets 0, while a minimise leaves the flag as it was. Only the
    // normal state records the size.
    if (form.windowState == kMaximised) g_MainMaximized = -1;
    else if (form.windowState != kMinimised) g_MainMaximized = 0;
    if (form.windowState == 0) {
        g_SummaryWidth = form.width;
        g_SummaryHeight = form.height;
    }
    LayoutSummaryForm();
    RefreshProjectList(kRefreshAll);
}

bool CloseSummaryForm()
{
    // The notes window is flushed before g_ProjectDirty is read.
    FlushNotesWindow();
    if (g_ProjectDirty == 0) {
        // With no changes, Yes exits and any other answer keeps the window open.
        if (ShowMessage("Close Project and Exit Program?", kYesNo, "Exit?") != kAnswerYes) return false;
        MarkOpenFile(0);
        ExitProgram();
        return true;
    }
    // Every changed project is asked about, the default one too: its edits would be lost.
    int answer = ShowMessage("Save Changes to " + g_ProjectName + " ?", kYesNoCancel, "Save?");
    if (answer == kAnswerCancel) return false;
    // Cleared before the save and exit. If the save fails, it is set back to -1 and the window
    // stays open.
    MarkOpenFile(0);
    // No skips the save and exits. Yes exits only when SaveProjectBeforeExit succeeds.
    if (answer == kAnswerYes && !SaveProjectBeforeExit()) {
        MarkOpenFile(-1);
        return false;
    }
    ExitProgram();
    return true;
}

void SelectProjectAtGridRow()
{
    // A row outside the list, the project already selected, or an out-of-range entry in
    // g_ListOrder does nothing.
    int row = Form(kSummaryForm)[kProjectGrid].grid.row;
    if (!IsListRow(row)) return;
    int16_t project = g_ListOrder[row];
    if (project == g_CurrentSubproject || project < 1 || project > g_SubprojectCount) return;
    // Guarded: a key typed while the layout yields must not reach the title box,
    // which still shows the title of the project left.
    BeginBusy();
    // The shown texts and title copy go into the project left before StoreSubproject writes it.
    // Only then is the new project loaded.
    StoreShownSummaryTexts();
    StoreNameFromTitleCopy();
    StoreSubproject(g_CurrentSubproject);
    SelectProject(project);
    LayoutSummaryForm();
    RefreshProjectList(kRefreshAll);
    EndBusy();
}

void TitleBoxKeyUp(int keyCode, int shift)
{
    // pos is taken before the store, so the row move is relative to the row typed in.
    int pos = g_ListPosition[g_CurrentSubproject];
    // True when the stored data changed. The lambda stores the typed title (only while pos is a
    // list row) and commits the panel edits.
    const bool changed = StoreChangesProject([pos] {
        if (pos <= g_SubprojectCount) StoreTypedTitle();
        CommitSummaryEdits();
    });
    int next = 0;
    // Return or Down on the last row, and Up on row 1, stay put. With 3 projects, pos 3 and Down,
    // next stays 0 and nothing reloads.
    if ((keyCode == kKeyReturn || keyCode == kKeyDown) && pos < g_SubprojectCount) next = pos + 1;
    if (keyCode == kKeyUp && pos > 1) {
        StoreTypedTitle();
        next = pos - 1;
    }
    if (next != 0) {
        // CommitSummaryEdits has stored the project left, so the next one loads without storing.
        SelectProject(g_ListOrder[next]);
        RefreshProjectList(kRefreshAll);
    }
    if (changed) g_ProjectDirty = -1;
    // Task 1 is made current again even when no row changed.
    g_CurrentTask = 1;
    SaveOnCtrlS(keyCode, shift, kTitleBox);
}

void TypeIntoTitleBox(int character)
{
    ControlState& box = Form(kSummaryForm)[kTitleBox];
    // Only characters 32..255, other than 127, are taken. Nothing is added while the box is hidden
    // or disabled, or while a command is busy.
    bool typed = character >= 32 && character <= 255 && character != 127;
    if (!typed || !box.visible || !box.enabled || IsBusy()) return;
    box.text += static_cast<char>(character);
    box.selStart = static_cast<int>(box.text.size());
    box.selLength = 0;
    SetFocusTo(kSummaryForm, kTitleBox);
    // Key code 0 means no row move and no Ctrl+S, only the store and the change mark.
    TitleBoxKeyUp(0, 0);   // stored and marked changed as every key typed in the box
}

void OpenDetailSchedule()
{
    // Panel edits are committed before the planning view opens, and this window is recorded as its
    // caller.
    CommitSummaryEdits();
    g_CallerForm = kSummaryForm;
    int16_t showMainWindow = 0;
    OpenPlanningView(showMainWindow);
}

void KeepTitleBoxOverRow()
{
    // Skipped while ShowList is refilling and scrolling the grid.
    if (g_SuppressEvents == -1) return;
    FormState& form = Form(kSummaryForm);
    ControlState& control = form[kProjectGrid];
    const GridState& grid = control.grid;
    // Counts the rows from topRow that are visible within the control's height.
    int visible = 0;
    for (int r = grid.topRow; r < grid.Rows(); ++r)
        if (grid.RowIsVisible(r, control.height)) ++visible;
    int pos = g_ListPosition[g_CurrentSubproject];
    int top = grid.topRow;
    ControlState& box = form[kTitleBox];
    // The box hides when the selected row lies above topRow or below the last visible row. With
    // topRow 3 and 5 visible rows, pos 8 > 7 hides it.
    if (pos > top + visible - 1 || pos < top) {
        box.visible = false;
        return;
    }
    box.visible = true;
    // The height of row 1 is used for every row. With pos 5, top 3 and height 240, the box sits 50
    // + 720 below the grid's top, the one extra row being the header.
    box.top = control.top + 50 + (pos + 1 - top) * grid.RowHeight(1);
}

bool SaveOnCtrlS(int keyCode, int shift, const std::string& focusControl)
{
    // Ctrl alone: a shift value other than kCtrlMask returns false.
    if (keyCode != kKeyS || shift != kCtrlMask) return false;
    // A save in the middle of a busy command would write a half-updated project.
    if (IsBusy()) return true;
    g_CallerForm = kSummaryForm;
    SaveProjectFile();
    SetFocusTo(kSummaryForm, focusControl);
    return true;
}

void SummaryFormKeyUp(int keyCode, int shift, const std::string& activeControl)
{
    std::string base;
    int index = -1;
    SplitControlName(activeControl, base, index);
    // Controls that call SaveOnCtrlS from their own handlers return here, so the save does not run
    // twice.
    for (const char* control : kCtrlSControls)
        if (base == control) return;
    SaveOnCtrlS(keyCode, shift, kTitleBox);
}

void ShowControlHint(const std::string& control)
{
    std::string base;
    int index = -1;
    SplitControlName(control, base, index);
    // These bases get a hint built from the current labels or unit, not a fixed text.
    if (base == kFieldLabel || base == kFieldValue || base == kDurationBox) {
        ShowHintBar(DynamicHint(base, index), "");
        return;
    }
    for (const HintEntry& entry : kHints) {
        // Matched on the full name or the base. "-" keeps the shown hint but still ends the
        // search.
        if (control != entry.control && base != entry.control) continue;
        if (std::string(entry.hint) != "-") ShowHintBar(entry.hint, "");
        return;
    }
}

void ResetProjectListState()
{
    g_FieldLabelsEditing = 0;
    g_LatestEndIsMilestone = 0;
    ResetProjectSorterState();
    ResetProjectTemplateState();
}

}  // namespace tw
