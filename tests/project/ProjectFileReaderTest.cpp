#include "FileFaults.h"
#include "LargeFiles.h"
#include "ListFileTexts.h"
#include "TestDataFolder.h"
#include "project/ProjectFileReader.h"

#include "app/Options.h"
#include "planning/PlanningGridState.h"
#include "calendar/Calendar.h"
#include "costs/Costs.h"
#include "files/FileCommands.h"
#include "files/ProjectOpening.h"
#include "project/ProjectFileWriter.h"
#include "store/RecordFile.h"
#include "mainwindow/TaskDetails.h"

#include "store/ProjectFileFixture.h"
#include "store/SaveReopen.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "planning/TaskNotes.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace tw {
namespace {

class ProjectFileReaderTest : public test::ProjectFileTest {
protected:
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        return bytes;
    }
    // Index of the n-th (0-based) line starting with prefix.
    static int LineStarting(const std::vector<std::string>& lines, const std::string& prefix, int nth = 0)
    {
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].compare(0, prefix.size(), prefix) == 0 && nth-- == 0) return i;
        return -1;
    }
    std::string WriteSample(int subprojects, int tasks, int predecessors)
    {
        test::BuildSampleProject(subprojects, tasks, predecessors);
        EXPECT_EQ("", WriteProjectFile(PlanPath()));
        return ReadBytes(PlanPath());
    }
    std::string ReadLines(const std::vector<std::string>& lines, int16_t firstSlot = 0)
    {
        WriteBytes(Path("edited.prm"), Joined(lines));
        return ReadProjectFileForWindows(Path("edited.prm"), firstSlot);
    }
};

std::string TaskName(int t) { return GetTask(g_StoreFiles, StoreRecord(1, t)).Name; }

bool IsListed(const std::vector<ResourceRecord>& list, int count, const char* name)
{
    for (int i = 1; i <= count; ++i)
        if (TrimRight(list[i].Name) == name) return true;
    return false;
}

