#include "store/FileSetCommit.h"

#include "app/Values.h"
#include "costs/ResourceList.h"
#include "project/BackupArchives.h"
#include "project/FileInUseMarker.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "store/ProjectFileFixture.h"

#include "FileFaults.h"
#include "ListFileTexts.h"
#include "ReplacedPermissions.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

// A save is stopped at its n-th step that changes the disk: in a child process
// that ends there at once (a kill), or in this process where the step fails (a
// full or broken disk).
int g_StepsTaken = 0;
int g_StopAtStep = 0;
constexpr int kKilled = 42;

bool KillAtChosenStep()
{
    if (++g_StepsTaken == g_StopAtStep) ::_exit(kKilled);
    return true;
}

bool FailAtChosenStep() { return ++g_StepsTaken != g_StopAtStep; }

// Runs save in a child killed at step n; true when it was killed, false when
// the save ran to its end before step n.
bool KilledAtStep(int n, void (*save)())
{
    pid_t child = ::fork();
    if (child == 0) {
        g_StepsTaken = 0;
        g_StopAtStep = n;
        g_BeforeFileStep = KillAtChosenStep;
        save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WEXITSTATUS(status) == kKilled;
}

// Another program's hold on a folder while it saves there.
class OtherProgramsLock {
public:
    explicit OtherProgramsLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY))
    {
        EXPECT_EQ(0, ::flock(fd_, LOCK_EX | LOCK_NB));
    }
    ~OtherProgramsLock() { ::close(fd_); }

private:
    int fd_;
};

// Who meets a commit kept because its rename failed: an open, an open beside a
// folder another program holds, or a save, which stages nothing and says why.
struct KeptCommitMeeting {
    const char* name;
    bool held, saves;
};
constexpr KeptCommitMeeting kKeptCommitMeetings[] = {
    {"Open", false, false},
    {"OpenBesideAHeldFolder", true, false},
    {"Save", false, true},
};

class FileSetCommitTest : public test::ProjectFileTest {
protected:
    // The project as first saved ("Alpha", no resource) and as edited since
    // ("Bravo", resource "Crane"): each file tells which save it comes from.
    void MakeSave(bool edited)
    {
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText(edited ? "Bravo" : "Alpha", kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        g_ResourceCount = edited ? 1 : 0;
        g_Resources[1].Name = FixedText("Crane", 30);
    }
    static bool Holds(const std::string& path, const char* text)
    {
        return ReadBytes(path).find(text) != std::string::npos;
    }
    static bool IsListed(const char* resource)
    {
        for (int i = 1; i <= g_ResourceCount; ++i)
            if (Trim(g_Resources[i].Name) == resource) return true;
        return false;
    }
    // A save ("Bravo", "Crane") killed between its renames, over the first
    // save ("Alpha"): plan.prm holds it, its resource list waits under its
    // temporary name, and the commit file lists that list. The list it
    // brings, and the one it replaces.
    std::pair<std::string, std::string> LeaveSaveKilledBetweenItsRenames()
    {
        MakeSave(false);
        EXPECT_EQ("", WriteProjectFile(PlanPath()));
        const std::string oldList = ReadBytes(Path("plan.rsc"));
        MakeSave(true);
        EXPECT_EQ("", WriteProjectFile(PlanPath()));
        const std::string newList = ReadBytes(Path("plan.rsc"));
        WriteBytes(Path(".plan.rsc.tmp"), newList);
        WriteBytes(Path("plan.rsc"), oldList);
        WriteBytes(Path(".plan.prm.commit"), std::to_string(newList.size()) + "\t.plan.rsc.tmp\tplan.rsc\r\nend");
        return {newList, oldList};
    }
    // The same save killed before its first rename: its project file waits
    // staged too, beside the first save's plan.prm. The list it brings.
    std::string LeaveSaveKilledBeforeItsRenames()
    {
        MakeSave(false);
        EXPECT_EQ("", WriteProjectFile(PlanPath()));
        const std::string oldProject = ReadBytes(PlanPath());
        const std::string newList = LeaveSaveKilledBetweenItsRenames().first;
        const std::string newProject = ReadBytes(PlanPath());
        WriteBytes(Path(".plan.prm.tmp"), newProject);
        WriteBytes(PlanPath(), oldProject);
        WriteBytes(Path(".plan.prm.commit"), std::to_string(newProject.size()) + "\t.plan.prm.tmp\tplan.prm\r\n" +
                                                 std::to_string(newList.size()) + "\t.plan.rsc.tmp\tplan.rsc\r\nend");
        return newList;
    }
    // Leftovers of a save that the next open must have cleared.
    std::vector<std::string> HiddenFiles(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().filename().string());
        return names;
    }

    // The killed save ("Bravo" with the list newList) shows at the next open,
    // which leaves none of its files behind.
    void ExpectTheNextOpenFinishesTheKilledSave(const std::string& newList)
    {
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_TRUE(IsListed("Crane"));
        EXPECT_EQ(newList, ReadBytes(Path("plan.rsc")));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }

    // The open or save of `row` meeting that commit; a save's reason as the system gives it.
    void MeetTheKeptCommit(const KeptCommitMeeting& row, const std::string& reason)
    {
        std::optional<OtherProgramsLock> other;
        if (row.held) other.emplace(Path(""));
        if (row.saves)
            EXPECT_EQ("The project could not be saved to " + PlanPath() + ", because " + Path("plan.rsc") +
                          " could not be written: " + reason + ".\r\nThe project file there is unchanged.",
                      WriteProjectFile(PlanPath()));
        else
            FinishInterruptedSave(PlanPath(), Path("plan.rsc"), FolderLock(Path("")));
    }
};

// Each kill leaves plan.prm and plan.rsc from one save once the file is opened
// again: the old pair or the new one, never half of each, and nothing hidden.
// Also where the save meets one that another program was killed in between
// its renames: the save finishes that one before it stages a file of its own
// under the names that one's commit file lists.
TEST_F(FileSetCommitTest, KillAtAnyStepOfASaveLeavesOnePairAfterTheNextOpen)
{
    struct Row {
        const char* name;
        bool killedSaveLeft;   // the save is "Alpha" over that one's "Bravo", else "Bravo" over "Alpha"
    } const rows[] = {
        {"NothingLeftBefore", false},
        {"AKilledSaveLeftBetweenItsRenames", true},
    };
    test::BuildSampleProject(1, 3, 0);
    for (const Row& row : rows) {
        int killed = 0;
        for (int step = 1; step < 100; ++step) {
            SCOPED_TRACE(std::string(row.name) + ", killed at step " + std::to_string(step));
            if (row.killedSaveLeft) {
                LeaveSaveKilledBetweenItsRenames();
                MakeSave(false);
            } else {
                MakeSave(false);
                ASSERT_EQ("", WriteProjectFile(PlanPath()));
                MakeSave(true);
            }
            if (!KilledAtStep(step, [] { WriteProjectFile(g_ProjectDir + "plan.prm"); })) break;
            ++killed;
            ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
            EXPECT_EQ(Holds(PlanPath(), "Bravo"), Holds(Path("plan.rsc"), "Crane"));
            EXPECT_NE(Holds(PlanPath(), "Bravo"), Holds(PlanPath(), "Alpha"));
            EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
        }
        EXPECT_GT(killed, 4) << "the save has a step for each file, the commit file and each rename";
    }
}

// A step that fails reports the failure; the pair is then the old one, or,
// when the failure came after the first rename, the new one once the file is
// opened again.
TEST_F(FileSetCommitTest, FailureAtAnyStepOfASaveIsReportedAndLeavesOnePair)
{
    test::BuildSampleProject(1, 3, 0);
    for (int step = 1; step < 100; ++step) {
        SCOPED_TRACE("failed at step " + std::to_string(step));
        MakeSave(false);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        MakeSave(true);
        g_StepsTaken = 0;
        g_StopAtStep = step;
        g_BeforeFileStep = FailAtChosenStep;
        std::string error = WriteProjectFile(PlanPath());
        g_BeforeFileStep = nullptr;
        if (g_StepsTaken < step) {
            EXPECT_EQ("", error);
            break;
        }
        bool renamedBeforeTheFailure = Holds(PlanPath(), "Bravo") || Holds(Path("plan.rsc"), "Crane");
        if (!renamedBeforeTheFailure) {
            EXPECT_NE("", error) << "nothing was replaced, so nothing was saved";
        }
        // The message says what is on disk: the project file replaced or not.
        if (!error.empty() && Holds(PlanPath(), "Bravo")) {
            EXPECT_EQ(0u, error.find("The project was saved to " + PlanPath() + ", but its resource list")) << error;
        } else if (!error.empty()) {
            EXPECT_NE(std::string::npos, error.find("could not be saved")) << error;
            // A failed step of the list names the list and the project file as unchanged.
            const bool listStep = error.find(", because " + Path("plan.rsc") + " could not be written") != std::string::npos;
            EXPECT_NE(std::string::npos, error.find(listStep ? "The project file there is unchanged." : "The file there is unchanged."))
                << error;
        }
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ(Holds(PlanPath(), "Bravo"), Holds(Path("plan.rsc"), "Crane"));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// Archives 1-3 hold "old n" with "rsc n". A kill at any step of the rotation
// leaves, after the next start, either every archive as it was or every archive
// moved on with the new save as archive 1, each .prm beside its own .rsc.
TEST_F(FileSetCommitTest, KillAtAnyStepOfTheRotationLeavesEveryArchivePairFromOneSave)
{
    test::BuildSampleProject(1, 3, 0);
    MakeSave(true);
    auto archive = [this](int n, const char* extension) {
        return Path("backup/tk_archive_" + std::to_string(n) + extension);
    };
    // 0 for the new save, n for "old n" or "rsc n", -1 when missing.
    auto origin = [&](int n, const char* extension) {
        if (!std::filesystem::exists(archive(n, extension))) return -1;
        std::string text = ReadBytes(archive(n, extension));
        return text.size() < 8 ? std::stoi(text.substr(4)) : 0;
    };
    for (int step = 1; step < 200; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        std::filesystem::remove_all(Path("backup"));
        std::filesystem::create_directories(Path("backup"));
        for (int n = 1; n <= 3; ++n) {
            WriteBytes(archive(n, ".prm"), "old " + std::to_string(n));
            WriteBytes(archive(n, ".rsc"), "rsc " + std::to_string(n));
        }
        if (!KilledAtStep(step, [] { BackupProject(2); })) break;
        RecoverBackupFolder();
        const bool rotated = origin(1, ".prm") == 0;
        for (int n = 1; n <= 4; ++n) {
            int expected = rotated ? n - 1 : (n <= 3 ? n : -1);
            EXPECT_EQ(expected, origin(n, ".prm")) << "archive " << n;
            EXPECT_EQ(expected, origin(n, ".rsc")) << "companion " << n;
        }
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("backup")));
    }
}

