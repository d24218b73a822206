#include "app/FileNames.h"

#include "platform/FileSystemNames.h"

#include "FileFaults.h"
#include "TestSupport.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

TEST(ValidateFileName, SplitsAndJudgesPaths)
{
    struct Row { const char* name; std::string path, folder, file, extension, status; };
    const Row rows[] = {
        {"full path", "/home/ann/plan.prm", "/home/ann/", "plan", "prm", "OK   "},
        {"name only", "plan", "", "plan", "", "OK   "},
        {"name and extension", "plan.prm", "", "plan", "prm", "OK   "},
        {"blank name before extension", "/home/ann/.prm", "", "", "prm", "Error - Blank Filename."},
        {"only a dot and extension", ".prm", "", "", "prm", "Error - Blank Filename."},
        {"second dot splits at the last", "/home/plan.v2.prm", "/home/", "plan.v2", "prm", "OK   "},
        {"dots in the name only", "sample.de-2004.mpx", "", "sample.de-2004", "mpx", "OK   "},
        {"dot in the folder only", "/home/my.plans/plan", "/home/my.plans/", "plan", "", "OK   "},
        {"hidden name", "/home/.plan.prm", "/home/", ".plan", "prm", "OK   "},
        {"only slash opens the path", "/plan.prm", "/", "plan", "prm", "Error - Blank Pathname."},
        {"folder only", "/home/ann/", "/home/ann/", "", "", "OK   "},
        {"backslash is part of the name", "a\\b.prm", "", "a\\b", "prm", "OK   "},
    };
    for (const Row& row : rows) {
        FileSpecRecord fileSpec = ValidateFileName(row.path);
        EXPECT_EQ(row.folder, fileSpec.Folder) << row.name;
        EXPECT_EQ(row.file, fileSpec.Name) << row.name;
        EXPECT_EQ(row.extension, fileSpec.Extension) << row.name;
        EXPECT_EQ(row.status, fileSpec.Status) << row.name;
    }
    EXPECT_EQ(5u, ValidateFileName("plan").Status.size());
}

// A folder's stamp confirms that nothing there was added, removed or renamed
// only where it is the same folder with both its times the same, and, on a
// file system that keeps whole seconds, only where the stamp is older than
// the two-second step of the coarsest clock: a change made in the step in
// which the stamp was taken leaves the same times.
TEST(FolderStampConfirms, OnlyAStampThatCouldNotHideAChange)
{
    constexpr int64_t kSecond = 1000000000;
    FileStampRecord fine;
    fine.exists = true;
    fine.device = 7;
    fine.inode = 11;
    fine.modified = 100 * kSecond + 123;
    fine.changed = 100 * kSecond + 456;
    FileStampRecord coarse = fine;
    coarse.modified = coarse.changed = 100 * kSecond;
    const auto with = [](FileStampRecord stamp, int64_t FileStampRecord::*field, int64_t value) {
        stamp.*field = value;
        return stamp;
    };
    FileStampRecord otherFolder = fine;
    otherFolder.inode = 12;
    const struct Row {
        const char* name;
        FileStampRecord now, then;
        int64_t takenAt;
        bool confirms;
    } rows[] = {
        {"TheSameFineStampAtOnce", fine, fine, fine.changed + 1, true},
        {"AnotherChangeTime", with(fine, &FileStampRecord::changed, fine.changed + 1), fine, fine.changed + 1, false},
        {"AModificationTimeSetBack", with(fine, &FileStampRecord::modified, 0), fine, fine.changed + 1, false},
        {"AnotherFolderAtTheName", otherFolder, fine, fine.changed + 1, false},
        {"NoStamp", fine, FileStampRecord{}, fine.changed + 1, false},
        {"WholeSecondsInTheStepTheStampWasTaken", coarse, coarse, 100 * kSecond + 300000000, false},
        {"WholeSecondsLessThanTwoSecondsOld", coarse, coarse, 102 * kSecond - 1, false},
        {"WholeSecondsTwoSecondsOld", coarse, coarse, 102 * kSecond, true},
    };
    for (const Row& row : rows) EXPECT_EQ(row.confirms, FolderStampConfirms(row.now, row.then, row.takenAt)) << row.name;
}

class FileNamesTest : public test::ProgramFolderTest {};