std::string WholeFile(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// Everything a read may change, to prove that a refused file changed nothing.
struct ProjectSnapshot {
    std::vector<std::string> workFiles;
    int16_t subprojectCount, currentSubproject, taskCount, rowsInUse, hours, resourceCount;
    double startDate;
    std::vector<std::string> names, titles, comments;
    std::vector<int16_t> counts, positions;
    bool daysChecked;

    static ProjectSnapshot Take()
    {
        ProjectSnapshot s;
        for (const char* name : kWorkFileNames) s.workFiles.push_back(WholeFile(ProgramPath(name)));
        s.subprojectCount = g_SubprojectCount;
        s.currentSubproject = g_CurrentSubproject;
        s.taskCount = g_TaskCount;
        s.rowsInUse = g_RowsInUse;
        s.hours = g_DurationInHours;
        s.resourceCount = g_ResourceCount;
        s.startDate = g_ProjectStartDate;
        for (int i = 1; i <= 10; ++i) {
            s.names.push_back(g_Subprojects[i].Name);
            s.counts.push_back(g_Subprojects[i].TaskCount);
            s.counts.push_back(g_Subprojects[i].RowCount);
            s.titles.push_back(g_ProjectSummaries[i].Title);
            s.comments.push_back(g_ProjectSummaries[i].Comments);
        }
        s.positions = g_ListPosition;
        s.daysChecked = Form(kCalendarForm)["Option1(0)"].checked;
        return s;
    }
    bool operator==(const ProjectSnapshot&) const = default;
};

// What a read must bring back of the sample project: every field the finishing
// steps (schedule, snapping to workdays, renumbering) leave alone.
void ExpectSampleContent(int subprojects, int tasks, int predecessors)
{
    ASSERT_EQ(subprojects, g_SubprojectCount);
    for (int s = 1; s <= subprojects; ++s) {
        SCOPED_TRACE("subproject " + std::to_string(s));
        EXPECT_EQ(FixedText("Sub " + std::to_string(s), 20), g_Subprojects[s].Name);
        EXPECT_EQ(subprojects + 1 - s, g_ListPosition[s]);
        ProjectSummaryRecord summary = test::SampleSummary(s), read = g_ProjectSummaries[s];
        EXPECT_EQ(summary.Title, read.Title);
        EXPECT_EQ(summary.FieldValue1, read.FieldValue1);
        EXPECT_EQ(summary.FieldLabel4, read.FieldLabel4);
        EXPECT_EQ(summary.Comments, read.Comments);
        EXPECT_EQ(summary.Important, read.Important);
        for (int r = 1; r <= (tasks + 1) / 2; ++r) {
            OutlineRowRecord row = GetRow(g_StoreFiles, StoreRecord(s, r)), sample = test::SampleRow(s, r);
            EXPECT_EQ(sample.Label, row.Label);
            EXPECT_EQ(sample.Level, row.Level);
            EXPECT_EQ(sample.D1, row.D1);
            EXPECT_EQ(sample.D2, row.D2);
        }
        for (int t = 1; t <= tasks; ++t) {
            SCOPED_TRACE("task " + std::to_string(t));
            long n = StoreRecord(s, t);
            TaskRecord task = GetTask(g_StoreFiles, n), sample = test::SampleTask(s, t);
            EXPECT_EQ(sample.Name, task.Name);
            EXPECT_EQ(sample.Row, task.Row);
            EXPECT_EQ(sample.Col, task.Col);
            EXPECT_EQ(sample.DurationDays, task.DurationDays);
            EXPECT_EQ(sample.DurationSlots, task.DurationSlots);
            EXPECT_EQ(sample.Important, task.Important);
            EXPECT_EQ(sample.Asap, task.Asap);
            // Slot 7 is the schedule passes' own mark: -1 for every task after a complete pass.
            std::array<int16_t, 8> slots = GetLinks(g_StoreFiles, n).Slot;
            std::array<int16_t, 8> expectedSlots = test::SampleLinks(s, t, tasks, predecessors).Slot;
            EXPECT_EQ(-1, slots[7]);
            slots[7] = expectedSlots[7];
            EXPECT_EQ(expectedSlots, slots);
            EXPECT_EQ(FixedText(test::SampleNotes(s, t), 1000), GetNotes(g_StoreFiles, n).Text);
            TaskResourceRecord assigned = GetTaskResources(g_StoreFiles, n), expected = test::SampleAssignments(t);
            ASSERT_EQ(expected.ResourceCount, assigned.ResourceCount);
            ASSERT_EQ(expected.ExpenditureCount, assigned.ExpenditureCount);
            EXPECT_EQ(expected.PercentComplete, assigned.PercentComplete);
            for (int i = 1; i <= expected.ResourceCount; ++i) {
                EXPECT_EQ(expected.Quantity[i], assigned.Quantity[i]);
                EXPECT_EQ(expected.UsageMode[i], assigned.UsageMode[i]);
                EXPECT_EQ(expected.EffectiveLoad[i], assigned.EffectiveLoad[i]);
                EXPECT_EQ(expected.Resources[i].Name, assigned.Resources[i].Name);
                EXPECT_EQ(expected.Resources[i].Cost.Units, assigned.Resources[i].Cost.Units);
            }
            if (expected.ExpenditureCount) {
                EXPECT_EQ(expected.Expenditures[1].Name, assigned.Expenditures[1].Name);
                EXPECT_EQ(expected.Expenditures[1].Cost.Cents, assigned.Expenditures[1].Cost.Cents);
            }
        }
    }
}

// The first open brings the sample in step with the finishing steps (schedule,
// renumbering, lists); from then on a save and an open change nothing.
TEST_F(ProjectFileReaderTest, WriteReadWriteIsByteIdentical)
{
    for (int16_t hours : {0, -1}) {
        SCOPED_TRACE(hours ? "hours" : "days");
        g_DurationInHours = hours;
        WriteSample(4, 7, 3);
        test::BuildSampleProject(2, 1, 0);   // another project is open when the file is read
        g_DurationInHours = hours ? 0 : -1;
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        EXPECT_EQ(hours, g_DurationInHours);
        EXPECT_EQ(hours ? "Hours" : "Days", Form(kMainForm)["Label24"].caption);
        ExpectSampleContent(4, 7, 3);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        std::string first = ReadBytes(PlanPath());
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        EXPECT_TRUE(ReadBytes(PlanPath()) == first);
    }
}

// A file as the program saves it, opened and saved with no edit, is written
// byte for byte as it was, also when its Start lies before its first task
// (every task moved later since): the Start line stays where it is.
TEST_F(ProjectFileReaderTest, OpenThenSaveWritesTheFileThatWasOpened)
{
    WriteSample(2, 5, 2);
    ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
    ASSERT_EQ("", WriteProjectFile(PlanPath()));   // the sample as its schedule leaves it
    const std::vector<std::string> saved = Lines(ReadBytes(PlanPath()));
    for (int daysBefore : {0, 7, 400}) {
        std::vector<std::string> lines = saved;
        for (int k = 0; k < 2; ++k)
            lines[LineStarting(lines, "Start    =", k)] =
                "Start    = " + std::to_string(static_cast<int>(test::kSampleStart) - daysBefore);
        const std::string file = Joined(lines);
        WriteBytes(PlanPath(), file);
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        EXPECT_TRUE(file == ReadBytes(PlanPath())) << daysBefore << " days before the first task";
    }
}

struct DamageCase {
    const char* name;
    const char* linePrefix;   // the line to change, found by its start
    int nth;
    const char* replacement;  // nullptr: the file ends before that line
    const char* reason;       // part of the refusal
    int16_t firstSlot = 0;
};

// Each damage is refused before anything changes: the open project (another
// one, edited on subproject 2, in hours) stays exactly as it was.
TEST_F(ProjectFileReaderTest, DamagedFilesAreRefusedAndTheOpenProjectIsUntouched)
{
    const DamageCase cases[] = {
        {"NoSubprojects", "#Windows =", 0, "#Windows = 0", "number of subprojects"},
        {"TooManySubprojects", "#Windows =", 0, "#Windows = 101", "number of subprojects"},
        {"NoRoomToAppend", "#Windows =", 0, "#Windows = 98", "number of subprojects", 3},
        {"WindowTaskCountAboveLimit", "W3 Ntasks=", 0, "W3 Ntasks= 500", "task count of window 3"},
        {"TaskCountAboveLimit", "NTasks   =", 1, "NTasks   = 201", "task count of subproject 2"},
        {"NegativeTaskCount", "NTasks   =", 0, "NTasks   =-1", "task count of subproject 1"},
        {"RowCountAboveLimit", "NRows    =", 0, "NRows    = 201", "row count of subproject 1"},
        {"ResourceCountAboveLimit", "Resource Data", 0, nullptr, ""},
        {"UnreadableDate", "start    =", 2, "start    =soon", "date cannot be read"},
        {"UnreadableStartOfSecondBlock", "Start    =", 1, "Start    =x", "date cannot be read"},
        {"DayNumberBeyondTheCalendar", "end      =", 0, "end      = 99999999", "years 100 to 9999"},
        {"DigitsWithTwoPointsBeyondAnyDate", "Start    =", 0, "Start    =99999999999999999999..", "date cannot be read"},
        {"DigitsWithTwoPointsBeyondTheCalendar", "start    =", 1, "start    =5000000000..", "date cannot be read"},
        {"DigitsWithTwoPoints", "end      =", 1, "end      =1.5.", "date cannot be read"},
        {"IntegerOutOfRange", "col      =", 1, "col      = 40000", "range of whole numbers"},
        {"TaskBelowTheGrid", "row      =", 0, "row      = 250", "outline row of task 1 of subproject 1"},
        {"PredecessorBeyondTheStore", "pred2    =", 3, "pred2    = 30000", "predecessor of task 1 of subproject 2"},
        {"NegativePredecessor", "pred1    =", 0, "pred1    =-3", "predecessor of task 1"},
        {"EndsInTaskData", "critpath =", 4, nullptr, "ends too early"},
        {"EndsInNotes", "endnote  =", 1, nullptr, "ends too early"},
        {"EndsBeforeTheSecondBlock", "===== Subproject # 2", 0, nullptr, "ends too early"},
        {"EmptyFile", "-- Project Environment", 0, nullptr, "ends too early"},
    };
    auto valid = Lines(WriteSample(2, 3, 2));
    test::BuildSampleProject(3, 4, 2);
    g_CurrentSubproject = 2;
    LoadSubproject(g_CurrentSubproject);
    g_DurationInHours = -1;
    Form(kCalendarForm)["Option1(0)"].checked = false;
    ProjectSnapshot before = ProjectSnapshot::Take();
    for (const auto& c : cases) {
        auto lines = valid;
        int at = LineStarting(lines, c.linePrefix, c.nth);
        ASSERT_NE(-1, at) << c.name;
        std::string reason = c.reason;
        if (std::string(c.name) == "ResourceCountAboveLimit") {
            lines[at + 4] = " 101";   // the second task's resource count
            reason = "resource count of task 2 of subproject 1";
        } else if (c.replacement) {
            lines[at] = c.replacement;
        } else {
            lines.resize(static_cast<size_t>(at));
        }
        std::string error = ReadLines(lines, c.firstSlot);
        EXPECT_NE(std::string::npos, error.find(reason)) << c.name << ": " << error;
        EXPECT_NE(std::string::npos, error.find("is damaged and was not opened")) << c.name << ": " << error;
        EXPECT_EQ(-1, g_FileOpenFailed) << c.name;
        EXPECT_TRUE(ProjectSnapshot::Take() == before) << c.name << " changed the open project";
    }
    EXPECT_NE("", ReadProjectFileForWindows(Path("missing.prm"), 0));
    EXPECT_TRUE(ProjectSnapshot::Take() == before);
    ASSERT_EQ("", ReadLines(valid));   // the same file undamaged opens
    EXPECT_EQ(0, g_FileOpenFailed);
    EXPECT_EQ(2, g_SubprojectCount);
}

// Files that no project file can be, however large, are refused as soon as
// that shows, in the words of the other damage and naming the line: a line
// longer than the longest any reader takes (a disk image of zeros is one such
// line, read no further than that), and a note on more lines than its
// characters can fill. The open project stays as it was. A line of just the
// longest, and a note on as many lines as its characters, still open.
TEST_F(ProjectFileReaderTest, FilesNoProjectFileCanBeAreRefusedAsSoonAsThatShows)
{
    const std::vector<std::string> valid = Lines(WriteSample(2, 3, 2));
    const int note = LineStarting(valid, "note     =");
    const int name = LineStarting(valid, "Descr    =");
    // The first note on its "note     =" line and `count` empty lines after it.
    auto noteOnLines = [&valid, note](size_t count) {
        auto lines = valid;
        lines.erase(lines.begin() + note + 1, lines.begin() + LineStarting(lines, "endnote  ="));
        lines.insert(lines.begin() + note + 1, count, "");
        return test::LargeFileRecord{Joined(lines)};
    };
    auto firstLineOf = [&valid](size_t length) {
        auto lines = valid;
        lines[0].resize(length, ' ');
        return test::LargeFileRecord{Joined(lines)};
    };
    const std::string head = Joined(std::vector<std::string>(valid.begin(), valid.begin() + name));
    // The second description block, whose damage once read as the file's end:
    // that block and every one after it opened blank, and a save kept them so.
    const int title = LineStarting(valid, "-- Project Description --", 1) + 1;
    const int comment = LineStarting(valid, "desc     =", 1);
    auto secondTitleOf = [&valid, title](size_t length) {
        auto lines = valid;
        lines[title].resize(length, 'T');
        return test::LargeFileRecord{Joined(lines)};
    };
    auto secondCommentOnLines = [&valid, comment](size_t count) {
        auto lines = valid;
        lines.erase(lines.begin() + comment + 1, lines.begin() + LineStarting(lines, "enddesc  =", 1));
        lines.insert(lines.begin() + comment + 1, count, "");
        return test::LargeFileRecord{Joined(lines)};
    };
    const std::string tooLong = "a line is longer than 32768 characters (line ";
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        std::string reason;   // "": the file opens
    } const cases[] = {
        {"TwoGigabytesOfZeros", {"", 2 * test::kGigabyte, '\0'}, tooLong + "1)"},
        {"EndlessLineOfX", {"", 4 * test::kMegabyte, 'x'}, tooLong + "1)"},
        {"EndlessTaskNameAfterAValidHeader", {head + "Descr    =", 4 * test::kMegabyte, 'x'}, tooLong + std::to_string(name + 1) + ")"},
        {"LineOneJustOverTheLongest", firstLineOf(kLongestProjectFileLine + 1), tooLong + "1)"},
        {"LineOneOfTheLongest", firstLineOf(kLongestProjectFileLine), ""},
        {"NoteOnMoreLinesThanItsCharacters", noteOnLines(kNotesWidth + 1),
         "a text of 1000 characters runs over more lines than it can hold (line " + std::to_string(note + 1002) + ")"},
        {"NoteOnAsManyLinesAsItsCharacters", noteOnLines(kNotesWidth), ""},
        {"LoneCrsOnly", {"", test::kMegabyte, '\r'}, "the number of subprojects is 0; it must lie between 1 and 100 (line 3)"},
        {"DescriptionTitleLongerThanTheLongestLine", secondTitleOf(40000), tooLong + std::to_string(title + 1) + ")"},
        {"DescriptionTitleOfTheLongestLine", secondTitleOf(kLongestProjectFileLine), ""},
        {"DescriptionCommentOnMoreLinesThanItsCharacters", secondCommentOnLines(kSummaryCommentsWidth + 100),
         "a text of 2000 characters runs over more lines than it can hold (line " + std::to_string(comment + 2002) + ")"},
        {"DescriptionCommentOnAsManyLinesAsItsCharacters", secondCommentOnLines(kSummaryCommentsWidth), ""},
    };
    ProjectSnapshot before{};
    bool opened = true;   // the open project is built again after a file that opened
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (opened) {
            test::BuildSampleProject(3, 4, 2);
            g_CurrentSubproject = 2;
            LoadSubproject(g_CurrentSubproject);
            before = ProjectSnapshot::Take();
        }
        test::WriteLargeFile(Path("edited.prm"), c.file);
        const std::string error = ReadProjectFileForWindows(Path("edited.prm"), 0);
        opened = c.reason.empty();
        if (opened) {
            EXPECT_EQ("", error);
            EXPECT_EQ(2, g_SubprojectCount);
            EXPECT_EQ(test::SampleSummary(1).Title, g_ProjectSummaries[1].Title);
            EXPECT_EQ(test::SampleSummary(2).FieldValue1, g_ProjectSummaries[2].FieldValue1);
            continue;
        }
        EXPECT_EQ("The project file " + Path("edited.prm") + " is damaged and was not opened:\r\n" + c.reason +
                      ".\r\nThe open project is unchanged.",
                  error);
        EXPECT_EQ(-1, g_FileOpenFailed);
        EXPECT_TRUE(ProjectSnapshot::Take() == before) << "the open project changed";
    }
}

// Two tasks share the last grid column: the renumbering after reading frees the
// cell inside the grid, so the saved file opens again.
TEST_F(ProjectFileReaderTest, SharedCellInTheLastColumnSavesAFileThatOpensAgain)
{
    auto lines = Lines(WriteSample(1, 2, 0));
    for (int t = 0; t < 2; ++t) {
        lines[LineStarting(lines, "row      =", t)] = "row      = 0";
        lines[LineStarting(lines, "col      =", t)] = "col      = 99";
    }
    ASSERT_EQ("", ReadLines(lines));
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_EQ(99, GetTask(g_SubprojectFiles, 1).Col);
    EXPECT_EQ(98, GetTask(g_SubprojectFiles, 2).Col);
    EXPECT_EQ(0, GetTask(g_SubprojectFiles, 2).Row);
}

// Tasks 3 and 4 wait on each other; task 1 waits on 4 and task 2 on 1, behind the
// loop. The file still opens, and the user learns which task lies on the loop.
//   1 <- 4 <-> 3      2 <- 1
TEST_F(ProjectFileReaderTest, LinksFormingALoopOpenWithAWarningNamingATaskOnIt)
{
    auto lines = Lines(WriteSample(1, 4, 1));
    lines[LineStarting(lines, "pred1    =", 0)] = "pred1    = 4";
    lines[LineStarting(lines, "pred1    =", 2)] = "pred1    = 4";
    ASSERT_EQ("", ReadLines(lines));
    EXPECT_EQ(4, g_Subprojects[1].TaskCount);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("The predecessor links of this project form a loop, so its schedule cannot be computed.\r\n"
              "Task \"Task 1.4\" of subproject \"plan\" lies on the loop.\r\n"
              "The link repair utility can mend the links: in the Planning View, choose Options > Toolbox.",
              services->messages[0].prompt);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(0, services->messages[0].buttons);
}

