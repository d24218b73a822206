#include "start/FormDesigns.h"
#include "projectlist/ProjectList.h"

#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "costs/ResourceList.h"
#include "project/ProjectFileWriter.h"

#include "projectlist/ProjectListFixture.h"
#include "app/WindowNames.h"
#include "platform/TextFiles.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

namespace tw {
namespace {

using test::ProjectListTest;
using Titles = std::vector<std::string>;

enum class ListOp { Add, Delete, Up, Down };

struct ListCase {
    const char* name;
    int count;                      // projects P1..Pn
    std::vector<int16_t> order;     // projects by row; empty: file order
    int16_t selectedRow;
    ListOp op;
    int answer;                     // to the deletion question
    Titles expected;                // titles by row; empty: only the count is checked
    int expectedCount;
    const char* message;            // the one message expected, "" none
    const char* selectedTitle;      // title of the selected project afterwards
};

const ListCase kListCases[] = {
    // name, projects, order, selected row, operation, answer, titles by row, count, message, selected
    {"AddGoesBelowTheSelectedRow", 5, {}, 3, ListOp::Add, kAnswerYes, {"P1", "P2", "P3", "", "P4", "P5"}, 6, "", ""},
    {"AddAfterTheLastRowOfAShuffledList", 3, {3, 1, 2}, 3, ListOp::Add, kAnswerYes, {"P3", "P1", "P2", ""}, 4, "", ""},
    {"AddTheHundredth", 99, {}, 1, ListOp::Add, kAnswerYes, {}, 100, "", ""},
    {"AddRefusedAtTheLimit", 100, {}, 1, ListOp::Add, kAnswerYes, {}, 100, "Maximum Number of Windows is 100", "P1"},
    {"DeleteRowTwoOfFour", 4, {}, 2, ListOp::Delete, kAnswerYes, {"P1", "P3", "P4"}, 3, "Delete Project [P2] ?", "P1"},
    {"DeleteFromAShuffledList", 4, {4, 2, 1, 3}, 1, ListOp::Delete, kAnswerYes, {"P2", "P1", "P3"}, 3,
     "Delete Project [P4] ?", "P1"},
    {"DeleteOneOfTwoLeavesTheOtherOnRowOne", 2, {2, 1}, 2, ListOp::Delete, kAnswerYes, {"P2"}, 1,
     "Delete Project [P1] ?", "P2"},
    {"DeleteDeclinedChangesNothing", 3, {}, 2, ListOp::Delete, kAnswerNo, {"P1", "P2", "P3"}, 3,
     "Delete Project [P2] ?", "P2"},
    {"DeleteOfTheOnlyProjectRefused", 1, {}, 1, ListOp::Delete, kAnswerYes, {"P1"}, 1,
     "Can't Delete Single SubProject.", "P1"},
    {"UpExchangesWithTheRowAbove", 3, {}, 2, ListOp::Up, kAnswerYes, {"P2", "P1", "P3"}, 3, "", "P2"},
    {"DownExchangesWithTheRowBelow", 3, {3, 1, 2}, 2, ListOp::Down, kAnswerYes, {"P3", "P2", "P1"}, 3, "", "P1"},
    {"UpOnTheFirstRowDoesNothing", 3, {}, 1, ListOp::Up, kAnswerYes, {"P1", "P2", "P3"}, 3, "", "P1"},
    {"DownOnTheLastRowDoesNothing", 3, {}, 3, ListOp::Down, kAnswerYes, {"P1", "P2", "P3"}, 3, "", "P3"},
};

void RunListOp(ListOp op)
{
    switch (op) {
    case ListOp::Add: AddSubproject(); break;
    case ListOp::Delete: DeleteSubproject(); break;
    case ListOp::Up: MoveProjectUp(g_CurrentSubproject); break;
    case ListOp::Down: MoveProjectDown(g_CurrentSubproject); break;
    }
}

TEST_F(ProjectListTest, OrderStaysConsistentThroughAddDeleteAndMove)
{
    for (const ListCase& c : kListCases) {
        ResetForms();
        RegisterAllFormDesigns();
        InitializeWorkspace();
        MakeProjects(c.count);
        if (!c.order.empty()) {
            int16_t row = 0;
            for (int16_t s : c.order) g_ListPosition[s] = ++row;
            RebuildProjectOrderIndex();
        }
        Select(g_ListOrder[c.selectedRow]);
        services->messages.clear();
        services->answers = {c.answer};
        RunListOp(c.op);
        EXPECT_TRUE(OrderIsConsistent()) << c.name;
        EXPECT_EQ(c.expectedCount, g_SubprojectCount) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(c.expected, TitlesByRow()) << c.name;
            EXPECT_EQ(c.expected, GridTitles()) << c.name;
        }
        std::string shown = services->messages.empty() ? "" : services->messages[0].prompt;
        EXPECT_EQ(c.message, shown) << c.name;
        EXPECT_LE(services->messages.size(), 1u) << c.name;
        if (c.op == ListOp::Add && std::string(c.message).empty()) {
            EXPECT_EQ(g_SubprojectCount, g_CurrentSubproject) << c.name << ": the added project is selected";
            EXPECT_EQ("", Form(kSummaryForm)[kTitleBox].text) << c.name;
        } else {
            EXPECT_EQ(c.selectedTitle, Trim(g_ProjectSummaries[g_CurrentSubproject].Title)) << c.name;
        }
    }
}

TEST_F(ProjectListTest, AddedProjectHasOneTaskTheLabelsAndNoStaleImportantFlag)
{
    MakeProjects(2);
    g_ProjectSummaries[1].FieldLabel2 = FixedText("Priority", kSummaryFieldWidth);
    g_ProjectSummaries[3].Important = -1;   // left by a project that once had this slot
    AddSubproject();
    ASSERT_EQ(3, g_CurrentSubproject);
    EXPECT_EQ(1, g_Subprojects[3].TaskCount);
    EXPECT_EQ(FixedText("Priority", kSummaryFieldWidth), g_ProjectSummaries[3].FieldLabel2);
    EXPECT_EQ(0, g_ProjectSummaries[3].Important);
    EXPECT_EQ(FixedText("", kSubprojectNameWidth), g_Subprojects[3].Name);
}

// The deletion goes through a temporary project file: it must not touch the
// user's files (a list in other capitals at a free name of the pair among
// them, which would be taken for the pair's), must leave nothing behind and
// must keep the lists as edited.
TEST_F(ProjectListTest, DeletionKeepsTheListsAndTheUsersFiles)
{
    MakeProjects(3);
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "house";
    WriteBytes(Path("house.prm"), "the user's own file");
    WriteBytes(Path("xtdel1.prm"), "another file of the user");
    WriteBytes(Path("XTDEL2.rsc"), "a list of the user");
    g_ResourceCount = 1;
    g_Resources[1].Name = "Crane";
    g_Resources[1].ImportId = 7;
    Select(2);
    DeleteSubproject();
    ASSERT_EQ(2, g_SubprojectCount);
    EXPECT_EQ("the user's own file", ReadBytes(Path("house.prm")));
    EXPECT_EQ("another file of the user", ReadBytes(Path("xtdel1.prm")));
    EXPECT_EQ("a list of the user", ReadBytes(Path("XTDEL2.rsc")));
    for (const char* name : {"xtdel2.prm", "xtdel2.rsc", "xtdel3.prm", "xtdel3.rsc"})
        EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
    EXPECT_EQ(1, g_ResourceCount);
    EXPECT_EQ("Crane", g_Resources[1].Name);
    EXPECT_EQ(7, g_Resources[1].ImportId);
    EXPECT_EQ("house", g_ProjectName);
    EXPECT_EQ(Path(""), g_ProjectDir);
}

TEST_F(ProjectListTest, DeletionWhoseTemporaryFileCannotBeWrittenChangesNothing)
{
    MakeProjects(3);
    Select(2);
    std::string folder = g_ProgramFolder;
    g_ProgramFolder = Path("no such folder");
    DeleteSubproject();
    g_ProgramFolder = folder;
    EXPECT_EQ(3, g_SubprojectCount);
    EXPECT_EQ((Titles{"P1", "P2", "P3"}), TitlesByRow());
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("Error", services->messages[1].title);
    EXPECT_EQ(0u, services->messages[1].prompt.find("The project was not deleted."));
}

// A deletion killed on the way (a power cut): in a child process that ends at
// once before a chosen step that changes the disk, leaving every file as it
// stands then.
constexpr int kKilled = 42;
std::string g_RenamedFile;

// Between the renames of the working pair: its project file is in place.
bool KillOnceRenamed()
{
    if (std::filesystem::exists(g_RenamedFile)) ::_exit(kKilled);
    return true;
}

// Whether this machine lets a test trace its own child's system calls (a
// sandbox may refuse ptrace, an older kernel the call's details).
bool CanTraceSystemCalls()
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(1);
        ::raise(SIGSTOP);
        ::getpid();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return false;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_SYSCALL, child, nullptr, 0);
    ::waitpid(child, &status, 0);
    __ptrace_syscall_info call{};
    const bool traced = WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80) &&
                        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) > 0;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return traced;
}