// A working pair of the program's own (the project-list deletion's) goes
// under the first name after its stem where no file stands; a list there
// that differs from that name's only in capitals would be the pair's list by
// the rule, so that name is passed over too, as one where a list stands is.
TEST_F(FileNamesTest, AWorkingPairTakesNoListInOtherCapitals)
{
    const struct Row {
        const char* name;
        std::vector<std::string> beside;
        const char* chosen;
    } rows[] = {
        {"NothingBeside", {}, "xt1"},
        {"AListAtTheName", {"xt1.rsc"}, "xt2"},
        {"AListInOtherCapitals", {"xt1.RSC"}, "xt2"},
        {"ListsInOtherCapitalsOneAfterAnother", {"xt1.Rsc", "xt2.rsC"}, "xt3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = Path(std::string(row.name) + "/");
        std::filesystem::create_directories(folder);
        for (const std::string& name : row.beside) WriteBytes(folder + name, "a list of the user's");
        EXPECT_EQ(row.chosen, UnusedPairName(ReadNamesBeside(folder, "xt"), "xt"));
    }
}

// Whether a file stands at a name and whether it can be read are two
// questions: a file that cannot be opened, for its permissions or for a folder
// on the way that may not be searched (where the system cannot tell what
// stands there), is there all the same; only a name the system says holds no
// regular file is not.
TEST_F(FileNamesTest, AFileThatCannotBeReadIsThereAllTheSame)
{
    WriteBytes(Path("plan.prm"), "x");
    std::filesystem::create_symlink(Path("plan.prm"), Path("link.prm"));
    std::filesystem::create_symlink(Path("gone.prm"), Path("dangling.prm"));
    ASSERT_EQ(0, ::mkfifo(Path("pipe.prm").c_str(), 0644));
    struct Row {
        const char* name;
        std::string path;
        const char* refused;   // the name whose opening and look-up fail with EACCES, "" for none
        bool there, readable;
    } const rows[] = {
        {"Readable", Path("plan.prm"), "", true, true},
        {"MayNotBeOpened", Path("plan.prm"), "plan.prm", true, false},
        {"InAFolderThatMayNotBeSearched", Path("locked/plan.prm"), "locked/plan.prm", true, false},
        {"ThroughALink", Path("link.prm"), "", true, true},
        {"LinkThatPointsNowhere", Path("dangling.prm"), "", false, false},
        {"Missing", Path("missing.prm"), "", false, false},
        {"InAMissingFolder", Path("no/such/folder/plan.prm"), "", false, false},
        {"AFolder", g_ProgramFolder, "", false, false},
        {"AFifo", Path("pipe.prm"), "", false, false},
        {"NoName", "", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<test::FailingFileRead> fault;
        if (*row.refused != 0) fault.emplace(row.refused, 0, EACCES);
        EXPECT_EQ(row.there, IsFileThere(row.path));
        EXPECT_EQ(row.readable, CanReadFile(row.path));
    }

    FileSpecRecord fileSpec = ValidateFileName(Path("plan.csv"));
    EXPECT_TRUE(IsProjectFileThere(fileSpec)) << "the extension field is not used";
    fileSpec.Name = "other";
    EXPECT_FALSE(IsProjectFileThere(fileSpec));
}

// The question before a command writes a name it made of the one its dialog
// returned: asked only where the two names lead to two files as the file
// system sees them (a link typed that leads to the file written is that
// file, which the dialog asked about; a name in capitals is another file here)
// and a file stands at the written name, or may stand there: a folder on the
// way that may not be searched cannot tell. A name in any script is looked at
// as the file system holds it (the older form of a name is another file).
// Titled by the command, No the default; true for Yes, or where nothing is asked.
TEST_F(FileNamesTest, AFileAtANameMadeOfTheOneTypedIsReplacedOnlyAfterAsking)
{
    WriteBytes(Path("budget.csv"), "x");
    WriteBytes(Path("twin.CSV"), "x");
    WriteBytes(Path("twin.csv"), "y");
    std::filesystem::create_symlink(Path("budget.csv"), Path("budget.txt"));
    WriteBytes(Path("План.csv"), "x");
    std::filesystem::create_symlink(Path("План.csv"), Path("План.txt"));
    WriteBytes(Path("Plan ü.csv"), "x");
    WriteBytes(Path("Plan \xE9.csv"), "x");   // "Plan é.csv" as an older version wrote it
    struct Row {
        const char* name;
        const char* returned;
        const char* written;
        const char* refused;   // the name whose look-up fails with EACCES, "" for none
        bool asks;
    } const rows[] = {
        {"TypedAsWritten", "budget.csv", "budget.csv", "", false},
        {"ExtensionAdded", "budget", "budget.csv", "", true},
        {"ExtensionInCapitalsWhereOnlyTheWrittenStands", "budget.CSV", "budget.csv", "", true},
        {"ExtensionInCapitalsWhereBothStandApart", "twin.CSV", "twin.csv", "", true},
        {"TypedLinkLeadsToTheWrittenFile", "budget.txt", "budget.csv", "", false},
        {"NothingStands", "fresh", "fresh.csv", "", false},
        {"InAFolderThatMayNotBeSearched", "locked/fresh", "locked/fresh.csv", "locked/fresh.csv", true},
        {"AnotherScriptExtensionAdded", "План", "План.csv", "", true},
        {"AnotherScriptTypedLinkLeadsToTheWrittenFile", "План.txt", "План.csv", "", false},
        {"LatinLetterExtensionInCapitals", "Plan ü.CSV", "Plan ü.csv", "", true},
        {"LatinLetterBesideTheOlderFormOfTheName", "Plan é", "Plan é.csv", "", false},
    };
    for (const Row& row : rows) {
        const std::string written = NameFromDisk(Path(row.written));
        for (const int answer : {kAnswerNo, kAnswerYes}) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(answer));
            services->messages.clear();
            services->answers = {answer};
            std::optional<test::FailingFileRead> fault;
            if (*row.refused != 0) fault.emplace(row.refused, 0, EACCES);
            const bool goesOn = MayReplaceUnaskedFile(NameFromDisk(Path(row.returned)), written, "Export");
            EXPECT_EQ(!row.asks || answer == kAnswerYes, goesOn);
            if (!row.asks) {
                EXPECT_TRUE(services->messages.empty());
                continue;
            }
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(written + " already exists.\r\nDo you want to replace it?", services->messages[0].prompt);
            EXPECT_EQ(kYesNo | kDefaultButton2, services->messages[0].buttons);
            EXPECT_EQ("Export", services->messages[0].title);
        }
    }
}

