/*
 * Tests InitializeModelGlobals, which clears the state of an earlier project and sets fixed
 * limits, version texts and sized arrays. It also picks the start dates from the current day and
 * sets the help and translation flags from files in the program folder. A further test covers
 * RebuildProjectOrderIndex, which turns list positions into a list order. Stale values are written
 * before each call, so the test can see that each value was reset and did not merely keep its
 * default.
 */
#include "store/Workspace.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "app/Translation.h"
#include "costs/ResourceList.h"
#include "windowmodels/Forms.h"
#include "project/ModelReset.h"

#include "TestSupport.h"

namespace tw {
namespace {

class WorkspaceTest : public test::ProgramFolderTest {};

TEST_F(WorkspaceTest, InitializeModelGlobalsSetsLimitsTextsAndArrays)
{
    g_CurrentTask = 5;
    g_CurrentView = "pert";
    // All 101 entries start at 0, so finding -1 in entries 1 to 100 proves that they were
    // overwritten.
    g_ExportFlags.assign(101, 0);
    SetIdentity({"/elsewhere/", "imported", "plan", "mpx", "OK   "});
    g_TaskCount = 24;
    g_RowsInUse = 8;
    g_ColsInUse = 12;
    InitializeModelGlobals();
    EXPECT_EQ(0, g_TaskCount);   // an earlier project's outline counts for none of the next one's
    EXPECT_EQ(0, g_RowsInUse);
    EXPECT_EQ(0, g_ColsInUse);
    EXPECT_EQ("", g_ProjectDir);   // the file of an earlier project is forgotten, extension and all
    EXPECT_EQ("", g_FileName);
    EXPECT_EQ("", g_ProjectName);
    EXPECT_EQ("", g_FileExt);
    EXPECT_EQ("", g_FileStatus);
    EXPECT_EQ("7.4", g_VersionText);
    EXPECT_EQ("t", g_VersionSuffix);
    EXPECT_EQ("for Linux", g_PlatformText);
    EXPECT_EQ(200, g_MaxTasks);
    EXPECT_EQ(200, g_MaxGridRows);
    EXPECT_EQ(100, g_MaxGridCols);
    EXPECT_EQ(100, g_MaxProjects);
    EXPECT_EQ(4, g_MaxRecentFiles);
    EXPECT_EQ(5, g_MaxOutlineLevel);
    EXPECT_EQ(1024, g_WorkTableLength);
    EXPECT_EQ(32, g_StdDaySlots);
    // The array is one longer than g_WorkTableLength (1024 + 1); likewise there are 201
    // subprojects for g_MaxTasks of 200.
    EXPECT_EQ(1025u, g_CumulativeWork.size());
    EXPECT_EQ(102u, g_Resources.size());
    EXPECT_EQ(0, g_ResourceCount);
    EXPECT_EQ(-1, g_CurrentTask);
    EXPECT_EQ("entry", g_CurrentView);
    EXPECT_EQ(-1, g_SelectedCell.row);
    EXPECT_EQ(kMainCaller, g_CallerForm);
    EXPECT_EQ("file", g_OutputTarget);
    EXPECT_EQ(-1, g_AutoReposition);
    EXPECT_EQ(-1, g_RefillPercentList);
    // The loop covers entries 1 to g_MaxProjects (100); order and position both start as the
    // identity.
    for (int i = 1; i <= 100; ++i) {
        ASSERT_EQ(-1, g_ExportFlags[i]) << i;
        ASSERT_EQ(i, g_ListOrder[i]);
        ASSERT_EQ(i, g_ListPosition[i]);
    }
    EXPECT_EQ(201u, g_Subprojects.size());
    EXPECT_EQ(3u, g_ScheduleOrder.size());
    EXPECT_EQ(12, g_GanttPageRows);
    EXPECT_EQ(20, g_GanttStepDays);
}

TEST_F(WorkspaceTest, StartDatesOnAWeekend)
{
    // A weekend today leaves the default start on that day, but the timeline start moves to the
    // next Monday; a weekday keeps both dates.
    struct Case { const char* name; double today; double timeline; };
    const Case cases[] = {
        {"Saturday", DateSerial(2026, 12, 12), DateSerial(2026, 12, 14)},
        {"Sunday", DateSerial(2026, 12, 13), DateSerial(2026, 12, 14)},
        {"Wednesday", DateSerial(2026, 12, 16), DateSerial(2026, 12, 16)},
    };
    for (const auto& c : cases) {
        // The 0.4 adds a time of day, and the expected dates are whole days.
        services->now = c.today + 0.4;
        InitializeModelGlobals();
        EXPECT_EQ(c.today, g_DefaultStartDate) << c.name;
        EXPECT_EQ(c.timeline, g_TimelineStartDate) << c.name;
    }
}

TEST_F(WorkspaceTest, HelpModeAndTranslationFlagsFollowTheFiles)
{
    InitializeModelGlobals();
    EXPECT_EQ("", g_HelpMode);
    EXPECT_EQ(0, g_TranslationActive);
    // The name is lower case on purpose, to check that matching ignores case.
    WriteBytes(Path("help.pdf"), "%PDF");   // any case of the name
    WriteBytes(Path("PText.lng"), "");
    InitializeModelGlobals();
    EXPECT_EQ("vista", g_HelpMode);
    EXPECT_EQ(0, g_TranslationActive);   // only one of the two files
    WriteBytes(Path("PForms.lng"), "");
    InitializeModelGlobals();
    // Once both .lng files are present, both flags become -1.
    EXPECT_EQ(-1, g_TranslationActive);
    EXPECT_EQ(-1, g_TranslateForms);
}

TEST_F(WorkspaceTest, ProjectOrderIndexIsTheInverseOfThePositions)
{
    ResetProjectOrder();
    // Positions 1→3, 2→1 and 3→2 invert to order 1 = 2, 2 = 3 and 3 = 1.
    g_ListPosition[1] = 3;
    g_ListPosition[2] = 1;
    g_ListPosition[3] = 2;
    RebuildProjectOrderIndex();
    EXPECT_EQ(2, g_ListOrder[1]);
    EXPECT_EQ(3, g_ListOrder[2]);
    EXPECT_EQ(1, g_ListOrder[3]);
    // Entries whose positions were not changed stay as ResetProjectOrder left them.
    EXPECT_EQ(100, g_ListOrder[100]);
}

}  // namespace
}  // namespace tw
