/*
 * Drives the timeline window's cost panel end to end on the sample project. It starts the program
 * on the project file and opens the resources panel for task 1. It then edits the grids only
 * through the form model, by moving the current cell, setting the editor's text or choice and
 * firing events, as the window's handlers would see a user do. Each edit is stored by moving off
 * its cell. Results are read back from the global lists, the task's assignment record, the grid
 * model and the labels of the mirrored Qt window.
 */
#include "TestDataFolder.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"
#include "costs/ResourceList.h"
#include "costs/ResourcePropagation.h"
#include "costwindows/CostControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/QtServices.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"
#include "timeline/forms/F_Timeline2.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tw {
namespace {

// Fake services, except that control surfaces come from the real Qt services, so drawing on the
// panel reaches real widgets.
struct ChartServices : FakeServices {
    Surface& ControlSurface(const std::string& form, const std::string& control) override
    {
        return QtServices::Instance().ControlSurface(form, control);
    }
};

// The sample project file: two subprojects of three linked tasks with notes.
class CostPanelWindowTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Registers services_ with the program for the rest of the test, after the base class has
        // prepared the program folder.
        installs.Install(services_);
    }
    void Mirror()
    {
        window_.Mirror();
        // Lets Qt handle what the mirror queued, so widget visibility and label text are current
        // before they are read.
        QApplication::processEvents();
    }
    static ControlState& Control(const char* name) { return Form(kTimelineForm)[name]; }
    static void Cell(int tab, int row, int col) { MoveGridCell(kTimelineForm, kCostGrids[tab], row, col); }
    static void Tab(int tab)
    {
        Control(kCostTabs).value = tab;
        // Writing the value alone does not switch the panel; the Click event is what runs the tab
        // handler.
        FireEvent(kTimelineForm, kCostTabs, EventKind::Click);
    }
    static void Pick(int entry)
    {
        ControlState& choice = Control(kCostChoiceEditor);
        choice.listIndex = entry;
        // Sets both the index and the matching text, as a real selection would; items.at throws on
        // an index past the list.
        choice.text = choice.items.at(entry);
    }
    QString Shown(const char* label) { return window_.findChild<QLabel*>(label)->text(); }

    ChartServices services_;
    F_Timeline2 window_;
};

