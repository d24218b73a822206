#include "project/BackupArchives.h"

#include "project/ProjectFileWriter.h"

#include "store/ProjectFileFixture.h"

#include "FileFaults.h"

#include <optional>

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

// A backup the disk refuses leaves the save standing and says so once, with the
// backup folder and the system's reason; the archives there stay as they were
// and the open project's file name comes back.
TEST_F(BackupArchivesTest, ABackupThatCannotBeMadeIsToldWithItsReason)
{
    struct Row {
        const char* name;
        const char* disk;   // the size of a file system of its own; "" for none
        bool readOnly;
        const char* reason;
    } const rows[] = {
        {"FolderIsAFile", "", false, "File exists"},
        {"FullDisk", "4k", false, "No space left on device"},
        {"ReadOnlyFolder", "64k", true, "Read-only file system"},
    };
    test::BuildSampleProject(1, 1, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        std::optional<test::SmallDiskFolder> disk;
        if (*row.disk != 0) {
            disk.emplace(Path("backup"), row.disk);
            if (!disk->Mounted()) continue;   // a test file system cannot be mounted here
            PlaceArchives({1});
        } else {
            WriteBytes(Path("backup"), "a file where the folder should be");
        }
        if (row.readOnly) {
            ASSERT_TRUE(disk->MakeReadOnly());
        }
        BackupProject(2);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The project was saved, but its backup in " + Path("backup") + " could not be made: " + row.reason + ".",
                  services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
        EXPECT_EQ(0, services->messages[0].buttons);
        EXPECT_EQ("plan", g_FileName);
        EXPECT_EQ(g_ProgramFolder + "/", g_ProjectDir);
        EXPECT_EQ(1, g_CurrentSubproject);
        if (disk) {
            EXPECT_EQ("old 1", ArchiveText(1));
            EXPECT_EQ("missing", ArchiveText(2));
        }
        disk.reset();
        std::filesystem::remove_all(Path("backup"));
    }
}

// Archives 1-3 present; one copy of the rotation fails while every other step
// of the backup succeeds. The backup is told as not made, and no archive
// moves on: a rotation with one archive left behind would hold the same save
// twice, or lose one, with nothing said.
//   copies, in order: 3->4 .prm .rsc, 2->3 .prm .rsc, 1->2 .prm .rsc
TEST_F(BackupArchivesTest, ASingleCopyThatFailsIsTold)
{
    struct Row {
        const char* name;
        int step;   // the copy's file step
    } const rows[] = {
        {"ThirdToFourthProjectFile", 1}, {"ThirdToFourthList", 2},  {"SecondToThirdProjectFile", 3},
        {"SecondToThirdList", 4},        {"FirstToSecondProjectFile", 5}, {"FirstToSecondList", 6},
    };
    test::BuildSampleProject(1, 1, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(Path("backup"));
        PlaceArchives({1, 2, 3});
        services->messages.clear();
        {
            test::OneFailingStep failing(row.step);
            BackupProject(2);
        }
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.prompt + " | " + m.title);
        EXPECT_EQ(std::vector<std::string>{"The project was saved, but its backup in " + Path("backup") +
                                           " could not be made: Input/output error. | Warning"},
                  shown);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ("old " + std::to_string(n), ArchiveText(n)) << "archive " << n;
            EXPECT_EQ("rsc " + std::to_string(n), ArchiveText(n, ".rsc")) << "companion " << n;
        }
        EXPECT_EQ("missing", ArchiveText(4));
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("backup")));
    }
}

