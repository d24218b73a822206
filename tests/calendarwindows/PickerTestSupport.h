// Shared set-up of the date and time picker tests: two tasks, the first the
// current task shown in the main window's info bar, and the project list's
// boxes showing the same task.
#pragma once

#include "PourAndCureTestSupport.h"

#include "calendar/CalendarFile.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "app/WindowNames.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

// Two tasks of one day each in January 2024, the second after the first:
//
//          Wed 10   Thu 11   Fri 12   Sat 13   Mon 15
//   1      [====]
//   2               [====]
class PickerTest : public PourAndCureTest {
protected:
    void SetUp() override
    {
        PourAndCureTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenPourAndCure());
        FormState& list = Form(kSummaryForm);
        list["Text6"].text = ShortDateText(kWednesday10);
        list["Text9"].text = "08:00 AM";
        list["Text8"].text = ShortDateText(kWednesday10);
        list["Text10"].text = "05:00 PM";
    }
    // The messages shown since the last call, as "title: prompt".
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.title + ": " + m.prompt);
        services->messages.clear();
        return shown;
    }
    // Task 1 back on Wednesday 10 for one day, the schedule recalculated and the task shown.
    static void PutFirstTaskBack()
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, 1));
        task.StartDate = task.EndDate = kWednesday10;
        task.StartSlot = 0;
        task.EndSlot = 31;
        task.DurationDays = 1;
        task.DurationSlots = 0;
        PutTask(g_StoreFiles, StoreRecord(1, 1), task);
        Recalculate();
        // A pick on a project bar leaves the summary subproject loaded: project 1 comes back.
        g_CurrentSubproject = 1;
        g_CurrentTask = 1;
        LoadSubproject(g_CurrentSubproject);
        ShowTaskDetails(g_CurrentTask);
    }
    // The calendar file the pickers read: the default calendar, then the shape.
    void UseCalendar(void (*shape)())
    {
        std::filesystem::remove(Path("calvb4.dat"));
        InitializeCalendarTables();
        shape();
        SaveCalendarFile();
    }
    // Every task record of subproject 1 in both work sets, as bytes.
    static std::string AllTaskRecords()
    {
        return RawRecords(g_StoreFiles.tasks, 2) + RawRecords(g_SubprojectFiles.tasks, 2);
    }

    static inline const double kWednesday10 = DateSerial(2024, 1, 10);
    static inline const double kThursday11 = DateSerial(2024, 1, 11);
    static inline const double kFriday12 = DateSerial(2024, 1, 12);
    static inline const double kSaturday13 = DateSerial(2024, 1, 13);
    static inline const double kMonday15 = DateSerial(2024, 1, 15);
};

}  // namespace tw::test
