// Sample projects for the project file tests and benchmarks, written straight
// into the project store: every field varied, interlocks between neighbouring
// subprojects, notes of several lines, resource and expenditure assignments,
// ALAP and Important tasks, slots for hours, a list order that is not slot order.
#pragma once

#include "app/Values.h"
#include "costs/ResourceList.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <string>

namespace tw::test {

constexpr double kSampleStart = 45719;   // Monday 2025-03-03, before the fake clock's today

// Tasks fill two columns per row, so tasks t = 3 and t = 4 share row 1 at columns 0 and 1, and
// each row starts seven days after the one before it.
inline TaskRecord SampleTask(int s, int t)
{
    TaskRecord task;
    task.Number = static_cast<int16_t>(t);
    // Task 2 gets an extra suffix in its name.
    task.Name = FixedText("Task " + std::to_string(s) + "." + std::to_string(t) + (t == 2 ? " caf\xE9" : ""), kTaskNameWidth);
    task.Row = static_cast<int16_t>((t - 1) / 2);
    task.Col = static_cast<int16_t>((t - 1) % 2);
    task.StartDate = kSampleStart + 7 * ((t - 1) / 2);
    // Slots wrap at 32: t = 7 gives 35 % 32 = 3.
    task.StartSlot = static_cast<int16_t>((t * 5) % 32);
    task.EndDate = task.StartDate + 2;
    // End slots run from 28 to 31, repeating every four tasks.
    task.EndSlot = static_cast<int16_t>(31 - t % 4);
    task.DurationDays = 3;
    task.DurationSlots = static_cast<int16_t>(t % 4);
    // The index cycles through the eight codes by subproject and task: s = 1, t = 1 gives entry 4.
    // Each true flag is stored as -1 and each false flag as 0.
    const CriticalPathCode& code = kCriticalPathCodes[(s * 3 + t) % 8];
    task.Critical = code.critical ? -1 : 0;
    task.Important = code.important ? -1 : 0;
    task.Asap = code.asap ? -1 : 0;
    return task;
}

// Predecessors t-1 .. t-p; where those run out, tasks of the subproject before.
inline TaskLinksRecord SampleLinks(int s, int t, int tasks, int predecessors)
{
    TaskLinksRecord links;
    // Only slots 1..5 are filled, however many predecessors are asked for. For s = 2, t = 1 every
    // slot reaches back into subproject 1: p = 1 takes its task `tasks` and p = 2 takes `tasks -
    // 1`, each offset by kStoreBlock. In subproject 1 those slots stay 0.
    for (int p = 1; p <= predecessors && p <= 5; ++p) {
        if (t - p > 0) links.Slot[p] = static_cast<int16_t>(t - p);
        else if (s > 1) links.Slot[p] = static_cast<int16_t>(kStoreBlock + StoreRecord(s - 1, tasks + 1 - p));
    }
    return links;
}

inline std::string SampleNotes(int s, int t)
{
    // Tasks with t % 3 == 1 get four lines, the third of them empty, and tasks with t % 3 == 0 get
    // no notes.
    if (t % 3 == 1) return "First line of " + std::to_string(s) + "." + std::to_string(t) + "\r\nSecond line\r\n\r\nFourth";
    if (t % 3 == 2) return "One line";
    return "";
}

inline ResourceRecord SampleEntry(float quantity, const char* name, int32_t units, int16_t cents)
{
    ResourceRecord entry;
    entry.Quantity = quantity;
    entry.Name = FixedText(name, kResourceNameWidth);
    entry.Cost.Units = units;
    entry.Cost.Cents = cents;
    return entry;
}

inline TaskResourceRecord SampleAssignments(int t)
{
    TaskResourceRecord r;
    // The modulo keeps the value within 0..100: t = 11 gives 110 % 101 = 9.
    r.PercentComplete = static_cast<int16_t>((t * 10) % 101);
    // Odd tasks carry only a percentage; even tasks get two resources and one expenditure,
    // numbered from index 1.
    if (t % 2 != 0) return r;
    r.ResourceCount = 2;
    r.EffectiveLoad[1] = 0.5f;   // the loads are as the load computation gives them
    r.Quantity[1] = 2.5f;
    r.UsageMode[1] = 5;          // days a week: 2.5 / 5
    r.Resources[1] = SampleEntry(4, "Carpenter", 25, 50);
    r.EffectiveLoad[2] = 1;
    r.Quantity[2] = 1;
    r.UsageMode[2] = 1;
    r.Resources[2] = SampleEntry(1, "Crane", 1200, 0);
    r.ExpenditureCount = 1;
    r.Expenditures[1] = SampleEntry(3, "Concrete", 80, 5);
    return r;
}

inline OutlineRowRecord SampleRow(int s, int r)
{
    OutlineRowRecord row;
    // Levels cycle 1, 2, 3, so r = 4 is back at level 1.
    row.Level = static_cast<int16_t>(1 + (r - 1) % 3);
    row.D1 = static_cast<int16_t>(r);
    row.D2 = static_cast<int16_t>(r % 2);
    row.Label = FixedText("Phase " + std::to_string(s) + "." + std::to_string(r), kRowLabelWidth);
    return row;
}

inline ProjectSummaryRecord SampleSummary(int s)
{
    ProjectSummaryRecord summary;
    summary.Title = FixedText("Project " + std::to_string(s) + " title", kSummaryTitleWidth);
    summary.FieldLabel1 = FixedText("Owner", kSummaryFieldWidth);
    summary.FieldValue1 = FixedText("Ann " + std::to_string(s), kSummaryFieldWidth);
    summary.FieldLabel4 = FixedText("Budget", kSummaryFieldWidth);
    summary.FieldValue4 = FixedText("12,000", kSummaryFieldWidth);
    summary.Comments = FixedText("Comment of " + std::to_string(s) + "\r\nsecond line", kSummaryCommentsWidth);
    // Odd subprojects are marked Important.
    summary.Important = s % 2 ? -1 : 0;
    return summary;
}

// Fills subprojects 1..subprojects of the store with `tasks` tasks each and
// loads subproject 1 as the edited one.
inline void BuildSampleProject(int subprojects, int tasks, int predecessors)
{
    g_SubprojectCount = static_cast<int16_t>(subprojects);
    g_ProjectStartDate = kSampleStart;
    // Two tasks share a row (see SampleTask), so 5 tasks need rows 0..2, which are 3 rows.
    int rows = (tasks + 1) / 2;
    for (int s = 1; s <= subprojects; ++s) {
        for (int t = 1; t <= tasks; ++t) {
            long n = StoreRecord(s, t);
            PutTask(g_StoreFiles, n, SampleTask(s, t));
            PutLinks(g_StoreFiles, n, SampleLinks(s, t, tasks, predecessors));
            // The notes text is fixed to 1000 characters, the length a notes record holds.
            PutNotes(g_StoreFiles, n, TaskNotesRecord{FixedText(SampleNotes(s, t), 1000)});
            PutTaskResources(g_StoreFiles, n, SampleAssignments(t));
        }
        for (int r = 1; r <= rows; ++r) PutRow(g_StoreFiles, StoreRecord(s, r), SampleRow(s, r));
        g_Subprojects[s].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[s].TaskCount = static_cast<int16_t>(tasks);
        g_Subprojects[s].RowCount = static_cast<int16_t>(rows);
        g_ProjectSummaries[s] = SampleSummary(s);
        // List positions run in reverse slot order: subproject 1 is listed last.
        g_ListPosition[s] = static_cast<int16_t>(subprojects + 1 - s);
    }
    g_CurrentSubproject = 1;
    // The edited set is filled from the store, so the records put into the store above must be
    // written before this call.
    LoadSubproject(g_CurrentSubproject);
}

}  // namespace tw::test
