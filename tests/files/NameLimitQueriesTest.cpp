#include "FolderCallCount.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include "files/FileCommands.h"
#include "platform/FileSystemNames.h"
#include "platform/TextFiles.h"
#include "projectlist/ProjectListCommands.h"
#include "projectlist/SummaryControls.h"
#include "start/Startup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace tw {
namespace {

namespace fs = std::filesystem;

// A folder's limits are asked of its file system (statfs, pathconf: a round
// trip on a network folder) only where a name the program writes there is
// longer than every file system takes; ordinary names ask nothing.
class NameLimitQueriesTest : public test::ProgramFolderTest {
protected:
    void WriteProject(const std::string& name)
    {
        fs::create_directories(fs::path(Path(name)).parent_path());
        WriteBytes(Path(name), ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    }
    void Choose(const std::string& name)
    {
        Answer({});
        services->fileAnswers = {Path(name)};
    }
    void Open(const std::string& name)
    {
        Choose(name);
        OpenProjectFile();
        ASSERT_EQ(2, g_SubprojectCount) << Prompts();
    }
    std::string Prompts() const
    {
        std::string prompts;
        for (const ShownMessage& m : services->messages) prompts += m.prompt + " | " + m.title + "\n";
        return prompts;
    }
};

// The count tells folder reads and limit queries apart, each counted among all
// calls, whether the call names a file of the folder or is given one open
// there; the same calls on another folder count nothing.
TEST_F(NameLimitQueriesTest, TheCountSeesEachFolderReadAndLimitQuery)
{
    enum class Kind { FolderRead, LimitQuery };
    struct Row {
        const char* name;
        Kind kind;
        std::function<void(const std::string& folder)> call;   // folder with its trailing "/"
    } const rows[] = {
        {"opendir", Kind::FolderRead, [](const std::string& folder) { ::closedir(::opendir(folder.c_str())); }},
        {"fdopendir", Kind::FolderRead,
         [](const std::string& folder) { ::closedir(::fdopendir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY))); }},
        {"DirectoryIterator", Kind::FolderRead,
         [](const std::string& folder) {
             for (const fs::directory_entry& entry : fs::directory_iterator(folder)) (void)entry;
         }},
        {"statfs", Kind::LimitQuery,
         [](const std::string& folder) { struct statfs st{}; ::statfs((folder + "file").c_str(), &st); }},
        {"fstatfs", Kind::LimitQuery,
         [](const std::string& folder) {
             struct statfs st{};
             const int fd = ::open((folder + "file").c_str(), O_RDONLY);
             ::fstatfs(fd, &st);
             ::close(fd);
         }},
        {"statvfs", Kind::LimitQuery,
         [](const std::string& folder) { struct statvfs st{}; ::statvfs(folder.c_str(), &st); }},
        {"fstatvfs", Kind::LimitQuery,
         [](const std::string& folder) {
             struct statvfs st{};
             const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
             ::fstatvfs(fd, &st);
             ::close(fd);
         }},
        {"pathconf", Kind::LimitQuery, [](const std::string& folder) { ::pathconf(folder.c_str(), _PC_NAME_MAX); }},
        {"fpathconf", Kind::LimitQuery,
         [](const std::string& folder) {
             const int fd = ::open((folder + "file").c_str(), O_RDONLY);
             ::fpathconf(fd, _PC_NAME_MAX);
             ::close(fd);
         }},
        {"SpaceOfTheCppLibrary", Kind::LimitQuery, [](const std::string& folder) { (void)fs::space(folder); }},
    };
    const std::string counted = Path("counted/"), other = Path("other/");
    for (const std::string& folder : {counted, other}) {
        fs::create_directory(folder);
        WriteBytes(folder + "file", "");
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            test::FolderCallCount count(counted);
            row.call(counted);
            const int kind = row.kind == Kind::FolderRead ? count.FolderReads() : count.LimitQueries();
            EXPECT_LE(1, kind);
            EXPECT_EQ(0, row.kind == Kind::FolderRead ? count.LimitQueries() : count.FolderReads());
            EXPECT_LE(kind, count.Calls());
        }
        test::FolderCallCount count(counted);
        row.call(other);
        EXPECT_EQ(0, count.Calls());
    }
}

