/*
 * Tests the writer of the text project file. Each test builds a sample project through the
 * fixture, calls WriteProjectFile, and checks the result against the file's lines, a reference
 * file, or a round trip through ReadProjectFile. WriteProjectFile returns an empty string on
 * success and an error text otherwise. g_ExportFlags chooses which subproject slots are written,
 * and after every write, whether it succeeded or failed, all flags are expected back at -1. The
 * tests also check that a write leaves the in-memory table, the store's links and the loaded
 * subproject as they were, including when the write is partial or fails.
 */
#include "TestDataFolder.h"
#include "project/ProjectFileWriter.h"

#include "app/FileNames.h"
#include "app/Options.h"
#include "files/FileCommands.h"
#include "project/ProjectFileReader.h"
#include "platform/TextFiles.h"

#include "store/ProjectFileFixture.h"

#include <csignal>
#include <fstream>
#include <tuple>
#include <sys/stat.h>
#include <sys/resource.h>

namespace tw {
namespace {

// Fixture helpers: set the export flags, check that they were reset, and read a key's value from
// the written lines.
class ProjectFileWriterTest : public test::ProjectFileTest {
protected:
    // Flags as a deletion or an export sets them: only the slots listed are written.
    static void WriteOnly(std::initializer_list<int> slots)
    {
        // Slots are 1-based up to g_MaxProjects, and all of them are cleared first, so a slot left
        // from an earlier call in the same test does not stay selected. -1 marks a slot to be
        // written.
        for (int i = 1; i <= g_MaxProjects; ++i) g_ExportFlags[i] = 0;
        for (int s : slots) g_ExportFlags[s] = -1;
    }
    // True only if every slot 1..g_MaxProjects holds -1, which is the state each write is expected
    // to leave behind.
    static bool AllFlagsSet()
    {
        for (int i = 1; i <= g_MaxProjects; ++i)
            if (g_ExportFlags[i] != -1) return false;
        return true;
    }
    // Returns the text after the key on the first line at or after `from` that starts with the
    // key. For "pred3    = 207" with key "pred3    =" it returns " 207". An absent key gives a
    // "<missing ...>" marker, so the comparison fails with a readable value.
    static std::string ValueAfter(const std::vector<std::string>& lines, const std::string& key, int from = 0)
    {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].compare(0, key.size(), key) == 0) return lines[i].substr(key.size());
        return "<missing " + key + ">";
    }
};

// Two subprojects of three tasks with every kind of field, and only their two
// description blocks: the whole layout, byte for byte.
TEST_F(ProjectFileWriterTest, MatchesTheReferenceFileByteForByte)
{
    test::BuildSampleProject(2, 3, 2);
    // Only slots 1 and 2 are flagged, so the file holds two description blocks instead of the
    // hundred a full write produces.
    WriteOnly({1, 2});
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    std::string actual = ReadBytes(PlanPath());
    std::string expected = ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm");
    // On a mismatch the actual bytes are kept in the temp folder, so they can be compared with the
    // reference by hand.
    if (actual != expected) {
        std::string kept = (std::filesystem::temp_directory_path() / "two_subprojects.actual.prm").string();
        WriteBytes(kept, actual);
        FAIL() << "written file differs from the reference; actual kept in " << kept;
    }
    // A successful write also leaves plan.rsc next to the project file.
    EXPECT_TRUE(IsFileThere(Path("plan.rsc")));
    EXPECT_TRUE(AllFlagsSet());
}

