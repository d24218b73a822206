#include "TestDataFolder.h"
#include "files/FileCommands.h"

#include "app/FileNames.h"
#include "start/Startup.h"
#include "exchange/MpxExport.h"
#include "files/ExportCommands.h"
#include "files/RecentFiles.h"
#include "store/Workspace.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "platform/TextFiles.h"
#include "store/FileSetCommit.h"
#include "mainwindow/TaskDetails.h"
#include "costs/ResourceList.h"
#include "costwindows/CostControls.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "costwindows/ResourceListCommands.h"

#include "FileFaults.h"
#include "ListFileTexts.h"
#include "reports/FiledReports.h"
#include "TestSupport.h"
#include "app/WindowNames.h"
#include "planning/TaskNotes.h"
#include "projectlist/ProjectListWindow.h"
#include "projectlist/ProjectTemplates.h"
#include "reports/ReportFiling.h"
#include "reports/TextReportWindows.h"
#include "reports/builders/ReportBuffer.h"
#include "start/InfoWindowControls.h"

#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

int g_StepsTaken = 0;
int g_FailingStep = 0;
bool CountStep() { return ++g_StepsTaken > 0; }
bool FailAtChosenStep() { return ++g_StepsTaken != g_FailingStep; }

class FileCommandsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
    void RenameFirstTask(const std::string& name)
    {
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText(name, kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        StoreSubproject(g_CurrentSubproject);
    }
    // The project "house" in the test folder, saved once, then changed.
    void SaveHouse()
    {
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = "house";
        g_OpenFileStamp.reset();   // named by hand: nothing known of a file there, and none is there
        std::filesystem::remove(Path("house.prm"));
        std::filesystem::remove(Path("house.rsc"));
        RenameFirstTask("Pour the slab");
        SaveProjectFile();
        std::filesystem::remove_all(Path("backup"));
        RenameFirstTask("Frame the walls");
        g_ProjectDirty = -1;
        services->messages.clear();
    }
    // "house" saved once, then opened as the command line opens a file.
    void OpenSavedHouse()
    {
        SaveHouse();
        g_CommandLineFile = Path("house.prm");
        OpenProjectFile();
    }
    // "house" saved and opened again: the file steps a save of it takes, the
    // last three being the rename of house.prm, that of house.rsc and the
    // removal of the commit file.
    int OpenHouseAndCountTheStepsOfASave()
    {
        OpenSavedHouse();
        g_StepsTaken = 0;
        g_BeforeFileStep = CountStep;
        EXPECT_EQ("", WriteProjectFile(Path("house.prm")));
        g_BeforeFileStep = nullptr;
        g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
        return g_StepsTaken;
    }
    // Every message as "prompt | title", the folder of the test cut to "<folder>/".
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(WithFolderCut(m.prompt) + " | " + m.title);
        return shown;
    }
    bool Marked(const std::string& name) const { return ReadBytes(Path(name)).find("--FILE_IN_USE") != std::string::npos; }
    // The main window's Ctrl+S, as the key goes down.
    static void PressCtrlS()
    {
        ControlEvent ctrlS;
        ctrlS.kind = EventKind::KeyDown;
        ctrlS.keyCode = 'S';
        ctrlS.shift = kCtrlMask;
        FireEvent(kMainForm, "", ctrlS);
    }
    // The files in the backup folder, by name: each backup of a save adds or moves on an archive there.
    std::set<std::string> Archives() const
    {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Path("backup"), ec))
            names.insert(entry.path().filename().string());
        return names;
    }
};

const std::string kChangedQuestion =
    "<folder>/house.prm was changed on disk since it was opened. Replace it with this project? | Warning";
// Where only the resource list changed, the question names it.
const std::string kListChangedQuestion =
    "<folder>/house.rsc was changed on disk since it was opened. Replace it with this project? | Warning";
const std::string kReadOnlyRefusal =
    "<folder>/house.prm is read-only, so the project was not saved.\r\nUse Save As to save it under another name. | Error";

TEST_F(FileCommandsTest, SavedProjectOpensFromTheCommandLine)
{
    RenameFirstTask("Pour the slab");
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "house";
    SaveProjectFile();
    ASSERT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    ASSERT_TRUE(std::filesystem::exists(Path("house.prm")));
    RenameFirstTask("Something else");
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ("Pour the slab", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ("house", g_ProjectName);
}

// What the windows showed whenever the work let the window system run.
class ProgressSpy : public FakeServices {
public:
    void Yield() override
    {
        FakeServices::Yield();
        const FormState& box = Form(kAnnounceForm);
        seen.push_back(box.caption + " / " + box.controls.at("Label1").caption + (box.visible ? " shown" : " hidden") +
                       (Form(kSummaryForm).enabled ? ", list enabled" : ", list disabled"));
    }
    std::vector<std::string> seen;
};

// Save, Open and a recent-file entry show the progress box over a disabled
// project list while the file is written or read, and leave no trace after.
TEST_F(FileCommandsTest, SaveAndOpenShowTheirProgressOverADisabledWindow)
{
    SaveHouse();
    ProgressSpy spy;
    test::InstallGuard spyInstalled;
    spyInstalled.Install(spy);
    Form(kSummaryForm).visible = Form(kSummaryForm).enabled = true;
    const struct {
        const char* name;
        void (*command)();
        const char* shown;
    } cases[] = {
        {"Save", [] { SaveProjectFile(); }, "Save / Saving Project as house.prm shown, list disabled"},
        {"CommandLine", [] { OpenProjectFile(); }, "Open Project / Opening Project house shown, list disabled"},
        {"RecentFile", [] { OpenRecentProject(1); }, "Open Project / Opening Project house shown, list disabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spy.seen.clear();
        g_ProjectDirty = 0;
        g_CommandLineFile = Path("house.prm");
        c.command();
        ASSERT_FALSE(spy.seen.empty());
        EXPECT_EQ(c.shown, spy.seen.front());
        EXPECT_TRUE(spy.messages.empty()) << spy.messages[0].prompt;
        EXPECT_FALSE(Form(kAnnounceForm).visible);
        EXPECT_EQ("", Form(kAnnounceForm).caption);
        EXPECT_TRUE(Form(kSummaryForm).enabled);
    }
}

// A click on the project list's first field, made while a project file was
// read (a slow disk, a folder another program holds): the window system
// delivers it at the first yield that finds the list enabled, or once the
// command is over.
class QueuedClick : public FakeServices {
public:
    void Yield() override
    {
        FakeServices::Yield();
        if (!armed) return;
        if (!Form(kSummaryForm).enabled) {
            sawDisabled = true;
            return;
        }
        if (sawDisabled) Deliver();
    }
    void Deliver()
    {
        if (!armed) return;
        armed = false;
        for (EventKind kind : {EventKind::GotFocus, EventKind::MouseDown, EventKind::MouseUp, EventKind::Click})
            FireEvent(kSummaryForm, "Text3(0)", kind);
    }
    bool armed = true;
    bool sawDisabled = false;
};

// The list stays disabled until the opened project shows in it, so the click
// meets the opened project's own fields and stores nothing of the project
// before: its labels, values and comments are saved as the file held them.
TEST_F(FileCommandsTest, AClickWhileAProjectOpensLeavesItsFieldsAsTheFileHeldThem)
{
    const std::string file = ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    WriteBytes(Path("second.prm"), file);
    QueuedClick click;
    test::InstallGuard clickInstalled;
    clickInstalled.Install(click);
    Form(kSummaryForm).visible = Form(kSummaryForm).enabled = true;
    g_CommandLineFile = Path("second.prm");
    OpenProjectFile();
    click.Deliver();
    ASSERT_EQ("second", g_ProjectName);
    ASSERT_TRUE(click.messages.empty()) << click.messages[0].prompt;
    SaveProjectFile();
    ASSERT_TRUE(click.messages.empty()) << click.messages[0].prompt;
    const std::string saved = ReadBytes(Path("second.prm"));
    for (const char* kept : {"Owner", "Ann 1", "Budget", "Comment of 1", "Project 1 title"})
        EXPECT_NE(std::string::npos, saved.find(kept)) << kept;
}

TEST_F(FileCommandsTest, DamagedFileIsRefusedAndTheOpenProjectStays)
{
    RenameFirstTask("Keep me");
    WriteBytes(Path("broken.prm"), "-- Project Environment Data --\r\nRevision = x\r\n");
    g_CommandLineFile = Path("broken.prm");
    OpenProjectFile();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ("Keep me", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ("new_proj", g_ProjectName);
}

// A damaged resource list beside the project file is said once when the file
// opens, and the next Save writes the entries read whole before the damage,
// nothing made from the lines after it; lines after the last counted
// expenditure cost no entry read.
TEST_F(FileCommandsTest, DamagedListIsSaidOnOpenAndASaveTheUserAllowsKeepsOnlyItsWholeEntries)
{
    const std::string s0 = FixedText("S0", 30) + "2\r\n 30 \r\n 0 \r\n";
    const std::string gas = "Number= 1\r\n" + FixedText("Gas", 30) + "\r\n 5 \r\n 25 \r\n";
    const auto noneRead = [](const char* line) {
        return "The resource list file <folder>/house.rsc is damaged at line " + std::string(line) +
               ".\r\nNo resources and no common expenditures were read from it. | Warning";
    };
    const struct {
        const char* name;
        std::string list;
        std::string shown;
        std::string saved;
    } cases[] = {
        {"NegativeZeroCount", "Number= -0\r\n" + s0 + gas, noneRead("2"), "Number= 0\r\nNumber= 0\r\n"},
        {"HugeNegativeCount", "Number= -9999999999999999999\r\n" + s0 + gas, noneRead("1"), "Number= 0\r\nNumber= 0\r\n"},
        {"SecondEntryDamaged", "Number= 2\r\n" + s0 + "Hoist\r\n 7 \r\n" + gas,
         "The resource list file <folder>/house.rsc is damaged at line 7.\r\n1 resource was read from it, and none "
         "of its common expenditures. | Warning",
         "Number= 1\r\n" + s0 + "Number= 0\r\n"},
        {"ExpenditureCountTooSmall", "Number= 1\r\n" + s0 + gas + FixedText("Oil", 30) + "\r\n 3 \r\n 0 \r\n",
         "The resource list file <folder>/house.rsc goes on after its last common expenditure: the lines from line 9 "
         "on were not read (its count of common expenditures may be too small).\r\n1 resource and 1 common "
         "expenditure were read from it. | Warning",
         "Number= 1\r\n" + s0 + gas},
    };
    SaveHouse();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_ProjectDirty = 0;
        WriteBytes(Path("house.rsc"), c.list);
        Answer({});
        g_CommandLineFile = Path("house.prm");
        OpenProjectFile();
        // The file holds lines not read: a save asks before it replaces it.
        std::string shown = c.shown;
        shown.insert(shown.rfind(" | "), "\r\nA save asks before it replaces that file.");
        EXPECT_EQ(std::vector<std::string>{shown}, Shown());
        RenameFirstTask("Roof");
        g_ProjectDirty = -1;
        Answer({kAnswerYes});
        SaveProjectFile();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(0u, services->messages[0].prompt.find(Path("house.rsc") + " could not be read whole"));
        EXPECT_EQ(c.saved, ReadBytes(Path("house.rsc")));
    }
}

// A project whose list was cut inside its common expenditures (a power loss, a
// copy that stopped) opens with the expenditures read whole before the cut,
// told with both counts, and the next Save writes them: no expenditure read
// is lost to it.
TEST_F(FileCommandsTest, AListCutInsideItsExpendituresKeepsThoseReadThroughTheNextSave)
{
    const std::string cut = test::ExpendituresCutText(100, 60, 100);
    std::string crLfLines;
    while (crLfLines.size() < 1024) crLfLines += "\r\n";
    const struct {
        const char* name;
        std::string list;
    } rows[] = {
        {"PlainEnd", cut},
        {"CrLfBlankLines", cut + crLfLines},
        {"LfBlankLines", cut + std::string(1024, '\n')},
        {"Nuls", cut + std::string(4096, '\0')},
        {"InsideTheNextEntry", cut + FixedText("Cost 61", 30) + "\r\n 9 \r\n"},
    };
    SaveHouse();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g_ProjectDirty = 0;
        WriteBytes(Path("house.rsc"), row.list);
        Answer({});
        g_CommandLineFile = Path("house.prm");
        OpenProjectFile();
        EXPECT_EQ(std::vector<std::string>{"The resource list file <folder>/house.rsc ends before its common "
                                           "expenditure list is complete.\r\n100 resources and 60 common "
                                           "expenditures were read from it. | Warning"},
                  Shown());
        EXPECT_EQ(100, g_ResourceCount);
        EXPECT_EQ(60, g_ExpenditureCount);
        RenameFirstTask("Roof");
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_TRUE(services->messages.empty());
        EXPECT_TRUE(ReadBytes(Path("house.rsc")) == test::ExpendituresCutText(100, 60, 60)) << "the save writes all 60";
        g_ProjectDirty = 0;
        OpenProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown()) << "the list saved reads back whole";
        EXPECT_EQ(60, g_ExpenditureCount);
    }
}

