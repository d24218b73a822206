/*
 * Drives the running program's project list and main windows through real Qt clicks, keystrokes
 * and menu actions. The fixture copies a three-project file pair into the program folder, starts
 * the program on it with Main, and calls Mirror on both forms after each step so later checks see
 * the result. Message boxes and file dialogs are answered ahead of time through services->answers
 * and services->fileAnswers, and their texts are read back from services->messages. Each test then
 * checks the program's globals, the widgets' text and fonts, and the bytes of the saved file.
 */
#include "TestDataFolder.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "files/FileCommands.h"
#include "files/WindowHandOver.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "projectlist/forms/F_Summary.h"
#include "projectlist/SummaryControls.h"

#include "TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <filesystem>

namespace tw {
namespace {

// The program started on a file of three projects, shown in the order
// 1, 3, 2; project 2 has a detailed schedule.
class ProjectListWindowTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Both the .prm and the .rsc files are copied, because the program is started on the .prm
        // alone through g_CommandLineText.
        for (const char* name : {"three_projects.prm", "three_projects.rsc"})
            std::filesystem::copy_file(tw::test::TestDataFolder() + "/projectlist/" + name, Path(name));
        g_CommandLineText = Path("three_projects.prm");
        Main();
        // An endedWithCode of -1 means the program is still running; the tests see 0 once it has
        // exited.
        ASSERT_EQ(-1, services->endedWithCode);
        MirrorBoth();
    }
    void MirrorBoth()
    {
        summary.Mirror();
        main.Mirror();
    }
    template <class W>
    W* Widget(const char* name)
    {
        return summary.findChild<W*>(name);
    }
    const GridState& Grid() { return Form(kSummaryForm)[kProjectGrid].grid; }
    std::vector<std::string> ListedTitles()
    {
        std::vector<std::string> titles;
        // Row 0 holds no project: the three projects fill rows 1 to 3, and column 1 holds their
        // titles.
        for (int r = 1; r < Grid().Rows(); ++r) titles.push_back(Grid().Text(r, 1));
        return titles;
    }
    void ClickRow(int row)
    {
        auto* grid = Widget<FlexGrid>(kProjectGrid);
        // Grid positions are in twips and are turned into viewport pixels with kTwipsPerPixel; the
        // click lands 8 pixels into column 1, level with the middle of the row.
        int middle = Grid().RowPos(row) + Grid().RowHeight(row) / 2;
        QPoint at(Grid().ColPos(1) / kTwipsPerPixel + 8, middle / kTwipsPerPixel);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        MirrorBoth();
    }
    void TypeInto(const char* control, const QString& text)
    {
        auto* box = Widget<QLineEdit>(control);
        ASSERT_NE(nullptr, box) << control;
        box->setFocus();
        // Selecting all and then deleting clears the old text, so the box holds only the typed
        // text rather than the old text plus it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        MirrorBoth();
    }

    F_Summary summary;
    F_MAIN1 main;
};

