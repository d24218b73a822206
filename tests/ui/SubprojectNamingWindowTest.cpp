// The schedule fixture names a member "slots": it comes before Qt's keyword macros.
#include "schedule/ScheduleTestSupport.h"

#include "files/SubprojectNaming.h"
#include "files/forms/F_Name1.h"
#include "files/forms/F_WinName1.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "store/Paging.h"
#include "app/WindowNames.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tw {
namespace {

// Each test starts from a project "plant" with two subprojects holding one task each (A and X),
// subproject 1 loaded and the main form marked visible.
class SubprojectNamingWindowTest : public test::ScheduleTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so this fixture's additions land on its fresh state.
        ScheduleTest::SetUp();
        UseSubprojects(2);
        AddTask(1, test::Task(1).Named("A"));
        AddTask(2, test::Task(1).Named("X"));
        g_ProjectName = "plant";
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        // Marked visible so the tests can see the main form disabled while a naming window is up,
        // and enabled again after it closes.
        Form(kMainForm).visible = true;
    }
    // Looks a child widget up by type and object name; null when none matches.
    template <class W>
    static W* Find(FormWindow& window, const std::string& name)
    {
        return window.findChild<W*>(QString::fromStdString(name));
    }
};

TEST_F(SubprojectNamingWindowTest, AddEntryAsksForTheNameAndEnterTakesIt)
{
    F_MAIN1 main;
    F_Name1 addName;
    QAction* add = main.findChild<QAction*>("m1_add_window");
    ASSERT_NE(nullptr, add);
    add->trigger();
    addName.Mirror();
    ASSERT_TRUE(addName.isVisible());
    EXPECT_EQ("Add Window", addName.windowTitle());
    EXPECT_EQ("Please Enter A Name For The New Window;", Find<QLabel>(addName, "Label1")->text());

    auto* box = Find<QLineEdit>(addName, "Text1");
    QTest::keyClicks(box, "Roof");
    QTest::keyClick(box, Qt::Key_Return);
    addName.Mirror();

    EXPECT_FALSE(addName.isVisible());
    // With two subprojects already there, the new name goes to slot 3; stored names are compared
    // through FixedText at kSubprojectNameWidth.
    EXPECT_EQ(FixedText("Roof", kSubprojectNameWidth), g_Subprojects[3].Name);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

TEST_F(SubprojectNamingWindowTest, NamesTypedInTheRenameWindowAreStoredByDone)
{
    F_WinName1 rename;
    RenameSubprojects();
    rename.Mirror();
    ASSERT_TRUE(rename.isVisible());
    EXPECT_EQ("SubProject Window Names", rename.windowTitle());
    // Row 0 is subproject 1, the current one in the fixture.
    EXPECT_EQ(" *  1.", Find<QLabel>(rename, "Label1(0)")->text());
    // Only two subprojects exist, so the third row's box is hidden.
    EXPECT_FALSE(Find<QLineEdit>(rename, "Text1(2)")->isVisible());

    auto* second = Find<QLineEdit>(rename, "Text1(1)");
    // Selecting first makes the typed name replace the old one rather than add to it.
    second->selectAll();
    QTest::keyClicks(second, "Landscaping");
    Find<QPushButton>(rename, "Command1")->click();
    rename.Mirror();

    EXPECT_FALSE(rename.isVisible());
    EXPECT_EQ(FixedText("Landscaping", kSubprojectNameWidth), g_Subprojects[2].Name);
    // The row left alone keeps its name.
    EXPECT_EQ(FixedText("Sub 1", kSubprojectNameWidth), g_Subprojects[1].Name);
}

}  // namespace
}  // namespace tw