// Whether some program holds the folder: a lock of our own cannot be had.
bool FolderIsHeld(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// A save stands between its two renames (plan.prm new, plan.rsc to follow).
// Its program holds the folder for a moment only: an open that meets a hold
// longer than that finds the program stuck, and finishes the listed renames
// itself, so that it reads the new list with the new project file. An open
// the user declines touches nothing. Once nobody holds the folder, an open
// finishes the save.
TEST_F(FileSetCommitTest, OpenFinishesTheRenamesOfASaveStuckInBetween)
{
    test::BuildSampleProject(1, 3, 0);
    struct Row {
        const char* name;
        bool held, marked;
        int answer;
        bool touched;
    } const rows[] = {
        {"SaverHoldsTheFolder", true, false, 0, true},
        {"InUseAnsweredNo", false, true, kAnswerNo, false},
        {"InUseAnsweredYesWhileHeld", true, true, kAnswerYes, true},
        {"NobodyHoldsTheFolder", false, false, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeSave(false);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        const std::string oldList = ReadBytes(Path("plan.rsc"));
        MakeSave(true);
        g_FileInUseMarked = g_IndicateFileInUse = row.marked ? -1 : 0;
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        const std::string newList = ReadBytes(Path("plan.rsc"));
        // Back to the moment between the renames: the list staged, the commit file listing it.
        WriteBytes(Path(".plan.rsc.tmp"), newList);
        WriteBytes(Path("plan.rsc"), oldList);
        const std::string commit = std::to_string(newList.size()) + "\t.plan.rsc.tmp\tplan.rsc\r\nend";
        WriteBytes(Path(".plan.prm.commit"), commit);
        services->answers = {row.answer};
        {
            std::optional<OtherProgramsLock> other;
            if (row.held) other.emplace(Path(""));
            ReadProjectFile(PlanPath(), 0);
        }
        EXPECT_EQ(row.touched ? newList : oldList, ReadBytes(Path("plan.rsc")));
        EXPECT_EQ(!row.touched, std::filesystem::exists(Path(".plan.rsc.tmp")));
        EXPECT_EQ(!row.touched, std::filesystem::exists(Path(".plan.prm.commit")));
        if (row.touched) {   // the finished save: its pair, saved, opens and saves to the same bytes
            ASSERT_EQ("", WriteProjectFile(PlanPath()));
            const std::string saved = ReadBytes(PlanPath()), savedList = ReadBytes(Path("plan.rsc"));
            EXPECT_TRUE(Holds(PlanPath(), "Bravo") && Holds(Path("plan.rsc"), "Crane"));
            ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
            ASSERT_EQ("", WriteProjectFile(PlanPath()));
            EXPECT_TRUE(saved == ReadBytes(PlanPath()));
            EXPECT_TRUE(savedList == ReadBytes(Path("plan.rsc")));
        }
        std::filesystem::remove(Path(".plan.rsc.tmp"));
        std::filesystem::remove(Path(".plan.prm.commit"));
    }
}

// Another program saves: it has renamed plan.prm and renames plan.rsc a
// moment later, then lets go of the folder. An open meanwhile waits for it and
// reads the new resource list beside the new project file; a save of the
// opened project then keeps that list.
TEST_F(FileSetCommitTest, OpenWaitsForASaveBetweenItsRenames)
{
    test::BuildSampleProject(1, 3, 0);
    MakeSave(false);
    g_ResourceCount = 1;
    g_Resources[1].Name = FixedText("Winch", 30);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    const std::string oldList = ReadBytes(Path("plan.rsc"));
    MakeSave(true);
    g_Resources[1].Name = FixedText("Hoist", 30);   // listed, and held by no task
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    const std::string newList = ReadBytes(Path("plan.rsc"));
    WriteBytes(Path(".plan.rsc.tmp"), newList);
    WriteBytes(Path("plan.rsc"), oldList);
    WriteBytes(Path(".plan.prm.commit"), std::to_string(newList.size()) + "\t.plan.rsc.tmp\tplan.rsc\r\nend");

    // The saver's moment ends when the old list is opened (an open that did not
    // wait), or after half a second.
    const int oldListOpened = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(oldListOpened, Path("plan.rsc").c_str(), IN_OPEN), 0);
    auto other = std::make_unique<OtherProgramsLock>(Path(""));
    std::thread saver([this, &other, oldListOpened] {
        pollfd event{oldListOpened, POLLIN, 0};
        ::poll(&event, 1, 500);
        std::filesystem::rename(Path(".plan.rsc.tmp"), Path("plan.rsc"));
        std::filesystem::remove(Path(".plan.prm.commit"));
        other.reset();
    });
    const std::string refused = ReadProjectFile(PlanPath(), 0);
    saver.join();
    ::close(oldListOpened);
    ASSERT_EQ("", refused);
    EXPECT_TRUE(IsListed("Hoist"));
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    EXPECT_TRUE(Holds(Path("plan.rsc"), "Hoist"));
}

// Every file of a folder with its bytes, by name.
std::map<std::string, std::string> FolderFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Another program holds the folder far longer than a save takes. An open
// meanwhile finishes that program's renames only from a complete commit file
// whose staged files are all complete (one renamed already counts as done),
// and otherwise renames and removes nothing of that program's: its staged
// files, its commit file or the one it is writing, and the old files stay.
TEST_F(FileSetCommitTest, OpenBesideAHeldFolderFinishesOnlyACompleteCommit)
{
    using Files = std::map<std::string, std::string>;
    const Files old = {{"plan.prm", "old project"}, {"plan.rsc", "old list"}};
    const std::string bothListed = "11\t.plan.prm.tmp\tplan.prm\r\n8\t.plan.rsc.tmp\tplan.rsc\r\n";
    const Files finished = {{"plan.prm", "new project"}, {"plan.rsc", "new list"}};
    struct Row {
        const char* name;
        Files left;       // by the other program, beside plan.prm and plan.rsc
        bool finishes;    // else every file stays as it was
    } const rows[] = {
        {"BothStagedAndListed", {{".plan.prm.tmp", "new project"}, {".plan.rsc.tmp", "new list"},
                                 {".plan.prm.commit", bothListed + "end"}}, true},
        {"ProjectFileRenamedListStaged", {{"plan.prm", "new project"}, {".plan.rsc.tmp", "new list"},
                                          {".plan.prm.commit", bothListed + "end"}}, true},
        {"ProjectFileCutShort", {{".plan.prm.tmp", "new proj"}, {".plan.rsc.tmp", "new list"},
                                 {".plan.prm.commit", bothListed + "end"}}, false},
        {"ListCutShort", {{".plan.prm.tmp", "new project"}, {".plan.rsc.tmp", "new"},
                          {".plan.prm.commit", bothListed + "end"}}, false},
        {"ListLongerThanListed", {{".plan.prm.tmp", "new project"}, {".plan.rsc.tmp", "new list, and more"},
                                  {".plan.prm.commit", bothListed + "end"}}, false},
        {"CommitFileWithoutItsEnd", {{".plan.prm.tmp", "new project"}, {".plan.rsc.tmp", "new list"},
                                     {".plan.prm.commit", bothListed}}, false},
        {"CommitFileBeingWritten", {{".plan.prm.tmp", "new project"}, {".plan.rsc.tmp", "new list"},
                                    {".plan.prm.commit.tmp", bothListed + "end"}}, false},
        {"FilesBeingStaged", {{".plan.prm.tmp", "new project"}, {".plan.rsc.tmp", "new l"},
                              {".plan.prm.Ab12Cd.tmp", "marked project"}}, false},
    };
    g_FolderLockPatience = 50;
    const std::string folder = Path("shared/");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Files before = old;
        for (const auto& [name, bytes] : row.left) before[name] = bytes;
        for (const auto& [name, bytes] : before) WriteBytes(folder + name, bytes);
        {
            OtherProgramsLock other(folder);
            FinishInterruptedSave(folder + "plan.prm", folder + "plan.rsc", FolderLock(folder));
        }
        EXPECT_EQ(row.finishes ? finished : before, FolderFiles(folder));
    }
}

// Another program holds the folder far longer than a save takes (its save
// stands still between its staging and its renames): a save there stages,
// renames and removes nothing, and says so; every file of that program's and
// the old pair stay as they were.
TEST_F(FileSetCommitTest, SaveBesideAHeldFolderTouchesNothingAndSaysSo)
{
    using Files = std::map<std::string, std::string>;
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    const std::string folder = Path("shared/");
    std::filesystem::create_directories(folder);
    const Files before = {{"plan.prm", "old project"},
                          {"plan.rsc", "old list"},
                          {".plan.prm.tmp", "new project"},
                          {".plan.rsc.tmp", "new list"},
                          {".plan.prm.commit", "11\t.plan.prm.tmp\tplan.prm\r\n8\t.plan.rsc.tmp\tplan.rsc\r\nend"}};
    for (const auto& [name, bytes] : before) WriteBytes(folder + name, bytes);
    g_ProjectDir = folder;
    {
        OtherProgramsLock other(folder);
        EXPECT_EQ("Another program is saving files in " + Path("shared") + ", so the project was not saved to " + folder +
                      "plan.prm.\r\nSave again when that program is done, or use Save As to save the project in "
                      "another folder.",
                  WriteProjectFile(folder + "plan.prm"));
    }
    EXPECT_EQ(before, FolderFiles(folder));
}

// From its first temporary file to its last rename, a save holds its folder,
// so that another program's open leaves its files alone.
TEST_F(FileSetCommitTest, SaveHoldsItsFolderWhileItsFilesAreStaged)
{
    test::BuildSampleProject(1, 3, 0);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    ASSERT_FALSE(FolderIsHeld(Path("")));
    g_StepsTaken = 0;
    g_BeforeFileStep = [] {
        ++g_StepsTaken;
        EXPECT_TRUE(FolderIsHeld(std::filesystem::path(g_ProjectDir).string())) << "step " << g_StepsTaken;
        return true;
    };
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    g_BeforeFileStep = nullptr;
    EXPECT_GT(g_StepsTaken, 4);
    EXPECT_FALSE(FolderIsHeld(Path(""))) << "the lock goes with the save";
}