TEST_F(ProjectFileWriterTest, OneSubprojectCarriesTheProjectNameAndAHundredDescriptionBlocks)
{
    test::BuildSampleProject(1, 2, 1);
    // This position does not reach the file: all 100 blocks below are expected to carry position
    // 001.
    g_ListPosition[1] = 7;
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    auto lines = FileLines(PlanPath());
    EXPECT_EQ("#Windows = 1", lines[2]);
    // Slot 1 is renamed to the file's base name, padded to 20 characters.
    EXPECT_EQ("W1 Name  =plan                ", lines[3]);
    EXPECT_EQ("W2 Name  =Project 2           ", lines[4]);   // slots 2..5 as they stand
    EXPECT_EQ("W5 Name  =Project 5           ", lines[7]);
    EXPECT_EQ("W1 Ntasks= 2", lines[8]);
    EXPECT_EQ("W5 NRows = 0", lines[17]);
    EXPECT_EQ(FixedText("plan", 20), g_Subprojects[1].Name);   // the rename stays
    EXPECT_EQ(100, CountLines(lines, "-- Project Description --"));
    EXPECT_EQ(100, CountLines(lines, "WINDOWMAPPOS=001"));
}

TEST_F(ProjectFileWriterTest, KeysFromSubprojectTenOnAreWider)
{
    test::BuildSampleProject(12, 1, 0);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    auto lines = FileLines(PlanPath());
    EXPECT_EQ("#Windows = 12", lines[2]);
    EXPECT_EQ("W9 Name  =Sub 9               ", lines[11]);
    // From slot 10 on, the key is one digit longer, so the "=" moves one column right; the name is
    // still padded to 20.
    EXPECT_EQ("W10 Name  =Sub 10              ", lines[12]);
    // The Ntasks lines start after the 3 leading lines and the 12 name lines, and slot 12's line
    // is the 11th after slot 1's. NRows lines start 12 lines later still.
    EXPECT_EQ("W12 Ntasks= 1", lines[3 + 12 + 11]);
    EXPECT_EQ("W12 NRows = 1", lines[3 + 24 + 11]);
    EXPECT_NE(-1, FindLine(lines, "===== Subproject # 12 ====="));
    EXPECT_EQ(100, CountLines(lines, "-- Project Description --"));
    EXPECT_EQ(1, CountLines(lines, "WINDOWMAPPOS=012"));   // slot 1 sits on row 12
}

// One row of the interlock table: a link code stored on task 1 of subproject 1, and the code
// expected in the file.
struct InterlockCase {
    const char* name;
    int16_t stored;     // link value in the store, on task 1 of subproject 1
    int16_t written;    // with subprojects 1 and 3 of 3 written
};

// Deleting subproject 2 of 3 writes 1 and 3: links into 3 move down one block,
// links into 2 are dropped, store records 150 and 200 belong to subproject 1.
TEST_F(ProjectFileWriterTest, InterlocksFollowTheirSubprojectsPlaceInThePartialFile)
{
    // A code above 200 is 200 plus a store record number, and records 1..200 belong to subproject
    // 1, 201..400 to subproject 2, and so on. For example, 607 is record 407, which is task 7 of
    // subproject 3. Subproject 3 is the second block written, so the task becomes record 207 and
    // the code 407. Codes that point into the unwritten subproject 2 become 0.
    const InterlockCase cases[] = {
        {"LocalLinkUnchanged", 17, 17},
        {"TaskSevenOfThree", 200 + 407, 200 + 207},
        {"AnyTaskOfTheDeleted", 200 + 205, 0},
        {"StoreRecord200IsOfSubprojectOne", 200 + 200, 200 + 200},
        {"StoreRecord150IsOfSubprojectOne", 200 + 150, 200 + 150},
        {"StoreRecord201IsOfSubprojectTwo", 200 + 201, 0},
        {"StoreRecord401IsOfSubprojectThree", 200 + 401, 200 + 201},
    };
    test::BuildSampleProject(3, 2, 0);
    for (const auto& c : cases) {
        TaskLinksRecord links;
        // Slot 3 is the one written as the "pred3" line.
        links.Slot[3] = c.stored;
        // The links are put into the store, and the current subproject is reloaded so that its
        // working files match the store.
        PutLinks(g_StoreFiles, 1, links);
        LoadSubproject(g_CurrentSubproject);
        // The flags are set again on every pass because each write resets them to -1.
        WriteOnly({1, 3});
        ASSERT_EQ("", WriteProjectFile(PlanPath())) << c.name;
        auto lines = FileLines(PlanPath());
        EXPECT_EQ(" " + std::to_string(c.written), ValueAfter(lines, "pred3    =")) << c.name;
        // The renumbering applies only to the file: the store keeps the code it had.
        EXPECT_EQ(c.stored, GetLinks(g_StoreFiles, 1).Slot[3]) << c.name << ": the store keeps its links";
    }
    auto lines = FileLines(PlanPath());
    EXPECT_EQ("#Windows = 2", lines[2]);
    // The second slot of the file carries subproject 3, the second one written.
    EXPECT_EQ("W2 Name  =Sub 3               ", lines[4]);
    EXPECT_EQ("W3 Name  =Sub 3               ", lines[5]);   // slot 3's name as the table holds it
    EXPECT_NE(-1, FindLine(lines, "===== Subproject # 2 ====="));
    EXPECT_EQ(-1, FindLine(lines, "===== Subproject # 3 ====="));
    EXPECT_EQ(2, CountLines(lines, "-- Project Description --"));
    EXPECT_EQ("Project 3 title", lines[FindLine(lines, "-- Project Description --", FindLine(lines, "WINDOWMAPPOS=003")) + 1]);
    // A partial write does not remove subproject 2 from the table in memory.
    EXPECT_EQ(3, g_SubprojectCount);   // the table in memory is untouched
    EXPECT_EQ(FixedText("Sub 2", 20), g_Subprojects[2].Name);
    EXPECT_TRUE(AllFlagsSet());
}