// True when the deletion of the selected project (answered Yes) was killed.
bool KilledInDeletion(FileStepCheck kill)
{
    const pid_t child = ::fork();
    if (child == 0) {
        g_BeforeFileStep = kill;
        DeleteSubproject();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == kKilled;
}

// The system calls that change a file or a folder, besides an open: a write,
// a sync, a rename, a removal, a new name.
constexpr long kDiskChangingCalls[] = {
    SYS_write, SYS_pwrite64, SYS_writev, SYS_pwritev, SYS_ftruncate, SYS_fsync, SYS_fdatasync, SYS_fallocate,
    SYS_renameat2, SYS_unlinkat, SYS_linkat, SYS_symlinkat, SYS_mkdirat, SYS_fchmod, SYS_fchmodat, SYS_utimensat,
#ifdef SYS_renameat
    SYS_renameat,
#endif
#ifdef SYS_rename
    SYS_rename, SYS_unlink, SYS_link, SYS_symlink, SYS_mkdir, SYS_rmdir, SYS_chmod, SYS_truncate, SYS_creat,
#endif
};

// Whether a system call changes a file or a folder: one of those, or an open
// that makes or empties a file.
bool ChangesTheDisk(uint64_t call, const uint64_t* args)
{
    const auto makes = [](uint64_t flags) { return (flags & (O_CREAT | O_TRUNC)) != 0; };
    if (call == SYS_openat) return makes(args[2]);
#ifdef SYS_open
    if (call == SYS_open) return makes(args[1]);
#endif
    return std::find(std::begin(kDiskChangingCalls), std::end(kDiskChangingCalls), static_cast<long>(call)) !=
           std::end(kDiskChangingCalls);
}

// True when the deletion of the selected project (answered Yes) was killed
// (SIGKILL) as it was about to make its disk step number `step` (from 1), of
// every system call that ChangesTheDisk, whichever routine makes it; false
// when it took fewer steps and ended.
bool KilledAtDiskStep(int step)
{
    constexpr int kNotTraced = 43;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kNotTraced);
        ::raise(SIGSTOP);   // until the test traces every system call
        DeleteSubproject();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) {
        ADD_FAILURE() << "the deletion could not be traced";
        return false;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int steps = 0;
    for (int signal = 0;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        ::waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) return false;
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info call{};
        if (signal != 0 || ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0 ||
            call.op != PTRACE_SYSCALL_INFO_ENTRY || !ChangesTheDisk(call.entry.nr, call.entry.args) || ++steps < step)
            continue;
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return true;
    }
}

