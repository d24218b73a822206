#include "files/SubprojectMerge.h"

#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/SubprojectMenus.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "schedule/ScheduleTestSupport.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "project/ProjectFileWriter.h"
#include "project/SubprojectMerge.h"
#include "app/WindowNames.h"

#include <map>
#include <string>
#include <vector>

namespace tw {
namespace {

using test::Point;

class SubprojectMergeTest : public test::ScheduleTest {
protected:
    // Subproject s with `rows` outline rows ("S<s> row <r>") and tasks named
    // "S<s> T<t>", noted "note <s>.<t>", placed down the rows and then across.
    static void FillSubproject(int s, int tasks, int rows)
    {
        g_Subprojects[s].RowCount = static_cast<int16_t>(rows);
        for (int r = 1; r <= rows; ++r) {
            OutlineRowRecord row;
            row.Label = FixedText("S" + std::to_string(s) + " row " + std::to_string(r), kRowLabelWidth);
            PutRow(g_StoreFiles, StoreRecord(s, r), row);
        }
        for (int t = 1; t <= tasks; ++t) {
            AddTask(s, test::Task(1).Named("S" + std::to_string(s) + " T" + std::to_string(t)));
            TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
            task.Row = static_cast<int16_t>((t - 1) % rows);
            task.Col = static_cast<int16_t>((t - 1) / rows);
            PutTask(g_StoreFiles, StoreRecord(s, t), task);
            PutNotes(g_StoreFiles, StoreRecord(s, t),
                     TaskNotesRecord{"note " + std::to_string(s) + "." + std::to_string(t)});
        }
    }
    // Scheduled, with subproject s edited.
    static void Edit(int16_t s)
    {
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = s;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
    }
    static std::vector<int16_t> Predecessors(long record)
    {
        const auto slots = GetLinks(g_StoreFiles, record).Slot;
        std::vector<int16_t> codes(slots.begin() + 1, slots.begin() + 6);
        while (!codes.empty() && codes.back() == 0) codes.pop_back();
        return codes;
    }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
        return shown;
    }
    bool Marked(const std::string& name) const { return ReadBytes(Path(name)).find("--FILE_IN_USE") != std::string::npos; }
};

// Counts 10, 150 and 20 tasks: subproject 2's tasks follow 10 merged ones, subproject 3's 160.
struct CodeCase {
    const char* name;
    int owner;
    int16_t code, merged;
};
const CodeCase kCodes[] = {
    {"InterlockIntoFirst", 2, 203, 3},
    {"InterlockIntoSecond", 1, 402, 12},
    {"InterlockFromThirdIntoSecond", 3, 550, 160},
    {"InterlockIntoOwnSubproject", 2, 405, 15},
    {"LocalOfFirst", 1, 7, 7},
    {"LocalOfSecond", 2, 1, 11},
    {"LocalOfThird", 3, 20, 180},
    {"Empty", 2, 0, 0},
    {"LocalBeyondItsSubprojectIsDropped", 2, 151, 0},
    {"InterlockBeyondTaskCountIsDropped", 1, 621, 0},
    {"InterlockIntoMissingSubprojectIsDropped", 1, 801, 0},
};

class MergedLinkCodeTest : public SubprojectMergeTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(MergedLinkCodeTest, NamesTheSameTaskInTheMergedSubproject)
{
    UseSubprojects(3);
    g_Subprojects[1].TaskCount = 10;
    g_Subprojects[2].TaskCount = 150;
    g_Subprojects[3].TaskCount = 20;
    EXPECT_EQ(GetParam().merged, MergedLinkCode(GetParam().owner, GetParam().code, MergedTaskOffsets()));
}

INSTANTIATE_TEST_SUITE_P(Cases, MergedLinkCodeTest, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// Subprojects of 3, 4 and 2 tasks on 2, 5 and 1 rows, linked across:
//   S1 T1 after S2 T2 (402)        -> merged 1 after 5
//   S2 T2 after S2 T1, S1 T3 (203) -> merged 5 after 4, 3
//   S3 T1 after S2 T4 (404)        -> merged 8 after 7
//   S3 T2 after S3 T1              -> merged 9 after 8
TEST_F(SubprojectMergeTest, InterlockedSubprojectsBecomeOneWithLocalLinks)
{
    UseSubprojects(3);
    FillSubproject(1, 3, 2);
    FillSubproject(2, 4, 5);
    FillSubproject(3, 2, 1);
    SetLinks(1, 1, {402});
    SetLinks(2, 2, {1, 203});
    SetLinks(3, 1, {404});
    SetLinks(3, 2, {1});
    Edit(2);
    std::vector<Point> starts;
    for (int s = 1; s <= 3; ++s)
        for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t) starts.push_back(StartOf(s, t));
    const int16_t oldRow = GetTask(g_StoreFiles, StoreRecord(2, 2)).Row;
    SelectInterlockSource();
    RefreshWindowMenus();
    ASSERT_TRUE(Form(kMainForm)["m1_Window2"].visible);

    MergeAllSubprojects();

    EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    EXPECT_EQ(1, g_SubprojectCount);
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(9, g_Subprojects[1].TaskCount);
    EXPECT_EQ(8, g_Subprojects[1].RowCount);
    EXPECT_EQ(9, g_TaskCount);
    EXPECT_EQ((std::vector<int16_t>{5}), Predecessors(1));
    EXPECT_EQ((std::vector<int16_t>{4, 3}), Predecessors(5));
    EXPECT_EQ((std::vector<int16_t>{7}), Predecessors(8));
    EXPECT_EQ((std::vector<int16_t>{8}), Predecessors(9));
    EXPECT_EQ("S2 T2", TaskName(g_SubprojectFiles, 5));
    EXPECT_EQ(oldRow + 2, GetTask(g_SubprojectFiles, 5).Row);
    EXPECT_EQ("S3 T1", TaskName(g_SubprojectFiles, 8));
    EXPECT_EQ(7, GetTask(g_SubprojectFiles, 8).Row);
    EXPECT_EQ("S2 row 1", TrimRight(GetRow(g_SubprojectFiles, 3).Label));
    EXPECT_EQ("S3 row 1", TrimRight(GetRow(g_SubprojectFiles, 8).Label));
    EXPECT_EQ("note 2.2", TrimRight(GetNotes(g_SubprojectFiles, 5).Text));
    // The same links in one subproject: every task keeps its dates.
    std::vector<Point> merged;
    for (int t = 1; t <= 9; ++t) merged.push_back(StartOf(1, t));
    EXPECT_EQ(starts, merged);
    EXPECT_EQ("merged01", g_ProjectName);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(0, g_InterlockSourceTask);
    EXPECT_EQ("merged01", Form(kMainForm).caption);
    EXPECT_FALSE(Form(kMainForm)["m1_Window2"].visible);
    EXPECT_FALSE(Form(kTimelineForm)["m3_Window2"].visible);
}

struct LimitCase {
    const char* name;
    int storedTasks2, editedTasks2;   // subproject 2 as the store holds it and as it is being edited
    int rows2;
    const char* refusal;              // nullptr: merged
};
// Subproject 1 holds 120 tasks on 2 rows and 150 rows in all.
const LimitCase kLimits[] = {
    {"TasksAtTheLimit", 80, 80, 1, nullptr},
    {"OneTaskTooMany", 81, 81, 1, "Cannot Merge - Too Many Tasks | Warning"},
    {"RowsAtTheLimit", 5, 5, 50, nullptr},
    {"OneRowTooMany", 5, 5, 51, "Cannot Merge - Too Many Rows | Warning"},
    {"EditedSubprojectGrewPastTheLimit", 80, 81, 1, "Cannot Merge - Too Many Tasks | Warning"},
    {"EditedSubprojectShrankWithinTheLimit", 81, 80, 1, nullptr},
};

class MergeLimitTest : public SubprojectMergeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MergeLimitTest, TotalsCountTheEditedSubprojectAsItStands)
{
    const LimitCase& c = GetParam();
    UseSubprojects(2);
    FillSubproject(1, 120, 150);
    FillSubproject(2, c.storedTasks2, c.rows2);
    Edit(2);
    // The edit since the last store: the last task deleted, or one more added in a free cell.
    if (c.editedTasks2 < c.storedTasks2) g_TaskCount = static_cast<int16_t>(c.editedTasks2);
    if (c.editedTasks2 > c.storedTasks2) PutTaskAt(static_cast<int16_t>(c.editedTasks2), 0, 99);

