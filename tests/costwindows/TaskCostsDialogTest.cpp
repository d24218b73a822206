/*
 * Drives the costs dialog for a single task, where resources from the project list are assigned
 * with a headcount, expenditures are added with quantity and cost, and percent complete is
 * entered. SetUp gives Welder the ImportId 77 and opens the dialog for task "1" over a visible
 * main window, which stays disabled until Done. Results are read back through Record(), which
 * parses the task's assignment fields from g_SubprojectFiles each time it is called, so a test
 * calls it again after every action instead of keeping an old copy.
 */
#include "costwindows/TaskCostsDialog.h"

#include "costwindows/CostControls.h"
#include "windowmodels/Events.h"

#include "costs/CostsFixture.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using Kind = EntryKind;

class TaskCostsDialogTest : public test::CostsProjectTest {
protected:
    void SetUp() override
    {
        CostsProjectTest::SetUp();
        SetList(Kind::Resource, {Entry("Welder", 2, 20), Entry("Helper", 1, 8, 50)});
        // Only Welder carries an id, so the add test can tell that a new slot takes the id of the
        // entry chosen.
        g_Resources[1].ImportId = 77;
        SetList(Kind::Expenditure, {Entry("Bolts", 1, 2, 50)});
        BuildProject(1, 2, {}, {});
        Form(kMainForm).visible = true;
        ShowTaskCostsDialog("1");
    }
    static ControlState& Box(const char* name) { return Form(kTaskResourcesForm)[name]; }
    static void Click(const std::string& control) { FireEvent(kTaskResourcesForm, control, EventKind::Click); }
    static void Press(int button) { Click(ControlName(kTaskButtons, button)); }
    // Returns a fresh copy, so changes made to it do not reach the file until they are written
    // back.
    static AssignmentFields Record() { return AssignmentFields(g_SubprojectFiles.resources, 1); }
    void ExpectOneMessage(const std::string& prompt, const std::string& title)
    {
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(prompt, services->messages[0].prompt);
        EXPECT_EQ(title, services->messages[0].title);
        // Cleared so that the next step's check counts only its own messages.
        services->messages.clear();
    }
};

TEST_F(TaskCostsDialogTest, OpeningCaptionsTheTaskAndHoldsTheMainWindow)
{
    EXPECT_EQ("Costs : Task # 1 - Task 1", Form(kTaskResourcesForm).caption);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ(2u, Box(kResourceChoice).items.size());
    // Choice rows show a name column cut shorter than the project list's row, then the cost.
    EXPECT_EQ("Welder               |     $ 20.00 ", Box(kResourceChoice).items[0]);
    Click(kTaskDoneButton);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_FALSE(Form(kTaskResourcesForm).visible);
}