// The names of the program folder that a deletion's working pair uses, sorted.
std::vector<std::string> WorkingPairNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("xtdel") != std::string::npos)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A deletion killed at any of its steps that change the disk leaves its
// working pair as the step found it: staged (.xtdel1.prm.tmp, .xtdel1.rsc.tmp),
// half renamed, in place while it is read back, or half removed, beside its
// record (.xtdel1.prm.working) once that was written. The program starts
// again in its folder, and its next deletion clears what the killed one left
// and its own pair: nothing piles up.
TEST_F(ProjectListTest, ADeletionKilledOnTheWayLeavesNothingOnceTheNextOneRan)
{
    namespace fs = std::filesystem;
    using Names = std::vector<std::string>;
    if (!CanTraceSystemCalls()) GTEST_SKIP() << "this machine lets no test trace its child's system calls";
    const Names inPlace{".xtdel1.prm.working", "xtdel1.prm", "xtdel1.rsc"};
    const Names betweenRemovals{".xtdel1.prm.working", "xtdel1.rsc"};
    int killed = 0, killedInPlace = 0;
    bool killedBetweenRenames = false, killedBetweenRemovals = false;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at disk step " + std::to_string(step));
        MakeProjects(3);
        Select(2);
        Answer({kAnswerYes});
        if (!KilledAtDiskStep(step)) break;
        ++killed;
        const Names left = WorkingPairNames(Path(""));
        killedBetweenRenames =
            killedBetweenRenames || (fs::exists(Path("xtdel1.prm")) && fs::exists(Path(".xtdel1.rsc.tmp")));
        killedInPlace += left == inPlace ? 1 : 0;
        killedBetweenRemovals = killedBetweenRemovals || left == betweenRemovals;
        // The program starts again in the folder the kill left (its work files
        // as the killed one left them are made afresh): the files of the pair
        // move to the fresh program's folder as they are.
        const fs::path held = fs::path(Path("")).parent_path().string() + ".left";
        fs::create_directory(held);
        for (const std::string& name : left) fs::rename(Path(name), held / name);
        TearDown();
        SetUp();
        for (const std::string& name : left) fs::rename(held / name, Path(name));
        fs::remove(held);
        MakeProjects(3);
        Select(2);
        Answer({kAnswerYes});
        DeleteSubproject();
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(std::vector<std::string>{"Delete Project [P2] ? | 4 | OK To Delete?"}, ShownWithButtons());
        EXPECT_EQ(Names{}, WorkingPairNames(Path("")));
    }
    EXPECT_GT(killed, 20) << "the write has steps for each file, the record and each rename, then the read-back's";
    EXPECT_TRUE(killedBetweenRenames) << "a kill came between the renames";
    EXPECT_GE(killedInPlace, 10) << "kills came once the pair was in place, as it was read back";
    EXPECT_TRUE(killedBetweenRemovals) << "a kill came between the last removals";
}