// A project whose resource list stands but cannot be read is not opened: the
// changed project stays open with its edit, and its next save writes it, not
// an empty list over the one that could not be read.
TEST_F(FileCommandsTest, AProjectWhoseListCannotBeReadIsNotOpenedAndItsListIsNeverWrittenOver)
{
    const std::string crews =
        test::ListSectionText(100, "Crew", "1", 30, 0) + test::ListSectionText(100, "Part", "", 2, 0);
    struct Row {
        const char* name;
        int read;   // of crew.rsc; 0 its opening
        int error;
    } const rows[] = {{"FirstReadFails", 1, EIO}, {"MayNotBeRead", 0, EACCES}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SaveHouse();
        std::filesystem::copy_file(Path("house.prm"), Path("crew.prm"), std::filesystem::copy_options::overwrite_existing);
        WriteBytes(Path("crew.rsc"), crews);
        Answer({kAnswerNo}, {"crew.prm"});
        {
            test::FailingFileRead fault("crew.rsc", row.read, row.error);
            OpenProjectFile();
        }
        EXPECT_EQ((std::vector<std::string>{"Save Changes to house ? | Save?",
                                            "The project file <folder>/crew.prm was not opened.\r\nThe resource list "
                                            "file <folder>/crew.rsc cannot be read: " +
                                                std::string(std::strerror(row.error)) +
                                                ".\r\nThe open project is unchanged. | Error"}),
                  Shown());
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ("Frame the walls", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_EQ(-1, g_ProjectDirty);
        Answer({});
        SaveProjectFile();
        EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Frame the walls"));
        EXPECT_TRUE(crews == ReadBytes(Path("crew.rsc")));
    }
}

// A project whose resource list is no regular file (a folder, a FIFO, a
// socket, a link to a device or to a folder) is not opened either: the open
// says what stands there as a save says it, naming the list as the project has
// it and, for a link, where it leads. The changed project stays open with its
// edit; the FIFO is never waited on, and nothing on disk changes.
TEST_F(FileCommandsTest, AProjectWhoseListIsNoRegularFileIsNotOpenedAndSaysWhatStandsThere)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<bool()> make;   // what stands at crew.rsc
        std::string said;
    } rows[] = {
        {"AFolder", [this] { return test::MakeSpecialFile(test::SpecialFile::Folder, Path("crew.rsc")); },
         "<folder>/crew.rsc is a folder, not a regular file"},
        {"AFifo", [this] { return test::MakeSpecialFile(test::SpecialFile::Fifo, Path("crew.rsc")); },
         "<folder>/crew.rsc is a FIFO (named pipe), not a regular file"},
        {"ASocket", [this] { return test::MakeSpecialFile(test::SpecialFile::Socket, Path("crew.rsc")); },
         "<folder>/crew.rsc is a socket, not a regular file"},
        {"ALinkToTheZeroDevice", [this] { return ::symlink("/dev/zero", Path("crew.rsc").c_str()) == 0; },
         "<folder>/crew.rsc leads to /dev/zero, and /dev/zero is a device, not a regular file"},
        {"ALinkToAFolder",
         [this] { return fs::create_directory(Path("s")) && ::symlink("s", Path("crew.rsc").c_str()) == 0; },
         "<folder>/crew.rsc leads to <folder>/s, and <folder>/s is a folder, not a regular file"},
    };
    const auto namesInFolder = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Path(""))) names.insert(entry.path().filename().string());
        return names;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SaveHouse();
        fs::copy_file(Path("house.prm"), Path("crew.prm"), fs::copy_options::overwrite_existing);
        fs::remove_all(Path("s"));
        fs::remove_all(Path("crew.rsc"));
        ASSERT_TRUE(row.make());
        struct stat standing{};
        ASSERT_EQ(0, ::lstat(Path("crew.rsc").c_str(), &standing));
        const std::string crew = ReadBytes(Path("crew.prm"));
        const std::set<std::string> names = namesInFolder();
        Answer({kAnswerNo}, {"crew.prm"});
        OpenProjectFile();
        EXPECT_EQ((std::vector<std::string>{"Save Changes to house ? | Save?",
                                            "The project file <folder>/crew.prm was not opened.\r\nThe resource list "
                                            "file " + row.said + ".\r\nThe open project is unchanged. | Error"}),
                  Shown());
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ("Frame the walls", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_TRUE(crew == ReadBytes(Path("crew.prm")));
        EXPECT_EQ(names, namesInFolder());
        struct stat after{};
        ASSERT_EQ(0, ::lstat(Path("crew.rsc").c_str(), &after));
        EXPECT_EQ(standing.st_mode, after.st_mode);
        EXPECT_EQ(standing.st_ino, after.st_ino);
    }
}

// An MPX, CSV or outline file that stands but cannot be read is refused in
// words that say so, with the system's reason, never as a file that holds
// nothing to read; an MPX file where none stands still has nothing to read.
// The open project stays as it was.
TEST_F(FileCommandsTest, AnImportThatCannotBeReadSaysWhy)
{
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        int read;    // 0: its opening
        int error;   // ENOENT: no file stands at the name
    } cases[] = {
        {"MpxReadFails", "road.mpx", "MPX,Other Program,4.0,ANSI\r\n60,ID,Name,Duration\r\n70,1,Dig,1d\r\n", 1, EIO},
        {"MpxMayNotBeRead", "road.mpx", "MPX,Other Program,4.0,ANSI\r\n", 0, EACCES},
        {"MpxMissing", "gone.mpx", "", 0, ENOENT},
        {"CsvReadFails", "tasks.csv", "Description,Start Date,End Date,Predecessors\r\nDig,,,\r\n", 1, EIO},
        {"OutlineTextMayNotBeRead", "map.qmx", "Dig\r\n", 0, EACCES},
    };
    SaveHouse();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer({kAnswerNo}, {c.file});
        if (c.error == ENOENT) {
            std::filesystem::remove(Path(c.file));
            OpenProjectFile();
        } else {
            WriteBytes(Path(c.file), c.bytes);
            test::FailingFileRead fault(c.file, c.read, c.error);
            OpenProjectFile();
        }
        const std::string refusal = c.error == ENOENT ? std::string("Nothing To read!")
                                                      : "The file <folder>/" + std::string(c.file) +
                                                            " cannot be read: " + std::strerror(c.error) + ".";
        EXPECT_EQ((std::vector<std::string>{"Save Changes to house ? | Save?", refusal + " | Error"}), Shown());
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ("Frame the walls", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    }
}

// A name where a file stands but cannot be opened, for its permissions or for
// a folder on the way that may not be searched (which tells nothing of what
// stands behind the name), is never taken for one with no file: a recent entry
// and the cost panel's import say why, in the words of File > Open and of the
// resource dialog's import, and Export Project asks before it replaces the
// file of a name typed without its extension. A name with no file is told, or
// written, as before. The open project and its lists stay as they were, and
// a file that stood keeps its bytes.
TEST_F(FileCommandsTest, AFileThatStandsButCannotBeOpenedIsNeverTakenForAMissingOne)
{
    WriteBytes(Path("house.prm"), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    WriteBytes(Path("house.rsc"), test::ListSectionText(2, "Crew", "1", 30, 0) + test::ListSectionText(1, "Part", "", 2, 0));
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    ASSERT_EQ(std::vector<std::string>{}, Shown());
    const int16_t resources = g_ResourceCount, expenditures = g_ExpenditureCount;
    ASSERT_LT(0, resources);
    const std::string denied = std::strerror(EACCES);
    const std::string projectDenied = "The project file <folder>/plan.prm cannot be opened: " + denied +
                                      ".\r\nThe open project is unchanged. | 0 | Error";
    const std::string lockedProjectDenied = "The project file <folder>/locked/plan.prm cannot be opened: " + denied +
                                            ".\r\nThe open project is unchanged. | 0 | Error";
    const std::string lockedListDenied = "The resource list file <folder>/locked/crew.rsc cannot be read: " + denied +
                                         ".\r\nThe lists are unchanged. | 0 | Error";
    const std::string exportQuestion = "Export Project [Project 1 title] ? | 4 | OK To Export?";
    const std::string notExported = "The File Was Not Exported | 0 | Note:";
    using Command = void (*)(const std::string& chosen);
    const Command fileOpen = [](const std::string&) { OpenProjectFile(); };
    const Command recentEntry = [](const std::string& chosen) {
        AddToHistory(ValidateFileName(chosen));
        OpenRecentProject(1);
    };
    const Command dialogImport = [](const std::string&) { ImportResourceFile(); };
    const Command costPanelImport = [](const std::string&) { ImportResourceList(); };
    const Command exportProject = [](const std::string&) { ExportSubproject(); };
    struct Row {
        const char* name;
        Command command;
        const char* chosen;     // the name chosen in the file dialog or listed
        const char* standing;   // the file put there beforehand ("" none)
        const char* refused;    // the name whose opening and look-up fail with EACCES ("" none)
        std::deque<int> answers;
        std::vector<std::string> shown;
    } const rows[] = {
        {"FileOpenMayNotBeOpened", fileOpen, "plan.prm", "plan.prm", "plan.prm", {}, {projectDenied}},
        {"RecentEntryMayNotBeOpened", recentEntry, "plan.prm", "plan.prm", "plan.prm", {}, {projectDenied}},
        {"RecentEntryInAFolderThatMayNotBeSearched", recentEntry, "locked/plan.prm", "", "locked/plan.prm", {},
         {lockedProjectDenied}},
        {"RecentEntryWithNoFile", recentEntry, "gone.prm", "", "", {},
         {"File Cannot Be Found\r\n<folder>/gone.prm | 0 | Warning"}},
        {"DialogImportInAFolderThatMayNotBeSearched", dialogImport, "locked/crew.rsc", "", "locked/crew.rsc", {},
         {lockedListDenied}},
        {"CostPanelImportInAFolderThatMayNotBeSearched", costPanelImport, "locked/crew.rsc", "", "locked/crew.rsc", {},
         {lockedListDenied}},
        {"CostPanelImportWithNoFile", costPanelImport, "gone.rsc", "", "", {}, {"Did Not Read Resource List | 0 | Note"}},
        {"ExportOverAFileThatMayNotBeOpened", exportProject, "site", "site.prm", "site.prm", {kAnswerYes, kAnswerNo},
         {exportQuestion, "<folder>/site.prm already exists.\r\nDo you want to replace it? | 260 | Export Project",
          notExported}},
        {"ExportIntoAFolderThatMayNotBeSearched", exportProject, "locked/site", "", "locked/site.prm",
         {kAnswerYes, kAnswerNo},
         {exportQuestion,
          "<folder>/locked/site.prm already exists.\r\nDo you want to replace it? | 260 | Export Project",
          notExported}},
        {"ExportWithNoFile", exportProject, "fresh", "", "", {kAnswerYes},
         {exportQuestion, "The File Was Successfully Exported as <folder>/fresh.prm | 0 | Note:"}},
    };
    const std::string stood = "A file that stood there\r\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (*row.standing != 0) WriteBytes(Path(row.standing), stood);
        Answer({}, {row.chosen});
        services->answers = row.answers;
        {
            std::optional<test::FailingFileRead> fault;
            if (*row.refused != 0) fault.emplace(row.refused, 0, EACCES);
            row.command(Path(row.chosen));
        }
        EXPECT_EQ(row.shown, ShownWithButtons());
        if (*row.standing != 0) {
            EXPECT_EQ(stood, ReadBytes(Path(row.standing)));
        }
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_EQ(resources, g_ResourceCount);
        EXPECT_EQ(expenditures, g_ExpenditureCount);
    }
}

using test::FileOneLineReport;
using test::SaveReportWindowAsText;