// The same questions met by the system itself, with no test fault in place: a
// look-up the system refuses (links that go round, a name longer than it
// takes) cannot tell what stands there, so a file may; only one through a
// regular file taken for a folder is sure to meet nothing.
TEST_F(FileNamesTest, ALookUpTheSystemRefusesIsOfAFileThatStands)
{
    WriteBytes(Path("plan.prm"), "x");
    std::filesystem::create_symlink(Path("round-b.prm"), Path("round-a.prm"));
    std::filesystem::create_symlink(Path("round-a.prm"), Path("round-b.prm"));
    std::filesystem::create_symlink(Path("round-b"), Path("round-a"));
    std::filesystem::create_symlink(Path("round-a"), Path("round-b"));
    const std::string tooLong(NAME_MAX + 1, 'n');
    struct Row {
        const char* name;
        std::string path;
        int error;   // what the system says of the look-up
        bool there;
    } const rows[] = {
        {"LinksThatGoRound", Path("round-a.prm"), ELOOP, true},
        {"InAFolderWhoseLinksGoRound", Path("round-a/plan.prm"), ELOOP, true},
        {"ANameLongerThanTheSystemTakes", Path(tooLong + ".prm"), ENAMETOOLONG, true},
        {"InAFolderNamedLongerThanTheSystemTakes", Path(tooLong + "/plan.prm"), ENAMETOOLONG, true},
        {"ThroughAFileTakenForAFolder", Path("plan.prm/plan.prm"), ENOTDIR, false},
        {"ThroughAFileTakenForAFolderFurtherOn", Path("plan.prm/no/such/plan.prm"), ENOTDIR, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        struct stat st{};
        ASSERT_EQ(-1, ::stat(row.path.c_str(), &st));
        ASSERT_EQ(row.error, errno) << "the system's own answer";
        EXPECT_EQ(row.there, IsFileThere(row.path));
        EXPECT_FALSE(CanReadFile(row.path));
    }
}

// A folder that this user may not search: the system refuses the look-up of a
// name in it, and the file there, which it does not show, is there all the
// same. Root searches any folder, so there the look-up runs in a child
// process that has given up root; the row is skipped only where the system
// cannot be made to refuse.
TEST_F(FileNamesTest, AFileInAFolderThatMayNotBeSearchedIsThere)
{
    std::filesystem::create_directory(Path("locked"));
    WriteBytes(Path("locked/plan.prm"), "x");
    ASSERT_EQ(0, ::chmod(Path("locked").c_str(), 0));
    // What the child says: 0 as expected, else what went otherwise.
    enum Outcome { AsExpected, NotThere, Readable, NotRefused, NoChild };
    const std::string path = Path("locked/plan.prm");
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(NotRefused);
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0 || errno != EACCES) ::_exit(NotRefused);
        if (!IsFileThere(path)) ::_exit(NotThere);
        ::_exit(CanReadFile(path) ? Readable : AsExpected);
    }
    int status = 0;
    const int outcome = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                                                 : NoChild;
    ::chmod(Path("locked").c_str(), 0755);   // for the folder's removal
    ASSERT_NE(NoChild, outcome);
    if (outcome == NotRefused) GTEST_SKIP() << "the system searches the folder all the same";
    EXPECT_NE(NotThere, outcome) << "a file that may stand is taken for a missing one";
    EXPECT_EQ(AsExpected, outcome);
}

}  // namespace
}  // namespace tw