// The digest that an older record gives a file: FNV-1a of its bytes, in 16
// hexadecimal digits.
std::string OlderRecordsDigest(const std::string& bytes)
{
    uint64_t digest = 14695981039346656037ull;
    for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

// A deletion killed between its renames has left xtdel1.prm, .xtdel1.rsc.tmp
// and its record; then the user put a file at one of those names. The next
// deletion removes only files the record proves the program's own: exactly
// that pair, each file of the size and the digest of the bytes recorded, so
// that a user's file of the recorded size stays also where its times are
// older than the record's, as a copy that keeps its times leaves them (over
// the program's file, in the same inode). The record goes with the
// program's files. A record that names other files is no deletion's: the
// write of the pair at that name then removes the record alone, and neither
// renames nor removes a file it names, the one staged for a user's file of
// the size it gives included. An older record, whose digests are taken byte
// by byte, proves its files as well. Whatever the user's file, the deletion
// itself is done.
TEST_F(ProjectListTest, TheNextDeletionKeepsAUsersFileAtTheWorkingPairsNames)
{
    namespace fs = std::filesystem;
    const std::string users = "A project of the user's\r\n", staged = "Staged for it";
    std::string usersOfTheRecordedSize;
    // The program's file at that name written over as a copy that keeps its times writes it.
    const auto copyKeepingTimes = [&](const std::string& bytes) {
        WriteBytes(Path("xtdel1.prm"), bytes);
        fs::last_write_time(Path("xtdel1.prm"),
                            fs::last_write_time(Path(".xtdel1.prm.working")) - std::chrono::hours(24));
    };
    struct Row {
        const char* name;
        std::function<void()> userMade;    // after the kill
        std::vector<std::string> left;     // the working pair's names afterwards
        const char* usersFile;             // keeps `kept`, or nullptr
        const std::string* kept;
    };
    const Row rows[] = {
        {"AListAtTheWaitingListsName", [&] { WriteBytes(Path("xtdel1.rsc"), users); }, {"xtdel1.rsc"}, "xtdel1.rsc",
         &users},
        {"AFileInPlaceOfTheRenamedOne", [&] { WriteBytes(Path("xtdel1.prm"), users); }, {"xtdel1.prm"}, "xtdel1.prm",
         &users},
        {"AFileOfTheSameSizeWrittenSince",
         [&] {
             WriteBytes(Path("xtdel1.prm"), std::string(fs::file_size(Path("xtdel1.prm")), 'x'));
             fs::last_write_time(Path("xtdel1.prm"),
                                 fs::last_write_time(Path(".xtdel1.prm.working")) + std::chrono::seconds(10));
         },
         {"xtdel1.prm"}, nullptr, nullptr},
        {"ACopyOfTheRecordedSizeOlderThanTheRecord",
         [&] {
             usersOfTheRecordedSize = users;
             usersOfTheRecordedSize.resize(fs::file_size(Path("xtdel1.prm")), '.');
             copyKeepingTimes(usersOfTheRecordedSize);
         },
         {"xtdel1.prm"}, "xtdel1.prm", &usersOfTheRecordedSize},
        {"ACopyOfAnotherSizeOlderThanTheRecord", [&] { copyKeepingTimes(users); }, {"xtdel1.prm"}, "xtdel1.prm",
         &users},
        {"ARecordOfOtherFiles",
         [&] {
             for (const char* name : {"xtdel1.prm", ".xtdel1.rsc.tmp"}) fs::remove(Path(name));
             WriteBytes(Path("xtdel1notes.prm"), users);
             WriteBytes(Path(".xtdel1.prm.working"),
                        std::to_string(users.size()) + "\t.xtdel1notes.prm.tmp\txtdel1notes.prm\r\nend");
         },
         {"xtdel1notes.prm"}, "xtdel1notes.prm", &users},
        {"ARecordOfOtherFilesBesideAFileStagedForOne",
         [&] {
             for (const char* name : {"xtdel1.prm", ".xtdel1.rsc.tmp"}) fs::remove(Path(name));
             WriteBytes(Path("xtdel1notes.prm"), users);
             WriteBytes(Path(".xtdel1notes.prm.tmp"), staged);
             WriteBytes(Path(".xtdel1.prm.working"),
                        std::to_string(staged.size()) + "\t.xtdel1notes.prm.tmp\txtdel1notes.prm\r\nend");
         },
         {".xtdel1notes.prm.tmp", "xtdel1notes.prm"}, "xtdel1notes.prm", &users},
        {"AnOlderRecordDigestedByteByByte",
         [&] {
             std::string record;
             for (const auto& [staged, target] : {std::pair{".xtdel1.prm.tmp", "xtdel1.prm"},
                                                  std::pair{".xtdel1.rsc.tmp", "xtdel1.rsc"}}) {
                 const std::string bytes = ReadBytes(Path(fs::exists(Path(staged)) ? staged : target));
                 record += std::to_string(bytes.size()) + ":" + OlderRecordsDigest(bytes) + "\t" + staged + "\t" +
                           target + "\r\n";
             }
             WriteBytes(Path(".xtdel1.prm.working"), record + "end");
         },
         {}, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& name : WorkingPairNames(Path(""))) fs::remove(Path(name));
        MakeProjects(3);
        Select(2);
        Answer({kAnswerYes});
        g_RenamedFile = Path("xtdel1.prm");
        ASSERT_TRUE(KilledInDeletion(KillOnceRenamed));
        ASSERT_EQ((std::vector<std::string>{".xtdel1.prm.working", ".xtdel1.rsc.tmp", "xtdel1.prm"}),
                  WorkingPairNames(Path("")));
        row.userMade();
        Answer({kAnswerYes});
        DeleteSubproject();
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(1u, services->messages.size()) << "only the question";
        EXPECT_EQ(row.left, WorkingPairNames(Path("")));
        if (row.usersFile) {
            EXPECT_TRUE(*row.kept == ReadBytes(Path(row.usersFile))) << row.usersFile << " kept byte for byte";
        }
    }
}

// The names of the files opened for reading, in order.
std::vector<std::string> g_FilesOpened;

void NoteFileOpened(const std::string& path) { g_FilesOpened.push_back(path.substr(path.rfind('/') + 1)); }

// The working copy of the largest project is some 33 MB: the deletion reads
// it once, to read it back. Its write takes the digests of the pair's bytes
// as they pass, never reading a staged file back, and the removal finds the
// pair as the write left it, reading neither file again.
TEST_F(ProjectListTest, TheDeletionReadsItsWorkingPairOnlyToReadItBack)
{
    MakeProjects(3);
    Select(2);
    Answer({kAnswerYes});
    g_FilesOpened.clear();
    g_BeforeFileRead = NoteFileOpened;
    DeleteSubproject();
    g_BeforeFileRead = nullptr;
    ASSERT_EQ(2, g_SubprojectCount);
    EXPECT_EQ(std::vector<std::string>{}, WorkingPairNames(Path("")));
    const auto opened = [](const char* name) { return std::count(g_FilesOpened.begin(), g_FilesOpened.end(), name); };
    EXPECT_EQ(0, opened(".xtdel1.prm.tmp") + opened(".xtdel1.rsc.tmp")) << "a staged file read back";
    const auto removal = std::find(g_FilesOpened.rbegin(), g_FilesOpened.rend(), ".xtdel1.prm.working");
    ASSERT_NE(g_FilesOpened.rend(), removal);
    EXPECT_GT(opened("xtdel1.prm"), 0) << "the read-back";
    EXPECT_EQ(std::vector<std::string>{}, std::vector<std::string>(g_FilesOpened.rbegin(), removal))
        << "read by the removal";
}

// What a test does to one of the working pair's files (g_ChangedFile) once it
// was read back, as the removal is about to read the record: nullptr does
// nothing. The bytes it leaves there go to g_UsersBytes.
void (*g_AfterReadBack)(const std::string& file) = nullptr;
std::string g_ChangedFile, g_UsersBytes;

void ChangeFileBeforeTheRemoval(const std::string& path)
{
    const std::string record = "/.xtdel1.prm.working";
    if (g_AfterReadBack == nullptr || !path.ends_with(record)) return;
    // The record is also looked for before the pair is written, where nothing stands yet.
    const std::string file = path.substr(0, path.size() - record.size()) + "/" + g_ChangedFile;
    if (!std::filesystem::exists(file)) return;
    g_AfterReadBack(file);
    g_AfterReadBack = nullptr;
}

// Other bytes of the same size as the file at path, the user's, with the
// times of that file: its modification and access times to the nanosecond.
struct UsersFileRecord {
    std::string bytes;
    struct timespec times[2];
};

UsersFileRecord UsersFileInPlaceOf(const std::string& path)
{
    struct stat st{};
    EXPECT_EQ(0, ::stat(path.c_str(), &st));
    UsersFileRecord users{"A project of the user's", {st.st_atim, st.st_mtim}};
    users.bytes.resize(static_cast<size_t>(st.st_size), 'u');
    g_UsersBytes = users.bytes;
    return users;
}

// The user's bytes written into the file opened with `flags`, its times put back.
void WriteUsersFile(const std::string& path, int flags, const UsersFileRecord& users)
{
    const int fd = ::open(path.c_str(), flags, 0644);
    EXPECT_EQ(static_cast<ssize_t>(users.bytes.size()), ::write(fd, users.bytes.data(), users.bytes.size()));
    ::close(fd);
    EXPECT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), users.times, 0));
}