// A commit file whose staged file is shorter than it says was cut off before
// it was complete: the old files stay.
TEST_F(FileSetCommitTest, PendingCommitWithAnIncompleteFileIsDropped)
{
    WriteBytes(PlanPath(), "old project");
    WriteBytes(Path("plan.rsc"), "old list");
    WriteBytes(Path(".plan.prm.tmp"), "new proj");   // 8 of 11 bytes
    WriteBytes(Path(".plan.rsc.tmp"), "new list");
    WriteBytes(Path(".plan.prm.commit"), "11\t.plan.prm.tmp\tplan.prm\r\n8\t.plan.rsc.tmp\tplan.rsc\r\nend");
    const int removals = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(::inotify_add_watch(removals, Path("").c_str(), IN_DELETE), 0);
    FinishPendingCommit(CommitFileFor(PlanPath()));
    EXPECT_EQ("old project", ReadBytes(PlanPath()));
    EXPECT_EQ("old list", ReadBytes(Path("plan.rsc")));
    EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    // The commit file goes first: a kill between the removals then leaves
    // staged files that no list names, never a list of which one is gone,
    // whose other (complete) file the next open would take for the save.
    std::vector<std::string> removed;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(removals, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            removed.push_back(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    ::close(removals);
    EXPECT_EQ((std::vector<std::string>{".plan.prm.commit", ".plan.prm.tmp", ".plan.rsc.tmp"}), removed);
}

// A commit file damaged so that a line names a file that is no staged file
// (not under its target's temporary name) as staged, with a size it does not
// have: the commit is dropped, and that file is not removed with it.
TEST_F(FileSetCommitTest, ADroppedCommitRemovesOnlyStagedFiles)
{
    struct Row {
        const char* name;
        const char* named;   // the file the damaged line names as staged
        const char* commit;
    } const rows[] = {
        {"TheListAsTheProjectFilesStagedFile", "plan.rsc", "1\tplan.rsc\tplan.prm\r\nend"},
        {"TheProjectFileAsItsOwnStagedFile", "plan.prm", "1\tplan.prm\tplan.prm\r\nend"},
        {"AnArchiveAsStaged", "tk_archive_1.prm", "1\ttk_archive_1.prm\ttk_archive_2.prm\r\nend"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(Path(row.named), "kept bytes");
        WriteBytes(Path(".plan.prm.commit"), row.commit);
        EXPECT_EQ("", FinishPendingCommit(CommitFileFor(PlanPath())));
        EXPECT_FALSE(std::filesystem::exists(Path(".plan.prm.commit")));
        EXPECT_EQ("kept bytes", ReadBytes(Path(row.named)));
    }
}

// A record whose line names a file by a name holding a NUL byte is no record
// of a save (no save stages a file that no name names): the files whose names
// are those cut at the NUL stay byte for byte, whether the open meets the
// record, the commit is finished as such, or a deletion's working record
// lists the name; the renames listed before that line are dropped with it.
TEST_F(FileSetCommitTest, ARecordNamingAFileWithANulByteIsDamaged)
{
    const std::string nul(1, '\0');
    // ".other" and "other" are where the staged name and the target lead, cut at the NUL.
    const std::string nulLine = "10\t.other" + nul + "x.tmp\tother" + nul + "x\r\n";
    const auto openThePair = [this] { FinishInterruptedSave(PlanPath(), Path("plan.rsc"), FolderLock(Path(""))); };
    struct Row {
        const char* name;
        const char* record;
        std::string bytes;
        bool listStaged;   // plan.rsc waits staged, the line before that one listing it
        std::function<void()> meet;
    } const rows[] = {
        {"TheOpen", ".plan.prm.commit", nulLine + "end", false, openThePair},
        {"TheOpenAfterAListedRename", ".plan.prm.commit", "8\t.plan.rsc.tmp\tplan.rsc\r\n" + nulLine + "end", true,
         openThePair},
        {"TheCommitFinished", ".plan.prm.commit", nulLine + "end", false,
         [this] { FinishPendingCommit(CommitFileFor(PlanPath())); }},
        {"TheDeletionsWorkingRecord", ".other.working",
         "10:x0000000000000000\t.other" + nul + "x.tmp\tother" + nul + "x\r\nend", false,
         [this] { RemoveWorkingFiles(Path(".other.working"), {Path("other")}, {}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(PlanPath(), "old project");
        WriteBytes(Path("plan.rsc"), "old list");
        if (row.listStaged) WriteBytes(Path(".plan.rsc.tmp"), "new list");
        WriteBytes(Path(".other"), "0123456789");   // of the size the line gives
        WriteBytes(Path("other"), "user's own");
        WriteBytes(Path(row.record), row.bytes);
        row.meet();
        EXPECT_EQ("0123456789", ReadBytes(Path(".other")));
        EXPECT_EQ("user's own", ReadBytes(Path("other")));
        EXPECT_EQ("old project", ReadBytes(PlanPath()));
        EXPECT_EQ("old list", ReadBytes(Path("plan.rsc"))) << "a rename listed before that line is not made";
        std::filesystem::remove(Path(row.record));
        std::filesystem::remove(Path(".plan.rsc.tmp"));
    }
}

// plan.v2.prm's save was killed between its two renames; opening plan.prm
// leaves what it left, and opening plan.v2.prm then finishes that save: its
// new project file beside its new resource list, which a save and an open keep.
TEST_F(FileSetCommitTest, OpeningAProjectLeavesAnotherProjectsInterruptedSave)
{
    test::BuildSampleProject(1, 3, 0);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    g_FileName = "plan.v2";
    MakeSave(false);
    const std::string v2 = Path("plan.v2.prm"), v2List = Path("plan.v2.rsc");
    ASSERT_EQ("", WriteProjectFile(v2));
    const std::string oldList = ReadBytes(v2List);
    MakeSave(true);
    ASSERT_EQ("", WriteProjectFile(v2));
    const std::string newList = ReadBytes(v2List);
    WriteBytes(Path(".plan.v2.rsc.tmp"), newList);
    WriteBytes(v2List, oldList);
    WriteBytes(Path(".plan.v2.prm.commit"), std::to_string(newList.size()) + "\t.plan.v2.rsc.tmp\tplan.v2.rsc\r\nend");

    g_FileName = "plan";
    ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
    EXPECT_TRUE(std::filesystem::exists(Path(".plan.v2.rsc.tmp")));
    EXPECT_TRUE(std::filesystem::exists(Path(".plan.v2.prm.commit")));

    g_FileName = "plan.v2";
    ASSERT_EQ("", ReadProjectFile(v2, 0));
    EXPECT_EQ(newList, ReadBytes(v2List));
    EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    EXPECT_TRUE(Holds(v2, "Bravo"));
    ASSERT_EQ("", WriteProjectFile(v2));
    const std::string saved = ReadBytes(v2), savedList = ReadBytes(v2List);
    ASSERT_EQ("", ReadProjectFile(v2, 0));
    ASSERT_EQ("", WriteProjectFile(v2));
    EXPECT_TRUE(saved == ReadBytes(v2));
    EXPECT_EQ(savedList, ReadBytes(v2List));
    EXPECT_TRUE(Holds(v2List, "Crane"));
}

// Only the program's own temporary names of the files named go: a project
// whose name begins the same (plan.v2.prm beside plan.prm) keeps what its
// interrupted save left, and nothing but *.tmp files is removed. A name that
// holds "XXXXXX" itself is no different.
TEST_F(FileSetCommitTest, StaleTemporaryFilesOfTheOpenedProjectGo)
{
    struct Row {
        const char* name;
        bool goes;
    } const rows[] = {
        {".plan.prm.tmp", true},       {".plan.rsc.tmp", true},     {".plan.prm.Ab12Cd.tmp", true},
        {".plan.v2.prm.tmp", false},   {".plan.v2.rsc.tmp", false}, {".plan.prm.Ab12C.tmp", false},
        {".plan.prm.Ab-2Cd.tmp", false}, {".planner.prm.tmp", false}, {".plan.prm", false},
        {"plan.tmp", false},           {".other.prm.tmp", false},   {".plan.prm.commit", false},
        {".XXXXXX.prm.Ab12Cd.tmp", true}, {".XXXXXX.prm.tmp", true}, {".Ab12Cd.prm.XXXXXX.tmp", false},
    };
    for (const Row& row : rows) WriteBytes(Path(row.name), "x");
    RemoveStaleTemporaryFiles({PlanPath(), Path("plan.rsc"), Path("XXXXXX.prm")});
    for (const Row& row : rows) EXPECT_NE(row.goes, std::filesystem::exists(Path(row.name))) << row.name;
}

// A save killed between its renames has left its list staged (see
// LeaveSaveKilledBetweenItsRenames). The rename of that list fails (a disk
// error) in an open, in an open beside a folder another program holds, or in
// a save that meets it: the commit file and the staged list stay, the save
// stages nothing over them and says why, and the next open finishes that save.
TEST_F(FileSetCommitTest, ACommitWhoseRenameFailsIsKeptForTheNextOpen)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    for (const KeptCommitMeeting& row : kKeptCommitMeetings) {
        SCOPED_TRACE(row.name);
        const auto [newList, oldList] = LeaveSaveKilledBetweenItsRenames();
        MakeSave(false);
        g_StepsTaken = 0;
        g_StopAtStep = 1;   // the rename of the list is the first step
        g_BeforeFileStep = FailAtChosenStep;
        MeetTheKeptCommit(row, "Input/output error");
        g_BeforeFileStep = nullptr;
        EXPECT_TRUE(Holds(PlanPath(), "Bravo"));
        EXPECT_EQ(oldList, ReadBytes(Path("plan.rsc")));
        EXPECT_EQ(newList, ReadBytes(Path(".plan.rsc.tmp")));
        EXPECT_TRUE(std::filesystem::exists(Path(".plan.prm.commit")));
        FinishInterruptedSave(PlanPath(), Path("plan.rsc"), FolderLock(Path("")));
        EXPECT_EQ(newList, ReadBytes(Path("plan.rsc")));
        EXPECT_TRUE(Holds(PlanPath(), "Bravo"));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// The same, but the rename of the list is refused for what stands where it
// goes (a folder, never replaced), not the step asked about before it: the commit file
// and the staged list stay all the same, and the next open finishes that save
// once the folder is gone.
TEST_F(FileSetCommitTest, ARenameTheSystemRefusesKeepsTheCommitForTheNextOpen)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    for (const KeptCommitMeeting& row : kKeptCommitMeetings) {
        SCOPED_TRACE(row.name);
        const std::string newList = LeaveSaveKilledBetweenItsRenames().first;
        std::filesystem::remove(Path("plan.rsc"));
        std::filesystem::create_directory(Path("plan.rsc"));
        MakeSave(false);
        MeetTheKeptCommit(row, Path("plan.rsc") + " is a folder, not a regular file");
        EXPECT_TRUE(Holds(PlanPath(), "Bravo"));
        EXPECT_EQ(newList, ReadBytes(Path(".plan.rsc.tmp")));
        EXPECT_TRUE(std::filesystem::exists(Path(".plan.prm.commit")));
        std::filesystem::remove(Path("plan.rsc"));
        FinishInterruptedSave(PlanPath(), Path("plan.rsc"), FolderLock(Path("")));
        EXPECT_EQ(newList, ReadBytes(Path("plan.rsc")));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// The disk turns read-only as a save is about to rename its project file:
// the rename fails, and the commit file cannot be removed either. The save
// says that opening the project completes it, and the next open, with the
// disk back, shows that save whole.
test::SmallDiskFolder* g_DiskTurningReadOnly = nullptr;
bool TurnReadOnlyAtChosenStep()
{
    if (++g_StepsTaken == g_StopAtStep) g_DiskTurningReadOnly->MakeReadOnly();
    return true;
}

TEST_F(FileSetCommitTest, ASaveWhoseCommitFileStaysSaysTheNextOpenCompletesIt)
{
    test::BuildSampleProject(1, 3, 0);
    test::SmallDiskFolder disk(Path("disk"), "1m");
    if (!disk.Mounted()) GTEST_SKIP() << "a test file system cannot be mounted here";
    g_ProjectDir = Path("disk/");
    const std::string plan = Path("disk/plan.prm");
    MakeSave(true);
    g_StepsTaken = 0;
    g_StopAtStep = 0;
    g_BeforeFileStep = FailAtChosenStep;
    ASSERT_EQ("", WriteProjectFile(plan));
    g_BeforeFileStep = nullptr;
    const int steps = g_StepsTaken;   // the last three: rename the project file, rename the list, drop the commit file
    MakeSave(false);
    ASSERT_EQ("", WriteProjectFile(plan));
    MakeSave(true);
    g_DiskTurningReadOnly = &disk;
    g_StepsTaken = 0;
    g_StopAtStep = steps - 2;
    g_BeforeFileStep = TurnReadOnlyAtChosenStep;
    const std::string error = WriteProjectFile(plan);
    g_BeforeFileStep = nullptr;
    g_DiskTurningReadOnly = nullptr;
    EXPECT_EQ("The project could not be saved to " + plan + ": Read-only file system.\r\n"
              "The file there is unchanged, but opening the project completes this save.",
              error);
    EXPECT_TRUE(Holds(plan, "Alpha"));
    ASSERT_TRUE(disk.MakeWritable());
    MakeSave(false);
    ASSERT_EQ("", ReadProjectFile(plan, 0));
    EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_TRUE(IsListed("Crane"));
    EXPECT_TRUE(Holds(Path("disk/plan.rsc"), "Crane"));
    EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("disk")));
}

// Set by the step hook below: the special file it puts at the resource list
// while the save stages that list, as another program might.
const test::SpecialFileKind* g_LateSpecial = nullptr;
std::string g_LateSpecialPath;
bool MakeSpecialWhileTheListIsStaged()
{
    if (g_LateSpecial && std::filesystem::exists(TemporaryNameFor(g_LateSpecialPath))) {
        test::MakeSpecialFile(g_LateSpecial->kind, g_LateSpecialPath);
        g_LateSpecial = nullptr;
    }
    return true;
}

// A save whose project file or resource list is no regular file (a FIFO, a
// device, a socket, a folder), at its name or where a link there leads,
// writes neither file of the pair and names the file; so does one where such a
// file is put at the list while the list is being staged. Nothing is left
// under a temporary name, and the file there stays as it was.
//   plan.rsc                  the special file itself
//   plan.rsc -> s/plan.rsc    a link to one (likewise plan.prm)
TEST_F(FileSetCommitTest, ASaveMeetingAFileThatIsNotRegularWritesNeitherFile)
{
    namespace fs = std::filesystem;
    enum Placement { Itself, ThroughALink, PutThereWhileStaged };
    const struct {
        const char* name;
        const char* file;
        Placement placement;
    } rows[] = {
        {"ListItself", "plan.rsc", Itself},
        {"ListThroughALink", "plan.rsc", ThroughALink},
        {"ListPutThereWhileStaged", "plan.rsc", PutThereWhileStaged},
        {"ProjectFileItself", "plan.prm", Itself},
        {"ProjectFileThroughALink", "plan.prm", ThroughALink},
    };
    for (const test::SpecialFileKind& special : test::kSpecialFiles)
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(special.name) + " " + row.name);
            fs::remove_all(Path("s"));
            fs::remove_all(PlanPath());
            fs::remove_all(Path("plan.rsc"));
            fs::create_directories(Path("s"));
            MakeSave(false);
            ASSERT_EQ("", WriteProjectFile(PlanPath()));
            const bool projectFile = std::string(row.file) == "plan.prm";
            const std::string name = Path(row.file);
            const std::string specialPath = row.placement == ThroughALink ? Path(std::string("s/") + row.file) : name;
            fs::remove(name);
            if (row.placement == PutThereWhileStaged) {
                g_LateSpecial = &special;
                g_LateSpecialPath = name;
                g_BeforeFileStep = MakeSpecialWhileTheListIsStaged;
            } else if (!test::MakeSpecialFile(special.kind, specialPath)) {
                continue;
            }
            if (row.placement == ThroughALink) fs::create_symlink(specialPath, name);
            const std::string alpha = projectFile ? "" : ReadBytes(PlanPath());
            MakeSave(true);
            const std::string refused = specialPath + " is " + special.words + ", not a regular file";
            const std::string said = WriteProjectFile(PlanPath());
            g_BeforeFileStep = nullptr;
            if (row.placement == PutThereWhileStaged && g_LateSpecial) continue;   // not made here
            EXPECT_EQ(projectFile ? "The project could not be saved to " + specialPath + ": " + refused +
                                        ".\r\nThe file there is unchanged."
                                  : "The project could not be saved to " + PlanPath() + ", because " + specialPath +
                                        " could not be written: " + refused + ".\r\nThe project file there is unchanged.",
                      said);
            EXPECT_EQ(special.type, test::FileTypeAt(specialPath));
            if (!projectFile) {
                EXPECT_TRUE(alpha == ReadBytes(PlanPath()));
            }
            EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
            EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("s")));
        }
    g_LateSpecial = nullptr;
}

// Each file of a staged set, a project file and its resource list as a save
// writes them, takes the permissions of the file it replaces, with its
// owner's read and write added where they lacked.
TEST_F(FileSetCommitTest, EachFileOfAStagedSetStaysOneItsOwnerCanReadAndWrite)
{
    for (const test::ReplacedPermissionsRow& row : test::kReplacedPermissions) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"plan.prm", "plan.rsc"}) {
            std::filesystem::remove(Path(name));
            WriteBytes(Path(name), "old");
            ASSERT_EQ(0, ::chmod(Path(name).c_str(), row.before));
        }
        FileSetCommit commit(CommitFileFor(PlanPath()));
        ReplacementFile project(PlanPath()), list(Path("plan.rsc"));
        project.Text() = "new project";
        list.Text() = "new list";
        ASSERT_EQ("", commit.Add(project));
        ASSERT_EQ("", commit.Add(list));
        ASSERT_EQ("", commit.Commit());
        EXPECT_EQ("new project", ReadBytes(PlanPath()));
        EXPECT_EQ(row.after, test::PermissionsOf(PlanPath()));
        EXPECT_EQ(row.after, test::PermissionsOf(Path("plan.rsc")));
    }
}

