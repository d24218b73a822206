#include "project/BackupArchives.h"

#include "project/ProjectFileWriter.h"

#include "store/ProjectFileFixture.h"

namespace tw {
namespace {

class BackupArchivesTest : public test::ProjectFileTest {
protected:
    std::string Archive(int n, const char* extension = ".prm") const
    {
        return Path("backup/tk_archive_" + std::to_string(n) + extension);
    }
    // Fake archives whose contents name their number, for slots `present`.
    void PlaceArchives(std::initializer_list<int> present)
    {
        std::filesystem::create_directories(Path("backup"));
        for (int n : present) {
            WriteBytes(Archive(n), "old " + std::to_string(n));
            WriteBytes(Archive(n, ".rsc"), "rsc " + std::to_string(n));
        }
    }
    std::string ArchiveText(int n, const char* extension = ".prm") const
    {
        return std::filesystem::exists(Archive(n, extension)) ? ReadBytes(Archive(n, extension)) : "missing";
    }
};

TEST_F(BackupArchivesTest, FirstSaveCreatesTheFolderAndArchiveOneEqualToTheProjectFile)
{
    test::BuildSampleProject(2, 3, 1);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    BackupProject(2);
    EXPECT_EQ(ReadBytes(PlanPath()), ArchiveText(1));
    EXPECT_EQ(ReadBytes(Path("plan.rsc")), ArchiveText(1, ".rsc"));
    EXPECT_EQ("missing", ArchiveText(2));
    EXPECT_EQ(g_ProgramFolder + "/", g_ProjectDir) << "the open project keeps its own file name";
    EXPECT_EQ("plan", g_FileName);
    EXPECT_EQ("prm", g_FileExt);
}

// Archives 1-3 and 5-10 present, 4 missing:
//   before  1 2 3 - 5 6 7 8 9 10
//   after   N 1 2 3 5 5 6 7 8 9     (N the new save; the old 10 is gone)
TEST_F(BackupArchivesTest, RotationMovesEachArchiveOnePlaceAndSkipsAGap)
{
    test::BuildSampleProject(1, 1, 0);
    PlaceArchives({1, 2, 3, 5, 6, 7, 8, 9, 10});
    BackupProject(2);
    const char* expected[11] = {"", "new", "old 1", "old 2", "old 3", "old 5", "old 5", "old 6", "old 7", "old 8", "old 9"};
    for (int n = 2; n <= 10; ++n) {
        EXPECT_EQ(expected[n], ArchiveText(n)) << "archive " << n;
        EXPECT_EQ("rsc" + std::string(expected[n]).substr(3), ArchiveText(n, ".rsc")) << "companion " << n;
    }
    EXPECT_EQ(0u, ArchiveText(1).find("-- Project Environment Data --"));
    EXPECT_EQ("missing", ArchiveText(11));
}

TEST_F(BackupArchivesTest, ElevenSavesKeepTheLastTen)
{
    test::BuildSampleProject(1, 1, 0);
    for (int save = 1; save <= 11; ++save) {
        g_ProjectSummaries[1].Title = FixedText("Save " + std::to_string(save), kSummaryTitleWidth);
        BackupProject(2);
    }
    for (int n = 1; n <= 10; ++n)
        EXPECT_NE(std::string::npos, ArchiveText(n).find("\r\nSave " + std::to_string(12 - n) + "\r\n")) << "archive " << n;
    EXPECT_EQ(std::string::npos, ArchiveText(10).find("\r\nSave 1\r\n"));
}

TEST_F(BackupArchivesTest, OtherModesTouchNothing)
{
    test::BuildSampleProject(1, 1, 0);
    for (int16_t mode : {1, 3, 0}) BackupProject(mode);
    EXPECT_FALSE(std::filesystem::exists(Path("backup")));
}

TEST_F(BackupArchivesTest, AFailedArchiveIsPassedOverAndTheFileNameComesBack)
{
    test::BuildSampleProject(1, 1, 0);
    WriteBytes(Path("backup"), "a file where the folder should be");
    BackupProject(2);
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ("plan", g_FileName);
    EXPECT_EQ(g_ProgramFolder + "/", g_ProjectDir);
    EXPECT_EQ(1, g_CurrentSubproject);
}

}  // namespace
}  // namespace tw
