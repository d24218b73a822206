#include "projectlist/ProjectTemplates.h"

#include "app/BusyGuard.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"
#include "files/FileCommands.h"
#include "platform/FileSystemNames.h"
#include "projectlist/ProjectDates.h"

#include "FileFaults.h"
#include "TestDataFolder.h"
#include "LargeFiles.h"
#include "projectlist/ProjectListFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace tw {
namespace {

using test::ProjectListTest;

// March 2026 (Monday 2 .. Tuesday 31), Saturdays and Sundays off:
//   Mo Tu We Th Fr Sa Su
//    2  3  4  5  6  7  8
//    9 10 11 12 13 14 15
//   16 17 18 19 20 21 22
double March(int day) { return DateSerial(2026, 3, day); }

class ProjectTemplatesTest : public ProjectListTest {
protected:
    static void Click(const std::string& control)
    {
        ControlEvent e;
        FireEvent(kTemplateForm, control, e);
    }
    // The selected project starts on the day given, with one day of work.
    static void StartSelectedOn(double day)
    {
        PutSchedule(1, day, 0, day, g_StdDaySlots, 1, 0);
        StoreSubproject(g_CurrentSubproject);
    }
    const std::string& LastPrompt() { return services->messages.back().prompt; }
};

TEST_F(ProjectTemplatesTest, EndMovesCountWorkingDaysAndEndOnAWorkingDay)
{
    struct {
        const char* name;
        double newEnd, oldEnd;
        int16_t days;
    } rows[] = {
        {"SameDay", March(4), March(4), 0},
        {"TwoWeeksLaterSkipsTwoWeekends", March(18), March(4), 10},
        {"OldEndOnSaturdayCountsFromFriday", March(9), March(7), 1},
        {"OldEndOnSundayCountsFromFriday", March(13), March(8), 5},
        {"BackOverAWeekend", March(6), March(9), -1},
    };
    for (const auto& row : rows) EXPECT_EQ(row.days, WorkingDaysBetweenEnds(row.newEnd, row.oldEnd)) << row.name;
}

TEST_F(ProjectTemplatesTest, StartMoveKeepsTheWorkingDayLengthAndRefusesADayWithoutWork)
{
    MakeProjects(2);
    Select(2);
    StartSelectedOn(March(2));
    ShowTemplateMenu();
    MoveTemplateStart(March(14));   // a Saturday
    EXPECT_EQ("Warning", services->messages.back().title);
    EXPECT_DOUBLE_EQ(March(2), EarliestTaskStart()) << "nothing moved";
    MoveTemplateStart(March(18));
    EXPECT_DOUBLE_EQ(March(18), EarliestTaskStart());
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(ShortDateText(March(18)), Form(kSummaryForm)[kStartDateBox].text);
    MoveTemplateEnd(March(21));   // a Saturday: the end goes to Monday 23
    EXPECT_EQ("Note", services->messages.back().title);
    EXPECT_DOUBLE_EQ(March(23), EarliestTaskStart()) << "one working day later";
}

TEST_F(ProjectTemplatesTest, AnExportedProjectComesBackAsTheLastProject)
{
    MakeProjects(3);
    Select(2);
    g_ProjectDirty = 0;
    std::string file = Path("Site.prm");
    services->answers = {kAnswerYes};
    services->fileAnswers = {file};
    ExportSubproject();
    EXPECT_EQ("The File Was Successfully Exported as " + file, LastPrompt());
    EXPECT_EQ(0, g_ProjectDirty) << "the open project keeps its mark";
    std::ifstream written(file);
    std::string line;
    for (int n = 0; n < 3; ++n) std::getline(written, line);
    EXPECT_EQ(1, static_cast<int>(Val(line.substr(10))));
    services->fileAnswers = {file};
    ImportIntoProjectList();
    ASSERT_EQ(4, g_SubprojectCount);
    EXPECT_EQ(4, g_CurrentSubproject);
    EXPECT_EQ("P2", Trim(g_ProjectSummaries[4].Title));
    EXPECT_EQ(-1, g_ProjectDirty);
}

// The question names the project by the title the list shows, not by its short name.
TEST_F(ProjectTemplatesTest, ExportQuestionNamesTheTitleTheListShows)
{
    MakeProjects(3);
    Select(2);
    g_Subprojects[2].Name = FixedText("Costed 2", kSubprojectNameWidth);
    g_ProjectSummaries[2].Title = FixedText("Stra\xDF" "enbau S\xFC" "d 2", kSummaryTitleWidth);
    services->answers = {kAnswerNo};
    ExportSubproject();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Export Project [Stra\xDF" "enbau S\xFC" "d 2] ?", services->messages[0].prompt);
    EXPECT_EQ("OK To Export?", services->messages[0].title);
}

// Export Project writes the selected project alone: over the open project's
// own file it would take the other projects away while the program still
// shows them, and over its own list that list would no longer be the one
// saved with its file. Whatever name leads there is refused with the reason,
// and both files stay byte for byte.
//
//   project opened as      name chosen                          leads to
//   <folder>/plans/plan    <folder>/plans/plan.prm              plan.prm, the name the program holds
//   plans/plan             <folder>/plans/plan.prm              plan.prm, named from the folder it lies in
//   <folder>/plans/plan    <folder>/docs/plan.prm               plan.prm, docs a link to the folder plans
//   <folder>/plans/plan    <folder>/docs/../plans/plan.prm      plan.prm
//   <folder>/plans/plan    <folder>/copy.prm                    plan.prm, a hard link to it
//   <folder>/plans/plan    <folder>/other.prm                   other.rsc a link to plan.rsc
//   <folder>/plans/plan    <folder>/link.prm                    plan.prm, link.prm a link to it
//   <folder>/plans/plan    <folder>/listlink.prm                plan.rsc, listlink.prm a link to it
TEST_F(ProjectTemplatesTest, ExportProjectNeverWritesOverTheOpenProjectsOwnFilesWhateverNameLeadsThere)
{
    const std::string ownFile = " is the open project's own file; choose another name.";
    const std::string ownList = " is the open project's own resource list; choose another name.";
    struct Row {
        const char* name;
        bool relative;       // the project opened by a name relative to the folder of the test
        const char* chosen;  // in the dialog
        std::string refused;
    } const rows[] = {
        {"TheNameTheProgramHolds", false, "plans/plan.prm", "plans/plan.prm" + ownFile},
        {"OpenedByARelativeName", true, "plans/plan.prm", "plans/plan.prm" + ownFile},
        {"ALinkToTheFolder", false, "docs/plan.prm", "docs/plan.prm" + ownFile},
        {"ANameThroughDotDot", false, "docs/../plans/plan.prm", "docs/../plans/plan.prm" + ownFile},
        {"AHardLink", false, "copy.prm", "copy.prm" + ownFile},
        {"AListLinkedToItsOwn", false, "other.prm", "other.rsc" + ownList},
        {"ALinkToTheFileItself", false, "link.prm", "link.prm" + ownFile},
        {"ALinkToTheListItself", false, "listlink.prm", "listlink.prm" + ownList},
    };
    MakeProjects(3);
    std::filesystem::create_directories(Path("plans"));
    g_ProjectDir = Path("plans/");
    g_FileName = g_ProjectName = "plan";
    g_OpenFileStamp.reset();   // named by hand, a fresh file
    SaveProjectFile();
    ASSERT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    const std::string project = ReadBytes(Path("plans/plan.prm")), list = ReadBytes(Path("plans/plan.rsc"));
    std::filesystem::create_directory_symlink(Path("plans"), Path("docs"));
    std::filesystem::create_hard_link(Path("plans/plan.prm"), Path("copy.prm"));
    std::filesystem::create_symlink(Path("plans/plan.rsc"), Path("other.rsc"));
    std::filesystem::create_symlink(Path("plans/plan.prm"), Path("link.prm"));
    std::filesystem::create_symlink(Path("plans/plan.rsc"), Path("listlink.prm"));
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.relative) std::filesystem::current_path(folder_);
        g_ProjectDirty = 0;
        g_CommandLineFile = row.relative ? "plans/plan.prm" : Path("plans/plan.prm");
        OpenProjectFile();
        ASSERT_EQ(3, g_SubprojectCount);
        Select(2);
        Answer({kAnswerYes}, {row.chosen});
        ExportSubproject();
        std::filesystem::current_path(workingFolder);
        EXPECT_EQ((std::vector<std::string>{"Export Project [P2] ? | 4 | OK To Export?",
                                            "The File Was Not Exported\r\n<folder>/" + row.refused + " | 0 | Note:"}),
                  ShownWithButtons());
        EXPECT_TRUE(project == ReadBytes(Path("plans/plan.prm"))) << "the open project's file kept byte for byte";
        EXPECT_TRUE(list == ReadBytes(Path("plans/plan.rsc"))) << "and its list";
        EXPECT_FALSE(std::filesystem::exists(Path("other.prm")));
        EXPECT_FALSE(std::filesystem::exists(Path("link.rsc")));
        EXPECT_FALSE(std::filesystem::exists(Path("listlink.rsc")));
        EXPECT_EQ(3, g_SubprojectCount);
        EXPECT_EQ(0, g_ProjectDirty);
    }
}

