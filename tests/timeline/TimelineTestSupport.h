// Shared set-up of the timeline tests: the default calendar, both work sets open,
// and a small way to lay out a subproject (tasks, outline rows, resources and
// assignments) and a chart surface whose units fall on whole pixels.
#pragma once

#include "../calendar/CalendarTestSupport.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "windowmodels/Forms.h"
#include "platform/RecordingSurface.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include <string>

namespace tw::test {

// Monday 3 March 2025, and the days around it.
inline const double kMarch3 = DateSerial(2025, 3, 3);

// Named apart from the schedule tests' TaskSetup: both live in tw::test and meet in one test program.
struct TimelineTaskSetup {
    std::string name;
    int row = 0;          // 0-based outline row
    int col = 0;
    double start = 0;
    int startSlot = 0;
    double end = 0;
    int endSlot = 31;
    int durationDays = 1;
    int durationSlots = 0;
    bool critical = false;
    bool important = false;
};

class TimelineTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        g_ProjectName = "Plant";
        g_TaskCount = 0;
        g_RowsInUse = 0;
        // Outline rows as the program keeps them: blank labels, level 0.
        OutlineRowRecord blank;
        blank.Label = FixedText("", kRowLabelWidth);
        for (int n = 1; n <= 20; ++n) PutRow(g_SubprojectFiles, n, blank);
    }

    // Appends a task record; returns its record number.
    static int16_t AddTask(const TimelineTaskSetup& wanted)
    {
        TaskRecord task;
        task.Name = FixedText(wanted.name, kTaskNameWidth);
        task.Row = static_cast<int16_t>(wanted.row);
        task.Col = static_cast<int16_t>(wanted.col);
        task.StartDate = wanted.start;
        task.StartSlot = static_cast<int16_t>(wanted.startSlot);
        task.EndDate = wanted.end;
        task.EndSlot = static_cast<int16_t>(wanted.endSlot);
        task.ProgressDate = wanted.start;
        task.DurationDays = static_cast<int16_t>(wanted.durationDays);
        task.DurationSlots = static_cast<int16_t>(wanted.durationSlots);
        task.Critical = wanted.critical ? -1 : 0;
        task.Important = wanted.important ? -1 : 0;
        task.Asap = -1;
        ++g_TaskCount;
        PutTask(g_SubprojectFiles, g_TaskCount, task);
        PutTaskResources(g_SubprojectFiles, g_TaskCount, TaskResourceRecord{});
        if (wanted.row + 1 > g_RowsInUse) g_RowsInUse = static_cast<int16_t>(wanted.row + 1);
        return g_TaskCount;
    }

    // Outline row n (1-based) with a level and a label.
    static void SetOutlineRow(int n, int level, const std::string& label)
    {
        OutlineRowRecord row;
        row.Level = static_cast<int16_t>(level);
        row.Label = FixedText(label, kRowLabelWidth);
        PutRow(g_SubprojectFiles, n, row);
        if (n > g_RowsInUse) g_RowsInUse = static_cast<int16_t>(n);
    }

    static void AddResource(const std::string& name, float units)
    {
        ++g_ResourceCount;
        g_Resources[static_cast<size_t>(g_ResourceCount)].Name = FixedText(name, kResourceNameWidth);
        g_Resources[static_cast<size_t>(g_ResourceCount)].Quantity = units;
    }

    static void Assign(int16_t task, const std::string& resource, float load)
    {
        TaskResourceRecord record = GetTaskResources(g_SubprojectFiles, task);
        int slot = ++record.ResourceCount;
        record.Resources[static_cast<size_t>(slot)].Name = FixedText(resource, kResourceNameWidth);
        record.EffectiveLoad[static_cast<size_t>(slot)] = load;
        record.Quantity[static_cast<size_t>(slot)] = load;
        record.UsageMode[static_cast<size_t>(slot)] = 1;
        PutTaskResources(g_SubprojectFiles, task, record);
    }

    static void SetProgress(int16_t task, double date, int slot, int percent)
    {
        TaskRecord record = GetTask(g_SubprojectFiles, task);
        record.ProgressDate = date;
        record.ProgressSlot = static_cast<int16_t>(slot);
        PutTask(g_SubprojectFiles, task, record);
        PutPercentComplete(g_SubprojectFiles, task, static_cast<int16_t>(percent));
    }

    // Numbers the tasks in outline order and stores the subproject, as every edit does.
    static void Renumber() { RenumberTasks(); }

    // The chart surface sized so that one column is 100 pixels wide and one row
    // 100 pixels high, scaled like ScaleTimelineChart leaves it.
    static RecordingSurface& Chart(int columns, int rows)
    {
        ControlState& chart = Form(kTimelineForm)[kTimelineChart];
        chart.width = columns * 100 * kTwipsPerPixel;
        chart.height = (2 + rows) * 100 * kTwipsPerPixel;
        g_Timeline2Columns = static_cast<float>(columns);
        g_Timeline2VisibleRows = static_cast<float>(rows);
        g_Timeline2RowFraction = 0;
        auto& surface = dynamic_cast<RecordingSurface&>(TimelineChartSurface());
        surface.Scale(0, 0, columns, 2 + rows);
        surface.calls.clear();
        return surface;
    }
};

}  // namespace tw::test