// Every command that writes a name other than the one its save dialog
// returned (an extension added or put right) asks before it replaces a file
// standing at the name it writes, which the dialog never asked about: titled
// by the command, No the default. No keeps that file byte for byte, writes
// nothing beside it and says that nothing was written; Yes replaces it. A
// typed name that already is the name written (the dialog asked), also with
// the command's extension in other capitals, or one where nothing stands is
// written without a question.
TEST_F(FileCommandsTest, ACommandAsksBeforeReplacingAFileAtANameItMadeOfTheOneTyped)
{
    WriteBytes(Path("house.prm"), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    const std::string exportQuestion = "Export Project [Project 1 title] ? | 4 | OK To Export?";
    const std::string notExported = "<folder>/out/%s was not replaced; nothing was exported. | 0 | Export";
    const std::string reportNotSaved = "<folder>/out/%s was not replaced; the report was not saved. | 0 | Save As";
    const std::string msProjectCsvDone =
        "Schedule Exported To File plan.csv\r\nIn MS-Project Use File, Open, and Files of Type '.csv'.\r\n"
        "Select Import Format 'Top Level Task List' if/when prompted.\r\nSelect Comma-delimited (You May Need to "
        "choose 'Edit') | 0 | Export";
    const std::string mpxDone =
        "Schedule Exported To File plan.mpx\r\nIn MS-Project Use File, Open, and Files of Type '.mpx'. | 0 | Export";
    const std::string projectDone = "The File Was Successfully Exported as <folder>/out/site.prm | 0 | Note:";
    auto saveAsText = [](const char* form) { return [form] { SaveReportWindowAsText(form); }; };
    auto textSaved = [](const char* report, const char* file) {
        return std::string(report) + "\r\nOutput To Text File\r\n" + file + " | 0 | ";
    };
    struct Row {
        const char* name;
        std::function<void()> command;
        std::vector<std::string> first;   // asked before the file name, each answered Yes
        const char* typed;                // the name the save dialog returns, in out/
        const char* written;              // the file the command writes there
        bool standing;                    // a file of the user's stands at `written`
        const char* title;                // of the question; "" where none is asked
        std::string notWritten;           // what No says ("%s": the file written)
        std::vector<std::string> done;    // what the command says once it wrote the file
    };
    const Row rows[] = {
        {"SpreadsheetNameWithoutExtension", ExportSpreadsheetDialog, {}, "budget", "budget.csv", true, "Export",
         notExported, {"Schedule Exported To File\r\nbudget.csv | 0 | Export"}},
        {"SpreadsheetOtherExtension", ExportSpreadsheetDialog, {}, "budget.txt", "budget.csv", true, "Export",
         notExported, {"Schedule Exported To File\r\nbudget.csv | 0 | Export"}},
        {"MsProjectCsv", ExportMSProjectCsvDialog, {}, "plan", "plan.csv", true, "Export", notExported,
         {msProjectCsvDone}},
        {"OutlineText", ExportOutlineIntegrationDialog, {}, "plan", "plan.qmx", true, "Export", notExported,
         {"Schedule Exported To File\r\nplan.qmx | 0 | Export"}},
        {"Mpx", ExportMpxDialog, {}, "plan.txt", "plan.mpx", true, "Export", notExported, {mpxDone}},
        {"ExportProject", ExportSubproject, {exportQuestion}, "site", "site.prm", true, "Export Project",
         "The File Was Not Exported | 0 | Note:", {projectDone}},
        {"CostPanelExportList", ExportResourceList, {}, "other", "other.rsc", true, "Export", notExported, {}},
        {"ProjectDataSaveAsText", saveAsText(kProjectDataForm), {}, "costs", "costs.txt", true, "Save As",
         reportNotSaved, {textSaved("Project Data Report", "costs.txt")}},
        {"ExpenseSaveAsText", saveAsText(kExpenseForm), {}, "costs", "costs.txt", true, "Save As", reportNotSaved,
         {textSaved("Customized Report", "costs.txt")}},
        {"ExpendituresSaveAsText", saveAsText(kExpendituresForm), {}, "costs", "costs.txt", true, "Save As",
         reportNotSaved, {textSaved("Expenditures Report", "costs.txt")}},
        {"CostSummarySaveAsText", saveAsText(kCostSummaryForm), {}, "costs", "costs.txt", true, "Save As",
         reportNotSaved, {textSaved("Cost Summary Report", "costs.txt")}},
        {"EarnedValueSaveAsText", saveAsText(kEarnedValueForm), {}, "costs", "costs.txt", true, "Save As",
         reportNotSaved, {textSaved("Earned Value Report", "costs.txt")}},
        {"ReportGeneratorFileReport", FileOneLineReport, {}, "report..tx", "report.txt", true, "Save As",
         reportNotSaved, {}},
        {"SaveAs", SaveProjectAs, {}, "alpha.txt", "alpha.prm", true, "Save As",
         "<folder>/out/%s was not replaced; the project was not saved. | 0 | Save As", {}},
        {"SpreadsheetTypedAsWritten", ExportSpreadsheetDialog, {}, "budget.csv", "budget.csv", true, "", "",
         {"Schedule Exported To File\r\nbudget.csv | 0 | Export"}},
        {"ExportProjectTypedAsWritten", ExportSubproject, {exportQuestion}, "site.prm", "site.prm", true, "", "",
         {projectDone}},
        // An extension in capitals is the command's own, kept as typed: the file the dialog asked about.
        {"SpreadsheetExtensionInCapitals", ExportSpreadsheetDialog, {}, "budget.CSV", "budget.CSV", true, "", "",
         {"Schedule Exported To File\r\nbudget.CSV | 0 | Export"}},
        {"ExportProjectExtensionInCapitals", ExportSubproject, {exportQuestion}, "site.PRM", "site.PRM", true, "", "",
         {"The File Was Successfully Exported as <folder>/out/site.PRM | 0 | Note:"}},
        {"ExportListWithNothingStanding", ExportResourceList, {}, "fresh", "fresh.rsc", false, "", "", {}},
        {"ReportWithNothingStanding", saveAsText(kCostSummaryForm), {}, "notes", "notes.txt", false, "", "",
         {textSaved("Cost Summary Report", "notes.txt")}},
        {"SaveAsWithNothingStanding", SaveProjectAs, {}, "beta", "beta.prm", false, "", "", {}},
    };
    const std::string stood = "A file of the user's\r\n";
    for (const Row& row : rows) {
        const bool asks = *row.title != 0;
        for (const int answer : asks ? std::vector<int>{kAnswerNo, kAnswerYes} : std::vector<int>{kAnswerYes}) {
            SCOPED_TRACE(std::string(row.name) + (answer == kAnswerNo ? " answered No" : " answered Yes"));
            g_CommandLineFile = Path("house.prm");
            OpenProjectFile();
            std::filesystem::remove_all(Path("out"));
            std::filesystem::create_directory(Path("out"));
            const std::string written = Path("out/" + std::string(row.written));
            if (row.standing) WriteBytes(written, stood);
            Answer({}, {"out/" + std::string(row.typed)});
            services->answers.assign(row.first.size(), kAnswerYes);
            services->answers.push_back(answer);
            row.command();
            std::vector<std::string> expected = row.first;
            if (asks)
                expected.push_back("<folder>/out/" + std::string(row.written) +
                                   " already exists.\r\nDo you want to replace it? | " +
                                   std::to_string(kYesNo | kDefaultButton2) + " | " + row.title);
            if (answer == kAnswerNo) {
                std::string notWritten = row.notWritten;
                if (const size_t at = notWritten.find("%s"); at != std::string::npos)
                    notWritten.replace(at, 2, row.written);
                expected.push_back(notWritten);
                EXPECT_EQ(expected, ShownWithButtons());
                EXPECT_EQ(stood, ReadBytes(written));
                std::vector<std::string> names;
                for (const auto& entry : std::filesystem::directory_iterator(Path("out")))
                    names.push_back(entry.path().filename().string());
                EXPECT_EQ(std::vector<std::string>{row.written}, names) << "nothing written beside it";
                continue;
            }
            expected.insert(expected.end(), row.done.begin(), row.done.end());
            EXPECT_EQ(expected, ShownWithButtons());
            const std::string bytes = ReadBytes(written);
            EXPECT_FALSE(bytes.empty());
            EXPECT_NE(stood, bytes);
        }
    }
}

// Export Project over a file it may not write, the project file or its
// resource list, says so in the export's own words, never in Save's: the file
// is read-only, or, where the system refuses this user the file itself (mode
// 000), the system's reason. An administrator, whom that mode does not stop,
// meets it here as a refused opening. The file keeps its bytes; nothing is
// exported. A list standing alone there is asked about first, as any list
// the user has not seen, and answered Yes.
TEST_F(FileCommandsTest, ExportProjectRefusesAFileItMayNotWriteInItsOwnWords)
{
    WriteBytes(Path("house.prm"), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    const std::string denied = std::strerror(EACCES);
    struct Row {
        const char* name;
        const char* file;      // the one that stands, of site.prm and site.rsc
        mode_t mode;
        bool refusedOpening;   // its opening fails with EACCES, as mode 000 makes it for a user
        std::string reason;
    } const rows[] = {
        {"ReadOnlyProjectFile", "site.prm", 0444, false, "<folder>/site.prm is read-only"},
        {"ProjectFileWithNoPermissions", "site.prm", 0000, true, "<folder>/site.prm cannot be opened: " + denied},
        {"ListWithNoPermissions", "site.rsc", 0000, true, "<folder>/site.rsc cannot be opened: " + denied},
    };
    const std::string stood = "A file of the user's\r\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path("site.prm"));
        std::filesystem::remove(Path("site.rsc"));
        WriteBytes(Path(row.file), stood);
        ::chmod(Path(row.file).c_str(), row.mode);
        const bool listAlone = std::string(row.file) == "site.rsc";
        Answer({kAnswerYes, kAnswerYes}, {"site.prm"});
        {
            std::optional<test::FailingFileRead> fault;
            if (row.refusedOpening) fault.emplace(row.file, 0, EACCES);
            ExportSubproject();
        }
        ::chmod(Path(row.file).c_str(), 0644);
        std::vector<std::string> expected{"Export Project [Project 1 title] ? | 4 | OK To Export?"};
        if (listAlone)
            expected.push_back("<folder>/site.rsc already exists.\r\nDo you want to replace it? | 260 | Export Project");
        expected.push_back(row.reason +
                           ", so the project was not exported.\r\nUse Export Project to export it under another name. | 0 | Error");
        expected.push_back("The File Was Not Exported | 0 | Note:");
        EXPECT_EQ(expected, ShownWithButtons());
        EXPECT_EQ(stood, ReadBytes(Path(row.file)));
        const std::string other = std::string(row.file) == "site.prm" ? "site.rsc" : "site.prm";
        EXPECT_FALSE(std::filesystem::exists(Path(other))) << "nothing written beside it";
    }
}

// Yes to the save question and then no save (the name dialog cancelled, or a
// folder that cannot be written): the changed project stays open, not replaced.
TEST_F(FileCommandsTest, ProjectThatWasNotSavedIsNotReplacedByTheOpenedFile)
{
    const struct {
        const char* name;
        const char* folder;   // "" keeps the default project, which asks for a name
        std::deque<std::string> fileAnswers;
        std::string projectName;
    } cases[] = {
        {"NameDialogCancelled", "", {"", "second.prm"}, "new_proj"},
        {"FolderNotWritable", "gone/", {"second.prm"}, "house"},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("second.prm"), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
        RenameFirstTask("Keep me");
        if (*c.folder != 0) {
            g_ProjectDir = Path(c.folder);
            g_FileName = g_ProjectName = "house";
        }
        g_ProjectDirty = -1;
        services->answers = {kAnswerYes};
        services->fileAnswers.clear();
        for (const std::string& answer : c.fileAnswers) services->fileAnswers.push_back(answer.empty() ? "" : Path(answer));
        OpenProjectFile();
        EXPECT_EQ(c.projectName, g_ProjectName) << c.name;
        EXPECT_EQ("Keep me", TrimRight(GetTask(g_SubprojectFiles, 1).Name)) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
        services->messages.clear();
    }
}

// Notes typed for task 2 of one project belong to that project: opening another
// file saves them with it (Yes) or drops them with it (No), and never writes
// them into task 2 of the file opened next.
TEST_F(FileCommandsTest, NotesTypedForOneProjectStayOutOfTheNextOne)
{
    const struct {
        const char* name;
        int answer;
        bool savedWithTheFirst;
    } cases[] = {{"SavedWithItsProject", kAnswerYes, true}, {"DroppedWithItsProject", kAnswerNo, false}};
    for (const auto& c : cases) {
        const std::string sample = ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm");
        WriteBytes(Path("first.prm"), sample);
        WriteBytes(Path("second.prm"), sample);
        g_CommandLineFile = Path("first.prm");
        OpenProjectFile();
        g_CommandLineFile.clear();
        ASSERT_EQ("first", g_ProjectName) << c.name;
        Form(kNotesForm).visible = true;
        g_CurrentTask = 2;
        ShowTaskDetails(g_CurrentTask);
        Form(kNotesForm)["Text1"].text = "Call the crane firm";
        g_ProjectDirty = -1;   // as opening the notes window marks it

        services->answers = {c.answer};
        services->fileAnswers = {Path("second.prm")};
        OpenProjectFile();

        ASSERT_EQ("second", g_ProjectName) << c.name;
        ASSERT_EQ(1u, services->messages.size()) << c.name;
        EXPECT_EQ("Save?", services->messages[0].title) << c.name;
        EXPECT_EQ("One line", TrimRight(GetNotes(g_SubprojectFiles, 2).Text)) << c.name;
        EXPECT_EQ(c.savedWithTheFirst, ReadBytes(Path("first.prm")).find("Call the crane firm") != std::string::npos)
            << c.name;
        // Showing a task of the new project writes nothing left over from the old one.
        g_CurrentTask = 1;
        ShowTaskDetails(g_CurrentTask);
        EXPECT_EQ("One line", TrimRight(GetNotes(g_SubprojectFiles, 2).Text)) << c.name;
        services->messages.clear();
        g_ProjectDirty = 0;
    }
}

// Save over the project's own file: a file made read-only is refused with no
// way round but Save As; one changed on disk by someone else is replaced only on Yes.
TEST_F(FileCommandsTest, SaveKeepsAReadOnlyFileAndAsksBeforeReplacingAChangedOne)
{
    enum Change { None, Rewritten, ReplacedBySameSizeAndTime, ListReplacedBySameSizeAndTime };
    const struct {
        const char* name;
        bool readOnly;
        Change change;
        std::initializer_list<int> answers;
        std::vector<std::string> shown;
        bool saved;
    } cases[] = {
        {"Unchanged", false, None, {}, {}, true},
        {"ReadOnly", true, None, {}, {kReadOnlyRefusal}, false},
        {"ReadOnlyAndChanged", true, Rewritten, {}, {kReadOnlyRefusal}, false},
        {"ChangedKeptOnNo", false, Rewritten, {kAnswerNo}, {kChangedQuestion}, false},
        {"ChangedReplacedOnYes", false, Rewritten, {kAnswerYes}, {kChangedQuestion}, true},
        // Another file put in its place with the same size and modification time.
        {"ReplacedKeptOnNo", false, ReplacedBySameSizeAndTime, {kAnswerNo}, {kChangedQuestion}, false},
        {"ReplacedReplacedOnYes", false, ReplacedBySameSizeAndTime, {kAnswerYes}, {kChangedQuestion}, true},
        // The same for the resource list alone: its file identity tells the two apart.
        {"ListReplacedKeptOnNo", false, ListReplacedBySameSizeAndTime, {kAnswerNo}, {kListChangedQuestion}, false},
        {"ListReplacedReplacedOnYes", false, ListReplacedBySameSizeAndTime, {kAnswerYes}, {kListChangedQuestion}, true},
    };
    // Another file put in the place of `name`, with `from` in it edited to `to`
    // (as long), and the size and modification time of the one it replaces.
    const auto replaceBySameSizeAndTime = [this](const std::string& name, const std::string& from, const std::string& to) {
        std::string other = ReadBytes(Path(name));
        other.replace(other.find(from), from.size(), to);
        WriteBytes(Path("other"), other);
        struct stat st{};
        ::stat(Path(name).c_str(), &st);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, Path("other").c_str(), times, 0);
        std::filesystem::rename(Path("other"), Path(name));
    };
    // The project as an open leaves it (scheduled), so that a save and an open keep it as it is.
    SaveHouse();
    ASSERT_EQ("", ReadProjectFile(Path("house.prm"), 0));
    for (const auto& c : cases) {
        SaveHouse();
        if (c.change == Rewritten) WriteBytes(Path("house.prm"), "saved by another program");
        if (c.change == ReplacedBySameSizeAndTime) replaceBySameSizeAndTime("house.prm", "Pour", "Dig ");
        if (c.change == ListReplacedBySameSizeAndTime) replaceBySameSizeAndTime("house.rsc", "Number= 0", "Number=00");
        if (c.readOnly) ::chmod(Path("house.prm").c_str(), 0444);
        const std::string before = ReadBytes(Path("house.prm")), beforeList = ReadBytes(Path("house.rsc"));
        Answer(c.answers);
        SaveProjectFile();
        EXPECT_EQ(c.shown, Shown()) << c.name;
        EXPECT_EQ(c.saved, ReadBytes(Path("house.prm")).find("Frame the walls") != std::string::npos) << c.name;
        if (!c.saved) {
            EXPECT_EQ(before, ReadBytes(Path("house.prm"))) << c.name;
            EXPECT_EQ(beforeList, ReadBytes(Path("house.rsc"))) << c.name;
            EXPECT_EQ(-1, g_ProjectDirty) << c.name << ": the project stays changed";
            EXPECT_FALSE(std::filesystem::exists(Path("backup/tk_archive_1.prm"))) << c.name << ": no rotation";
        } else {
            // What was written opens to the same file.
            const std::string saved = ReadBytes(Path("house.prm"));
            ASSERT_EQ("", ReadProjectFile(Path("house.prm"), 0)) << c.name;
            ASSERT_EQ("", WriteProjectFile(Path("house.prm"))) << c.name;
            EXPECT_TRUE(saved == ReadBytes(Path("house.prm"))) << c.name;
        }
        ::chmod(Path("house.prm").c_str(), 0644);
    }
}

