// The writers and the export commands: file contents that other programs and
// our readers rely on, the dialog, the units check and the messages.
#include "app/Options.h"
#include "costs/ResourceList.h"
#include "exchange/CsvExport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/MpxExport.h"
#include "exchange/MpxImport.h"
#include "exchange/MpxTestReader.h"
#include "start/DialogFolders.h"
#include "files/FileCommands.h"
#include "mainwindow/MainControls.h"
#include "start/InfoWindowControls.h"

#include "FileFaults.h"
#include "ReplacedPermissions.h"

#include <optional>
#include <ostream>

namespace tw::test {
namespace {

class ExportTest : public ExchangeTest {
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        const double monday = DateSerial(2025, 3, 3);
        g_ProjectName = "Yard";
        g_ProjectDir = folder_.string() + "/";
        PutScheduledTask(1, "Dig, \"deep\"", monday, 0, monday, 31, 1, 0);
        PutScheduledTask(2, "Pour", monday + 1, 0, monday + 1, 0, 0, 0, {1});
        // Display numbers that are not the record numbers.
        TaskRecord first = GetTask(g_SubprojectFiles, 1), second = GetTask(g_SubprojectFiles, 2);
        first.Number = 2;
        second.Number = 1;
        PutTask(g_SubprojectFiles, 1, first);
        PutTask(g_SubprojectFiles, 2, second);
        g_ResourceCount = 1;
        g_Resources[1].Name = FixedText("Crane", kResourceNameWidth);
        g_Resources[1].Quantity = 1;
        g_ExpenditureCount = 1;
        g_CommonExpenditures[1].Name = FixedText("Steel", kResourceNameWidth);
        g_CommonExpenditures[1].Cost.Units = 90;
        TaskResourceRecord assigned;
        assigned.ExpenditureCount = 1;
        assigned.Expenditures[1] = g_CommonExpenditures[1];
        assigned.Expenditures[1].Quantity = 3;
        PutTaskResources(g_SubprojectFiles, 2, assigned);
    }
};

// Lines are numbered in outline order, whatever the tasks' display numbers,
// and predecessors name those numbers.
TEST_F(ExportTest, MpxLinesQuoteNamesAndLinkTasksByTheirLineNumbers)
{
    const std::string text = MpxText();
    for (const char* line : {
             "MPX,Microsoft Project for Windows,4.0,ANSI\r\n10,$,1,2,\",\",.\r\n",
             "20,Standard,0,1,1,1,1,1,0\r\n25,1\r\n25,2,08:00 AM,12:00 PM,01:00 PM,05:00 PM\r\n",
             "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n41,40,1,41,42,44\r\n"
             "50,1,Crane,1,$0.00/h,$0.00\r\n50,2,Steel,,,$90.00\r\n",
             "70,1,\"Dig, 'deep'\",1,No,1.00d,0%,\"\",3/3/2025 08:00 AM,3/3/2025 05:00 PM\r\n",
             "70,2,Pour,1,No,0.00d,0%,\"1\",3/4/2025 08:00 AM,3/4/2025 08:00 AM\r\n75,2,3,0.00h,,,,,,,,,,2\r\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

// A row the subproject counts but never wrote holds zeros, not blanks: its
// summary line must not carry them into the file.
TEST_F(ExportTest, MpxOfRowsNeverWrittenReadsBack)
{
    PutTaskAt(3, 3, 0, "Cure");
    g_RowsInUse = 4;
    const std::string text = MpxText();
    EXPECT_EQ(text.find('\0'), std::string::npos);
    StagedSubproject staged;
    EXPECT_EQ(ReadMpxText(text, staged), "");
    EXPECT_EQ(staged.tasks.size(), 3u);
}

// A summary whose latest task is a milestone ends where the milestone stands:
//
//   Mon 3/3     Tue 3/4
//   |Erect....| .... ^ Inspect, 01:00 PM
//   |Frame.............|  1.50 days, to 01:00 PM
TEST_F(ExportTest, MpxSummaryEndingInAMilestoneEndsAtIt)
{
    const double monday = DateSerial(2025, 3, 3);
    PutScheduledTask(3, "Erect", monday, 0, monday, 31, 1, 0);
    PutScheduledTask(4, "Inspect", monday + 1, 16, monday + 1, 16, 0, 0);
    TaskRecord inspect = GetTask(g_SubprojectFiles, 4);
    inspect.Row = 2;
    inspect.Col = 1;
    PutTask(g_SubprojectFiles, 4, inspect);
    PutRowAt(3, 1, "Frame");
    g_RowsInUse = 3;
    const std::string text = MpxText();
    const char* line = "70,3,Frame,1,Yes,1.50d,0%,\"\",3/3/2025 08:00 AM,3/4/2025 01:00 PM\r\n";
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

// A milestone after the lunch break finishes after a task that ends before
// the break, whichever comes first in its row; the summary over both ends with
// the milestone, and its half day of work counts no time for the milestone:
//
//   Tue 3/4  08:00          12:00   01:00
//            |Erect.............|
//                                   ^ Inspect
//            |Frame.....................|  0.50 days, to 01:00 PM
TEST_F(ExportTest, MpxSummaryEndsWithAMilestoneAfterTheBreak)
{
    const double tuesday = DateSerial(2025, 3, 4);
    PutScheduledTask(3, "Erect", tuesday, 0, tuesday, 15, 0, 16);
    PutScheduledTask(4, "Inspect", tuesday, 16, tuesday, 16, 0, 0);
    for (const int16_t milestoneColumn : {1, 0}) {
        SCOPED_TRACE(milestoneColumn == 1 ? "milestone last in its row" : "milestone first in its row");
        for (const int16_t n : {3, 4}) {
            TaskRecord task = GetTask(g_SubprojectFiles, n);
            task.Row = 2;
            task.Col = static_cast<int16_t>(n == 4 ? milestoneColumn : 1 - milestoneColumn);
            PutTask(g_SubprojectFiles, n, task);
        }
        PutRowAt(3, 1, "Frame");
        g_RowsInUse = 3;
        const std::string text = MpxText();
        const char* line = "70,3,Frame,1,Yes,0.50d,0%,\"\",3/4/2025 08:00 AM,3/4/2025 01:00 PM\r\n";
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
        const MpxTestFile file = ReadMpxForTest(text);
        EXPECT_EQ(file.problems, std::vector<std::string>{});
        EXPECT_EQ(SummariesNotEndingWithTheirTasks(file), std::vector<std::string>{});
    }
}

TEST_F(ExportTest, CsvFilesListTasksByNumberWithoutErrorTimes)
{
    // Task 2 starts at a slot its day does not have: its time is the day's first start, not "error".
    TaskRecord pour = GetTask(g_SubprojectFiles, 2);
    pour.StartSlot = 40;
    PutTask(g_SubprojectFiles, 2, pour);
    EXPECT_EQ(MsProjectCsvText(), "ID,Task_Name,Duration,Start_Date,Finish_Date,Predecessors,Resource_Names\r\n"
                                  " 1,Pour, 0d,3/4/2025 08:00 AM,3/4/2025 08:00 AM,\"2\",,\r\n"
                                  " 2,Dig- 'deep', 1d,3/3/2025 08:00 AM,3/3/2025 05:00 PM,\"\",,\r\n");
    const std::string taskList = TasksCsvText({"", "1.2", "1.1"});
    EXPECT_NE(taskList.find(" 1,Project 1,1.1,Pour,3/4/2025,08:00 AM,3/4/2025,08:00 AM, 0,$ 0,$ 270, 0,$ 0,\"2\"\r\n"),
              std::string::npos)
        << taskList;
}

struct CommandCase {
    const char* name;
    void (*command)();
    bool inHours;
    std::string typed;         // the Save dialog's answer
    const char* written;       // file expected, "" for none
    std::string message;       // the one message shown, "" for none
};

const CommandCase kCommands[] = {
    // name, command, hours unit, typed path, file written, message
    {"SpreadsheetAddsItsExtension", ExportSpreadsheetDialog, false, "report.txt", "report.csv",
     "Schedule Exported To File\r\nreport.csv"},
    {"OutlineText", ExportOutlineIntegrationDialog, true, "plan.qmx", "plan.qmx", "Schedule Exported To File\r\nplan.qmx"},
    {"MpxInDays", ExportMpxDialog, false, "plan.mpx", "plan.mpx",
     "Schedule Exported To File plan.mpx\r\nIn MS-Project Use File, Open, and Files of Type '.mpx'."},
    {"MpxRefusedInHours", ExportMpxDialog, true, "plan.mpx", "", "Time Units Must Be Days.\r\nUse Calendar to Set Units To Days."},
    {"MsCsvRefusedInHours", ExportMSProjectCsvDialog, true, "plan.csv", "", "Time Units Must Be Days.\r\nUse Calendar to Set Units To Days."},
    {"CancelWritesNothing", ExportMSProjectCsvDialog, false, "", "", ""},
};

TEST_F(ExportTest, CommandsAskForAFileAndReport)
{
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        g_DurationInHours = c.inHours ? -1 : 0;
        services->messages.clear();
        services->fileAnswers = {c.typed.empty() ? "" : Path(c.typed)};
        c.command();
        std::vector<std::string> prompts = TakePrompts();
        EXPECT_EQ(prompts, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (*c.written != '\0') {
            EXPECT_FALSE(ReadBytes(Path(c.written)).empty());
        }
        EXPECT_FALSE(Form(kAnnounceForm).visible);
    }
}

// The windows shown are disabled while the file is written, so no click lands
// in a half-exported project, and enabled again afterwards.
class WindowWatchingServices : public FakeServices {
public:
    void Yield() override
    {
        FakeServices::Yield();
        if (Form(kMainForm).visible) mainEnabledAtYield.push_back(Form(kMainForm).enabled);
    }
    std::vector<bool> mainEnabledAtYield;
};

TEST_F(ExportTest, TheShownMainWindowIsDisabledWhileTheFileIsWritten)
{
    WindowWatchingServices watching;
    watching.fileAnswers = {Path("plan.mpx")};
    test::InstallGuard watchingInstalled;
    watchingInstalled.Install(watching);
    Form(kMainForm).visible = true;
    Form(kMainForm).enabled = true;
    ExportMpxDialog();
    watchingInstalled.Restore();
    ASSERT_FALSE(watching.mainEnabledAtYield.empty());
    EXPECT_FALSE(watching.mainEnabledAtYield.front());
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// An export into another folder writes its file there and changes neither the
// project's folder nor its name: Save still writes the project where it was
// opened, and Open starts there. Each export dialog starts again in its own
// last folder; one not used yet starts in the project's.
TEST_F(ExportTest, AnExportLeavesTheProjectsFolderAndEachDialogKeepsItsOwn)
{
    const struct {
        const char* name;
        void (*command)();
        void (*other)();
        const char* written;
    } rows[] = {
        {"Spreadsheet", ExportSpreadsheetDialog, ExportMpxDialog, "out/Yard.csv"},
        {"MsProjectCsv", ExportMSProjectCsvDialog, ExportSpreadsheetDialog, "out/Yard.csv"},
        {"OutlineText", ExportOutlineIntegrationDialog, ExportMSProjectCsvDialog, "out/Yard.qmx"},
        {"Mpx", ExportMpxDialog, ExportOutlineIntegrationDialog, "out/Yard.mpx"},
    };
    const std::string project = g_ProjectDir;
    g_FileName = "Yard";
    std::filesystem::create_directory(Path("out"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetDialogFolders();
        g_ProjectDirty = -1;
        services->fileAnswers = {Path(row.written)};
        row.command();
        EXPECT_FALSE(ReadBytes(Path(row.written)).empty());
        EXPECT_EQ(project, g_ProjectDir);
        EXPECT_EQ("Yard", g_ProjectName);
        services->dialogFolders.clear();
        row.command();           // cancelled
        row.other();             // cancelled
        OpenProjectFile();       // the save question answered OK, then cancelled
        EXPECT_EQ((std::vector<std::string>{Path("out") + "/", project, project}), services->dialogFolders);
        SaveProjectFile();
        EXPECT_TRUE(std::filesystem::exists(project + "Yard.prm"));
        EXPECT_FALSE(std::filesystem::exists(Path("out/Yard.prm")));
        std::filesystem::remove(project + "Yard.prm");
        services->messages.clear();
    }
}

// An export chosen over a file that stands replaces it with one that keeps its
// permissions, with the owner's read and write added where they lacked: a
// file no one could open (mode 0000) becomes one its owner can.
TEST_F(ExportTest, AnExportOverAFileLeavesOneItsOwnerCanReadAndWrite)
{
    for (const ReplacedPermissionsRow& row : kReplacedPermissions) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path("plan.csv"));
        WriteBytes(Path("plan.csv"), "the old export");
        ASSERT_EQ(0, ::chmod(Path("plan.csv").c_str(), row.before));
        services->fileAnswers = {Path("plan.csv")};
        ExportSpreadsheetDialog();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Schedule Exported To File\r\nplan.csv"});
        EXPECT_EQ(row.after, PermissionsOf(Path("plan.csv")));
        EXPECT_NE("the old export", ReadBytes(Path("plan.csv")));
    }
}

// A file that cannot be written is reported with the system's reason, as a
// failed save of the project is, never put down to another program holding it
// open (which stops no replacement here); the file exported there before stays
// whole and no temporary file is left. A small disk of its own is full (an old
// file takes its one page) or read-only; every command writes the same way.
struct ExportRefusal {
    const char* name;
    void (*command)();
    const char* disk;      // "full", "read-only", or "" for a folder that is not there
    const char* written;   // the file chosen, in the disk's folder
    const char* reason;    // as the system says it
};

void PrintTo(const ExportRefusal& refusal, std::ostream* out) { *out << refusal.name; }

class ExportRefusedTest : public ExportTest, public ::testing::WithParamInterface<ExportRefusal> {};

TEST_P(ExportRefusedTest, SaysTheCauseAndKeepsTheOldFile)
{
    const ExportRefusal& refusal = GetParam();
    const std::string folder = Path(*refusal.disk ? "disk" : "missing");
    const std::string path = folder + "/" + refusal.written;
    std::optional<SmallDiskFolder> disk;
    if (*refusal.disk) {
        disk.emplace(folder, "4k");
        if (!disk->Mounted()) GTEST_SKIP() << "a test file system cannot be mounted here";
        WriteBytes(path, "the old export");
        if (std::string(refusal.disk) == "read-only") {
            ASSERT_TRUE(disk->MakeReadOnly());
        }
    }
    services->fileAnswers = {path};
    refusal.command();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Problem Exporting To File\r\nThe schedule could not be written to " + path + ": " + refusal.reason +
                  ".\r\nThe file there is unchanged.",
              services->messages[0].prompt);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
    EXPECT_EQ("Export", services->messages[0].title);
    if (disk) {
        EXPECT_EQ("the old export", ReadBytes(path));
        EXPECT_TRUE(TemporaryFilesIn(folder).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Disks, ExportRefusedTest,
    ::testing::Values(
        ExportRefusal{"MpxToAFolderThatIsNotThere", ExportMpxDialog, "", "plan.mpx", "No such file or directory"},
        ExportRefusal{"MpxOnAFullDisk", ExportMpxDialog, "full", "plan.mpx", "No space left on device"},
        ExportRefusal{"SpreadsheetOnAReadOnlyDisk", ExportSpreadsheetDialog, "read-only", "plan.csv",
                      "Read-only file system"},
        ExportRefusal{"MsProjectCsvOnAFullDisk", ExportMSProjectCsvDialog, "full", "plan.csv",
                      "No space left on device"},
        ExportRefusal{"OutlineTextOnAReadOnlyDisk", ExportOutlineIntegrationDialog, "read-only", "plan.qmx",
                      "Read-only file system"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw::test
