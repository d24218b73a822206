#include "app/FileNames.h"

#include "FileFaults.h"
#include "TestSupport.h"

#include <optional>

#include <sys/stat.h>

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

class FileNamesTest : public test::ProgramFolderTest {};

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

}  // namespace
}  // namespace tw