// A save after the program's own marker rewrite asks nothing: only someone
// else's change counts. The mark, the save and the mark's removal keep the
// file's permission bits (a file shared with a group stays writable to it), and
// the file opened again and saved with no edit holds the bytes it was opened with.
TEST_F(FileCommandsTest, OwnInUseMarkIsNoChangeOnDisk)
{
    auto permissions = [this] {
        struct stat st{};
        EXPECT_EQ(0, ::stat(Path("house.prm").c_str(), &st));
        return st.st_mode & 07777;
    };
    g_IndicateFileInUse = -1;
    SaveHouse();
    ::chmod(Path("house.prm").c_str(), 0664);
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    ASSERT_TRUE(Marked("house.prm"));
    EXPECT_EQ(0664u, permissions()) << "marked";
    RenameFirstTask("Roof");
    Answer({});
    SaveProjectFile();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_TRUE(Marked("house.prm")) << "Save keeps the mark";
    EXPECT_EQ(0664u, permissions()) << "saved";
    NewProjectFromList();
    EXPECT_FALSE(Marked("house.prm"));
    EXPECT_EQ(0664u, permissions()) << "the mark taken out";
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    const std::string opened = ReadBytes(Path("house.prm"));
    g_ProjectDirty = -1;
    Answer({});
    SaveProjectFile();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_TRUE(opened == ReadBytes(Path("house.prm"))) << "open then save wrote other bytes";
    EXPECT_EQ(0664u, permissions()) << "saved again";
}

// Exit, New and Open after Yes to the save question: a save that did not happen
// leaves the project open and changed, as Cancel would.
TEST_F(FileCommandsTest, RefusedSaveAtTheSaveQuestionActsAsCancel)
{
    const struct {
        const char* name;
        void (*command)();
    } cases[] = {{"Exit", ExitFromSummary}, {"New", NewProjectFromList}, {"Open", OpenProjectFile}};
    for (const auto& c : cases) {
        SaveHouse();
        ::chmod(Path("house.prm").c_str(), 0444);
        Answer({kAnswerYes}, {"second.prm"});
        c.command();
        ::chmod(Path("house.prm").c_str(), 0644);
        EXPECT_EQ((std::vector<std::string>{"Save Changes to house ? | Save?", kReadOnlyRefusal}), Shown()) << c.name;
        EXPECT_EQ(-1, services->endedWithCode) << c.name;
        EXPECT_EQ("house", g_ProjectName) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
        EXPECT_EQ("Frame the walls", TrimRight(GetTask(g_SubprojectFiles, 1).Name)) << c.name;
    }
}

// Yes to the save question of an exit whose save then fails (its resource
// list cannot even be staged): the program stays on its file, and the in-use
// mark that the exit took off before the save is back on it, the file as it
// was opened; the next Save takes that rewrite for the program's own.
TEST_F(FileCommandsTest, AnExitWhoseSaveFailsPutsTheMarkBack)
{
    struct Row {
        const char* name;
        void (*command)();
    } const rows[] = {{"ExitOfTheProjectList", ExitFromSummary}, {"ExitOfTheMainWindow", ExitFromMainWindow}};
    g_IndicateFileInUse = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenSavedHouse();
        const std::string opened = ReadBytes(Path("house.prm"));
        ASSERT_TRUE(Marked("house.prm"));
        RenameFirstTask("Raise the roof");
        g_ProjectDirty = -1;
        std::filesystem::create_directory(Path(".house.rsc.tmp"));
        Answer({kAnswerYes});
        row.command();
        std::filesystem::remove(Path(".house.rsc.tmp"));
        EXPECT_EQ((std::vector<std::string>{
                      "Save Changes to house ? | Save?",
                      "The project could not be saved to <folder>/house.prm, because <folder>/.house.rsc.tmp stands "
                      "in the way and could not be removed: Is a directory.\r\n"
                      "The project file there is unchanged. | Error"}),
                  Shown());
        EXPECT_EQ(-1, services->endedWithCode);
        EXPECT_TRUE(opened == ReadBytes(Path("house.prm")));
        EXPECT_EQ(-1, g_FileInUseMarked);
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_TRUE(Marked("house.prm"));
    }
}

// Only the project New left as it was is closed without the save question.
TEST_F(FileCommandsTest, UntouchedDefaultProjectExitsWithoutTheQuestion)
{
    const struct {
        const char* name;
        const char* projectName;
        int16_t subprojects;
        const char* taskName;
        bool asked;
    } cases[] = {
        {"Untouched", "new_proj", 1, "First Task", false},
        {"TwoSubprojects", "new_proj", 2, "First Task", true},
        {"TaskRenamed", "new_proj", 1, "Pour the slab", true},
        {"NamedProject", "house", 1, "First Task", true},
    };
    for (const auto& c : cases) {
        InitializeWorkspace();
        g_ProjectName = g_FileName = c.projectName;
        g_SubprojectCount = c.subprojects;
        RenameFirstTask(c.taskName);
        g_ProjectDirty = -1;
        Answer({kAnswerCancel});
        ExitFromSummary();
        EXPECT_EQ(c.asked, !services->messages.empty()) << c.name;
        EXPECT_EQ(c.asked ? -1 : 0, services->endedWithCode) << c.name;
        services->endedWithCode = -1;
        if (!c.asked) {
            LockProgramFolder();
            ASSERT_TRUE(OpenSubprojectWorkFiles());
        }
    }
}