TEST_F(ProjectFileWriterTest, ExportingOneSubprojectDropsItsInterlocksAndKeepsItsOwnLinks)
{
    test::BuildSampleProject(4, 3, 3);
    // Subproject 2 is loaded for editing while only subproject 4 is exported.
    g_CurrentSubproject = 2;
    LoadSubproject(g_CurrentSubproject);
    WriteOnly({4});
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    auto lines = FileLines(PlanPath());
    // The single block written is numbered 1, whatever slot it came from. Its header is three
    // lines above the task data.
    EXPECT_EQ("===== Subproject # 1 =====", lines[FindLine(lines, "-- Task Data --") - 3]);
    EXPECT_EQ("W1 Name  =Sub 4               ", lines[3]);
    // Task 1 had an interlock in its last slots only; task 3 links to 2 and 1.
    int task1 = FindLine(lines, "-- Task Data --") + 1;
    for (int p = 0; p < 5; ++p) EXPECT_EQ("pred" + std::to_string(p + 1) + "    = 0", lines[task1 + 10 + p]);
    // The blocks are 16 lines per task, so task 3 begins 32 lines after task 1.
    int task3 = task1 + 32;
    EXPECT_EQ("pred1    = 2", lines[task3 + 10]);
    EXPECT_EQ("pred2    = 1", lines[task3 + 11]);
    EXPECT_EQ("pred3    = 0", lines[task3 + 12]);   // an interlock to subproject 3, not written
    EXPECT_EQ(1, CountLines(lines, "WINDOWMAPPOS=001"));
    EXPECT_EQ(4, g_SubprojectCount);
    EXPECT_EQ(2, g_CurrentSubproject);
    // After the export the edited subproject 2 is back in the subproject files, not subproject 4.
    EXPECT_EQ(FixedText("Task 2.1", kTaskNameWidth), GetTask(g_SubprojectFiles, 1).Name);   // the edited one again
}

TEST_F(ProjectFileWriterTest, EveryFlagCombinationHasItsCriticalPathCode)
{
    test::BuildSampleProject(1, 8, 0);
    for (int t = 1; t <= 8; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        // Each of the eight tasks takes one row of kCriticalPathCodes, so every combination of the
        // three flags is written once.
        task.Important = kCriticalPathCodes[t - 1].important ? -1 : 0;
        task.Critical = kCriticalPathCodes[t - 1].critical ? -1 : 0;
        task.Asap = kCriticalPathCodes[t - 1].asap ? -1 : 0;
        PutTask(g_SubprojectFiles, t, task);
    }
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    auto lines = FileLines(PlanPath());
    int line = FindLine(lines, "-- Task Data --");
    const char* expected[8] = {"-1", "0", "1", "2", "-11", "10", "11", "12"};
    for (int t = 0; t < 8; ++t) {
        // The search starts after the previous match, so each code must appear in task order and
        // not just somewhere in the file.
        line = FindLine(lines, "critpath =" + std::string(expected[t]), line + 1);
        EXPECT_NE(-1, line) << "code " << expected[t] << " of task " << t + 1 << " missing or out of order";
    }
}

