/*
 * Checks adding subprojects and naming them through the add-name and rename windows. Adding stores
 * the edited subproject, loads a new one after the last, disables the calling window and shows the
 * add-name window. Done or Enter then stores the trimmed name cut to the name width, keeps the
 * full trimmed text as the list title and re-enables the caller. The rename window shows up to
 * kRenameRows subprojects, and CommitSubprojectNames writes the boxes back. Each test sets
 * globals, fires control events or calls commands, then reads globals and form states.
 */
#include "files/SubprojectNaming.h"

#include "files/SubprojectNamingControls.h"
#include "windowmodels/Events.h"
#include "store/Paging.h"
#include "timeline/TimelineWindow.h"

#include "schedule/ScheduleTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

// Subprojects "Sub 1", "Sub 2", ... of one task each, subproject 1 edited in
// the main window; record 1 of the project list carries the field labels.
class SubprojectNamingTest : public test::ScheduleTest {
protected:
    void Open(int count)
    {
        UseSubprojects(count);
        for (int s = 1; s <= count; ++s) AddTask(s, test::Task(1).Named("S" + std::to_string(s) + " only"));
        // Field label 3 is set only in summary record 1, so the add test can see it carried into
        // the new subproject's record.
        g_ProjectSummaries[1].FieldLabel3 = FixedText("Budget", kSummaryFieldWidth);
        g_ProjectName = "plant";
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        Form(kMainForm).visible = true;
        // The dirty flag is cleared last so that tests can tell whether a command marked the
        // project as changed.
        g_ProjectDirty = 0;
    }
    static void Type(const char* form, const std::string& box, const std::string& text) { Form(form)[box].text = text; }
    static void Click(const char* form, const std::string& control)
    {
        ControlEvent click;
        FireEvent(form, control, click);
    }
    // Both return padded fixed-width strings, so tests compare them with FixedText of the matching
    // width.
    static const std::string& Name(int s) { return g_Subprojects[static_cast<size_t>(s)].Name; }
    static const std::string& Title(int s) { return g_ProjectSummaries[static_cast<size_t>(s)].Title; }
};

TEST_F(SubprojectNamingTest, AddedSubprojectComesAfterTheLastAndWaitsForItsName)
{
    Open(2);
    // This edit must reach the store under subproject 1 before the new subproject is loaded.
    PutTaskAt(1, 0, 0, "edited before the add");

    Click(kMainForm, "m1_add_window");

    EXPECT_EQ(3, g_SubprojectCount);
    EXPECT_EQ(3, g_CurrentSubproject);
    EXPECT_EQ("edited before the add", TrimRight(GetTask(g_StoreFiles, StoreRecord(1, 1)).Name));
    // The new subproject starts with one task named First Task.
    EXPECT_EQ("First Task", TaskName(g_SubprojectFiles, 1));
    EXPECT_EQ(1, g_TaskCount);
    // Field labels come over from summary record 1 to the new record 3.
    EXPECT_EQ("Budget", TrimRight(g_ProjectSummaries[3].FieldLabel3));
    EXPECT_EQ("plant", g_ProjectName);
    EXPECT_TRUE(Form(kAddNameForm).visible);
    EXPECT_EQ("", Form(kAddNameForm)[kAddNameBox].text);
    // The main window stays disabled until a name is given.
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_NE(0, g_ProjectDirty) << "Exit must offer to save the added subproject";
}

TEST_F(SubprojectNamingTest, AddedSubprojectTakesTheLastRowOfAReorderedProjectList)
{
    Open(3);
    // The list shows 3, 1, 2; slot 4 still holds the row of a subproject deleted before.
    g_ListPosition[1] = 2;
    g_ListPosition[2] = 3;
    g_ListPosition[3] = 1;
    g_ListPosition[4] = 2;
    // Rebuilds g_ListOrder from the positions, so the list order is 3, 1, 2.
    RebuildProjectOrderIndex();

    NewSubprojectWindow();

    // The new subproject 4 takes position 4, after the three listed ones, even though slot 4 held
    // position 2, and it joins the end of the order.
    EXPECT_EQ(4, g_ListPosition[4]);
    EXPECT_EQ((std::vector<int16_t>{3, 1, 2, 4}),
              (std::vector<int16_t>{g_ListOrder[1], g_ListOrder[2], g_ListOrder[3], g_ListOrder[4]}));
}