// A new file put in the place of the one at path.
void PutInItsPlace(const std::string& path)
{
    WriteUsersFile(path + ".users", O_WRONLY | O_CREAT | O_EXCL, UsersFileInPlaceOf(path));
    std::filesystem::rename(path + ".users", path);
}

// The file at path written over in its own inode.
void WriteOverIt(const std::string& path) { WriteUsersFile(path, O_WRONLY, UsersFileInPlaceOf(path)); }

// Between the reading back of the working pair and its removal, another
// program put a file of the same size at one of the pair's names, with the
// times of the program's file: in its place, or written over it in the same
// inode with its times put back, as a copy that keeps its times writes it.
// The removal does not read again a file it finds as the write left it, and
// this one is not: it stays byte for byte; the program's other file and the
// record go, and the deletion is done.
TEST_F(ProjectListTest, AFileThatTookAWorkingFilesNameAfterItsReadBackStays)
{
    struct Row {
        const char* name;
        const char* file;
        void (*change)(const std::string& path);
    };
    const Row rows[] = {
        {"AProjectFilePutInItsPlace", "xtdel1.prm", PutInItsPlace},
        {"TheProjectFileWrittenOver", "xtdel1.prm", WriteOverIt},
        {"TheListWrittenOver", "xtdel1.rsc", WriteOverIt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& name : WorkingPairNames(Path(""))) std::filesystem::remove(Path(name));
        MakeProjects(3);
        Select(2);
        Answer({kAnswerYes});
        g_ChangedFile = row.file;
        g_AfterReadBack = row.change;
        g_BeforeFileRead = ChangeFileBeforeTheRemoval;
        DeleteSubproject();
        g_BeforeFileRead = nullptr;
        EXPECT_EQ(nullptr, g_AfterReadBack) << "the file was changed after the read-back";
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ((Titles{"P1", "P3"}), TitlesByRow());
        EXPECT_EQ(1u, services->messages.size()) << "only the question";
        EXPECT_EQ(std::vector<std::string>{row.file}, WorkingPairNames(Path("")));
        EXPECT_TRUE(g_UsersBytes == ReadBytes(Path(row.file))) << "kept byte for byte";
    }
}