// Open by extension: a project file by any other extension, the foreign formats
// to their importers; a refusal leaves the open project, its name and its mark.
TEST_F(FileCommandsTest, OpenDispatchesByExtensionAndAFailureChangesNothing)
{
    const struct {
        const char* name;
        const char* chosen;
        std::vector<std::string> shown;
        const char* projectName;
    } cases[] = {
        {"ProjectFile", "second.prm", {}, "second"},
        {"OtherExtensionOpensTheProjectFile", "second.txt", {}, "second"},
        {"DoubleDotEnding", "second..pr", {}, "second"},
        {"CsvMissing", "tasks.csv", {"error"}, "house"},
        {"DamagedProjectFile", "broken.prm", {"error"}, "house"},
        {"OutlineTextImportedAfterARefusedFile", "map.QMX", {}, "map"},
        {"MpxMissing", "road.MPX", {"error"}, "house"},
        {"OutlineTextMissing", "gone.qmx", {"error"}, "house"},
        {"SecondDotSplitsAtTheLast", "second.v2.prm", {}, "second.v2"},
        {"OutlineTextWithASecondDot", "map.v2.qmx", {}, "map.v2"},
        {"Cancelled", "", {}, "house"},
    };
    g_IndicateFileInUse = -1;
    for (const auto& c : cases) {
        WriteBytes(Path("second.prm"), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
        WriteBytes(Path("second.v2.prm"), ReadBytes(Path("second.prm")));
        WriteBytes(Path("map.v2.qmx"), "Map\r\nSurvey\r\n");
        WriteBytes(Path("map.QMX"), "Map\r\nSurvey\r\n\tStakes\r\n");
        WriteBytes(Path("broken.prm"), "-- Project Environment Data --\r\nRevision = x\r\n");
        g_RecentFileCount = 0;
        SaveHouse();
        g_ProjectDirty = 0;
        g_FileInUseMarked = -1;
        SaveProjectFile();
        ASSERT_TRUE(Marked("house.prm")) << c.name;
        Answer({}, {c.chosen});
        OpenProjectFile();
        std::vector<std::string> shown = Shown();
        if (c.shown == std::vector<std::string>{"error"}) {
            ASSERT_EQ(1u, shown.size()) << c.name;
            EXPECT_NE(std::string::npos, shown[0].find("| Error")) << c.name;
        } else {
            EXPECT_EQ(c.shown, shown) << c.name;
        }
        EXPECT_EQ(c.projectName, g_ProjectName) << c.name;
        bool opened = g_ProjectName != "house";
        EXPECT_EQ(!opened, Marked("house.prm")) << c.name << ": the mark goes only when another file opened";
        if (g_ProjectName.rfind("second", 0) == 0) {
            EXPECT_TRUE(Marked(g_ProjectName + ".prm")) << c.name;
            EXPECT_EQ(g_ProjectName, g_RecentFiles[1].Name) << c.name;
            MarkOpenFile(0);
        } else if (opened) {
            EXPECT_EQ(0, g_FileInUseMarked) << c.name << ": an imported file is never marked";
            EXPECT_EQ(0, g_RecentFileCount) << c.name << ": nor listed";
            EXPECT_EQ("prm", g_FileExt) << c.name << ": its Save writes a project file";
        } else {
            EXPECT_EQ(Path(""), g_ProjectDir) << c.name;
            EXPECT_EQ("prm", g_FileExt) << c.name;
        }
    }
}

// Save As: the name typed, after the forced extension, is what is asked about
// and written; a refused or failed Save As changes nothing.
TEST_F(FileCommandsTest, SaveAsWritesTheNameItAskedAbout)
{
    const struct {
        const char* name;
        const char* chosen;
        std::initializer_list<int> answers;
        std::vector<std::string> shown;
        const char* projectName;
    } cases[] = {
        {"NewName", "beta.prm", {}, {}, "beta"},
        {"DoubleDotEnding", "beta..pr", {}, {}, "beta"},
        {"ForcedExtensionOverExistingKeptOnNo", "alpha.txt", {kAnswerNo},
         {"<folder>/alpha.prm already exists.\r\nDo you want to replace it? | Save As",
          "<folder>/alpha.prm was not replaced; the project was not saved. | Save As"},
         "house"},
        {"ForcedExtensionOverExistingReplacedOnYes", "alpha.txt", {kAnswerYes},
         {"<folder>/alpha.prm already exists.\r\nDo you want to replace it? | Save As"}, "alpha"},
        {"SecondDotSplitsAtTheLast", "plan.v2.prm", {}, {}, "plan.v2"},
        {"Cancelled", "", {}, {}, "house"},
        {"FolderMissing", "gone/beta.prm", {}, {"error"}, "house"},
    };
    for (const auto& c : cases) {
        for (const char* name : {"beta.prm", "beta.rsc", "plan.v2.prm", "plan.v2.rsc"}) std::filesystem::remove(Path(name));
        WriteBytes(Path("alpha.prm"), "someone's file");
        SaveHouse();
        Answer(c.answers, {c.chosen});
        SaveProjectAs();
        std::vector<std::string> shown = Shown();
        if (c.shown == std::vector<std::string>{"error"}) {
            ASSERT_EQ(1u, shown.size()) << c.name;
            EXPECT_NE(std::string::npos, shown[0].find("| Error")) << c.name;
        } else {
            EXPECT_EQ(c.shown, shown) << c.name;
        }
        EXPECT_EQ(c.projectName, g_ProjectName) << c.name;
        bool saved = g_ProjectName != "house";
        EXPECT_EQ(saved ? -1 : 0, g_SaveAsDone) << c.name;
        EXPECT_EQ(saved ? 0 : -1, g_ProjectDirty) << c.name;
        EXPECT_EQ(saved, ReadBytes(Path("alpha.prm")) != "someone's file" || ReadBytes(Path("beta.prm")).size() > 0 ||
                             ReadBytes(Path("plan.v2.prm")).size() > 0)
            << c.name;
        if (saved) {
            EXPECT_EQ(Path(""), g_ProjectDir) << c.name;
            EXPECT_EQ(g_ProjectName, g_RecentFiles[1].Name) << c.name;
        }
    }
}

// The deletion of chosen subprojects writes xtdel.prm beside the project and
// keeps its name; the mode ends with the command however it ends.
TEST_F(FileCommandsTest, DeletionModeWritesBesideTheProjectAndNeverSticks)
{
    const struct {
        const char* name;
        const char* folder;
        bool written;
    } cases[] = {{"Written", "", true}, {"FolderGone", "gone/", false}};
    for (const auto& c : cases) {
        SaveHouse();
        g_ProjectDir = Path(c.folder);
        g_SaveAllSubprojects = 0;
        Answer({});
        SaveProjectAs();
        EXPECT_EQ(c.written, std::filesystem::exists(Path(std::string(c.folder) + "xtdel.prm"))) << c.name;
        EXPECT_EQ(c.written ? 0u : 1u, services->messages.size()) << c.name;
        EXPECT_EQ("house", g_ProjectName) << c.name;
        EXPECT_EQ("house", g_FileName) << c.name;
        EXPECT_EQ(c.written ? -1 : 0, g_SaveAsDone) << c.name;
        EXPECT_EQ(-1, g_SaveAllSubprojects) << c.name;
        EXPECT_EQ(0, g_RecentFileCount) << c.name;
        // The next Save As asks for a name again.
        Answer({}, {""});
        SaveProjectAs();
        EXPECT_TRUE(services->fileAnswers.empty()) << c.name;
        std::filesystem::remove(Path("xtdel.prm"));
    }
}

// New, like Open and Exit, takes the mark off the file it leaves.
TEST_F(FileCommandsTest, NewClearsTheMarkOfTheFileItLeaves)
{
    g_IndicateFileInUse = -1;
    OpenSavedHouse();
    ASSERT_TRUE(Marked("house.prm"));
    NewProjectFromList();
    EXPECT_FALSE(Marked("house.prm"));
    EXPECT_EQ("new_proj", g_ProjectName);
}

// Another program writes the open project's file anew before the program
// leaves it (the in-use mark set): a text file, a PDF, or that program's own
// save with its mark set. Exit, Save As to another name, Open of another
// project and New each leave that file byte for byte as it stands.
TEST_F(FileCommandsTest, LeavingTheProjectLeavesAnotherProgramsFileAtItsName)
{
    const struct {
        const char* name;
        void (*command)();
        const char* chosen;   // the file dialog's answer
    } commands[] = {
        {"Exit", ExitFromSummary, ""},
        {"SaveAs", SaveProjectAs, "third.prm"},
        {"Open", OpenProjectFile, "second.prm"},
        {"New", NewProjectFromList, ""},
    };
    struct Standing {
        const char* name;
        std::string bytes;   // "" for another program's marked save of the same project
    } const standing[] = {
        {"TextFile", "My own notes, line 1\r\nline 2\r\n"},
        {"Pdf", std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\r\n") + std::string("\0\x01\xFF", 3)},
        {"AnotherProgramsMarkedSave", ""},
    };
    for (const auto& command : commands) {
        for (const Standing& row : standing) {
            SCOPED_TRACE(std::string(command.name) + ", " + row.name);
            TearDown();   // a fresh program in a fresh folder: Exit ends the one before
            SetUp();
            g_IndicateFileInUse = -1;
            OpenSavedHouse();
            ASSERT_TRUE(Marked("house.prm"));
            std::string bytes = row.bytes;
            if (bytes.empty()) {
                bytes = ReadBytes(Path("house.prm"));
                bytes.replace(bytes.find("Pour the slab"), 13, "Lay the bricks");
            }
            WriteBytes(Path("second.prm"), ReadBytes(Path("house.prm")));
            std::filesystem::remove(Path("house.prm"));
            WriteBytes(Path("house.prm"), bytes);
            Answer({}, {command.chosen});
            command.command();
            EXPECT_TRUE(ReadBytes(Path("house.prm")) == bytes);
        }
    }
}

// A project named without a folder (on the command line, from the folder it
// lies in) cannot be saved while another program holds that folder: the
// message names the folder in full, never an empty name.
TEST_F(FileCommandsTest, ARefusalNamesTheFolderOfAProjectNamedWithoutOne)
{
    SaveHouse();
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    g_CommandLineFile = "house.prm";
    OpenProjectFile();
    g_FolderLockPatience = 50;
    const int other = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
    RenameFirstTask("Raise the roof");
    g_ProjectDirty = -1;
    Answer({});
    SaveProjectFile();
    ::close(other);
    std::filesystem::current_path(before);
    ASSERT_EQ("", g_ProjectDir);
    EXPECT_EQ(std::vector<std::string>{"Another program is saving files in " + folder_.string() +
                                       ", so the project was not saved to house.prm.\r\nSave again when that program "
                                       "is done, or use Save As to save the project in another folder. | Error"},
              Shown());
}

// A project kept in real/ and opened through relative links in links/
// (plan.prm and plan.rsc): the project's file is the one the links lead to,
// so the open's mark, Save, the resource dialog's write and a Save As onto
// another link all land in real/, where a program using the real names finds
// them; every link stays a link and links/ gets no file of the program's. The
// folder held while the files are written is real/, so a program holding it
// keeps the save out. A link that points nowhere, or into a folder that
// cannot be written, is refused with the system's reason and stays a link.
TEST_F(FileCommandsTest, AProjectReachedThroughLinksIsWrittenWhereTheyLead)
{
    namespace fs = std::filesystem;
    fs::create_directories(Path("real"));
    fs::create_directories(Path("links"));
    g_IndicateFileInUse = -1;
    g_ProjectDir = Path("real/");
    g_FileName = g_ProjectName = "plan";
    g_OpenFileStamp.reset();
    RenameFirstTask("Pour the slab");
    SaveProjectFile();
    fs::copy_file(Path("real/plan.prm"), Path("real/other.prm"));
    const char* links[][2] = {{"plan.prm", "../real/plan.prm"},
                              {"plan.rsc", "../real/plan.rsc"},
                              {"other.prm", "../real/other.prm"},
                              {"gone.prm", "../real/gone.prm"},
                              {"locked.prm", "../locked/locked.prm"}};
    for (const auto& [name, target] : links) fs::create_symlink(target, Path("links/" + std::string(name)));
    const auto linksStayLinks = [&] {
        for (const auto& [name, target] : links) EXPECT_TRUE(fs::is_symlink(Path("links/" + std::string(name)))) << name;
        EXPECT_EQ(std::size(links), static_cast<size_t>(std::distance(fs::directory_iterator(Path("links")), {})));
    };

    g_CommandLineFile = Path("links/plan.prm");
    OpenProjectFile();
    EXPECT_EQ(Path("real/"), g_ProjectDir);
    EXPECT_TRUE(Marked("real/plan.prm"));
    linksStayLinks();

    RenameFirstTask("Frame the walls");
    g_ProjectDirty = -1;
    g_ResourceCount = 1;
    g_Resources[1].Name = FixedText("Crane", 30);
    Answer({});
    SaveProjectFile();
    OpenProjectResourcesDialog(kTaskResourcesForm);
    g_Resources[1].Name = FixedText("Rigger", 30);
    CloseProjectResourcesDialog();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_NE(std::string::npos, ReadBytes(Path("real/plan.prm")).find("Frame the walls"));
    EXPECT_EQ(ResourceFileText(), ReadBytes(Path("real/plan.rsc")));
    linksStayLinks();

    g_FolderLockPatience = 50;
    {
        const int other = ::open(Path("real").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        ::close(other);
        EXPECT_EQ(std::vector<std::string>{"Another program is saving files in <folder>/real, so the project was not "
                                           "saved to <folder>/real/plan.prm.\r\nSave again when that program is done, "
                                           "or use Save As to save the project in another folder. | Error"},
                  Shown());
    }

    Answer({}, {"links/other.prm"});
    SaveProjectAs();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ(Path("real/"), g_ProjectDir);
    EXPECT_EQ("other", g_FileName);
    EXPECT_NE(std::string::npos, ReadBytes(Path("real/other.prm")).find("Frame the walls"));
    EXPECT_EQ(ResourceFileText(), ReadBytes(Path("real/other.rsc")));
    linksStayLinks();

    test::SmallDiskFolder locked(Path("locked"), "64k");
    WriteBytes(Path("locked/locked.prm"), "a project on a disk that became read-only");
    struct Refusal {
        const char* name;
        bool needsReadOnlyDisk;
        std::string shown;
    } const refusals[] = {
        {"links/gone.prm", false,
         "The project could not be saved to <folder>/links/gone.prm: No such file or directory.\r\nThe file there is "
         "unchanged. | Error"},
        {"links/locked.prm", true,
         "<folder>/locked/locked.prm is read-only, so the project was not saved.\r\nUse Save As to save it under "
         "another name. | Error"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        if (refusal.needsReadOnlyDisk && !locked.MakeReadOnly()) continue;
        Answer({}, {refusal.name});
        SaveProjectAs();
        EXPECT_EQ(std::vector<std::string>{refusal.shown}, Shown());
        EXPECT_EQ("other", g_FileName);
        EXPECT_FALSE(fs::exists(Path("real/gone.prm")));
        linksStayLinks();
    }
}

// No command writes over a name that leads to a FIFO, a device, a socket or a
// folder: the Save (asked about, as the list changed on disk), the resource
// dialog's Done, a Save As onto a link to one, and the exports each refuse it
// naming the file, and the file stays as it was. The Save writes neither file
// of the pair, and the project stays changed.
//   house.rsc -> s/house.rsc   x.prm -> s/pipe.prm   out.mpx -> s/out.mpx   spare.rsc -> s/spare.rsc
TEST_F(FileCommandsTest, NoCommandWritesOverAFileThatIsNotRegular)
{
    namespace fs = std::filesystem;
    for (const test::SpecialFileKind& special : test::kSpecialFiles) {
        SCOPED_TRACE(special.name);
        const char* const names[] = {"house.rsc", "x.prm", "out.mpx", "spare.rsc"};
        for (const char* name : names) fs::remove(Path(name));
        fs::remove_all(Path("s"));
        fs::create_directories(Path("s"));
        OpenSavedHouse();
        RenameFirstTask("Frame the walls");
        g_ProjectDirty = -1;
        for (const char* name : names) {
            fs::remove(Path(name));
            const std::string target = std::string("s/") + (std::string(name) == "x.prm" ? "pipe.prm" : name);
            if (!test::MakeSpecialFile(special.kind, Path(target))) break;
            fs::create_symlink(Path(target), Path(name));
        }
        if (!fs::is_symlink(Path("spare.rsc"))) continue;
        const std::string isNoRegularFile = std::string(" is ") + special.words + ", not a regular file.";
        const std::string project = ReadBytes(Path("house.prm"));
        const auto staysAsItWas = [&] {
            for (const char* name : {"house.rsc", "pipe.prm", "out.mpx", "spare.rsc"})
                EXPECT_EQ(special.type, test::FileTypeAt(Path(std::string("s/") + name))) << name;
            EXPECT_FALSE(fs::exists(Path("s/pipe.rsc")));
            EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
            EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("s")));
        };

        Answer({kAnswerYes});
        SaveProjectFile();
        EXPECT_EQ((std::vector<std::string>{"<folder>/s/house.rsc was changed on disk since it was opened. Replace "
                                            "it with this project? | Warning",
                                            "The project could not be saved to <folder>/house.prm, because "
                                            "<folder>/s/house.rsc could not be written: <folder>/s/house.rsc" +
                                                isNoRegularFile + "\r\nThe project file there is unchanged. | Error"}),
                  Shown());
        EXPECT_EQ(-1, g_ProjectDirty);
        staysAsItWas();

        OpenProjectResourcesDialog(kTaskResourcesForm);
        g_ProjectDirty = 0;
        Answer({});
        CloseProjectResourcesDialog();
        EXPECT_EQ(std::vector<std::string>{"Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\n"
                                           "<folder>/s/house.rsc" + isNoRegularFile + " | Error"},
                  Shown());
        EXPECT_EQ(-1, g_ProjectDirty) << "the list not written stays a change of the project";
        HideChildWindow(kProjResourcesForm);
        staysAsItWas();

        Answer({}, {"x.prm"});
        SaveProjectAs();
        EXPECT_EQ(std::vector<std::string>{"The project could not be saved to <folder>/s/pipe.prm: <folder>/s/pipe.prm" +
                                           isNoRegularFile + "\r\nThe file there is unchanged. | Error"},
                  Shown());
        EXPECT_EQ("house", g_FileName);
        staysAsItWas();

        Answer({}, {"out.mpx"});
        ExportMpxDialog();
        EXPECT_EQ(std::vector<std::string>{"Problem Exporting To File\r\nThe schedule could not be written to "
                                           "<folder>/out.mpx: <folder>/s/out.mpx" + isNoRegularFile +
                                           "\r\nThe file there is unchanged. | Export"},
                  Shown());
        Answer({}, {"spare.rsc"});
        ExportResourceList();
        EXPECT_EQ(std::vector<std::string>{"Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\nThe "
                                           "resource list could not be written to <folder>/spare.rsc: "
                                           "<folder>/s/spare.rsc" + isNoRegularFile +
                                           "\r\nThe file there is unchanged. | Error"},
                  Shown());
        staysAsItWas();
    }
}

// real/plan.prm has no resource list beside it; links/plan.prm leads to it,
// and a plain links/plan.rsc holds the user's list. The project's list stays
// the one beside the file the link leads to: the open says, in one line
// naming both, that the list beside the link was not read, and nothing is
// written to that one; the next Save writes the list beside real/plan.prm.
// Where the file the link leads to has a list, or the two names are one
// file, nothing is said.
TEST_F(FileCommandsTest, AListLeftBesideALinkToTheProjectFileIsNamedAtTheOpen)
{
    namespace fs = std::filesystem;
    const std::string told =
        "The project has no resource list at <folder>/real/plan.rsc, so the list <folder>/links/plan.rsc beside the "
        "link to its project file was not read; move that list to <folder>/real/plan.rsc to use it. | Warning";
    const struct {
        const char* name;
        bool listBesideTheFile;
        bool listBesideTheLink;
        bool linksFolderIsAName;   // links is a link to real: both names are one file
        bool toldOfIt;
    } rows[] = {
        {"NoListBesideTheFile", false, true, false, true},
        {"AListBesideTheFile", true, true, false, false},
        {"OneFolderByTwoNames", false, true, true, false},
        {"NoListBesideEither", false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(Path("real"));
        fs::remove_all(Path("links"));
        fs::create_directories(Path("real"));
        g_ProjectDir = Path("real/");
        g_FileName = g_ProjectName = "plan";
        g_OpenFileStamp.reset();
        g_ResourceCount = 1;
        g_Resources[1].Name = FixedText("Crane", 30);
        SaveProjectFile();
        const std::string list = ReadBytes(Path("real/plan.rsc"));
        if (!row.listBesideTheFile) fs::remove(Path("real/plan.rsc"));
        if (row.linksFolderIsAName) {
            fs::create_directory_symlink("real", Path("links"));
        } else {
            fs::create_directories(Path("links"));
            fs::create_symlink("../real/plan.prm", Path("links/plan.prm"));
            if (row.listBesideTheLink) WriteBytes(Path("links/plan.rsc"), list);
        }
        g_ResourceCount = 0;
        g_CommandLineFile = Path("links/plan.prm");
        Answer({});
        OpenProjectFile();
        EXPECT_EQ(row.toldOfIt ? std::vector<std::string>{told} : std::vector<std::string>{}, Shown());
        EXPECT_EQ(row.listBesideTheFile ? 1 : 0, g_ResourceCount);
        if (row.linksFolderIsAName) continue;
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        if (row.listBesideTheLink) EXPECT_EQ(list, ReadBytes(Path("links/plan.rsc")));
        else EXPECT_FALSE(fs::exists(fs::symlink_status(Path("links/plan.rsc"))));
        EXPECT_EQ(ResourceFileText(), ReadBytes(Path("real/plan.rsc")));
    }
}

// Only the resource list changed on disk since the project was opened, where
// another program wrote it anew: the Save asks before it replaces that pair,
// naming the list, and No keeps it. The list this program wrote itself, as
// its resource dialog closes, is no change.
TEST_F(FileCommandsTest, SaveAsksWhenOnlyTheResourceListChangedOnDisk)
{
    struct Row {
        const char* name;
        bool anotherProgram;
    } const rows[] = {{"AnotherProgramWroteIt", true}, {"ThisProgramsResourceDialogWroteIt", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenSavedHouse();
        const std::string list = ReadBytes(Path("house.rsc"));
        if (row.anotherProgram) {
            std::filesystem::remove(Path("house.rsc"));
            WriteBytes(Path("house.rsc"), list);
        } else {
            OpenProjectResourcesDialog(kTaskResourcesForm);
            CloseProjectResourcesDialog();
        }
        const std::string standing = ReadBytes(Path("house.prm"));
        RenameFirstTask("Raise the roof");
        g_ProjectDirty = -1;
        Answer({kAnswerNo});
        SaveProjectFile();
        EXPECT_EQ(row.anotherProgram ? std::vector<std::string>{kListChangedQuestion} : std::vector<std::string>{},
                  Shown());
        EXPECT_EQ(row.anotherProgram, standing == ReadBytes(Path("house.prm")));
        EXPECT_EQ(row.anotherProgram ? -1 : 0, g_ProjectDirty);
    }
}

// The resource dialog's Done (with an edit or without), its Save and an
// export onto the project's own list name write that list only over the pair
// the program knows. Where another program saved the project meanwhile, or
// wrote only its list (its own Done), its pair stays byte for byte, one line
// says so, the project stays changed and the next Save asks; where the write
// fails (a disk error, another program holding the folder, a read-only list),
// only the failure is said, and the list there stays byte for byte. An export
// under another name writes that file and is no write of the project's own
// list: the list another program put there is still asked about.
TEST_F(FileCommandsTest, ResourceListWritesKeepThePairOnDisk)
{
    enum Action { Done, DoneAfterAnEdit, SaveButton, ExportOntoItsName, ExportUnderAnotherName };
    enum Disk { AsKnown, SavedByAnotherProgram, ListWrittenByAnotherProgram, WriteFails, FolderHeld, ReadOnlyList };
    const std::string notWritten =
        "The resource list was not written to <folder>/house.rsc, as the project's files there were changed on disk "
        "since they were opened or saved; save the project to keep this list. | Warning";
    const std::string cannotSave = "Cannot Save to File\r\nFile May Be Open of Invalid Filename. | Error";
    const std::string saved = "Resources Saved to File\r\nhouse.rsc | ";
    struct Row {
        const char* name;
        Action action;
        Disk disk;
        std::vector<std::string> shown;
        bool ownListWritten;   // house.rsc holds this program's list
    } const rows[] = {
        {"DoneOverItsOwnPair", Done, AsKnown, {}, true},
        {"SaveOverItsOwnPair", SaveButton, AsKnown, {saved}, true},
        {"ExportOverItsOwnPair", ExportOntoItsName, AsKnown, {}, true},
        {"DoneAfterAnotherSave", Done, SavedByAnotherProgram, {notWritten}, false},
        {"DoneWithAnEditAfterAnotherSave", DoneAfterAnEdit, SavedByAnotherProgram, {notWritten}, false},
        {"DoneAfterAnotherList", Done, ListWrittenByAnotherProgram, {notWritten}, false},
        {"SaveAfterAnotherSave", SaveButton, SavedByAnotherProgram, {notWritten}, false},
        {"ExportOntoItsNameAfterAnotherSave", ExportOntoItsName, SavedByAnotherProgram, {notWritten}, false},
        {"ExportUnderAnotherNameAfterAnotherList", ExportUnderAnotherName, ListWrittenByAnotherProgram, {}, false},
        {"DoneThatFails", Done, WriteFails, {cannotSave}, false},
        {"SaveThatFails", SaveButton, WriteFails, {cannotSave}, false},
        {"DoneWhileAnotherProgramHoldsTheFolder", Done, FolderHeld, {cannotSave}, false},
        {"DoneOverAReadOnlyList", Done, ReadOnlyList, {cannotSave}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenSavedHouse();
        // Named for the row, so that the list this program writes is never the one on disk.
        g_ResourceCount = 1;
        g_Resources[1].Name = FixedText(row.name, 30);
        if (row.disk == SavedByAnotherProgram) {
            WriteBytes(Path("house.prm.other"), "another program's project");
            std::filesystem::rename(Path("house.prm.other"), Path("house.prm"));
        }
        if (row.disk == SavedByAnotherProgram || row.disk == ListWrittenByAnotherProgram) {
            WriteBytes(Path("house.rsc.other"), "another program's list");
            std::filesystem::rename(Path("house.rsc.other"), Path("house.rsc"));
        }
        const std::string project = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
        ASSERT_NE(ResourceFileText(), list);
        OpenProjectResourcesDialog(kTaskResourcesForm);
        if (row.action == DoneAfterAnEdit) {
            Form(kProjResourcesForm)[kResourceNameBox].text = "Rigger";
            Form(kProjResourcesForm)[kResourceCostBox].text = "40";
            AddProjectResource();
        }
        int holder = -1;   // another program's hold on the folder
        if (row.disk == FolderHeld) {
            g_FolderLockPatience = 50;
            holder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(0, ::flock(holder, LOCK_EX | LOCK_NB));
        }
        if (row.disk == ReadOnlyList) ::chmod(Path("house.rsc").c_str(), 0444);
        g_ProjectDirty = 0;
        Answer({}, {row.action == ExportUnderAnotherName ? "spare.rsc" : "house.rsc"});
        {
            std::optional<test::OneFailingStep> failing;
            if (row.disk == WriteFails) failing.emplace(1);
            if (row.action == SaveButton)
                FireEvent(kProjResourcesForm, ControlName(kListButtons, kSaveListsButton), EventKind::Click);
            else if (row.action == ExportOntoItsName || row.action == ExportUnderAnotherName)
                ExportResourceList();
            else
                CloseProjectResourcesDialog();
        }
        EXPECT_EQ(row.shown, Shown());
        EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
        EXPECT_EQ(row.ownListWritten ? ResourceFileText() : list, ReadBytes(Path("house.rsc")));
        if (row.action == ExportUnderAnotherName) {
            EXPECT_EQ(ResourceFileText(), ReadBytes(Path("spare.rsc")));
        }
        const bool keptAsChange = !row.ownListWritten && row.action != ExportUnderAnotherName;
        EXPECT_EQ(keptAsChange ? -1 : 0, g_ProjectDirty) << "a list not written stays a change of the project";
        if (holder >= 0) ::close(holder);
        if (row.disk == ReadOnlyList) ::chmod(Path("house.rsc").c_str(), 0644);
        HideChildWindow(kProjResourcesForm);
        // The next Save asks exactly where another program's pair stands.
        RenameFirstTask("Raise the roof");
        g_ProjectDirty = -1;
        Answer({kAnswerNo});
        SaveProjectFile();
        const bool anotherPair = row.disk == SavedByAnotherProgram || row.disk == ListWrittenByAnotherProgram;
        const std::string& changed = row.disk == SavedByAnotherProgram ? kChangedQuestion : kListChangedQuestion;
        EXPECT_EQ(anotherPair ? std::vector<std::string>{changed} : std::vector<std::string>{}, Shown());
        EXPECT_EQ(anotherPair, project == ReadBytes(Path("house.prm")));
        std::filesystem::remove(Path("spare.rsc"));
    }
}

// A project with no file of its own (an import named like another program's
// project) writes no list beside that name: the dialog's Done leaves that
// program's pair byte for byte, silently, and its Save says that nothing was
// written instead of "Saved". The new project's list in the program folder is
// the program's own and is written as before.
TEST_F(FileCommandsTest, AProjectWithoutAFileOfItsOwnWritesNoListBesideItsName)
{
    SaveHouse();
    const std::string project = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
    g_OpenFileStamp.reset();   // as an import named "house" leaves it
    g_ResourceCount = 1;
    g_Resources[1].Name = FixedText("Crane", 30);
    for (bool saveButton : {false, true}) {
        SCOPED_TRACE(saveButton);
        OpenProjectResourcesDialog(kTaskResourcesForm);
        g_ProjectDirty = 0;
        Answer({});
        if (saveButton) FireEvent(kProjResourcesForm, ControlName(kListButtons, kSaveListsButton), EventKind::Click);
        else CloseProjectResourcesDialog();
        EXPECT_EQ(saveButton ? std::vector<std::string>{"The resource list was not written, as the project has no file "
                                                        "of its own yet; save the project to keep this list. | Note"}
                             : std::vector<std::string>{},
                  Shown());
        EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
        EXPECT_EQ(list, ReadBytes(Path("house.rsc")));
        EXPECT_EQ(-1, g_ProjectDirty);
        HideChildWindow(kProjResourcesForm);
    }
    NewProjectFromList();
    g_ResourceCount = 1;
    OpenProjectResourcesDialog(kTaskResourcesForm);
    Answer({});
    CloseProjectResourcesDialog();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ(ResourceFileText(), ReadBytes(ProgramPath("new_proj.rsc")));
}

// A Save As whose resource list cannot follow its project file (a passing disk
// error at the list's rename): once the project file has landed under the
// chosen name, the program is on that file (name, caption, recent files), the
// project stays changed, no backup archive is taken of a save that is not
// whole, and the message says what stands on disk. The next Save finishes the
// list there and asks nothing, not even for a name where the project was
// untitled (a merge's), also where the Save As went over the program's own
// file, and the file the project came from keeps its bytes. A list that
// stands but cannot be read (write-only) is said to stand all the same.
TEST_F(FileCommandsTest, SaveAsWhoseListCannotFollowLeavesTheProgramOnTheFileItWrote)
{
    struct Row {
        const char* name;
        const char* target;
        bool untitled;
        bool listMayNotBeRead;   // its opening fails with EACCES while the Save As runs
        std::string shown;
    } const rows[] = {
        {"NewName", "plan", false, false,
         "The project was saved to <folder>/plan.prm, but its resource list <folder>/plan.rsc could not be written: "
         "Input/output error.\r\nThat file is not there yet; opening the project puts it in place. | Error"},
        {"ItsOwnFile", "house", false, false,
         "The project was saved to <folder>/house.prm, but its resource list <folder>/house.rsc could not be replaced: "
         "Input/output error.\r\nThat file still holds the resource list saved before; opening the project brings it "
         "up to date. | Error"},
        {"ItsOwnFileWhoseListMayNotBeRead", "house", false, true,
         "The project was saved to <folder>/house.prm, but its resource list <folder>/house.rsc could not be replaced: "
         "Input/output error.\r\nThat file still holds the resource list saved before; opening the project brings it "
         "up to date. | Error"},
        {"UntitledProject", "plan", true, false,
         "The project was saved to <folder>/plan.prm, but its resource list <folder>/plan.rsc could not be written: "
         "Input/output error.\r\nThat file is not there yet; opening the project puts it in place. | Error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"plan.prm", "plan.rsc"}) std::filesystem::remove(Path(name));
        const int steps = OpenHouseAndCountTheStepsOfASave();
        const std::string house = ReadBytes(Path("house.prm")), houseList = ReadBytes(Path("house.rsc"));
        RenameFirstTask("Raise the roof");
        if (row.untitled) MakeProjectUntitled("merged01");
        g_ProjectDirty = -1;
        const std::set<std::string> archives = Archives();
        Answer({}, {std::string(row.target) + ".prm"});
        {
            std::optional<test::FailingFileRead> unreadable;
            if (row.listMayNotBeRead) unreadable.emplace(std::string(row.target) + ".rsc", 0, EACCES);
            test::OneFailingStep failing(steps - 1);
            SaveProjectAs();
        }
        EXPECT_EQ(std::vector<std::string>{row.shown}, Shown());
        EXPECT_EQ(archives, Archives());
        EXPECT_EQ(row.target, g_ProjectName);
        EXPECT_EQ(row.target, g_FileName);
        EXPECT_EQ(row.target, g_RecentFiles[1].Name);
        EXPECT_EQ(0u, Form(kSummaryForm).caption.find(std::string(row.target) + "  /  "));
        EXPECT_EQ(-1, g_ProjectDirty);
        const size_t dialogs = services->dialogFolders.size();
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(dialogs, services->dialogFolders.size()) << "no name asked for";
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_NE(std::string::npos, ReadBytes(Path(std::string(row.target) + ".prm")).find("Raise the roof"));
        EXPECT_EQ(ResourceFileText(), ReadBytes(Path(std::string(row.target) + ".rsc")));
        if (std::string(row.target) != "house") {
            EXPECT_TRUE(house == ReadBytes(Path("house.prm")));
            EXPECT_EQ(houseList, ReadBytes(Path("house.rsc")));
        }
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));
        EXPECT_FALSE(std::filesystem::exists(Path("." + std::string(row.target) + ".prm.commit")));
    }
}

// An untitled project (a merge's) left with Yes to the save question: its
// Save As lands the project file, but its resource list cannot follow (a
// passing disk error at the list's rename). The exit (or New) that waited on
// that Save As does not go on, says nothing of a saved project and takes no
// backup archive: the project stays changed.
TEST_F(FileCommandsTest, AnExitWaitingOnASaveAsWhoseListCannotFollowStays)
{
    struct Row {
        const char* name;
        void (*command)();
    } const rows[] = {
        {"ExitOfTheProjectList", ExitFromSummary},
        {"ExitOfTheMainWindow", ExitFromMainWindow},
        {"New", NewProjectFromList},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh program in a fresh folder for each
        SetUp();
        const int steps = OpenHouseAndCountTheStepsOfASave();
        RenameFirstTask("Frame the walls");
        g_ProjectDirty = -1;
        MakeProjectUntitled("merged01");
        Answer({kAnswerYes}, {"plan.prm"});
        {
            test::OneFailingStep failing(steps - 1);
            row.command();
        }
        EXPECT_EQ((std::vector<std::string>{
                      "Save Changes to merged01 ? | Save?",
                      "The project was saved to <folder>/plan.prm, but its resource list <folder>/plan.rsc could not "
                      "be written: Input/output error.\r\nThat file is not there yet; opening the project puts it "
                      "in place. | Error"}),
                  Shown());
        EXPECT_EQ(-1, services->endedWithCode);
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_EQ(std::set<std::string>{}, Archives());
        EXPECT_NE(std::string::npos, ReadBytes(Path("plan.prm")).find("Frame the walls"));
        // The program is on plan.prm: the next Save asks for no name and finishes the list there.
        EXPECT_EQ("plan", g_ProjectName);
        RenameFirstTask("Raise the roof");
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_NE(std::string::npos, ReadBytes(Path("plan.prm")).find("Raise the roof"));
        EXPECT_EQ(ResourceFileText(), ReadBytes(Path("plan.rsc")));
        EXPECT_FALSE(std::filesystem::exists(Path("merged01.prm")));
    }
}

// The resource list's rename fails after the project file's: the message says
// the project file holds the save, the project stays changed, and the next
// Save takes that file for the program's own write (no changed-on-disk
// question). The file then opens to the same bytes.
TEST_F(FileCommandsTest, FailedListRenameIsReportedAsItStandsAndCountsAsOwnWrite)
{
    const int steps = OpenHouseAndCountTheStepsOfASave();
    RenameFirstTask("Raise the roof");
    g_ProjectDirty = -1;
    g_FailingStep = steps - 1;
    g_StepsTaken = 0;
    g_BeforeFileStep = FailAtChosenStep;
    Answer({});
    SaveProjectFile();
    g_BeforeFileStep = nullptr;
    EXPECT_EQ((std::vector<std::string>{"The project was saved to <folder>/house.prm, but its resource list "
                                        "<folder>/house.rsc could not be replaced: Input/output error.\r\nThat file "
                                        "still holds the resource list saved before; opening the project brings it up "
                                        "to date. | Error"}),
              Shown());
    EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Raise the roof"));
    EXPECT_EQ(-1, g_ProjectDirty);
    Answer({});
    SaveProjectFile();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ(0, g_ProjectDirty);
    const std::string saved = ReadBytes(Path("house.prm"));
    ASSERT_EQ("", ReadProjectFile(Path("house.prm"), 0));
    ASSERT_EQ("", WriteProjectFile(Path("house.prm")));
    EXPECT_TRUE(saved == ReadBytes(Path("house.prm")));
}

// A save stopped by its resource list names the list, not the project file,
// and says that the project file is unchanged: a folder standing at the list's
// name (the save before put the project file in place and left its list to
// come; this one meets that rename first, and a folder or a FIFO is never
// replaced), and a list that cannot even be staged (a folder at its temporary
// name, which is then the file named).
TEST_F(FileCommandsTest, ASaveStoppedByItsListNamesTheList)
{
    struct Row {
        const char* name;
        const char* obstacle;   // the file made
        test::SpecialFile kind;
        std::string because;
    } const rows[] = {
        {"AFolderAtTheList", "house.rsc", test::SpecialFile::Folder,
         "<folder>/house.rsc could not be written: <folder>/house.rsc is a folder, not a regular file"},
        {"AFifoAtTheList", "house.rsc", test::SpecialFile::Fifo,
         "<folder>/house.rsc could not be written: <folder>/house.rsc is a FIFO (named pipe), not a regular file"},
        {"AFolderAtTheListsTemporaryName", ".house.rsc.tmp", test::SpecialFile::Folder,
         "<folder>/.house.rsc.tmp stands in the way and could not be removed: Is a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int steps = OpenHouseAndCountTheStepsOfASave();
        if (std::string(row.obstacle) == "house.rsc") {
            RenameFirstTask("Raise the roof");
            g_ProjectDirty = -1;
            Answer({});
            {
                test::OneFailingStep failing(steps - 1);
                SaveProjectFile();   // the project file lands, its list does not
            }
            std::filesystem::remove(Path("house.rsc"));
        }
        ASSERT_TRUE(test::MakeSpecialFile(row.kind, Path(row.obstacle)));
        const std::string standing = ReadBytes(Path("house.prm"));
        RenameFirstTask("Lay the floor");
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{"The project could not be saved to <folder>/house.prm, because " +
                                           row.because + ".\r\nThe project file there is unchanged. | Error"},
                  Shown());
        EXPECT_TRUE(standing == ReadBytes(Path("house.prm")));
        EXPECT_NE(S_IFREG, test::FileTypeAt(Path(row.obstacle))) << "what stands there is not replaced";
        EXPECT_EQ(-1, g_ProjectDirty);
        std::filesystem::remove_all(Path(row.obstacle));
        std::filesystem::remove(Path(".house.prm.commit"));
        std::filesystem::remove(Path(".house.rsc.tmp"));
    }
}

// A file left at a temporary name of the save that cannot be removed (here a
// folder with a file in it; for a user, also a file made immutable or another
// user's in a shared folder) stops the save: the message names that file and
// why it stays, whichever file of the save it is in the way of (the project
// file's, its list's, the commit file's), and so does the Project Resources
// dialog's write of the list. The project stays changed, both files byte for
// byte, nothing else is left behind, and once that file is gone the same
// command saves.
TEST_F(FileCommandsTest, AFileInTheWayOfASaveIsNamed)
{
    const std::string inTheWay = " stands in the way and could not be removed: Is a directory.\r\n";
    struct Row {
        const char* name;
        const char* obstacle;
        bool throughTheResourcesDialog;   // else Ctrl+S in the main window
        std::string message;
    } const rows[] = {
        {"ProjectFilesTemporary", ".house.prm.tmp", false,
         "The project could not be saved to <folder>/house.prm: <folder>/.house.prm.tmp" + inTheWay +
             "The file there is unchanged. | Error"},
        {"ListsTemporary", ".house.rsc.tmp", false,
         "The project could not be saved to <folder>/house.prm, because <folder>/.house.rsc.tmp" +
             inTheWay + "The project file there is unchanged. | Error"},
        {"CommitFilesTemporary", "..house.prm.commit.tmp", false,
         "The project could not be saved to <folder>/house.prm: <folder>/..house.prm.commit.tmp" + inTheWay +
             "The file there is unchanged. | Error"},
        {"ListsTemporaryOfTheResourcesDialog", ".house.rsc.tmp", true,
         "Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\n<folder>/.house.rsc.tmp stands in the way "
         "and could not be removed: Is a directory. | Error"},
    };
    const auto save = [](const Row& row) {
        if (row.throughTheResourcesDialog) {
            OpenProjectResourcesDialog(kTaskResourcesForm);
            CloseProjectResourcesDialog();
            HideChildWindow(kProjResourcesForm);
            return;
        }
        PressCtrlS();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenSavedHouse();
        ASSERT_TRUE(std::filesystem::exists(Path("house.rsc")));
        const std::string project = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
        std::filesystem::create_directory(Path(row.obstacle));
        WriteBytes(Path(std::string(row.obstacle) + "/kept"), "the user's");
        if (row.throughTheResourcesDialog) {
            g_ProjectDirty = 0;   // the list not written is the change that stays
        } else {
            RenameFirstTask("Raise the roof");
            g_ProjectDirty = -1;
        }
        Answer({});
        save(row);
        EXPECT_EQ(std::vector<std::string>{row.message}, Shown());
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
        EXPECT_TRUE(list == ReadBytes(Path("house.rsc")));
        EXPECT_EQ(std::vector<std::string>{row.obstacle}, test::TemporaryFilesIn(Path("")));
        EXPECT_FALSE(std::filesystem::exists(Path(".house.prm.commit")));
        EXPECT_EQ("the user's", ReadBytes(Path(std::string(row.obstacle) + "/kept")));

        std::filesystem::remove_all(Path(row.obstacle));
        Answer({});
        save(row);
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        if (!row.throughTheResourcesDialog) {
            EXPECT_EQ(0, g_ProjectDirty);
            EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Raise the roof"));
        }
    }
}

// The record of a save left beside the project that cannot be removed
// (immutable, or another user's in a shared folder; here a disk error at its
// removal) stops every save there: each Ctrl+S names that record and why it
// stays, as for a file at a temporary name, whether the save dropped it (no
// closing line) or finished its renames first (the files it lists are gone).
// The project stays changed, both files and the record byte for byte; once
// the record can be removed, the same Ctrl+S saves and takes it away.
TEST_F(FileCommandsTest, ARecordOfASaveThatCannotBeRemovedIsNamed)
{
    struct Row {
        const char* name;
        const char* record;
        int removal;   // the file step that removes it
    } const rows[] = {
        {"DroppedRecord", "12\t.house.prm.tmp\thouse.prm\r\n", 1},
        {"FinishedRecord", "12\t.house.prm.tmp\thouse.prm\r\nend", 2},
    };
    const std::string said = "The project could not be saved to <folder>/house.prm: <folder>/.house.prm.commit stands "
                             "in the way and could not be removed: Input/output error.\r\nThe file there is "
                             "unchanged. | Error";
    const auto pressCtrlS = [this] {
        Answer({});
        PressCtrlS();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenSavedHouse();
        const std::string project = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
        WriteBytes(Path(".house.prm.commit"), row.record);
        RenameFirstTask("Raise the roof");
        g_ProjectDirty = -1;
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            test::DiskFullFromStep stays(row.removal);
            pressCtrlS();
            EXPECT_EQ(std::vector<std::string>{said}, Shown());
        }
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
        EXPECT_TRUE(list == ReadBytes(Path("house.rsc")));
        EXPECT_EQ(row.record, ReadBytes(Path(".house.prm.commit")));
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));

        pressCtrlS();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Raise the roof"));
        EXPECT_FALSE(std::filesystem::exists(Path(".house.prm.commit")));
    }
}

// What stands at the name of a save's record is no regular file (a FIFO, a
// device or a link to one, a socket, a folder): no save wrote it, and nothing
// waits on it. Ctrl+S says it is no regular file, naming it, and writes
// nothing; the open says the same, and that whether a save was cut off is not
// known while it stands, and keeps the open project. It stays as it is; once
// it is taken away the project saves again.
TEST_F(FileCommandsTest, NoRegularFileAtTheNameOfASavesRecordIsToldAsSuch)
{
    struct Row {
        const char* name;
        std::optional<test::SpecialFile> kind;   // none: a link to /dev/zero
        std::string words;                       // what is said to stand there
    };
    std::vector<Row> rows;
    for (const test::SpecialFileKind& special : test::kSpecialFiles)
        rows.push_back({special.name, special.kind, special.words});
    rows.push_back({"LinkToTheZeroDevice", std::nullopt, "a link to a device"});
    const std::string record = Path(".house.prm.commit");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenSavedHouse();
        const std::string project = ReadBytes(Path("house.prm")), list = ReadBytes(Path("house.rsc"));
        if (row.kind ? !test::MakeSpecialFile(*row.kind, record) : !std::filesystem::exists("/dev/zero")) continue;
        if (!row.kind) std::filesystem::create_symlink("/dev/zero", record);
        const mode_t type = test::FileTypeAt(record);
        RenameFirstTask("Raise the roof");
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{"The project could not be saved to <folder>/house.prm: "
                                           "<folder>/.house.prm.commit is " + row.words +
                                           ", not a regular file.\r\nThe file there is unchanged. | Error"},
                  Shown());
        g_ProjectDirty = 0;
        g_CommandLineFile = Path("house.prm");
        Answer({});
        OpenProjectFile();
        EXPECT_EQ(std::vector<std::string>{"The project file <folder>/house.prm was not opened: "
                                           "<folder>/.house.prm.commit is " + row.words +
                                           ", not a regular file; the project's saves "
                                           "keep their record under that name, so whether one of them was cut off "
                                           "is not known.\r\nRemove <folder>/.house.prm.commit to open the project."
                                           "\r\nThe open project is unchanged. | Error"},
                  Shown());
        EXPECT_EQ("Raise the roof", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_TRUE(project == ReadBytes(Path("house.prm")));
        EXPECT_TRUE(list == ReadBytes(Path("house.rsc")));
        EXPECT_EQ(type, test::FileTypeAt(record)) << "what stands there stays";
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));

        std::filesystem::remove_all(record);
        g_ProjectDirty = -1;
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Raise the roof"));
    }
}

