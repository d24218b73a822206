#include "costwindows/ResourceListCommands.h"

#include "costwindows/CostControls.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "windowmodels/Events.h"
#include "costs/ResourcePropagation.h"
#include "store/FileSetCommit.h"

#include "costs/CostsFixture.h"
#include "FileFaults.h"
#include "ListFileTexts.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tw {
namespace {

using Kind = EntryKind;

class ResourceListCommandsTest : public test::CostsProjectTest {
protected:
    void SetUp() override
    {
        CostsProjectTest::SetUp();
        BuildProject(1, 1, {}, {});
    }
    void SetTwoLists()
    {
        SetList(Kind::Resource, {Entry("Welder", 12.5f, 20, 5), Entry("Crane", 1000, 2147483647, 99)});
        SetList(Kind::Expenditure, {Entry("Bolts", 1, 2, 50)});
    }
};

// Export writes a .rsc whatever extension is typed; Import reads it back,
// replacing only where the user said Yes on a project of one task.
TEST_F(ResourceListCommandsTest, ExportedListsComeBackOnImportReplacedOrAppended)
{
    SetTwoLists();
    services->fileAnswers = {Path("lists.txt")};
    ExportResourceList();
    ASSERT_TRUE(std::filesystem::exists(Path("lists.rsc")));

    struct Case {
        const char* name;
        int answer;        // to "Replace Resources/Expenditures Lists?"
        int resources;     // after the import
        int expenditures;
    };
    const Case cases[] = {{"Replace", kAnswerYes, 2, 1}, {"Append", kAnswerNo, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {Entry("Painter", 1, 9)});
        SetList(Kind::Expenditure, {Entry("Paint", 1, 3)});
        services->answers = {c.answer};
        services->fileAnswers = {Path("lists.rsc")};
        services->messages.clear();
        ImportResourceList();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("Please Choose", services->messages[0].title);
        ASSERT_EQ(c.resources, g_ResourceCount);
        EXPECT_EQ(c.expenditures, g_ExpenditureCount);
        const ResourceRecord& crane = g_Resources[c.resources];
        EXPECT_EQ("Crane", EntryKey(crane.Name));
        EXPECT_EQ(1000.0f, crane.Quantity);
        EXPECT_EQ(2147483647, crane.Cost.Units);
        EXPECT_EQ(99, crane.Cost.Cents);
        EXPECT_EQ(12.5f, g_Resources[c.resources - 1].Quantity);
    }
}

TEST_F(ResourceListCommandsTest, ACancelledImportSaysSoAndKeepsTheLists)
{
    SetTwoLists();
    g_SubprojectCount = 2;   // a larger project is never asked: it always appends
    services->fileAnswers = {""};
    ImportResourceList();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Did Not Read Resource List", services->messages[0].prompt);
    EXPECT_EQ("Note", services->messages[0].title);
    EXPECT_EQ(2, g_ResourceCount);
    EXPECT_EQ("Crane", EntryKey(g_Resources[2].Name));
}

// Hostile list files: cents beyond 0..99 are carried into the units; counts,
// units and availabilities beyond what the program holds end the reading
// there, never taken as they stand nor clamped into an entry the file does
// not hold.
TEST_F(ResourceListCommandsTest, HostileNumbersAreCarriedOrRefused)
{
    struct Case {
        const char* name;
        std::string file;
        int resources;
        float availability;
        int32_t units;
        int16_t cents;
    };
    const std::string name = "Welder                        ";
    const Case cases[] = {
        {"CentsCarryIntoUnits", "Number= 1\r\n" + name + "1\r\n 12 \r\n 150 \r\nNumber= 0\r\n", 1, 1, 13, 50},
        {"NegativeCentsBorrow", "Number= 1\r\n" + name + "1\r\n 12 \r\n-5 \r\nNumber= 0\r\n", 1, 1, 11, 95},
        {"UnitsBeyond32Bits", "Number= 1\r\n" + name + "1\r\n 99999999999 \r\n 0 \r\nNumber= 0\r\n", 0, 0, 0, 0},
        {"HugeAvailability", "Number= 1\r\n" + name + "1e30\r\n 1 \r\n 0 \r\nNumber= 0\r\n", 1, 1000, 1, 0},
        {"NegativeAvailability", "Number= 1\r\n" + name + "-4\r\n 1 \r\n 0 \r\nNumber= 0\r\n", 1, 1, 1, 0},
        {"HugeCountShortFile", "Number= 99999999999\r\n" + name + "2\r\n 1 \r\n 0 \r\n", 1, 2, 1, 0},
        {"NegativeCount", "Number= -7\r\n" + name + "2\r\n 1 \r\n 0 \r\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {});
        WriteBytes(Path("hostile.rsc"), c.file);
        services->fileAnswers = {Path("hostile.rsc")};
        ImportResourceList();
        ASSERT_EQ(c.resources, g_ResourceCount);
        if (c.resources == 0) continue;
        EXPECT_EQ(c.availability, g_Resources[1].Quantity);
        EXPECT_EQ(c.units, g_Resources[1].Cost.Units);
        EXPECT_EQ(c.cents, g_Resources[1].Cost.Cents);
    }
}

TEST_F(ResourceListCommandsTest, DialogImportAddsToBothLists)
{
    SetTwoLists();
    services->fileAnswers = {Path("lists.rsc")};
    ExportResourceList();
    SetList(Kind::Resource, {Entry("Painter")});
    SetList(Kind::Expenditure, {});
    OpenProjectResourcesDialog(kTaskResourcesForm);
    services->fileAnswers = {Path("lists.rsc")};
    FireEvent(kProjResourcesForm, ControlName(kListButtons, kImportListsButton), EventKind::Click);
    EXPECT_EQ(3, g_ResourceCount);
    EXPECT_EQ(1, g_ExpenditureCount);
    EXPECT_EQ(3u, Form(kProjResourcesForm)[kResourceList].items.size());
}

// A list file cut inside its common expenditures, imported into the open
// lists, adds the expenditures read whole before the cut, as the open keeps
// them, and tells both counts; the entry the cut falls in is not added.
TEST_F(ResourceListCommandsTest, ImportingAListCutInsideItsExpendituresAddsThoseRead)
{
    const std::string cut = test::ExpendituresCutText(100, 60, 100);
    const std::string told = "The resource list file " + Path("cut.rsc") +
                             " ends before its common expenditure list is complete.\r\n100 resources and 60 common "
                             "expenditures were read from it.";
    struct Row {
        const char* name;
        bool fromTheDialog;   // its Import button; else the cost panel's import, answered No (add)
        std::string file;
    } const rows[] = {
        {"DialogPlainEnd", true, cut},
        {"DialogNuls", true, cut + std::string(4096, '\0')},
        {"CostPanelPlainEnd", false, cut},
        {"CostPanelInsideTheNextEntry", false, cut + FixedText("Cost 61", 30) + "\r\n 9 \r\n"},
        // The cut inside the 61st entry's cents line, or NULs past the line
        // bound from there: that entry is not added.
        {"DialogCentsCut", true, cut + FixedText("Cost 61", 30) + "\r\n 9 \r\n 5"},
        {"CostPanelNulsPastTheLineBoundFromTheCents", false,
         cut + FixedText("Cost 61", 30) + "\r\n 9 \r\n" + std::string(300 * 1024, '\0')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetList(Kind::Resource, {});
        SetList(Kind::Expenditure, {Entry("Paint", 1, 3)});
        WriteBytes(Path("cut.rsc"), row.file);
        if (row.fromTheDialog) OpenProjectResourcesDialog(kTaskResourcesForm);
        services->answers = {kAnswerNo};
        services->fileAnswers = {Path("cut.rsc")};
        services->messages.clear();
        if (row.fromTheDialog) FireEvent(kProjResourcesForm, ControlName(kListButtons, kImportListsButton), EventKind::Click);
        else ImportResourceList();
        ASSERT_FALSE(services->messages.empty());
        EXPECT_EQ(told, services->messages.back().prompt);
        EXPECT_EQ("Warning", services->messages.back().title);
        EXPECT_EQ(row.fromTheDialog ? 1u : 2u, services->messages.size()) << "the cost panel asks first";
        EXPECT_EQ(100, g_ResourceCount);
        EXPECT_EQ(61, g_ExpenditureCount);
        EXPECT_EQ("Paint", EntryKey(g_CommonExpenditures[1].Name));
        EXPECT_EQ("Cost 1", EntryKey(g_CommonExpenditures[2].Name));
        EXPECT_EQ("Cost 60", EntryKey(g_CommonExpenditures[61].Name));
        EXPECT_EQ(50, g_CommonExpenditures[61].Cost.Cents);
        if (row.fromTheDialog) {
            EXPECT_EQ(61u, Form(kProjResourcesForm)[kExpenditureList].items.size());
        }
    }
}

// Both imports tell the entries read from a list file, and how many of them
// were added where fewer were: none, their names listed already.
TEST_F(ResourceListCommandsTest, ImportsTellTheEntriesReadAndHowManyWereAdded)
{
    const std::string told = "The resource list file " + Path("cut.rsc") +
                             " ends before its common expenditure list is complete.\r\n5 resources and 2 common "
                             "expenditures were read from it.\r\nNone of them were added, as the lists already hold "
                             "their names.";
    for (const bool fromTheDialog : {true, false}) {
        SCOPED_TRACE(fromTheDialog ? "Dialog" : "CostPanel");
        SetList(Kind::Resource, {Entry("Crew 1"), Entry("Crew 2"), Entry("Crew 3"), Entry("Crew 4"), Entry("Crew 5")});
        SetList(Kind::Expenditure, {Entry("Cost 1"), Entry("Cost 2")});
        WriteBytes(Path("cut.rsc"), test::ExpendituresCutText(5, 2, 3));
        if (fromTheDialog) OpenProjectResourcesDialog(kTaskResourcesForm);
        services->answers = {kAnswerNo};
        services->fileAnswers = {Path("cut.rsc")};
        services->messages.clear();
        if (fromTheDialog) FireEvent(kProjResourcesForm, ControlName(kListButtons, kImportListsButton), EventKind::Click);
        else ImportResourceList();
        ASSERT_EQ(fromTheDialog ? 1u : 2u, services->messages.size()) << "the cost panel asks first";
        EXPECT_EQ(told, services->messages.back().prompt);
        EXPECT_EQ("Warning", services->messages.back().title);
        EXPECT_EQ(5, g_ResourceCount);
        EXPECT_EQ(2, g_ExpenditureCount);
    }
}

// A list file that stands but cannot be read is refused by both imports with
// the system's reason, the lists and the project's changed mark as they were;
// a replacing import empties nothing.
TEST_F(ResourceListCommandsTest, AListThatCannotBeReadIsRefusedAndTheListsStay)
{
    SetTwoLists();
    services->fileAnswers = {Path("lists.rsc")};
    ExportResourceList();
    struct Case {
        const char* name;
        bool fromTheDialog;   // its Import button; else the estimate panel's import, asked to replace
        int read;             // 0: the opening
        int error;
    } const cases[] = {
        {"ReplacingReadFails", false, 1, EIO},
        {"ReplacingMayNotRead", false, 0, EACCES},
        {"DialogReadFails", true, 1, EIO},
        {"DialogMayNotRead", true, 0, EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetList(Kind::Resource, {Entry("Painter")});
        SetList(Kind::Expenditure, {Entry("Paint", 1, 3)});
        g_ProjectDirty = 0;
        if (c.fromTheDialog) OpenProjectResourcesDialog(kTaskResourcesForm);
        services->answers = {kAnswerYes};
        services->fileAnswers = {Path("lists.rsc")};
        services->messages.clear();
        {
            test::FailingFileRead fault("lists.rsc", c.read, c.error);
            if (c.fromTheDialog) FireEvent(kProjResourcesForm, ControlName(kListButtons, kImportListsButton), EventKind::Click);
            else ImportResourceList();
        }
        ASSERT_FALSE(services->messages.empty());
        EXPECT_EQ("The resource list file " + Path("lists.rsc") + " cannot be read: " + std::strerror(c.error) +
                      ".\r\nThe lists are unchanged.",
                  services->messages.back().prompt);
        EXPECT_EQ("Error", services->messages.back().title);
        ASSERT_EQ(1, g_ResourceCount);
        EXPECT_EQ("Painter", EntryKey(g_Resources[1].Name));
        ASSERT_EQ(1, g_ExpenditureCount);
        EXPECT_EQ("Paint", EntryKey(g_CommonExpenditures[1].Name));
        EXPECT_EQ(0, g_ProjectDirty);
    }
}

// The cost panel's Export onto a list file of another name fails: its disk is
// full, a disk error stops the write, or another program holds the open
// project's folder past the wait. Below the program's caption the message
// names the file and gives the system's reason; the file there keeps its
// bytes, and nothing is left beside it.
TEST_F(ResourceListCommandsTest, AnExportThatFailsNamesTheFileAndTheReason)
{
    enum class Fault { FullDisk, DiskError, ProjectsFolderHeld };
    struct Row {
        const char* name;
        Fault fault;
        const char* chosen;   // under the test's folder
        std::string reason;   // "<folder>/" for the test's folder
    } const rows[] = {
        {"FullDisk", Fault::FullDisk, "disk/lists.rsc", "No space left on device"},
        {"DiskError", Fault::DiskError, "lists.rsc", "Input/output error"},
        {"ProjectsFolderHeld", Fault::ProjectsFolderHeld, "lists.rsc",
         "another program is saving files in <folder>/plans, the open project's folder; try again when it is done"},
    };
    SetTwoLists();
    std::filesystem::create_directories(Path("plans"));
    g_ProjectDir = Path("plans/");
    g_FileName = g_ProjectName = "plan";
    g_FolderLockPatience = 50;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<test::SmallDiskFolder> disk;
        if (row.fault == Fault::FullDisk) {
            disk.emplace(Path("disk"), "4k");
            if (!disk->Mounted()) continue;   // a test file system cannot be mounted here
        }
        const std::string path = Path(row.chosen);
        WriteBytes(path, "the user's list");   // on the small disk, it fills it
        const int other = ::open(Path("plans").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_LE(0, other);
        if (row.fault == Fault::ProjectsFolderHeld) {
            ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
        }
        Answer({}, {row.chosen});
        {
            std::optional<test::OneFailingStep> failing;
            if (row.fault == Fault::DiskError) failing.emplace(1);   // the write of its temporary file
            ExportResourceList();
        }
        ::close(other);
        EXPECT_EQ(std::vector<std::string>{"Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\nThe "
                                           "resource list could not be written to <folder>/" +
                                           std::string(row.chosen) + ": " + row.reason +
                                           ".\r\nThe file there is unchanged. | 0 | Error"},
                  ShownWithButtons());
        EXPECT_EQ("the user's list", ReadBytes(path));
        EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(std::filesystem::path(path).parent_path().string()));
    }
}

}  // namespace
}  // namespace tw
