/*
 * Builds the Timeline window's row table g_TimelineRows and writes the grid from it, in one of
 * three content modes chosen by g_TimelineMode. FillTimelineGridRows rebuilds the table: tasks
 * with outline items and blank rows taken from the Gantt row map, plain resources, or each
 * resource followed by the tasks that name it. FillTimelineGridHeaders then shapes the grid, sets
 * widths and headings and copies the rows into cells, and SetUpTimelineGrid prepares the grid and
 * the fixed controls beforehand. Entry 0 of the table is never filled, so rows run
 * 1..g_TimelineRowCount, and readers bound themselves by HeldTimelineRows because the count can
 * run ahead of the table. g_TimelineColumnVisible turns a hidden column into a zero width.
 */
#include "timeline/TimelineRows.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "charts/GanttChart.h"
#include "costs/ResourceList.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/TaskDetails.h"
#include "planning/OutlineNumbering.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace tw {

// Starts with only the unused entry 0; every fill reassigns it to count + 1 entries.
std::vector<TimelineRowRecord> g_TimelineRows(1);
int16_t g_TimelineRowCount = 0;
// Value-initialised to all false, so every column counts as hidden until ShowEveryTimelineColumn
// runs from the geometry set-up or ResetTimelineRows.
std::array<std::array<bool, kTimelineMaxColumns>, 3> g_TimelineColumnVisible{};