// A save cut off between its renames (house.prm written, its list waiting as
// .house.rsc.tmp), whose record lost its closing line since. The open says
// how to get that save back, naming the hidden files in full. The user takes
// the obvious step instead, removing the record it calls damaged: the next
// open removes nothing and opens nothing, and says what waits and what either
// step opens; renaming the waiting list as it says opens that save whole.
TEST_F(FileCommandsTest, ASaveCutOffBetweenItsRenamesIsGotBackAfterItsRecordIsDamagedOrRemoved)
{
    const int steps = OpenHouseAndCountTheStepsOfASave();
    RenameFirstTask("Raise the roof");
    g_ResourceCount = 1;
    g_Resources[1].Name = FixedText("Crane", 30);
    g_ProjectDirty = -1;
    Answer({});
    {
        test::OneFailingStep failing(steps - 1);
        SaveProjectFile();   // the project file lands, its list waits
    }
    const std::string oldList = ReadBytes(Path("house.rsc")), newList = ReadBytes(Path(".house.rsc.tmp"));
    ASSERT_NE(oldList, newList);
    const std::string record = ReadBytes(Path(".house.prm.commit"));
    ASSERT_TRUE(record.ends_with("\r\nend"));
    WriteBytes(Path(".house.prm.commit"), record.substr(0, record.size() - 1));
    RenameFirstTask("Unsaved edit");
    const auto open = [this] {
        g_CommandLineFile = Path("house.prm");
        Answer({});
        OpenProjectFile();
    };
    open();
    EXPECT_EQ(std::vector<std::string>{
                  "The project file <folder>/house.prm was not opened: a save of it was cut off, and its record "
                  "<folder>/.house.prm.commit is damaged, so which resource list goes with the project file there is "
                  "not known.\r\nThe files of that save are kept; its resource list waits as <folder>/.house.rsc.tmp."
                  "\r\nTo open the project as that save left it, rename <folder>/.house.rsc.tmp to <folder>/house.rsc, "
                  "then remove <folder>/.house.prm.commit.\r\nThe open project is unchanged. | 0 | Error"},
              ShownWithButtons());
    std::filesystem::remove(Path(".house.prm.commit"));
    open();
    EXPECT_EQ(std::vector<std::string>{
                  "The project file <folder>/house.prm was not opened: a resource list waits as "
                  "<folder>/.house.rsc.tmp, left by a save of the project or a write of its resource list that was "
                  "cut off, and whether it goes with the project file there is not known.\r\n<folder>/.house.rsc.tmp "
                  "holds 1 resource and no common expenditures. <folder>/house.rsc holds no resources and no common "
                  "expenditures.\r\nTo open the project with that list, rename <folder>/.house.rsc.tmp to <folder>/house.rsc; to open it with the resource "
                  "list <folder>/house.rsc holds now, remove <folder>/.house.rsc.tmp.\r\nThe open project is "
                  "unchanged. | 0 | Error"},
              ShownWithButtons());
    EXPECT_EQ("Unsaved edit", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ(newList, ReadBytes(Path(".house.rsc.tmp")));
    EXPECT_EQ(oldList, ReadBytes(Path("house.rsc")));
    std::filesystem::rename(Path(".house.rsc.tmp"), Path("house.rsc"));
    open();
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ("Raise the roof", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ(1, g_ResourceCount);
    EXPECT_EQ("Crane", TrimRight(g_Resources[1].Name));
    EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));
}

