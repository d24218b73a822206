/*
 * Tests the project-list window's menu items and list buttons by firing clicks on the summary form
 * and then checking the program's globals, the menu checks and control states on each form, and
 * the files written to disk. The fixture starts the program and builds projects "P1".., and
 * dialogs are scripted by filling services->answers or services->fileAnswers before the click that
 * asks. On/off globals hold -1 for on and 0 for off, so a menu entry is expected checked exactly
 * when its value is -1.
 */
#include "start/OptionChecks.h"
#include "projectlist/ProjectListCommands.h"

#include "app/Options.h"
#include "files/FileCommands.h"
#include "files/WindowHandOver.h"

#include "FileFaults.h"
#include "projectlist/ProjectListFixture.h"
#include "app/WindowNames.h"
#include "store/Workspace.h"

#include <cerrno>
#include <optional>

namespace tw {
namespace {

using test::ProjectListTest;

class ProjectListCommandsTest : public ProjectListTest {
protected:
    // Reads the checked state of a menu entry on any form, so one click on the summary form can be
    // checked against the entries on the other windows too.
    static bool Checked(const char* form, const char* entry) { return Form(form)[entry].checked; }
    static void ClickMenu(const char* entry) { Fire(entry, EventKind::Click); }
    static void ClickButton(const std::string& control) { Fire(control, EventKind::Click); }
};

TEST_F(ProjectListCommandsTest, ResourceLevelingIsRefusedWhileATaskIsAlap)
{
    // One row per case: the leveling flag before the click, whether task 1 of project 2 is
    // as-late-as-possible, the flag expected after, and how many messages the click posts.
    struct {
        const char* name;
        int16_t before;
        bool alap;
        int16_t after;
        size_t notes;
    } rows[] = {{"OnGoesOff", -1, true, 0, 0}, {"OffGoesOn", 0, false, -1, 0}, {"OffStaysOffWithAlap", 0, true, 0, 1}};
    MakeProjects(2);
    for (const auto& row : rows) {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(2, 1));
        // The task's Asap field is 0 for ALAP and -1 otherwise, and it is written back to the
        // store before the click so the command sees it.
        task.Asap = row.alap ? 0 : -1;
        PutTask(g_StoreFiles, StoreRecord(2, 1), task);
        g_ResourceLevelling = row.before;
        services->messages.clear();
        // Removing the preferences file first lets the check after the click prove that every
        // case, refused or not, saved it again.
        std::filesystem::remove(Path("pelgor.prf"));
        ClickMenu("m2_ResourceLevelingEnabled");
        EXPECT_EQ(row.after, g_ResourceLevelling) << row.name;
        EXPECT_EQ(row.notes, services->messages.size()) << row.name;
        for (auto [form, entry] : {std::pair{kMainForm, "m1_ResourceLevelingEnabled"},
                                   std::pair{kSummaryForm, "m2_ResourceLevelingEnabled"},
                                   std::pair{kTimelineForm, "m3_ResourceLevelingEnabled"}})
            EXPECT_EQ(row.after == -1, Checked(form, entry)) << row.name << " " << entry;
        EXPECT_TRUE(std::filesystem::exists(Path("pelgor.prf"))) << row.name << ": saved in every case";
    }
    // Messages are cleared at the start of each row and only the last row posts one, so index 0
    // here is that row's note.
    EXPECT_EQ("Note", services->messages[0].title);
}

TEST_F(ProjectListCommandsTest, ListButtonsMarkTheProjectChangedAndUpDownFollowTheRow)
{
    MakeProjects(3);
    g_ProjectDirty = 0;
    // The No answer declines the delete confirmation, yet the project is still expected to be
    // marked changed.
    services->answers = {kAnswerNo};
    ClickButton(ControlName(kListButton, kDeleteButton));
    EXPECT_EQ(3, g_SubprojectCount);
    EXPECT_EQ(-1, g_ProjectDirty) << "even a declined deletion";
    FormState& form = Form(kSummaryForm);
    EXPECT_FALSE(form[ControlName(kListButton, kUpButton)].enabled);
    ClickButton(ControlName(kListButton, kDownButton));
    // Project 1 starts on row 1, where Up is disabled. Each Down moves it one row, and on row 3,
    // the last of three, Down is disabled.
    EXPECT_EQ(2, g_ListPosition[1]);
    EXPECT_TRUE(form[ControlName(kListButton, kUpButton)].enabled);
    ClickButton(ControlName(kListButton, kDownButton));
    EXPECT_EQ(3, g_ListPosition[1]);
    EXPECT_FALSE(form[ControlName(kListButton, kDownButton)].enabled);
}

// A deletion that fails (its working copy cannot be written, or cannot be
// read back) changes nothing, so the Delete button leaves the project's
// changed mark as it found it: unchanged stays unchanged, changed stays changed.
TEST_F(ProjectListCommandsTest, AFailedDeletionLeavesTheChangedMarkAsItWas)
{
    enum class Fault { WriteFails, ReadBackFails };
    const struct {
        const char* name;
        Fault fault;
    } rows[] = {{"WorkingCopyNotWritten", Fault::WriteFails}, {"WorkingCopyNotReadBack", Fault::ReadBackFails}};
    for (const auto& row : rows) {
        for (const int16_t dirty : {int16_t{0}, int16_t{-1}}) {
            SCOPED_TRACE(std::string(row.name) + (dirty ? ", changed" : ", unchanged"));
            // TearDown and SetUp restart the program so each of the four cases starts from the
            // same state.
            TearDown();
            SetUp();
            MakeProjects(3);
            Select(2);
            g_ProjectDirty = dirty;
            services->answers = {kAnswerYes};
            {
                // Only the fault for this row is built. The inner block destroys it straight after
                // the click, before the results are read.
                std::optional<test::DiskFullFromStep> diskFull;
                std::optional<test::FailingFileRead> readFails;
                if (row.fault == Fault::WriteFails) diskFull.emplace(1);
                else readFails.emplace("xtdel1.prm", 1, EIO);
                ClickButton(ControlName(kListButton, kDeleteButton));
            }
            // Two messages are expected, the confirmation and then the report, and the report must
            // start with the refusal text.
            ASSERT_EQ(2u, services->messages.size());
            const std::string& told = services->messages[1].prompt;
            EXPECT_EQ(0u, told.find("The project was not deleted.")) << told;
            EXPECT_EQ(3, g_SubprojectCount);
            EXPECT_EQ(dirty, g_ProjectDirty);
        }
    }
}

TEST_F(ProjectListCommandsTest, ShowHintBarSwitchesBothWindowsBars)
{
    g_ShowHintBar = -1;
    ClickMenu("m2_ShowHintBar");
    EXPECT_EQ(0, g_ShowHintBar);
    EXPECT_FALSE(Checked(kMainForm, "m1_ShowHintBar"));
    EXPECT_FALSE(Checked(kSummaryForm, "m2_ShowHintBar"));
    EXPECT_FALSE(Form(kSummaryForm)[kStatusBar].visible);
    ClickMenu("m2_ShowHintBar");
    EXPECT_TRUE(Checked(kMainForm, "m1_ShowHintBar"));
    EXPECT_TRUE(Form(kSummaryForm)[kStatusBar].visible);
}

TEST_F(ProjectListCommandsTest, NewAsksAboutAChangedProjectAndStartsOver)
{
    MakeProjects(3);
    // Pointing the project folder at the test folder puts the saved "house.prm" where the later
    // existence check looks.
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "house";
    g_ProjectDirty = -1;
    services->answers = {kAnswerCancel};
    ClickMenu("m2_New");
    EXPECT_EQ(3, g_SubprojectCount) << "Cancel keeps the project";
    // Scrambling the display order first lets the checks after New show that positions are reset:
    // project 3, moved to row 1 here, is back on row 3.
    SetOrder({3, 1, 2});
    services->messages.clear();
    // Yes answers whether to save the changed project, and Ok dismisses the saved-to-file notice
    // that follows.
    services->answers = {kAnswerYes, kAnswerOk};
    ClickMenu("m2_New");
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("Project Saved to File\r\nhouse", services->messages[1].prompt);
    EXPECT_TRUE(std::filesystem::exists(Path("house.prm")));
    EXPECT_EQ(1, g_SubprojectCount);
    EXPECT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_EQ(3, g_ListPosition[3]) << "the display order starts afresh";
    EXPECT_EQ(std::vector<std::string>{"Project 1"}, GridTitles());
    EXPECT_TRUE(Form(kSummaryForm).visible);
}

TEST_F(ProjectListCommandsTest, SaveAsNamesTheProjectAfterTheChosenFile)
{
    MakeProjects(2);
    g_ProjectDirty = -1;
    services->fileAnswers = {Path("garden.prm")};
    ClickMenu("m2_SaveAs");
    EXPECT_TRUE(std::filesystem::exists(Path("garden.prm")));
    EXPECT_TRUE(std::filesystem::exists(Path("garden.rsc")));
    EXPECT_EQ("garden", g_ProjectName);
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_EQ(0u, Form(kSummaryForm).caption.find("garden  /  "));
    // An empty file answer stands for a cancelled dialog.
    services->fileAnswers = {""};
    ClickMenu("m2_SaveAs");
    EXPECT_EQ("garden", g_ProjectName) << "Cancel changes nothing";
}

TEST_F(ProjectListCommandsTest, OutlineOpensThePlanningViewAndTheListComesBack)
{
    MakeProjects(2);
    Select(2);
    Type(ControlName(kFieldValue, 0), "Kept on the way");
    ClickMenu("m2_outline");
    EXPECT_FALSE(Form(kSummaryForm).visible);
    EXPECT_TRUE(Form(kMainForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_EQ("single", g_SummaryMode);
    EXPECT_EQ(kMainCaller, g_CallerForm);
    EXPECT_EQ("entry", g_CurrentView);
    EXPECT_EQ(0u, Form(kMainForm).caption.find("P2 / "));
    // Text typed into the first field is expected in the stored summary, padded to the summary
    // field width, once the outline view opens.
    EXPECT_EQ(FixedText("Kept on the way", kSummaryFieldWidth), g_ProjectSummaries[2].FieldValue1);
    ShowProjectSummary();
    EXPECT_TRUE(Form(kSummaryForm).visible);
    EXPECT_FALSE(Form(kMainForm).visible);
    EXPECT_EQ("Kept on the way", Form(kSummaryForm)[ControlName(kFieldValue, 0)].text);
    // Coming back to the list puts focus on the title box.
    EXPECT_EQ(kTitleBox, Form(kSummaryForm).activeControl);
}

TEST_F(ProjectListCommandsTest, DetailScheduleNeverLeavesTheUserWithoutAWindow)
{
    MakeProjects(2);
    // A double click on the title box opens a project's detail. The summary form must hide while
    // the timeline or the main window shows, so the user is always left with one window.
    Fire(kTitleBox, EventKind::DblClick);
    EXPECT_FALSE(Form(kSummaryForm).visible);
    EXPECT_TRUE(Form(kTimelineForm).visible || Form(kMainForm).visible);
}

TEST_F(ProjectListCommandsTest, TimelineShowsTheWholeListOnTheMainWindow)
{
    MakeProjects(3);
    Select(2);
    ClickMenu("m2_TimelineResources");
    EXPECT_EQ("resources", g_TimelineMode);
    EXPECT_TRUE(Checked(kMainForm, "m1_TimeSheetResources"));
    EXPECT_TRUE(Checked(kTimelineForm, "m3_ResourcesSummary"));
    EXPECT_FALSE(Checked(kSummaryForm, "m2_Timeline"));
    EXPECT_FALSE(Form(kTimelineForm)["PB1(6)"].enabled);
    EXPECT_EQ("TimeSheet-Month", g_CurrentView);
    EXPECT_EQ(2, g_LastSubproject);
    // Three projects are made, so subproject 4 is the one past them, the summary subproject, while
    // the selected project 2 is kept as the last one.
    EXPECT_EQ(4, g_CurrentSubproject) << "the summary subproject is loaded";
    EXPECT_TRUE(Form(kMainForm).visible);
    EXPECT_FALSE(Form(kSummaryForm).visible);
}

TEST_F(ProjectListCommandsTest, UnknownTimelineModeChangesNoMark)
{
    g_TimelineMode = "tasks";
    // ShowOptionChecks sets the marks for the "tasks" mode first, so the "Everything" call that
    // follows can be seen to leave m2_Timeline checked.
    ShowOptionChecks();
    Form(kTimelineForm)["Picture7"].visible = true;
    SetTimelineMode("Everything");
    EXPECT_TRUE(Checked(kSummaryForm, "m2_Timeline"));
    EXPECT_FALSE(Form(kTimelineForm)["Picture7"].visible);
    // A known mode moves the check to its own entry and enables the PB1(6) control again.
    SetTimelineMode("ResourcesByTask");
    EXPECT_TRUE(Checked(kSummaryForm, "m2_TimelineResourcesByTask"));
    EXPECT_FALSE(Checked(kSummaryForm, "m2_Timeline"));
    EXPECT_TRUE(Form(kTimelineForm)["PB1(6)"].enabled);
}

}  // namespace
}  // namespace tw