namespace {

// Floor for the grid's row count in FillTimelineGridHeaders; ResetInteraction in the scale code
// starts the row limit at the same 400.
constexpr int kMinimumGridRows = 400;
constexpr int kPanelMargin = 300;   // twips added to the shown columns for the grid panel
constexpr int kNumberCellMargin = 120;   // twips around an Item # text: the cell's padding and a little air
constexpr double kNumberFontPoints = 9;   // a little above the grid's font, so a measure never falls short

// A task-mode heading; translated says whether TranslateText is applied, so "Item #" is written as
// it stands.
struct ColumnHeading {
    const char* text;
    bool translated;
};
// "tasks": column 0 .. 6; column 2 is the duration heading with its unit.
constexpr ColumnHeading kTaskHeadings[kTimelineMaxColumns] = {
    {"Item #", false}, {"Description", true}, {"Duration", true}, {"Start Date", true},
    {"Start Time", true}, {"End Date", true}, {"End Time", true},
};
// Written untranslated, unlike the task headings.
constexpr const char* kResourcesByTaskHeadings[3] = {"Resource", "WBS", "Task"};

GridState& TaskGrid() { return Form(kTimelineForm)[kTimelineGrid].grid; }

// ---- "tasks" rows ----

struct OutlineIndent {
    int base = 0;      // B: 2 while outline items show as summary lines
    int current = 0;   // I: the level of the nearest outline item above, less one
    int items = 0;     // N: outline and blank rows so far
};

// Builds one task row from the task's record in g_SubprojectFiles. The number column is indent
// spaces followed by either the display entry's position (when the time sheet comes from a
// summary) or the task's id text, e.g. indent 4 and id "12" give "    12". A task whose days plus
// slots total 0 or less counts as a milestone, which changes how its end time and end date are
// shown.
TimelineRowRecord TaskRow(int entry, int16_t task, const std::string& id, int indent)
{
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    bool milestone = record.DurationDays + record.DurationSlots <= 0;
    TimelineRowRecord row;
    row.NumberText = std::string(static_cast<size_t>(indent), ' ') +
                     (g_TimeSheetFromSummary != 0 ? Str(entry) : id);
    row.Description = Trim(record.Name);
    row.Duration = DurationText(record.DurationDays, record.DurationSlots);
    row.StartDate = ShortDateText(record.StartDate);
    row.StartTime = WorkSlotToTimeText(record.StartSlot, record.StartDate, 0, 0);
    // A task without duration shows the time its end slot begins.
    row.EndTime = WorkSlotToTimeText(record.EndSlot, record.EndDate, -1, milestone ? -1 : 0);
    // EndTime has to be set first, because the shown end date is derived from the end time text
    // and the milestone flag.
    row.EndDate = ShortDateText(ShownEndDate(record.EndDate, row.EndTime, milestone));
    row.Task = task;
    row.Row = record.Row;
    row.Col = record.Col;
    row.Kind = "task";
    // Level 9 marks a task row, apart from outline levels 0..5 and the blank rows' 10.
    row.Level = 9;
    return row;
}

// Only an item with a nonzero level sets indent.current to its level less one and gets a WBS code;
// a level-0 item keeps the indent of the item before it and shows only spaces. A level-3 item
// gives two spaces before its code. The caller must already have counted this row in indent.items,
// since Row is items - 1.
TimelineRowRecord OutlineItemRow(int16_t rowNumber, OutlineIndent& indent)
{
    OutlineRowRecord record = GetRow(g_SubprojectFiles, rowNumber);
    std::string code;
    if (record.Level != 0) {
        indent.current = record.Level - 1;
        code = WbsCodeText(record);
    }
    TimelineRowRecord row;
    row.NumberText = std::string(static_cast<size_t>(std::max(indent.current, 0)), ' ') + code;
    // Only the first DEL character in the text becomes a space.
    if (auto del = row.NumberText.find('\x7F'); del != std::string::npos) row.NumberText[del] = ' ';
    row.Description = Trim(record.Label);
    row.Row = indent.items - 1;
    row.Kind = "comment";
    row.Level = record.Level;
    return row;
}

// Rows follow DisplayRowEntry 1..g_ReportRowCount, so the Gantt row map and WBS numbers are
// rebuilt first. Flag -1 with a task number in 1..g_TaskCount gives a task row, flag 0 with a
// positive number an outline item, and anything else, an out-of-range task number included, a
// blank row. Tasks are indented by base plus the last outline item's level: with summary lines
// shown (base 2) under a level-3 item, a task gets 4 spaces.
void FillTaskRows()
{
    BuildGanttRowMap();
    BuildWbsNumbers();
    g_TimelineRowCount = g_ReportRowCount;
    // A negative report count leaves a table holding only entry 0.
    g_TimelineRows.assign(static_cast<size_t>(std::max<int16_t>(g_TimelineRowCount, 0)) + 1, TimelineRowRecord{});
    std::vector<std::string> ids = TaskIdTexts();
    OutlineIndent indent;
    indent.base = g_DisplaySummaryInfo != 0 && g_TimeSheetFromSummary == 0 ? 2 : 0;
    for (int e = 1; e <= g_TimelineRowCount; ++e) {
        GanttRowEntry entry = DisplayRowEntry(e);
        if (entry.flag == -1 && entry.number >= 1 && entry.number <= g_TaskCount) {
            g_TimelineRows[e] = TaskRow(e, entry.number, ids[entry.number], indent.base + indent.current);
        } else if (entry.flag == 0 && entry.number > 0) {
            // Outline and blank rows share one counter, so their Row values run 0, 1, 2 in display
            // order; task rows take the outline row stored with the task instead.
            ++indent.items;
            g_TimelineRows[e] = OutlineItemRow(entry.number, indent);
        } else {
            ++indent.items;
            g_TimelineRows[e].Row = indent.items - 1;
            g_TimelineRows[e].Kind = "blank";
            g_TimelineRows[e].Level = 10;
        }
    }
}

// ---- resource rows ----

TimelineRowRecord ResourceRow(int resource)
{
    // Only the name is set; Kind stays "" and Task and Level stay 0.
    TimelineRowRecord row;
    row.Description = Trim(g_Resources[static_cast<size_t>(resource)].Name);
    return row;
}

void FillResourceRows()
{
    // Resource rows take indices 1..count, and a negative count is treated as 0.
    g_TimelineRowCount = std::max<int16_t>(g_ResourceCount, 0);
    g_TimelineRows.assign(static_cast<size_t>(g_TimelineRowCount) + 1, TimelineRowRecord{});
    for (int r = 1; r <= g_TimelineRowCount; ++r) g_TimelineRows[r] = ResourceRow(r);
}

// A task of the edited subproject as the resource rows list it.
struct ListedTask {
    int16_t record = 0;
    std::string id;
    std::string name;
    std::vector<std::string> resources;   // assigned resource names, trimmed, in slot order
};

// The tasks in number order (numbers 1..count as RenumberTasks left them), each
// found once through a number-to-record map instead of a search per task.
std::vector<ListedTask> TasksInNumberOrder(int16_t subproject)
{
    int count = StoredTaskCount(subproject);
    std::map<int, int16_t> recordOfNumber;
    // Scanning from the last record down means a number held by several records ends up mapped to
    // the lowest of them.
    for (int16_t q = static_cast<int16_t>(count); q >= 1; --q)
        recordOfNumber[GetTask(g_StoreFiles, StoreRecord(subproject, q)).Number] = q;   // the first record wins
    std::vector<std::string> ids = TaskIdTexts();
    std::vector<ListedTask> tasks;
    // Only numbers 1..count are looked up, so a task numbered outside that range is not listed and
    // a gap in the numbering is skipped.
    for (int t = 1; t <= count; ++t) {
        auto found = recordOfNumber.find(t);
        if (found == recordOfNumber.end()) continue;   // no task carries this number
        long store = StoreRecord(subproject, found->second);
        // The id text is indexed by record, not by number, and is empty when the record lies
        // beyond the id list.
        ListedTask task{found->second, found->second < static_cast<int>(ids.size()) ? ids[found->second] : "",
                        Trim(GetTask(g_StoreFiles, store).Name), AssignedResourceNames(g_StoreFiles, store)};
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// Appends one row per matching resource slot of each task, in task number order, after the
// resource's own row; a task naming the same resource in two slots gets two rows. Once the table
// holds kResourcesByTaskRowLimit rows nothing more is added. The task id goes to the number column
// and the task name to Duration, which the grid shows as its third column.
void AddTaskRowsOfResource(const std::string& key, const std::vector<ListedTask>& tasks)
{
    for (const ListedTask& task : tasks) {
        for (const std::string& name : task.resources) {
            if (name != key || g_TimelineRowCount >= kResourcesByTaskRowLimit) continue;
            TimelineRowRecord& row = g_TimelineRows[++g_TimelineRowCount];
            row.NumberText = task.id;
            row.Duration = task.name;
            // The load files mark a task's rows by its record number, not its name.
            row.Task = task.record;
        }
    }
}

// With no resources the count is 0 and the table keeps its former size. Otherwise the current
// subproject is stored, loaded and renumbered once, each resource row is followed by its tasks
// until the row limit stops both loops, and g_CurrentSubproject is set back to its value on entry.
void FillResourcesByTaskRows()
{
    g_TimelineRowCount = 0;
    if (g_ResourceCount <= 0) return;
    // Sized before the loops: the count is below the limit before each ++g_TimelineRowCount, so
    // the index never passes the last entry.
    g_TimelineRows.assign(kResourcesByTaskRowLimit + 1, TimelineRowRecord{});
    int16_t kept = g_CurrentSubproject;
    StoreSubproject(g_CurrentSubproject);
    // Loading and renumbering gives the same tasks for every resource, so once serves them all.
    int16_t subproject = g_CurrentSubproject;
    LoadSubproject(subproject);
    RenumberTasks();
    std::vector<ListedTask> tasks = TasksInNumberOrder(subproject);
    for (int r = 1; r <= g_ResourceCount && g_TimelineRowCount < kResourcesByTaskRowLimit; ++r) {
        g_TimelineRows[++g_TimelineRowCount] = ResourceRow(r);
        AddTaskRowsOfResource(g_TimelineRows[g_TimelineRowCount].Description, tasks);
    }
    g_CurrentSubproject = kept;
}

// ---- the grid ----

// Another mode's columns show from the first one; the same mode keeps its scrolling.
void ShapeColumns(GridState& grid, int cols, int fixedCols)
{
    // Compared before the shape changes: a mode switch (7 columns with 1 fixed, 1 with 0, or 3
    // with 0) puts leftCol on the first scrollable column, e.g. 1 in task mode.
    bool reshaped = grid.Cols() != cols || grid.fixedCols != fixedCols;
    grid.fixedCols = fixedCols;
    grid.SetCols(cols);
    if (reshaped) grid.leftCol = fixedCols;
}

void ClearCells(GridState& grid)
{
    // Resets every cell's state, text and formatting such as bold, so a previous mode's cells do
    // not show through; it covers the grid's rows as they were before FillTimelineGridHeaders
    // resizes it.
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (GridCellState* cell = grid.MutableCell(r, c)) *cell = GridCellState{};
}

// Widths of the mode's columns, hidden ones 0; returns their sum.
int ApplyColumnWidths(GridState& grid, const int32_t* widths, int count, TimelineMode mode)
{
    int sum = 0;
    for (int c = 0; c < count; ++c) {
        // The sum counts shown widths only, e.g. 800, 2000 and 900 with the middle column hidden
        // give 1700.
        int width = g_TimelineColumnVisible[mode][c] ? widths[c] : 0;
        grid.SetColWidth(c, width);
        sum += width;
    }
    return sum;
}

// The Item # column is never narrower than its widest number ("  11.1.2.(3)"),
// so a deep outline number is never cut; a hidden column stays hidden.
int32_t FittedNumberColumnWidth(int32_t chosen)
{
    // A width of 0 or less is returned as it is, so a hidden number column stays hidden.
    if (chosen <= 0) return chosen;
    Surface& surface = CurrentServices().ControlSurface(kTimelineForm, kTimelineGrid);
    // The grid surface keeps this font after the call; the measure uses Arial at 9 points, not
    // bold.
    surface.fontName = "Arial";
    surface.fontSize = kNumberFontPoints;
    surface.fontBold = false;
    double widest = 0;
    for (int j = 1; j <= HeldTimelineRows(); ++j)
        widest = std::max(widest, surface.TextWidth(g_TimelineRows[static_cast<size_t>(j)].NumberText));
    // A widest text of 1430.2 gives 1431 + 120 = 1551, which replaces a chosen 1200 but not a
    // chosen 1800.
    return std::max(chosen, static_cast<int32_t>(std::ceil(widest)) + kNumberCellMargin);
}

// The panel keeps g_Timeline2PanelWidth only while it is at least column 0's width and at most the
// shown total; otherwise it takes the total plus 300. With column 0 at 900 and a total of 5000,
// 3000 is kept, while 6000 or the 1 set by SetTimelineGeometry give 5300.
void SizeGridPanel(const GridState& grid, int shownWidth)
{
    ControlState& panel = Form(kTimelineForm)[kGridButtonStrip];
    bool chosenFits = g_Timeline2PanelWidth >= grid.ColWidth(0) && g_Timeline2PanelWidth <= shownWidth;
    panel.width = chosenFits ? g_Timeline2PanelWidth : shownWidth + kPanelMargin;
}

void WriteTaskCells(GridState& grid)
{
    // Grid row j is table row j; row 0 holds the headings.
    for (int j = 1; j <= HeldTimelineRows(); ++j) {
        const TimelineRowRecord& row = g_TimelineRows[j];
        // NumberText is not trimmed, so its leading spaces keep the outline indent.
        const std::string texts[kTimelineMaxColumns] = {row.NumberText, Trim(row.Description), Trim(row.Duration),
                                                        Trim(row.StartDate), Trim(row.StartTime), Trim(row.EndDate),
                                                        Trim(row.EndTime)};
        for (int c = 0; c < kTimelineMaxColumns; ++c) grid.SetText(j, c, texts[c]);
        if (GridCellState* name = grid.MutableCell(j, 1)) {
            name->alignment = kGridLeftCenter;
            // In task mode grid row j is display entry j, so the entry's flag tells task rows (-1)
            // from the others.
            name->bold = DisplayRowEntry(j).flag != -1;   // outline items and blank rows
        }
    }
}

void WriteTaskGrid(GridState& grid)
{
    ShapeColumns(grid, kTimelineMaxColumns, 1);
    grid.SetColAlignment(0, kGridLeftCenter);
    std::array<int32_t, kTimelineMaxColumns> widths{};
    // Only the first seven stored task widths are used.
    std::copy_n(g_TaskColumnWidths.begin(), kTimelineMaxColumns, widths.begin());
    widths[0] = FittedNumberColumnWidth(widths[0]);
    SizeGridPanel(grid, ApplyColumnWidths(grid, widths.data(), kTimelineMaxColumns, kModeTasks));
    for (int c = 0; c < kTimelineMaxColumns; ++c)
        grid.SetText(0, c, kTaskHeadings[c].translated ? TranslateText(kTaskHeadings[c].text) : kTaskHeadings[c].text);
    grid.SetText(0, 2, TimelineDurationHeading());
    WriteTaskCells(grid);
}

void WriteResourceGrid(GridState& grid)
{
    // Its width ignores g_TimelineColumnVisible, and the button strip takes exactly the column's
    // width, with no margin and no SizeGridPanel.
    ShapeColumns(grid, 1, 0);
    grid.SetColAlignment(0, kGridLeftCenter);
    grid.SetColWidth(0, g_ResourceColumnWidth);
    Form(kTimelineForm)[kGridButtonStrip].width = g_ResourceColumnWidth;
    grid.SetText(0, 0, "Resource");
    for (int j = 1; j <= HeldTimelineRows(); ++j) grid.SetText(j, 0, Trim(g_TimelineRows[j].Description));
}

void WriteResourcesByTaskGrid(GridState& grid)
{
    ShapeColumns(grid, 3, 0);
    grid.SetColAlignment(0, kGridLeftCenter);
    std::array<int32_t, 3> widths = g_ResourceByTaskColumnWidths;
    // Column 1 holds the task ids from NumberText, so it is fitted like the Item # column.
    widths[1] = FittedNumberColumnWidth(widths[1]);   // the WBS column
    SizeGridPanel(grid, ApplyColumnWidths(grid, widths.data(), 3, kModeResourcesByTask));
    for (int c = 0; c < 3; ++c) grid.SetText(0, c, kResourcesByTaskHeadings[c]);
    for (int j = 1; j <= HeldTimelineRows(); ++j) {
        const TimelineRowRecord& row = g_TimelineRows[j];
        grid.SetText(j, 0, Trim(row.Description));
        grid.SetText(j, 1, row.NumberText);
        grid.SetText(j, 2, Trim(row.Duration));
    }
}

// The four outline buttons are enabled only with numbering style 3, and then only buttons 0 and 1
// show; in any other style all four are disabled and hidden.
void SetOutlineButtons()
{
    FormState& window = Form(kTimelineForm);
    bool indented = g_TaskNumberingStyle == 3;
    for (int i = 0; i <= 3; ++i) {
        ControlState& button = window[ControlName(kTimelineOutlineButton, i)];
        button.enabled = indented;
        button.visible = indented && i <= 1;
    }
}

// File entries are hidden and disabled, separators and history entries only hidden, and Return To
// Summary is shown and enabled in their place.
void HideFileCommands()
{
    FormState& window = Form(kTimelineForm);
    for (const char* entry : {"m3_Exit", "m3_New", "m3_Open", "m3_Save", "m3_SaveAs", "m3_Export", "m3_Print"})
        window[entry].visible = window[entry].enabled = false;
    for (const char* entry : {"m3_SepFile1", "m3_SepFile2", "m3_SepFile3", "m3_History1", "m3_History2",
                              "m3_History3", "m3_History4"})
        window[entry].visible = false;
    window["m3_ReturnToSummary"].visible = window["m3_ReturnToSummary"].enabled = true;
}

}  // namespace

int HeldTimelineRows()
{
    // A count of 100 over a table of 61 entries gives 60; a negative count gives 0.
    return std::clamp<int>(g_TimelineRowCount, 0, static_cast<int>(g_TimelineRows.size()) - 1);
}

TimelineMode CurrentTimelineMode()
{
    // Exact, case-sensitive comparison.
    if (g_TimelineMode == "resources") return kModeResources;
    if (g_TimelineMode == "resourcesbytask") return kModeResourcesByTask;
    return kModeTasks;
}

void ShowEveryTimelineColumn()
{
    for (auto& mode : g_TimelineColumnVisible) mode.fill(true);
}

void SetUpTimelineGrid()
{
    EnterGridUpdate();
    GridState& grid = TaskGrid();
    grid.SetCols(kTimelineMaxColumns);
    grid.SetRows(g_Timeline2GridRowLimit);
    grid.SetColAlignment(0, kGridLeftTop);
    grid.SetRowHeight(0, 2 * grid.RowHeight(1));
    SetGridRow(kTimelineForm, kTimelineGrid, 0);
    for (int c = 0; c < kTimelineMaxColumns; ++c) {
        SetGridCol(kTimelineForm, kTimelineGrid, c);
        if (GridCellState* cell = TaskGrid().MutableCell(0, c)) cell->alignment = kGridCenterBottom;
    }
    ScaleTimelineChart();
    FormState& window = Form(kTimelineForm);
    // The D, W and M buttons stay hidden: "<<", ">>", "<" and ">" reach their steps by scale.
    for (int i = 0; i <= 9; ++i) {
        ControlState& button = window[ControlName(kNavigationButton, i)];
        button.enabled = i <= 3;
        if (i >= 4) button.visible = false;
    }
    SetOutlineButtons();
    HideFileCommands();
    LeaveGridUpdate();
}

// The argument is not read; the fill depends on the content mode alone.
void FillTimelineGridRows(int16_t)
{
    switch (CurrentTimelineMode()) {
    case kModeTasks: FillTaskRows(); break;
    case kModeResources: FillResourceRows(); break;
    case kModeResourcesByTask: FillResourcesByTaskRows(); break;
    }
}

void FillTimelineGridHeaders()
{
    GridState& grid = TaskGrid();
    // Runs before the row count changes, on the grid's old rows.
    ClearCells(grid);
    EnterGridUpdate();
    // One grid row per content row and the heading, never fewer than the 400 the window starts with.
    g_Timeline2GridRowLimit = std::max(kMinimumGridRows, g_TimelineRowCount + 1);
    // 650 rows give 651 grid rows; 120 rows give 400.
    grid.SetRows(g_Timeline2GridRowLimit);
    switch (CurrentTimelineMode()) {
    case kModeTasks: WriteTaskGrid(grid); break;
    case kModeResources: WriteResourceGrid(grid); break;
    case kModeResourcesByTask: WriteResourcesByTaskGrid(grid); break;
    }
    LeaveGridUpdate();
}

// Takes the lower-cased first letter of the main window's duration unit caption, e.g. "Hours"
// gives "Duration (h)" after TranslateText of "Duration". If the main window or its unit control
// is missing, or the caption is empty, the brackets stay empty.
std::string TimelineDurationHeading()
{
    const FormState* main = FindForm(kMainForm);
    std::string unit;
    if (main && main->Has(kTaskDurationUnit)) unit = main->controls.at(kTaskDurationUnit).caption;
    std::string letter = unit.empty() ? "" : LowerCase(unit.substr(0, 1));
    return TranslateText("Duration") + " (" + letter + ")";
}

// Sums every grid column's width, hidden ones counting 0, and passes the total to the same panel
// rule a rebuild uses.
void FitTimelineGridPanel()
{
    GridState& grid = TaskGrid();
    int shown = 0;
    for (int c = 0; c < grid.Cols(); ++c) shown += grid.ColWidth(c);
    SizeGridPanel(grid, shown);
}

// Back to the single unused entry 0 and a count of 0, with every column of every mode shown again.
void ResetTimelineRows()
{
    g_TimelineRows.assign(1, TimelineRowRecord{});
    g_TimelineRowCount = 0;
    ShowEveryTimelineColumn();
}

}  // namespace tw