TEST_F(ProjectListWindowTest, OpenSelectEditVisitThePlanningViewAndExit)
{
    EXPECT_TRUE(summary.isVisible());
    EXPECT_TRUE(summary.windowTitle().startsWith("three_projects  /  "));
    std::vector<std::string> listed{"Site survey", "Roof and finishes", "Foundations and drainage"};
    EXPECT_EQ(listed, ListedTitles());
    EXPECT_EQ(QString("Site survey"), Widget<QLineEdit>(kTitleBox)->text());

    // The list shows projects in the order 1, 3, 2, so the third row is project 2, the one with
    // the detailed schedule.
    ClickRow(3);
    EXPECT_EQ(2, g_CurrentSubproject);
    EXPECT_EQ(QString("Foundations and drainage"), Widget<QLineEdit>(kTitleBox)->text());
    EXPECT_FALSE(Form(kSummaryForm)[kPercentBox].enabled) << "a detailed schedule";
    EXPECT_TRUE(Widget<QLineEdit>(kTitleBox)->font().italic()) << "the title of a detailed schedule";
    EXPECT_TRUE(Widget<QLineEdit>(kTitleBox)->font().bold());

    TypeInto(kTitleBox, "Foundations");
    TypeInto("Text3(1)", "Crew C");
    EXPECT_EQ("Foundations", Trim(g_ProjectSummaries[2].Title));
    EXPECT_EQ("Crew C", Trim(g_ProjectSummaries[2].FieldValue2));
    // A g_ProjectDirty of -1 marks unsaved edits; closing the window later asks whether to save
    // them.
    EXPECT_EQ(-1, g_ProjectDirty);

    // The m2_outline entry hands the project over to the main window and hides the list.
    qobject_cast<QAction*>(summary.Control("m2_outline"))->trigger();
    MirrorBoth();
    EXPECT_FALSE(summary.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.windowTitle().startsWith("Foundations / "));

    ShowProjectSummary();   // the main window's "Return to Project Summaries"
    MirrorBoth();
    EXPECT_TRUE(summary.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(QString("Foundations"), Widget<QLineEdit>(kTitleBox)->text());
    EXPECT_EQ(QString("Crew C"), Widget<QLineEdit>("Text3(1)")->text());

    // Answers are used in order: Yes to the save question, then Ok to the notice that the file was
    // saved.
    services->answers = {kAnswerYes, kAnswerOk};
    summary.close();
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("Save Changes to three_projects ?", services->messages[0].prompt);
    EXPECT_EQ("Save?", services->messages[0].title);
    EXPECT_EQ("Project Saved to File\r\nthree_projects", services->messages[1].prompt);
    EXPECT_EQ(0, services->endedWithCode);
    std::string saved = ReadBytes(Path("three_projects.prm"));
    // The title is saved followed by CR LF, so finding "Foundations\r\n" shows that the old,
    // longer title was replaced.
    EXPECT_NE(std::string::npos, saved.find("Foundations\r\n"));
    EXPECT_NE(std::string::npos, saved.find("Crew C"));
}

// A click on the current row's number leaves the focus on the list grid; what is
// typed then goes on in the title box, none of it lost.
TEST_F(ProjectListWindowTest, TypingOnTheListGridReachesTheTitleBox)
{
    auto* grid = Widget<FlexGrid>(kProjectGrid);
    int middle = Grid().RowPos(1) + Grid().RowHeight(1) / 2;
    // An x of 4 pixels falls on the row-number column, to the left of column 1, so the focus stays
    // on the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, middle / kTwipsPerPixel));
    MirrorBoth();
    ASSERT_EQ(1, g_CurrentSubproject);
    // The keys reach the title box after its text "Site survey", giving "Site surveys A".
    QTest::keyClicks(grid, "s A");
    MirrorBoth();
    EXPECT_EQ(QString("Site surveys A"), Widget<QLineEdit>(kTitleBox)->text());
    EXPECT_EQ("Site surveys A", Trim(g_ProjectSummaries[1].Title));
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(ProjectListWindowTest, CancelAtTheSaveQuestionKeepsTheWindow)
{
    TypeInto("Text3(0)", "Changed");
    // Cancel at the save question must leave the program running and keep the unsaved edit.
    services->answers = {kAnswerCancel};
    summary.close();
    summary.Mirror();
    EXPECT_EQ(-1, services->endedWithCode);
    EXPECT_TRUE(summary.isVisible());
    EXPECT_EQ("Changed", Trim(g_ProjectSummaries[1].FieldValue1));
}

// The main window's close box asks as the project list's does: No keeps the
// window and the program, Yes ends the program.
TEST_F(ProjectListWindowTest, MainWindowCloseBoxAsksWhetherToExit)
{
    qobject_cast<QAction*>(summary.Control("m2_outline"))->trigger();
    MirrorBoth();
    ASSERT_TRUE(main.isVisible());
    // Messages from opening the main window are cleared, so only the close box's question is
    // counted.
    services->messages.clear();

    services->answers = {kAnswerNo};
    main.close();
    MirrorBoth();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Close Project and Exit Program?", services->messages[0].prompt);
    EXPECT_EQ("Exit?", services->messages[0].title);
    EXPECT_EQ(-1, services->endedWithCode);
    EXPECT_TRUE(main.isVisible());

    services->answers = {kAnswerYes};
    main.close();
    EXPECT_EQ(0, services->endedWithCode);
}

// A recent file in a folder of 300 characters, too wide for the screen,
// shows in the File menu shortened in its middle: the start of its folder and
// its name show, and the menu is no wider than the screen. Choosing it opens
// the file by its whole path; a short entry shows whole.
TEST_F(ProjectListWindowTest, ARecentFileInADeepFolderShowsItsNameAndOpensWhole)
{
    // Worked example: if Path("") is 40 characters, adding 150 'a' and a slash gives 191; 300 -
    // 191 - 1 = 108 'b' and a final slash bring the total to 300.
    std::string folder = Path("");
    folder += std::string(150, 'a') + "/";
    folder += std::string(300 - folder.size() - 1, 'b') + "/";
    ASSERT_EQ(300u, folder.size());
    std::filesystem::create_directories(folder);
    services->fileAnswers = {folder + "site.prm"};
    SaveProjectAs();
    ASSERT_TRUE(std::filesystem::exists(folder + "site.prm"));
    MirrorBoth();

    const auto shown = [this](const char* entry) {
        QString text = qobject_cast<QAction*>(summary.Control(entry))->text();
        // Menu texts may hold '&' accelerator marks, which are removed before the texts are
        // compared.
        return text.remove('&');
    };
    auto* deep = qobject_cast<QAction*>(summary.Control("m2_history1"));
    ASSERT_NE(nullptr, deep);
    ASSERT_TRUE(deep->isVisible());
    EXPECT_TRUE(shown("m2_history1").startsWith(QString::fromStdString(Path("")))) << shown("m2_history1").toStdString();
    // U+2026 is the ellipsis that marks where the middle of the path was cut.
    EXPECT_TRUE(shown("m2_history1").contains(QChar(0x2026))) << shown("m2_history1").toStdString();
    EXPECT_TRUE(shown("m2_history1").endsWith("bbbbbbbbbb/site")) << shown("m2_history1").toStdString();
    // The first associated object of the entry's action is taken to be the File menu whose width
    // is measured.
    auto* menu = qobject_cast<QMenu*>(deep->associatedObjects().value(0));
    ASSERT_NE(nullptr, menu);
    EXPECT_LE(menu->sizeHint().width(), summary.screen()->availableGeometry().width());
    EXPECT_EQ(QString("three_projects"), shown("m2_history2")) << "a short entry shows whole";

    // Opening three_projects from history2 moves it to the top of the list, so the deep site file
    // becomes history2.
    qobject_cast<QAction*>(summary.Control("m2_history2"))->trigger();
    MirrorBoth();
    ASSERT_EQ("three_projects", g_ProjectName);
    services->messages.clear();
    qobject_cast<QAction*>(summary.Control("m2_history2"))->trigger();
    MirrorBoth();
    // An empty message list shows that the whole 300-character path opened the file without any
    // complaint.
    EXPECT_TRUE(services->messages.empty()) << services->messages.front().prompt;
    EXPECT_EQ("site", g_ProjectName);
    EXPECT_EQ(folder, g_ProjectDir);
}

}  // namespace
}  // namespace tw