// A file of the oldest layout: no slot lines, each resource with its load line
// only; the unit controls stay as they are.
TEST_F(ProjectFileReaderTest, OldestLayoutReadsWithDefaults)
{
    g_DurationInHours = -1;
    Form(kCalendarForm)["Option1(0)"].checked = false;
    g_FileName = "old_no_markers";   // no companion: empty lists
    ASSERT_EQ("", ReadProjectFileForWindows(tw::test::TestDataFolder() + "/projectfile/old_no_markers.prm", 0));
    EXPECT_EQ(-1, g_DurationInHours);
    EXPECT_FALSE(Form(kCalendarForm)["Option1(0)"].checked);
    TaskRecord task = GetTask(g_StoreFiles, 1);
    EXPECT_EQ(45720, task.StartDate);
    EXPECT_EQ(0, task.StartSlot);
    EXPECT_EQ(0, task.DurationSlots);
    EXPECT_EQ(45722, task.EndDate);   // the schedule ends three days from Tuesday in Thursday's last slot
    EXPECT_EQ(31, task.EndSlot);
    EXPECT_EQ(3, task.DurationDays);
    TaskResourceRecord r = GetTaskResources(g_StoreFiles, 1);
    ASSERT_EQ(1, r.ResourceCount);
    // The load line is all the file says of the amount: a full-time quantity
    // of the same, so storing the subproject derives the same load again.
    EXPECT_EQ(0.75f, r.EffectiveLoad[1]);
    EXPECT_EQ(0.75f, r.Quantity[1]);
    EXPECT_EQ(1, r.UsageMode[1]);
    EXPECT_EQ(0.75f, r.Resources[1].Quantity);   // the load line read last
    EXPECT_EQ(FixedText("Welder", kResourceNameWidth), r.Resources[1].Name);
    EXPECT_EQ(30, r.Resources[1].Cost.Units);
    ASSERT_EQ(1, r.ExpenditureCount);
    EXPECT_EQ(FixedText("  Gas", kResourceNameWidth), r.Expenditures[1].Name);   // leading blanks kept
    EXPECT_EQ(FixedText("Old", 20), g_Subprojects[1].Name);
    EXPECT_EQ(FixedText("Old title", kSummaryTitleWidth), g_ProjectSummaries[1].Title);
    EXPECT_EQ(1, g_ListPosition[1]);   // no more_data: slot order
}