TEST_F(ProjectListTest, StoringTheFieldsShowsColonsAndKeepsTheLabelsWhole)
{
    MakeProjects(2);
    FormState& form = Form(kSummaryForm);
    form[ControlName(kFieldLabel, 2)].caption = "";
    form[ControlName(kFieldLabelEditor, 2)].text = "";
    std::string longLabel = "Responsible site manager for the northern part";   // 46 characters
    form[ControlName(kFieldLabel, 3)].caption = longLabel;
    form[ControlName(kFieldValue, 1)].text = "High";
    form[kCommentsBox].text = "Two\r\nlines";
    StoreSummaryFields();
    EXPECT_EQ(":", form[ControlName(kFieldLabel, 2)].caption);
    EXPECT_EQ(":", form[ControlName(kFieldLabelEditor, 2)].text);
    EXPECT_EQ(FixedText(":", kSummaryFieldWidth), g_ProjectSummaries[1].FieldLabel3);
    EXPECT_EQ(FixedText(longLabel, kSummaryFieldWidth), g_ProjectSummaries[1].FieldLabel4);
    EXPECT_EQ(FixedText(longLabel, kSummaryFieldWidth), g_UserFieldLabel4);
    EXPECT_EQ(FixedText("High", kSummaryFieldWidth), g_ProjectSummaries[1].FieldValue2);
    EXPECT_EQ("Two\r\nlines", TrimRight(g_ProjectSummaries[1].Comments));
    EXPECT_NE(std::string::npos, ReadBytes(Path("pelgor.prf")).find(longLabel));
}