// A staged copy (the backup rotation's) is a second name of its data where the
// file system allows, with the data's own permissions, whatever the file it
// replaces had: changing them would change them for the file copied too.
TEST_F(FileSetCommitTest, AStagedCopyHasThePermissionsOfTheFileCopied)
{
    WriteBytes(Path("from.prm"), "an archive");
    ASSERT_EQ(0, ::chmod(Path("from.prm").c_str(), 0640));
    for (const test::ReplacedPermissionsRow& row : test::kReplacedPermissions) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path("to.prm"));
        WriteBytes(Path("to.prm"), "old");
        ASSERT_EQ(0, ::chmod(Path("to.prm").c_str(), row.before));
        FileSetCommit commit(CommitFileFor(Path("from.prm")));
        ASSERT_EQ("", commit.AddCopy(Path("from.prm"), Path("to.prm")));
        ASSERT_EQ("", commit.Commit());
        EXPECT_EQ("an archive", ReadBytes(Path("to.prm")));
        EXPECT_EQ(0640u, test::PermissionsOf(Path("to.prm")));
        EXPECT_EQ(0640u, test::PermissionsOf(Path("from.prm")));
    }
}

// The backup rotation's copies meet the same refusal: a copy onto a name that
// leads to no regular file stages nothing and names the file.
TEST_F(FileSetCommitTest, ACopyOntoAFileThatIsNotRegularIsRefused)
{
    namespace fs = std::filesystem;
    WriteBytes(Path("from.prm"), "an archive");
    for (const test::SpecialFileKind& special : test::kSpecialFiles) {
        SCOPED_TRACE(special.name);
        const std::string at = Path(std::string("to") + special.name + ".prm");
        if (!test::MakeSpecialFile(special.kind, at)) continue;
        fs::create_symlink(at, Path(std::string("link") + special.name + ".prm"));
        for (const std::string& name : {at, Path(std::string("link") + special.name + ".prm")}) {
            FileSetCommit commit(CommitFileFor(Path("from.prm")));
            EXPECT_EQ(at + " is " + special.words + ", not a regular file", commit.AddCopy(Path("from.prm"), name));
            EXPECT_EQ(name, commit.FailedFile());
        }
        EXPECT_EQ(special.type, test::FileTypeAt(at));
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// A commit file that stands but cannot be read: a read of it fails, or every
// opening of it is refused, as a permission refused would be.
struct UnreadableCommit {
    const char* name;
    int read;             // as test::FailingFileRead takes it: 0 fails every opening
    int error;
    const char* reason;   // as the system says it
};
constexpr UnreadableCommit kUnreadableCommits[] = {
    {"ReadFails", 1, EIO, "Input/output error"},
    {"OpeningRefused", 0, EACCES, "Permission denied"},
};

// The files of plan.prm's saves with their bytes: the pair, the staged files
// and the commit file.
std::map<std::string, std::string> PlanFiles(const std::string& folder)
{
    std::map<std::string, std::string> files = FolderFiles(folder);
    std::erase_if(files, [](const auto& file) { return file.first.find("plan.") == std::string::npos; });
    return files;
}

// The names whose files differ between two such lists, or stand in one only:
// a project file is too long to be told whole in a failure.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name) || after.at(name) != bytes) changed.push_back(name);
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) changed.push_back(name);
    return changed;
}

// What the open and the save of path say of its commit file `commit`.
std::string OpenRefusedText(const std::string& path, const std::string& commit, const std::string& reason)
{
    return "The project file " + path + " was not opened: a save of it was cut off, and its record " + commit +
           " cannot be read: " + reason +
           ".\r\nThe files of that save are kept, so that an open that can read the record finishes it.\r\n"
           "The open project is unchanged.";
}

std::string SaveRefusedText(const std::string& path, const std::string& commit, const std::string& reason)
{
    return "The project could not be saved to " + path + ": the record " + commit +
           " of a save that was cut off cannot be read: " + reason + ".\r\nThe file there is unchanged.";
}

