/*
 * Checks the summary panel's project-row edits: duration, end date, end time, start date and start
 * time, typed for a project and committed on Return. The fixture schedules two subprojects linked
 * across projects. Select loads one of them as the panel would show it, clearing messages and the
 * changed flag so each check sees only its own edit. Subproject 2, with two tasks, refuses the
 * duration and end edits with a notice. Edits to subproject 1 go into the store record of its one
 * task.
 */
#include "planning/ProjectRowEdits.h"

#include "calendar/CalendarTestSupport.h"
#include "calendar/TimeTexts.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "schedule/ScheduleTestSupport.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using test::At;
using test::kMonday;

// The expected text of the notice for a refused duration or end edit.
const char* const kNotice = "This Project has a detailed schedule.\n\rThe End Date shown here is based on the tasks "
                            "\n\rin the detail schedule.\n\r\n\rPlease make all edits in the detailled schedule.";

// Subproject 1, the selected project, is one task "Pour" (Mon, one day); subproject
// 2 has two tasks, the first following Pour across the projects.
class ProjectRowEditsTest : public test::ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        UseSubprojects(2);
        AddTask(1, test::Task(1).Named("Pour"));
        // Cure follows Pour across the projects, so moving Pour moves Cure's start.
        AddTask(2, test::Task(1).Named("Cure").After({Interlock(1, 1)}));
        AddTask(2, test::Task(1).Named("Strip"));
        Select(1);
    }
    // The project list selects a project: its subproject loaded, task 1 current, the panel filled.
    void Select(int16_t project)
    {
        // The schedule is recalculated on each call, so a selection also reflects changed links or
        // work days.
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = project;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
        ShowTaskDetails(g_CurrentTask);
        const TaskRecord task = GetTask(g_SubprojectFiles, 1);
        // The panel texts as a selection fills them; Text7 holds the duration in days.
        Panel("Text6").text = ShortDateText(task.StartDate);
        Panel("Text9").text = "08:00 AM";
        Panel("Text7").text = "1";
        Panel("Text8").text = ShortDateText(task.EndDate);
        Panel("Text10").text = "05:00 PM";
        services->messages.clear();
        g_ProjectDirty = 0;
    }
    static ControlState& Panel(const char* box) { return Form(kSummaryForm)[box]; }
};

TEST_F(ProjectRowEditsTest, DetailedScheduleRefusesDurationAndEndOnAnyKey)
{
    Select(2);
    using Edit = void (*)(int16_t);
    const std::pair<const char*, Edit> edits[] = {
        {"Duration", EditProjectDuration}, {"EndDate", EditProjectEndDate}, {"EndTime", EditProjectEndTime}};
    // The store's task records, compared whole after every refused edit.
    const std::string before = RawRecords(g_StoreFiles.tasks, kStoreBlock + 2);
    for (auto [name, edit] : edits) {
        // Both a digit and Return are refused, and neither sets the pending duration flag.
        for (int16_t key : {int16_t{'5'}, int16_t{kKeyReturn}}) {
            SCOPED_TRACE(std::string(name) + " key " + std::to_string(key));
            services->messages.clear();
            Panel("Text10").text = "11:00 AM";
            edit(key);
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(kNotice, services->messages[0].prompt);
            EXPECT_EQ("Notice", services->messages[0].title);
            EXPECT_EQ(0, g_ProjectDirty);
            EXPECT_EQ(0, g_DurationEditPending);
        }
    }
    EXPECT_EQ(before, RawRecords(g_StoreFiles.tasks, kStoreBlock + 2));

    SetLinks(2, 1, {});   // the start is task 1's, whatever the schedule
    // Selected again after the link change, so the panel shows the recalculated dates.
    Select(2);
    Panel("Text6").text = ShortDateText(kMonday + 3);
    EditProjectStartDate(kKeyReturn);
    // The start edit is taken with no notice, unlike the duration and end edits above.
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(kMonday + 3, GetTask(g_StoreFiles, StoreRecord(2, 1)).StartDate);
}

TEST_F(ProjectRowEditsTest, DurationIsCommittedForTheWholeProjectOnEnter)
{
    // A digit only marks the duration as pending (-1); Return then commits the panel's text.
    EditProjectDuration('3');
    EXPECT_EQ(-1, g_DurationEditPending);
    Panel("Text7").text = "3";
    EditProjectDuration(kKeyReturn);
    EXPECT_EQ(3, GetTask(g_StoreFiles, StoreRecord(1, 1)).DurationDays);
    EXPECT_EQ(At(3, 0), StartOf(2, 1));   // the other project's successor follows at once
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(0, g_DurationEditPending);
    EXPECT_EQ("Text7", Form(kSummaryForm).activeControl);
}

TEST_F(ProjectRowEditsTest, EndIsStoredWithItsDurationButMovesNoSuccessorYet)
{
    // An end of Monday + 2 counts Monday to Wednesday, 3 working days.
    Panel("Text8").text = ShortDateText(kMonday + 2);
    EditProjectEndDate(kKeyReturn);
    EXPECT_EQ(3, GetTask(g_StoreFiles, StoreRecord(1, 1)).DurationDays);
    // Cure keeps the start it had, because the end edit schedules nothing.
    EXPECT_EQ(At(1, 0), StartOf(2, 1));
    EXPECT_EQ(-1, g_ProjectDirty);
    // The caret moves to the end of the date text.
    EXPECT_EQ(static_cast<int>(Panel("Text8").text.size()), Panel("Text8").selStart);
}

TEST_F(ProjectRowEditsTest, StartDateMovesTheProjectsTask)
{
    Panel("Text6").text = ShortDateText(kMonday + 1);
    EditProjectStartDate(kKeyReturn);
    EXPECT_EQ(kMonday + 1, GetTask(g_StoreFiles, StoreRecord(1, 1)).StartDate);
    // Pour now starts a day later, and Cure follows a day later too.
    EXPECT_EQ(At(2, 0), StartOf(2, 1));
    EXPECT_EQ("Text6", Form(kSummaryForm).activeControl);
}

// This Wednesday works mornings only: 05:00 PM has no working time that day.
TEST_F(ProjectRowEditsTest, StartTimeWithoutWorkingTimeIsTakenBackInBothWorkSets)
{
    test::AddCustomWorkDay(kMonday + 2, test::Shifts(32, 47));
    test::RebuildWorkTable();
    Select(1);
    // Both the store and the loaded subproject are compared, because the refused edit must leave
    // both sets unchanged.
    const std::string before = RawRecords(g_StoreFiles.tasks, 1) + RawRecords(g_SubprojectFiles.tasks, 1);
    Panel("Text6").text = ShortDateText(kMonday + 2);
    Panel("Text9").text = "05:00 PM";
    EditProjectStartTime(kKeyReturn);
    EXPECT_EQ(before, RawRecords(g_StoreFiles.tasks, 1) + RawRecords(g_SubprojectFiles.tasks, 1));
    // The main form's start time box shows the task's start time again.
    EXPECT_EQ("08:00 AM", Form(kMainForm)["Text3"].text);
    // The changed flag is still set, though nothing was stored.
    EXPECT_EQ(-1, g_ProjectDirty);
}

}  // namespace
}  // namespace tw