// Another program opens the project while this one's save stands still before
// its step n (the commit file written, the renames to come), longer than a
// save takes: the open finishes the renames as it does for a stuck save. With
// g_ReplaceAfterTheOpen set, a third program then writes that file anew; when
// that is the project file, its resource list stands staged after it.
int g_OpenAtStep = 0;
const char* g_ReplaceAfterTheOpen = nullptr;
bool OpenByAnotherProgramAtChosenStep()
{
    if (++g_StepsTaken != g_OpenAtStep) return true;
    FinishInterruptedSave(g_ProjectDir + "house.prm", g_ProjectDir + "house.rsc", FolderLock(g_ProjectDir));
    if (g_ReplaceAfterTheOpen != nullptr) {
        const std::string path = g_ProjectDir + g_ReplaceAfterTheOpen;
        std::ofstream(path + ".other", std::ios::binary) << "another program's bytes";
        std::filesystem::rename(path + ".other", path);
        if (path.ends_with(".prm")) std::ofstream(g_ProjectDir + ".house.rsc.tmp", std::ios::binary) << "its list";
    }
    return true;
}

// When the files in place are the very ones the stopped save staged, that save
// succeeded: nothing is shown, the project is saved, and the next Save asks
// nothing. When another program wrote one of them anew after the open, the
// save says so, the project stays changed, and that program's files keep its
// bytes, the one it has staged too.
TEST_F(FileCommandsTest, SaveFinishedByAnotherProgramsOpenCountsAsSaved)
{
    const int steps = OpenHouseAndCountTheStepsOfASave();
    const int renameProjectFile = steps - 2, renameList = steps - 1;
    g_FolderLockPatience = 50;
    const std::string changed = " while the project was being saved to <folder>/house.prm, so that file does not "
                                "hold this save.\r\nSave again to write the project there. | Error";
    struct Row {
        const char* name;
        int openAt;
        const char* replaced;   // by a third program after the open
        std::vector<std::string> shown;
    } const rows[] = {
        {"OpenedBeforeTheProjectFileRename", renameProjectFile, nullptr, {}},
        {"OpenedBeforeTheListRename", renameList, nullptr, {}},
        {"ProjectFileWrittenAnewAfterTheOpen", renameProjectFile, "house.prm",
         {"Another program changed <folder>/house.prm" + changed}},
        {"ListWrittenAnewAfterTheOpen", renameList, "house.rsc", {"Another program changed <folder>/house.rsc" + changed}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
        RenameFirstTask(row.name);
        g_ProjectDirty = -1;
        g_StepsTaken = 0;
        g_OpenAtStep = row.openAt;
        g_ReplaceAfterTheOpen = row.replaced;
        g_BeforeFileStep = OpenByAnotherProgramAtChosenStep;
        Answer({});
        SaveProjectFile();
        g_BeforeFileStep = nullptr;
        EXPECT_EQ(row.shown, Shown());
        EXPECT_FALSE(std::filesystem::exists(Path(".house.prm.commit")));
        if (row.replaced != nullptr) {
            EXPECT_EQ(-1, g_ProjectDirty);
            EXPECT_EQ("another program's bytes", ReadBytes(Path(row.replaced)));
            if (std::string(row.replaced) == "house.prm") {
                EXPECT_EQ("its list", ReadBytes(Path(".house.rsc.tmp")));
                std::filesystem::remove(Path(".house.rsc.tmp"));
            }
            EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));
            continue;
        }
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find(row.name));
        const std::string saved = ReadBytes(Path("house.prm")), savedList = ReadBytes(Path("house.rsc"));
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown()) << "the file in place is the project's own";
        EXPECT_TRUE(saved == ReadBytes(Path("house.prm")));
        EXPECT_EQ(savedList, ReadBytes(Path("house.rsc")));
    }
}