TEST_F(CostPanelWindowTest, AssignsResourcesAndExpendituresAndShowsTheTaskCost)
{
    g_CommandLineText = tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm";
    Main();
    ASSERT_GE(g_SubprojectCount, 2);
    g_TimelineMode = "tasks";
    OpenTimelineWindow();
    g_CurrentTask = 1;
    OpenTaskResources();
    Mirror();
    // Baseline cost, so the final check adds only what the test assigns on top of whatever the
    // sample task already held.
    const double before = TaskResourceCost(1) + TaskExpenditureCost(1);
    ASSERT_TRUE(window_.findChild<QWidget*>(kCostPanel)->isVisible());
    EXPECT_TRUE(window_.findChild<FlexGrid*>(kCostGrids[kTaskResourcesTab])->isVisible());

    // Available resources: a welder typed on the first empty row, then its rate of 40.00 an hour.
    Tab(kAvailableResourcesTab);
    // One past the resource count is the first empty row; moving onto it and then off it stores
    // the typed name as a new resource.
    Cell(kAvailableResourcesTab, g_ResourceCount + 1, 1);
    Control(kCostTextEditor).text = "Welder";
    Cell(kAvailableResourcesTab, g_ResourceCount + 1, 2);
    int welder = 0;
    for (int i = 1; i <= g_ResourceCount; ++i)
        if (EntryKey(g_Resources[i].Name) == "Welder") welder = i;
    ASSERT_GT(welder, 0);
    Cell(kAvailableResourcesTab, welder, 2);
    Control(kCostTextEditor).text = "40";
    // Moving back off the rate cell is what stores the 40. The welder's row is found by name
    // rather than assumed to be the last.
    Cell(kAvailableResourcesTab, welder, 1);
    EXPECT_EQ(40, g_Resources[welder].Cost.Units);
    // Common expenditures: rivets at 1.00 each (a new entry's cost), typed on the first empty row.
    Tab(kCommonExpendituresTab);
    Cell(kCommonExpendituresTab, g_ExpenditureCount + 1, 1);
    Control(kCostTextEditor).text = "Rivets";
    Cell(kCommonExpendituresTab, g_ExpenditureCount + 1, 2);
    int rivets = 0;
    for (int i = 1; i <= g_ExpenditureCount; ++i)
        if (EntryKey(g_CommonExpenditures[i].Name) == "Rivets") rivets = i;
    ASSERT_GT(rivets, 0);

    // The task's resources: the welder picked on the first empty row, 4 hours' work.
    Tab(kTaskResourcesTab);
    AssignmentFields record(g_SubprojectFiles.resources, 1);
    const int slot = record.Count(EntryKind::Resource) + 1;
    Cell(kTaskResourcesTab, slot, 3);
    // g_Resources counts from 1 while items.at counts from 0, hence the minus one; the Click then
    // applies the pick to the row.
    Pick(welder - 1);
    FireEvent(kTimelineForm, kCostChoiceEditor, EventKind::Click);
    ASSERT_EQ(slot, record.Count(EntryKind::Resource));
    Cell(kTaskResourcesTab, slot, 1);
    Control(kCostTextEditor).text = "4";
    Cell(kTaskResourcesTab, slot, 2);
    // Index 3 in the unit list is stored as mode 4, as the check below expects.
    Pick(3);   // Hours
    Cell(kTaskResourcesTab, slot, 3);
    EXPECT_EQ(4.0f, record.Quantity(slot));
    EXPECT_EQ(4, record.Mode(slot));

    // The task's expenditures: rivets, 3 of them.
    Tab(kTaskExpendituresTab);
    const int item = record.Count(EntryKind::Expenditure) + 1;
    Cell(kTaskExpendituresTab, item, 2);
    Pick(rivets - 1);
    FireEvent(kTimelineForm, kCostChoiceEditor, EventKind::Click);
    Cell(kTaskExpendituresTab, item, 1);
    Control(kCostTextEditor).text = "3";
    Cell(kTaskExpendituresTab, item, 2);
    EXPECT_EQ(3.0f, record.Entry(EntryKind::Expenditure, item).Quantity);

    // The welder renamed in the list: the task's copy follows.
    Tab(kAvailableResourcesTab);
    int row = 0;
    for (int i = 1; i <= g_ResourceCount; ++i)
        if (EntryKey(g_Resources[i].Name) == "Welder") row = i;
    ASSERT_GT(row, 0);
    Cell(kAvailableResourcesTab, row, 1);
    Control(kCostTextEditor).text = "Welder Senior";
    Cell(kAvailableResourcesTab, row, 2);
    // The rename made on the list tab is carried into task 1's assignment record without visiting
    // its tab.
    EXPECT_EQ("Welder Senior", EntryKey(record.Name(EntryKind::Resource, slot)));
    Mirror();

    // 4 hours at 40.00 plus 3 rivets at 1.00, on top of what the task held before.
    Tab(kTaskResourcesTab);
    Mirror();
    EXPECT_EQ(g_CurrentTask, 1);
    const QString total = Shown("Label11(2)");
    // 4 hours at 40 is 160, and 3 rivets at 1 is 3, so the label must show before + 163 in the
    // program's currency format.
    EXPECT_EQ(FormatCurrencyAmount(before + 163, -1), total.toStdString());
    EXPECT_EQ("Welder Senior", Form(kTimelineForm)[kCostGrids[kTaskResourcesTab]].grid.Text(slot, 3));
    EXPECT_FALSE(Shown("Label11(5)").isEmpty());
}

}  // namespace
}  // namespace tw