TEST_F(SubprojectNamingTest, HundredthSubprojectIsTheLast)
{
    Open(99);
    NewSubprojectWindow();
    EXPECT_EQ(100, g_SubprojectCount);
    // Done closes the add-name window so that the next add can be tried.
    Click(kAddNameForm, kAddNameDone);

    // A 101st add is refused with an OK-only message and no title, and the count, current
    // subproject and add-name window stay as they were.
    NewSubprojectWindow();

    EXPECT_EQ(100, g_SubprojectCount);
    EXPECT_EQ(100, g_CurrentSubproject);
    EXPECT_FALSE(Form(kAddNameForm).visible);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Maximum Number of Windows is 100", services->messages[0].prompt);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
    EXPECT_EQ("", services->messages[0].title);
}

struct NameCase {
    const char* name;
    const char* typed;
    const char* stored;   // the 20-character name, before padding
    const char* title;    // the project list title, before padding
};
// Blanks around the text are dropped. Typed text longer than 20 characters is cut in the name
// only: the 30-character case keeps "Electrical works, se" while its title keeps all 30. Bytes
// above 0x7F are kept as typed.
constexpr NameCase kNameCases[] = {
    // name, typed, stored name, title
    {"ShortNameIsPadded", "Foundations", "Foundations", "Foundations"},
    {"BlanksAroundAreDropped", "   Roof   ", "Roof", "Roof"},
    {"ThirtyCharactersAreCutInTheNameOnly", "Electrical works, second floor", "Electrical works, se",
     "Electrical works, second floor"},
    {"EmptyTextGivesABlankName", "  ", "", ""},
    {"WindowsCharactersAreKept", "Caf\xE9 \x80 \x96 fit-out", "Caf\xE9 \x80 \x96 fit-out", "Caf\xE9 \x80 \x96 fit-out"},
};

TEST_F(SubprojectNamingTest, DoneAndEnterNameTheAddedSubprojectAlike)
{
    // Open(2) runs for every case, so each case adds subproject 3 to a new setup.
    for (bool enter : {false, true}) {
        for (const NameCase& row : kNameCases) {
            SCOPED_TRACE(std::string(row.name) + (enter ? " by Enter" : " by Done"));
            Open(2);
            NewSubprojectWindow();
            Type(kAddNameForm, kAddNameBox, row.typed);
            if (enter) {
                // A Return key press in the name box must give the same result as the Done button.
                ControlEvent key;
                key.kind = EventKind::KeyPress;
                key.keyCode = kKeyReturn;
                FireEvent(kAddNameForm, kAddNameBox, key);
            } else {
                Click(kAddNameForm, kAddNameDone);
            }

            const std::string name = FixedText(row.stored, kSubprojectNameWidth);
            EXPECT_EQ(name, Name(3));
            EXPECT_EQ(FixedText(row.title, kSummaryTitleWidth), Title(3));
            // After naming, the main caption, menu entry 3 and its mark all follow the new name,
            // and the main window is enabled again.
            EXPECT_EQ("plant\\" + name, Form(kMainForm).caption);
            EXPECT_EQ(name, Form(kMainForm)["m1_Window3"].caption);
            EXPECT_TRUE(Form(kMainForm)["m1_Window3"].visible);
            EXPECT_TRUE(Form(kMainForm)["m1_Window3"].checked);
            EXPECT_TRUE(Form(kMainForm).enabled);
            EXPECT_FALSE(Form(kAddNameForm).visible);
        }
    }
}

TEST_F(SubprojectNamingTest, TimelineWindowWaitsForTheNameAndThenShowsTheNewSubproject)
{
    Open(2);
    OpenTimelineWindow();
    ASSERT_TRUE(Form(kTimelineForm).visible);

    Click(kTimelineForm, "m3_Addproject");
    // Adding from the timeline disables the timeline and hides the main window; after Done, the
    // timeline is enabled and shows subproject 3 in its caption and menu.
    EXPECT_FALSE(Form(kTimelineForm).enabled);
    EXPECT_FALSE(Form(kMainForm).visible);
    Type(kAddNameForm, kAddNameBox, "Landscaping");
    Click(kAddNameForm, kAddNameDone);

    EXPECT_TRUE(Form(kTimelineForm).enabled);
    EXPECT_TRUE(Form(kTimelineForm).visible);
    EXPECT_EQ("plant\\" + FixedText("Landscaping", kSubprojectNameWidth), Form(kTimelineForm).caption);
    EXPECT_EQ(FixedText("Landscaping", kSubprojectNameWidth), Form(kTimelineForm)["m3_Window3"].caption);
}