// Files of the older layouts keep the amounts they give each assigned resource,
// through the loads computed again when a subproject is stored, and through a
// save and an open:
//   no marker: load .33              -> quantity .33 full time (load .33), entry .33 (the load line)
//   RMU alone: load .5, quantity 2, mode 1 -> quantity 2 (load 2), entry 1 (the mode line, read last)
TEST_F(ProjectFileReaderTest, OlderLayoutsKeepTheAmountsTheyGive)
{
    const auto old = Lines(ReadBytes(tw::test::TestDataFolder() + "/projectfile/old_no_markers.prm"));
    const int load = LineStarting(old, "Resource Data") + 4;
    struct Row {
        const char* name;
        bool usageLines;
        float load, quantity, entry;
    } const rows[] = {
        {"NoMarkers", false, .33f, .33f, .33f},
        {"UsageModeWithoutEntryQuantity", true, 2, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto lines = old;
        lines[load] = " .33";
        if (row.usageLines) {
            lines[0] += "--RMU";
            lines[load] = " .5";
            lines.insert(lines.begin() + load + 1, {" 2", " 1"});
        }
        g_FileName = "edited";   // no companion: the lists come from the tasks
        ASSERT_EQ("", ReadLines(lines));
        for (int pass = 0; pass < 2; ++pass) {
            TaskResourceRecord r = GetTaskResources(g_StoreFiles, 1);
            EXPECT_EQ(row.load, r.EffectiveLoad[1]) << pass;
            EXPECT_EQ(row.quantity, r.Quantity[1]) << pass;
            EXPECT_EQ(1, r.UsageMode[1]) << pass;
            EXPECT_EQ(row.entry, r.Resources[1].Quantity) << pass;
            if (pass == 0) test::SaveReopenAndSaveAgain(g_ProgramFolder);
        }
    }
}

// An expenditure's name keeps the blanks it begins with when the file is
// opened, also where the resource list names it without them, and a save
// writes it so.
TEST_F(ProjectFileReaderTest, ExpenditureNamesKeepTheirLeadingBlanks)
{
    auto lines = Lines(ReadBytes(tw::test::TestDataFolder() + "/projectfile/old_no_markers.prm"));
    lines[LineStarting(lines, "  Gas")] = "   Indented expense";
    WriteBytes(Path("edited.rsc"), "Number= 0\r\nNumber= 1\r\n" + FixedText("Indented expense", 30) + "\r\n 4 \r\n 50 \r\n");
    g_FileName = "edited";
    ASSERT_EQ("", ReadLines(lines));
    const std::string indented = FixedText("   Indented expense", kResourceNameWidth);
    EXPECT_EQ(indented, GetTaskResources(g_StoreFiles, 1).Expenditures[1].Name);
    EXPECT_EQ("Indented expense", TrimRight(g_CommonExpenditures[1].Name)) << "the list names it without";
    const auto saved = Lines(test::SaveReopenAndSaveAgain(g_ProgramFolder));
    EXPECT_NE(-1, FindLine(saved, indented));
    EXPECT_EQ(indented, GetTaskResources(g_StoreFiles, 1).Expenditures[1].Name);
}

// Usage-mode lines without the entry quantity line: the entry quantity is the
// number read last, the usage mode.
TEST_F(ProjectFileReaderTest, UsageModeWithoutEntryQuantityTakesTheLastNumber)
{
    g_FileName = "old_rmu";
    ASSERT_EQ("", ReadProjectFileForWindows(tw::test::TestDataFolder() + "/projectfile/old_rmu.prm", 0));
    EXPECT_EQ(-1, g_DurationInHours);   // V2D and V2H both: hours
    EXPECT_TRUE(Form(kCalendarForm)["Option1(1)"].checked);
    EXPECT_EQ("Hours", Form(kCalendarForm)["Label4"].caption);
    TaskRecord task = GetTask(g_StoreFiles, 1);
    EXPECT_EQ(4, task.StartSlot);
    EXPECT_EQ(11, task.EndSlot);   // the schedule's end: the eighth slot from slot 4
    EXPECT_EQ(8, task.DurationSlots);
    TaskResourceRecord r = GetTaskResources(g_StoreFiles, 1);
    ASSERT_EQ(1, r.ResourceCount);
    EXPECT_EQ(2.0f, r.Quantity[1]);
    EXPECT_EQ(5, r.UsageMode[1]);
    EXPECT_EQ(5.0f, r.Resources[1].Quantity);
    EXPECT_EQ(FixedText("Welder", kResourceNameWidth), r.Resources[1].Name);
}

TEST_F(ProjectFileReaderTest, TaskRepairsAndCodesAsTheFileGivesThem)
{
    auto lines = Lines(WriteSample(1, 4, 0));
    // Task 1 ends before it starts; tasks 2 and 3 carry unknown codes.
    lines[LineStarting(lines, "end      =", 0)] = "end      = 45700";
    lines[LineStarting(lines, "critpath =", 1)] = "critpath =3";
    lines[LineStarting(lines, "critpath =", 2)] = "critpath =-2";
    // Task 4 starts on a date text of year 61 (the century window moves 1961 to
    // 2061) and ends on a day number after 2050; task 3 starts on one, which
    // stays as it is (the schedule recomputes every end).
    lines[LineStarting(lines, "start    =", 3)] = "start    =3/4/61";
    lines[LineStarting(lines, "end      =", 3)] = "end      = 73051";
    lines[LineStarting(lines, "start    =", 2)] = "start    = 55155";   // Monday 2 January 2051
    lines[LineStarting(lines, "end      =", 2)] = "end      = 55157";
    ASSERT_EQ("", ReadLines(lines));
    TaskRecord first = GetTask(g_StoreFiles, 1);
    EXPECT_EQ(45700, first.StartDate);
    EXPECT_EQ(first.EndSlot, first.StartSlot);
    EXPECT_EQ(0, first.DurationDays);
    EXPECT_EQ(0, first.DurationSlots);
    for (int t : {2, 3}) {
        TaskRecord task = GetTask(g_StoreFiles, t);
        EXPECT_EQ(0, task.Critical) << t;
        EXPECT_EQ(0, task.Important) << t;
        EXPECT_EQ(-1, task.Asap) << t;
    }
    EXPECT_EQ(DateSerial(2061, 3, 4), GetTask(g_StoreFiles, 4).StartDate);
    EXPECT_EQ(55155, GetTask(g_StoreFiles, 3).StartDate);
    EXPECT_EQ(test::kSampleStart, g_WorkTableBaseDate) << "the earliest start as read, before the repair";
}

// The file's start stays unless a task starts before it (a date from 2080 on
// stays in any case); the work table starts there.
TEST_F(ProjectFileReaderTest, ProjectStartIsTheFilesUnlessATaskStartsEarlier)
{
    auto lines = Lines(WriteSample(1, 2, 0));
    struct Row {
        const char* name;
        const char* start;
        double taskStart, expected;
    } const rows[] = {
        {"LaterStartLoweredToTheFirstTask", "Start    = 45800", test::kSampleStart, test::kSampleStart},
        {"EarlierStartKept", "Start    = 45700", test::kSampleStart, 45700},
        {"EarlierStartThanTodayKept", "Start    = 45800", 48001, 45800},
        {"StartAfterTodayKept", "Start    = 48001", 48001, 48001},
        {"From2080TheFilesStartStays", "Start    = 70000", 70003, 70000},
    };
    for (const Row& row : rows) {
        lines[LineStarting(lines, "Start    =")] = row.start;
        for (int t = 0; t < 2; ++t) {
            lines[LineStarting(lines, "start    =", t)] = "start    = " + std::to_string(static_cast<int>(row.taskStart));
            lines[LineStarting(lines, "end      =", t)] = "end      = " + std::to_string(static_cast<int>(row.taskStart) + 2);
        }
        ASSERT_EQ("", ReadLines(lines)) << row.name;
        EXPECT_EQ(row.expected, g_WorkTableBaseDate) << row.name;
        EXPECT_EQ(row.expected, g_ProjectStartDate) << row.name;
    }
}

// The stored positions give the order of the file's subprojects; rows that
// repeat or leave gaps are settled into rows 1..n in that order (equal positions
// in slot order), so every row of the list shows a subproject of the file.
TEST_F(ProjectFileReaderTest, ListPositionsFromTheFileSettledIntoTheRowsOfTheList)
{
    struct Case {
        const char* name;
        const char* first;    // position line of slot 1's block
        const char* second;   // of slot 2's block
        int16_t expected1, expected2;
    } const cases[] = {
        {"AsWritten", "WINDOWMAPPOS=002", "WINDOWMAPPOS=001", 2, 1},
        {"GapCloses", "WINDOWMAPPOS=042", "WINDOWMAPPOS=001", 2, 1},
        {"RepeatedKeepsSlotOrder", "WINDOWMAPPOS=002", "WINDOWMAPPOS=002", 1, 2},
        {"ZeroComesFirst", "WINDOWMAPPOS=000", "WINDOWMAPPOS=001", 1, 2},
        {"BeyondTheList", "WINDOWMAPPOS=101", "WINDOWMAPPOS=001", 2, 1},
        {"LineWithoutTheKey", "somewhere else", "WINDOWMAPPOS=005", 1, 2},
    };
    auto valid = Lines(WriteSample(2, 1, 0));
    for (const auto& c : cases) {
        auto lines = valid;
        int first = LineStarting(lines, "WINDOWMAPPOS=", 0), second = LineStarting(lines, "WINDOWMAPPOS=", 1);
        lines[first] = c.first;
        lines[second] = c.second;
        ASSERT_EQ("", ReadLines(lines)) << c.name;
        EXPECT_EQ(c.expected1, g_ListPosition[1]) << c.name;
        EXPECT_EQ(c.expected2, g_ListPosition[2]) << c.name;
        EXPECT_EQ(1, g_ListOrder[c.expected1]) << c.name;
        EXPECT_EQ(2, g_ListOrder[c.expected2]) << c.name;
        for (int s = 3; s <= g_MaxProjects; ++s) {
            ASSERT_EQ(s, g_ListPosition[s]) << c.name;
            ASSERT_EQ(s, g_ListOrder[s]) << c.name;
        }
    }
    // Without "more_data" no position line is read: the next block follows at once.
    auto lines = valid;
    int end = LineStarting(lines, "enddesc  =");
    lines[end] = "enddesc  =";
    lines.erase(lines.begin() + end + 1);
    ASSERT_EQ("", ReadLines(lines));
    EXPECT_EQ(1, g_ListPosition[1]);
    EXPECT_EQ(FixedText("Project 2 title", kSummaryTitleWidth), g_ProjectSummaries[2].Title);
}

// A cut file opens with what it holds, and the user is told that the descriptions are missing.
TEST_F(ProjectFileReaderTest, MissingDescriptionBlocksOpenBlankWithAWarning)
{
    const std::string warning = "The project file " + Path("edited.prm") +
                                " ends before its project descriptions.\r\n"
                                "The titles, fields and comments of its projects are missing.";
    auto expectOneWarning = [&](const char* cutAt) {
        ASSERT_EQ(1u, services->messages.size()) << cutAt;
        EXPECT_EQ(warning, services->messages[0].prompt) << cutAt;
        EXPECT_EQ("Warning", services->messages[0].title) << cutAt;
        EXPECT_EQ(0, services->messages[0].buttons) << cutAt;
        services->messages.clear();
    };
    auto lines = Lines(WriteSample(2, 1, 0));
    ASSERT_EQ("", ReadLines(lines));
    EXPECT_TRUE(services->messages.empty()) << "a whole file opens without a warning";
    g_ProjectSummaries[1].Title = FixedText("left over", kSummaryTitleWidth);
    // Ends inside the second block's comments: the first block is kept, the second is blank.
    auto cut = lines;
    cut.resize(static_cast<size_t>(LineStarting(cut, "desc     =", 1) + 1));
    cut[LineStarting(cut, "-- Project Note --", 1)] = "-- Project Note --  & Flags =PS_IMPORTANT_T";
    ASSERT_EQ("", ReadLines(cut));
    EXPECT_EQ(FixedText("Project 1 title", kSummaryTitleWidth), g_ProjectSummaries[1].Title);
    EXPECT_EQ(1, g_ListPosition[1]) << "row 2 read for slot 1 is also slot 2's row: slot order";
    EXPECT_EQ(FixedText("", kSummaryTitleWidth), g_ProjectSummaries[2].Title);
    EXPECT_EQ(FixedText("", kSummaryFieldWidth), g_ProjectSummaries[2].FieldLabel1);
    EXPECT_EQ(-1, g_ProjectSummaries[2].Important) << "the flag read before the end stays";
    EXPECT_EQ(2, g_ListPosition[2]);
    expectOneWarning("inside the second block");
    // Ends right after the last subproject block.
    lines.resize(static_cast<size_t>(LineStarting(lines, "-- Project Description --")));
    ASSERT_EQ("", ReadLines(lines));
    expectOneWarning("before the first block");
    for (int s : {1, 2}) {
        EXPECT_EQ(FixedText("", kSummaryTitleWidth), g_ProjectSummaries[s].Title) << s;
        EXPECT_EQ(0, g_ProjectSummaries[s].Important) << s;
        EXPECT_EQ(s, g_ListPosition[s]) << s;
    }
}

TEST_F(ProjectFileReaderTest, TextsKeepTheirWholeFieldAndNotesLoseLineEndBlanks)
{
    test::BuildSampleProject(1, 1, 0);
    std::string title70(70, 'T');
    title70[69] = 'Z';
    g_ProjectSummaries[1].Title = FixedText(title70, kSummaryTitleWidth);
    PutNotes(g_SubprojectFiles, 1, TaskNotesRecord{FixedText("one\r\ntwo\r\nthree", 1000)});
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    auto lines = FileLines(PlanPath());
    lines[LineStarting(lines, "note     =")] = "note     =one   ";
    ASSERT_EQ("", ReadLines(lines));
    EXPECT_EQ(FixedText(title70, kSummaryTitleWidth), g_ProjectSummaries[1].Title);
    EXPECT_EQ(FixedText("one\r\ntwo\r\nthree", 1000), GetNotes(g_StoreFiles, 1).Text);
}

// Appending keeps the open project: notes typed for task 2 of subproject 2 are
// kept there, and not written into task 2 of subproject 1, which the reading loads.
TEST_F(ProjectFileReaderTest, AppendingKeepsTypedNotesWithTheirTask)
{
    auto lines = Lines(WriteSample(1, 2, 0));
    test::BuildSampleProject(3, 2, 0);
    g_CurrentSubproject = 2;
    LoadSubproject(g_CurrentSubproject);
    Form(kNotesForm).visible = true;
    g_CurrentTask = 2;
    ShowTaskDetails(g_CurrentTask);
    Form(kNotesForm)["Text1"].text = "typed for 2.2";
    ASSERT_EQ("", ReadLines(lines, 3));
    EXPECT_EQ("typed for 2.2", TrimRight(GetNotes(g_StoreFiles, StoreRecord(2, 2)).Text));
    EXPECT_EQ("One line", TrimRight(GetNotes(g_StoreFiles, StoreRecord(1, 2)).Text));
    EXPECT_EQ("One line", TrimRight(GetNotes(g_SubprojectFiles, 2).Text));
}

TEST_F(ProjectFileReaderTest, WindowLinesFillTheSlotsAfterTheFilesSubprojects)
{
    auto lines = Lines(WriteSample(2, 1, 0));
    lines[LineStarting(lines, "W4 Name  =")] = "W4 Name  =Spare four";
    ASSERT_EQ("", ReadLines(lines));
    EXPECT_EQ(FixedText("Spare four", 20), g_Subprojects[4].Name);
    EXPECT_EQ(FixedText("Project 5", 20), g_Subprojects[5].Name);
    // Window 12's value starts in column 12: no "=" enters the name, however often it is saved.
    WriteSample(12, 1, 0);
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
    }
    EXPECT_EQ(FixedText("Sub 12", 20), g_Subprojects[12].Name);
}

TEST_F(ProjectFileReaderTest, AppendingPlacesTheFileAfterTheOpenSubprojects)
{
    auto lines = Lines(WriteSample(2, 5, 0));
    int task2 = LineStarting(lines, "ID       =", 6);   // task 2 of the file's subproject 2
    lines[task2 + 10] = "pred1    = 405";                  // task 5 of the file's subproject 2
    lines[task2 + 11] = "pred2    = 1";
    test::BuildSampleProject(3, 2, 1);
    std::string kept = GetTask(g_StoreFiles, StoreRecord(3, 1)).Name;
    ASSERT_EQ("", ReadLines(lines, 3));
    EXPECT_EQ(5, g_SubprojectCount);
    EXPECT_EQ(kept, GetTask(g_StoreFiles, StoreRecord(3, 1)).Name);
    EXPECT_EQ(FixedText("Task 2.1", kTaskNameWidth), GetTask(g_StoreFiles, StoreRecord(5, 1)).Name);
    TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(5, 2));
    EXPECT_EQ(1005, links.Slot[1]);
    EXPECT_EQ(1, links.Slot[2]);
    EXPECT_EQ(FixedText("Sub 1", 20), g_Subprojects[4].Name);
    EXPECT_EQ(FixedText("Sub 3", 20), g_Subprojects[3].Name);
    EXPECT_EQ(2 + 3, g_ListPosition[4]);
    EXPECT_EQ(1 + 3, g_ListPosition[5]);
    EXPECT_EQ(3, g_ListPosition[1]);
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_EQ(1, g_SelectedRow);
}

TEST_F(ProjectFileReaderTest, FileInUseIsAskedAboutOnlyWithTheOption)
{
    g_IndicateFileInUse = -1;
    g_FileInUseMarked = -1;
    WriteSample(1, 2, 0);
    test::BuildSampleProject(3, 2, 0);
    g_IndicateFileInUse = 0;
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(1, g_SubprojectCount);

    test::BuildSampleProject(3, 2, 0);
    ProjectSnapshot before = ProjectSnapshot::Take();
    g_IndicateFileInUse = -1;
    services->answers = {kAnswerNo};
    EXPECT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_EQ(-1, g_FileOpenFailed);
    EXPECT_TRUE(ProjectSnapshot::Take() == before);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("This File Is Already Being Edited By Another User.\r\nMultiple User Edits May Conflict or Be Lost.\r\n\r\n"
              "Do You Wish To Open File Anyway?",
              services->messages[0].prompt);
    EXPECT_EQ(kYesNoCancel, services->messages[0].buttons);
    EXPECT_EQ("Warning", services->messages[0].title);

    services->answers = {kAnswerYes};
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_EQ(0, g_FileOpenFailed);
    EXPECT_EQ(1, g_SubprojectCount);
}

