/*
 * Fills the project list window from the list model and sizes its controls to the window.
 * RefreshProjectList always redraws the caption, the percent box and the Important mark. The all
 * and panel modes also redraw the fields and schedule of g_CurrentSubproject, and every mode
 * except panel redraws the command states, the grid and the title box placed over the selected
 * row. While the grid is refilled, g_SuppressEvents is -1, so KeepTitleBoxOverRow ignores the
 * scrolling that happens meanwhile. LayoutSummaryForm places controls from the amount by which the
 * window exceeds the design size. The callers shown here follow it with a full refresh.
 */
#include "projectlist/ProjectListDisplay.h"

#include "mainwindow/MainControls.h"
#include "app/WindowNames.h"
#include "app/Options.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "files/FileCommands.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/InfoWindows.h"
#include "planning/InfoBarEdits.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectDates.h"
#include "projectlist/SummaryControls.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

// LayoutSummaryForm grows controls by the excess over these sizes. A window of 10600 x 7800 gives
// dw = 1000 and dh = 600, and any smaller dimension gives zero rather than a negative value.
constexpr int kDesignWidth = 9600, kDesignHeight = 7200;   // twips: smaller windows are laid out as this
constexpr int kStatusBarHeight = 300;
constexpr int kNumberColumnWidth = 500;
constexpr int kScrollBarAllowance = 310;                    // title box narrower when the grid scrolls

// Toolbar buttons by number: enabled by every list refresh, disabled by it (the
// "summary" button and the "pert" slot); 6 and 14 are left as they are.
constexpr int kToolbarEnabled[] = {1, 2, 3, 4, 5, 7, 8, 10, 12, 13};
constexpr int kToolbarDisabled[] = {9, 11};
// File menu entries that ShowCommandStates enables on each list refresh.
constexpr const char* kFileMenuEnabled[] = {"m2_Save", "m2_SaveAs", "m2_Export"};
// The choices of the percent box, offered only for a project without a detailed schedule.
constexpr const char* kPercentItems[] = {"100", "75", "50", "25", "0"};

// Reads the task count from the subproject table by its 1-based subproject index.
int TaskCountOf(int s) { return g_Subprojects[s].TaskCount; }
// Two or more tasks count as a detailed schedule. Such a project gets italic grid cells and an
// italic title box, and its percent box is disabled and offered no choices.
bool HasDetailedSchedule(int s) { return TaskCountOf(s) >= 2; }

// Redrawn in every refresh mode: the window caption and the caption of the Contents menu entry.
void ShowCaptions(FormState& form)
{
    ShowSummaryCaption();
    form["m2_Contents"].caption = HelpEntryCaption();
}

// ---- the selected project's panel ----

void ShowFields(FormState& form, int16_t s)
{
    // Field labels are shared by all projects and read from summary record 1. The title and the
    // values come from the selected record s.
    const ProjectSummaryRecord& first = g_ProjectSummaries[1];
    const ProjectSummaryRecord& selected = g_ProjectSummaries[s];
    const std::string* labels[] = {&first.FieldLabel1, &first.FieldLabel2, &first.FieldLabel3, &first.FieldLabel4};
    const std::string* values[] = {&selected.FieldValue1, &selected.FieldValue2, &selected.FieldValue3,
                                   &selected.FieldValue4};
    form[kTitleCopy].text = Trim(selected.Title);
    for (int k = 0; k < kFieldCount; ++k) {
        std::string label = Trim(*labels[k]);
        // An empty label is shown as ':' in both the caption and its editor, so EndLabelEditing
        // copies ':' back rather than an empty text.
        form[ControlName(kFieldLabel, k)].caption = label.empty() ? ":" : label;
        form[ControlName(kFieldLabelEditor, k)].text = label.empty() ? ":" : label;
        form[ControlName(kFieldValue, k)].text = Trim(*values[k]);
    }
    // Without the record's padding: text typed after the blanks would fall beyond the field and be lost.
    form[kCommentsBox].text = TrimRight(selected.Comments);
}

