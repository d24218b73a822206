#include "files/SubprojectMenus.h"

#include "store/PendingNotes.h"

#include "store/OpenProjectFixture.h"

namespace tw {
namespace {

class SubprojectMenusTest : public test::OpenProjectTest {
protected:
    // Subprojects named "Alpha 1", "Alpha 2", ... as the table stores them.
    static void NameSubprojects(int16_t count, int16_t current)
    {
        g_SubprojectCount = count;
        g_CurrentSubproject = current;
        for (int s = 1; s <= count; ++s)
            g_Subprojects[static_cast<size_t>(s)].Name = FixedText("Alpha " + std::to_string(s), kSubprojectNameWidth);
    }
    static std::string Entry(const char* prefix, int k) { return prefix + std::to_string(k); }
};

struct MenuCase {
    const char* name;
    int16_t count, current;
    int offered;        // entries 1..offered visible and enabled, the rest hidden and disabled
    int checkedEntry;   // 0: none carries the mark
};
constexpr MenuCase kMenuCases[] = {
    // name, subprojects, current, entries offered, checked entry
    {"OneSubproject", 1, 1, 1, 1},
    {"ThreeSubprojectsSecondCurrent", 3, 2, 3, 2},
    {"FiveSubprojectsLastCurrent", 5, 5, 5, 5},
    {"NineSubprojectsSeventhCurrentMarksNone", 9, 7, 5, 0},
    {"HundredSubprojectsHundredthCurrent", 100, 100, 5, 0},
    {"HundredSubprojectsFirstCurrent", 100, 1, 5, 1},
};

TEST_F(SubprojectMenusTest, BothMenusOfferNameAndMarkTheExistingSubprojects)
{
    for (const MenuCase& row : kMenuCases) {
        SCOPED_TRACE(row.name);
        NameSubprojects(row.count, row.current);
        RefreshWindowMenus();
        for (const char* form : {"F_MAIN1", "F_Timeline2"}) {
            const char* prefix = std::string(form) == "F_MAIN1" ? "m1_Window" : "m3_Window";
            for (int k = 1; k <= 5; ++k) {
                SCOPED_TRACE(Entry(prefix, k));
                const ControlState& entry = Form(form)[Entry(prefix, k)];
                EXPECT_EQ(k <= row.offered, entry.visible);
                EXPECT_EQ(k <= row.offered, entry.enabled);
                EXPECT_EQ(k == row.checkedEntry, entry.checked);
                if (k <= row.count) {
                    EXPECT_EQ(FixedText("Alpha " + std::to_string(k), kSubprojectNameWidth), entry.caption);
                }
            }
        }
    }
}

TEST_F(SubprojectMenusTest, FewerSubprojectsHideTheEntriesOfTheOnesThatAreGone)
{
    NameSubprojects(5, 5);
    RefreshWindowMenus();
    NameSubprojects(2, 1);
    RefreshWindowMenus();

    EXPECT_TRUE(Form("F_Timeline2")["m3_Window2"].visible);
    EXPECT_FALSE(Form("F_Timeline2")["m3_Window3"].visible);
    EXPECT_FALSE(Form("F_MAIN1")["m1_Window5"].enabled);
    EXPECT_FALSE(Form("F_MAIN1")["m1_Window5"].checked);
    EXPECT_TRUE(Form("F_MAIN1")["m1_Window1"].checked);
}

class OpenNoteStepTest : public SubprojectMenusTest {
protected:
    void ShowNote(int16_t task, const std::string& shown, const std::string& typed)
    {
        PutTaskAt(1, 0, 0);
        PutTaskAt(2, 0, 1);
        g_NotesTask = task;
        g_NotesShownText = shown;
        FormState& notes = Form("F_NOTES");
        notes.visible = true;
        notes["Text1"].text = typed;
    }
};

TEST_F(OpenNoteStepTest, TypedNoteGoesIntoItsTaskAndTheWindowFollowsNoTask)
{
    ShowNote(2, "old", "new note   ");
    const int yieldsBefore = services->yields;

    StoreOpenNote();

    EXPECT_EQ(FixedText("new note", TaskNotesRecord::kLength), GetNotes(g_SubprojectFiles, 2).Text);
    EXPECT_EQ(0, g_NotesTask);
    EXPECT_EQ(yieldsBefore + 1, services->yields);
}

TEST_F(OpenNoteStepTest, NoteLongerThanTheRecordIsCut)
{
    ShowNote(1, "", std::string(1200, 'x'));
    StoreOpenNote();
    EXPECT_EQ(std::string(TaskNotesRecord::kLength, 'x'), GetNotes(g_SubprojectFiles, 1).Text);
}

TEST_F(OpenNoteStepTest, HiddenNotesWindowWritesNothingButStillFollowsNoTask)
{
    ShowNote(2, "old", "typed but the window is hidden");
    PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{"kept"});
    Form("F_NOTES").visible = false;

    StoreOpenNote();

    EXPECT_EQ("kept", TrimRight(GetNotes(g_SubprojectFiles, 2).Text));
    EXPECT_EQ(0, g_NotesTask);
}

}  // namespace
}  // namespace tw