// A save killed between its renames (see LeaveSaveKilledBetweenItsRenames),
// and an open that cannot read its commit file: dropping that commit would
// open the new project file beside the old list, which the next save would
// make final. The open is refused, naming the commit file and the system's
// reason, with the open project ("Alpha", no resource) unchanged and every file
// of that save as it was; also beside a folder another program holds. An open
// that can read the commit file then finishes that save.
TEST_F(FileSetCommitTest, AnOpenThatCannotReadTheCommitFileIsRefusedAndKeepsTheSave)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    for (const UnreadableCommit& fault : kUnreadableCommits)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(fault.name) + (held ? "BesideAHeldFolder" : ""));
            const std::string newList = LeaveSaveKilledBetweenItsRenames().first;
            MakeSave(false);
            const std::map<std::string, std::string> left = PlanFiles(Path(""));
            std::string refused;
            {
                std::optional<OtherProgramsLock> other;
                if (held) other.emplace(Path(""));
                test::FailingFileRead failing(".plan.prm.commit", fault.read, fault.error);
                refused = ReadProjectFile(PlanPath(), 0);
            }
            EXPECT_EQ(OpenRefusedText(PlanPath(), Path(".plan.prm.commit"), fault.reason), refused);
            EXPECT_EQ(-1, g_FileOpenFailed);
            EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name));
            EXPECT_FALSE(IsListed("Crane"));
            EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
            ExpectTheNextOpenFinishesTheKilledSave(newList);
        }
}

// A save that meets such a commit file, of a save killed between its renames
// or before the first (its project file staged under the name this save would
// write first), stages, renames and removes nothing, and says why. An open
// that can read the commit file then finishes the killed save.
TEST_F(FileSetCommitTest, ASaveThatCannotReadTheCommitFileWritesNothingAndKeepsTheSave)
{
    test::BuildSampleProject(1, 3, 0);
    for (const UnreadableCommit& fault : kUnreadableCommits)
        for (const bool projectFileStaged : {false, true}) {
            SCOPED_TRACE(std::string(fault.name) + (projectFileStaged ? "BeforeTheRenames" : "BetweenTheRenames"));
            const std::string newList =
                projectFileStaged ? LeaveSaveKilledBeforeItsRenames() : LeaveSaveKilledBetweenItsRenames().first;
            MakeSave(false);
            const std::map<std::string, std::string> left = PlanFiles(Path(""));
            {
                test::FailingFileRead failing(".plan.prm.commit", fault.read, fault.error);
                EXPECT_EQ(SaveRefusedText(PlanPath(), Path(".plan.prm.commit"), fault.reason),
                          WriteProjectFile(PlanPath()));
            }
            EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
            ExpectTheNextOpenFinishesTheKilledSave(newList);
        }
}

// A commit file larger than its bound (1 MB: a save lists a few files) is not
// read, and not taken for an incomplete one either: the open and the save that
// meet it are refused, saying so, and it stays with the files it may list.
TEST_F(FileSetCommitTest, ACommitFileBeyondItsBoundIsRefusedNotDropped)
{
    test::BuildSampleProject(1, 3, 0);
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves ? "Save" : "Open");
        const std::string newList = LeaveSaveKilledBetweenItsRenames().first;
        // Its own line over and over: a commit file in all but its size.
        const std::string line = std::to_string(newList.size()) + "\t.plan.rsc.tmp\tplan.rsc\r\n";
        std::string commit;
        while (commit.size() <= 1024 * 1024) commit += line;
        WriteBytes(Path(".plan.prm.commit"), commit + "end");
        MakeSave(false);
        const std::map<std::string, std::string> left = PlanFiles(Path(""));
        const std::string bound = "it is too large to be one.\r\nIt is " + std::to_string(commit.size() + 3) +
                                  " bytes long; at most 1048576 bytes are read";
        if (saves) {
            EXPECT_EQ(SaveRefusedText(PlanPath(), Path(".plan.prm.commit"), bound), WriteProjectFile(PlanPath()));
        } else {
            EXPECT_EQ(OpenRefusedText(PlanPath(), Path(".plan.prm.commit"), bound), ReadProjectFile(PlanPath(), 0));
            EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name));
            EXPECT_FALSE(IsListed("Crane"));
        }
        EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
        std::filesystem::remove(Path(".plan.prm.commit"));
        std::filesystem::remove(Path(".plan.rsc.tmp"));
    }
}

// What an open of plan.prm says of a damaged record of a save cut off between
// its renames: the steps that open that save, every hidden name in full.
std::string DamagedRecordRefusedText(const std::string& path)
{
    const std::string folder = FolderOf(path);
    return "The project file " + path + " was not opened: a save of it was cut off, and its record " + folder +
           ".plan.prm.commit is damaged, so which resource list goes with the project file there is not known.\r\n"
           "The files of that save are kept; its resource list waits as " + folder + ".plan.rsc.tmp.\r\n"
           "To open the project as that save left it, rename " + folder + ".plan.rsc.tmp to " + folder +
           "plan.rsc, then remove " + folder + ".plan.prm.commit.\r\nThe open project is unchanged.";
}

// The record of a save of plan.prm as a save writes it, {P} and {L} standing
// for the sizes of the project file and the list it staged.
std::string RecordWithSizes(std::string record, size_t projectSize, size_t listSize)
{
    for (const auto& [mark, size] : {std::pair{"{P}", projectSize}, {"{L}", listSize}})
        for (size_t at; (at = record.find(mark)) != std::string::npos;) record.replace(at, 3, std::to_string(size));
    return record;
}

// The damaged forms of the record of a save of plan.prm that staged both files.
struct DamagedRecord {
    const char* name;
    const char* record;
    bool readsWhole;   // up to its closing line: once no file it lists waits, its renames are all made
};
constexpr DamagedRecord kDamagedRecords[] = {
    {"ClosingLineCut", "{P}\t.plan.prm.tmp\tplan.prm\r\n{L}\t.plan.rsc.tmp\tplan.rsc\r\nen", false},
    {"ListLineLost", "{P}\t.plan.prm.tmp\tplan.prm\r\nend", true},
    {"ListSizeChanged", "{P}\t.plan.prm.tmp\tplan.prm\r\n1{L}\t.plan.rsc.tmp\tplan.rsc\r\nend", true},
};

// A save killed before its renames or between them, whose commit file was
// damaged since (a line lost, a size changed, a line no save writes): the open
// keeps one save whole. Before the renames the save is dropped and the old pair
// ("Alpha", no resource) opens, with nothing hidden left; a commit file that
// still lists the list waiting between the renames is finished, and any other
// there is left as it is with every file of that save, and the open is refused
// naming it and the waiting list, as the new project file there would
// otherwise open beside the old list, its own list removed. Also beside a
// folder another program holds, where the open drops nothing and reads the
// old pair as it stands.
TEST_F(FileSetCommitTest, AnOpenMeetingADamagedCommitFileKeepsOneSaveWhole)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    // The sizes as the staged files have them: {P} the project file, {L} the
    // list, and {O} the old list's.
    const std::string project = "{P}\t.plan.prm.tmp\tplan.prm\r\n", list = "{L}\t.plan.rsc.tmp\tplan.rsc\r\n";
    enum class Opens { OldPair, NewPair, Refused };
    struct Row {
        const char* name;
        std::string commit;
        Opens beforeTheRenames, betweenThem;
    } const rows[] = {
        {"NoClosingLine", project + list, Opens::OldPair, Opens::Refused},
        {"OnlyTheClosingLine", "end", Opens::OldPair, Opens::Refused},
        {"ListLineLost", project + "end", Opens::OldPair, Opens::Refused},
        {"ProjectLineLost", list + "end", Opens::OldPair, Opens::NewPair},
        {"ListSizeChanged", project + "1" + list + "end", Opens::OldPair, Opens::Refused},
        {"StagedFilesCrossed", "{P}\t.plan.prm.tmp\tplan.rsc\r\n{L}\t.plan.rsc.tmp\tplan.prm\r\nend", Opens::OldPair,
         Opens::Refused},
        {"OldListListedAsStaged", "{O}\tplan.rsc\tplan.prm\r\nend", Opens::OldPair, Opens::Refused},
    };
    for (const Row& row : rows)
        for (const bool between : {false, true})
            for (const bool held : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + (between ? "BetweenTheRenames" : "BeforeThem") +
                             (held ? "BesideAHeldFolder" : ""));
                const std::string newList =
                    between ? LeaveSaveKilledBetweenItsRenames().first : LeaveSaveKilledBeforeItsRenames();
                const std::string oldList = ReadBytes(Path("plan.rsc"));
                std::string commit = row.commit;
                const std::pair<const char*, size_t> sizes[] = {
                    {"{P}", ReadBytes(between ? PlanPath() : Path(".plan.prm.tmp")).size()},
                    {"{L}", newList.size()},
                    {"{O}", oldList.size()}};
                for (const auto& [mark, size] : sizes)
                    for (size_t at; (at = commit.find(mark)) != std::string::npos;)
                        commit.replace(at, 3, std::to_string(size));
                WriteBytes(Path(".plan.prm.commit"), commit);
                MakeSave(false);
                const std::map<std::string, std::string> left = PlanFiles(Path(""));
                const Opens opens = between ? row.betweenThem : row.beforeTheRenames;
                if (opens == Opens::NewPair && !held) {
                    ExpectTheNextOpenFinishesTheKilledSave(newList);
                    continue;
                }
                std::string refused;
                {
                    std::optional<OtherProgramsLock> other;
                    if (held) other.emplace(Path(""));
                    refused = ReadProjectFile(PlanPath(), 0);
                }
                if (opens == Opens::NewPair) {
                    EXPECT_EQ("", refused);
                    EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name));
                    EXPECT_EQ(newList, ReadBytes(Path("plan.rsc")));
                } else if (opens == Opens::OldPair) {
                    EXPECT_EQ("", refused);
                    EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name));
                    EXPECT_EQ(oldList, ReadBytes(Path("plan.rsc")));
                    EXPECT_EQ(FileStampOf(Path("plan.rsc")), g_ReadFileStamp.list) << "the list read with it";
                    // Beside a held folder the save is another program's, and none of it is dropped.
                    if (held)
                        EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
                    else
                        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
                } else {
                    EXPECT_EQ(DamagedRecordRefusedText(PlanPath()), refused);
                    EXPECT_EQ(-1, g_FileOpenFailed);
                    EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
                }
                for (const char* name : {".plan.prm.commit", ".plan.prm.tmp", ".plan.rsc.tmp"})
                    std::filesystem::remove(Path(name));
            }
}

// A save cut off between its renames, its record damaged since: the open is
// refused (also beside a folder another program holds) in words that give the
// steps that get that save back, with every hidden name in full; doing exactly
// what they say, the next open shows that save's pair whole.
TEST_F(FileSetCommitTest, ADamagedRecordBetweenTheRenamesSaysHowToGetTheSaveBack)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    for (const DamagedRecord& damaged : kDamagedRecords)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(damaged.name) + (held ? "BesideAHeldFolder" : ""));
            const std::string newList = LeaveSaveKilledBetweenItsRenames().first;
            WriteBytes(Path(".plan.prm.commit"), RecordWithSizes(damaged.record, ReadBytes(PlanPath()).size(), newList.size()));
            MakeSave(false);
            const std::map<std::string, std::string> left = PlanFiles(Path(""));
            {
                std::optional<OtherProgramsLock> other;
                if (held) other.emplace(Path(""));
                EXPECT_EQ(DamagedRecordRefusedText(PlanPath()), ReadProjectFile(PlanPath(), 0));
            }
            EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name)) << "the open project stays";
            EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
            std::filesystem::rename(Path(".plan.rsc.tmp"), Path("plan.rsc"));
            std::filesystem::remove(Path(".plan.prm.commit"));
            ExpectTheNextOpenFinishesTheKilledSave(newList);
        }
}