// A start, and an open, a save and the other writes of a project of an
// ordinary name, ask no folder its file system's limits: every file system
// takes the names the program writes beside such a name, and at a start the
// program folder's backup/ is not even there.
TEST_F(NameLimitQueriesTest, AnOrdinaryNameAsksNoFolderItsLimits)
{
    const std::string project = "plans/Warehouse move 2027.prm";
    enum class Before { Nothing, Start, StartAndOpen };
    struct Row {
        const char* name;
        Before before;   // done before the count
        std::function<void()> command;
        const char* shows;   // the messages shown, "prompt | title" a line
    } const rows[] = {
        {"Start", Before::Nothing, [] { Main(); }, ""},
        {"Open", Before::Start, [&] { Open(project); }, ""},
        {"Save", Before::StartAndOpen, [] { g_ProjectDirty = -1; SaveProjectFile(); }, ""},
        {"SaveAs", Before::StartAndOpen, [&] { Choose("plans/Warehouse move 2027 copy.prm"); SaveProjectAs(); }, ""},
        {"DeleteFromTheProjectList", Before::StartAndOpen,
         [this] {
             Answer({kAnswerYes});
             ListButtonClick(kDeleteButton);
             EXPECT_EQ(1, g_SubprojectCount);
         },
         "Delete Project [Sub 1] ? | OK To Delete?\n"},
        {"ExportMpx", Before::StartAndOpen, [&] { Choose("plans/Warehouse move 2027.mpx"); ExportMpxDialog(); },
         "Schedule Exported To File Warehouse move 2027.mpx\r\nIn MS-Project Use File, Open, and Files of Type '.mpx'. "
         "| Export\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteProject(project);
        g_IndicateFileInUse = -1;
        if (row.before != Before::Nothing) Main();
        if (row.before == Before::StartAndOpen) Open(project);
        Answer({});
        test::FolderCallCount count(Path(""));
        row.command();
        EXPECT_EQ(0, count.LimitQueries());
        EXPECT_EQ(row.shows, Prompts());
    }
}

// A name near the longest a file system takes asks the limits of the folder it
// is written in, which may take fewer bytes than most (a save's record is then
// shortened, and the next open must find it so); the program's own short
// names in its backup/ beside such a save still ask nothing.
TEST_F(NameLimitQueriesTest, ALongNameAsksTheLimitsOfItsOwnFolder)
{
    const std::string stem = "plans/" + std::string(200, 'n');
    const auto save = [] {
        g_ProjectDirty = -1;
        SaveProjectFile();
    };
    struct Row {
        const char* name;
        bool opened;           // the project open before the count
        const char* counted;   // the folder counted
        std::function<void()> command;
        bool asks;
        std::string shows;   // the messages shown, "prompt | title" a line
    } const rows[] = {
        {"Open", false, "plans/", [&] { Open(stem + ".prm"); }, true, ""},
        {"Save", true, "plans/", save, true, ""},
        {"SavesBackup", true, "backup/", save, false, ""},
        {"ExportMpx", true, "plans/", [&] { Choose(stem + ".mpx"); ExportMpxDialog(); }, true,
         "Schedule Exported To File " + std::string(200, 'n') +
             ".mpx\r\nIn MS-Project Use File, Open, and Files of Type '.mpx'. | Export\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        WriteProject(stem + ".prm");
        Main();
        if (row.opened) Open(stem + ".prm");
        Answer({});
        fs::create_directories(Path(row.counted));
        test::FolderCallCount count(Path(row.counted));
        row.command();
        EXPECT_EQ(row.asks, count.LimitQueries() > 0) << count.LimitQueries();
        EXPECT_EQ(row.shows, Prompts());
    }
}

// A name of up to 143 bytes on disk, the floor every file system takes, asks
// nothing of its folder, one byte more asks it, however few characters those
// bytes are. The longest path is the system's own, whatever the folder: a
// short name in a folder near it is kept, shortened or refused without asking.
TEST_F(NameLimitQueriesTest, LimitsAreAskedOnlyOfANameLongerThanEveryFileSystemTakes)
{
    // A name of `bytes` bytes on disk, its last `euros` characters "€" (3 bytes each).
    const auto name = [](size_t bytes, size_t euros = 0) {
        std::string disk(bytes - 3 * euros, 'n');
        for (size_t i = 0; i < euros; ++i) disk += "€";
        return NameFromDisk(disk);
    };
    const std::string nearTheLongestPath = std::string(4000 - Path("").size(), 'd') + "/";
    const std::string leavingFifty = std::string(4044 - Path("").size(), 'd') + "/";
    const std::string pastTheLongestPath = std::string(4094 - Path("").size(), 'd') + "/";
    struct Row {
        const char* name;
        std::function<void()> call;
        bool asks;
    } const rows[] = {
        {"NameOfTheFloor", [&] { EXPECT_EQ("", NameTooLongText(Path(name(143)))); }, false},
        {"NameOneByteLonger", [&] { EXPECT_EQ("", NameTooLongText(Path(name(144)))); }, true},
        {"MultiByteNameOfTheFloor", [&] { EXPECT_EQ("", NameTooLongText(Path(name(143, 32)))); }, false},
        {"MultiByteNameOneByteLonger", [&] { EXPECT_EQ("", NameTooLongText(Path(name(144, 32)))); }, true},
        // ".<name>.tmp" of 143 and of 144 bytes.
        {"OwnNameOfTheFloor", [&] { EXPECT_EQ(Path("." + name(138) + ".tmp"), TemporaryNameFor(Path(name(138)))); },
         false},
        {"OwnNameOneByteLonger", [&] { EXPECT_EQ(Path("." + name(139) + ".tmp"), TemporaryNameFor(Path(name(139)))); },
         true},
        {"ShortNameNearTheLongestPath",
         [&] {
             const std::string project = Path(nearTheLongestPath + "plan.prm");
             EXPECT_EQ(Path(nearTheLongestPath + ".plan.prm.tmp"), TemporaryNameFor(project));
             EXPECT_EQ("", NameTooLongText(project));
         },
         false},
        {"NameShortenedNearTheLongestPath",
         [&] {
             const std::string folder = Path(leavingFifty), temporary = TemporaryNameFor(folder + name(60));
             EXPECT_EQ(4095u, temporary.size());
             EXPECT_EQ(folder + "." + name(28) + "~", temporary.substr(0, folder.size() + 30));
         },
         false},
        {"ShortNamePastTheLongestPath",
         [&] {
             const std::string project = Path(pastTheLongestPath + "plan.prm");
             EXPECT_EQ(project + " is longer than the 4095 bytes the system takes for a path; choose a folder with a "
                                 "shorter path",
                       NameTooLongText(project));
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::FolderCallCount count(Path(""));
        row.call();
        EXPECT_EQ(row.asks, count.LimitQueries() > 0) << count.LimitQueries();
    }
}

}  // namespace
}  // namespace tw
