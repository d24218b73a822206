/*
 * Checks how the Link Manager fills its lists and header from stored links. Opening sorts and
 * packs the current task's predecessor slots and writes that order back. Successors are gathered
 * from every subproject, and rows from another subproject carry their project-list row in
 * brackets. Labels sit in a ten-character ID field and follow g_TaskNumberingStyle and the outline
 * rows. The project list reacts to clicks through FireEvent, as the window would.
 */
#include "schedulewindows/LinkManager.h"

#include "LinkManagerTestSupport.h"
#include "windowmodels/Events.h"
#include "store/Paging.h"
#include "app/WindowNames.h"
#include "schedulewindows/LinkControls.h"

#include <string>
#include <vector>

namespace tw {
namespace {

using test::kMonday;

using LinkManagerTest = test::LinkManagerTest;

// List order: Project 3, Project 1, Project 2. Subproject 1 is edited, task 2 "Build" current.
//   1.2 Build     after 3.2 (slot 1), 1.1 (slot 3), 2.2 (slot 5)
//   1.4 Test      after 1.2             (key 4: its Number)
//   2.1 Order     after 1.2 by interlock (key 2 + 1)
//   3.1 Survey    after 1.2 by interlock (key 3 + 1; ahead of 1.4 as Project 3 is listed first)
TEST_F(LinkManagerTest, ListsLinksBothWaysAcrossSubprojectsInKeyOrder)
{
    // Rows 1 to 3 of the list order hold subprojects 3, 1 and 2, so List3 shows Project 3 first
    // and current subproject 1 at index 1.
    UseSubprojects(3);
    ListAt(3, 1);
    ListAt(1, 2);
    ListAt(2, 3);
    AddTask(1, test::Task(1).Named("Design"));
    AddTask(1, test::Task(1).Named("Build"));
    AddTask(1, test::Task(1).Named("Paint"));
    AddTask(1, test::Task(1).Named("Test").After({2}));
    AddTask(2, test::Task(1).Named("Order").After({Interlock(1, 2)}));
    AddTask(2, test::Task(1).Named("Deliver"));
    AddTask(3, test::Task(1).Named("Survey").After({Interlock(1, 2)}));
    AddTask(3, test::Task(1).Named("Inspect"));
    // Slots are written unsorted and with gaps, so opening the window has to pack and sort them.
    SetLinks(1, 2, {Interlock(3, 2), 0, 1, 0, Interlock(2, 2)});
    Edit(1, 2);

    OpenLinkManager();

    EXPECT_TRUE(Form(kLinkManagerForm).visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ("Predecessors :  [Project]Task", Control("Label5").caption);
    // The bracket is the list row, not the subproject: Design (subproject 1, row 2) shows [2],
    // Deliver (subproject 2, row 3) [3], Inspect (subproject 3, row 1) [1].
    EXPECT_EQ((std::vector<std::string>{Row("[2]  ", "1", "Design"), Row("[3]  ", "2", "Deliver"),
                                        Row("[1]  ", "2", "Inspect"), "", ""}),
              Items("List1"));
    const std::vector<long> sorted{1, Interlock(2, 2), Interlock(3, 2), 0, 0};
    EXPECT_EQ(sorted, Data("List1"));
    const auto slots = GetLinks(g_SubprojectFiles, 2).Slot;
    // Opening rewrites the loaded record's slots 1 to 5 in the same sorted, packed order the list
    // shows.
    EXPECT_EQ(sorted, std::vector<long>(slots.begin() + 1, slots.begin() + 6));

    EXPECT_EQ("Successors :  [Project]Task", Control("Label8").caption);
    EXPECT_EQ((std::vector<std::string>{Row("[3]  ", "1", "Order"), Row("[1]  ", "1", "Survey"),
                                        Row("[2]  ", "4", "Test")}),
              Items("List2"));
    // Successor item data are store record numbers, not task numbers within a subproject.
    EXPECT_EQ((std::vector<long>{StoreRecord(2, 1), StoreRecord(3, 1), StoreRecord(1, 4)}), Data("List2"));

    EXPECT_EQ((std::vector<std::string>{"Project 3", "Project 1", "Project 2"}), Items("List3"));
    EXPECT_EQ(1, Control("List3").listIndex);
    // Build, the current task, is left out of its own subproject's candidates.
    EXPECT_EQ((std::vector<std::string>{CandidateRow("1", "Design"), CandidateRow("3", "Paint"), CandidateRow("4", "Test")}),
              Items("List4"));
    EXPECT_EQ((std::vector<long>{1, 3, 4}), Data("List4"));

    Control("List3").listIndex = 0;
    FireEvent(kLinkManagerForm, "List3", EventKind::Click);
    // List3 index 0 is list row 1; g_LinkProjectRow keeps that row, and List4 now holds subproject
    // 3's two tasks.
    EXPECT_EQ(1, g_LinkProjectRow);
    EXPECT_EQ((std::vector<long>{1, 2}), Data("List4"));

    // Command2 closes the window and gives the main window back.
    FireEvent(kLinkManagerForm, "Command2", EventKind::Click);
    EXPECT_FALSE(Form(kLinkManagerForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// Task Numbers are set apart from the record numbers: 3 0 1 0 2 holds records
// whose Numbers are 30, 10 and 20.
TEST_F(LinkManagerTest, OneSubprojectShowsNoBracketsAndStoresTheSortedSlots)
{
    // Each task keeps record number t while its Number is set apart, so rows show Numbers while
    // slots keep records.
    for (int16_t number : {10, 20, 30, 40}) {
        const int16_t t = AddTask(1, test::Task(1));
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, t));
        task.Number = number;
        PutTask(g_StoreFiles, StoreRecord(1, t), task);
    }
    // 3 0 1 0 2 packs and sorts to 1 2 3 0 0, whose rows then show Numbers 10, 20 and 30.
    SetLinks(1, 4, {3, 0, 1, 0, 2});
    Edit(1, 4);
    ShowLinkManager();
    // With one subproject the captions drop the project part and every row's bracket is empty.
    EXPECT_EQ("Predecessors :  ", Control("Label5").caption);
    EXPECT_EQ("Successors :  ", Control("Label8").caption);
    EXPECT_EQ((std::vector<std::string>{Row("", "10", "Task 1"), Row("", "20", "Task 2"), Row("", "30", "Task 3"), "", ""}),
              Items("List1"));
    const auto slots = GetLinks(g_SubprojectFiles, 4).Slot;
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 0, 0}), std::vector<int16_t>(slots.begin() + 1, slots.begin() + 6));
    EXPECT_TRUE(Items("List2").empty());
    EXPECT_EQ(0u, Control("Label1").caption.find("Task Name = Task 4\r\n"));
    // With no current task OpenLinkManager leaves the window hidden.
    g_CurrentTask = 0;
    Form(kLinkManagerForm).visible = false;
    OpenLinkManager();
    EXPECT_FALSE(Form(kLinkManagerForm).visible);
}

// Monday works 4 PM to midnight; Tuesday is a standard day (8 to 12, 1 to 5).
// Records 1 and 3, numbered 30 and 10, follow record 2: the successors list
// runs by task Number.
TEST_F(LinkManagerTest, SuccessorsAreListedByTaskNumberNotByRecord)
{
    // Records 1 to 3 get Numbers 30, 20 and 10, the reverse of record order.
    for (int16_t number : {30, 20, 10}) {
        const int16_t t = AddTask(1, test::Task(1));
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, t));
        task.Number = number;
        PutTask(g_StoreFiles, StoreRecord(1, t), task);
    }
    SetLinks(1, 1, {2});
    SetLinks(1, 3, {2});
    Edit(1, 2);
    ShowLinkManager();
    // Record 3, Number 10, comes before record 1, Number 30.
    EXPECT_EQ((std::vector<long>{StoreRecord(1, 3), StoreRecord(1, 1)}), Data("List2"));
}