TEST_F(ProjectFileWriterTest, LineBreaksInUserTextCannotShiftOrEndBlocks)
{
    test::BuildSampleProject(2, 2, 1);
    TaskRecord task = GetTask(g_SubprojectFiles, 1);
    // A single-line field turns each CR and each LF into one blank: "Two\r\nlines" becomes "Two
    // lines" with two blanks.
    task.Name = FixedText("Two\r\nlines", kTaskNameWidth);
    PutTask(g_SubprojectFiles, 1, task);
    // The note mixes a lone LF, a lone CR, and a line that reads like the note's terminator.
    PutNotes(g_SubprojectFiles, 1, TaskNotesRecord{FixedText("Start\nendnote  = looks final\rlast", 1000)});
    g_ProjectSummaries[1].Title = FixedText("Title\r\nbroken", kSummaryTitleWidth);
    g_ProjectSummaries[1].Comments = FixedText("About\r\nenddesc  = more_data\r\nafter", kSummaryCommentsWidth);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    auto lines = FileLines(PlanPath());
    EXPECT_EQ("Descr    =" + FixedText("Two  lines", kTaskNameWidth), lines[FindLine(lines, "-- Task Data --") + 2]);
    int note = FindLine(lines, "-- Notes Data --") + 1;
    EXPECT_EQ("note     =Start", lines[note]);
    // A continuation line that would read as the terminator gets a leading blank, so it cannot end
    // the field early.
    EXPECT_EQ(" endnote  = looks final", lines[note + 1]);
    EXPECT_EQ("Title  broken", lines[FindLine(lines, "-- Project Description --") + 1]);
    EXPECT_NE(-1, FindLine(lines, " enddesc  = more_data"));

    // The file is read back to check that the escaped lines round-trip and no later block shifted.
    ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
    EXPECT_EQ(FixedText("Two  lines", kTaskNameWidth), GetTask(g_SubprojectFiles, 1).Name);
    // Lone LF and lone CR come back as CR LF. The blank added before the terminator-like line
    // stays.
    EXPECT_EQ("Start\r\n endnote  = looks final\r\nlast", TrimRight(GetNotes(g_SubprojectFiles, 1).Text));
    // Task 2's note is intact, so task 1's note did not swallow the next task's data.
    EXPECT_EQ("One line", TrimRight(GetNotes(g_SubprojectFiles, 2).Text));
    EXPECT_EQ("About\r\n enddesc  = more_data\r\nafter", TrimRight(g_ProjectSummaries[1].Comments));
    EXPECT_EQ(2, g_ListPosition[1]) << "the position line after the comments was still found";
}

