// What the work outline tests share: an edited subproject built cell by cell in
// the work files, the Planning View's window as a user left it, and printers
// to print on.
#pragma once

#include "app/Options.h"
#include "platform/RecordingPrinter.h"
#include "reports/PageWriters.h"
#include "store/OpenProjectFixture.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <initializer_list>
#include <string>

namespace tw::test {

class WorkOutlineFixture : public OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        services->printers = {"Office", "PDF"};
        ResetPrinter();
        g_CurrentView = "entry";
        g_CurrentSubproject = 1;
        g_ProjectSummaries[1].Title = FixedText("Bridge Works", kSummaryTitleWidth);
        g_TaskNumberingStyle = 2;
        // The Planning View as the user left it: a larger window, scrolled, a task chosen.
        g_GridCols = 35;
        g_GridRows = 20;
        g_FirstVisibleCol = 3;
        g_FirstVisibleRow = 2;
        g_CurrentTask = 2;
    }
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }

    // Task n at a cell (row and column from 0), days long, from the day given.
    static void PutScheduledTask(int16_t n, int16_t row, int16_t col, const std::string& name, int16_t days = 1,
                                 double start = 45719)
    {
        PutTaskAt(n, row, col, name);
        TaskRecord task = GetTask(g_SubprojectFiles, n);
        task.Number = n;
        task.DurationDays = days;
        task.StartDate = start;
        task.EndDate = start + (days > 0 ? days - 1 : 0);
        task.EndSlot = 31;
        PutTask(g_SubprojectFiles, n, task);
    }
    static void Follows(int16_t task, std::initializer_list<int16_t> predecessors)
    {
        PutPredecessors(g_SubprojectFiles, task, predecessors);
    }
    // Rows 1..count in use, titled "Row 1".. at level 1.
    static void TitleRows(int16_t count)
    {
        for (int16_t r = 1; r <= count; ++r) PutRowAt(r, 1, "Row " + std::to_string(r));
        g_RowsInUse = count;
    }
};

}  // namespace tw::test
