// The schedule fixture names a member "slots": it comes before Qt's keyword macros.
#include "schedule/ScheduleTestSupport.h"

#include "mainwindow/forms/F_MAIN1.h"
#include "schedulewindows/LinkManager.h"
#include "schedulewindows/PredecessorEditor.h"
#include "schedulewindows/forms/F_LinkManager.h"
#include "schedulewindows/forms/F_PREDS.h"
#include "schedulewindows/forms/F_Repair.h"
#include "store/Paging.h"
#include "app/WindowNames.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tw {
namespace {

// Builds a two-subproject schedule through the schedule fixture and looks widgets up by object
// name.
class LinkWindowsTest : public test::ScheduleTest {
protected:
    // Subproject 1: A, B; subproject 2: X (two days). Subproject 1 loaded, B current.
    static void Edit()
    {
        UseSubprojects(2);
        AddTask(1, test::Task(1).Named("A"));
        AddTask(1, test::Task(1).Named("B"));
        AddTask(2, test::Task(2).Named("X"));
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = 1;
        // With subproject 1 loaded, g_CurrentTask = 2 means B, the second task added to it.
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 2;
    }
    template <class W>
    static W* Find(FormWindow& window, const char* name)
    {
        // findChild searches all descendants by object name and returns null when none matches;
        // the tests dereference the result directly.
        return window.findChild<W*>(name);
    }
};

TEST_F(LinkWindowsTest, LinkManagerLinksATaskOfAnotherSubprojectByItsButtons)
{
    F_LinkManager manager;
    Edit();
    // Opening sets the model only; the widget shows after the Mirror that follows.
    OpenLinkManager();
    manager.Mirror();
    ASSERT_TRUE(manager.isVisible());
    EXPECT_EQ("Link Manager", manager.windowTitle());
    EXPECT_EQ(2, Find<QListWidget>(manager, "List3")->count());
    // Choosing the second subproject in List3 fills List4 with its one task, X, on the next
    // Mirror.
    Find<QListWidget>(manager, "List3")->setCurrentRow(1);
    manager.Mirror();
    auto* tasks = Find<QListWidget>(manager, "List4");
    ASSERT_EQ(1, tasks->count());
    tasks->setCurrentRow(0);
    // After the link, List1 lists X and StartOf(1, 2), task B in subproject 1, is checked against
    // test::At(2, 0).
    Find<QPushButton>(manager, "Command3(1)")->click();
    manager.Mirror();
    EXPECT_EQ(QString("[2]  1         X"), Find<QListWidget>(manager, "List1")->item(0)->text());
    EXPECT_EQ(test::At(2, 0), StartOf(1, 2));
    EXPECT_TRUE(Find<QLabel>(manager, "Label1")->text().startsWith("Project : Project 1  Task Name = B"));
    // Command2 closes the manager, and the main form is enabled again.
    Find<QPushButton>(manager, "Command2")->click();
    manager.Mirror();
    EXPECT_FALSE(manager.isVisible());
    EXPECT_TRUE(Form(kMainForm).enabled);
}

TEST_F(LinkWindowsTest, PredecessorEditorAddsTheChosenCandidate)
{
    F_PREDS editor;
    Edit();
    // Both lists are filled for the current task before mirroring; only A is offered as a
    // candidate, as the count of one shows.
    FillPredecessorEditorList(g_CurrentTask);
    FillPredecessorCandidates(g_CurrentTask);
    editor.Mirror();
    ASSERT_TRUE(editor.isVisible());
    auto* candidates = Find<QComboBox>(editor, "Combo1");
    ASSERT_EQ(1, candidates->count());
    candidates->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted here to run the handler
    // that records the choice.
    emit candidates->activated(0);
    Find<QPushButton>(editor, "Command2(0)")->click();
    editor.Mirror();
    EXPECT_TRUE(Find<QListWidget>(editor, "List1")->item(0)->text().endsWith("| A"));
    Find<QPushButton>(editor, "Command3")->click();
    editor.Mirror();
    EXPECT_FALSE(editor.isVisible());
    // With A now a predecessor of B, B's start is checked against test::At(1, 0).
    EXPECT_EQ(test::At(1, 0), StartOf(1, 2));
}

TEST_F(LinkWindowsTest, ToolboxEntryOpensTheRepairUtilityAndDoneClosesIt)
{
    F_MAIN1 main;
    F_Repair repair;
    Edit();
    // The action exists from construction; Mirror then sets its enabled and visible state from the
    // model.
    QAction* toolbox = main.findChild<QAction*>("m1_toolbox");
    ASSERT_NE(nullptr, toolbox);
    main.Mirror();
    EXPECT_TRUE(toolbox->isEnabled());
    EXPECT_TRUE(toolbox->isVisible());
    toolbox->trigger();
    repair.Mirror();
    ASSERT_TRUE(repair.isVisible());
    EXPECT_EQ("Project File Analysis", repair.windowTitle());
    EXPECT_TRUE(Find<QLabel>(repair, "Label1")->text().contains("There are no detectable errors in this project."));
    // With no errors reported, Command1(0) is expected to be disabled.
    EXPECT_FALSE(Find<QPushButton>(repair, "Command1(0)")->isEnabled());
    Find<QPushButton>(repair, "Command1(2)")->click();
    repair.Mirror();
    EXPECT_FALSE(repair.isVisible());
    EXPECT_TRUE(Form(kMainForm).enabled);
}

}  // namespace
}  // namespace tw