// A list waits staged as .plan.rsc.tmp with no record beside it and no staged
// project file, and it reads whole: a save cut off between its renames whose
// record was removed by hand (the first save of the project too, with no list
// before it). The open is refused, naming the waiting list, saying what each
// list holds, and giving the two steps the user can take; the waiting list is
// neither removed nor put in place, and nothing else is touched. Beside a
// folder another program holds, whose own write the list may be, the open is
// refused as for a program at work. Each step the message gives then opens the
// pair the user chose.
TEST_F(FileSetCommitTest, AListWaitingWithNoRecordIsNeitherRemovedNorOpenedBesideTheOtherList)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    enum class Left { SaveCutBetweenItsRenames, FirstSaveCutBetweenItsRenames };
    enum class Step { RenameTheWaitingList, RemoveTheWaitingList };
    struct Row {
        const char* name;
        Left left;
        Step step;
        bool openedBesideAHeldFolder;   // first; the open waits for that program a while
    } const rows[] = {
        {"SaveFinishedByHand", Left::SaveCutBetweenItsRenames, Step::RenameTheWaitingList, true},
        {"SaveDroppedByHand", Left::SaveCutBetweenItsRenames, Step::RemoveTheWaitingList, false},
        {"FirstSaveFinishedByHand", Left::FirstSaveCutBetweenItsRenames, Step::RenameTheWaitingList, false},
        {"FirstSaveDroppedByHand", Left::FirstSaveCutBetweenItsRenames, Step::RemoveTheWaitingList, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_ExpenditureCount = 0;   // an open before may have taken one from the tasks
        LeaveSaveKilledBetweenItsRenames();
        std::filesystem::remove(Path(".plan.prm.commit"));
        if (row.left == Left::FirstSaveCutBetweenItsRenames) std::filesystem::remove(Path("plan.rsc"));
        const bool listThere = std::filesystem::exists(Path("plan.rsc"));
        // The list the chosen step leaves at plan.rsc: the waiting one, the one there, or none.
        const std::string opened = ReadBytes(row.step == Step::RenameTheWaitingList ? Path(".plan.rsc.tmp") : Path("plan.rsc"));
        MakeSave(false);
        const std::map<std::string, std::string> left = PlanFiles(Path(""));
        if (row.openedBesideAHeldFolder) {
            OtherProgramsLock other(Path(""));
            EXPECT_EQ("Another program is saving files in " + FolderNameOf(PlanPath()) + ", so the project file " +
                          PlanPath() + " was not opened.\r\nOpen it again when that program is done.\r\n"
                          "The open project is unchanged.",
                      ReadProjectFile(PlanPath(), 0));
        }
        EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
        const std::string waiting = Path(".plan.rsc.tmp"), list = Path("plan.rsc");
        EXPECT_EQ("The project file " + PlanPath() + " was not opened: a resource list waits as " + waiting +
                      ", left by a save of the project or a write of its resource list that was cut off, and whether "
                      "it goes with the project file there is not known.\r\n" + waiting +
                      " holds 1 resource and no common expenditures. " +
                      (listThere ? list + " holds no resources and no common expenditures."
                                 : "No resource list stands at " + list + ".") +
                      "\r\nTo open the project with that list, rename " + waiting + " to " + list + "; to open it " +
                      (listThere ? "with the resource list " + list + " holds now" : "without a resource list") +
                      ", remove " + waiting + ".\r\nThe open project is unchanged.",
                  ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ(-1, g_FileOpenFailed);
        EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name)) << "the open project stays";
        EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(left, PlanFiles(Path(""))));
        if (row.step == Step::RenameTheWaitingList)
            std::filesystem::rename(waiting, list);
        else
            std::filesystem::remove(waiting);
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_EQ(!opened.empty(), std::filesystem::exists(list));
        EXPECT_EQ(opened, ReadBytes(list));
        EXPECT_EQ(FileStampOf(list), g_ReadFileStamp.list) << "the list read with it";
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
        std::filesystem::remove(list);
    }
}

// A list waits staged as .plan.rsc.tmp with no record beside it, and does not
// read whole (empty, the first 3,000 bytes of a list, damaged at a line, no
// list at all): a write of it cut off before any save of it could finish, as a
// save writes its record only once its staged files are whole. The open opens
// the pair as it stands, with the whole list plan.rsc holds, and the waiting
// list goes, as the files of a save killed while staging go; the next save
// writes that whole list. Beside a folder another program holds, whose write
// under way the waiting list may be, it stays, and the open is refused as for
// a program at work. A waiting list that reads whole, or that cannot be read
// (it may be whole: every opening refused, or its lists read whole and a read
// past them failed), is refused as before, the message saying what each list
// holds.
TEST_F(FileSetCommitTest, AWaitingListThatDoesNotReadWholeGoesAndThePairOpens)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    const std::string resources = test::ListSectionText(100, "Crew", "2", 40, 0);
    const std::string list = resources + test::ListSectionText(100, "Cost", "", 9, 50);
    const std::string whole = resources + test::ListSectionText(60, "Cost", "", 9, 50);
    std::string damaged = list;
    damaged.replace(damaged.find(FixedText("Cost 31", 30)) + 32, 3, "abc");   // its units line
    const std::string waiting = Path(".plan.rsc.tmp"), companion = Path("plan.rsc");
    struct Row {
        const char* name;
        std::string waiting;
        int failingRead;     // the read of the waiting list that fails with readError, 0 every opening of it
        int readError;       // 0 for none
        std::string holds;   // what the refusal says the waiting list holds; "" where the pair opens
    } const rows[] = {
        {"Empty", "", 0, 0, ""},
        {"FirstBytesOfAList", list.substr(0, 3000), 0, 0, ""},
        {"DamagedAtALine", damaged, 0, 0, ""},
        {"NoList", "A note of the user's\r\n", 0, 0, ""},
        {"Whole", whole, 0, 0, waiting + " holds 100 resources and 60 common expenditures."},
        {"CannotBeRead", whole, 0, EACCES, "The resource list file " + waiting + " cannot be read: Permission denied."},
        // Blanks past the first read's piece: the second read, past the last entry, fails.
        {"ReadFailsPastItsLists", whole + std::string(FileLineReader::kPieceBytes, ' '), 2, EIO,
         waiting + " does not read whole: 100 resources and 60 common expenditures were read from it."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeSave(false);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        WriteBytes(companion, list);
        WriteBytes(waiting, row.waiting);
        MakeSave(true);
        std::optional<test::FailingFileRead> unreadable;
        if (row.readError != 0) unreadable.emplace(".plan.rsc.tmp", row.failingRead, row.readError);
        {
            OtherProgramsLock other(Path(""));
            EXPECT_EQ("Another program is saving files in " + FolderNameOf(PlanPath()) + ", so the project file " +
                          PlanPath() + " was not opened.\r\nOpen it again when that program is done.\r\n"
                          "The open project is unchanged.",
                      ReadProjectFile(PlanPath(), 0));
        }
        EXPECT_EQ(row.waiting, ReadBytes(waiting)) << "another program's write under way stays";
        const std::string refused = ReadProjectFile(PlanPath(), 0);
        unreadable.reset();
        EXPECT_EQ(list, ReadBytes(companion));
        if (!row.holds.empty()) {
            EXPECT_EQ("The project file " + PlanPath() + " was not opened: a resource list waits as " + waiting +
                          ", left by a save of the project or a write of its resource list that was cut off, and "
                          "whether it goes with the project file there is not known.\r\n" + row.holds + " " +
                          companion + " holds 100 resources and 100 common expenditures.\r\nTo open the project "
                          "with that list, rename " + waiting + " to " + companion + "; to open it with the resource "
                          "list " + companion + " holds now, remove " + waiting + ".\r\nThe open project is unchanged.",
                      refused);
            EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name)) << "the open project stays";
            EXPECT_EQ(row.waiting, ReadBytes(waiting));
            std::filesystem::remove(waiting);
            continue;
        }
        ASSERT_EQ("", refused);
        EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_EQ(100, g_ResourceCount);
        EXPECT_EQ(100, g_ExpenditureCount);
        EXPECT_EQ(FileStampOf(companion), g_ReadFileStamp.list) << "the list read with it";
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        EXPECT_EQ(list, ReadBytes(companion)) << "the next save writes the whole list";
    }
}

// The same waiting list that does not read whole, in a folder where it
// cannot be removed: a step of the disk that fails, or a disk mounted
// read-only (where this system lets a test mount one). It keeps the project
// from opening no more than its removal would: the pair opens with the list
// plan.rsc holds (none where none stands), the waiting list stays byte for
// byte, and one warning says why. Once it can be removed, the next open
// removes it, and a save there stages its own list under that name and
// writes the pair whole.
TEST_F(FileSetCommitTest, AWaitingListThatDoesNotReadWholeAndCannotBeRemovedStaysAndThePairOpens)
{
    test::BuildSampleProject(1, 3, 0);
    test::SmallDiskFolder disk(Path("disk"), "1m");
    const std::string list =
        test::ListSectionText(100, "Crew", "2", 40, 0) + test::ListSectionText(100, "Cost", "", 9, 50);
    std::string damaged = list;
    damaged.replace(damaged.find(FixedText("Cost 31", 30)) + 32, 3, "abc");   // its units line
    enum class Then { NextOpen, Save };
    struct Row {
        const char* name;
        std::string waiting;
        bool listBeside;   // plan.rsc stands beside it
    } const rows[] = {
        {"Empty", "", true},
        {"FirstBytesOfAList", list.substr(0, 3000), true},
        {"DamagedAtALine", damaged, true},
        {"NoList", "A note of the user's\r\n", true},
        {"FirstBytesOfTheFirstList", list.substr(0, 3000), false},
    };
    for (const bool readOnlyDisk : {false, true})
        for (const Then then : {Then::NextOpen, Then::Save})
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.name) + (readOnlyDisk ? " on a read-only disk" : " at a failing step") +
                             (then == Then::Save ? ", then saved" : ", then opened"));
                if (readOnlyDisk && !disk.Mounted()) continue;   // a test file system cannot be mounted here
                const std::string folder = readOnlyDisk ? Path("disk/") : Path("");
                g_ProjectDir = folder;
                const std::string plan = folder + "plan.prm", companion = folder + "plan.rsc",
                                  waiting = folder + ".plan.rsc.tmp";
                MakeSave(false);
                ASSERT_EQ("", WriteProjectFile(plan));
                WriteBytes(companion, list);
                if (!row.listBeside) std::filesystem::remove(companion);
                WriteBytes(waiting, row.waiting);
                MakeSave(true);
                Answer({});
                {
                    // The removal is the open's first step that changes the disk.
                    std::optional<test::OneFailingStep> failing;
                    if (readOnlyDisk) {
                        ASSERT_TRUE(disk.MakeReadOnly());
                    } else {
                        failing.emplace(1);
                    }
                    const std::string refused = ReadProjectFile(plan, 0);
                    if (readOnlyDisk) {
                        ASSERT_TRUE(disk.MakeWritable());
                    }
                    ASSERT_EQ("", refused);
                }
                const std::string reason = readOnlyDisk ? "Read-only file system" : "Input/output error";
                EXPECT_EQ(std::vector<std::string>{WithFolderCut(
                              "The project opened " +
                              (row.listBeside ? "with the resource list " + companion
                                              : std::string("without a resource list")) +
                              ". The file " + waiting + " beside it, a resource list cut off before any save of it " +
                              "finished, could not be removed (" + reason + ") and is left where it is. | 0 | Warning")},
                          ShownWithButtons());
                EXPECT_EQ(row.waiting, ReadBytes(waiting));
                EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name));
                if (row.listBeside) {
                    EXPECT_EQ(100, g_ResourceCount);
                    EXPECT_EQ(100, g_ExpenditureCount);
                }
                EXPECT_EQ(FileStampOf(companion), g_ReadFileStamp.list) << "the list read with it";
                Answer({});
                if (then == Then::NextOpen) {
                    ASSERT_EQ("", ReadProjectFile(plan, 0));
                    EXPECT_EQ(std::vector<std::string>{}, ShownWithButtons());
                } else {
                    ASSERT_EQ("", WriteProjectFile(plan));
                    EXPECT_EQ(row.listBeside ? list : ResourceFileText(), ReadBytes(companion))
                        << "the save writes the list opened";
                }
                EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(folder));
                std::filesystem::remove(companion);
            }
}

