// Three copies of the program on one project file: this test's own (A), and
// tw_other_program (C, which opens, changes and saves; B, which only opens)
// as processes of their own. A's save stands still at one of its file steps
// for longer than the others wait for its folder, as on a suspended laptop or
// a stalled network disk, while C opens and saves; then A goes on, and B opens
// what is on disk. Each save names the first task and the one resource after
// its program, so that a pair from two saves shows.
#include "files/FileCommands.h"

#include "app/WindowNames.h"
#include "files/ExportControls.h"
#include "files/SubprojectExport.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/TextFiles.h"
#include "start/Startup.h"
#include "store/FileSetCommit.h"

#include "FileFaults.h"
#include "SharedFileChange.h"
#include "TestSupport.h"
#include "store/ProjectFileSamples.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

extern char** environ;

namespace tw {
namespace {

// One run of tw_other_program, started at once and read when it ends.
class OtherProgram {
public:
    // standAtStep, standMilliseconds: where and how long it stands still (and
    // then is killed there when that is killAtStep too); thenStandAtStep: a
    // later step where it stands still as long again.
    OtherProgram(const std::string& folder, const std::string& project, const std::string& name, int patience,
                 int killAtStep = 0, int standAtStep = 0, int standMilliseconds = 0, int thenStandAtStep = 0)
    {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tw_other_program";
        std::string standAt = std::to_string(standAtStep);
        if (thenStandAtStep != 0) standAt += "," + std::to_string(thenStandAtStep);
        std::vector<std::string> args{program, folder, project, name, std::to_string(patience), std::to_string(killAtStep),
                                      standAt, std::to_string(standMilliseconds)};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_ = out[0];
    }
    ~OtherProgram() { Finish(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Waits until it has printed `text`; false when it ended first.
    bool WaitFor(const std::string& text)
    {
        while (printed_.find(text) == std::string::npos)
            if (!ReadSome()) return false;
        return true;
    }

    // Waits for its end: what it printed, or "killed" when it was killed.
    std::string Finish()
    {
        if (output_ >= 0) {
            while (ReadSome()) {
            }
            ::close(output_);
            output_ = -1;
        }
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) printed_ = "killed";
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) printed_ += "ended with " + std::to_string(status);
        }
        return printed_;
    }

private:
    bool ReadSome()
    {
        char buffer[4096];
        const ssize_t n = output_ < 0 ? 0 : ::read(output_, buffer, sizeof buffer);
        if (n > 0) printed_.append(buffer, static_cast<size_t>(n));
        return n > 0;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string printed_;
};

// The number after `key` ("steps ", "opened ") in a run's output.
int NumberAfter(const std::string& printed, const std::string& key)
{
    const size_t at = printed.find("\n" + key);
    return at == std::string::npos ? -1 : std::stoi(printed.substr(at + 1 + key.size()));
}
int StepsOf(const std::string& printed) { return NumberAfter(printed, "steps "); }

// A's file steps run this before each one; a test sets what it does.
int g_StepsTaken = 0;
std::function<void(int)> g_AtStep;
bool TakeStep()
{
    ++g_StepsTaken;
    if (g_AtStep) g_AtStep(g_StepsTaken);
    return true;
}

// This test's program runs this as it opens a file to read it.
std::function<void(const std::string&)> g_AtRead;
void ReadFile(const std::string& path)
{
    if (g_AtRead) g_AtRead(path);
}

class SharedProjectFileTest : public test::ProgramFolderTest {
protected:
    static constexpr int kShortPatience = 100;   // milliseconds the others wait for A's folder

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
        g_FolderLockPatience = kShortPatience;
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = "house";
        g_OpenFileStamp.reset();
        test::NameTheProject("First");
        SaveProjectFile();
        ASSERT_TRUE(services->messages.empty());
        std::filesystem::remove_all(Path("backup"));
    }
    void TearDown() override
    {
        g_BeforeFileStep = nullptr;
        g_AtStep = nullptr;
        g_BeforeFileRead = nullptr;
        g_AtRead = nullptr;
        ProgramFolderTest::TearDown();
    }
    // A's save of its change over the file as it now stands, with `atStep`
    // run before each of its file steps; what A showed, as "prompt | title".
    std::vector<std::string> SaveA(std::function<void(int)> atStep)
    {
        test::NameTheProject("A");
        g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
        services->messages.clear();
        g_StepsTaken = 0;
        g_AtStep = std::move(atStep);
        g_BeforeFileStep = TakeStep;
        SaveProjectFile();
        g_BeforeFileStep = nullptr;
        g_AtStep = nullptr;
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
        return shown;
    }
    // The file steps of A's project file and resource list; the last three are
    // the renames of the two and the removal of the commit file.
    int StepsOfASave()
    {
        test::NameTheProject("A");
        g_StepsTaken = 0;
        g_BeforeFileStep = TakeStep;
        EXPECT_EQ("", WriteProjectFile(Path("house.prm")));
        g_BeforeFileStep = nullptr;
        return g_StepsTaken;
    }
    OtherProgram* StartC(int patience, int killAtStep = 0)
    {
        c_ = std::make_unique<OtherProgram>(Path("c"), Path("house.prm"), "C", patience, killAtStep);
        return c_.get();
    }
    // What B finds on opening the file: its first task and its resources.
    std::string OpenB(const std::string& name = "house.prm")
    {
        OtherProgram b(Path("b"), Path(name), "", kShortPatience);
        const std::string printed = b.Finish();
        return printed.substr(0, printed.find("dirty "));
    }
    static std::string PairOf(const std::string& name) { return "task " + name + "\nresource " + name + "\n"; }
    std::string Refused() const
    {
        return "message Another program is saving files in " + folder_.string() + ", so the project was not saved to " +
               Path("house.prm") +
               ".\\nSave again when that program is done, or use Save As to save the project in another folder. | Error";
    }
    std::vector<std::string> TemporaryFiles() const
    {
        std::vector<std::string> names = test::TemporaryFilesIn(Path(""));
        if (std::filesystem::exists(Path(".house.prm.commit"))) names.push_back(".house.prm.commit");
        return names;
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
        return shown;
    }
    std::string ChangedOnDisk(const std::string& name) const
    {
        return Path(name) + " was changed on disk since it was opened. Replace it with this project? | Warning";
    }