// plan.prm (another project, two subprojects) and plan.qmx or plan.mpx lie in
// one folder; the import is named plan, but plan.prm is not its file: Save
// asks before it replaces it, as Save As does. Yes writes the import there,
// which then opens to the same bytes; No keeps the other project.
TEST_F(FileCommandsTest, SavingAnImportOverAnotherProjectFileAsksFirst)
{
    const std::string other = ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    FileSpecRecord mpx{Path("") , "plan", "mpx", "OK   "};
    ASSERT_TRUE(ExportMpx(mpx));
    WriteBytes(Path("plan.qmx"), "Map\r\nSurvey\r\n\tStakes\r\n");
    const struct {
        const char* name;
        const char* chosen;
        int answer;
    } rows[] = {{"OutlineKeptOnNo", "plan.qmx", kAnswerNo}, {"OutlineWrittenOnYes", "plan.qmx", kAnswerYes},
                {"MpxKeptOnNo", "plan.mpx", kAnswerNo}, {"MpxWrittenOnYes", "plan.mpx", kAnswerYes}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(Path("plan.prm"), other);
        g_ProjectDirty = 0;
        Answer({}, {row.chosen});
        OpenProjectFile();
        ASSERT_EQ("plan", g_ProjectName);
        Answer({row.answer});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{"<folder>/plan.prm already exists.\r\nDo you want to replace it? | 260 | Save As"},
                  ShownWithButtons());
        if (row.answer == kAnswerNo) {
            EXPECT_EQ(other, ReadBytes(Path("plan.prm")));
            EXPECT_EQ(-1, g_ProjectDirty);
            continue;
        }
        EXPECT_EQ(1, g_SubprojectCount);
        const std::string saved = ReadBytes(Path("plan.prm"));
        EXPECT_NE(other, saved);
        Answer({});
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown()) << "now it is the project's own file";
        ASSERT_EQ("", ReadProjectFile(Path("plan.prm"), 0));
        ASSERT_EQ("", WriteProjectFile(Path("plan.prm")));
        EXPECT_TRUE(saved == ReadBytes(Path("plan.prm")));
    }
}

// plan.prm is another program's, marked in use by it or not, beside plan.mpx,
// and Indicate File In Use is on. The import of plan.mpx is named plan, but no
// file is its own: the import, the mark set again when the close of the
// project list is given up (its save declined), and the exit each leave
// plan.prm byte for byte.
TEST_F(FileCommandsTest, AnImportOnlyRecordsItsInUseMark)
{
    struct Row {
        const char* name;
        bool marked;   // by the program whose file it is
    } const rows[] = {{"UnmarkedFile", false}, {"MarkedFile", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh program in a fresh folder: Exit ends the one before
        SetUp();
        g_IndicateFileInUse = -1;
        FileSpecRecord mpx{Path(""), "plan", "mpx", "OK   "};
        ASSERT_TRUE(ExportMpx(mpx));
        std::string other = ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm");
        if (row.marked) other.insert(other.find("\r\n"), "--FILE_IN_USE");
        WriteBytes(Path("plan.prm"), other);
        Answer({}, {"plan.mpx"});
        OpenProjectFile();
        ASSERT_EQ("plan", g_ProjectName);
        EXPECT_TRUE(other == ReadBytes(Path("plan.prm"))) << "imported";
        Answer({kAnswerYes, kAnswerNo});
        EXPECT_FALSE(CloseSummaryForm());
        EXPECT_EQ((std::vector<std::string>{"Save Changes to plan ? | Save?",
                                            "<folder>/plan.prm already exists.\r\nDo you want to replace it? | Save As"}),
                  Shown());
        EXPECT_TRUE(other == ReadBytes(Path("plan.prm"))) << "marked again";
        Answer({kAnswerNo});
        ExitFromSummary();
        EXPECT_EQ(std::vector<std::string>{"Save Changes to plan ? | Save?"}, Shown());
        EXPECT_EQ(0, services->endedWithCode);
        EXPECT_TRUE(other == ReadBytes(Path("plan.prm"))) << "left";
    }
}

// A FIFO (or any name that is no regular file) opened as a project, an MPX,
// CSV or outline file: refused at once with "Cannot Open File"; as its
// resource list, refused saying so; the open project as it was; nothing waits
// for a writer. The project's Save then writes the same file as before.
TEST_F(FileCommandsTest, NamesThatAreNoRegularFileAreRefusedWithoutWaiting)
{
    OpenSavedHouse();
    RenameFirstTask("Frame the walls");
    Answer({});
    SaveProjectFile();
    const std::string house = ReadBytes(Path("house.prm"));
    ::alarm(20);   // a read that waited would hang here: end the test program instead
    for (const char* name : {"pipe.prm", "pipe.csv", "pipe.mpx", "pipe.qmx"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(0, ::mkfifo(Path(name).c_str(), 0644));
        Answer({}, {name});
        OpenProjectFile();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(0u, services->messages[0].prompt.find("Cannot Open File\r\n")) << services->messages[0].prompt;
        EXPECT_EQ("house", g_ProjectName);
        EXPECT_EQ("Frame the walls", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    }
    // A resource list that is a FIFO: the project is not opened with lists not its own.
    WriteBytes(Path("lists.prm"), house);
    ASSERT_EQ(0, ::mkfifo(Path("lists.rsc").c_str(), 0644));
    Answer({}, {"lists.prm"});
    OpenProjectFile();
    ::alarm(0);
    EXPECT_EQ((std::vector<std::string>{"The project file <folder>/lists.prm was not opened.\r\nThe resource list file "
                                        "<folder>/lists.rsc is a FIFO (named pipe), not a regular file.\r\nThe open "
                                        "project is unchanged. | Error"}),
              Shown());
    EXPECT_EQ("house", g_ProjectName);
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    g_ProjectDirty = -1;
    Answer({});
    SaveProjectFile();
    EXPECT_TRUE(house == ReadBytes(Path("house.prm")));
}

}  // namespace
}  // namespace tw