// Archive 2 and its companion are links to files on another disk, where no
// second name of archive 1 can be made: the rotation copies archive 1's bytes
// there instead, whole, past any buffer's length and with every byte value,
// and each link stays a link.
TEST_F(BackupArchivesTest, ACopyWhereNoSecondNameCanBeMadeIsWhole)
{
    test::BuildSampleProject(1, 1, 0);
    PlaceArchives({1});
    std::string big;
    for (size_t i = 0; big.size() < 300000; ++i) big += static_cast<char>((i * 7 + i / 256) % 256);
    WriteBytes(Archive(1), big);
    test::SmallDiskFolder disk(Path("disk"), "1m");
    if (!disk.Mounted()) GTEST_SKIP() << "a test file system cannot be mounted here";
    for (const char* extension : {".prm", ".rsc"}) {
        WriteBytes(Path("disk/second") + extension, "old 2");
        std::filesystem::create_symlink(Path("disk/second") + extension, Archive(2, extension));
    }
    BackupProject(2);
    EXPECT_EQ(0u, services->messages.size());
    EXPECT_TRUE(big == ReadBytes(Path("disk/second.prm")));
    EXPECT_EQ("rsc 1", ReadBytes(Path("disk/second.rsc")));
    for (const char* extension : {".prm", ".rsc"}) EXPECT_TRUE(std::filesystem::is_symlink(Archive(2, extension)));
    EXPECT_EQ(0u, ArchiveText(1).find("-- Project Environment Data --"));
    EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("disk")));
}

// A disk error at any step of the backup: a Warning with the system's reason,
// or none when the backup was made whole all the same.
TEST_F(BackupArchivesTest, AnErrorAtAnyStepOfTheBackupIsTold)
{
    test::BuildSampleProject(1, 1, 0);
    PlaceArchives({1});
    int steps = 0;
    {
        test::DiskFullFromStep counting(0);
        BackupProject(2);
        steps = test::DiskFullFromStep::Steps();
    }
    const std::string made = ArchiveText(1);
    ASSERT_GE(steps, 4);
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        std::filesystem::remove_all(Path("backup"));
        PlaceArchives({1});
        services->messages.clear();
        {
            test::DiskFullFromStep full(failing);
            BackupProject(2);
        }
        RecoverBackupFolder();
        if (services->messages.empty()) {
            EXPECT_EQ(made, ArchiveText(1));
            EXPECT_EQ("old 1", ArchiveText(2));
            continue;
        }
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The project was saved, but its backup in " + Path("backup") +
                      " could not be made: Input/output error.",
                  services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
        EXPECT_TRUE(ArchiveText(1) == "old 1" || ArchiveText(1) == made) << "archive 1 is whole";
    }
}

// A rotation killed between its renames (archive 2 moved on, the rest
// staged) meets a rename that fails at the next start: its staged archives
// stay, and the start after finishes the rotation, every archive moved on
// with its own companion.
TEST_F(BackupArchivesTest, ARotationThatCannotBeFinishedKeepsItsStagedArchives)
{
    PlaceArchives({1});
    WriteBytes(Archive(2), "old 1");
    WriteBytes(Path("backup/.tk_archive_2.rsc.tmp"), "rsc 1");
    WriteBytes(Path("backup/.tk_archive_1.prm.tmp"), "new");
    WriteBytes(Path("backup/.tk_archive_1.rsc.tmp"), "new rsc");
    WriteBytes(Path("backup/.tk_archive_1.prm.commit"),
               "5\t.tk_archive_2.prm.tmp\ttk_archive_2.prm\r\n5\t.tk_archive_2.rsc.tmp\ttk_archive_2.rsc\r\n"
               "3\t.tk_archive_1.prm.tmp\ttk_archive_1.prm\r\n7\t.tk_archive_1.rsc.tmp\ttk_archive_1.rsc\r\nend");
    {
        test::OneFailingStep failing(2);   // the rename of archive 2's companion
        RecoverBackupFolder();
    }
    EXPECT_EQ("missing", ArchiveText(2, ".rsc"));
    EXPECT_EQ(3u, test::TemporaryFilesIn(Path("backup")).size());
    RecoverBackupFolder();
    EXPECT_EQ("new", ArchiveText(1));
    EXPECT_EQ("new rsc", ArchiveText(1, ".rsc"));
    EXPECT_EQ("old 1", ArchiveText(2));
    EXPECT_EQ("rsc 1", ArchiveText(2, ".rsc"));
    EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("backup")));
    EXPECT_FALSE(std::filesystem::exists(Path("backup/.tk_archive_1.prm.commit")));
}

}  // namespace
}  // namespace tw
