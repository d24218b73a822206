/*
 * Drives the project resources dialog, which edits the project-wide resource and common
 * expenditure lists, by writing into its controls and firing events, then checks the globals those
 * lists live in (g_Resources, g_ResourceCount, g_ExpenditureCount, g_ProjectDirty) and the
 * messages the fake services recorded. Each test starts from two resources and one expenditure
 * with the dialog already open over the task resources form. A test that resets the lists must
 * call FillProjectResourceList or RefreshCommonExpenditureList before touching the controls, or
 * the list boxes still show the old entries.
 */
#include "costwindows/ProjectResourcesDialog.h"

#include "costs/ResourceListEdits.h"
#include "costwindows/CostControls.h"
#include "costwindows/TaskCostsDialog.h"
#include "project/ProjectFileWriter.h"
#include "windowmodels/Events.h"

#include "costs/CostsFixture.h"

namespace tw {
namespace {

using Kind = EntryKind;

class ProjectResourcesDialogTest : public test::CostsProjectTest {
protected:
    void SetUp() override
    {
        CostsProjectTest::SetUp();
        // Later cases rely on this order: list row 0 is Welder and row 1 is Helper, held in
        // g_Resources[1] and g_Resources[2].
        SetList(Kind::Resource, {Entry("Welder", 2, 20), Entry("Helper", 1, 8)});
        SetList(Kind::Expenditure, {Entry("Bolts", 1, 1)});
        BuildProject(1, 1, {}, {});
        // Opened from the task resources form, which the Done test expects to be disabled while
        // this dialog is up and enabled again after it closes.
        OpenProjectResourcesDialog(kTaskResourcesForm);
    }
    // Returns a reference, so writing its text or listIndex sets the control's state before the
    // next event reads it.
    static ControlState& Box(const char* name) { return Form(kProjResourcesForm)[name]; }
    // A KeyUp of Return in a name box is what commits a typed entry; nothing is added or changed
    // before it.
    static void PressEnter(const char* box)
    {
        ControlEvent e;
        e.kind = EventKind::KeyUp;
        e.keyCode = kKeyReturn;
        FireEvent(kProjResourcesForm, box, e);
    }
    static void Click(const std::string& control) { FireEvent(kProjResourcesForm, control, EventKind::Click); }
    static void ShowExpenditures() { Click(ControlName(kListButtons, kExpendituresPageButton)); }
};

// Adding and changing entries: a name is refused blank, or equal to another
// entry's without surrounding blanks, ignoring case, after the cut to 30.
TEST_F(ProjectResourcesDialogTest, NamesAreRefusedWithTheirMessages)
{
    // The typed name of "AddSameAfterTheCut" begins with these 30 characters, so once cut to 30 it
    // equals the entry planted in g_Resources[2].
    const std::string longName = "Welding crew of the north site";   // 30 characters
    struct Case {
        const char* name;
        bool expenditures;
        int selectedRow;       // -1: Enter adds
        const char* typedName;
        const char* typedCost;
        const char* prompt;    // "" when accepted
        int count;             // entries of that list afterwards
    };
    const Case cases[] = {
        {"AddBlank", false, -1, "   ", "5", "Resource Must Have A Description", 2},
        {"AddNoCost", false, -1, "Painter", " ", "Resource Must Have A Cost", 2},
        {"AddOtherCase", false, -1, "  welder ", "5", "Resource Name In Use.\r\nSelect Another Name.", 2},
        {"AddSameAfterTheCut", false, -1, "Welding crew of the north site, 2nd", "5",
         "Resource Name In Use.\r\nSelect Another Name.", 2},
        {"AddNew", false, -1, "Painter", "12.5", "", 3},
        {"EditToBlank", false, 0, "", "5", "Resource Must Have A Description", 2},
        {"EditToAnotherName", false, 0, "HELPER", "5", "Resource Name In Use.\r\nSelect Another Name.", 2},
        {"EditOwnNameOtherCase", false, 0, "WELDER", "5", "", 2},
        {"ExpenditureBlank", true, -1, "", "5", "Expenditure Must Have A Description", 1},
        {"ExpenditureInUse", true, -1, "bolts", "5", "Expenditure Name In Use.\r\nSelect Another Name.", 1},
        {"ExpenditureEditBlank", true, 0, " ", "5", "Expenditure Must Have A Description", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {Entry("Welder", 2, 20), Entry("Helper", 1, 8)});
        // The arrays are 1-based, so this replaces Helper and the count stays 2.
        if (std::string(c.name) == "AddSameAfterTheCut") g_Resources[2] = Entry(longName);
        SetList(Kind::Expenditure, {Entry("Bolts", 1, 1)});
        FillProjectResourceList();
        RefreshCommonExpenditureList();
        services->messages.clear();
        const char* nameBox = c.expenditures ? kExpenditureNameBox : kResourceNameBox;
        // The page is switched first so the boxes set below belong to the page that handles the
        // Enter.
        c.expenditures ? ShowExpenditures() : Click(ControlName(kListButtons, kResourcesPageButton));
        Box(c.expenditures ? kExpenditureList : kResourceList).listIndex = c.selectedRow;
        Box(nameBox).text = c.typedName;
        Box(c.expenditures ? kExpenditureCostBox : kResourceCostBox).text = c.typedCost;
        // Reset so the check below sees only this Enter: -1 after an accepted entry, still 0 after
        // a refusal.
        g_ProjectDirty = 0;
        PressEnter(nameBox);
        // An empty prompt marks a case that must be accepted without any message.
        if (*c.prompt) {
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(c.prompt, services->messages[0].prompt);
            EXPECT_EQ("Error", services->messages[0].title);
        } else {
            EXPECT_TRUE(services->messages.empty());
        }
        EXPECT_EQ(c.count, c.expenditures ? g_ExpenditureCount : g_ResourceCount);
        // The lists are saved with the project: an accepted entry changes it.
        EXPECT_EQ(*c.prompt ? 0 : -1, g_ProjectDirty);
    }
}

// A typed entry enters the list as the list's rule has it, there and then: a
// control character in its name is a blank (so a name that cleans to another
// entry's is in use), its availability lies within 0..1000, below 0 it is 1.
TEST_F(ProjectResourcesDialogTest, TypedEntriesEnterTheListByItsRule)
{
    struct Case {
        const char* name;
        int selectedRow;   // -1: Enter adds
        std::string typedName;
        const char* typedMax;
        const char* prompt;          // "" when accepted
        int position;                // the entry then held, 0 when refused
        const char* listedName;
        float listedAvailability;
    };
    // Traced: "Pa\x01inter" becomes "Pa inter" and 5000 becomes 1000; -2 becomes 1; "0.333333333"
    // is kept as the float 0.3333333f.
    const Case cases[] = {
        {"AddControlCharacterAndTooLarge", -1, "Pa\x01inter", "5000", "", 3, "Pa inter", 1000},
        {"AddNegative", -1, "Rigger", "-2", "", 3, "Rigger", 1},
        {"AddThirdAsTheFileGivesItBack", -1, "Rigger", "0.333333333", "", 3, "Rigger", 0.3333333f},
        {"AddCleanedToAnotherName", -1, "Helper\x02", "1", "Resource Name In Use.\r\nSelect Another Name.", 0, "", 0},
        {"EditToControlCharacterAndTooLarge", 0, "Wel\x7F" "der", "2000", "", 1, "Wel der", 1000},
        {"EditCleanedToAnotherName", 0, "\x1FHelper", "1", "Resource Name In Use.\r\nSelect Another Name.", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {Entry("Welder", 2, 20), Entry("Helper", 1, 8)});
        FillProjectResourceList();
        services->messages.clear();
        // Row -1 appends as entry 3; row 0 edits Welder in place, so that entry stays at position
        // 1.
        Box(kResourceList).listIndex = c.selectedRow;
        Box(kResourceNameBox).text = c.typedName;
        Box(kResourceCostBox).text = "5";
        Box(kResourceMaxBox).text = c.typedMax;
        PressEnter(kResourceNameBox);
        if (c.position == 0) {
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(c.prompt, services->messages[0].prompt);
            EXPECT_EQ(2, g_ResourceCount);
            // A refused edit or add must leave the list as it was, with Welder still in slot 1.
            EXPECT_EQ(FixedText("Welder", kResourceNameWidth), FixedText(g_Resources[1].Name, kResourceNameWidth));
            continue;
        }
        EXPECT_TRUE(services->messages.empty());
        ASSERT_LE(c.position, g_ResourceCount);
        // Stored names are padded to kResourceNameWidth, so the expected name is padded the same
        // way.
        EXPECT_EQ(FixedText(c.listedName, kResourceNameWidth), g_Resources[c.position].Name);
        EXPECT_EQ(c.listedAvailability, g_Resources[c.position].Quantity);
    }
}

TEST_F(ProjectResourcesDialogTest, RowsPutCostAndMaxInTheirColumns)
{
    // Traced: quantity 0.5, 5 units and 5 cents show as "$ 5.05" and ".5".
    SetList(Kind::Resource, {Entry("Welder", 0.5f, 5, 5)});
    // columns: name 1-30, " | " 34-36, cost ends in 46, max ends in 55
    EXPECT_EQ("Welder                            |     $ 5.05       .5 ", ProjectResourceRow(1));
    std::vector<ResourceRecord> eleven;
    for (int i = 1; i <= 11; ++i) eleven.push_back(Entry("R" + std::to_string(i), 1, 5, 0));
    SetList(Kind::Resource, eleven);
    // rfind plus one gives the 1-based column of the last '0' of "5.00"; with eleven entries the
    // cost column ends two places earlier than with one.
    EXPECT_EQ(44u, ProjectResourceRow(1).rfind('0') + 1) << "more than 10 entries: cost ends in column 44";
    SetList(Kind::Expenditure, {Entry("Bolts", 1, 12, 0)});
    EXPECT_EQ("Bolts                                    |      $ 12.00 ", CommonExpenditureRow(1));
}

TEST_F(ProjectResourcesDialogTest, SelectingARowFillsTheBoxesAndDeleteRemovesIt)
{
    // List row 1 corresponds to g_Resources[2]; the 0.5 availability and the 5 cents check how the
    // boxes show fractions.
    g_Resources[2] = Entry("Helper", 0.5f, 8, 5);
    FillProjectResourceList();
    Box(kResourceList).listIndex = 1;
    Click(kResourceList);
    EXPECT_EQ("Helper", Box(kResourceNameBox).text);
    EXPECT_EQ("8.05", Box(kResourceCostBox).text);
    EXPECT_EQ(".5", Box(kResourceMaxBox).text);
    // After the delete Welder is the only entry and nothing is selected, so listIndex goes back to
    // -1.
    Click(ControlName(kListButtons, kDeleteEntryButton));
    ASSERT_EQ(1, g_ResourceCount);
    EXPECT_EQ("Welder", EntryKey(g_Resources[1].Name));
    EXPECT_EQ(-1, Box(kResourceList).listIndex);
}

TEST_F(ProjectResourcesDialogTest, DoneOrAFrameCloseHandsTheTaskCostsDialogBackAndWritesTheListFile)
{
    // Puts the project in the test folder, so the list file written on close appears there as
    // site.rsc.
    g_ProjectDir = folder_.string() + "/";
    g_FileName = "site";
    for (bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame);
        // The project's own pair, as an open of site.prm (not there yet) knows it.
        g_OpenFileStamp = PairStampOf(Path("site.prm"), Path("site.rsc"));
        ShowTaskCostsDialog("1");
        OpenProjectResourcesDialog(kTaskResourcesForm);
        EXPECT_FALSE(Form(kTaskResourcesForm).enabled);
        if (byFrame) {
            ControlEvent e;
            // A frame close is cancelled and the dialog is hidden instead, with the same handback
            // as Done.
            e.kind = EventKind::QueryUnload;
            FireEvent(kProjResourcesForm, "", e);
            EXPECT_TRUE(e.cancel);
        } else {
            Click(ControlName(kListButtons, kListsDoneButton));
        }
        EXPECT_FALSE(Form(kProjResourcesForm).visible);
        EXPECT_TRUE(Form(kTaskResourcesForm).enabled);
        EXPECT_TRUE(std::filesystem::exists(Path("site.rsc")));
        // Removed so the next pass proves that its own close writes the file again.
        std::filesystem::remove(Path("site.rsc"));
    }
}

TEST_F(ProjectResourcesDialogTest, HideAndWhatsThisMoveThePagesAndAreRemembered)
{
    // Hiding the help panel moves both pages up to top 600 and sets the remembered flag to 0.
    Click(kHideHelpButton);
    EXPECT_FALSE(Box(kHelpPanel).visible);
    EXPECT_EQ(600, Box(kResourcesPage).top);
    EXPECT_EQ(600, Box(kExpendituresPage).top);
    EXPECT_EQ(0, g_ShowProjResourcesHelp);
    // What's This shows the panel again, moves the pages back down to 1350 and disables itself.
    Click(kWhatsThisMenu);
    EXPECT_TRUE(Box(kHelpPanel).visible);
    EXPECT_EQ(1350, Box(kResourcesPage).top);
    EXPECT_FALSE(Box(kWhatsThisMenu).enabled);
}

TEST_F(ProjectResourcesDialogTest, ClearAsksAndSaveAndClearActOnTheResourcesPageOnly)
{
    // On the expenditures page the resources Clear button does nothing and asks nothing.
    ShowExpenditures();
    Click(ControlName(kListButtons, kClearResourcesButton));
    EXPECT_TRUE(services->messages.empty());
    Click(ControlName(kListButtons, kResourcesPageButton));
    // Answers are used in order: the first Clear is cancelled and keeps both entries, the second
    // is confirmed and empties the resources list alone.
    services->answers = {kAnswerCancel, kAnswerOk};
    Click(ControlName(kListButtons, kClearResourcesButton));
    EXPECT_EQ(2, g_ResourceCount);
    Click(ControlName(kListButtons, kClearResourcesButton));
    EXPECT_EQ(0, g_ResourceCount);
    EXPECT_EQ(1, g_ExpenditureCount);
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("Erase Entire List of Resources?", services->messages[0].prompt);
    EXPECT_EQ("Erase Resources", services->messages[0].title);
}

}  // namespace
}  // namespace tw