TEST_F(LinkManagerTest, HeaderShowsStartAndEndOfTheTask)
{
    // RebuildWorkTable follows MakePartDay so the changed day is used when slots become times.
    test::MakePartDay(2, test::Shifts(64, 95));
    test::RebuildWorkTable();
    struct Case {
        const char* name;
        int16_t days, slots, endSlot;
        double endDate;
        const char* line2;
    };
    // A Monday start at slot 0 shows 4 PM, and 8 slots end at 6 PM, so a slot is a quarter hour.
    // End slot 31 closes Monday's 32 slots and shows as 12:00 AM the next day. Tuesday's slot 3
    // ends at 9 AM, four slots after 8. A zero-length task ends at the start of its slot.
    const Case cases[] = {
        {"EndsWithinADay", 0, 8, 7, kMonday, "Start:1/1/2024 , 04:00 PM   End:1/1/2024 , 06:00 PM"},
        {"MilestoneEndsAtTheStartOfItsSlot", 0, 0, 0, kMonday, "Start:1/1/2024 , 04:00 PM   End:1/1/2024 , 04:00 PM"},
        {"EndAtMidnightShowsTheNextWorkingDay", 1, 0, 31, kMonday,
         "Start:1/1/2024 , 04:00 PM   End:1/2/2024 , 12:00 AM"},
        {"EndOnTheNextDay", 1, 4, 3, kMonday + 1, "Start:1/1/2024 , 04:00 PM   End:1/2/2024 , 09:00 AM"},
    };
    UseSubprojects(2);
    for (const Case& c : cases) {
        // Zeroing the count lets each case add the task again as record 1.
        g_Subprojects[1].TaskCount = 0;
        // The header trims the leading spaces and cuts the long title short before "Task Name".
        g_ProjectSummaries[1].Title = FixedText("   A rather long project title that goes on and on for ever", 75);
        AddTask(1, test::Task(1).Named("Pour the concrete"));
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.DurationDays = c.days;
        task.DurationSlots = c.slots;
        task.StartDate = kMonday;
        task.StartSlot = 0;
        task.EndDate = c.endDate;
        task.EndSlot = c.endSlot;
        PutTask(g_SubprojectFiles, 1, task);
        // Fills Label1 only, without opening the window.
        ShowLinkManagerTaskHeader();
        EXPECT_EQ(std::string("Project : A rather long project title that goes on and on fo  Task Name = Pour the concrete\r\n") +
                      c.line2,
                  Control("Label1").caption)
            << c.name;
    }
}