TEST_F(SubprojectNamingTest, OtherKeysInTheNameBoxDoNothing)
{
    Open(1);
    NewSubprojectWindow();
    ControlEvent key;
    key.kind = EventKind::KeyPress;
    key.keyCode = 'A';
    FireEvent(kAddNameForm, kAddNameBox, key);
    EXPECT_TRUE(Form(kAddNameForm).visible);
    // A key other than Return leaves the window open and the event's key code unchanged.
    EXPECT_EQ('A', key.keyCode);
}

TEST_F(SubprojectNamingTest, RenameWindowShowsTheExistingSubprojectsAndMarksTheCurrentOne)
{
    Open(3);
    // The current subproject is set without a load, because the rename window only needs its
    // number for the mark.
    g_CurrentSubproject = 2;
    Click(kTimelineForm, "m3_NameProjects");

    FormState& window = Form(kRenameForm);
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    // The current subproject's row gets " *  " before its number; the other rows get a single
    // space.
    const char* numbers[] = {" 1.", " *  2.", " 3."};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ("Sub " + std::to_string(k + 1), window[ControlName(kRenameBox, k)].text);
        EXPECT_TRUE(window[ControlName(kRenameBox, k)].visible);
        EXPECT_EQ(numbers[k], window[ControlName(kRenameNumber, k)].caption);
    }
    // Indices 3 and 4, beyond the three subprojects, are hidden, disabled and left empty.
    for (int k : {3, 4}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(window[ControlName(kRenameBox, k)].visible);
        EXPECT_FALSE(window[ControlName(kRenameBox, k)].enabled);
        EXPECT_FALSE(window[ControlName(kRenameNumber, k)].visible);
        EXPECT_EQ("", window[ControlName(kRenameBox, k)].text);
    }
}

TEST_F(SubprojectNamingTest, RenamingPadsTheNamesAndTheTitlesTakeTheCutName)
{
    Open(3);
    RenameSubprojects();
    // Blanks are trimmed and the result is cut to 20 characters; here the title takes the same cut
    // name, unlike a name given on adding.
    Type(kRenameForm, ControlName(kRenameBox, 0), "  Site preparation and access  ");
    Type(kRenameForm, ControlName(kRenameBox, 2), "Handover");

    Click(kRenameForm, kRenameDone);

    EXPECT_EQ(FixedText("Site preparation and", kSubprojectNameWidth), Name(1));
    EXPECT_EQ(FixedText("Site preparation and", kSummaryTitleWidth), Title(1));
    EXPECT_EQ(FixedText("Sub 2", kSubprojectNameWidth), Name(2));
    EXPECT_EQ(FixedText("Sub 2", kSummaryTitleWidth), Title(2)) << "an unchanged name is stored as the title too";
    EXPECT_EQ(FixedText("Handover", kSubprojectNameWidth), Name(3));
    EXPECT_EQ(FixedText("Handover", kSubprojectNameWidth), Form(kTimelineForm)["m3_Window3"].caption);
    EXPECT_FALSE(Form(kRenameForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    // Renaming marks the project as changed.
    EXPECT_NE(0, g_ProjectDirty);
}

TEST_F(SubprojectNamingTest, RenamingWithEightSubprojectsNamesTheFirstFiveOnly)
{
    Open(8);
    RenameSubprojects();
    for (int k = 0; k < kRenameRows; ++k) {
        EXPECT_TRUE(Form(kRenameForm)[ControlName(kRenameBox, k)].visible);
        Type(kRenameForm, ControlName(kRenameBox, k), "Phase " + std::to_string(k + 1));
    }
    // Only the five boxes shown are written back, so subproject 6 keeps its name and its title
    // stays "Project 6".
    CommitSubprojectNames();
    EXPECT_EQ(FixedText("Phase 5", kSubprojectNameWidth), Name(5));
    EXPECT_EQ(FixedText("Sub 6", kSubprojectNameWidth), Name(6));
    EXPECT_EQ(FixedText("Project 6", kSummaryTitleWidth), Title(6));
}

TEST_F(SubprojectNamingTest, RenamingNothingLeavesTheProjectUnchanged)
{
    Open(2);
    RenameSubprojects();
    // Committing with no box changed leaves the dirty flag at 0.
    CommitSubprojectNames();
    EXPECT_EQ(0, g_ProjectDirty);
}

}  // namespace
}  // namespace tw