// Alike descriptions share their text in the writer: each block still carries
// its own slot's summary and position, however the summaries repeat.
TEST_F(ProjectFileWriterTest, EachDescriptionBlockKeepsItsOwnSummaryAndPosition)
{
    test::BuildSampleProject(7, 1, 1);
    const char* titles[] = {"", "Alpha", "Alpha", "Beta", "Alpha"};
    // Slots 1, 2 and 4 share the title "Alpha" and only slot 3 is marked important, so summaries
    // shared by text would show up as mixed flags.
    for (int s = 1; s <= 4; ++s) {
        g_ProjectSummaries[s].Title = FixedText(titles[s], kSummaryTitleWidth);
        g_ProjectSummaries[s].Important = s == 3 ? -1 : 0;
    }
    g_ProjectSummaries[6].Comments = FixedText("After empty ones", kSummaryCommentsWidth);
    // Summaries and positions of slots 0..7 are copied before the write, to compare with what the
    // read restores.
    std::vector<ProjectSummaryRecord> written(g_ProjectSummaries.begin(), g_ProjectSummaries.begin() + 8);
    std::vector<int16_t> positions(g_ListPosition.begin(), g_ListPosition.begin() + 8);
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    // The summaries are cleared so that only ReadProjectFile can put the values back.
    for (int s = 1; s <= 7; ++s) g_ProjectSummaries[s] = ProjectSummaryRecord{};
    ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(TrimRight(written[s].Title), TrimRight(g_ProjectSummaries[s].Title)) << "slot " << s;
        EXPECT_EQ(written[s].Important, g_ProjectSummaries[s].Important) << "slot " << s;
        EXPECT_EQ(TrimRight(written[s].Comments), TrimRight(g_ProjectSummaries[s].Comments)) << "slot " << s;
        EXPECT_EQ(positions[s], g_ListPosition[s]) << "slot " << s;
    }
}