void ShowSchedule(FormState& form)
{
    // Scans tasks 1 through the current project's task count for the earliest start and latest
    // end. Whether the latest end is a milestone is kept in g_LatestEndIsMilestone for other code.
    ProjectSpan span = ScanProjectSpan(g_SubprojectFiles, 1, TaskCountOf(g_CurrentSubproject));
    g_LatestEndIsMilestone = span.latestIsMilestone;
    // Flag in the -1/0 form: -1 when the scanned span has zero length. It is passed to both the
    // time text and the duration text.
    int16_t zeroLength = span.zeroLength ? -1 : 0;
    form[kStartDateBox].text = ShortDateText(span.earliestStart);
    form[kEndDateBox].text = ShortDateText(span.latestEnd);
    form[kStartTimeBox].text = WorkSlotToTimeText(span.earliestSlot, span.earliestStart, 0, zeroLength);
    std::string endTime = ProjectEndTimeText(span);
    form[kEndTimeBox].text = endTime;
    // When the end text reads 12:00 AM, the duration runs to PrevDayWithWork(latestEnd) instead of
    // to latestEnd itself.
    double durationEnd = endTime == "12:00 AM" ? PrevDayWithWork(span.latestEnd) : span.latestEnd;
    // g_DurationInHours 0 means days, and -1 is then passed as the days flag. slots and wholeDays
    // receive outputs that are not used here.
    bool days = g_DurationInHours == 0;
    int16_t slots = 0, wholeDays = 0;
    form[kDurationBox].text = WorkTimeBetweenText(span.earliestStart, span.earliestSlot, durationEnd,
                                                  span.latestWorkedSlot, zeroLength, days ? -1 : 0, slots, wholeDays);
    form[kDurationUnit].caption = days ? "Days" : "Hours";
}

// Colours are taken from the palette boxes on the main window, by index.
long SwatchColour(int index) { return Form(kMainForm)[ControlName(kPaletteBox, index)].backColor; }

void ShowPercentAndImportant(FormState& form, int16_t s)
{
    ControlState& percent = form[kPercentBox];
    percent.items.clear();
    // Only a project without a detailed schedule gets the five choices and an enabled box.
    // Otherwise the box only shows the computed percent.
    bool single = !HasDetailedSchedule(s);
    if (single) percent.items.assign(std::begin(kPercentItems), std::end(kPercentItems));
    // No list item is selected, so the text can show a percent that is not one of the five
    // choices.
    percent.listIndex = -1;
    percent.text = std::to_string(SubprojectPercentComplete(s));
    percent.enabled = single;
    // Important -1 uses swatch 4, and any other value uses swatch 1.
    form[kImportantMark].backColor = SwatchColour(g_ProjectSummaries[s].Important == -1 ? 4 : 1);
}

// ---- toolbar, menus and the list grid ----

void ShowCommandStates(FormState& form, int16_t s)
{
    for (int n : kToolbarEnabled) form[ControlName(kToolbar, n)].enabled = true;
    for (int n : kToolbarDisabled) form[ControlName(kToolbar, n)].enabled = false;
    for (const char* entry : kFileMenuEnabled) form[entry].enabled = true;
    // Up is disabled only at position 1, and Down only at the last position, g_SubprojectCount.
    form[ControlName(kListButton, kUpButton)].enabled = g_ListPosition[s] > 1;
    form[ControlName(kListButton, kDownButton)].enabled = g_ListPosition[s] < g_SubprojectCount;
}

// Row 0 is the header. Each project i is written at its list position g_ListPosition[i], so the
// rows follow list order, not index order. With positions {2, 1} for projects 1 and 2, project 2
// fills row 1.
void FillGrid(const ControlState& control, GridState& grid, int16_t s)
{
    grid.ClearTexts();
    grid.SetCols(2);
    grid.SetRows(g_SubprojectCount + 1);
    grid.SetColWidth(0, kNumberColumnWidth);
    grid.SetColWidth(1, control.width - 600);
    grid.SetText(0, 0, "");
    grid.SetText(0, 1, "Project Name");
    for (int16_t i = 1; i <= g_SubprojectCount; ++i) {
        int row = g_ListPosition[i];
        GridCellState* number = grid.MutableCell(row, 0);
        GridCellState* title = grid.MutableCell(row, 1);
        // A position outside the grid gives null cells, and that project is skipped.
        if (!number || !title) continue;
        // Only the selected project's number is bold. A detailed schedule makes both of the row's
        // cells italic.
        number->bold = i == s;
        number->italic = title->italic = HasDetailedSchedule(i);
        number->text = std::to_string(row);
        title->alignment = kGridLeftTop;
        title->text = Trim(g_ProjectSummaries[i].Title);
        title->bold = false;
    }
}

// The selected row is scrolled wholly into the grid's visible rows, so that the
// title box lying over it stays inside the list.
void KeepRowVisible(const ControlState& control, GridState& grid, int row)
{
    // First clamps topRow into fixedRows..MaxTopRow; the outer max keeps the range valid when
    // MaxTopRow falls below fixedRows. Then a row above is scrolled up to, and for a row below,
    // topRow steps down until that row's bottom edge fits the control height.
    grid.topRow = std::clamp(grid.topRow, grid.fixedRows, std::max(grid.fixedRows, grid.MaxTopRow(control.height)));
    if (row < grid.topRow) grid.topRow = row;
    while (grid.topRow < row && grid.RowPos(row) + grid.RowHeight(row) > control.height) ++grid.topRow;
}

