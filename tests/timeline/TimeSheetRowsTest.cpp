#include "timeline/TimeSheetRows.h"

#include "planning/OutlineNumbering.h"

#include "TimeSheetTestSupport.h"

namespace tw {
namespace {

using test::kMarch3;
using test::TimelineTaskSetup;

class TimeSheetRowsTest : public test::TimeSheetTest {
protected:
    static std::vector<std::string> Labels()
    {
        return std::vector<std::string>(g_TimeSheetRowLabels.begin() + 1, g_TimeSheetRowLabels.begin() + 1 + g_TimeSheetRowCount);
    }
};

// Outline rows shown as summary lines:
//   row 1  level 1 "Design"
//            task Survey (3 columns in: indent 4 past the level)
//   row 2  level 2 "Build"   with a DEL in its label
//            task Pour
TEST_F(TimeSheetRowsTest, TaskRowsOfOneSubproject)
{
    SetOutlineRow(1, 1, "Design");
    SetOutlineRow(2, 2, "Bu\x7Fil\x7F");
    AddTask({"Survey", 0, 0, kMarch3, 0, kMarch3, 31});
    AddTask({"Pour", 1, 0, kMarch3, 0, kMarch3, 31});
    g_TaskNumberingStyle = 2;   // outline rows are listed in the outline styles
    Renumber();
    g_TimelineMode = "tasks";

    g_DisplaySummaryInfo = -1;
    BuildTimeSheetRows(0);
    std::string design = WbsCodeText(GetRow(g_SubprojectFiles, 1)), build = WbsCodeText(GetRow(g_SubprojectFiles, 2));
    EXPECT_EQ((std::vector<std::string>{" " + design + " Design", "     " + TaskIdText(1) + " Survey",
                                        "  " + build + " Bu il\x7F", "      " + TaskIdText(2) + " Pour"}),
              Labels());

    g_DisplaySummaryInfo = 0;
    BuildTimeSheetRows(0);
    EXPECT_EQ((std::vector<std::string>{TaskIdText(1) + " Survey", TaskIdText(2) + " Pour"}), Labels());
}

TEST_F(TimeSheetRowsTest, ProjectListRowsCarryTheirRowNumber)
{
    for (const char* name : {"Gamma", "Beta", "Alpha"}) AddTask({name, 0, 0, kMarch3, 0, kMarch3, 31});
    Renumber();
    g_TimelineMode = "tasks";
    g_TimeSheetFromSummary = -1;
    g_DisplaySummaryInfo = -1;
    BuildTimeSheetRows(0);
    EXPECT_EQ((std::vector<std::string>{" 1 Gamma", " 2 Beta", " 3 Alpha"}), Labels());
}

TEST_F(TimeSheetRowsTest, ResourceRowsAreTheTrimmedNames)
{
    AddResource("  Crane ", 1);
    AddResource("Mason", 2);
    g_TimelineMode = "resources";
    BuildTimeSheetRows(0);
    EXPECT_EQ((std::vector<std::string>{"Crane", "Mason"}), Labels());
    g_ResourceCount = 0;
    BuildTimeSheetRows(0);
    EXPECT_EQ(0, g_TimeSheetRowCount);
}

// Two subprojects, the second listed first:
//   subproject 1 (list position 2): Lift (Crane twice), Wall (Mason)
//   subproject 2 (list position 1): Dig (Crane)
TEST_F(TimeSheetRowsTest, ResourcesByTaskForOneSubprojectAndForTheList)
{
    AddResource("Crane", 1);
    AddResource("Mason", 1);
    int16_t lift = AddTask({"Lift", 0, 0, kMarch3, 0, kMarch3, 31});
    int16_t wall = AddTask({"Wall", 0, 1, kMarch3, 0, kMarch3, 31});
    Assign(lift, "Crane", 1);
    Assign(lift, "Crane", 1);
    Assign(wall, "Mason", 1);
    Renumber();
    StoreAs(1, 2);
    StartSubproject(2);
    int16_t dig = AddTask({"Dig", 0, 0, kMarch3, 0, kMarch3, 31});
    Assign(dig, "Crane", 1);
    Renumber();
    StoreAs(2, 1);
    g_TimelineMode = "resourcesbytask";

    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    BuildTimeSheetRows(0);
    EXPECT_EQ((std::vector<std::string>{"Crane", "  1           Lift", "  1           Lift", "Mason", "  2           Wall"}),
              Labels());
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(2, g_TaskCount);
    EXPECT_EQ("Lift", Trim(GetTask(g_SubprojectFiles, 1).Name));

    g_SummaryMode = "summary";
    BuildTimeSheetRows(-1);
    EXPECT_EQ((std::vector<std::string>{"Crane", "  (1)1        Dig", "  (2)1        Lift", "  (2)1        Lift", "Mason",
                                        "  (2)2        Wall"}),
              Labels());
    EXPECT_EQ(2, g_TimeSheetRowKeys[2].subproject);
    EXPECT_EQ(1, g_TimeSheetRowKeys[3].subproject);
    EXPECT_EQ("Lift", Trim(GetTask(g_SubprojectFiles, 1).Name));
}

// In the outline styles a task's id over the list is the one its own
// subproject shows (its row's code), though another subproject is edited:
//   subproject 1: row 1 "Design" (level 1), row 2 "Build" (level 2) with Pour
//   subproject 2: row 1 "Site" (level 1) with Dig; subproject 1 is edited
TEST_F(TimeSheetRowsTest, ResourcesByTaskIdsInTheOutlineStyles)
{
    g_TaskNumberingStyle = 3;
    AddResource("Crane", 1);
    // Subproject s with its two outline rows and one task on Crane, numbered and
    // stored at list position s; the id its own views show.
    auto storeSubproject = [](int16_t s, int secondLevel, const TimelineTaskSetup& task) {
        StartSubproject(s);
        SetOutlineRow(1, 1, s == 1 ? "Design" : "Site");
        SetOutlineRow(2, secondLevel, secondLevel ? "Build" : "");
        Assign(AddTask(task), "Crane", 1);
        BuildWbsNumbers();
        Renumber();
        StoreAs(s, s);
        return TaskIdTexts()[1];
    };
    const std::string pour = storeSubproject(1, 2, {"Pour", 1, 0, kMarch3, 0, kMarch3, 31});
    const std::string dig = storeSubproject(2, 0, {"Dig", 0, 0, kMarch3, 0, kMarch3, 31});
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    g_TimelineMode = "resourcesbytask";
    g_SummaryMode = "summary";
    BuildTimeSheetRows(-1);
    ASSERT_EQ(3, g_TimeSheetRowCount);
    EXPECT_EQ("  " + FixedText(FixedText("(1)" + pour, 8), 12) + "Pour", g_TimeSheetRowLabels[2]);
    EXPECT_EQ("  " + FixedText(FixedText("(2)" + dig, 8), 12) + "Dig", g_TimeSheetRowLabels[3]);
    EXPECT_NE(pour, dig);
}

TEST_F(TimeSheetRowsTest, LongIdsAndNamesAreCut)
{
    AddResource("Crane", 1);
    int16_t task = AddTask({std::string(60, 'n'), 0, 0, kMarch3, 0, kMarch3, 31});
    Assign(task, "Crane", 1);
    Renumber();
    StoreAs(1, 1);
    g_TimelineMode = "resourcesbytask";
    g_SummaryMode = "summary";
    g_ListPosition[1] = 12345;
    BuildTimeSheetRows(0);
    EXPECT_EQ("  (12345)1    " + std::string(50, 'n'), g_TimeSheetRowLabels[2]);
}

}  // namespace
}  // namespace tw