// A description's title and fields are written on one line each without the
// blanks around them; a line break counts as a blank, at the ends and inside.
TEST_F(ProjectFileWriterTest, DescriptionFieldsLoseLineBreaksAndSurroundingBlanks)
{
    // Each row's text goes into both the title and FieldValue4, and both are expected on their
    // lines as `written`.
    struct Row {
        const char* name;
        std::string text, written;
    } const rows[] = {
        {"Plain", "Budget", "Budget"},
        {"BlanksAround", "  Budget  ", "Budget"},
        {"LineBreakLast", "Budget\r\n", "Budget"},
        {"LineBreakFirst", "\nBudget", "Budget"},
        {"BlanksAndBreaksAround", " \r\n Budget \r \n  ", "Budget"},
        {"BreaksInside", "a\r\nb\nc\rd", "a  b c d"},
        {"OnlyBreaks", "\r\n\r\n", ""},
        {"Empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::BuildSampleProject(1, 1, 0);
        g_ProjectSummaries[1].Title = FixedText(row.text, kSummaryTitleWidth);
        g_ProjectSummaries[1].FieldValue4 = FixedText(row.text, kSummaryFieldWidth);
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        auto lines = FileLines(PlanPath());
        const int description = FindLine(lines, "-- Project Description --");
        ASSERT_NE(-1, description);
        // The title is on the line after the block header, and FieldValue4 is on the 9th line
        // after it.
        EXPECT_EQ(row.written, lines[description + 1]);
        EXPECT_EQ(row.written, lines[description + 9]);
    }
}

TEST_F(ProjectFileWriterTest, LineOneCarriesUnitAndInUseMarkers)
{
    // The unit letter follows g_DurationInHours. The in-use suffix appears only when both the
    // option and the mark are -1.
    struct Case {
        const char* name;
        int16_t hours, indicate, marked;
        const char* expected;
    } const cases[] = {
        {"Days", 0, 0, -1, "-- Project Environment Data ----V2D--MXR--RMU"},
        {"Hours", -1, 0, 0, "-- Project Environment Data ----V2H--MXR--RMU"},
        {"MarkedInUse", 0, -1, -1, "-- Project Environment Data ----V2D--MXR--RMU--FILE_IN_USE"},
        {"OptionOnNotMarked", 0, -1, 0, "-- Project Environment Data ----V2D--MXR--RMU"},
    };
    for (const auto& c : cases) {
        g_DurationInHours = c.hours;
        g_IndicateFileInUse = c.indicate;
        g_FileInUseMarked = c.marked;
        EXPECT_EQ(c.expected, ProjectFileFirstLine()) << c.name;
    }
}

// Only a suffix of "..pr" or "..cs" in any letter case is cut, and only once. "..p" is too short
// and "plan.prm" has no double dot, so both stay as they are.
TEST(FileKindFromExtension, CutsOnlyATrailingDoubleDotSuffix)
{
    struct Case {
        const char* name;
        const char* in;
        const char* out;
    } const cases[] = {
        {"LowerPr", "/home/a/plan..pr", "/home/a/plan"}, {"UpperPr", "plan..PR", "plan"},
        {"Cs", "tasks..cs", "tasks"},                    {"MixedCase", "tasks..Cs", "tasks"},
        {"Prm", "plan.prm", "plan.prm"},                  {"Short", "..p", "..p"},
        {"Exactly", "..pr", ""},                          {"OnlyOne", "a..pr..pr", "a..pr"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, FileKindFromExtension(c.in)) << c.name;
}

// A write that fails part-way (here: the file-size limit acts as a full disk)
// leaves the old file as it was and the open project as it was.
TEST_F(ProjectFileWriterTest, InterruptedWriteLeavesTheOldFileAndTheEditedSubproject)
{
    test::BuildSampleProject(3, 12, 2);
    // The first full write is the reference the failed write must leave in place.
    ASSERT_EQ("", WriteProjectFile(PlanPath()));
    std::string before = ReadBytes(PlanPath());
    g_CurrentSubproject = 2;
    LoadSubproject(g_CurrentSubproject);
    WriteOnly({2});

    // The limit is lowered to 4096 bytes. SIGXFSZ is ignored so that passing the limit fails the
    // write with an error instead of ending the test process.
    struct rlimit saved{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
    std::string error = WriteProjectFile(PlanPath());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(std::string::npos, error.find("could not be saved")) << error;
    // The old file keeps its bytes and the temporary file is gone, so a failure leaves nothing
    // half-written in the folder.
    EXPECT_EQ(before, ReadBytes(PlanPath()));
    EXPECT_FALSE(std::filesystem::exists(Path(".plan.prm.tmp")));
    EXPECT_EQ(2, g_CurrentSubproject);
    EXPECT_EQ(FixedText("Task 2.1", kTaskNameWidth), GetTask(g_SubprojectFiles, 1).Name);
    // Even a failed write resets every export flag.
    EXPECT_TRUE(AllFlagsSet());
}

TEST_F(ProjectFileWriterTest, MissingFolderIsReportedAndNothingIsWritten)
{
    test::BuildSampleProject(1, 1, 0);
    std::string error = WriteProjectFile(Path("no/such/folder/plan.prm"));
    EXPECT_NE(std::string::npos, error.find("could not be saved")) << error;
    // When the save fails, plan.rsc is not created either.
    EXPECT_FALSE(IsFileThere(Path("plan.rsc")));
    EXPECT_TRUE(AllFlagsSet());
}

// The lines of a multi-line field: from the line starting with its key to its
// terminator line.
std::vector<std::string> FieldLines(const std::vector<std::string>& lines, const std::string& key, int nth = 0)
{
    // Notes end at "endnote  =" and every other key ends at "enddesc  =".
    const std::string terminator = key == "note     =" ? "endnote  =" : "enddesc  =";
    std::vector<std::string> field;
    for (const std::string& line : lines) {
        // `nth` is counted down only on lines that start with the key, and lines are skipped until
        // the nth such line. From there every line is collected through the terminator, or to the
        // end of the file if no terminator is found.
        if (field.empty() && !(line.compare(0, key.size(), key) == 0 && nth-- == 0)) continue;
        field.push_back(line);
        if (line.compare(0, terminator.size(), terminator) == 0) break;
    }
    return field;
}

// Notes and comments that fill their width, with line ends the writer must
// correct (a lone CR or LF, a line reading as a terminator, blanks at a line's
// end, a CR LF just where the field is cut): the first save already writes the
// field as every later save does, and it fits its width.
TEST_F(ProjectFileWriterTest, MultiLineFieldsAreByteStableFromTheFirstSave)
{
    // The first case fills each field exactly: 500 + 1 + 499 note characters, and 1500 + 1 + 499
    // comment characters. "LineEndAtTheCut" puts a CR LF at the note's end and splits one at the
    // comments' end.
    struct Case {
        const char* name;
        std::string notes, comments;
    } const cases[] = {
        {"LoneLineFeeds", std::string(500, 'a') + "\n" + std::string(499, 'b'),
         std::string(1500, 'c') + "\r" + std::string(499, 'd')},
        {"TerminatorLines", "x\nendnote  = early\r\n" + std::string(977, 'e'),
         "y\nenddesc  = more_data\r\n" + std::string(1975, 'f')},
        {"BlanksAtLineEnds", "first   \r\nsecond  \r\n" + std::string(900, 'g'), "one   \r\ntwo"},
        {"LineEndAtTheCut", std::string(998, 'h') + "\r\nlost", std::string(1999, 'i') + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BuildSampleProject(1, 2, 0);
        PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{FixedText(c.notes, kNotesWidth)});
        g_ProjectSummaries[1].Comments = FixedText(c.comments, kSummaryCommentsWidth);
        // The sequence is write, read back, and write again; the field must be identical in both
        // files.
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        auto first = FileLines(PlanPath());
        ASSERT_EQ("", ReadProjectFile(PlanPath(), 0));
        ASSERT_EQ("", WriteProjectFile(PlanPath()));
        auto second = FileLines(PlanPath());
        // The notes field checked is task 2's, the second "note     =" line, because task 1 has
        // its own note before it.
        const std::tuple<const char*, int, size_t> fields[] = {{"note     =", 1, kNotesWidth},
                                                               {"desc     =", 0, kSummaryCommentsWidth}};
        for (auto [key, nth, width] : fields) {
            auto field = FieldLines(first, key, nth);
            ASSERT_GE(field.size(), 2u) << key;
            EXPECT_EQ(field, FieldLines(second, key, nth)) << key;
            // The field's length is the text after the 10-character key on its first line, plus
            // each middle line with 2 for its CR LF; the terminator line is not counted. For
            // example, "note     =abc", "de", "endnote  =" gives 3 + 2 + 2 = 7.
            size_t length = field[0].size() - 10;   // after the key; each later line adds its line break
            for (size_t i = 1; i + 1 < field.size(); ++i) length += 2 + field[i].size();
            EXPECT_EQ(width, length) << key << ": the field written is not its width";
        }
    }
}

// After the rename that puts a saved file in place, the folder is made
// durable too: until then a power loss could bring back the old file.
TEST_F(ProjectFileWriterTest, SaveMakesTheRenameDurable)
{
    // One record per sync call: whether the descriptor is a folder, its inode, and whether the new
    // file was already in place.
    struct Sync {
        bool folder;
        ino_t inode;
        bool saved;   // the new file was in place under its name when this sync came
    };
    // These are static so the lambda below can reach them without capturing anything.
    static std::vector<Sync> syncs;
    static std::string plan;
    syncs.clear();
    plan = PlanPath();
    test::BuildSampleProject(1, 1, 0);
    WriteBytes(PlanPath(), "old");
    // The hook records each sync, then really syncs. "saved" is true once the file under the plan
    // path begins with "-- " instead of "old".
    g_SyncToDisk = [](int fd) {
        struct stat st{};
        ::fstat(fd, &st);
        std::ifstream in(plan, std::ios::binary);
        std::string start(3, '\0');
        in.read(start.data(), 3);
        syncs.push_back({S_ISDIR(st.st_mode), st.st_ino, start == "-- "});
        return ::fsync(fd);
    };
    std::string error = WriteProjectFile(PlanPath());
    ResetTextFiles();
    ASSERT_EQ("", error);
    struct stat folder{};
    ASSERT_EQ(0, ::stat(g_ProgramFolder.c_str(), &folder));
    bool durable = false;
    // The test passes only if some sync was of the program folder and came after the new file was
    // in place.
    for (const Sync& sync : syncs) durable = durable || (sync.folder && sync.inode == folder.st_ino && sync.saved);
    EXPECT_TRUE(durable) << "no sync of the program folder after the project file was renamed into place";
}

}  // namespace
}  // namespace tw
