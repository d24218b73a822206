// The cost panel as a user reaches it: over the Timeline window's chart, from
// the window's own buttons or from the project list, with the task grid beside it.
#include "TimelineEditingTestSupport.h"

#include "app/BusyGuard.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimatePanel.h"
#include "costs/ResourcePropagation.h"
#include "files/FileCommands.h"
#include "projectlist/ProjectListCommands.h"
#include "project/ProjectFileReader.h"
#include "app/WindowNames.h"
#include "projectlist/SummaryControls.h"

#include <filesystem>
#include <string>

namespace tw {
namespace {

// Brickwork (task 3, grid row 5) holds 3 welders.
class TimelineCostPanelTest : public test::TimelineEditingTest {
protected:
    void SetUp() override
    {
        TimelineEditingTest::SetUp();
        ResetCosts();
        g_Subprojects[1].TaskCount = g_TaskCount;
        Window()[kChartArea].width = 6000;
        Window()[kChartArea].height = 5000;
        Window()[kOutlineButtonStrip].height = 300;
        g_ProjectDirty = 0;
    }
    static void ResetCosts()
    {
        g_ResourceCount = 0;
        AddResource("Helper", 1);
        AddResource("Welder", 4);
        g_Resources[2].Cost.Units = 20;
        PutTaskResources(g_SubprojectFiles, 3, TaskResourceRecord{});
        Assign(3, "Welder", 3);
        AssignmentFields(g_SubprojectFiles.resources, 3).SetEntry(EntryKind::Resource, 1, g_Resources[2]);
        g_ProjectDirty = 0;
    }
    static ControlState& Editor(const char* name) { return Window()[name]; }
    static GridState& CostGrid(int tab) { return Window()[kCostGrids[tab]].grid; }
    static void EditorKey(const char* editor, EventKind kind, int keyCode, int shift = 0)
    {
        ControlEvent key;
        key.kind = kind;
        key.keyCode = keyCode;
        key.shift = shift;
        FireEvent(kTimelineForm, editor, key);
    }
    static void Down(const char* editor) { EditorKey(editor, EventKind::KeyDown, kKeyDown); }
    static void OpenOnBrickwork()
    {
        Open();
        ClickCell(5, 1);
        Fire("PB1(6)");
    }
    static float BrickworkWelders() { return AssignmentFields(g_SubprojectFiles.resources, 3).Quantity(1); }
    static int BrickworkResources() { return AssignmentFields(g_SubprojectFiles.resources, 3).Count(EntryKind::Resource); }
};

// A percent typed into the window's % box shows at once in the panel's totals,
// with the earned value of the new percent.
TEST_F(TimelineCostPanelTest, PercentTypedShowsItsEarnedValueInThePanel)
{
    OpenOnBrickwork();
    ASSERT_TRUE(Window()[kCostPanel].visible);
    const double cost = TaskResourceCost(3) + TaskExpenditureCost(3);
    ASSERT_GT(cost, 0);
    Window()[kTimelinePercentBox].text = "40";
    EditorKey(kTimelinePercentBox, EventKind::KeyUp, kKeyReturn);
    ASSERT_EQ(40, GetPercentComplete(g_SubprojectFiles, 3));
    EXPECT_EQ("40", Window()[kCostTotalBoxNames[kPercentTotalBox]].caption);
    EXPECT_EQ(FormatCurrencyAmount(cost * 40 / 100, 0), Window()[kCostTotalBoxNames[kEarnedValueBox]].caption);
}

// Every kind of edit in the panel changes the project, so that leaving the
// program asks to save it.
TEST_F(TimelineCostPanelTest, EveryPanelEditAsksToSaveAtExit)
{
    struct Row {
        const char* name;
        void (*edit)();
        int resources;   // Brickwork's resources afterwards
    };
    const Row rows[] = {
        {"QuantityTypedThenEnter",
         [] {
             Editor(kCostTextEditor).text = "5";
             EditorKey(kCostTextEditor, EventKind::KeyDown, kKeyReturn);
         },
         1},
        {"ResourcePickedOnTheEmptyRow",
         [] {
             MoveGridCell(kTimelineForm, kCostGrids[kTaskResourcesTab], 2, 3);
             Editor(kCostChoiceEditor).listIndex = 0;
             Editor(kCostChoiceEditor).text = "Helper";
             Fire(kCostChoiceEditor);
         },
         2},
        {"RowDeletedByRightClick",
         [] {
             CostGrid(kTaskResourcesTab).mouseRow = 1;
             Press(kCostGrids[kTaskResourcesTab], kRightButton, 0, 0);
         },
         0},
        {"ResourceListEntryAdded",
         [] {
             Window()[kCostTabs].value = kAvailableResourcesTab;
             Fire(kCostTabs);
             MoveGridCell(kTimelineForm, kCostGrids[kAvailableResourcesTab], 3, 1);
             Editor(kCostTextEditor).text = "Crane";
             Down(kCostTextEditor);
         },
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenOnBrickwork();
        ASSERT_TRUE(Window()[kCostPanel].visible);
        ASSERT_EQ(0, g_ProjectDirty) << "showing the panel changes nothing";
        services->answers = {kAnswerYes};
        row.edit();
        Fire(kCloseCostPanelButton);
        EXPECT_EQ(row.resources, BrickworkResources());
        services->messages.clear();
        services->answers = {kAnswerCancel};
        ControlEvent unload;
        unload.kind = EventKind::Unload;
        FireEvent(kTimelineForm, "", unload);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("Save Changes to Plant ?", services->messages[0].prompt);
        ResetCosts();
    }
}

// Ctrl+S in either editor stores what it holds, as leaving the cell would,
// then saves; it is no typing, so the drop-down refuses nothing.
TEST_F(TimelineCostPanelTest, CtrlSStoresTheOpenCellThenSaves)
{
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "plant";
    OpenOnBrickwork();
    ASSERT_TRUE(Editor(kCostTextEditor).visible);
    Editor(kCostTextEditor).text = "5";
    EditorKey(kCostTextEditor, EventKind::KeyDown, 'S', kCtrlMask);
    EditorKey(kCostTextEditor, EventKind::KeyUp, 'S', kCtrlMask);
    EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    EXPECT_EQ(5.0f, BrickworkWelders());
    EXPECT_EQ(0, g_ProjectDirty);
    EXPECT_EQ("5", Editor(kCostTextEditor).text) << "the editor stays open on the stored value";
    EXPECT_EQ(kCostTextEditor, Window().activeControl);

    MoveGridCell(kTimelineForm, kCostGrids[kTaskResourcesTab], 1, 3);
    ASSERT_TRUE(Editor(kCostChoiceEditor).visible);
    EditorKey(kCostChoiceEditor, EventKind::KeyDown, 'S', kCtrlMask);
    EditorKey(kCostChoiceEditor, EventKind::KeyUp, 'S', kCtrlMask);
    EXPECT_TRUE(services->messages.empty()) << services->messages[0].title;
    EXPECT_EQ(1, BrickworkResources());

    ASSERT_EQ("", ReadProjectFile(Path("plant.prm"), 0));
    EXPECT_EQ(5.0f, AssignmentFields(g_StoreFiles.resources, StoreRecord(1, 3)).Quantity(1));
}

// A quick chord lets Ctrl go before the S: the S comes up alone, and the
// save still happens, once.
TEST_F(TimelineCostPanelTest, CtrlSSavesWhenCtrlIsLetGoFirst)
{
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "plant";
    OpenOnBrickwork();
    Editor(kCostTextEditor).text = "6";
    EditorKey(kCostTextEditor, EventKind::KeyDown, kKeyControl, kCtrlMask);
    EditorKey(kCostTextEditor, EventKind::KeyDown, 'S', kCtrlMask);
    EditorKey(kCostTextEditor, EventKind::KeyUp, kKeyControl, 0);
    EditorKey(kCostTextEditor, EventKind::KeyUp, 'S', 0);
    EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    EXPECT_EQ(0, g_ProjectDirty);
    ASSERT_EQ("", ReadProjectFile(Path("plant.prm"), 0));
    EXPECT_EQ(6.0f, AssignmentFields(g_StoreFiles.resources, StoreRecord(1, 3)).Quantity(1));
}

// Every place that takes Ctrl+S saves as the S goes down with Ctrl held,
// whichever key the user lets go first, and never again at the release.
TEST_F(TimelineCostPanelTest, EveryCtrlSSavesOnceAsTheSGoesDown)
{
    struct Place {
        const char* form;
        const char* control;
    };
    const Place places[] = {
        {kTimelineForm, kTimelineEditBox},
        {kTimelineForm, kTimelinePercentBox},
        {kTimelineForm, kCostTextEditor},
        {kTimelineForm, kCostChoiceEditor},
        {kMainForm, ""},
    };
    struct Release {
        const char* name;
        int sShift;   // Ctrl still held when the S comes up, or let go first
    };
    const Release releases[] = {{"CtrlLetGoFirst", 0}, {"CtrlHeldToTheEnd", kCtrlMask}};
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "plant";
    OpenOnBrickwork();
    for (const Place& place : places) {
        for (const Release& release : releases) {
            SCOPED_TRACE(std::string(place.control) + " " + release.name);
            auto key = [&place](EventKind kind, int keyCode, int shift) {
                ControlEvent e;
                e.kind = kind;
                e.keyCode = keyCode;
                e.shift = shift;
                FireEvent(place.form, place.control, e);
            };
            std::filesystem::remove(Path("plant.prm"));
            g_ProjectDirty = -1;
            key(EventKind::KeyDown, kKeyControl, kCtrlMask);
            key(EventKind::KeyDown, 'S', kCtrlMask);
            EXPECT_TRUE(std::filesystem::exists(Path("plant.prm")));
            EXPECT_EQ(0, g_ProjectDirty);
            std::filesystem::remove(Path("plant.prm"));
            g_ProjectDirty = -1;
            if (release.sShift == 0) key(EventKind::KeyUp, kKeyControl, 0);
            key(EventKind::KeyUp, 'S', release.sShift);
            if (release.sShift != 0) key(EventKind::KeyUp, kKeyControl, 0);
            EXPECT_FALSE(std::filesystem::exists(Path("plant.prm"))) << "saved again at the release";
            EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
            EXPECT_EQ(0, g_BusyFlag);
        }
    }
}

// The list's cost and resource buttons open the panel on the task the grid
// highlights, and what the user then types goes into the panel's editor.
TEST_F(TimelineCostPanelTest, ListButtonsShowTheHighlightedTask)
{
    g_DisplaySummaryInfo = 0;   // no outline rows: grid row 1 is task 1
    struct Row {
        const char* name;
        int button, tab;
        const char* editorText;
    } const rows[] = {
        {"Cost", 5, kTaskResourcesTab, ""},
        {"Resources", 6, kAvailableResourcesTab, "Helper"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window()[kCostPanel].visible = false;
        FireEvent(kSummaryForm, ControlName(kToolbar, row.button), EventKind::Click);
        ASSERT_TRUE(Window().visible);
        ASSERT_TRUE(Window()[kCostPanel].visible);
        EXPECT_EQ(1, Grid().row);
        EXPECT_EQ(1, g_CurrentTask);
        EXPECT_EQ("Survey", Window()[kCostTotalBoxNames[kCostTaskNameBox]].caption);
        EXPECT_EQ(row.tab, Window()[kCostTabs].value);
        EXPECT_EQ(1, CostGrid(row.tab).row);
        EXPECT_TRUE(Editor(kCostTextEditor).visible);
        EXPECT_EQ(row.editorText, Editor(kCostTextEditor).text);
        EXPECT_EQ(kCostTextEditor, Window().activeControl);
    }
    // A click on the highlighted task's name leaves the keys with the panel's editor.
    Window()[kCostTabs].value = kTaskResourcesTab;
    Fire(kCostTabs);
    Press(kTimelineGrid, kLeftButton, Grid().ColPos(1) + 60, Grid().RowPos(1) + 60, 1);
    Fire(kTimelineGrid);
    EXPECT_EQ(kCostTextEditor, Window().activeControl);
    EXPECT_EQ("Survey", Name(1));
}

// The editor lies over its cell however the grid scrolls: it follows the cell,
// and once the cell scrolls out of view what was typed is stored and the
// editor closes. A list opens scrolled to its first row.
TEST_F(TimelineCostPanelTest, TheEditorFollowsItsCellOrCloses)
{
    Open();
    CostGrid(kAvailableResourcesTab).topRow = 91;
    Fire("m3_PopDefineResources");
    const ControlState& grid = Window()[kCostGrids[kAvailableResourcesTab]];
    auto editorTopOf = [&grid](int row) { return Window()[kCostTabs].top + grid.top + grid.grid.RowPos(row); };
    ASSERT_EQ(kAvailableResourcesTab, Window()[kCostTabs].value);
    EXPECT_EQ(1, grid.grid.topRow);
    EXPECT_EQ(editorTopOf(1), Editor(kCostTextEditor).top);

    MoveGridCell(kTimelineForm, kCostGrids[kAvailableResourcesTab], 4, 1);
    Editor(kCostTextEditor).text = "Crane";
    CostGrid(kAvailableResourcesTab).topRow = 3;
    Fire(kCostGrids[kAvailableResourcesTab], EventKind::Scroll);
    EXPECT_TRUE(Editor(kCostTextEditor).visible);
    EXPECT_EQ(editorTopOf(4), Editor(kCostTextEditor).top);
    EXPECT_EQ(2, g_ResourceCount) << "nothing is stored while the cell shows";

    CostGrid(kAvailableResourcesTab).topRow = 10;
    Fire(kCostGrids[kAvailableResourcesTab], EventKind::Scroll);
    EXPECT_FALSE(Editor(kCostTextEditor).visible);
    EXPECT_FALSE(Editor(kCostChoiceEditor).visible);
    EXPECT_EQ(10, grid.grid.topRow) << "the grid stays where it was scrolled";
    ASSERT_EQ(3, g_ResourceCount);
    EXPECT_EQ("Crane", EntryKey(g_Resources[1].Name));

    // Down past the last row shown scrolls the grid, the editor with it.
    CostGrid(kAvailableResourcesTab).topRow = 1;
    MoveGridCell(kTimelineForm, kCostGrids[kAvailableResourcesTab], 1, 1);
    const int clientHeight = GridClient(grid).height;
    for (int i = 0; i < 30; ++i) Down(kCostTextEditor);
    EXPECT_EQ(31, grid.grid.row);
    EXPECT_GT(grid.grid.topRow, 1);
    EXPECT_EQ(editorTopOf(31), Editor(kCostTextEditor).top);
    EXPECT_LE(grid.grid.RowPos(31) + grid.grid.RowHeight(31), clientHeight);
}

}  // namespace
}  // namespace tw