TEST_F(ProjectFileReaderTest, AlapTasksWarnOnceWhenLevellingIsOn)
{
    WriteSample(1, 8, 0);   // the codes cycle through every combination: several ALAP tasks
    g_ResourceLevelling = 0;
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_TRUE(services->messages.empty());
    g_ResourceLevelling = -1;
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
    EXPECT_EQ("This project contains one or more tasks marked As Late As Possible (ALAP)\r\n"
              " Resource Leveling is also enabled.\r\n \r\n"
              " These two features are contradictory. It is recommended that you either;\r\n \r\n"
              " a.) In the Planning View shut off Resource Leveling using the Menu entries for Options and Overall\r\n \r\n"
              " or\r\n \r\n"
              " b.) Set all tasks to ASAP using the menu entries for Options and Overall and Select ASAP/ALAP\r\n"
              "     and then selecting 'Set All Tasks to ASAP' and click the Execute button.\r\n ",
              services->messages[0].prompt);
}

TEST_F(ProjectFileReaderTest, CompanionListsReplaceOrAreAdded)
{
    g_ResourceCount = 1;
    g_Resources[1] = test::SampleEntry(1, "Mason", 10, 0);
    WriteSample(1, 1, 0);
    g_Resources[1] = test::SampleEntry(1, "Painter", 12, 0);
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    ASSERT_EQ(1, g_ResourceCount);
    EXPECT_EQ("Mason", TrimRight(g_Resources[1].Name));
    g_Resources[1] = test::SampleEntry(1, "Painter", 12, 0);
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 1));
    ASSERT_EQ(2, g_ResourceCount);
    EXPECT_EQ("Mason", TrimRight(g_Resources[2].Name));
}

// A companion list's size is no damage: a list of ten thousand resources, or a
// full one with a long end, opens with every entry a list takes, and the next
// save writes them, not the task copies alone.
TEST_F(ProjectFileReaderTest, LargeCompanionListsOpenAndSaveEveryEntryTheListsTake)
{
    const std::string tenThousand =
        test::ListSectionText(10000, "Crew", "1", 40, 0) + test::ListSectionText(4, "Cost", "", 9, 50);
    const std::string full = test::ListSectionText(100, "Hand", "1", 30, 0) + test::ListSectionText(100, "Part", "", 2, 0);
    struct Row {
        const char* name;
        std::string list;
        const char* lastResource;
        int16_t expenditures;
        size_t messages;   // the full list's notice; the warning of lines not read
    } const rows[] = {
        {"TenThousandResources", tenThousand, "Crew 100", 4, 1},
        {"FullListsThenBlankLines", full + std::string(300 * 1024, '\n'), "Hand 100", 100, 0},
        {"FullListsThenOtherLines", full + std::string(300 * 1024, 'x') + "\r\n", "Hand 100", 100, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSample(1, 1, 0);
        WriteBytes(Path("plan.rsc"), row.list);
        services->messages.clear();
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        EXPECT_EQ(row.messages, services->messages.size());
        ASSERT_EQ(100, g_ResourceCount);
        ASSERT_EQ(row.expenditures, g_ExpenditureCount);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        const std::string saved = ReadBytes(Path("plan.rsc"));
        EXPECT_NE(std::string::npos, saved.find(FixedText(row.lastResource, 30))) << "the last resource listed is saved";
        EXPECT_EQ(0u, saved.find("Number= 100\r\n"));
        EXPECT_NE(std::string::npos, saved.find("Number= " + std::to_string(row.expenditures) + "\r\n"));
    }
}

// A companion list that stands but cannot be read (a read that fails, a
// permission refused) is no missing list: the open and the insertion of the
// project are refused, naming the list and the system's reason, so that no
// save writes an empty list over its entries; the open project stays.
TEST_F(ProjectFileReaderTest, ACompanionListThatCannotBeReadRefusesTheFile)
{
    const std::string hundred =
        test::ListSectionText(100, "Hand", "1", 30, 0) + test::ListSectionText(100, "Part", "", 2, 0);
    const std::string tenThousand = test::ListSectionText(10000, "Crew", "1", 40, 0) + "Number= 0\r\n";
    struct Row {
        const char* name;
        const std::string& list;
        int read;   // of the list; 0 its opening
        int error;
        int16_t firstSlot;
    } const rows[] = {
        {"FirstReadFails", hundred, 1, EIO, 0},
        {"ALaterReadOfALongListFails", tenThousand, 4, EIO, 0},
        {"PermissionRefused", hundred, 0, EACCES, 0},
        {"FirstReadFailsOnInsertion", hundred, 1, EIO, 2},
        {"PermissionRefusedOnInsertion", hundred, 0, EACCES, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSample(2, 3, 2);
        WriteBytes(Path("plan.rsc"), row.list);
        test::BuildSampleProject(3, 4, 2);
        g_CurrentSubproject = 2;
        LoadSubproject(g_CurrentSubproject);
        const ProjectSnapshot before = ProjectSnapshot::Take();
        services->messages.clear();
        std::string error;
        {
            test::FailingFileRead fault("plan.rsc", row.read, row.error);
            error = ReadProjectFileForWindows(PlanPath(), row.firstSlot);
        }
        EXPECT_EQ("The project file " + PlanPath() + " was not opened.\r\nThe resource list file " + Path("plan.rsc") +
                      " cannot be read: " + std::strerror(row.error) + ".\r\nThe open project is unchanged.",
                  error);
        EXPECT_EQ(-1, g_FileOpenFailed);
        EXPECT_TRUE(services->messages.empty());
        EXPECT_TRUE(ProjectSnapshot::Take() == before) << "the open project changed";
        EXPECT_TRUE(ReadBytes(Path("plan.rsc")) == row.list);
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), row.firstSlot)) << "read again, it opens";
        EXPECT_EQ(100, g_ResourceCount);
    }
}

// A read of the project file that fails anywhere, in its description blocks
// too, refuses the file as one that cannot be read: no part of it opens blank.
TEST_F(ProjectFileReaderTest, AReadThatFailsAnywhereInTheProjectFileRefusesIt)
{
    const std::string file = WriteSample(3, 120, 2);
    const size_t descriptions = file.find("-- Project Description --");
    ASSERT_GT(descriptions, 2 * FileLineReader::kPieceBytes) << "the descriptions lie beyond the first reads";
    int reads = 0;
    {
        test::FailingFileRead count("plan.prm", -1, EIO);
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        reads = test::FailingFileRead::Reads();
    }
    test::BuildSampleProject(2, 3, 2);
    const ProjectSnapshot before = ProjectSnapshot::Take();
    for (int read = 1; read <= reads; ++read) {
        SCOPED_TRACE("read " + std::to_string(read));
        test::FailingFileRead fault("plan.prm", read, EIO);
        const std::string error = ReadProjectFileForWindows(PlanPath(), 0);
        EXPECT_EQ(0u, error.find("The project file " + PlanPath() + " cannot be read:\r\nInput/output error (line "))
            << error;
        EXPECT_TRUE(ProjectSnapshot::Take() == before) << "the open project changed";
    }
}

// The opened file's companion list is empty, cut short or damaged: the opened
// project lists only what that file holds in full, nothing of the project open
// before, and the user is told once what is missing.
TEST_F(ProjectFileReaderTest, CompanionCutShortKeepsNothingOfTheListBefore)
{
    const std::string welder = FixedText("Welder", 30) + "1\r\n 5 \r\n 0 \r\n";
    struct Row {
        const char* name;
        std::string list;
        bool welderListed;
        std::string prompt;
    } const rows[] = {
        {"Empty", "", false,
         " is empty.\r\nNo resources and no common expenditures were read from it."},
        {"EndsInsideAResource", "Number= 2\r\n" + welder + "Hoist\r\n", true,
         " ends inside its resource list.\r\n1 resource was read from it, and none of its common expenditures."},
        {"EndsBeforeTheExpenditures", "Number= 1\r\n" + welder, true,
         " ends before its common expenditure list is complete.\r\n1 resource and no common expenditures were read "
         "from it."},
        {"NegativeZeroCount", "Number= -0\r\n" + welder + "Number= 0\r\n", false,
         " is damaged at line 2.\r\nNo resources and no common expenditures were read from it.\r\nA save asks before it "
         "replaces that file."},
        {"ExpenditureUnreadable", "Number= 1\r\n" + welder + "Number= 1\r\nFuel\r\n five \r\n 0 \r\n", true,
         " is damaged at line 7.\r\n1 resource and no common expenditures were read from it.\r\nA save asks before it "
         "replaces that file."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSample(1, 1, 0);
        WriteBytes(Path("plan.rsc"), row.list);
        g_ResourceCount = g_ExpenditureCount = 1;
        g_Resources[1] = test::SampleEntry(1, "S1", 10, 0);
        g_CommonExpenditures[1] = test::SampleEntry(1, "E1", 3, 0);
        services->messages.clear();
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        EXPECT_FALSE(IsListed(g_Resources, g_ResourceCount, "S1"));
        EXPECT_FALSE(IsListed(g_CommonExpenditures, g_ExpenditureCount, "E1"));
        EXPECT_EQ(row.welderListed, IsListed(g_Resources, g_ResourceCount, "Welder"));
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The resource list file " + Path("plan.rsc") + row.prompt, services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
    }
}

// A companion cut inside its common expenditures (a power loss, a copy that
// stopped) keeps the expenditures read whole before the cut, whether the file
// is opened or its projects are added to the open ones (the list then added
// to the open lists), and tells both counts. The 61st entry, cut inside its
// cents line or followed by NULs however many (a hole of a gigabyte), is not
// made.
TEST_F(ProjectFileReaderTest, CompanionCutInsideItsExpendituresKeepsThoseRead)
{
    const std::string cut = test::ExpendituresCutText(3, 60, 100);
    const std::string cost61 = FixedText("Cost 61", 30) + "\r\n 9 \r\n";
    struct Row {
        const char* name;
        int16_t firstSlot;
        int16_t expenditures;   // listed after the read
        bool listBeforeKept;    // the open project's expenditure E1
        test::LargeFileRecord list;
    } const rows[] = {
        {"Opened", 0, 60, false, {cut + std::string(4096, '\0')}},
        {"Added", 2, 61, true, {cut + std::string(4096, '\0')}},
        {"OpenedCentsCut", 0, 60, false, {cut + cost61 + " 5"}},
        {"AddedCentsCut", 2, 61, true, {cut + cost61 + " 5"}},
        {"OpenedNulsPastTheLineBoundFromTheCents", 0, 60, false, {cut + cost61 + std::string(300 * 1024, '\0')}},
        {"AddedHoleOfAGigabyteFromTheCents", 2, 61, true,
         {cut + cost61, static_cast<int64_t>((cut + cost61).size()) + test::kGigabyte, '\0'}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSample(1, 1, 0);
        test::WriteLargeFile(Path("plan.rsc"), row.list);
        test::BuildSampleProject(2, 1, 0);
        g_ResourceCount = g_ExpenditureCount = 1;
        g_Resources[1] = test::SampleEntry(1, "S1", 10, 0);
        g_CommonExpenditures[1] = test::SampleEntry(1, "E1", 3, 0);
        services->messages.clear();
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), row.firstSlot));
        EXPECT_EQ(row.expenditures, g_ExpenditureCount);
        EXPECT_EQ(row.listBeforeKept, IsListed(g_CommonExpenditures, g_ExpenditureCount, "E1"));
        EXPECT_TRUE(IsListed(g_CommonExpenditures, g_ExpenditureCount, "Cost 1"));
        EXPECT_TRUE(IsListed(g_CommonExpenditures, g_ExpenditureCount, "Cost 60"));
        EXPECT_FALSE(IsListed(g_CommonExpenditures, g_ExpenditureCount, "Cost 61"));
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The resource list file " + Path("plan.rsc") +
                      " ends before its common expenditure list is complete.\r\n3 resources and 60 common "
                      "expenditures were read from it.",
                  services->messages[0].prompt);
        EXPECT_EQ("Warning", services->messages[0].title);
    }
}