// A project whose short name holds a NUL byte (as a damaged file may give
// it) proposes that name to the export's dialog: taken as it stands there,
// it names no file and is refused, saying so, and the file whose name is the
// one cut at the NUL stays byte for byte. Import File refuses such a name too,
// and imports nothing of that file.
TEST_F(ProjectTemplatesTest, ANameHoldingANulByteIsRefused)
{
    MakeProjects(3);
    g_ProjectDirty = 0;
    const std::string nul(1, '\0');
    const std::string chosen = Path("") + NameFromDisk("other" + nul + "x.prm");   // as the dialog gives it
    const std::string refusal = "<folder>/" + NameFromDisk("other" + nul + "x.prm") +
                                " names no file: a file name cannot hold a NUL byte.";
    const std::string two = ReadBytes(test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    WriteBytes(Path("other"), two);

    Select(2);
    g_Subprojects[2].Name = FixedText("other" + nul + "x", kSubprojectNameWidth);
    services->answers = {kAnswerYes};
    services->fileAnswers = {chosen};
    services->messages.clear();
    ExportSubproject();
    EXPECT_EQ((std::vector<std::string>{"Export Project [P2] ? | 4 | OK To Export?",
                                        "The File Was Not Exported\r\n" + refusal + " | 0 | Note:"}),
              ShownWithButtons());
    EXPECT_TRUE(two == ReadBytes(Path("other")));

    services->fileAnswers = {chosen};
    services->messages.clear();
    ImportIntoProjectList();
    EXPECT_EQ((std::vector<std::string>{"Invalid Filename\r\n" + refusal + " | 0 | "}), ShownWithButtons());
    EXPECT_EQ(3, g_SubprojectCount);
    EXPECT_TRUE(two == ReadBytes(Path("other")));
}

TEST_F(ProjectTemplatesTest, ImportIsRefusedWhenTheListWouldPassOneHundredProjects)
{
    std::string file = Path("one.prm");
    std::ofstream(file) << "x\r\ny\r\n#Windows = 1\r\n";
    for (int count : {99, 100}) {
        MakeProjects(count);
        g_ProjectDirty = 0;
        services->messages.clear();
        services->fileAnswers = {file};
        ImportIntoProjectList();
        bool refused = !services->messages.empty() &&
                       services->messages[0].prompt == "This File Cannot Be Imported.\r\nIt Has Too Many SubProjects.\r\n";
        EXPECT_EQ(count == 100, refused) << count;
    }
}

// A file no project file can be is refused from its first line longer than
// any a project file holds, read no further than that, whether that line
// stands before the count of projects the import looks at first or after
// it; the list keeps its projects.
TEST_F(ProjectTemplatesTest, FilesNoProjectFileCanBeAreRefusedAtTheirFirstLineTooLong)
{
    const std::string file = Path("one.prm");
    const std::string notAProjectFile = "This File Cannot Be Imported.\r\nIt is not a project file.\r\n";
    const struct {
        const char* name;
        test::LargeFileRecord file;
        std::string prompt;
    } cases[] = {
        {"GigabyteOfZeros", {"", test::kGigabyte, '\0'}, notAProjectFile},
        {"EndlessCountLine", {"x\r\ny\r\n#Windows =", 4 * test::kMegabyte, 'x'}, notAProjectFile},
        {"EndlessLineAfterTheCount", {"x\r\ny\r\n#Windows = 1\r\n", 4 * test::kMegabyte, 'x'},
         "The project file " + file + " is damaged and was not opened:\r\na line is longer than 32768 characters "
         "(line 4).\r\nThe open project is unchanged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeProjects(3);
        g_ProjectDirty = 0;
        services->messages.clear();
        services->fileAnswers = {file};
        test::WriteLargeFile(file, c.file);
        ImportIntoProjectList();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(c.prompt, services->messages[0].prompt);
        EXPECT_EQ(3, g_SubprojectCount);
    }
}

// A project file that stands but cannot be read is refused with the system's
// reason, never as one that is no project file; the list keeps its projects.
TEST_F(ProjectTemplatesTest, AFileThatCannotBeReadIsRefusedWithTheSystemsReason)
{
    const std::string file = Path("one.prm");
    std::ofstream(file) << "x\r\ny\r\n#Windows = 1\r\n";
    for (const int error : {EIO, EACCES}) {
        SCOPED_TRACE(error);
        MakeProjects(3);
        g_ProjectDirty = 0;
        services->messages.clear();
        services->fileAnswers = {file};
        {
            test::FailingFileRead fault("one.prm", error == EIO ? 1 : 0, error);
            ImportIntoProjectList();
        }
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("This File Cannot Be Imported.\r\nThe file " + file + " cannot be read: " + std::strerror(error) +
                      ".\r\n",
                  services->messages[0].prompt);
        EXPECT_EQ(3, g_SubprojectCount);
        EXPECT_EQ(0, g_ProjectDirty);
    }
}

TEST_F(ProjectTemplatesTest, CancelAtTheSaveQuestionOrABusyProgramChangesNothing)
{
    for (bool busy : {false, true}) {
        MakeProjects(2);
        Select(1);
        g_ProjectDirty = -1;
        std::string name = g_ProjectName;
        services->messages.clear();
        services->answers = {kAnswerCancel};
        services->fileAnswers = {Path("never.prm")};
        if (busy) BeginBusy();
        ImportIntoProjectList();
        if (busy) EndBusy();
        EXPECT_EQ(2, g_SubprojectCount) << busy;
        EXPECT_EQ(1, g_CurrentSubproject) << busy;
        EXPECT_EQ("P2", Trim(g_ProjectSummaries[2].Title)) << busy;
        EXPECT_EQ(name, g_ProjectName) << busy;
        EXPECT_EQ(1u, services->fileAnswers.size()) << busy << ": no file was asked for";
        EXPECT_EQ(busy ? 0u : 1u, services->messages.size()) << busy << ": the save question only when idle";
    }
}

TEST_F(ProjectTemplatesTest, TheListWindowTakesInputAgainHoweverTheTemplateWindowCloses)
{
    MakeProjects(2);
    for (const char* way : {"frame", kImportDoneButton}) {
        ShowTemplateMenu();
        EXPECT_FALSE(Form(kSummaryForm).enabled);
        ControlEvent e;
        if (std::string(way) == "frame") {
            e.kind = EventKind::Unload;
            FireEvent(kTemplateForm, "", e);
        } else {
            Click(way);
        }
        EXPECT_TRUE(Form(kSummaryForm).enabled) << way;
    }
}

}  // namespace
}  // namespace tw
