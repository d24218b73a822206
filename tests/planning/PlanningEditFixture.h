// The Planning View of subproject 1 on screen, size class 1 (20 x 10 cells of
// 100 pixels), with tasks and row titles written into the project store, the
// store scheduled and subproject 1 loaded and drawn, as the program holds it
// between two edits.
#pragma once

#include "mainwindow/MainLayout.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "schedule/ScheduleTestSupport.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "app/WindowNames.h"

#include <string>
#include <vector>

namespace tw::test {

class PlanningEditTest : public ScheduleTest {
protected:
    static constexpr int kCellTwips = 1500;
    static constexpr int16_t kBlankRows = 40;   // row records written blank before each test

    void SetUp() override
    {
        ScheduleTest::SetUp();
        g_DisplaySizeClass = 1;
        LayoutPlanningView(true);
        LayoutPlanningHeader();
        FormState& main = Form(kMainForm);
        main.visible = true;
        main["Picture3"].width = g_GridCols * kCellTwips;
        main["Picture3"].height = g_GridRows * kCellTwips;
        g_CurrentView = "entry";
        for (int16_t row = 1; row <= kBlankRows; ++row) Title(row, 0, "");
        g_Subprojects[1].RowCount = 0;
    }

    // A one-day task of subproject 1 at a grid cell (row and column from 0).
    static int16_t Put(const std::string& name, int16_t row, int16_t col, TaskSetup shape = Task(1))
    {
        int16_t t = AddTask(1, shape.Named(name));
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, t));
        task.Row = row;
        task.Col = col;
        PutTask(g_StoreFiles, StoreRecord(1, t), task);
        KeepRow(static_cast<int16_t>(row + 1));
        return t;
    }
    // Row record n (from 1) of subproject 1.
    static void Title(int16_t row, int16_t level, const std::string& title)
    {
        OutlineRowRecord record;
        record.Level = level;
        record.Label = FixedText(title, kRowLabelWidth);
        PutRow(g_StoreFiles, StoreRecord(1, row), record);
        KeepRow(row);
    }
    // Schedules the store, loads subproject 1, numbers the tasks and draws the
    // grid with `selected` selected; messages and the changed flag start afresh.
    void Open(GridCell selected = {0, 0})
    {
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        RenumberTasks();
        g_SelectedCell = selected;
        RefreshOutlineRows();
        RedrawPlanningGrid(0);
        services->messages.clear();
        g_ProjectDirty = 0;
    }

    static ControlState& Main(const std::string& control) { return Form(kMainForm)[control]; }
    static ControlState& TitleBox(int box) { return Main(ControlName("Text2", box)); }
    static std::string Name(int16_t task) { return TrimRight(GetTask(g_SubprojectFiles, task).Name); }
    static std::string Label(int16_t row) { return TrimRight(GetRow(g_SubprojectFiles, row).Label); }
    static int16_t Level(int16_t row) { return GetRow(g_SubprojectFiles, row).Level; }
    static GridCell CellOf(int16_t task)
    {
        TaskRecord record = GetTask(g_SubprojectFiles, task);
        return {record.Row, record.Col};
    }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> prompts;
        for (const ShownMessage& m : services->messages) prompts.push_back(m.prompt);
        return prompts;
    }

private:
    static void KeepRow(int16_t row)
    {
        if (g_Subprojects[1].RowCount < row) g_Subprojects[1].RowCount = row;
    }
};

}  // namespace tw::test