// A task copy whose availability or name no list entry may hold, as a project
// file may carry it, enters the list by the list's rule when the file opens:
// the save writes a list file that the next open reads whole, and keeps the
// expenditure that no task uses.
TEST_F(ProjectFileReaderTest, ListsTakenFromTaskCopiesAreSavedAsAFileThatReadsWhole)
{
    struct Row {
        const char* name;
        float availability;
        std::string rigger;
        float listed;
        std::string listedName;
    } const rows[] = {
        {"AvailabilityAboveTheLargest", 2000, "Rigger", 1000, "Rigger"},
        {"AvailabilityNegative", -1, "Rigger", 1, "Rigger"},
        {"AvailabilityWithAHalfAboveTheLargest", 1000.5f, "Rigger", 1000, "Rigger"},
        {"ControlCharacterInTheName", 2, "Rig\x01ger", 2, "Rig ger"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::BuildSampleProject(1, 2, 0);
        TaskResourceRecord assignments = GetTaskResources(g_StoreFiles, StoreRecord(1, 2));
        const int k = ++assignments.ResourceCount;
        assignments.Resources[k] = test::SampleEntry(row.availability, row.rigger.c_str(), 30, 0);
        assignments.Quantity[k] = 1;
        assignments.UsageMode[k] = 1;
        PutTaskResources(g_StoreFiles, StoreRecord(1, 2), assignments);
        LoadSubproject(g_CurrentSubproject);   // the save stores the edited subproject first
        g_ResourceCount = 0;
        g_ExpenditureCount = 1;
        g_CommonExpenditures[1] = test::SampleEntry(1, "Permit", 40, 0);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        services->messages.clear();
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        EXPECT_TRUE(services->messages.empty());
        EXPECT_TRUE(IsListed(g_CommonExpenditures, g_ExpenditureCount, "Permit"));
        int found = 0;
        for (int i = 1; i <= g_ResourceCount; ++i)
            if (TrimRight(g_Resources[i].Name) == row.listedName) found = i;
        ASSERT_NE(0, found);
        EXPECT_EQ(row.listed, g_Resources[found].Quantity);
    }
}

// What the lists and the tasks' copies hold, one "name quantity units.cents" a
// line: the resources, the expenditures, then each task's copies, the task
// named by its number in subproject 1 and as "s.t" in subproject s after it.
std::vector<std::string> ListsAndCopies()
{
    const auto line = [](const ResourceRecord& entry) {
        return TrimRight(entry.Name) + " " + Trim(StrSingle(entry.Quantity)) + " " + std::to_string(entry.Cost.Units) + "." +
               std::to_string(entry.Cost.Cents);
    };
    std::vector<std::string> lines;
    for (int i = 1; i <= g_ResourceCount; ++i) lines.push_back("R " + line(g_Resources[i]));
    for (int i = 1; i <= g_ExpenditureCount; ++i) lines.push_back("E " + line(g_CommonExpenditures[i]));
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= StoredTaskCount(s); ++t) {
            const std::string task = (s == 1 ? "" : std::to_string(s) + ".") + std::to_string(t);
            const TaskResourceRecord copies = GetTaskResources(g_StoreFiles, StoreRecord(s, t));
            for (int k = 1; k <= copies.ResourceCount; ++k) lines.push_back(task + "R " + line(copies.Resources[k]));
            for (int k = 1; k <= copies.ExpenditureCount; ++k) lines.push_back(task + "E " + line(copies.Expenditures[k]));
        }
    return lines;
}

// The one warning that tells these renames.
std::string RenamesWarning(const std::vector<std::string>& renames)
{
    std::string text = "These names held control characters (shown as ^A, ^B ...). Made blanks, each would have been the "
                       "name of another entry, so each keeps its own figures under a new name:";
    for (const std::string& line : renames) text += "\r\n" + line;
    return text;
}

// A project and its list file saved by the build before the list's rule, with
// names that differ only where one holds a control character and the other a
// blank, in the list and on tasks the list lacks:
//   list:   Plumber^AX 6 at 36.11, Plumber X 7 at 47.22; Fee^AX 100, Fee X 50, Fee^_X 25
//   task 1: Plumber^AX, A^AB 3 at 77.25; Fee^_X
//   task 2: Carpenter, Crane, Plumber X, A B 4 at 33.00; Concrete, Fee X
// The open keeps every entry and every task's figures, says once which names
// it changed, and the save that follows opens again in silence, as it was.
TEST_F(ProjectFileReaderTest, NamesThatCleanToAnotherEntrysKeepTheirEntriesThroughOpenAndSave)
{
    test::BuildSampleProject(1, 2, 0);
    const auto assign = [](int t, const std::vector<ResourceRecord>& resources, const ResourceRecord& expenditure) {
        TaskResourceRecord copies = GetTaskResources(g_StoreFiles, StoreRecord(1, t));
        for (const ResourceRecord& resource : resources) {
            const int k = ++copies.ResourceCount;
            copies.Resources[k] = resource;
            copies.Quantity[k] = 1;
            copies.UsageMode[k] = 1;
        }
        copies.Expenditures[++copies.ExpenditureCount] = expenditure;
        PutTaskResources(g_StoreFiles, StoreRecord(1, t), copies);
    };
    assign(1, {test::SampleEntry(6, "Plumber\x01X", 36, 11), test::SampleEntry(3, "A\x01" "B", 77, 25)},
           test::SampleEntry(2, "Fee\x1FX", 25, 0));
    assign(2, {test::SampleEntry(7, "Plumber X", 47, 22), test::SampleEntry(4, "A B", 33, 0)},
           test::SampleEntry(5, "Fee X", 50, 0));
    LoadSubproject(g_CurrentSubproject);   // the save stores the edited subproject first
    g_ResourceCount = g_ExpenditureCount = 0;
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    WriteBytes(Path("plan.rsc"), Joined({"Number= 2", FixedText("Plumber\x01X", 30) + "6", " 36 ", " 11 ",
                                         FixedText("Plumber X", 30) + "7", " 47 ", " 22 ", "Number= 3",
                                         FixedText("Fee\x01X", 30), " 100 ", " 0 ", FixedText("Fee X", 30), " 50 ", " 0 ",
                                         FixedText("Fee\x1FX", 30), " 25 ", " 0 "}));
    services->messages.clear();
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));

    const std::vector<std::string> expected = {
        "R Plumber X_1 6 36.11", "R Plumber X 7 47.22", "R A B_1 3 77.25", "R Carpenter 4 25.50", "R Crane 1 1200.0",
        "R A B 4 33.0",
        "E Fee X_1 1 100.0", "E Fee X 1 50.0", "E Fee X_2 1 25.0", "E Concrete 1 80.5",
        "1R Plumber X_1 6 36.11", "1R A B_1 3 77.25", "1E Fee X_2 2 25.0",
        "2R Carpenter 4 25.50", "2R Crane 1 1200.0", "2R Plumber X 7 47.22", "2R A B 4 33.0", "2E Concrete 3 80.5",
        "2E Fee X 5 50.0"};
    EXPECT_EQ(expected, ListsAndCopies());
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(RenamesWarning({"Resource \"Plumber^AX\" is now \"Plumber X_1\".", "Expenditure \"Fee^AX\" is now \"Fee X_1\".",
                              "Expenditure \"Fee^_X\" is now \"Fee X_2\".", "Resource \"A^AB\" is now \"A B_1\"."}),
              services->messages[0].prompt);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);

    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    services->messages.clear();
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(expected, ListsAndCopies());
}