// Adding resources: each refusal names its reason; a new slot takes the typed
// headcount, usage mode 0 and the list entry's id, whatever a removed slot held.
TEST_F(TaskCostsDialogTest, AddingAResourceChecksChoiceAndQuantity)
{
    struct Case {
        const char* name;
        int choice;
        const char* quantity;
        const char* prompt;
        const char* title;
        int count;
    };
    // Only the over-1000 refusal carries the "Error" title; the other refusals have an empty
    // title.
    const Case cases[] = {
        {"NoChoice", -1, "1", "Must Select A Resource From Drop-Down List", "", 0},
        {"ZeroQuantity", 0, "0", "Resource must have a non-zero quantity", "", 0},
        {"Letters", 0, "abc", "Resource must have a non-zero quantity", "", 0},
        {"AboveOneThousand", 0, "1000.01", "Qty Cannot Exceed = 1000", "Error", 0},
        {"Half", 0, "0.5", "", "", 1},
        {"OneThousand", 1, "1000", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the task's assignments, so every case starts with no slots.
        PutTaskResources(g_SubprojectFiles, 1, TaskResourceRecord{});
        // A removed slot left behind: its quantity, mode and id must not leak.
        AssignmentFields stale = Record();
        stale.SetQuantity(1, 9);
        stale.SetMode(1, 3);
        stale.SetEntry(Kind::Resource, 1, Entry("Old", 1, 1));
        // Reloads both list controls from the globals and the task record before a choice is made.
        RefreshResourceLists();
        Box(kResourceChoice).listIndex = c.choice;
        Box(kResourceQtyBox).text = c.quantity;
        Press(kAddResourceButton);
        if (*c.prompt) ExpectOneMessage(c.prompt, c.title);
        else EXPECT_TRUE(services->messages.empty());
        AssignmentFields record = Record();
        ASSERT_EQ(c.count, record.Count(Kind::Resource));
        if (c.count == 0) continue;
        // Converted as the dialog stores it, so "0.5" and "1000" compare exactly as floats.
        float typed = static_cast<float>(std::stod(c.quantity));
        EXPECT_EQ(typed, record.Load(1));
        EXPECT_EQ(typed, record.Quantity(1));
        EXPECT_EQ(0, record.Mode(1));
        // Choice 0 is Welder (id 77) and choice 1 is Helper (id 0); the stale slot's id must not
        // carry over.
        EXPECT_EQ(c.choice == 0 ? 77 : 0, record.Entry(Kind::Resource, 1).ImportId);
        EXPECT_EQ(Box(kAssignedResources).items.size(), 1u);
    }
}

TEST_F(TaskCostsDialogTest, ReplacingAndRemovingResourcesKeepTheOtherSlots)
{
    // Three Welder slots with loads 1, 2 and 3, so the replace and remove below show which slots
    // were untouched.
    for (const char* quantity : {"1", "2", "3"}) {
        Box(kResourceChoice).listIndex = 0;
        Box(kResourceQtyBox).text = quantity;
        Press(kAddResourceButton);
    }
    // The second row replaced by Helper with 2500 (replacing allows up to 10,000).
    Box(kAssignedResources).listIndex = 1;
    // Clicking an assigned row loads its headcount into the quantity box.
    Click(kAssignedResources);
    EXPECT_EQ("2", Box(kResourceQtyBox).text);
    Box(kResourceChoice).listIndex = 1;
    Box(kResourceQtyBox).text = "2500";
    ControlEvent enter;
    enter.kind = EventKind::KeyUp;
    enter.keyCode = kKeyReturn;
    // Enter in the quantity box with a row selected replaces that slot rather than adding a new
    // one.
    FireEvent(kTaskResourcesForm, kResourceQtyBox, enter);
    EXPECT_EQ("Helper", EntryKey(Record().Entry(Kind::Resource, 2).Name));
    EXPECT_EQ(2500.0f, Record().Load(2));

    Box(kAssignedResources).listIndex = 1;
    // Remove also checks the quantity box and refuses anything above 10,000.
    Box(kResourceQtyBox).text = "10001";
    Press(kRemoveResourceButton);
    ExpectOneMessage("Qty Cannot Exceed = 10,000", "Error");
    Box(kAssignedResources).listIndex = -1;
    Press(kRemoveResourceButton);
    ExpectOneMessage("Must Click/Select A Resource from List of Assigned Resources.", "");
    Box(kAssignedResources).listIndex = 1;
    // Removing row 1 (slot 2) closes the gap, leaving loads 1 and 3.
    Press(kRemoveResourceButton);
    AssignmentFields record = Record();
    ASSERT_EQ(2, record.Count(Kind::Resource));
    EXPECT_EQ(1.0f, record.Load(1));
    EXPECT_EQ(3.0f, record.Load(2));
}

TEST_F(TaskCostsDialogTest, ExpendituresAreCheckedAddedAndOverwritten)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* description;
        const char* cost;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {"HugeQuantity", "20000", "Bolts", "2.50", "Qty Cannot Exceed = 10,000", "Error"},
        {"HostileQuantity", "-1e30", "Bolts", "2.50", "Qty Cannot Exceed = 10,000", "Error"},
        {"NoQuantity", "", "Bolts", "2.50", "Must Enter a Quantity", "Warning"},
        {"NoDescription", "3", "", "2.50", "Must Enter a Description", "Warning"},
        {"NoCost", "3", "Bolts", "", "Must Enter a Cost", "Warning"},
        {"Added", "3", "Bolts", "2.50", "", ""},
    };
    // Cases run in order on one task; each refusal adds nothing, so only the last case adds an
    // entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box(kExpenditureQtyBox).text = c.quantity;
        Box(kExpenditureChoice).text = c.description;
        Box(kExpenditureCostEach).text = c.cost;
        Press(kAddExpenditureButton);
        if (*c.prompt) ExpectOneMessage(c.prompt, c.title);
    }
    ASSERT_EQ(1, Record().Count(Kind::Expenditure));
    // Traced: 3 × 2.50 = 7.50.
    EXPECT_EQ("$ 7.50", Box(kExpenditureCostTotal).caption);
    EXPECT_EQ("    3 Bolts                           $ 2.50 ", Box(kAssignedExpenditures).items[0]);

    Box(kAssignedExpenditures).listIndex = 0;
    Click(kAssignedExpenditures);
    EXPECT_EQ("2.50", Box(kExpenditureCostEach).text);
    Box(kExpenditureQtyBox).text = "4";
    ControlEvent enter;
    enter.kind = EventKind::KeyUp;
    enter.keyCode = kKeyReturn;
    // Enter in the cost box overwrites the selected expenditure with quantity 4: 4 × 2.50 = 10.00.
    FireEvent(kTaskResourcesForm, kExpenditureCostEach, enter);
    EXPECT_EQ("$ 10.00", Box(kTaskCostTotal).caption);
}

TEST_F(TaskCostsDialogTest, PercentCompleteIsClampedAndOtherTextKeepsIt)
{
    struct Case {
        const char* typed;
        int16_t stored;
    };
    // Order matters: "150" clamps to 100, "-5" to 0, "99.9" truncates to 99, "40%" takes its
    // leading 40, and then "abc" and "" keep the 40 stored before them.
    const Case cases[] = {{"150", 100}, {"-5", 0}, {"99.9", 99}, {"40%", 40}, {"abc", 40}, {"", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Box(kPercentCompleteBox).text = c.typed;
        // Percent complete is committed only when the box loses focus, and the box is then
        // rewritten with the stored value.
        FireEvent(kTaskResourcesForm, kPercentCompleteBox, EventKind::LostFocus);
        EXPECT_EQ(c.stored, GetPercentComplete(g_SubprojectFiles, 1));
        EXPECT_EQ(std::to_string(c.stored), Box(kPercentCompleteBox).text);
    }
}

}  // namespace
}  // namespace tw
