/*
 * Checks what CreateDefaultProject, NewProjectCommand and InitNewSubproject leave behind. That
 * means one default task and one outline row in both the working and store files, the first
 * project summary, and the file names and counters reset. Further cases cover the critical-path
 * mode, a full-width fourth field label, and notes typed before a new project. They also cover the
 * busy guard, which lists survive New, and which windows a new subproject leaves shown. The
 * fixture fixes "now" to a Saturday, so expected dates fall on the following Monday.
 */
#include "files/DefaultProject.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "calendar/Calendar.h"
#include "costs/ResourceList.h"
#include "planning/PlanningView.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"

#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"
#include "planning/TaskNotes.h"

namespace tw {
namespace {

class DefaultProjectTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        // Two days before kMonday; the tests expect the default task and project dates on kMonday.
        services->now = DateSerial(2025, 12, 13) + 0.4;   // a Saturday morning
    }
    const double kMonday = DateSerial(2025, 12, 15);
};

TEST_F(DefaultProjectTest, FirstTaskRowAndSummaryAreExactlyTheDefaultContent)
{
    // These are non-default values, so the expectations below show each one being reset.
    g_TaskCount = 7;
    g_ResourceCount = 3;
    g_ProjectDirty = -1;
    g_FirstVisibleRow = 4;
    CreateDefaultProject();

    TaskRecord task = GetTask(g_SubprojectFiles, 1);
    EXPECT_EQ(1, task.Number);
    EXPECT_EQ("First Task", TrimRight(task.Name));
    EXPECT_EQ(0, task.Row);
    EXPECT_EQ(0, task.Col);
    EXPECT_EQ(kMonday, task.StartDate);
    EXPECT_EQ(0, task.StartSlot);
    EXPECT_EQ(kMonday, task.EndDate);
    // A one-day task runs from slot 0 to slot 31 of the same date: 1 day and 0 slots.
    EXPECT_EQ(31, task.EndSlot);
    EXPECT_EQ(0, task.ProgressDate);
    EXPECT_EQ(1, task.DurationDays);
    EXPECT_EQ(0, task.DurationSlots);
    EXPECT_EQ(0, task.Critical);
    EXPECT_EQ(0, task.Important);
    EXPECT_EQ(-1, task.Asap);
    EXPECT_EQ(0, task.Late);
    OutlineRowRecord row = GetRow(g_SubprojectFiles, 1);
    EXPECT_EQ(1, row.Level);
    EXPECT_EQ(1, row.D1);
    EXPECT_EQ(0, row.D2);
    EXPECT_EQ("Start Project", TrimRight(row.Label));
    EXPECT_EQ("First Task", TrimRight(GetNotes(g_SubprojectFiles, 1).Text));
    // No predecessors in any of the eight slots, and the resource record is all zero bytes.
    EXPECT_EQ((std::array<int16_t, 8>{}), Slots(g_SubprojectFiles, 1));
    EXPECT_EQ(std::string(TaskResourceRecord::kLength, '\0'),
              RawRecords(g_SubprojectFiles.resources, 1));

    const ProjectSummaryRecord& summary = g_ProjectSummaries[1];
    EXPECT_EQ(FixedText("Project 1", kSummaryTitleWidth), summary.Title);
    EXPECT_EQ("Enter a description of the project here.", TrimRight(summary.Comments));
    EXPECT_EQ("Label1", TrimRight(summary.FieldLabel1));
    EXPECT_EQ("Label4", TrimRight(summary.FieldLabel4));
    // Empty fields are stored padded to their full width.
    EXPECT_EQ(FixedText("", kSummaryFieldWidth), summary.FieldValue2);

    EXPECT_EQ(kMonday, g_ProjectStartDate);
    EXPECT_EQ(kMonday, g_LatestTaskEnd);
    EXPECT_EQ(kMonday, g_WorkTableBaseDate);
    EXPECT_EQ(1, g_TaskCount);
    EXPECT_EQ(1, g_RowsInUse);
    EXPECT_EQ(1, g_ColsInUse);
    EXPECT_EQ(0, g_FirstVisibleRow);
    EXPECT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ("new_proj", g_FileName);
    EXPECT_EQ("prm", g_FileExt);
    EXPECT_EQ(g_ProgramFolder + "/", g_ProjectDir);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_EQ(0, g_SelectedCell.row);
    EXPECT_EQ(0, g_SelectedCell.col);
    EXPECT_EQ(0, g_ResourceCount);
    // The store holds the same content.
    EXPECT_EQ(1, g_Subprojects[1].TaskCount);
    EXPECT_EQ(1, g_Subprojects[1].RowCount);
    EXPECT_EQ("First Task", TaskName(g_StoreFiles, 1));
    EXPECT_EQ("Start Project", TrimRight(GetRow(g_StoreFiles, 1).Label));
}

