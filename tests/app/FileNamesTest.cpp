#include "app/FileNames.h"

#include "TestSupport.h"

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

TEST_F(FileNamesTest, OnlyReadableFilesExist)
{
    WriteBytes(Path("plan.prm"), "x");
    EXPECT_TRUE(FileExists(Path("plan.prm")));
    EXPECT_FALSE(FileExists(Path("missing.prm")));
    EXPECT_FALSE(FileExists(g_ProgramFolder)) << "a folder is no file";
    EXPECT_FALSE(FileExists(Path("no/such/folder/plan.prm")));
    EXPECT_FALSE(FileExists(""));

    FileSpecRecord fileSpec = ValidateFileName(Path("plan.csv"));
    EXPECT_TRUE(ProjectFileExists(fileSpec)) << "the extension field is not used";
    fileSpec.Name = "other";
    EXPECT_FALSE(ProjectFileExists(fileSpec));
}

}  // namespace
}  // namespace tw