// A list file of the build before the list's rule beside task copies the list
// lacks (a full list could not take them, or the list file was replaced): a
// name the rule cleans is named apart from every clean name the list or a
// task copy holds, ignoring letter case, so that each copy keeps its own name
// and figures. Two subprojects of one task; each row gives the list file, the
// copies of the tasks 1.1 and 2.1, and what the open leaves:
//   list A^AB 7 at 11.00   task 2.1: A B 3 at 77.25   ->   A B_1 7 at 11.00, A B 3 at 77.25
// The save that follows opens again in silence, as it was, and is written again
// byte for byte.
TEST_F(ProjectFileReaderTest, CleanTaskCopiesKeepTheirNameAndFiguresBesideCleanedListNames)
{
    struct Listed {
        std::string name;   // as the file holds it
        float availability;
        int32_t units;
        int16_t cents;
    };
    struct Copy {
        int subproject;
        bool expenditure;
        ResourceRecord entry;   // an expenditure's quantity is the number used
    };
    struct Row {
        const char* name;
        std::vector<Listed> resources, expenditures;
        std::vector<Copy> copies;
        int maxResources;
        std::vector<std::string> after;     // ListsAndCopies
        std::vector<std::string> renames;   // the lines of the one warning
    };
    const std::string dirty = "A\x01" "B";
    const auto copy = [](int subproject, bool expenditure, float quantity, const std::string& name, int32_t units,
                         int16_t cents) {
        return Copy{subproject, expenditure, test::SampleEntry(quantity, name.c_str(), units, cents)};
    };
    const Row rows[] = {
        {"CopyOnATaskOfSubproject1", {{dirty, 7, 11, 0}}, {}, {copy(1, false, 3, "A B", 77, 25)}, 100,
         {"R A B_1 7 11.0", "R A B 3 77.25", "1R A B 3 77.25"}, {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"CopyOnATaskOfSubproject2", {{dirty, 7, 11, 0}}, {}, {copy(2, false, 3, "A B", 77, 25)}, 100,
         {"R A B_1 7 11.0", "R A B 3 77.25", "2.1R A B 3 77.25"}, {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"ExpenditureCopy", {}, {{"Fee\x01X", 1, 100, 0}}, {copy(2, true, 5, "Fee X", 50, 0)}, 100,
         {"E Fee X_1 1 100.0", "E Fee X 1 50.0", "2.1E Fee X 5 50.0"}, {"Expenditure \"Fee^AX\" is now \"Fee X_1\"."}},
        {"CopiesHoldingTheNumberedName", {{"X\x01", 1, 1, 0}}, {},
         {copy(1, false, 2, "X_1", 2, 0), copy(2, false, 3, "X", 3, 0)}, 100,
         {"R X_2 1 1.0", "R X_1 2 2.0", "R X 3 3.0", "1R X_1 2 2.0", "2.1R X 3 3.0"}, {"Resource \"X^A\" is now \"X_2\"."}},
        {"CopyNamedAsTheListsRename", {{"Plumber\x01X", 6, 36, 11}, {"Plumber X", 7, 47, 22}}, {},
         {copy(1, false, 2, "Plumber X_1", 99, 0)}, 100,
         {"R Plumber X_2 6 36.11", "R Plumber X 7 47.22", "R Plumber X_1 2 99.0", "1R Plumber X_1 2 99.0"},
         {"Resource \"Plumber^AX\" is now \"Plumber X_2\"."}},
        {"CopyDifferingInLetterCase", {{dirty, 7, 11, 0}}, {}, {copy(1, false, 3, "a b", 77, 25)}, 100,
         {"R A B_1 7 11.0", "R a b 3 77.25", "1R a b 3 77.25"}, {"Resource \"A^AB\" is now \"A B_1\"."}},
        // The list has no room for the copy: it stays on its task, with the
        // availability 1 of every copy the list lacks.
        {"FullListLeavesTheCopyOnItsTask", {{"Crane", 1, 1, 0}, {dirty, 7, 11, 0}}, {}, {copy(1, false, 3, "A B", 77, 25)},
         2, {"R Crane 1 1.0", "R A B_1 7 11.0", "1R A B 1 77.25"}, {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"TwoCleanedNamesAndNoCleanOne", {{dirty, 7, 11, 0}, {"A\x02" "B", 8, 12, 0}}, {}, {}, 100,
         {"R A B 7 11.0", "R A B_1 8 12.0"}, {"Resource \"A^BB\" is now \"A B_1\"."}},
        {"CleanListEntryNoTaskHoldsBesideACleanedCopy", {{"A B", 5, 60, 0}}, {}, {copy(2, false, 3, dirty, 77, 25)}, 100,
         {"R A B 5 60.0", "R A B_1 3 77.25", "2.1R A B_1 3 77.25"}, {"Resource \"A^AB\" is now \"A B_1\"."}},
        {"CleanNamesOnly", {{"A B", 5, 60, 0}}, {}, {copy(2, false, 3, "A B", 77, 25)}, 100,
         {"R A B 5 60.0", "2.1R A B 5 60.0"}, {}},
    };
    const auto listFile = [](const std::vector<Listed>& resources, const std::vector<Listed>& expenditures) {
        std::string file = "Number= " + std::to_string(resources.size()) + "\r\n";
        const auto add = [&file](const Listed& entry, const std::string& availability) {
            file += FixedText(entry.name, 30) + availability + "\r\n " + std::to_string(entry.units) + " \r\n " +
                    std::to_string(entry.cents) + " \r\n";
        };
        for (const Listed& entry : resources) add(entry, Trim(StrSingle(entry.availability)));
        file += "Number= " + std::to_string(expenditures.size()) + "\r\n";
        for (const Listed& entry : expenditures) add(entry, "");
        return file;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::BuildSampleProject(2, 1, 0);
        for (int s = 1; s <= 2; ++s) {
            TaskResourceRecord copies;
            for (const Copy& c : row.copies) {
                if (c.subproject != s) continue;
                if (c.expenditure) {
                    copies.Expenditures[++copies.ExpenditureCount] = c.entry;
                    continue;
                }
                const int k = ++copies.ResourceCount;
                copies.Resources[k] = c.entry;
                copies.Quantity[k] = 1;
                copies.UsageMode[k] = 1;
            }
            PutTaskResources(g_StoreFiles, StoreRecord(s, 1), copies);
        }
        LoadSubproject(g_CurrentSubproject);   // the save stores the edited subproject first
        g_ResourceCount = g_ExpenditureCount = 0;
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        WriteBytes(Path("plan.rsc"), listFile(row.resources, row.expenditures));
        g_MaxResources = row.maxResources;
        services->messages.clear();
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        EXPECT_EQ(row.after, ListsAndCopies());
        if (row.renames.empty()) {
            EXPECT_TRUE(services->messages.empty());
        } else {
            ASSERT_EQ(1u, services->messages.size());
            EXPECT_EQ(RenamesWarning(row.renames), services->messages[0].prompt);
            EXPECT_EQ("Warning", services->messages[0].title);
        }

        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        const std::string project = WholeFile(PlanPath()), list = WholeFile(Path("plan.rsc"));
        services->messages.clear();
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        EXPECT_TRUE(services->messages.empty());
        EXPECT_EQ(row.after, ListsAndCopies());
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        EXPECT_EQ(project, WholeFile(PlanPath()));
        EXPECT_EQ(list, WholeFile(Path("plan.rsc")));
        g_MaxResources = 100;
    }
}

// The bytes of the assignment and notes records of every valid task in the store.
std::string StoredTaskBytes()
{
    std::string bytes;
    std::vector<uint8_t> record(TaskResourceRecord::kLength);
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        for (int t = 1; t <= StoredTaskCount(s); ++t) {
            g_StoreFiles.resources.Read(StoreRecord(s, t), record.data());
            bytes.append(record.begin(), record.end());
            bytes += GetNotes(g_StoreFiles, StoreRecord(s, t)).Text;
        }
    }
    return bytes;
}

// Most tasks assign nothing, some one resource, one the most a task may have,
// one an expenditure only: after a save and an open (of another project in
// between) every assignment record is exactly as it was, and the next save
// writes the same file again.
TEST_F(ProjectFileReaderTest, SparseAssignmentsReadBackExactlyAfterSaveAndReopen)
{
    test::BuildSampleProject(3, 20, 2);
    for (int s = 1; s <= 3; ++s) {
        for (int t = 1; t <= 20; ++t) {
            TaskResourceRecord r;
            if (t == 5 || (s == 2 && t == 20)) {
                r.ResourceCount = 1;
                r.Quantity[1] = 2;
                r.UsageMode[1] = 1;
                r.EffectiveLoad[1] = 2;
                r.Resources[1] = test::SampleEntry(2, "Welder", 30, 25);
            } else if (s == 3 && t == 12) {
                r.ResourceCount = 100;
                for (int i = 1; i <= 100; ++i) {
                    r.Quantity[i] = r.EffectiveLoad[i] = 1;
                    r.UsageMode[i] = 1;
                    r.Resources[i] = test::SampleEntry(1, ("Crew " + std::to_string(i)).c_str(), i, 0);
                }
            } else if (t == 17) {
                r.ExpenditureCount = 1;
                r.Expenditures[1] = test::SampleEntry(3, "Concrete", 80, 5);
            }
            PutTaskResources(g_StoreFiles, StoreRecord(s, t), r);
        }
    }
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    std::string before = StoredTaskBytes();
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    test::BuildSampleProject(2, 30, 1);
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_TRUE(StoredTaskBytes() == before);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    std::string saved = ReadBytes(PlanPath());
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
    EXPECT_TRUE(StoredTaskBytes() == before);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    EXPECT_TRUE(ReadBytes(PlanPath()) == saved);
}

// Every task of three subprojects assigns something: a resource or two, the most
// a task may have, expenditures only, nothing.
void AssignAcrossSample(int subprojects, int tasks)
{
    for (int s = 1; s <= subprojects; ++s) {
        for (int t = 1; t <= tasks; ++t) {
            TaskResourceRecord r;
            r.PercentComplete = static_cast<int16_t>((s * t * 7) % 101);
            r.ResourceCount = static_cast<int16_t>(s == 2 && t == 3 ? 100 : t % 3);
            for (int i = 1; i <= r.ResourceCount; ++i) {
                r.Quantity[i] = r.EffectiveLoad[i] = static_cast<float>(i);
                r.UsageMode[i] = 1 + i % 7;
                r.Resources[i] = test::SampleEntry(1, ("Crew " + std::to_string(i)).c_str(), i, 0);
            }
            r.ExpenditureCount = static_cast<int16_t>(t % 4 == 0 ? 2 : 0);
            for (int i = 1; i <= r.ExpenditureCount; ++i)
                r.Expenditures[i] = test::SampleEntry(static_cast<float>(t), i == 1 ? "Concrete" : "Steel", 80, 5);
            PutTaskResources(g_StoreFiles, StoreRecord(s, t), r);
        }
    }
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
}

// The ten work files as the program leaves them, closed.
std::vector<std::string> ClosedWorkFiles()
{
    CloseAllWorkFiles();
    std::vector<std::string> files;
    for (const char* name : kWorkFileNames) files.push_back(WholeFile(ProgramPath(name)));
    return files;
}

// An open in a program folder without work files leaves them byte for byte as
// an open into work files that already held a (smaller) project does, and the
// project saves to the same file.
TEST_F(ProjectFileReaderTest, FreshFolderOpenWritesTheSameWorkFilesAsALaterOpen)
{
    test::BuildSampleProject(3, 24, 3);
    AssignAcrossSample(3, 24);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    std::vector<std::vector<std::string>> opened;
    for (bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "fresh folder" : "later open");
        CloseAllWorkFiles();
        if (fresh)
            for (const char* name : kWorkFileNames) std::filesystem::remove(ProgramPath(name));
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        test::BuildSampleProject(1, 5, 1);   // the project open before
        g_CurrentTask = 2;                   // a task of the project before selected
        ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));
        ASSERT_EQ("", WriteProjectFile(Path("saved.prm")));
        opened.push_back(ClosedWorkFiles());
        opened.back().push_back(WholeFile(Path("saved.prm")));
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
    }
    for (size_t i = 0; i < opened[0].size(); ++i) {
        const char* name = i < std::size(kWorkFileNames) ? kWorkFileNames[i] : "the saved file";
        EXPECT_FALSE(opened[0][i].empty()) << name;
        EXPECT_TRUE(opened[0][i] == opened[1][i]) << name;
    }
}

