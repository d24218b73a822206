// A project's resource list that its open did not read whole holds lines that
// only the file holds: each write that would replace it (Save, Save As onto
// the project's own name, the save of Exit and of New, the Project Resources
// dialog's Save and Done, the cost panel's Export onto its name) asks first, No the default. No leaves both files
// byte for byte; Yes writes, and the list is the program's own from then on.
#include "files/FileCommands.h"

#include "app/WindowNames.h"
#include "costs/ResourceList.h"
#include "costwindows/CostControls.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "costwindows/ResourceListCommands.h"
#include "project/ProjectFileWriter.h"
#include "start/Startup.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include "FileFaults.h"
#include "ListFileTexts.h"
#include "TestSupport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace tw {
namespace {

class UnreadListSaveTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        asking.endedWithCode = -1;   // a row before may have ended the program
        installs.Install(asking);
        installs.Set(services, &asking);
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
    static void RenameFirstTask(const std::string& name)
    {
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText(name, kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        StoreSubproject(g_CurrentSubproject);
    }
    // house.prm saved, its list then replaced by `list`, and the pair opened
    // (its read number `failingRead` of the list failing, where not 0); the
    // messages of the open are kept for Shown.
    void OpenHouseWithList(const std::string& list, int failingRead = 0)
    {
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = "house";
        g_OpenFileStamp.reset();
        RenameFirstTask("Pour the slab");
        Answer({});
        SaveProjectFile();
        ASSERT_EQ(std::vector<std::string>{}, ShownWithButtons());
        WriteBytes(Path("house.rsc"), list);
        g_ProjectDirty = 0;
        g_CommandLineFile = Path("house.prm");
        {
            const std::optional<test::FailingFileRead> fault =
                failingRead ? std::make_optional<test::FailingFileRead>("house.rsc", failingRead, EIO) : std::nullopt;
            OpenProjectFile();
        }
        ASSERT_EQ("house", g_ProjectName);
    }

    test::ServicesWhileAsking asking;
};

const std::string kWarning = " | 0 | Warning";

// A list of 2 resources and 100 common expenditures whose 31st expenditure's
// units line is "abc" (line 100), the 32nd to the 100th whole after it.
std::string ListDamagedAtALine()
{
    const std::string expenditures = test::ListSectionText(100, "Cost", "", 9, 50);
    std::string damaged = test::ListSectionText(2, "Crew", "2", 40, 0) + expenditures;
    const std::string units = FixedText("Cost 31", 30) + "\r\n 9 \r\n";
    damaged.replace(damaged.find(units), units.size(), FixedText("Cost 31", 30) + "\r\nabc\r\n");
    return damaged;
}

// Each kind of list file, what its open says, and whether a save asks about it.
struct KindRow {
    const char* name;
    std::string list;
    std::string opened;   // the open's warning, without the sentence on saves; "" for none
    bool asked;
    int failingRead;      // the read of the list that fails with EIO at the open; 0 none
};

std::vector<KindRow> KindRows()
{
    const std::string file = "The resource list file <folder>/house.rsc";
    const std::string whole = test::ListSectionText(2, "Crew", "2", 40, 0) + test::ListSectionText(3, "Cost", "", 9, 50);
    return {
        {"DamagedAtALine", ListDamagedAtALine(),
         file + " is damaged at line 100.\r\n2 resources and 30 common expenditures were read from it.", true, 0},
        {"OneLongLineOfText", std::string(300 * 1024, 'x') + "\r\n",
         file + " is too large to be one.\r\nIts line 1 is longer than 262144 characters.\r\nNo resources and no "
                "common expenditures were read from it.",
         true, 0},
        {"TextAfterTheLists", whole + "Notes of the user\r\n",
         file + " goes on after its last common expenditure: the lines from line 18 on were not read (its count of "
                "common expenditures may be too small).\r\n2 resources and 3 common expenditures were read from it.",
         true, 0},
        // Nothing after the cut but blank lines: the file holds nothing more.
        {"CutShortBeforeBlankLines", test::ExpendituresCutText(2, 3, 5) + "\r\n\r\n   \r\n",
         file + " ends before its common expenditure list is complete.\r\n2 resources and 3 common expenditures were "
                "read from it.",
         false, 0},
        // Its lists read whole, then a read of the blanks after them fails: what
        // lies past them is not known.
        {"ReadFailsPastItsLists", whole + std::string(1 << 16, ' ') + "\r\n",
         file + " cannot be read after its last common expenditure: Input/output error.\r\n2 resources and 3 common "
                "expenditures were read from it.",
         true, 2},
    };
}

void ClickDialogSave() { FireEvent(kProjResourcesForm, ControlName(kListButtons, kSaveListsButton), EventKind::Click); }

// Each write that would replace the list.
struct WriteRow {
    const char* name;
    void (*command)();
    const char* typed;                   // the name its dialog returns; "" where it shows none
    bool dialog;                         // the Project Resources dialog's write, of the list alone
    std::vector<std::string> before;     // asked before, each answered Yes
    const char* title;                   // of the question about the list
    const char* notDone;                 // what its No leaves undone
    std::vector<std::string> done;       // said once written
    bool leaves;                         // the project left on Yes (Exit, New)
};

std::vector<WriteRow> WriteRows()
{
    const std::string saveChanges = "Save Changes to house ? | " + std::to_string(kYesNoCancel) + " | Save?";
    const std::string savedNote = "Project Saved to File\r\nhouse | 0 | ";
    const char* notSaved = "the project is not saved";
    const char* notWritten = "the lists now in use are not written";
    return {
        {"Save", SaveProjectFile, "", false, {}, "Save", notSaved, {}, false},
        {"SaveAsOntoItsOwnName", SaveProjectAs, "house.prm", false, {}, "Save As", notSaved, {}, false},
        {"SaveOfExit", ExitFromSummary, "", false, {saveChanges}, "Save", notSaved, {savedNote}, true},
        {"SaveOfNew", NewProjectFromList, "", false, {saveChanges}, "Save", notSaved, {savedNote}, true},
        {"DialogSave", ClickDialogSave, "", true, {}, "Project Resources", notWritten,
         {"Resources Saved to File\r\nhouse.rsc | 0 | "}, false},
        {"DialogDone", CloseProjectResourcesDialog, "", true, {}, "Project Resources", notWritten, {}, false},
        {"ExportOntoItsName", ExportResourceList, "house.rsc", true, {}, "Export", notWritten, {}, false},
    };
}

TEST_F(UnreadListSaveTest, AListNotReadWholeIsReplacedOnlyWhenTheUserSaysSo)
{
    for (const KindRow& kind : KindRows()) {
        for (const WriteRow& write : WriteRows()) {
            for (const int answer : {kAnswerNo, kAnswerYes}) {
                SCOPED_TRACE(std::string(kind.name) + " by " + write.name + ", answered " +
                             (answer == kAnswerNo ? "No" : "Yes"));
                TearDown();   // a fresh program in a fresh folder: Exit ends it
                SetUp();
                OpenHouseWithList(kind.list, kind.failingRead);
                const std::string opened =
                    kind.opened + (kind.asked ? "\r\nA save asks before it replaces that file." : "") + kWarning;
                EXPECT_EQ(std::vector<std::string>{opened}, ShownWithButtons());
                RenameFirstTask("Frame the walls");
                g_ProjectDirty = -1;
                if (write.dialog) OpenProjectResourcesDialog(kTaskResourcesForm);
                const std::string project = ReadBytes(Path("house.prm"));
                const std::string inUse = ResourceFileText();
                if (*write.typed) Answer({}, {write.typed});
                else Answer({});
                services->answers.assign(write.before.size(), kAnswerYes);
                services->answers.push_back(answer);
                write.command();
                std::vector<std::string> expected = write.before;
                if (kind.asked)
                    expected.push_back("<folder>/house.rsc could not be read whole when the project was opened:\r\n" +
                                       kind.opened + "\r\nReplace it with the lists now in use?\r\nNo keeps that file "
                                       "as it is, and " + write.notDone + ". | " +
                                       std::to_string(kYesNo | kDefaultButton2) + " | " + write.title);
                if (kind.asked && answer == kAnswerNo) {
                    EXPECT_EQ(expected, ShownWithButtons());
                    EXPECT_TRUE(kind.list == ReadBytes(Path("house.rsc"))) << "the list kept byte for byte";
                    EXPECT_TRUE(project == ReadBytes(Path("house.prm"))) << "nor is the project file written";
                    EXPECT_EQ(-1, g_ProjectDirty) << "the project stays changed";
                    EXPECT_EQ(-1, services->endedWithCode) << "the user stays";
                    continue;
                }
                expected.insert(expected.end(), write.done.begin(), write.done.end());
                EXPECT_EQ(expected, ShownWithButtons());
                EXPECT_TRUE(inUse == ReadBytes(Path("house.rsc"))) << "the lists in use written";
                EXPECT_EQ(write.dialog, project == ReadBytes(Path("house.prm"))) << "a save writes the project file";
                if (write.leaves) continue;
                if (write.dialog) HideChildWindow(kProjResourcesForm);
                // The list is the program's own now: the next save asks nothing.
                RenameFirstTask("Raise the roof");
                g_ProjectDirty = -1;
                Answer({});
                SaveProjectFile();
                EXPECT_EQ(std::vector<std::string>{}, ShownWithButtons());
                EXPECT_EQ(0, g_ProjectDirty);
            }
        }
    }
}

// The new project's list that the start did not read whole holds entries the
// lists in use lack: the exit, which writes the lists in use there, the
// Project Resources dialog's write of the new project's list, and a Save As
// or the cost panel's Export that reaches that file, by its own name or
// through a link to the program folder, ask first, No the default. A list the
// start read up to a cut holds nothing more.
TEST_F(UnreadListSaveTest, TheListTheStartDidNotReadWholeIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::string damaged = "The resource list file <folder>/new_proj.rsc is damaged at line 100.\r\n2 resources and "
                                "30 common expenditures were read from it.";
    const std::string cut = "The resource list file <folder>/new_proj.rsc ends before its common expenditure list is "
                            "complete.\r\n2 resources and 3 common expenditures were read from it.";
    struct Row {
        const char* name;
        std::string list;
        std::string started;   // the start's warning
        bool asked;
        void (*command)();
        const char* typed;   // the name its dialog returns; "" where it shows none
        const char* title;
        const char* notDone;
        int answer;
    } const rows[] = {
        {"ExitAnsweredNo", ListDamagedAtALine(), damaged, true, ExitFromSummary, "", "Exit",
         "the lists now in use are not kept for the next start", kAnswerNo},
        {"ExitAnsweredYes", ListDamagedAtALine(), damaged, true, ExitFromSummary, "", "Exit",
         "the lists now in use are not kept for the next start", kAnswerYes},
        {"DialogSaveAnsweredNo", ListDamagedAtALine(), damaged, true, ClickDialogSave, "", "Project Resources",
         "the lists now in use are not written", kAnswerNo},
        {"ExitAfterACut", test::ExpendituresCutText(2, 3, 5) + "\r\n\r\n", cut, false, ExitFromSummary, "", "", "",
         kAnswerYes},
        {"ListExportOntoItAnsweredNo", ListDamagedAtALine(), damaged, true, ExportResourceList, "new_proj.rsc", "Export",
         "the lists now in use are not written", kAnswerNo},
        {"ListExportThroughALinkToTheFolderAnsweredNo", ListDamagedAtALine(), damaged, true, ExportResourceList,
         "here/new_proj.rsc", "Export", "the lists now in use are not written", kAnswerNo},
        {"SaveAsThroughALinkToTheFolderAnsweredNo", ListDamagedAtALine(), damaged, true, SaveProjectAs,
         "here/new_proj.prm", "Save As", "the project is not saved", kAnswerNo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh program in a fresh folder: Exit ends it
        SetUp();
        WriteBytes(Path("new_proj.rsc"), row.list);
        std::filesystem::create_directory_symlink(Path(""), Path("here"));
        Answer({});
        InitializeWorkspace();
        EXPECT_EQ(std::vector<std::string>{row.started + (row.asked ? "\r\nThe program asks before it replaces that file." : "") +
                                           kWarning},
                  ShownWithButtons());
        if (row.command == ClickDialogSave) OpenProjectResourcesDialog(kTaskResourcesForm);
        const std::string inUse = ResourceFileText();
        if (*row.typed) Answer({row.answer}, {row.typed});
        else Answer({row.answer});
        row.command();
        std::vector<std::string> expected;
        if (row.asked)
            expected.push_back("<folder>/new_proj.rsc could not be read whole when the program started:\r\n" + row.started +
                               "\r\nReplace it with the lists now in use?\r\nNo keeps that file as it is, and " +
                               row.notDone + ". | " + std::to_string(kYesNo | kDefaultButton2) + " | " + row.title);
        EXPECT_EQ(expected, ShownWithButtons());
        if (row.answer == kAnswerNo) EXPECT_TRUE(row.list == ReadBytes(Path("new_proj.rsc"))) << "kept byte for byte";
        else EXPECT_TRUE(inUse == ReadBytes(Path("new_proj.rsc"))) << "the lists in use written";
    }
}

// Yes lets the save replace the very file asked about: a list that another
// program wrote while the user read the question is a change on disk, asked
// about as any is, and No to that keeps both files as they then are.
TEST_F(UnreadListSaveTest, AListWrittenWhileTheUserReadTheQuestionIsAskedAboutAsAChange)
{
    const std::string others = "Another program's list\r\n";
    OpenHouseWithList(test::ListSectionText(2, "Crew", "2", 40, 0) + test::ListSectionText(3, "Cost", "", 9, 50) +
                      "Notes of the user\r\n");
    RenameFirstTask("Frame the walls");
    g_ProjectDirty = -1;
    const std::string project = ReadBytes(Path("house.prm"));
    Answer({kAnswerYes, kAnswerNo});
    asking.askedAbout = "could not be read whole";
    asking.whileAsking = [&] {
        WriteBytes(Path("house.rsc.other"), others);
        std::filesystem::rename(Path("house.rsc.other"), Path("house.rsc"));
    };
    SaveProjectFile();
    const std::vector<std::string> shown = ShownWithButtons();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("<folder>/house.rsc was changed on disk since it was opened. Replace it with this project? | " +
                  std::to_string(kYesNo | kDefaultButton2) + " | Warning",
              shown[1]);
    EXPECT_EQ(others, ReadBytes(Path("house.rsc")));
    EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
    EXPECT_EQ(-1, g_ProjectDirty);
}

}  // namespace
}  // namespace tw