    std::unique_ptr<OtherProgram> c_;
};

// A stands still before each of its file steps in turn (among them the
// rename of its commit file, of the project file and of its resource list)
// while C opens, changes and saves. C's save finds the folder held and says
// so, keeping its change; A's save lands whole and says nothing; B opens A's
// pair, and no staged or commit file is left.
TEST_F(SharedProjectFileTest, ASaveStalledWhileAnotherProgramSavesLandsWholeAndTheOtherIsTold)
{
    const int steps = StepsOfASave();
    ASSERT_GE(steps, 6);
    for (int stall = 1; stall <= steps; ++stall) {
        SCOPED_TRACE("A stands still before its step " + std::to_string(stall));
        std::string printedByC;
        const std::vector<std::string> shownByA = SaveA([&](int step) {
            if (step == stall) printedByC = StartC(kShortPatience)->Finish();
        });
        EXPECT_EQ(std::vector<std::string>{}, shownByA);
        EXPECT_EQ(0, g_ProjectDirty);
        EXPECT_NE(std::string::npos, printedByC.find(Refused())) << printedByC;
        EXPECT_NE(std::string::npos, printedByC.find("dirty -1")) << printedByC;
        EXPECT_EQ(PairOf("A"), OpenB());
        EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
    }
}

// C is killed at each of its file steps while A stands still before the
// rename of its commit file, of its project file or of its resource list (C's
// open finishing A's renames): A's save lands whole all the same.
TEST_F(SharedProjectFileTest, AnotherProgramKilledWhileASaveStandsStillLeavesThatSaveWhole)
{
    const int steps = StepsOfASave();
    for (int stall : {steps - 3, steps - 2, steps - 1}) {
        int stepsOfC = 0;
        SaveA([&](int step) {
            if (step == stall) stepsOfC = StepsOf(StartC(kShortPatience)->Finish());
        });
        ASSERT_GE(stepsOfC, 0);
        for (int kill = 1; kill <= stepsOfC; ++kill) {
            SCOPED_TRACE("A before its step " + std::to_string(stall) + ", C killed at its step " + std::to_string(kill));
            std::string printedByC;
            const std::vector<std::string> shownByA = SaveA([&](int step) {
                if (step == stall) printedByC = StartC(kShortPatience, kill)->Finish();
            });
            EXPECT_EQ("killed", printedByC);
            EXPECT_EQ(std::vector<std::string>{}, shownByA);
            EXPECT_EQ(PairOf("A"), OpenB());
        }
    }
}

// C is killed at each file step of its own save (A's save over): B opens a
// whole pair, A's or C's, and the next save of A finds nothing in its way.
TEST_F(SharedProjectFileTest, AnotherProgramKilledAtAnyStepOfItsSaveLeavesAWholePair)
{
    EXPECT_EQ(std::vector<std::string>{}, SaveA(nullptr));
    const int stepsOfC = StepsOf(StartC(kShortPatience)->Finish());
    ASSERT_GE(stepsOfC, 3);
    for (int kill = 1; kill <= stepsOfC; ++kill) {
        SCOPED_TRACE("C killed at its step " + std::to_string(kill));
        EXPECT_EQ(std::vector<std::string>{}, SaveA(nullptr));
        EXPECT_EQ("killed", StartC(kShortPatience, kill)->Finish());
        const std::string found = OpenB();
        EXPECT_TRUE(found == PairOf("A") || found == PairOf("C")) << found;
        EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
    }
}

// A stands still for less than C waits: C's open and save wait for A's save
// to end, and then C's save is the one on disk; both are told nothing.
TEST_F(SharedProjectFileTest, ASaveStalledBrieflyIsWaitedForByTheOthersSave)
{
    const int steps = StepsOfASave();
    OtherProgram* c = nullptr;
    const std::vector<std::string> shownByA = SaveA([&](int step) {
        if (step != steps - 2) return;
        c = StartC(10000);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    EXPECT_EQ(std::vector<std::string>{}, shownByA);
    ASSERT_NE(nullptr, c);
    const std::string printedByC = c->Finish();
    EXPECT_EQ(std::string::npos, printedByC.find("message ")) << printedByC;
    EXPECT_NE(std::string::npos, printedByC.find("dirty 0")) << printedByC;
    EXPECT_EQ(PairOf("C"), OpenB());
}

// C, this test's program, has the file open when A, a program of its own,
// opens and saves it. A's save stands still before one of its file steps,
// holding the folder, while C's Save (or Exit, Yes to saving) begins and waits
// for the folder; then A goes on, or is killed where it stood (and C's save
// finishes A's commit once that is complete). A save of A's that landed is
// replaced only after C's user is asked; one that never landed is no change,
// and C saves without a question.
//
//   A  |open|stage .prm .rsc|commit file|rename .prm|rename .rsc|drop commit|
//                                       ^ killed from here on: A's save lands
TEST_F(SharedProjectFileTest, ASaveLandingWhileAnotherWaitsForTheFolderIsReplacedOnlyAfterAsking)
{
    struct Row {
        const char* name;
        bool killed;   // A is killed where it stood, else it goes on
        bool exits;    // C's command: Exit, else Save
        int answer;    // C's answer to the question about A's save
    } const rows[] = {
        {"AGoesOnCSavesAndKeepsIt", false, false, kAnswerNo},
        {"AGoesOnCSavesAndReplacesIt", false, false, kAnswerYes},
        {"AKilledCSavesAndKeepsIt", true, false, kAnswerNo},
        {"AKilledCSavesAndReplacesIt", true, false, kAnswerYes},
        {"AGoesOnCExitsAndKeepsIt", false, true, kAnswerNo},
    };
    constexpr int kLongPatience = 10000;
    constexpr int kStandMilliseconds = 200;
    const int stepsOfTheSave = StepsOfASave();
    const int stepsOfTheOpen = NumberAfter(OtherProgram(Path("a"), Path("house.prm"), "A", kLongPatience).Finish(), "opened ");
    ASSERT_GE(stepsOfTheOpen, 0);
    const std::string question =
        Path("house.prm") + " was changed on disk since it was opened. Replace it with this project? | Warning";
    for (const Row& row : rows) {
        for (int stand = 1; stand <= stepsOfTheSave; ++stand) {
            SCOPED_TRACE(std::string(row.name) + ", A stands before step " + std::to_string(stand) + " of its save");
            const bool lands = !row.killed || stand >= stepsOfTheSave - 2;
            test::NameTheProject("C");
            g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
            services->messages.clear();
            services->answers = row.exits ? std::deque<int>{kAnswerYes, row.answer} : std::deque<int>{row.answer};
            std::filesystem::remove_all(Path("a"));   // a killed A leaves its program folder, which its next open would use
            const int at = stepsOfTheOpen + stand;
            OtherProgram a(Path("a"), Path("house.prm"), "A", kLongPatience, row.killed ? at : 0, at, kStandMilliseconds);
            ASSERT_TRUE(a.WaitFor("standing\n")) << a.Finish();
            g_FolderLockPatience = kLongPatience;
            if (row.exits) ExitFromSummary();
            else SaveProjectFile();
            g_FolderLockPatience = kShortPatience;
            const std::string printedByA = a.Finish();
            EXPECT_EQ(row.killed, printedByA == "killed") << printedByA;
            std::vector<std::string> shown;
            for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
            std::vector<std::string> expected;
            if (row.exits) expected.push_back("Save Changes to house ? | Save?");
            if (lands) expected.push_back(question);
            EXPECT_EQ(expected, shown);
            const bool replaced = !lands || row.answer == kAnswerYes;
            EXPECT_EQ(replaced ? 0 : -1, g_ProjectDirty);
            EXPECT_EQ(PairOf(replaced ? "C" : "A"), OpenB());
            EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
        }
    }
}

// C opens the file while A's save holds the folder for longer than C waits
// (A stands before the first step of its save), so C reads the file as it was
// before A's save; A's save lands while C waits to mark the file in use, and C
// leaves A's file as it is: it marks only the file it read. C's Save then asks
// before it replaces A's save.
//
//   A  |open|stands still . . . . . . . . . . |save lands|
//   C            |waits for the folder|reads|waits . . . . |leaves it|   Save: asks
TEST_F(SharedProjectFileTest, AnOpenThatReadTheFileBeforeAnotherSaveLandedAsksAtItsSave)
{
    constexpr int kPatience = 1000;
    constexpr int kStandMilliseconds = 1500;
    const int stepsOfTheOpen =
        NumberAfter(OtherProgram(Path("a"), Path("house.prm"), "", kPatience).Finish(), "opened ");
    ASSERT_GE(stepsOfTheOpen, 0);
    g_IndicateFileInUse = -1;
    g_FolderLockPatience = kPatience;
    OtherProgram a(Path("a"), Path("house.prm"), "Alder", kPatience, 0, stepsOfTheOpen + 1, kStandMilliseconds);
    ASSERT_TRUE(a.WaitFor("standing\n")) << a.Finish();
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    ASSERT_EQ("First", TrimRight(GetTask(g_SubprojectFiles, 1).Name)) << "C read the file as it was before A's save";
    a.Finish();
    ASSERT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Alder")) << "A's save landed";
    EXPECT_EQ(std::string::npos, ReadBytes(Path("house.prm")).find("FILE_IN_USE")) << "C left A's file unmarked";
    test::NameTheProject("Cedar");
    services->messages.clear();
    services->answers = {kAnswerNo};
    SaveProjectFile();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(Path("house.prm") + " was changed on disk since it was opened. Replace it with this project?",
              services->messages[0].prompt);
    EXPECT_EQ(kYesNo | kDefaultButton2, services->messages[0].buttons) << "Enter keeps the file not seen";
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_NE(std::string::npos, ReadBytes(Path("house.prm")).find("Alder"));
}

// A's export of a subproject, or deletion of one, writes its file, but the
// file cannot be read back (the work files cannot grow), so A's project is
// put back. C saved the project file since A opened it, or nobody did (with
// the files marked in use, which A rewrites on the way). A's next Save asks
// before it replaces C's save, and only then.
TEST_F(SharedProjectFileTest, AFailedReadBackKeepsTheStampTheProgramHad)
{
    struct Row {
        const char* name;
        bool exporting;
        bool otherSaves;   // C saves, else nobody does and the files carry the in-use mark
    } const rows[] = {
        {"ExportAfterAnotherSave", true, true},
        {"DeletionAfterAnotherSave", false, true},
        {"ExportAloneWithMarks", true, false},
        {"DeletionAloneWithMarks", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"house.prm", "house.rsc", "part.prm", "part.rsc"}) std::filesystem::remove(Path(name));
        g_OpenFileStamp.reset();
        g_IndicateFileInUse = row.otherSaves ? 0 : -1;
        test::BuildSampleProject(2, 3, 0);
        test::NameTheProject("First");
        SaveProjectFile();
        MarkOpenFile(g_IndicateFileInUse);
        std::filesystem::remove_all(Path("backup"));
        std::string savedByC;
        if (row.otherSaves) {
            StartC(kShortPatience)->Finish();
            savedByC = OpenB();
            ASSERT_EQ(0u, savedByC.find(PairOf("C"))) << savedByC;
        }
        std::filesystem::create_directory(Path(".project-read.tmp"));   // where the read-back stages the file
        row.exporting ? ExportSubprojectsDialog() : DeleteSubprojectsDialog();
        Form(kExportForm)[ControlName(kSubprojectBox, 0)].checked = row.exporting;
        Form(kExportForm)[ControlName(kSubprojectBox, 1)].checked = !row.exporting;
        services->messages.clear();
        services->fileAnswers = {Path("part.prm")};
        FireEvent(kExportForm, kContinueButton, EventKind::Click);
        std::filesystem::remove(Path(".project-read.tmp"));
        ASSERT_EQ(1u, services->messages.size());
        // The exported file is the user's; the deletion's is the program's working copy.
        const char* told = row.exporting ? "was not opened" : "could not be read back";
        EXPECT_NE(std::string::npos, services->messages[0].prompt.find(told)) << services->messages[0].prompt;
        ASSERT_EQ("house", g_FileName);
        ASSERT_EQ(2, g_SubprojectCount);
        services->messages.clear();
        services->answers = {kAnswerNo};
        SaveProjectFile();
        const std::vector<std::string> asked = row.otherSaves ? std::vector<std::string>{ChangedOnDisk("house.prm")}
                                                              : std::vector<std::string>{};
        EXPECT_EQ(asked, Shown());
        if (row.otherSaves) {
            EXPECT_EQ(savedByC, OpenB());
        }
    }
}

// A's Save As writes new.prm while C waits for the folder to open and save
// its own copy of it; C's save lands as soon as A lets go of the folder. Save
// As took the stamp of A's own file, so A's next Save asks before it replaces
// C's save.
TEST_F(SharedProjectFileTest, ASaveLandingJustAfterASaveAsIsAskedAbout)
{
    std::filesystem::copy_file(Path("house.prm"), Path("new.prm"));
    std::filesystem::copy_file(Path("house.rsc"), Path("new.rsc"));
    test::NameTheProject("A");
    std::unique_ptr<OtherProgram> c;
    g_StepsTaken = 0;
    g_AtStep = [&](int step) {
        if (step == 1) c = std::make_unique<OtherProgram>(Path("c"), Path("new.prm"), "C", 10000);
    };
    g_BeforeFileStep = TakeStep;
    services->fileAnswers = {Path("new.prm")};
    services->messages.clear();
    SaveProjectAs();
    g_BeforeFileStep = nullptr;
    g_AtStep = nullptr;
    ASSERT_EQ(-1, g_SaveAsDone);
    ASSERT_EQ("new", g_FileName);
    ASSERT_NE(nullptr, c);
    const std::string printedByC = c->Finish();
    ASSERT_NE(std::string::npos, printedByC.find("dirty 0")) << printedByC;
    services->messages.clear();
    services->answers = {kAnswerNo};
    SaveProjectFile();
    EXPECT_EQ(std::vector<std::string>{ChangedOnDisk("new.prm")}, Shown());
    EXPECT_EQ(PairOf("C"), OpenB("new.prm"));
}

// A opens the file while C saves it: C's save lands during A's open, once A
// has read the project file and its resource list. A shows the pair it read,
// one save's, and its next Save asks before it replaces C's save.
TEST_F(SharedProjectFileTest, ASaveLandingWhileTheFileIsOpenedLeavesTheOpenOnePairAndAChange)
{
    test::NameTheProject("Other");
    std::string printedByC;
    const std::string error = ReadProjectFile(Path("house.prm"), 0, [&] {
        printedByC = OtherProgram(Path("c"), Path("house.prm"), "C", kShortPatience).Finish();
    });
    ASSERT_EQ("", error);
    ASSERT_NE(std::string::npos, printedByC.find("dirty 0")) << printedByC;
    ASSERT_EQ(PairOf("C"), OpenB());
    EXPECT_EQ("First", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    ASSERT_EQ(1, g_ResourceCount);
    EXPECT_EQ("First", TrimRight(g_Resources[1].Name));
    g_OpenFileStamp = g_ReadFileStamp;
    services->messages.clear();
    services->answers = {kAnswerNo};
    SaveProjectFile();
    EXPECT_EQ(std::vector<std::string>{ChangedOnDisk("house.prm")}, Shown());
    EXPECT_EQ(PairOf("C"), OpenB());
}

// C's save is killed once its commit file is complete, before its renames. A
// opens the file, and the renames its open makes for C's save meet a passing
// disk error. Where only the resource list's rename fails, A shows C's save
// whole, and its Save, which finishes C's commit, keeps C's resource list.
// Where the project file's own rename fails, nothing of C's save is shown,
// neither its project file nor its staged list: A shows the pair before it
// and says that C's save waits for the next open; A's Save then finishes C's
// save and asks before it replaces what A never saw.
TEST_F(SharedProjectFileTest, AnOpenThatCannotFinishAKilledSaveShowsOneSavesPairAndSaysWhich)
{
    struct Row {
        const char* name;
        int failingStep;     // of A's open: 1 the project file's rename, 2 the list's
        const char* shown;   // whose pair A shows
        bool told;
    } const rows[] = {
        {"OnlyTheListsRenameFails", 2, "C", false},
        {"TheProjectFilesRenameFails", 1, "First", true},
    };
    const int stepsOfTheSave = StepsOfASave();
    const int stepsOfTheOpen = NumberAfter(StartC(kShortPatience)->Finish(), "opened ");
    ASSERT_GE(stepsOfTheOpen, 0);
    const std::string told = "A save of " + Path("house.prm") + " was cut off before it was finished, and it cannot "
                             "be finished now: Input/output error.\r\nThe project opens as it was before that save; "
                             "the next open of the project finishes that save and shows it. | Warning";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::NameTheProject("First");
        ASSERT_EQ("", WriteProjectFile(Path("house.prm")));
        const std::string firstFile = ReadBytes(Path("house.prm")), firstList = ReadBytes(Path("house.rsc"));
        std::filesystem::remove_all(Path("c"));
        // killed before the first rename of its save, once its commit file is complete
        ASSERT_EQ("killed", StartC(kShortPatience, stepsOfTheOpen + stepsOfTheSave - 2)->Finish());
        ASSERT_TRUE(std::filesystem::exists(Path(".house.prm.commit")));
        services->messages.clear();
        g_CommandLineFile = Path("house.prm");
        {
            test::OneFailingStep failing(row.failingStep);
            OpenProjectFile();
        }
        ASSERT_EQ(row.failingStep == 1, firstFile == ReadBytes(Path("house.prm"))) << "C's project file in place";
        ASSERT_EQ(firstList, ReadBytes(Path("house.rsc"))) << "beside the resource list before it";
        EXPECT_EQ(row.told ? std::vector<std::string>{told} : std::vector<std::string>{}, Shown());
        EXPECT_EQ(row.shown, TrimRight(GetTask(g_SubprojectFiles, 1).Name));
        ASSERT_EQ(1, g_ResourceCount);
        EXPECT_EQ(row.shown, TrimRight(g_Resources[1].Name));
        services->messages.clear();
        services->answers = {kAnswerNo};
        SaveProjectFile();
        EXPECT_EQ(row.told ? std::vector<std::string>{ChangedOnDisk("house.prm")} : std::vector<std::string>{}, Shown());
        EXPECT_EQ(PairOf("C"), OpenB());
        EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
    }
}

// C's save is killed between its renames: its project file is in place, its
// resource list waits staged, listed in its commit file. A, which read the
// pair before C's save, saves, and the rename that would finish C's save
// fails (a passing disk error, or a folder standing at the list's name, which
// is never replaced). A's
// save stops at once with the reason, before any question about C's project
// file, and A stays changed. Once that rename can be made, A's Save finishes
// C's save and asks before it replaces it.
TEST_F(SharedProjectFileTest, ASaveThatCannotFinishAKilledSaveStopsBeforeAskingAboutAChange)
{
    struct Row {
        const char* name;
        bool folderAtTheList;   // else the rename meets a passing disk error
        std::string reason;
    } const rows[] = {
        {"APassingDiskError", false, "Input/output error"},
        {"AFolderWhereTheListGoes", true, Path("house.rsc") + " is a folder, not a regular file"},
    };
    const int stepsOfTheSave = StepsOfASave();
    const int stepsOfTheOpen = NumberAfter(StartC(kShortPatience)->Finish(), "opened ");
    ASSERT_GE(stepsOfTheOpen, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::NameTheProject("First");
        ASSERT_EQ("", WriteProjectFile(Path("house.prm")));
        g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
        std::filesystem::remove_all(Path("c"));
        // killed before the rename of its resource list, its project file renamed
        ASSERT_EQ("killed", StartC(kShortPatience, stepsOfTheOpen + stepsOfTheSave - 1)->Finish());
        ASSERT_TRUE(std::filesystem::exists(Path(".house.prm.commit")));
        if (row.folderAtTheList) {
            std::filesystem::remove(Path("house.rsc"));
            std::filesystem::create_directory(Path("house.rsc"));
        }
        test::NameTheProject("A");
        services->messages.clear();
        {
            std::optional<test::OneFailingStep> failing;
            if (!row.folderAtTheList) failing.emplace(1);   // the rename of C's list is the save's first step
            SaveProjectFile();
        }
        // The disk error stops the first rename C's commit file lists, that of
        // its project file; the folder stops the rename onto its list, which is named.
        const std::string stopped = row.folderAtTheList ? ", because " + Path("house.rsc") + " could not be written: " : ": ";
        EXPECT_EQ(std::vector<std::string>{"The project could not be saved to " + Path("house.prm") + stopped + row.reason +
                                           ".\r\nThe " + (row.folderAtTheList ? "project " : "") +
                                           "file there is unchanged. | Error"},
                  Shown());
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_TRUE(std::filesystem::exists(Path(".house.prm.commit")));
        if (row.folderAtTheList) std::filesystem::remove(Path("house.rsc"));
        services->messages.clear();
        services->answers = {kAnswerNo};
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{ChangedOnDisk("house.prm")}, Shown());
        EXPECT_EQ(-1, g_ProjectDirty);
        EXPECT_EQ(PairOf("C"), OpenB());
        EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
    }
}

// B, this test's program, opens the project while A, a program of its own,
// saves it and holds the folder past B's wait. A stands still twice: before
// its commit file is in place, so that B finds no save to finish and reads
// without the folder, and again between the rename of its project file and
// that of its resource list, which it reaches as B starts reading. B never
// shows A's project file beside the list before it: it reads again and shows
// A's save whole, also where it cannot rename A's list itself (every file step
// of its open fails) and reads the list A staged. A is told nothing; B's next
// Save asks nothing and keeps A's resource list.
//
//   A  |open|stage|stands . . . . . .|commit file|.prm|stands . . . . . . . . .|.rsc|
//   B        |waits for the folder|no save to finish|reads .prm .rsc, again|    Save
TEST_F(SharedProjectFileTest, AnOpenPastItsWaitNeverShowsAPairThatNoSaveWrote)
{
    struct Row {
        const char* name;
        bool stepsFail;   // every file step of B's open
    } const rows[] = {
        {"TheOpenFinishesTheStuckSave", false},
        {"TheOpenCannotRenameAnything", true},
    };
    constexpr int kStandMilliseconds = 1500;
    const int stepsOfTheSave = StepsOfASave();
    const int stepsOfTheOpen =
        NumberAfter(OtherProgram(Path("a"), Path("house.prm"), "", kShortPatience).Finish(), "opened ");
    ASSERT_GE(stepsOfTheOpen, 0);
    // The commit file's rename, and the resource list's.
    const int commitFileInPlace = stepsOfTheOpen + stepsOfTheSave - 3, listInPlace = stepsOfTheOpen + stepsOfTheSave - 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::NameTheProject("First");
        ASSERT_EQ("", WriteProjectFile(Path("house.prm")));
        std::filesystem::remove_all(Path("a"));
        OtherProgram a(Path("a"), Path("house.prm"), "A", kShortPatience, 0, commitFileInPlace, kStandMilliseconds,
                       listInPlace);
        ASSERT_TRUE(a.WaitFor("standing\n")) << a.Finish();
        int opens = 0;
        g_AtRead = [&](const std::string& path) {
            // The second open of the file is its read, after the wait for the folder.
            if (path == Path("house.prm") && ++opens == 2) {
                EXPECT_TRUE(a.WaitFor("standing\nstanding\n"));
            }
        };
        g_BeforeFileRead = ReadFile;
        services->messages.clear();
        g_CommandLineFile = Path("house.prm");
        {
            std::optional<test::DiskFullFromStep> failing;
            if (row.stepsFail) failing.emplace(1);
            OpenProjectFile();
        }
        g_BeforeFileRead = nullptr;
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_EQ("A", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
        ASSERT_EQ(1, g_ResourceCount);
        EXPECT_EQ("A", TrimRight(g_Resources[1].Name));
        const std::string printedByA = a.Finish();
        EXPECT_EQ(std::string::npos, printedByA.find("message ")) << printedByA;
        EXPECT_NE(std::string::npos, printedByA.find("dirty 0")) << printedByA;
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText("B", kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        StoreSubproject(g_CurrentSubproject);
        g_ProjectDirty = -1;
        SaveProjectFile();
        EXPECT_EQ(std::vector<std::string>{}, Shown());
        EXPECT_EQ("task B\nresource A\n", OpenB());
        EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
    }
}

// Another program holds the folder past the open's wait and writes the
// resource list anew each time the open reads the project file: the open
// never finds the pair still, refuses to show it, and says why; the open
// project stays as it was.
TEST_F(SharedProjectFileTest, AnOpenWhoseFilesKeepChangingPastItsWaitIsRefused)
{
    test::NameTheProject("Other");
    g_ProjectDirty = 0;
    const int other = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
    const std::string list = ReadBytes(Path("house.rsc"));
    g_AtRead = [&](const std::string& path) {
        if (path != Path("house.prm")) return;
        std::filesystem::remove(Path("house.rsc"));
        WriteBytes(Path("house.rsc"), list);
    };
    g_BeforeFileRead = ReadFile;
    services->messages.clear();
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    g_BeforeFileRead = nullptr;
    ::close(other);
    EXPECT_EQ(std::vector<std::string>{"Another program is saving files in " + folder_.string() +
                                       ", so the project file " + Path("house.prm") +
                                       " was not opened.\r\nOpen it again when that program is done.\r\n"
                                       "The open project is unchanged. | Error"},
              Shown());
    EXPECT_EQ("Other", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ("Other", TrimRight(g_Resources[1].Name));
}

// C starts its save while this program's open reads between the project file
// and its resource list. The open holds the folder from the one read to the
// other, so C's save waits for it and is refused after its wait, and the open
// shows the pair it read.
TEST_F(SharedProjectFileTest, AnOpenHoldsTheFolderFromItsProjectFileToItsResourceList)
{
    std::string printedByC;
    g_AtRead = [&](const std::string& path) {
        if (path == Path("house.rsc") && printedByC.empty()) printedByC = StartC(kShortPatience)->Finish();
    };
    g_BeforeFileRead = ReadFile;
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    g_BeforeFileRead = nullptr;
    EXPECT_NE(std::string::npos, printedByC.find(Refused())) << printedByC;
    EXPECT_EQ(std::vector<std::string>{}, Shown());
    EXPECT_EQ("First", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    ASSERT_EQ(1, g_ResourceCount);
    EXPECT_EQ("First", TrimRight(g_Resources[1].Name));
    EXPECT_EQ(PairOf("First"), OpenB());
}

// A's Save meets C's save and asks; while the question is up, C saves again.
// A Yes lets A's save replace only the file asked about: it asks about C's
// second save in turn, and replaces that one only after a second Yes.
TEST_F(SharedProjectFileTest, AYesReplacesOnlyTheFileAskedAbout)
{
    struct Row {
        const char* name;
        int secondAnswer;
        const char* onDisk;
    } const rows[] = {
        {"SecondNoKeepsTheLaterSave", kAnswerNo, "C2"},
        {"SecondYesReplacesIt", kAnswerYes, "A"},
    };
    test::ServicesWhileAsking asking;
    test::InstallGuard installed;
    installed.Install(asking);
    installed.Set(services, &asking);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::NameTheProject("First");
        g_OpenFileStamp.reset();
        ASSERT_EQ("", WriteProjectFile(Path("house.prm")));
        g_OpenFileStamp = PairStampOf(Path("house.prm"), Path("house.rsc"));
        ASSERT_NE(std::string::npos, StartC(kShortPatience)->Finish().find("dirty 0"));
        test::NameTheProject("A");
        asking.messages.clear();
        asking.answers = {kAnswerYes, row.secondAnswer};
        asking.whileAsking = [&] {
            std::filesystem::remove_all(Path("c2"));
            OtherProgram(Path("c2"), Path("house.prm"), "C2", kShortPatience).Finish();
        };
        SaveProjectFile();
        EXPECT_EQ((std::vector<std::string>{ChangedOnDisk("house.prm"), ChangedOnDisk("house.prm")}), Shown());
        EXPECT_EQ(PairOf(row.onDisk), OpenB());
        EXPECT_EQ(row.secondAnswer == kAnswerYes ? 0 : -1, g_ProjectDirty);
    }
}

}  // namespace
}  // namespace tw