TEST_F(ProjectListTest, FieldKeysRewriteThePreferencesOnlyWhenALabelChanges)
{
    MakeProjects(1);
    StoreSummaryFields();
    std::filesystem::remove(Path("pelgor.prf"));
    Form(kSummaryForm)[ControlName(kFieldValue, 0)].text = "a value typed key by key";
    StoreSummaryFields();
    EXPECT_FALSE(std::filesystem::exists(Path("pelgor.prf")));
    Form(kSummaryForm)[ControlName(kFieldLabel, 0)].caption = "Client";
    StoreSummaryFields();
    EXPECT_TRUE(std::filesystem::exists(Path("pelgor.prf")));
}

TEST_F(ProjectListTest, RenameFromTheTimeLineNeedsASummaryTask)
{
    MakeProjects(2);
    SetOrder({2, 1});
    Form(kMainForm)["Text4"].text = "  Renamed  ";
    g_CurrentTask = -1;
    RenameProjectFromTimeLineView();
    EXPECT_EQ("P1", Trim(g_ProjectSummaries[1].Title));
    g_CurrentTask = 1;   // the summary task of row 1: project 2
    RenameProjectFromTimeLineView();
    EXPECT_EQ("Renamed", Trim(g_ProjectSummaries[2].Title));
    EXPECT_EQ(3, g_CurrentSubproject) << "the summary subproject stays loaded";
    EXPECT_EQ(1, g_CurrentTask);
}

}  // namespace
}  // namespace tw
