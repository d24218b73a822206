/*
 * Drives the timeline form's cost panel through simulated key presses, clicks and cell moves, and
 * checks its grids, editors, notices, totals and help text against the stored assignment records
 * and the resource and expenditure lists. The fixture builds two subprojects of two tasks, then
 * writes quantities 1000.5 and 3 on task 1's two Welder slots in the subproject file. Each test
 * opens the panel on a tab before firing events. Prompt answers are queued in services->answers
 * and notices are collected in services->messages, so tests clear the messages before the event
 * they examine.
 */
#include "costwindows/EstimatePanel.h"

#include "costs/Costs.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimateGridHelp.h"
#include "costwindows/EstimateGrids.h"
#include "costwindows/ResourceListCommands.h"
#include "windowmodels/Events.h"

#include "costs/CostsFixture.h"
#include "store/SaveReopen.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"

namespace tw {
namespace {

using Kind = EntryKind;

// Every test starts from Helper and Welder listed, Bolts at 2.50, and task 1 holding Welder twice,
// the first slot at 1000.5, past the 1000 the list itself keeps.
class EstimatePanelTest : public test::CostsProjectTest {
protected:
    void SetUp() override
    {
        CostsProjectTest::SetUp();
        SetList(Kind::Resource, {Entry("Helper", 1, 8), Entry("Welder", 2, 20)});
        SetList(Kind::Expenditure, {Entry("Bolts", 1, 2, 50)});
        // Task 1 holds the welder twice (quantities 1000.5 and 3) and 4 bolts.
        BuildProject(2, 2, {Entry("Welder", 2, 20), Entry("Welder", 2, 20)}, {Entry("Bolts", 4, 2, 50)});
        AssignmentFields record(g_SubprojectFiles.resources, 1);
        record.SetQuantity(1, 1000.5f);
        record.SetQuantity(2, 3);
        // Loads are set alongside the quantities, because a full-time slot's load equals its
        // quantity.
        record.SetLoad(1, 1000.5f);   // full time: the load is the quantity
        record.SetLoad(2, 3);
        Form(kTimelineForm)["Picture2"].width = 6000;
        Form(kTimelineForm)["Picture2"].height = 5000;
        Form(kTimelineForm)["Picture5"].height = 300;
    }
    static ControlState& Control(const char* name) { return Form(kTimelineForm)[name]; }
    static GridState& Grid(int tab) { return Control(kCostGrids[tab]).grid; }
    // Builds a fresh view on each call, so a check reads what the last commit wrote.
    static AssignmentFields Record() { return AssignmentFields(g_SubprojectFiles.resources, 1); }
    static void Key(const char* editor, int key, int shift = 0)
    {
        ControlEvent e;
        e.kind = EventKind::KeyDown;
        e.keyCode = key;
        e.shift = shift;
        FireEvent(kTimelineForm, editor, e);
    }
    // Moving the grid's current cell is what commits the open editor, as the commit tests below
    // rely on.
    static void Click(int tab, int row, int col) { MoveGridCell(kTimelineForm, kCostGrids[tab], row, col); }
    // Only sets the text; nothing is stored until a Click moves the cell.
    static void Type(const char* text) { Control(kCostTextEditor).text = text; }
    static void Choose(int entry)
    {
        Control(kCostChoiceEditor).listIndex = entry;
        Control(kCostChoiceEditor).text = Control(kCostChoiceEditor).items[entry];
    }
};

TEST_F(EstimatePanelTest, ShowingThePanelRewritesNothingAndOpensTheWholeQuantity)
{
    uint64_t before = g_RecordFileChanges;
    OpenCostPanel(kTaskResourcesTab);
    // Visiting the other tabs and coming back to tab 0 must fill every grid without writing, so
    // the change counter taken before opening stays the same.
    for (int tab : {1, 2, 3, 0}) {
        Control(kCostTabs).value = tab;
        ShowCostTab(tab);
    }
    RefreshEstimateGrids();
    EXPECT_EQ(1000.5f, Record().Quantity(1));
    EXPECT_EQ(3.0f, Record().Quantity(2));
    EXPECT_EQ(before, g_RecordFileChanges) << "filling the grids writes no record";
    EXPECT_EQ(1, Grid(0).row);
    EXPECT_EQ(1, Grid(0).col);
    EXPECT_TRUE(Control(kCostTextEditor).visible);
    // The editor holds the whole 1000.5, while the cell below shows only its first five
    // characters, "1000.".
    EXPECT_EQ("1000.5", Control(kCostTextEditor).text);
    EXPECT_EQ("1000.", Grid(0).Text(1, 1)) << "the cell shows 5 characters";
    EXPECT_EQ("FullTime", Grid(0).Text(2, 2));
    EXPECT_EQ("$ 20.00", Grid(0).Text(2, 4));
}

// Keys of the editors, from a cell of a tab: where the current cell goes and
// which notice is shown.
TEST_F(EstimatePanelTest, KeysMoveTheCellOrRefuseTyping)
{
    // row2 and col2 are the cell expected after the key; emptyList empties both lists before the
    // panel opens.
    struct Case {
        const char* name;
        int tab, row, col;
        const char* editor;
        int key, shift;
        bool emptyList;
        int row2, col2;
        const char* notice;   // title of the notice, "" for none
    };
    // Tab 0 has four columns, so Tab from column 4 wraps to 1 and Shift+Tab from 1 wraps to 4; tab
    // 3's grid has two columns, so Tab from column 2 wraps to 1. Rows run from 1 to 100.
    const Case cases[] = {
        {"TabWrapsFromLastColumn", 0, 1, 4, kCostTextEditor, kKeyTab, 0, false, 1, 1, ""},
        {"ShiftTabWrapsToLastColumn", 0, 1, 1, kCostTextEditor, kKeyTab, kShiftMask, false, 1, 4, ""},
        {"TabOnListOfTwoColumns", 3, 1, 2, kCostTextEditor, kKeyTab, 0, false, 1, 1, ""},
        {"UpStopsAtRowOne", 2, 1, 1, kCostTextEditor, kKeyUp, 0, false, 1, 1, ""},
        {"DownStopsAtRowHundred", 2, 100, 1, kCostTextEditor, kKeyDown, 0, false, 100, 1, ""},
        {"EnterGoesDown", 1, 1, 1, kCostTextEditor, kKeyReturn, 0, false, 2, 1, ""},
        {"ShiftAloneIsNotTyping", 0, 1, 3, kCostChoiceEditor, kKeyShift, 0, false, 1, 3, ""},
        {"CtrlAloneIsNotTyping", 0, 1, 3, kCostChoiceEditor, kKeyControl, 0, false, 1, 3, ""},
        {"LetterInDropDown", 0, 1, 3, kCostChoiceEditor, 'A', 0, false, 1, 3, "No Need to Type"},
        {"LetterInQtyIsTyping", 0, 1, 1, kCostTextEditor, 'A', 0, false, 1, 1, ""},
        {"AnyKeyWithoutResources", 0, 1, 1, kCostTextEditor, '5', 0, true, 1, 1, "No Resources Entered"},
        {"AnyKeyWithoutExpenditures", 1, 1, 2, kCostChoiceEditor, 'B', 0, true, 1, 2, "No Expenditures Entered"},
        {"ListGridsTakeTyping", 2, 1, 1, kCostTextEditor, 'Z', 0, true, 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These lists replace the fixture's lists; an empty list is what makes the task tabs
        // refuse any key with a notice.
        SetList(Kind::Resource, c.emptyList ? std::vector<ResourceRecord>{} : std::vector<ResourceRecord>{Entry("Helper")});
        SetList(Kind::Expenditure, c.emptyList ? std::vector<ResourceRecord>{} : std::vector<ResourceRecord>{Entry("Bolts")});
        OpenCostPanel(c.tab);
        // The last-row and last-column globals are set to the cell the quiet move placed, so the
        // key starts from one consistent position.
        MoveCostCellQuietly(c.tab, c.row, c.col);
        g_CostGridLastRow = c.row;
        g_CostGridLastCol = c.col;
        services->messages.clear();
        Key(c.editor, c.key, c.shift);
        EXPECT_EQ(c.row2, Grid(c.tab).row);
        EXPECT_EQ(c.col2, Grid(c.tab).col);
        // A notice must be the only message the key produced, with the expected title.
        if (*c.notice) {
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(c.notice, services->messages[0].title);
        } else {
            EXPECT_TRUE(services->messages.empty());
        }
    }
}

TEST_F(EstimatePanelTest, TaskGridCommitsStoreWhatWasTypedOrChosen)
{
    OpenCostPanel(kTaskResourcesTab);
    Type("2.5");
    // Leaving the Qty cell stores 2.5, and the full-time load follows it, 2.5 as well.
    Click(0, 1, 2);   // Qty of row 1 committed; the Usage editor opens
    EXPECT_EQ(2.5f, Record().Quantity(1));
    EXPECT_EQ(2.5f, Record().Load(1)) << "the loads are recomputed";
    // Item 6 of the usage choices is stored as mode 7 and shown back as "Hours/Week".
    Choose(6);        // Hours/Week
    Click(0, 2, 2);
    EXPECT_EQ(7, Record().Mode(1));
    EXPECT_EQ("Hours/Week", Grid(0).Text(1, 2));
    // Emptying row 2's Usage asks to delete it; Yes removes the slot.
    Control(kCostChoiceEditor).text = "";
    services->answers = {kAnswerYes};
    Click(0, 1, 1);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Delete Resource 'Welder' ?", services->messages[0].prompt);
    EXPECT_EQ(1, Record().Count(Kind::Resource));

    // A pick on the first empty row assigns the resource at once.
    Click(0, 2, 3);
    Choose(0);
    FireEvent(kTimelineForm, kCostChoiceEditor, EventKind::Click);
    ASSERT_EQ(2, Record().Count(Kind::Resource));
    EXPECT_EQ("Helper", EntryKey(Record().Name(Kind::Resource, 2)));
    EXPECT_EQ(1, Record().Mode(2));
    EXPECT_EQ("FullTime", Grid(0).Text(2, 2));
}

TEST_F(EstimatePanelTest, NoCurrentTaskEmptiesTheTotalsAndAddsNothing)
{
    // Each value leaves no current task; 99 lies past the subproject's two tasks.
    for (int16_t task : {0, -1, 99}) {
        SCOPED_TRACE(task);
        g_CurrentTask = task;
        OpenCostPanel(kTaskResourcesTab);
        // Every total box up to the task-name box is blanked rather than showing stale figures.
        for (int n = 0; n <= kCostTaskNameBox; ++n) EXPECT_EQ("", Control(ControlName(kCostTotalBox, n).c_str()).caption);
        MoveCostCellQuietly(0, 1, 3);
        // The items are given directly, so a pick is possible even without a task.
        Control(kCostChoiceEditor).items = {"Helper", "Welder"};
        Choose(0);
        FireEvent(kTimelineForm, kCostChoiceEditor, EventKind::Click);
    }
    // Task 1 still holds only the fixture's two welders, so none of the three picks was stored.
    EXPECT_EQ(2, Record().Count(Kind::Resource));
}

TEST_F(EstimatePanelTest, TotalsAreExactToTheCent)
{
    // 200,000.01 each: single precision would show 200,000.02.
    PutTaskResources(g_SubprojectFiles, 1, TaskResourceRecord{});
    AssignmentFields record = Record();
    record.SetEntry(Kind::Expenditure, 1, Entry("Crane hire", 1, 200000, 1));
    record.SetCount(Kind::Expenditure, 1);
    PutPercentComplete(g_SubprojectFiles, 1, 50);
    OpenCostPanel(kTaskExpendituresTab);
    // The captions read nothing for resources, the 200000.01 expenditure, the same sum, 50
    // percent, and half of that sum (100000.005), which is shown as $ 100000.
    EXPECT_EQ("$ 0.00", Control("Label11(0)").caption);
    EXPECT_EQ("$ 200000.01", Control("Label11(1)").caption);
    EXPECT_EQ("$ 200000.01", Control("Label11(2)").caption);
    EXPECT_EQ("50", Control("Label11(3)").caption);
    EXPECT_EQ("$ 100000", Control("Label11(4)").caption);
    EXPECT_EQ("Task 1", Control("Label11(5)").caption);
}

TEST_F(EstimatePanelTest, ListGridAddsRenamesAndDeletesWithTheListRules)
{
    OpenCostPanel(kAvailableResourcesTab);
    struct Case {
        const char* name;
        int row, col;
        const char* typed;
        int answer;
        const char* prompt;       // "" for none
        std::vector<std::string> names;   // the list afterwards, in order
    };
    // The cases run in order on one list, each starting from what the previous case left; Crane
    // sorts first, so row 1 is Crane from the third case on.
    const std::vector<Case> cases = {
        {"AddInUseAnyCase", 3, 1, " welder ", 0, "Resource Name 'welder' Is Already In Use.\r\nSelect Another Name.",
         {"Helper", "Welder"}},
        {"AddSorted", 3, 1, "Crane", 0, "", {"Crane", "Helper", "Welder"}},
        {"RenameToAnotherEntrysName", 1, 1, "HELPER", 0, "Resource Name In Use.\r\nSelect Another Name.",
         {"Crane", "Helper", "Welder"}},
        {"RenameCaseOnly", 3, 1, "WELDER", 0, "", {"Crane", "Helper", "WELDER"}},
        {"DeleteAnsweredNo", 1, 1, "", kAnswerNo, "Delete Resource 'Crane' ?", {"Crane", "Helper", "WELDER"}},
        {"DeleteAnsweredYes", 1, 1, "", kAnswerYes, "Delete Resource 'Crane' ?", {"Helper", "WELDER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveCostCellQuietly(kAvailableResourcesTab, c.row, c.col);
        EditCostCell(kAvailableResourcesTab);
        g_CostGridLastRow = c.row;
        g_CostGridLastCol = c.col;
        Type(c.typed);
        services->messages.clear();
        if (c.answer) services->answers = {c.answer};
        // Moving to a different row in column 2 commits the edited cell: row 2 when row 1 was
        // edited, otherwise row 1.
        Click(kAvailableResourcesTab, c.row == 1 ? 2 : 1, 2);
        if (*c.prompt) {
            ASSERT_FALSE(services->messages.empty());
            EXPECT_EQ(c.prompt, services->messages[0].prompt);
        } else {
            EXPECT_TRUE(services->messages.empty());
        }
        // A refused name or a No answer must leave the count and order as they were.
        ASSERT_EQ(static_cast<int>(c.names.size()), g_ResourceCount);
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(c.names[i], EntryKey(g_Resources[i + 1].Name));
    }
    // The case-only rename reached the tasks of both subprojects.
    EXPECT_EQ("WELDER", EntryKey(Stored(2, 2, Kind::Resource, 1).Name));
    EXPECT_EQ("WELDER", EntryKey(Record().Name(Kind::Resource, 2)));
    EXPECT_EQ(-1, g_ProjectDirty);
}

// Deleting a list entry that tasks use takes it out of every task: each later
// slot moves down whole, its quantity and usage mode with its name and load,
// so no other resource's headcount changes; the project is marked changed, and
// what the tasks hold survives a save and an open. Every task holds
//   Crane 1.5 FullTime | Helper 3 % | Welder 4.5 Days/Week
// and the Crane goes.
TEST_F(EstimatePanelTest, DeletedListEntryLeavesEveryOtherAssignmentWhole)
{
    SetList(Kind::Resource, {Entry("Crane", 1, 8), Entry("Helper", 1, 8), Entry("Welder", 2, 20)});
    BuildProject(2, 2, {Entry("Crane"), Entry("Helper"), Entry("Welder", 2, 20)}, {});
    for (int s = 1; s <= 2; ++s)
        for (int t = 1; t <= 2; ++t) {
            AssignmentFields record(g_StoreFiles.resources, StoreRecord(s, t));
            // Index 0 is unused, so slot k reads modes[k] and loads[k].
            const int32_t modes[] = {0, kUsageFullTime, kUsagePercent, kUsageDaysPerWeek};
            const float loads[] = {0, 1.5f, .03f, .9f};
            for (int k = 1; k <= 3; ++k) {
                record.SetQuantity(k, 1.5f * k);
                record.SetMode(k, modes[k]);
                record.SetLoad(k, loads[k]);
            }
        }
    // The records were written straight to the store; reloading brings the current subproject's
    // edited copy in line before the panel opens.
    LoadSubproject(g_CurrentSubproject);
    // Cleared, so the -1 afterwards shows that the delete itself marked the project changed.
    g_ProjectDirty = 0;
    OpenCostPanel(kAvailableResourcesTab);
    MoveCostCellQuietly(kAvailableResourcesTab, 1, 1);
    EditCostCell(kAvailableResourcesTab);
    g_CostGridLastRow = g_CostGridLastCol = 1;
    Type("");
    services->answers = {kAnswerYes};
    Click(kAvailableResourcesTab, 2, 2);
    EXPECT_EQ(-1, g_ProjectDirty);
    auto expectWhole = [](const char* when) {
        for (int s = 1; s <= 2; ++s)
            for (int t = 1; t <= 2; ++t) {
                AssignmentFields record(g_StoreFiles.resources, StoreRecord(s, t));
                SCOPED_TRACE(std::string(when) + ", task " + std::to_string(s) + "." + std::to_string(t));
                ASSERT_EQ(2, record.Count(Kind::Resource));
                EXPECT_EQ("Helper", EntryKey(record.Name(Kind::Resource, 1)));
                EXPECT_EQ(3.0f, record.Quantity(1));
                EXPECT_EQ(kUsagePercent, record.Mode(1));
                EXPECT_FLOAT_EQ(0.03f, record.Load(1));
                EXPECT_EQ("Welder", EntryKey(record.Name(Kind::Resource, 2)));
                EXPECT_EQ(4.5f, record.Quantity(2));
                EXPECT_EQ(kUsageDaysPerWeek, record.Mode(2));
                EXPECT_FLOAT_EQ(0.9f, record.Load(2));
            }
    };
    expectWhole("after the delete");
    // The same checks must hold once the project has been saved, reopened and saved again.
    test::SaveReopenAndSaveAgain(g_ProgramFolder);
    expectWhole("after a save and an open");
}

// A list file added to the open project, as the build before the list's rule
// wrote it: Helper^A cleans to a listed name, Rig^Ager to the name of a copy
// the list lacks on the task being edited (not yet stored). Each is named
// apart and told in one warning; the next edit of the list tells nothing
// again, and lists the copy with its own figures.
TEST_F(EstimatePanelTest, ListFileNamesCleanedApartFromEditedCopiesAreToldOnce)
{
    // Slot 3 of the edited task gets "Rig ger" at 77.25; this copy is edited but not stored, and
    // the list has no entry of that name.
    AssignmentFields edited = Record();
    edited.SetCount(Kind::Resource, 3);
    edited.SetEntry(Kind::Resource, 3, Entry("Rig ger", 3, 77, 25));
    edited.SetQuantity(3, 1);
    edited.SetMode(3, kUsageFullTime);
    // Each entry is a 30-wide name followed by its availability, then lines for the cost's units
    // and cents; the second "Number=" gives no expenditures.
    WriteBytes(Path("old.rsc"), "Number= 2\r\n" + FixedText("Helper\x01", 30) + "4\r\n 40 \r\n 0 \r\n" +
                                    FixedText("Rig\x01ger", 30) + "7\r\n 11 \r\n 0 \r\nNumber= 0\r\n");
    services->fileAnswers = {Path("old.rsc")};
    // The file to import is taken from services->fileAnswers; both clashes are reported together
    // in one message.
    ImportResourceFile();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("These names held control characters (shown as ^A, ^B ...). Made blanks, each would have been the name "
              "of another entry, so each keeps its own figures under a new name:\r\n"
              "Resource \"Helper^A\" is now \"Helper_1\".\r\nResource \"Rig^Ager\" is now \"Rig ger_1\".",
              services->messages[0].prompt);

    OpenCostPanel(kAvailableResourcesTab);
    // Row 5 is the first empty row: Helper and Welder, plus the two imported entries.
    MoveCostCellQuietly(kAvailableResourcesTab, 5, 1);
    EditCostCell(kAvailableResourcesTab);
    g_CostGridLastRow = 5;
    g_CostGridLastCol = 1;
    Type("Crane");
    services->messages.clear();
    // Committing Crane must not repeat the import's warning.
    Click(kAvailableResourcesTab, 1, 2);
    EXPECT_TRUE(services->messages.empty());
    std::vector<std::string> listed;
    for (int i = 1; i <= g_ResourceCount; ++i)
        listed.push_back(EntryKey(g_Resources[i].Name) + " " + std::to_string(g_Resources[i].Cost.Units));
    // "Rig ger 77" is the edited copy entering the list with its own cost, beside the imported
    // "Rig ger_1" at 11.
    EXPECT_EQ((std::vector<std::string>{"Crane 1", "Helper 8", "Helper_1 40", "Rig ger 77", "Rig ger_1 11", "Welder 20"}),
              listed);
    EXPECT_EQ("Rig ger", EntryKey(Record().Name(Kind::Resource, 3)));
    EXPECT_EQ(77, Record().Entry(Kind::Resource, 3).Cost.Units);
    EXPECT_EQ(25, Record().Entry(Kind::Resource, 3).Cost.Cents);
}

TEST_F(EstimatePanelTest, HelpTextFollowsTheTab)
{
    OpenCostPanel(kAvailableResourcesTab);
    // The help form's label takes the text of the tab shown, here the resource list's.
    FireEvent(kTimelineForm, kCostHelpButton, EventKind::Click);
    EXPECT_EQ("To define a Resource for the project, type in any unused 'Description' field.\r\n\r\n"
              "To delete a resource delete it's Description\r\n\r\n"
              "'Cost' is how much the resource is paid or costs per hour\r\n\r\n"
              "'Max' is the total number available at any one time of that resource\r\n",
              Form(kEstimateHelpForm)["Label1"].caption);
    // Clicking the tab strip after changing its value switches the help to the expenditures text.
    Control(kCostTabs).value = kTaskExpendituresTab;
    FireEvent(kTimelineForm, kCostTabs, EventKind::Click);
    EXPECT_EQ(0u, Form(kEstimateHelpForm)["Label1"].caption.find("To add an Expenditure to the task"));
    // Tab index 4 has no help text.
    EXPECT_EQ("", CostTabHelpText(4));
}

}  // namespace
}  // namespace tw
