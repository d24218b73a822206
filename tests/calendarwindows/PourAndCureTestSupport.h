// The project of the calendar and picker tests: two tasks of one day each in
// January 2024, the second after the first, the first the current task shown in
// the main window's info bar.
//
//          Wed 10   Thu 11
//   1      [====]
//   2               [====]
#pragma once

#include "schedule/ScheduleTestSupport.h"

#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"
#include "app/WindowNames.h"

namespace tw::test {

class PourAndCureTest : public ScheduleTest {
protected:
    // Call in SetUp within ASSERT_NO_FATAL_FAILURE: a failed recalculation ends the set-up.
    void OpenPourAndCure()
    {
        AddTask(1, Task(1).Named("Pour").StartingAt(At(9, 0)));
        AddTask(1, Task(1).Named("Cure").After({1}));
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
        Form(kMainForm).visible = true;
        ShowTaskDetails(g_CurrentTask);   // the info bar shows it; a recalculation takes its duration box
    }
};

}  // namespace tw::test
