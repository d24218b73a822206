/*
 * Drives the summary window that lists a project's subprojects through its events, using the
 * ProjectListTest fixture's forms, fake services and helpers such as MakeProjects, Select,
 * SetOrder, Type and KeyUp. Each test sets the list order and the selection, fires events at the
 * form or its controls, and checks the stored titles, the current subproject, the grid, the panel
 * and the files in the test folder. The exit cases queue answers in the fake services, then
 * compare every message shown, the exit code and whether the project file was written. Later tests
 * cover typing and clicking on the grid, scrolling, Ctrl+S, the refresh modes and the layout.
 */
#include "projectlist/ProjectListWindow.h"

#include "app/ProgramFolder.h"
#include "files/FileCommands.h"
#include "projectlist/ProjectListCommands.h"

#include "projectlist/ProjectListFixture.h"
#include "app/WindowNames.h"
#include "projectlist/SummaryControls.h"

namespace tw {
namespace {

using test::ProjectListTest;
using Titles = std::vector<std::string>;

// Adds two helpers: one names the open project in the test folder, the other turns messages into
// comparable text.
class ProjectListWindowTest : public ProjectListTest {
protected:
    // Points the project at the test folder as house.prm, so a save writes a file the tests can
    // look for there.
    void NameProject(const std::string& name)
    {
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = name;
        g_FileExt = "prm";
    }
    // Joins each message's prompt and title as "prompt | title", the form used by the ExitCase
    // table.
    static std::vector<std::string> Prompts(const std::vector<ShownMessage>& messages)
    {
        std::vector<std::string> prompts;
        for (const ShownMessage& m : messages) prompts.push_back(m.prompt + " | " + m.title);
        return prompts;
    }
};

enum class ExitBy { ClosingTheWindow, FileExit };

// One way of leaving the program: how it is asked, the state before it, the answers queued and the
// outcome expected.
struct ExitCase {
    const char* name;
    ExitBy by;
    bool defaultProject;   // still "new_proj" with its one task
    bool changed;
    bool folderWritable;
    std::vector<int> answers;
    std::vector<std::string> messages;   // "prompt | title"
    bool ends;
    bool fileWritten;
};

// A save into a folder that does not exist must show an error and keep the program running.
const ExitCase kExitCases[] = {
    {"UnchangedClosingAsksToExit", ExitBy::ClosingTheWindow, false, false, true, {kAnswerYes},
     {"Close Project and Exit Program? | Exit?"}, true, false},
    {"UnchangedClosingAnsweredNoStays", ExitBy::ClosingTheWindow, false, false, true, {kAnswerNo},
     {"Close Project and Exit Program? | Exit?"}, false, false},
    {"ChangedClosingYesSavesThenExits", ExitBy::ClosingTheWindow, false, true, true, {kAnswerYes, kAnswerOk},
     {"Save Changes to house ? | Save?", "Project Saved to File\r\nhouse | "}, true, true},
    {"ChangedClosingNoExitsUnsaved", ExitBy::ClosingTheWindow, false, true, true, {kAnswerNo},
     {"Save Changes to house ? | Save?"}, true, false},
    {"ChangedClosingCancelStays", ExitBy::ClosingTheWindow, false, true, true, {kAnswerCancel},
     {"Save Changes to house ? | Save?"}, false, false},
    {"ChangedDefaultProjectIsAskedAbout", ExitBy::ClosingTheWindow, true, true, true, {kAnswerCancel},
     {"Save Changes to new_proj ? | Save?"}, false, false},
    {"FailedSaveIsNotReportedAsSavedAndStays", ExitBy::ClosingTheWindow, false, true, false, {kAnswerYes},
     {"Save Changes to house ? | Save?", "error"}, false, false},
    {"FileExitUnchangedEndsWithoutAQuestion", ExitBy::FileExit, false, false, true, {}, {}, true, false},
    {"FileExitChangedYesSavesThenExits", ExitBy::FileExit, false, true, true, {kAnswerYes, kAnswerOk},
     {"Save Changes to house ? | Save?", "Project Saved to File\r\nhouse | "}, true, true},
    {"FileExitUntouchedDefaultProjectEndsWithoutAQuestion", ExitBy::FileExit, true, true, true, {}, {}, true, false},
    {"FileExitFailedSaveStays", ExitBy::FileExit, false, true, false, {kAnswerYes},
     {"Save Changes to house ? | Save?", "error"}, false, false},
};

TEST_F(ProjectListWindowTest, ExitRoad)
{
    // Each case starts a fresh workspace, so a project named in one case does not carry into the
    // next.
    for (const ExitCase& c : kExitCases) {
        InitializeWorkspace();
        if (!c.defaultProject) NameProject("house");
        // The trailing slash keeps the path a folder, so the project file would go inside it and
        // cannot be written.
        if (!c.folderWritable) g_ProjectDir = Path("no such folder/");
        // Both files are removed first, so house.prm existing afterwards shows this exit wrote it.
        std::filesystem::remove(Path("house.prm"));
        std::filesystem::remove(Path("house.rsc"));
        // The dirty flag is -1 when there are changes, 0 when there are none.
        g_ProjectDirty = c.changed ? -1 : 0;
        services->messages.clear();
        services->answers = std::deque<int>(c.answers.begin(), c.answers.end());
        // Set to -1 beforehand, because the checks below treat only code 0 as an ended program.
        services->endedWithCode = -1;
        ControlEvent unload;
        unload.kind = EventKind::Unload;
        if (c.by == ExitBy::ClosingTheWindow) FireEvent(kSummaryForm, "", unload);
        else SummaryMenuClick("m2_Exit");
        std::vector<std::string> shown = Prompts(services->messages);
        ASSERT_EQ(c.messages.size(), shown.size()) << c.name;
        for (size_t i = 0; i < shown.size(); ++i) {
            // An "error" entry checks only that the message's title is Error, since the prompt's
            // text is not pinned.
            if (c.messages[i] == std::string("error")) EXPECT_NE(std::string::npos, shown[i].find("| Error")) << c.name;
            else EXPECT_EQ(c.messages[i], shown[i]) << c.name;
        }
        EXPECT_EQ(c.ends, services->endedWithCode == 0) << c.name;
        if (c.by == ExitBy::ClosingTheWindow) {
            // Closing the window is refused by setting cancel on the unload event, which must
            // happen exactly when the program stays.
            EXPECT_EQ(!c.ends, unload.cancel) << c.name;
        }
        EXPECT_EQ(c.fileWritten, std::filesystem::exists(Path("house.prm"))) << c.name;
        if (!c.ends) {
            EXPECT_TRUE(std::filesystem::exists(Path("pwork1.dat"))) << c.name << ": the work files stay";
        }
        // After an ended run the folder is locked and the work files are opened again before the
        // next case.
        if (services->endedWithCode == 0) {
            LockProgramFolder();
            ASSERT_TRUE(OpenSubprojectWorkFiles());
        }
    }
}

// SetOrder {2, 3, 1} puts project 2 on row 1, project 3 on row 2 and project 1 on row 3.
TEST_F(ProjectListWindowTest, TitleBoxStoresEveryKeyAndMovesWithEnterDownAndUp)
{
    MakeProjects(3);
    SetOrder({2, 3, 1});
    Select(2);
    // The key's release stores the trimmed title into both the summary title and the subproject
    // name, and marks the project changed.
    Type(kTitleBox, "  Kitchen   ");
    KeyUp(kTitleBox, 'N');
    EXPECT_EQ(FixedText("Kitchen", kSummaryTitleWidth), g_ProjectSummaries[2].Title);
    EXPECT_EQ(FixedText("Kitchen", kSubprojectNameWidth), g_Subprojects[2].Name);
    EXPECT_EQ(-1, g_ProjectDirty);
    // Enter on row 1 moves to row 2, which holds project 3.
    KeyUp(kTitleBox, kKeyReturn);
    EXPECT_EQ(3, g_CurrentSubproject);
    EXPECT_EQ("P3", Form(kSummaryForm)[kTitleBox].text);
    KeyUp(kTitleBox, kKeyDown);
    EXPECT_EQ(1, g_CurrentSubproject);
    // On the last row Enter stays put, and the name keeps only its first 20 characters, "A title
    // longer than ", while the summary title stays whole.
    Type(kTitleBox, "A title longer than the twenty characters of a name");
    KeyUp(kTitleBox, kKeyReturn);
    EXPECT_EQ(1, g_CurrentSubproject) << "the last row stays";
    EXPECT_EQ("A title longer than ", g_Subprojects[1].Name);
    EXPECT_EQ("A title longer than the twenty characters of a name", Trim(g_ProjectSummaries[1].Title));
    KeyUp(kTitleBox, kKeyUp);
    KeyUp(kTitleBox, kKeyUp);
    EXPECT_EQ(2, g_CurrentSubproject);
    g_ProjectDirty = 0;
    // Two Up keys took row 3 back to row 1 (project 2); a third changes neither the row nor the
    // dirty flag.
    KeyUp(kTitleBox, kKeyUp);
    EXPECT_EQ(2, g_CurrentSubproject) << "the first row stays";
    EXPECT_EQ(0, g_ProjectDirty) << "an arrow key changes nothing";
    EXPECT_EQ((Titles{"Kitchen", "P3", "A title longer than the twenty characters of a name"}), GridTitles());
}

// SetOrder {3, 1, 2} puts project 1 on row 2, so clicking row 2 clicks the project already shown.
TEST_F(ProjectListWindowTest, ClickingARowStoresTheShownProjectAndSelectsTheOther)
{
    MakeProjects(3);
    SetOrder({3, 1, 2});
    Select(1);
    FormState& form = Form(kSummaryForm);
    form[ControlName(kFieldValue, 0)].text = "Ann";
    form[kCommentsBox].text = "Kept";
    GridState& grid = form[kProjectGrid].grid;
    // A click on the shown project stores nothing: FieldValue1, fed by field value control 0,
    // stays blank.
    grid.row = 2;   // project 1 itself: nothing happens
    Fire(kProjectGrid, EventKind::MouseUp);
    EXPECT_EQ(FixedText("", kSummaryFieldWidth), g_ProjectSummaries[1].FieldValue1);
    grid.row = 0;   // the header row
    Fire(kProjectGrid, EventKind::MouseUp);
    EXPECT_EQ(1, g_CurrentSubproject);
    // Clicking row 1 first stores the panel into project 1, then selects project 3 and clears the
    // panel for it.
    grid.row = 1;
    Fire(kProjectGrid, EventKind::MouseUp);
    EXPECT_EQ(3, g_CurrentSubproject);
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_EQ(FixedText("Ann", kSummaryFieldWidth), g_ProjectSummaries[1].FieldValue1);
    EXPECT_EQ("Kept", TrimRight(g_ProjectSummaries[1].Comments));
    EXPECT_EQ("", form[ControlName(kFieldValue, 0)].text) << "the panel shows project 3";
    // The selected row is marked bold in column 0, and the row left loses it.
    EXPECT_TRUE(grid.Cell(1, 0).bold);
    EXPECT_FALSE(grid.Cell(2, 0).bold);
}

// A character typed while the list grid has the focus goes on in the title box over
// the current row, stored as if typed there; keys that type nothing stay on the grid.
TEST_F(ProjectListWindowTest, CharacterTypedOnTheListGridGoesOnInTheTitleBox)
{
    MakeProjects(2);
    SetOrder({2, 1});
    Select(1);
    g_ProjectDirty = 0;
    // Fires a key press on the grid with the given character code.
    auto press = [](int character) {
        ControlEvent e;
        e.kind = EventKind::KeyPress;
        e.keyCode = character;
        FireEvent(kSummaryForm, kProjectGrid, e);
    };
    // None of these codes types a character, so the title stays "P1" and nothing is marked
    // changed.
    for (int ignored : {8, 13, 19, 27}) press(ignored);   // Backspace, Enter, Ctrl+S, Esc
    EXPECT_EQ("P1", Form(kSummaryForm)[kTitleBox].text);
    EXPECT_EQ(0, g_ProjectDirty);
    press('a');
    press(0xE9);   // a Windows-1252 letter
    EXPECT_EQ("P1a\xE9", Form(kSummaryForm)[kTitleBox].text);
    EXPECT_EQ(kTitleBox, Form(kSummaryForm).activeControl);
    // The caret sits after the four characters "P1a" and 0xE9, and the focus moved to the title
    // box.
    EXPECT_EQ(4, Form(kSummaryForm)[kTitleBox].selStart);
    EXPECT_EQ(FixedText("P1a\xE9", kSummaryTitleWidth), g_ProjectSummaries[1].Title);
    EXPECT_EQ(FixedText("P1a\xE9", kSubprojectNameWidth), g_Subprojects[1].Name);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(1, g_CurrentSubproject) << "typing selects nothing";
}

// A key typed on the grid while a click's selection lets events run would find the
// title box still showing the project left: it is not typed into the one selected.
TEST_F(ProjectListWindowTest, KeyTypedWhileASelectionYieldsLeavesBothTitles)
{
    // Yield fires an 'x' on the grid, as a key arriving while a selection lets other events run.
    struct TypingServices : FakeServices {
        void Yield() override
        {
            ControlEvent e;
            e.kind = EventKind::KeyPress;
            e.keyCode = 'x';
            FireEvent(kSummaryForm, kProjectGrid, e);
        }
    } typing;
    MakeProjects(2);
    SetOrder({1, 2});
    Select(1);
    // The guard puts these services in place for the click only; Restore runs before the checks.
    test::InstallGuard typingInstalled;
    typingInstalled.Install(typing);
    Form(kSummaryForm)[kProjectGrid].grid.row = 2;
    Fire(kProjectGrid, EventKind::MouseUp);
    typingInstalled.Restore();
    ASSERT_EQ(2, g_CurrentSubproject);
    EXPECT_EQ((Titles{"P1", "P2"}), TitlesByRow());
    // Neither P1 nor P2 gained the 'x', and the title box shows the project selected.
    EXPECT_EQ("P2", Form(kSummaryForm)[kTitleBox].text);
}

// The hidden title copy is refreshed only with the list: a title typed since then
// must not be undone by the click that selects another project.
TEST_F(ProjectListWindowTest, TypedTitleStaysTheNameAfterAnotherRowIsClicked)
{
    MakeProjects(2);
    SetOrder({1, 2});
    Select(1);
    Type(kTitleBox, "Kitchen");
    KeyUp(kTitleBox, 'N');
    Form(kSummaryForm)[kProjectGrid].grid.row = 2;
    Fire(kProjectGrid, EventKind::MouseUp);
    ASSERT_EQ(2, g_CurrentSubproject);
    // The name still comes from the typed title, not from the hidden copy of the earlier one.
    EXPECT_EQ(FixedText("Kitchen", kSubprojectNameWidth), g_Subprojects[1].Name);
    EXPECT_EQ(FixedText("Kitchen", kSummaryTitleWidth), g_ProjectSummaries[1].Title);
}

TEST_F(ProjectListWindowTest, TitleBoxFollowsItsRowWhenTheListScrolls)
{
    MakeProjects(20);
    Select(1);
    FormState& form = Form(kSummaryForm);
    ControlState& grid = form[kProjectGrid];
    // With 20 rows the title box is 310 narrower than column 1, to leave room for a scroll bar.
    EXPECT_EQ(grid.grid.ColWidth(1) - 310, form[kTitleBox].width) << "20 rows do not fit: room for a scroll bar";
    // With row 5 on top, row 1, the selected one, is scrolled away and the box is hidden.
    grid.grid.topRow = 5;
    Fire(kProjectGrid, EventKind::Scroll);
    EXPECT_FALSE(form[kTitleBox].visible);
    grid.grid.topRow = 1;
    Fire(kProjectGrid, EventKind::Scroll);
    EXPECT_TRUE(form[kTitleBox].visible);
    // Back on row 1, the box sits 50 plus one row height below the grid's top.
    EXPECT_EQ(grid.top + 50 + grid.grid.RowHeight(1), form[kTitleBox].top);
    Select(20);
    EXPECT_TRUE(grid.grid.RowIsVisible(20, grid.height)) << "the selected row is scrolled into the list";
    EXPECT_LE(form[kTitleBox].top + form[kTitleBox].height, grid.top + grid.height);
}

// Ctrl+S saves as the S goes down, though a quick chord lets Ctrl go before
// the S comes up, and the release saves nothing more.
TEST_F(ProjectListWindowTest, CtrlSSavesFromEveryControlUnlessACommandIsBusy)
{
    struct Case {
        std::string control;
        const char* active;   // the control with the focus when the window has the key
        bool busy;
        bool saved;
    };
    // The last case is the fourth one while a command is busy, where no file may be written.
    const Case cases[] = {
        {kTitleBox, kTitleBox, false, true},
        {"", "Toolbar1", false, true},
        {kProjectGrid, kProjectGrid, false, true},
        {ControlName(kFieldValue, 1), "", false, true},
        {kCommentsBox, kCommentsBox, false, true},
        {kPercentBox, kPercentBox, false, true},
        {ControlName(kFieldValue, 1), "", true, false},
    };
    MakeProjects(2);
    NameProject("house");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + (c.busy ? " busy" : ""));
        std::filesystem::remove(Path("house.prm"));
        Form(kSummaryForm).activeControl = c.active;
        // The busy state is begun before the keys are pressed and ended after them.
        if (c.busy) BeginBusy();
        KeyDown(c.control, kKeyControl, kCtrlMask);
        KeyDown(c.control, 'S', kCtrlMask);
        EndBusy();
        EXPECT_EQ(c.saved, std::filesystem::exists(Path("house.prm")));
        if (!c.saved) continue;
        EXPECT_EQ(kSummaryForm, g_CallerForm);
        // A save started from the window itself, with no control named, leaves the focus on the
        // title box.
        if (c.control.empty()) {
            EXPECT_EQ(kTitleBox, Form(kSummaryForm).activeControl);
        }
        std::filesystem::remove(Path("house.prm"));
        // Every release order is tried with the file removed, so any save on a release would bring
        // it back.
        KeyUp(c.control, kKeyControl);
        KeyUp(c.control, 'S');
        KeyUp(c.control, 'S', kCtrlMask);   // or Ctrl held to the end
        EXPECT_FALSE(std::filesystem::exists(Path("house.prm"))) << "saved again at the release";
    }
}