// Subproject 2, in outline numbering: row 0 is the third top-level row, row 1 a
// level-5 row whose code is longer than the ID field.
TEST_F(LinkManagerTest, TasksOfAnotherSubprojectAreLabelledAsThereAndCutToTheField)
{
    UseSubprojects(2);
    AddTask(1, test::Task(1).Named("Here"));
    AddTask(1, test::Task(1).Named("Also here"));
    for (const char* name : {"Left", "Right", "Deep"}) AddTask(2, test::Task(1).Named(name));
    // Sets a task's grid row and column in subproject 2's store records.
    auto place = [](int t, int16_t row, int16_t col) {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(2, t));
        task.Row = row;
        task.Col = col;
        PutTask(g_StoreFiles, StoreRecord(2, t), task);
    };
    place(1, 0, 0);
    place(2, 0, 4);
    place(3, 1, 2);
    OutlineRowRecord third;
    third.Level = 1;
    third.D1 = 3;
    // Outline rows give the ID prefix: row 0 is level 1 with digit 3, and row 1 is level 5 with
    // digits 10 to 14.
    PutRow(g_StoreFiles, StoreRecord(2, 1), third);
    OutlineRowRecord deep;
    deep.Level = 5;
    deep.D1 = 10, deep.D2 = 11, deep.D3 = 12, deep.D4 = 13, deep.D5 = 14;
    PutRow(g_StoreFiles, StoreRecord(2, 2), deep);
    g_TaskNumberingStyle = 3;
    SetLinks(1, 1, {Interlock(2, 3)});
    Edit(1, 1);

    // In style 3, tasks 1 and 2 share grid row 0 and get 3.0.1 and 3.0.2, task 3 on row 1 adds .1
    // to its five digits, and a task that does not exist gets an empty label.
    EXPECT_EQ("3.0.1", LinkedTaskLabel(2, 1));
    EXPECT_EQ("3.0.2", LinkedTaskLabel(2, 2));
    EXPECT_EQ("10.11.12.13.14.1", LinkedTaskLabel(2, 3));
    EXPECT_EQ("", LinkedTaskLabel(2, 4));
    g_TaskNumberingStyle = 2;
    EXPECT_EQ("3.2", LinkedTaskLabel(2, 2));
    // An item number no task holds yields 1; 3 finds task 3.
    EXPECT_EQ(1, FindTaskByItemNumber(2, 99));
    EXPECT_EQ(3, FindTaskByItemNumber(2, 3));

    ShowLinkManager();
    // The ten-character field cuts 10.11.12.13.14.1 to 10.11.12.1.
    EXPECT_EQ(Row("[2]  ", "10.11.12.1", "Deep"), Items("List1")[0]);
    // Style 2 is still set, so the candidates read 3.1 and 3.2.
    ListLinkCandidateTasks(2);
    EXPECT_EQ((std::vector<std::string>{CandidateRow("3.1", "Left"), CandidateRow("3.2", "Right"),
                                        CandidateRow("10.11.12.1", "Deep")}),
              Items("List4"));
}

}  // namespace
}  // namespace tw