// A save killed while it staged its files, before its record was written (or
// as it was being written): the old pair is whole, and the open shows it,
// with nothing of that save left.
TEST_F(FileSetCommitTest, ASaveKilledWhileStagingOpensTheOldPair)
{
    test::BuildSampleProject(1, 3, 0);
    struct Row {
        const char* name;
        bool projectFileWhole, listStaged, listWhole, recordBeingWritten;
    } const rows[] = {
        {"ProjectFileBeingStaged", false, false, false, false},
        {"ListBeingStaged", true, true, false, false},
        {"RecordBeingWritten", true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string newList = LeaveSaveKilledBeforeItsRenames();
        const std::string newProject = ReadBytes(Path(".plan.prm.tmp"));
        const std::string oldList = ReadBytes(Path("plan.rsc"));
        const std::string record = ReadBytes(Path(".plan.prm.commit"));
        std::filesystem::remove(Path(".plan.prm.commit"));
        if (!row.projectFileWhole) WriteBytes(Path(".plan.prm.tmp"), newProject.substr(0, newProject.size() / 2));
        if (!row.listStaged) std::filesystem::remove(Path(".plan.rsc.tmp"));
        else if (!row.listWhole) WriteBytes(Path(".plan.rsc.tmp"), newList.substr(0, newList.size() / 2));
        if (row.recordBeingWritten) WriteBytes(Path(".plan.prm.commit.tmp"), record.substr(0, record.size() / 2));
        MakeSave(true);
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        EXPECT_EQ("Alpha", Trim(GetTask(g_SubprojectFiles, 1).Name));
        EXPECT_EQ(oldList, ReadBytes(Path("plan.rsc")));
        EXPECT_EQ(FileStampOf(Path("plan.rsc")), g_ReadFileStamp.list) << "the list read with it";
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// A save cut off after both its renames, its record damaged since: nothing of
// it waits, so the open is not refused and shows that save's pair. The open
// that holds the folder removes the record; one beside a folder another
// program holds finishes (removes) only a record that reads whole, and leaves
// any other to that program.
TEST_F(FileSetCommitTest, ARecordDamagedAfterBothRenamesLetsTheSavesPairOpen)
{
    test::BuildSampleProject(1, 3, 0);
    g_FolderLockPatience = 50;
    for (const DamagedRecord& damaged : kDamagedRecords)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(damaged.name) + (held ? "BesideAHeldFolder" : ""));
            const std::string newList = LeaveSaveKilledBetweenItsRenames().first;
            std::filesystem::rename(Path(".plan.rsc.tmp"), Path("plan.rsc"));
            const std::string record = RecordWithSizes(damaged.record, ReadBytes(PlanPath()).size(), newList.size());
            WriteBytes(Path(".plan.prm.commit"), record);
            MakeSave(false);
            {
                std::optional<OtherProgramsLock> other;
                if (held) other.emplace(Path(""));
                ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
            }
            EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name));
            EXPECT_EQ(newList, ReadBytes(Path("plan.rsc")));
            EXPECT_EQ(FileStampOf(Path("plan.rsc")), g_ReadFileStamp.list) << "the list read with it";
            if (held && !damaged.readsWhole) {
                EXPECT_EQ(record, ReadBytes(Path(".plan.prm.commit")));
                std::filesystem::remove(Path(".plan.prm.commit"));
            }
            EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
        }
}

// The backup rotation's commit file likewise: a start or a rotation that
// cannot read it moves and removes no archive (the rotation says why), and the
// next start that can read it finishes that rotation.
TEST_F(FileSetCommitTest, ARotationWhoseCommitFileCannotBeReadIsKept)
{
    using Files = std::map<std::string, std::string>;
    test::BuildSampleProject(1, 3, 0);
    const std::string folder = Path("backup/");
    const Files rotated = {{"tk_archive_1.prm", "new 1"}, {"tk_archive_1.rsc", "new rsc"},
                           {"tk_archive_2.prm", "old 1"}, {"tk_archive_2.rsc", "rsc 1"}};
    for (const UnreadableCommit& fault : kUnreadableCommits) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const Files left = {{"tk_archive_1.prm", "old 1"},       {"tk_archive_1.rsc", "rsc 1"},
                            {".tk_archive_2.prm.tmp", "old 1"},  {".tk_archive_2.rsc.tmp", "rsc 1"},
                            {".tk_archive_1.prm.tmp", "new 1"},  {".tk_archive_1.rsc.tmp", "new rsc"},
                            {".tk_archive_1.prm.commit", "5\t.tk_archive_2.prm.tmp\ttk_archive_2.prm\r\n"
                                                         "5\t.tk_archive_2.rsc.tmp\ttk_archive_2.rsc\r\n"
                                                         "5\t.tk_archive_1.prm.tmp\ttk_archive_1.prm\r\n"
                                                         "7\t.tk_archive_1.rsc.tmp\ttk_archive_1.rsc\r\nend"}};
        for (const auto& [name, bytes] : left) WriteBytes(folder + name, bytes);
        {
            test::FailingFileRead failing(".tk_archive_1.prm.commit", fault.read, fault.error);
            RecoverBackupFolder();
        }
        EXPECT_EQ(left, FolderFiles(folder));
        {
            test::FailingFileRead failing(".tk_archive_1.prm.commit", fault.read, fault.error);
            BackupProject(2);
        }
        ASSERT_FALSE(services->messages.empty());
        EXPECT_EQ("The project was saved, but its backup in " + Path("backup") + " could not be made: the record " +
                      folder + ".tk_archive_1.prm.commit of a save that was cut off cannot be read: " + fault.reason +
                      ".",
                  services->messages.back().prompt);
        EXPECT_EQ(left, FolderFiles(folder));
        RecoverBackupFolder();
        EXPECT_EQ(rotated, FolderFiles(folder));
    }
}

// A save under a name the file system takes, however long, is cut off at any
// step like any other: ".<name>.commit.tmp" needs 13 bytes more than the name
// and ".<name>.tmp" 5 more, so each name the save makes beside it is shortened
// where it would pass the 255 bytes of a name, to whole characters of the
// name; the next open finds the save's record under that name, leaves one
// pair, and clears every file the save left.
TEST_F(FileSetCommitTest, KillAtAnyStepOfASaveUnderALongNameLeavesOnePairAfterTheNextOpen)
{
    std::string euros;
    for (int i = 0; i < 83; ++i) euros += "€";
    struct Row {
        const char* name;
        std::string stem;   // on disk, without ".prm"
    } const rows[] = {
        {"Name243Bytes", std::string(239, 'n')},
        {"Name251Bytes", std::string(247, 'n')},
        {"Name255Bytes", std::string(251, 'n')},
        {"MultiByteCharacterAtTheCut", "a" + euros + "b"},
    };
    const auto isWholeCharacters = [](std::string_view name) {
        char32_t codePoint = 0;
        for (size_t at = 0, length; at < name.size(); at += length)
            if ((length = DecodeUtf8(name, at, codePoint)) == 0) return false;
        return true;
    };
    test::BuildSampleProject(1, 3, 0);
    for (const Row& row : rows) {
        g_FileName = g_ProjectName = NameFromDisk(row.stem);
        const std::string path = Path(g_FileName + ".prm");
        const std::string onDisk = Path(row.stem + ".prm"), listOnDisk = Path(row.stem + ".rsc");
        int killed = 0;
        for (int step = 1; step < 100; ++step) {
            SCOPED_TRACE("killed at step " + std::to_string(step));
            MakeSave(false);
            ASSERT_EQ("", WriteProjectFile(path));
            MakeSave(true);
            if (!KilledAtStep(step, [] { WriteProjectFile(g_ProjectDir + g_FileName + ".prm"); })) break;
            ++killed;
            for (const std::string& name : HiddenFiles(Path(""))) EXPECT_TRUE(isWholeCharacters(name)) << name;
            ASSERT_EQ("", ReadProjectFile(path, 0));
            EXPECT_EQ(Holds(onDisk, "Bravo"), Holds(listOnDisk, "Crane"));
            EXPECT_NE(Holds(onDisk, "Bravo"), Holds(onDisk, "Alpha"));
            EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
        }
        EXPECT_GT(killed, 4) << "the save has a step for each file, the commit file and each rename";
    }
}

// Every file under a folder, and each of `others` (where it stands), with
// its bytes, by path.
std::map<std::string, std::string> FilesUnder(const std::string& folder, const std::vector<std::string>& others)
{
    const auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = bytesOf(entry.path());
    for (const std::string& other : others)
        if (std::filesystem::exists(other)) files[other] = bytesOf(other);
    return files;
}