    MergeAllSubprojects();

    if (c.refusal) {
        EXPECT_EQ(std::vector<std::string>{c.refusal}, Prompts());
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(2, g_CurrentSubproject);
        EXPECT_EQ(c.editedTasks2, g_TaskCount);
        EXPECT_EQ(0, g_ProjectDirty);
    } else {
        EXPECT_EQ(std::vector<std::string>{}, Prompts());
        EXPECT_EQ(1, g_SubprojectCount);
        EXPECT_EQ(120 + c.editedTasks2, g_TaskCount);
        EXPECT_EQ(150 + c.rows2, g_RowsInUse);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeLimitTest, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubprojectMergeTest, SingleSubprojectIsNotMerged)
{
    FillSubproject(1, 2, 1);
    Edit(1);
    MergeAllSubprojects();
    EXPECT_EQ(std::vector<std::string>{"Nothing to Merge - Only Have One SubProject | Warning"}, Prompts());
    EXPECT_EQ(0, g_ProjectDirty);
}

// The merged project must never be written over a file by its name alone: an
// earlier merge saved as merged01.prm in the same folder stays as it was until
// the user chooses a name. The file the project came from is no longer open.
TEST_F(SubprojectMergeTest, MergedProjectIsSavedOnlyUnderAChosenName)
{
    UseSubprojects(2);
    FillSubproject(1, 2, 1);
    FillSubproject(2, 2, 1);
    Edit(1);
    g_IndicateFileInUse = -1;
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "house";
    g_FileExt = "prm";
    KnownFileSaveRecord saved;
    ASSERT_EQ("", WriteProjectFile(Path("house.prm"), &saved));
    g_OpenFileStamp = saved.stamp;
    MarkOpenFile(-1);
    ASSERT_TRUE(Marked("house.prm"));
    WriteBytes(Path("merged01.prm"), "an earlier merge");

    MergeAllSubprojects();
    EXPECT_FALSE(Marked("house.prm"));

    services->fileAnswers = {""};
    SaveProjectFile();
    EXPECT_FALSE(SaveProjectBeforeExit());
    EXPECT_EQ("an earlier merge", ReadBytes(Path("merged01.prm")));
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(std::vector<std::string>{}, Prompts());

    services->fileAnswers = {Path("combined.prm")};
    SaveProjectFile();
    EXPECT_EQ("an earlier merge", ReadBytes(Path("merged01.prm")));
    EXPECT_EQ("combined", g_ProjectName);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_TRUE(Marked("combined.prm"));
    EXPECT_FALSE(Marked("house.prm"));
}

// Yes to the save question on the way out: a name is asked for, and the file
// written carries no in-use mark, as the project is being left.
TEST_F(SubprojectMergeTest, MergedProjectSavedOnLeavingIsNotLeftMarked)
{
    UseSubprojects(2);
    FillSubproject(1, 1, 1);
    FillSubproject(2, 1, 1);
    Edit(2);
    g_IndicateFileInUse = -1;
    g_ProjectDir = Path("");
    MergeAllSubprojects();
    services->fileAnswers = {Path("leaving.prm")};
    EXPECT_TRUE(SaveProjectBeforeExit());
    EXPECT_TRUE(std::filesystem::exists(Path("leaving.prm")));
    EXPECT_FALSE(Marked("leaving.prm"));
    EXPECT_EQ(std::vector<std::string>{"Project Saved to File\r\nleaving | "}, Prompts());
}

}  // namespace
}  // namespace tw