TEST_F(ProjectListWindowTest, RefreshModesFillWhatTheyName)
{
    MakeProjects(3);
    Select(2);
    // Project 3 gets a detailed schedule, which the list shows in italics and which changes the
    // panel when it is selected.
    GiveDetailedSchedule(3);
    FormState& form = Form(kSummaryForm);
    GridState& grid = form[kProjectGrid].grid;
    EXPECT_TRUE(grid.Cell(3, 1).italic) << "a project with a detailed schedule";
    EXPECT_FALSE(grid.Cell(2, 1).italic);
    EXPECT_EQ("new_proj  /  TallowickPlus Management Software Version 7.4t", form.caption);
    EXPECT_EQ((std::vector<std::string>{"100", "75", "50", "25", "0"}), form[kPercentBox].items);
    EXPECT_TRUE(form[kPercentBox].enabled);
    EXPECT_TRUE(form[ControlName(kListButton, kUpButton)].enabled);
    EXPECT_TRUE(form[ControlName(kListButton, kDownButton)].enabled);
    EXPECT_FALSE(form[ControlName(kToolbar, 9)].enabled);
    EXPECT_TRUE(form[ControlName(kToolbar, 10)].enabled);

    // Marks the list and the panel by hand, so each refresh mode shows which of the two it fills
    // again.
    grid.SetText(1, 1, "untouched");
    form[kCommentsBox].text = "typed";
    g_ProjectSummaries[2].Title = FixedText("New title", kSummaryTitleWidth);
    RefreshProjectList(kRefreshPanel);
    EXPECT_EQ("untouched", grid.Text(1, 1)) << "mode 1 leaves the list";
    EXPECT_EQ("New title", form[kTitleCopy].text);
    form[kCommentsBox].text = "typed";
    // The list mode writes the titles back into the grid and leaves the comments as typed.
    RefreshProjectList(kRefreshList);
    EXPECT_EQ("P1", grid.Text(1, 1)) << "mode 2 refills the list";
    EXPECT_EQ("typed", form[kCommentsBox].text) << "mode 2 leaves the panel";

    // For project 3 the percent list is emptied and disabled, its title shown in italics, and Down
    // disabled on the last row.
    Select(3);
    EXPECT_TRUE(form[kPercentBox].items.empty());
    EXPECT_FALSE(form[kPercentBox].enabled);
    EXPECT_EQ(1, form[kTitleBox].fontItalic);
    EXPECT_FALSE(form[ControlName(kListButton, kDownButton)].enabled);
}