// A project of two subprojects whose first task, 3 days long, takes 1 day of a
// surveyor's work: a load of a third (0.33333334 as a single), which the file
// holds as ".3333333", a text that reads as 0.33333331.
void BuildProjectWithThirds()
{
    test::BuildSampleProject(2, 3, 1);
    for (int s = 1; s <= 2; ++s) {
        const long n = StoreRecord(s, 1);
        TaskRecord task = GetTask(g_StoreFiles, n);
        task.DurationDays = 3;
        task.DurationSlots = 0;
        PutTask(g_StoreFiles, n, task);
        TaskResourceRecord r = GetTaskResources(g_StoreFiles, n);
        r.ResourceCount = 1;
        r.Quantity[1] = 1;
        r.UsageMode[1] = kUsageDays;
        r.EffectiveLoad[1] = 1.0f / 3;
        r.Resources[1] = test::SampleEntry(1, "Surveyor", 40, 0);
        PutTaskResources(g_StoreFiles, n, r);
    }
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
}

// One figure of the open project, named by where it stands; `shown` gives a
// load with all its digits.
struct StoredFigure {
    std::string where, bits, shown;
};

std::string RecordBits(const RecordFile& file, long n)
{
    std::string bits(static_cast<size_t>(file.RecordLength()), '\0');
    file.Read(n, reinterpret_cast<uint8_t*>(bits.data()));
    return bits;
}

// The resource loads, then every record of the subprojects' tasks and rows,
// the subprojects' counts, the lists' entries and the project start.
std::vector<StoredFigure> StoredFigures()
{
    std::vector<StoredFigure> figures;
    const auto add = [&figures](std::string where, std::string bits) {
        figures.push_back({std::move(where), std::move(bits), ""});
    };
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        const std::string subproject = "subproject " + std::to_string(s);
        for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t) {
            const TaskResourceRecord r = GetTaskResources(g_StoreFiles, StoreRecord(s, t));
            for (int k = 1; k <= r.ResourceCount; ++k) {
                const float load = r.EffectiveLoad[static_cast<size_t>(k)];
                char shown[32];
                std::snprintf(shown, sizeof shown, "%.9g", load);
                figures.push_back({subproject + " task " + std::to_string(t) + " load " + std::to_string(k),
                                   std::string(reinterpret_cast<const char*>(&load), sizeof load), shown});
            }
        }
    }
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        const std::string subproject = "subproject " + std::to_string(s);
        add(subproject + " counts", std::to_string(g_Subprojects[s].TaskCount) + " " + std::to_string(g_Subprojects[s].RowCount));
        for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t) {
            const std::string task = subproject + " task " + std::to_string(t);
            const long n = StoreRecord(s, t);
            add(task, RecordBits(g_StoreFiles.tasks, n));
            add(task + " links", RecordBits(g_StoreFiles.links, n));
            add(task + " notes", RecordBits(g_StoreFiles.notes, n));
            add(task + " assignments", RecordBits(g_StoreFiles.resources, n));
        }
        for (int row = 1; row <= g_Subprojects[s].RowCount; ++row)
            add(subproject + " row " + std::to_string(row), RecordBits(g_StoreFiles.rows, StoreRecord(s, row)));
    }
    std::string entry(ResourceRecord::kLength, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(entry.data());
    for (int i = 1; i <= g_ResourceCount; ++i) {
        g_Resources[static_cast<size_t>(i)].Encode(bytes);
        add("resource " + std::to_string(i), entry);
    }
    for (int i = 1; i <= g_ExpenditureCount; ++i) {
        g_CommonExpenditures[static_cast<size_t>(i)].Encode(bytes);
        add("expenditure " + std::to_string(i), entry);
    }
    add("project start", std::string(reinterpret_cast<const char*>(&g_ProjectStartDate), 8));
    return figures;
}

// What comes between two opens of the same file.
struct ReopenCase {
    const char* name;
    enum { Nothing, AnotherProject, SaveOfIt } between;
};

void PrintTo(const ReopenCase& reopen, std::ostream* out) { *out << reopen.name; }

class SameFileReopenTest : public ProjectFileReaderTest, public ::testing::WithParamInterface<ReopenCase> {
protected:
    void Open(const std::string& name)
    {
        g_FileName = g_ProjectName = name;
        ASSERT_EQ("", ReadProjectFileForWindows(Path(name + ".prm"), 0));
    }
    void Save(const std::string& name)
    {
        g_FileName = g_ProjectName = name;
        ASSERT_EQ("", WriteProjectFile(Path(name + ".prm")));
    }
};

// The same file opened again in one run gives every figure bit for bit as its
// first open gave it, whatever the open project had selected: the loads a read
// stores are computed from the quantities and modes whether the project before
// had no task selected (as at the first open here) or its first task (as
// every open leaves it).
TEST_P(SameFileReopenTest, GivesTheFiguresOfItsFirstOpen)
{
    test::BuildSampleProject(1, 5, 2);
    Save("b");
    BuildProjectWithThirds();
    Save("a");
    g_CurrentTask = 0;   // an empty cell selected in the project before
    Open("a");
    const std::vector<StoredFigure> first = StoredFigures();
    if (GetParam().between == ReopenCase::AnotherProject) Open("b");
    if (GetParam().between == ReopenCase::SaveOfIt) Save("a");
    Open("a");
    const std::vector<StoredFigure> again = StoredFigures();
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].where, again[i].where);
        EXPECT_TRUE(first[i].bits == again[i].bits)
            << first[i].where
            << (first[i].shown.empty() ? " differs" : ": " + first[i].shown + " at the first open, " + again[i].shown + " now");
    }
    // A third as the loads are computed, in each subproject: ".3333333" reads as 0.333333313.
    for (const StoredFigure& figure : first) {
        if (figure.where.ends_with("task 1 load 1")) {
            EXPECT_EQ("0.333333343", figure.shown) << figure.where;
        }
    }
}

constexpr ReopenCase kReopenCases[] = {
    {"OpenedTwice", ReopenCase::Nothing},
    {"AnotherProjectOpenedBetween", ReopenCase::AnotherProject},
    {"SavedAndOpenedAgain", ReopenCase::SaveOfIt},
};

INSTANTIATE_TEST_SUITE_P(Sequences, SameFileReopenTest, ::testing::ValuesIn(kReopenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files may grow to this size only, as on a disk about to fill up: larger
// writes fail (with the signal ignored) until the limit is lifted again.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};

// The subprojects read are kept aside in the program folder until the whole file
// is found sound: when that folder cannot take them, the open is refused as for
// a full disk and the open project keeps everything.
TEST_F(ProjectFileReaderTest, FolderThatCannotKeepTheReadSubprojectsRefusesTheOpen)
{
    WriteSample(5, 60, 2);
    test::BuildSampleProject(2, 3, 1);
    const ProjectSnapshot before = ProjectSnapshot::Take();
    std::string error;
    {
        FileSizeLimit limit(64 * 1024);   // the work files of the open project are smaller
        error = ReadProjectFileForWindows(PlanPath(), 0);
    }
    EXPECT_NE(std::string::npos, error.find("the disk may be full")) << error;
    EXPECT_NE(std::string::npos, error.find("The open project is unchanged.")) << error;
    EXPECT_EQ(-1, g_FileOpenFailed);
    EXPECT_TRUE(ProjectSnapshot::Take() == before);
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));   // with room again it opens
    EXPECT_EQ(5, g_SubprojectCount);
}

int NoSpaceLeft(int, off_t, off_t) { return ENOSPC; }

// The work files cannot grow for a larger project: the open is refused with a
// clear message, and the open project keeps every record and count.
TEST_F(ProjectFileReaderTest, FullDiskRefusesTheOpenAndKeepsTheOpenProject)
{
    WriteSample(5, 40, 2);
    CloseAllWorkFiles();   // a program started afresh, whose work files must grow for the file
    for (const char* name : kWorkFileNames) std::filesystem::remove(ProgramPath(name));
    ASSERT_TRUE(OpenSubprojectWorkFiles());
    ASSERT_TRUE(OpenProjectWorkFiles());
    test::BuildSampleProject(1, 2, 1);
    std::string tasks = StoredTaskBytes();
    std::string names = TaskName(1) + TaskName(2);
    g_ReserveFileSpace = NoSpaceLeft;
    std::string error = ReadProjectFileForWindows(PlanPath(), 0);
    ResetRecordFiles();
    EXPECT_NE(std::string::npos, error.find("the disk may be full")) << error;
    EXPECT_EQ(-1, g_FileOpenFailed);
    EXPECT_EQ(1, g_SubprojectCount);
    EXPECT_EQ(2, g_Subprojects[1].TaskCount);
    EXPECT_TRUE(StoredTaskBytes() == tasks);
    EXPECT_EQ(names, TaskName(1) + TaskName(2));
    ASSERT_EQ("", ReadProjectFileForWindows(PlanPath(), 0));   // with room again it opens
    EXPECT_EQ(5, g_SubprojectCount);
}

}  // namespace
}  // namespace tw