TEST_F(DefaultProjectTest, FirstTaskIsCriticalOnlyWhenAllAreMarkedCritical)
{
    struct Case {
        const char* mode;
        int16_t critical;
    };
    // Only "allcritical" marks the first task critical (-1).
    const Case cases[] = {{"normal", 0}, {"allcritical", -1}, {"noncritical", 0}, {"important", 0}};
    for (const Case& c : cases) {
        g_CriticalPathMode = c.mode;
        CreateDefaultProject();
        EXPECT_EQ(c.critical, GetTask(g_SubprojectFiles, 1).Critical) << c.mode;
    }
}

TEST_F(DefaultProjectTest, FourthFieldLabelKeepsItsWholeFiftyCharacters)
{
    const std::string label = "Site manager responsible for the northern sections";   // 50 characters
    g_UserFieldLabel4 = label;
    CreateDefaultProject();
    // Compared untrimmed: the field holds exactly the 50 characters.
    EXPECT_EQ(label, g_ProjectSummaries[1].FieldLabel4);
}

TEST_F(DefaultProjectTest, NotesTypedForTheOldProjectStayOutOfTheNewOne)
{
    CreateDefaultProject();
    Form(kNotesForm).visible = true;
    int16_t task = 1;
    ShowTaskDetails(task);
    // Text typed into the notes form for the project about to be replaced.
    Form(kNotesForm)["Text1"].text = "typed for the project being discarded";
    NewProjectCommand();
    ShowTaskDetails(task);
    // Neither the new task's notes nor the form pick up the typed text.
    EXPECT_EQ("First Task", TrimRight(GetNotes(g_SubprojectFiles, 1).Text));
    EXPECT_EQ("First Task", Form(kNotesForm)["Text1"].text);
}

TEST_F(DefaultProjectTest, BuiltEvenInsideAGuardedCommandWhoseGuardItLeavesAlone)
{
    BeginBusy();
    CreateDefaultProject();
    EXPECT_EQ("First Task", TaskName(g_SubprojectFiles, 1));
    EXPECT_EQ(1, g_Subprojects[1].TaskCount);
    // The guard taken before the call stays on.
    EXPECT_TRUE(IsBusy());

    EndBusy();
    CreateDefaultProject();
    // With no guard held, creating the project leaves none on.
    EXPECT_FALSE(IsBusy());
}

TEST_F(DefaultProjectTest, NewProjectKeepsTheCommonExpendituresButNoResources)
{
    g_ResourceCount = 2;
    g_ExpenditureCount = 3;
    g_ProjectName = "house";
    g_DefaultStartDate = kMonday + 7;
    NewProjectCommand();
    EXPECT_EQ("entry", g_CurrentView);
    EXPECT_EQ(0, g_ResourceCount);
    // Common expenditures survive New while resources are cleared.
    EXPECT_EQ(3, g_ExpenditureCount);
    EXPECT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ("Project 1", TrimRight(g_ProjectSummaries[1].Title));
    // The timeline starts at g_DefaultStartDate, not at kMonday.
    EXPECT_EQ(kMonday + 7, g_TimelineStartDate);
}

TEST_F(DefaultProjectTest, NewSubprojectGetsTheDefaultContentButTheProjectKeepsItsFileAndResources)
{
    CreateDefaultProject();
    g_ProjectName = "house";
    g_ProjectDir = "/home/ann/plans/";
    g_FileName = "house";
    g_FileExt = "prm";
    g_ResourceCount = 2;
    g_SubprojectCount = 3;
    g_CurrentSubproject = 3;
    Form(kMainForm).visible = true;

    InitNewSubproject();

    EXPECT_EQ("house", g_ProjectName);
    EXPECT_EQ("/home/ann/plans/", g_ProjectDir);
    EXPECT_EQ("house", g_FileName);
    EXPECT_EQ(2, g_ResourceCount);
    // The new subproject's default content is expected at store record 401.
    EXPECT_EQ("First Task", TaskName(g_StoreFiles, 401));
    EXPECT_EQ("Start Project", TrimRight(GetRow(g_StoreFiles, 401).Label));
    EXPECT_EQ(1, g_Subprojects[3].TaskCount);
    EXPECT_EQ(1, g_Subprojects[3].RowCount);
    EXPECT_EQ("Project 1", TrimRight(g_ProjectSummaries[3].Title));
    // With the Timeline window hidden, the main window stays shown.
    EXPECT_TRUE(Form(kMainForm).visible);   // the Timeline window is not shown

    Form(kTimelineForm).visible = true;
    g_CurrentSubproject = 2;
    InitNewSubproject();
    // With the Timeline window visible, the new subproject hides the main window.
    EXPECT_FALSE(Form(kMainForm).visible);
}

}  // namespace
}  // namespace tw