// A record beside project/plan.prm that names, besides (or instead of) the
// pair's own files, another file with a complete staged file of the size it
// gives: another project's list or project file, a file of the pair's name in
// a subfolder or outside the folder, another pair. Finishing it would replace
// that file and dropping it would remove the staged bytes: the open (also
// beside a folder another program holds) touches none of them, and is refused
// naming the record and the first such file; a save meeting it writes nothing
// and says why. Whether the pair's own save is staged beside it or not.
TEST_F(FileSetCommitTest, ARecordNamingAFileBesideItsPairIsNeitherFinishedNorDropped)
{
    enum class Pair { Saved, StagedBoth, ListWaits };
    struct Row {
        const char* name;
        std::vector<std::string> others;   // the files it names besides the pair's, below the test's folder
        Pair pair;
    } const rows[] = {
        {"AnotherProjectsList", {"project/other.rsc"}, Pair::Saved},
        {"AnotherProjectFile", {"project/other.prm"}, Pair::Saved},
        {"TheListsNameInASubfolder", {"project/sub/plan.rsc"}, Pair::Saved},
        {"TheListsNameOutsideTheFolder", {"plan.rsc"}, Pair::Saved},
        {"AnotherPair", {"project/q.prm", "project/q.rsc"}, Pair::Saved},
        {"AnotherProjectsListAfterTheSavesOwnLines", {"project/other.rsc"}, Pair::StagedBoth},
        {"AnotherProjectsListBesideAListWaiting", {"project/other.rsc"}, Pair::ListWaits},
    };
    g_FolderLockPatience = 50;
    const std::string folder = Path("project/"), project = folder + "plan.prm", list = folder + "plan.rsc";
    const std::string record = folder + ".plan.prm.commit";
    std::filesystem::create_directories(folder + "sub");
    g_ProjectDir = folder;
    test::BuildSampleProject(1, 3, 0);
    MakeSave(false);
    ASSERT_EQ("", WriteProjectFile(project));
    // A name as a save stores it: bare within the record's folder, else in full.
    const auto stored = [&folder](const std::string& path) {
        return FolderOf(path) == folder ? path.substr(folder.size()) : path;
    };
    const auto line = [&stored](const std::string& target, size_t size) {
        return std::to_string(size) + "\t" + stored(TemporaryNameFor(target)) + "\t" + stored(target) + "\r\n";
    };
    for (const Row& row : rows)
        for (const char* meeting : {"Open", "OpenBesideAHeldFolder", "Save"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + meeting);
            std::string lines;
            if (row.pair != Pair::Saved) {
                const std::string staged = "the pair's staged list";
                WriteBytes(TemporaryNameFor(list), staged);
                if (row.pair == Pair::StagedBoth) {
                    WriteBytes(TemporaryNameFor(project), ReadBytes(project));
                    lines += line(project, ReadBytes(project).size());
                }
                lines += line(list, staged.size());
            }
            std::vector<std::string> others;
            for (const std::string& name : row.others) {
                const std::string other = Path(name), staged = "staged for " + name;
                WriteBytes(other, "the user's own " + name);
                WriteBytes(TemporaryNameFor(other), staged);
                lines += line(other, staged.size());
                others.push_back(other);
                others.push_back(TemporaryNameFor(other));
            }
            WriteBytes(record, lines + "end");
            const std::map<std::string, std::string> left = FilesUnder(folder, others);
            const std::string named = Path(row.others.front());
            if (std::string(meeting) == "Save") {
                EXPECT_EQ("The project could not be saved to " + project + ": the record " + record +
                              " of a save that was cut off is damaged: it names " + named +
                              ", which is neither the project file nor its resource list.\r\n"
                              "The file there is unchanged.",
                          WriteProjectFile(project));
            } else {
                std::optional<OtherProgramsLock> other;
                if (std::string(meeting) != "Open") other.emplace(folder);
                EXPECT_EQ("The project file " + project + " was not opened: a save of it was cut off, and its "
                              "record " + record + " is damaged: it names " + named + ", which is neither the "
                              "project file nor its resource list.\r\nEvery file the record names is kept as it "
                              "is. Remove " + record + " to open the project.\r\nThe open project is unchanged.",
                          ReadProjectFile(project, 0));
                EXPECT_EQ(-1, g_FileOpenFailed);
            }
            EXPECT_EQ(left, FilesUnder(folder, others));
            for (const std::string& file : others) std::filesystem::remove(file);
            for (const std::string& file : {record, TemporaryNameFor(project), TemporaryNameFor(list)})
                std::filesystem::remove(file);
        }
}

// A save under a name holding a tab, a line break or the mark of the record's
// marked lines is cut off at any step like any other: wherever its record
// stands after the kill, the next open finishes that save and shows it;
// elsewhere it shows one whole pair. Nothing of the save is left.
TEST_F(FileSetCommitTest, KillAtAnyStepOfASaveUnderANameHoldingATabOrALineBreakIsFinishedAtTheNextOpen)
{
    struct Row {
        const char* name;
        std::string stem;   // on disk, without ".prm"
    } const rows[] = {
        {"Tab", "a\tb"},
        {"LineFeed", "a\nb"},
        {"CarriageReturn", "a\rb"},
        {"LineEnd", "a\r\nb"},
        {"TheMarksOwnEscape", "a%09b"},
        {"TabAfterTheMarksOwnEscape", "a%09\tb"},
    };
    test::BuildSampleProject(1, 3, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_FileName = g_ProjectName = NameFromDisk(row.stem);
        const std::string path = Path(g_FileName + ".prm");
        const std::string onDisk = Path(row.stem + ".prm"), listOnDisk = Path(row.stem + ".rsc");
        int finished = 0;
        for (int step = 1; step < 100; ++step) {
            SCOPED_TRACE("killed at step " + std::to_string(step));
            MakeSave(false);
            ASSERT_EQ("", WriteProjectFile(path));
            MakeSave(true);
            if (!KilledAtStep(step, [] { WriteProjectFile(g_ProjectDir + g_FileName + ".prm"); })) break;
            const bool recorded = std::filesystem::exists(Path("." + row.stem + ".prm.commit"));
            ASSERT_EQ("", ReadProjectFile(path, 0));
            if (recorded) {
                ++finished;
                EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name));
                EXPECT_TRUE(IsListed("Crane"));
            }
            EXPECT_EQ(Holds(onDisk, "Bravo"), Holds(listOnDisk, "Crane"));
            EXPECT_NE(Holds(onDisk, "Bravo"), Holds(onDisk, "Alpha"));
            EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
        }
        EXPECT_GE(finished, 3) << "a kill at either rename or at the record's removal leaves the record";
        std::filesystem::remove(onDisk);
        std::filesystem::remove(listOnDisk);
    }
}

// The record a save writes, as it stands once the save is killed before its
// first rename ({P} and {L} the sizes of the files it staged), which the next
// open finishes: the names a plain line carries back whole are written as
// ever, byte for byte, a "%" or a control byte other than a tab or a line end
// among them too; a line whose name holds a tab, a CR or an LF is marked,
// each "%" and control byte of its names as % and two hexadecimal digits.
TEST_F(FileSetCommitTest, ARecordKeepsEveryNameWholeAndPlainNamesAsBefore)
{
    struct Row {
        const char* name;
        std::string stem;   // on disk, without ".prm"
        std::string record;
    } const rows[] = {
        {"PlainName", "plan2", "{P}\t.plan2.prm.tmp\tplan2.prm\r\n{L}\t.plan2.rsc.tmp\tplan2.rsc\r\nend"},
        {"PercentAndEscape", "50%09\x1b",
         "{P}\t.50%09\x1b.prm.tmp\t50%09\x1b.prm\r\n{L}\t.50%09\x1b.rsc.tmp\t50%09\x1b.rsc\r\nend"},
        {"Tab", "a\tb", "%{P}\t.a%09b.prm.tmp\ta%09b.prm\r\n%{L}\t.a%09b.rsc.tmp\ta%09b.rsc\r\nend"},
        {"LineFeedAfterPercentAndEscape", "a%\x1b\nb",
         "%{P}\t.a%25%1B%0Ab.prm.tmp\ta%25%1B%0Ab.prm\r\n%{L}\t.a%25%1B%0Ab.rsc.tmp\ta%25%1B%0Ab.rsc\r\nend"},
        {"CarriageReturn", "a\rb", "%{P}\t.a%0Db.prm.tmp\ta%0Db.prm\r\n%{L}\t.a%0Db.rsc.tmp\ta%0Db.rsc\r\nend"},
    };
    test::BuildSampleProject(1, 3, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_FileName = g_ProjectName = NameFromDisk(row.stem);
        const std::string record = Path("." + row.stem + ".prm.commit");
        MakeSave(false);
        ASSERT_EQ("", WriteProjectFile(Path(g_FileName + ".prm")));
        MakeSave(true);
        for (int step = 1; step < 100 && !std::filesystem::exists(record); ++step)
            ASSERT_TRUE(KilledAtStep(step, [] { WriteProjectFile(g_ProjectDir + g_FileName + ".prm"); }));
        EXPECT_EQ(RecordWithSizes(row.record, ReadBytes(Path("." + row.stem + ".prm.tmp")).size(),
                                  ReadBytes(Path("." + row.stem + ".rsc.tmp")).size()),
                  ReadBytes(record));
        ASSERT_EQ("", ReadProjectFile(Path(g_FileName + ".prm"), 0));
        EXPECT_EQ("Bravo", Trim(GetTask(g_SubprojectFiles, 1).Name)) << "the save is finished";
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(Path("")));
    }
}

// A marked line that no save writes names no file: one whose "%" lacks its
// two digits, whose name holds a control byte as it is, or names a NUL byte.
// Such a record is dropped as any other damaged one, and no file at a name
// that a looser reading of the line would give is renamed or removed, though
// each is a staged file of the size the line gives.
TEST_F(FileSetCommitTest, AMarkedLineNoSaveWritesNamesNoFile)
{
    struct Row {
        const char* name;
        std::string line;
        std::vector<std::string> files;   // at the names a looser reading gives: the staged one first
    } const rows[] = {
        {"EscapeWithoutItsDigits", "%8\t.a%0.prm.tmp\ta%0.prm", {".a%0.prm.tmp", "a%0.prm"}},
        {"EscapeOfANulByte", "%8\t.a%00b.prm.tmp\ta%00b.prm", {".a%00b.prm.tmp", "a%00b.prm", ".a", "a"}},
        {"ATabAsItIs", "%8\t.a%09b.prm.tmp\ta\tb.prm", {".a\tb.prm.tmp", "a\tb.prm"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<std::string, std::string> left;
        for (const std::string& file : row.files) {
            left[file] = file == row.files.front() ? "8 bytes!" : "the user's";
            WriteBytes(Path(file), left[file]);
        }
        WriteBytes(Path(".plan.prm.commit"), row.line + "\r\nend");
        EXPECT_EQ("", FinishPendingCommit(CommitFileFor(PlanPath())));
        EXPECT_FALSE(std::filesystem::exists(Path(".plan.prm.commit")));
        for (const auto& [file, bytes] : left) EXPECT_EQ(bytes, ReadBytes(Path(file))) << file;
        for (const std::string& file : row.files) std::filesystem::remove(Path(file));
    }
}

}  // namespace
}  // namespace tw
