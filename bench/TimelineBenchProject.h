// The subproject the timeline benchmarks draw: 200 tasks on 200 labelled outline
// rows (numbering style 3, so the grid lists 400 rows in the "tasks" mode), each
// task 5 to 15 days long from March 2025, every third one critical and partly
// done, each with 8 of a list of 20 resources. The store may hold up to 100
// such subprojects.
#pragma once

#include "BenchSupport.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/ResourceList.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <string>

namespace tw::bench {

constexpr int kTimelineTasks = 200;
constexpr int kResourcesPerTask = 8;
constexpr int kResourceListLength = 20;
constexpr double kTimelineProjectStart = 45719;   // Monday 3 March 2025

inline TaskRecord TimelineBenchTask(int t)
{
    TaskRecord task;
    task.Number = static_cast<int16_t>(t);
    task.Name = FixedText("Task " + std::to_string(t) + " of the timeline", kTaskNameWidth);
    task.Row = static_cast<int16_t>(t - 1);
    task.StartDate = kTimelineProjectStart + (t * 3) % 40;
    task.EndDate = task.StartDate + 5 + t % 11;
    task.EndSlot = static_cast<int16_t>((t * 5) % 32);
    task.ProgressDate = task.StartDate + 2;
    task.DurationDays = static_cast<int16_t>(5 + t % 11);
    task.Critical = t % 3 == 0 ? -1 : 0;
    task.Asap = -1;
    return task;
}

inline TaskResourceRecord TimelineBenchAssignments(int t)
{
    TaskResourceRecord record;
    record.ResourceCount = kResourcesPerTask;
    record.PercentComplete = static_cast<int16_t>(t % 3 == 0 ? 40 : 0);
    for (int slot = 1; slot <= kResourcesPerTask; ++slot) {
        record.Resources[static_cast<size_t>(slot)].Name =
            FixedText("Resource " + std::to_string((t + slot) % kResourceListLength + 1), kResourceNameWidth);
        record.EffectiveLoad[static_cast<size_t>(slot)] = 0.5f;
        record.Quantity[static_cast<size_t>(slot)] = 0.5f;
        record.UsageMode[static_cast<size_t>(slot)] = 1;
    }
    return record;
}

// Writes the subprojects into the store and loads subproject 1 for editing.
inline void PrepareTimelineProject(const std::string& name, int subprojects)
{
    PrepareProgramFolder(name);
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    InitializeCalendarTables();
    for (int r = 1; r <= kResourceListLength; ++r) {
        g_Resources[static_cast<size_t>(r)].Name = FixedText("Resource " + std::to_string(r), kResourceNameWidth);
        g_Resources[static_cast<size_t>(r)].Quantity = 2;
    }
    g_ResourceCount = kResourceListLength;
    for (int s = 1; s <= subprojects; ++s) {
        for (int t = 1; t <= kTimelineTasks; ++t) {
            PutTask(g_StoreFiles, StoreRecord(s, t), TimelineBenchTask(t));
            PutTaskResources(g_StoreFiles, StoreRecord(s, t), TimelineBenchAssignments(t));
            OutlineRowRecord row;
            row.Level = 1;
            row.Label = FixedText("Phase " + std::to_string(t), kRowLabelWidth);
            PutRow(g_StoreFiles, StoreRecord(s, t), row);
        }
        g_Subprojects[static_cast<size_t>(s)].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[static_cast<size_t>(s)].TaskCount = kTimelineTasks;
        g_Subprojects[static_cast<size_t>(s)].RowCount = kTimelineTasks;
    }
    g_SubprojectCount = static_cast<int16_t>(subprojects);
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    RenumberTasks();
    g_TaskNumberingStyle = 3;
    g_DisplaySummaryInfo = -1;
    g_TimeSheetMarkCompletion = -1;
    g_TimelineShowTaskDescription = g_TimelineShowTaskDuration = -1;
    g_SummaryMode = "single";
    Form(kMainForm)["Label24"].caption = "Days";
}

// A resource list of 100, named as the assignments name the first 20.
inline void UseHundredResources()
{
    constexpr int kResources = 100;
    for (int r = 1; r <= kResources; ++r) {
        g_Resources[static_cast<size_t>(r)].Name = FixedText("Resource " + std::to_string(r), kResourceNameWidth);
        g_Resources[static_cast<size_t>(r)].Quantity = 2;
    }
    g_ResourceCount = kResources;
}

}  // namespace tw::bench