TEST_F(ProjectListWindowTest, SmallWindowLaysOutAsTheDesignSize)
{
    FormState& form = Form(kSummaryForm);
    // Lays the form out at the given size and gathers left, top, width and height of four
    // controls, for comparing layouts.
    auto layout = [&](int width, int height) {
        form.width = width;
        form.height = height;
        LayoutSummaryForm();
        std::vector<int> places;
        for (const char* control : {kListFrame, kPanelFrame, kProjectGrid, kCommentsBox})
            for (int v : {form[control].left, form[control].top, form[control].width, form[control].height})
                places.push_back(v);
        return places;
    };
    // 8000 by 6000 gives the same places as 9600 by 7200.
    EXPECT_EQ(layout(9600, 7200), layout(8000, 6000));
    layout(12600, 9200);
    // At 12600 by 9200 the panel keeps its width and the list frame grows; the 2000 units of
    // height beyond 7200 appear in the list frame's expected height.
    EXPECT_EQ(6675, form[kListFrame].width);
    EXPECT_EQ(6780, form[kPanelFrame].left);
    EXPECT_EQ(5475, form[kPanelFrame].width) << "the panel keeps its width";
    EXPECT_EQ(2000 + 5235 - 300, form[kListFrame].height);
}

}  // namespace
}  // namespace tw