// The title box is an editable box laid over the title cell of the selected row, holding the
// cell's text, with the caret at the end and the focus. Typing there edits the title in place.
void PlaceTitleBox(FormState& form, int16_t s)
{
    ControlState& control = form[kProjectGrid];
    GridState& grid = control.grid;
    int row = g_ListPosition[s];
    KeepRowVisible(control, grid, row);
    ControlState& box = form[kTitleBox];
    box.visible = true;
    box.left = control.left + grid.ColPos(1);
    box.top = control.top + grid.RowPos(row);
    box.width = grid.ColWidth(1);
    // When the rows plus one do not fit, the box is narrowed by kScrollBarAllowance. With 10
    // projects and a row height of 240, 2880 twips are needed, so a grid 2500 high narrows the
    // box.
    if (control.height < (g_SubprojectCount + 2) * grid.RowHeight(0)) box.width -= kScrollBarAllowance;
    box.height = grid.RowHeight(row);
    box.text = grid.Text(row, 1);
    box.fontItalic = HasDetailedSchedule(s) ? 1 : 0;
    box.selStart = static_cast<int>(box.text.size());
    box.selLength = 0;
    SetFocusTo(kSummaryForm, kTitleBox);
}

void ShowList(FormState& form, int16_t s)
{
    // At -1, KeepTitleBoxOverRow returns at once while the grid is refilled and scrolled. The flag
    // is set back to 0 at the end.
    g_SuppressEvents = -1;
    ShowCommandStates(form, s);
    ControlState& control = form[kProjectGrid];
    FillGrid(control, control.grid, s);
    PlaceTitleBox(form, s);
    g_SuppressEvents = 0;
}

}  // namespace

// The mode is taken by reference but only read. Panel mode returns before the list, and list mode
// skips the fields and schedule but still updates the percent and Important mark.
void RefreshProjectList(int16_t& mode)
{
    FormState& form = Form(kSummaryForm);
    int16_t s = g_CurrentSubproject;
    ShowCaptions(form);
    if (mode == kRefreshAll || mode == kRefreshPanel) {
        ShowFields(form, s);
        ShowSchedule(form);
    }
    ShowPercentAndImportant(form, s);
    if (mode == kRefreshPanel) return;
    ShowList(form, s);
}

void ShowSummaryCaption()
{
    Form(kSummaryForm).caption =
        ShownProjectName() + "  /  " + g_ProgramTitle + " Version " + g_VersionText + g_VersionSuffix;
}

void RefreshProjectList(RefreshMode mode)
{
    // Copies the enum into an int16_t so that the reference overload can be called.
    int16_t value = mode;
    RefreshProjectList(value);
}

// Offsets are fixed twips of the design; dw and dh add the window's excess size.
void LayoutSummaryForm()
{
    FormState& form = Form(kSummaryForm);
    // The status bar height is fixed first, because the heights below subtract it.
    int statusHeight = form[kStatusBar].height = kStatusBarHeight;
    CurrentServices().Yield();
    // A window 9000 wide gives dw = 0, so controls keep their design places.
    int dw = std::max(form.width, kDesignWidth) - kDesignWidth;
    int dh = std::max(form.height, kDesignHeight) - kDesignHeight;
    ControlState& list = form[kListFrame];
    ControlState& panel = form[kPanelFrame];
    list.width = dw + 3675;
    panel.left = dw + 3780;
    // Labels and editors share left 100, and each value starts 50 twips right of its editor.
    for (int k = 0; k < kFieldCount; ++k) {
        ControlState& editor = form[ControlName(kFieldLabelEditor, k)];
        form[ControlName(kFieldLabel, k)].left = editor.left = 100;
        form[ControlName(kFieldValue, k)].left = editor.width + editor.left + 50;
    }
    form[kEditFieldNamesButton].left = form[kCommentsBox].left = form[kCommentsCaption].left = 100;
    form[kPanelRule].x1 = 100;
    form[kPanelRule].x2 = 5400;
    ControlState& grid = form[kProjectGrid];
    grid.width = dw + 3435;
    grid.grid.SetColWidth(1, grid.width - 300);
    // At design height, dh = 0: list and panel are 5235 - 300 = 4935 high, and the comments box is
    // 2295.
    list.height = panel.height = dh + 5235 - statusHeight;
    form[kCommentsBox].height = dh + 2595 - statusHeight;
    const ControlState& add = form[ControlName(kListButton, kAddButton)];
    // The grid fills the frame below the Add button, leaving a 100 twip gap.
    grid.height = list.height - add.height - add.top - 100;
    ShowHintBar("", "");
}

}  // namespace tw
