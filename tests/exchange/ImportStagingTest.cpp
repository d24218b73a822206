// Putting an imported subproject in place: the lists, the calendar, the limits,
// the appended subproject, and what a file brings that a project cannot hold.
#include "exchange/ImportStaging.h"

#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "costs/Costs.h"
#include "costs/ResourceList.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"
#include "FileFaults.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"
#include "files/ProjectImport.h"
#include "app/Translation.h"

#include <cerrno>
#include <optional>
#include <tuple>

namespace tw::test {
namespace {

class ImportStagingTest : public ExchangeTest {
protected:
    std::string ImportMpx(const std::string& text, int16_t mode = 0)
    {
        WriteBytes(Path("in.mpx"), text);
        ImportMpxFile(Path("in.mpx"), mode);
        return g_MpxImportError;
    }
    // Opens the file as the Open command does: in place of the project, by its
    // extension; a refusal is shown as the command shows it.
    void ImportProjectFile(const std::string& path)
    {
        const std::string error = ImporterFor(path.substr(path.rfind('.') + 1))(path);
        if (!error.empty()) ShowMessage(error, kOkOnly, "Error");
    }
    // Opens a file of this text as the Open command does; true when it opened
    // with no message and this many tasks.
    bool OpensQuietly(const std::string& file, const std::string& text, int16_t tasks)
    {
        WriteBytes(Path(file), text);
        ImportProjectFile(Path(file));
        const std::vector<std::string> prompts = TakePrompts();
        EXPECT_EQ(prompts, std::vector<std::string>{});
        EXPECT_EQ(g_TaskCount, tasks);
        return prompts.empty() && g_TaskCount == tasks;
    }
    std::string Lines(const std::string& first, int count, const std::string& pattern)
    {
        std::string text = first;
        for (int i = 1; i <= count; ++i) {
            std::string line = pattern;
            for (size_t at; (at = line.find('#')) != std::string::npos;) line.replace(at, 1, std::to_string(i));
            text += line + "\r\n";
        }
        return text;
    }
};

const std::string kHead = "MPX,Other,4.0,ANSI\r\n60,ID,Name,Duration,Predecessors,Start,Finish\r\n";

TEST_F(ImportStagingTest, PredecessorIdsMapToTasksReadInAnyOrder)
{
    // IDs 30, 10, 20 in line order; 20 follows 30 and 10 with a lag.
    ASSERT_EQ(ImportMpx(kHead + "70,30,C,1d,,3/3/2025\r\n70,10,A,1d,,3/3/2025\r\n70,20,B,1d,\"30,10FS+2d\",3/3/2025\r\n"),
              "");
    EXPECT_EQ(GetLinks(g_SubprojectFiles, 3).Slot[1], 1);
    EXPECT_EQ(GetLinks(g_SubprojectFiles, 3).Slot[2], 2);
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"1 link with another link type or a lag was imported as "
                                                       "finish-to-start link.",
                                                       "1 task was moved by the schedule from the dates the file gives."}));
}

//   Phase (summary)          row 1 "Phase"   Dig  Pour
//     Dig, Pour              row 2 "Frame"   Erect
//     Frame (summary)        row 3 "Cure"    Cure
//       Erect
//     Paint                  Paint stands in Phase's row after the sub-row
//   Cure
TEST_F(ImportStagingTest, TasksUnderASummaryStandInItsRow)
{
    const std::string text = "MPX,x\r\n60,ID,Name,Outline Level,Duration\r\n70,1,Phase,1,20d\r\n70,2,Dig,2,2d\r\n"
                             "70,3,Pour,2,3d\r\n70,4,Frame,2,5d\r\n70,5,Erect,3,4d\r\n70,6,Paint,2,1d\r\n"
                             "70,7,Cure,1,1d\r\n";
    ASSERT_EQ(ImportMpx(text), "");
    ASSERT_EQ(g_TaskCount, 5);
    ASSERT_EQ(g_RowsInUse, 3);
    const std::vector<std::pair<int16_t, std::string>> rows{{1, "Phase"}, {2, "Frame"}, {1, "Cure"}};
    for (int16_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(GetRow(g_SubprojectFiles, r).Level, rows[static_cast<size_t>(r - 1)].first);
        EXPECT_EQ(TrimRight(GetRow(g_SubprojectFiles, r).Label), rows[static_cast<size_t>(r - 1)].second);
    }
    const std::vector<std::tuple<std::string, int16_t, int16_t>> cells{
        {"Dig", 0, 0}, {"Pour", 0, 1}, {"Erect", 1, 0}, {"Paint", 0, 2}, {"Cure", 2, 0}};
    for (long n = 1; n <= 5; ++n) {
        const TaskRecord task = GetTask(g_SubprojectFiles, n);
        EXPECT_EQ(std::make_tuple(TaskName(g_SubprojectFiles, n), task.Row, task.Col), cells[static_cast<size_t>(n - 1)]);
    }
}

TEST_F(ImportStagingTest, HourDurationsLeaveTheUnitSetting)
{
    g_DurationInHours = 0;
    ASSERT_EQ(ImportMpx(kHead + "70,1,A,6h,,3/3/2025\r\n"), "");
    EXPECT_EQ(g_DurationInHours, 0);
    EXPECT_EQ(GetTask(g_SubprojectFiles, 1).DurationSlots, 24);
}

TEST_F(ImportStagingTest, MaxUnitsAreNotReadFromTheRecordNumber)
{
    ASSERT_EQ(ImportMpx("MPX,x\r\n41,40,1,41,42\r\n50,3,Crane,2.5,$ 12.50/h\r\n50,4,Truck,,\r\n" + kHead.substr(20) +
                        "70,1,A,1d\r\n"),
              "");
    ASSERT_EQ(g_ResourceCount, 2);
    EXPECT_FLOAT_EQ(g_Resources[1].Quantity, 2.5f);
    EXPECT_EQ(g_Resources[1].Cost.Units, 12);
    EXPECT_EQ(g_Resources[1].Cost.Cents, 50);
    EXPECT_FLOAT_EQ(g_Resources[2].Quantity, 1);   // empty Max Units
}

// An imported entry enters the list by the list's rule, so the list file the
// program writes of it reads back whole: a control character in a name is a
// blank, and an availability is the figure the list file gives back.
TEST_F(ImportStagingTest, ImportedEntriesAreListedAsTheListFileReadsThemBack)
{
    ASSERT_EQ(ImportMpx("MPX,x\r\n41,40,1,41,42\r\n50,3,Cr\x01" "ane,0.333333333,$ 12.50/h\r\n50,4,Tr\x1Fuck,,\r\n" +
                        kHead.substr(20) + "70,1,A,1d\r\n"),
              "");
    ASSERT_EQ(g_ResourceCount, 2);
    EXPECT_EQ(Trim(g_Resources[1].Name), "Cr ane");
    EXPECT_EQ(g_Resources[1].Quantity, 0.3333333f);
    EXPECT_EQ(Trim(g_Resources[2].Name), "Tr uck");
    SaveResourceFile(Path("lists.rsc"));
    const std::vector<ResourceRecord> listed(g_Resources.begin() + 1, g_Resources.begin() + 3);
    TakePrompts();
    LoadResourceFile(Path("lists.rsc"), 0);
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
    ASSERT_EQ(g_ResourceCount, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(g_Resources[i].Name, Trim(listed[i - 1].Name));
        EXPECT_EQ(g_Resources[i].Quantity, listed[i - 1].Quantity);
    }
}

// Max Units read as the list file reads a number, an exponent with it; a
// figure outside the list's range is brought in and the Note says so. Every
// other form reads as it always did.
TEST_F(ImportStagingTest, MaxUnitsReadWithTheirExponentAndBroughtIntoRangeAreTold)
{
    auto readAs = [](const std::string& units, const std::string& kept) {
        return std::vector<std::string>{"The availability \"" + units + "\" of the resource \"Rigger\" was read as " +
                                        kept + "."};
    };
    const struct {
        const char* name;
        const char* units;   // the Max Units field
        float quantity;
        std::vector<std::string> notes;
    } rows[] = {
        // name, Max Units, availability, notes
        {"ExponentBeyondTheRange", "1e9", 1000, readAs("1e9", "1000")},
        {"ExponentWithinTheRange", "5e1", 50, {}},
        {"NegativeExponent", "2.5E-1", .25f, {}},
        {"BeyondADouble", "1e400", 1000, readAs("1e400", "1000")},
        {"AboveTheRange", "2000", 1000, readAs("2000", "1000")},
        {"PercentAboveTheRange", "200000%", 1000, readAs("200000%", "1000")},
        {"BelowTheRange", "-1", 1, readAs("-1", "1")},
        {"LargestInRange", "1000", 1000, {}},
        {"Fraction", ".5", .5f, {}},
        {"Percent", "50%", .5f, {}},
        {"ZeroIsFullTime", "0", 1, {}},
        {"EmptyIsFullTime", "", 1, {}},
        {"LetterEWithoutDigits", "3e", 3, {}},
        {"BlankBeforeTheLetter", "1 e2", 12, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(ImportMpx("MPX,x\r\n41,40,1,41\r\n50,1,Rigger," + std::string(row.units) + "\r\n" +
                            kHead.substr(20) + "70,1,A,1d\r\n"),
                  "");
        ASSERT_EQ(g_ResourceCount, 1);
        EXPECT_EQ(g_Resources[1].Quantity, row.quantity);
        EXPECT_EQ(TakePrompts(), row.notes);
    }
}

// One Note names the first Max Units brought into range and counts the
// others; an expenditure has no availability to bring in, and one listed
// before a resource leaves the Note naming that resource. Names of control
// characters only become blank, resources' and expenditures' alike.
TEST_F(ImportStagingTest, ListRuleChangesAreToldOnceForAllResources)
{
    const struct {
        const char* name;
        const char* lines;   // record 50 lines: ID, name, Max Units, rate, cost per use
        std::vector<std::string> notes;
    } rows[] = {
        // name, resource lines, notes
        {"OneOther", "50,1,Rigger,2000\r\n50,2,Crane,-3\r\n50,3,Truck,1\r\n",
         {"The availability \"2000\" of the resource \"Rigger\" was read as 1000.\r\nThe availability of 1 other "
          "resource was brought within 0 to 1000 as well."}},
        {"TwoOthers", "50,1,Rigger,5\r\n50,2,Crane,-3\r\n50,3,Truck,1e4\r\n50,4,Hoist,4000\r\n",
         {"The availability \"-3\" of the resource \"Crane\" was read as 1.\r\nThe availabilities of 2 other "
          "resources were brought within 0 to 1000 as well."}},
        {"ExpenditureUnitsUnsaid", "50,1,Skip,2000,,$15.00\r\n", {}},
        {"ExpenditureListedBeforeTheResource", "50,1,Skip,1,,$15.00\r\n50,2,Rigger,2000\r\n50,3,Crane,1\r\n",
         {"The availability \"2000\" of the resource \"Rigger\" was read as 1000."}},
        {"ControlCharacterName", "50,1,\x01\x02,1\r\n",
         {"1 resource name made only of control characters was imported blank."}},
        {"ControlCharacterNamesOfBothLists", "50,1,\x01\x02,1\r\n50,2,\x7F\x1F,1,,$15.00\r\n50,3,Cr\x01ne,1\r\n",
         {"2 resource names made only of control characters were imported blank."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(ImportMpx("MPX,x\r\n41,40,1,41,42,44\r\n" + std::string(row.lines) + kHead.substr(20) +
                            "70,1,A,1d\r\n"),
                  "");
        EXPECT_EQ(TakePrompts(), row.notes);
    }
}

// The Notes of the list's rule name each resource by the name the list gives
// it, which may be another's name in the file, and count as blank only the
// names the list keeps blank; a resource the full list left out is not the
// list's and is not named:
//   Crew^AA 1, Crew A 2000, Crew A_1  ->  Crew A 1, Crew A_1 1000, Crew A_1_2 1
TEST_F(ImportStagingTest, ListRuleNotesNameEachResourceAsTheListHoldsIt)
{
    const auto renamed = [](const std::string& name, const std::string& renamedTo) {
        return "Imported Resource Name " + name + " is already in use.\r\n\r\nTo avoid redundancy, the imported "
               "Resource has been renamed\r\n[ " + renamedTo + " ]";
    };
    const auto readAs = [](const std::string& units, const std::string& resource, const std::string& kept) {
        return "The availability \"" + units + "\" of the resource \"" + resource + "\" was read as " + kept + ".";
    };
    const std::string oneBlank = "1 resource name made only of control characters was imported blank.";
    const struct {
        const char* name;
        std::vector<std::string> listed;   // the list appended to; none: the file is opened
        int maxResources;
        const char* lines;                 // record 50 lines: ID, name, Max Units
        std::vector<std::string> names;    // the list afterwards
        std::vector<std::string> notes;
    } rows[] = {
        // name, list before, most resources, resource lines, list after, notes
        {"CleanedNameTakenBeforeTheSameNameClean", {}, 100, "50,1,Crew\x01" "A,1\r\n50,2,Crew A,2000\r\n50,3,Crew A_1,1\r\n",
         {"Crew A", "Crew A_1", "Crew A_1_2"},
         {readAs("2000", "Crew A_1", "1000"), renamed("Crew A", "Crew A_1"), renamed("Crew A_1", "Crew A_1_2")}},
        {"NameTheListHolds", {"Rigger"}, 100, "50,1,Rigger,2000\r\n", {"Rigger", "Rigger_1"},
         {readAs("2000", "Rigger_1", "1000"), renamed("Rigger", "Rigger_1")}},
        {"NameTheListHoldsInOtherLetters", {"Rigger"}, 100, "50,1,RIGGER,-4\r\n", {"Rigger", "RIGGER_1"},
         {readAs("-4", "RIGGER_1", "1"), renamed("RIGGER", "RIGGER_1")}},
        {"SecondBlankNameRenamed", {}, 100, "50,1,\x01,1\r\n50,2,\x02,1\r\n", {"", "_1"}, {oneBlank, renamed("", "_1")}},
        {"BlankNameRenamedAndBroughtIn", {}, 100, "50,1,\x01,1\r\n50,2,\x02\x03,2000\r\n", {"", "_1"},
         {readAs("2000", "_1", "1000"), oneBlank, renamed("", "_1")}},
        {"BlankNameOfAListHoldingABlankName", {""}, 100, "50,1,\x1F,1\r\n50,2,Hoist,1\r\n", {"", "_1", "Hoist"},
         {renamed("", "_1")}},
        {"LeftOutOfAFullList", {"Crane"}, 2, "50,1,Hoist,1e4\r\n50,2,Rigger,2000\r\n50,3,\x01,1\r\n",
         {"Crane", "Hoist"},
         {readAs("1e4", "Hoist", "1000"),
          "Only the first 1 imported resources were added:\r\nthe list holds at most 2."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g_MaxResources = row.maxResources;
        g_ResourceCount = 0;
        for (const std::string& name : row.listed) g_Resources[++g_ResourceCount].Name = FixedText(name, kResourceNameWidth);
        g_SubprojectCount = row.listed.empty() ? 1 : 2;   // no question about the lists
        ASSERT_EQ(ImportMpx("MPX,x\r\n41,40,1,41\r\n" + std::string(row.lines) + kHead.substr(20) + "70,1,A,1d\r\n",
                            row.listed.empty() ? 0 : 1),
                  "");
        std::vector<std::string> names;
        for (int i = 1; i <= g_ResourceCount; ++i) names.push_back(Trim(g_Resources[i].Name));
        EXPECT_EQ(names, row.names);
        EXPECT_EQ(TakePrompts(), row.notes);
    }
}

TEST_F(ImportStagingTest, AssignmentsFollowOnlyTheirOwnTask)
{
    // The 75 line after the skipped project line (ID 0) and the one naming no
    // resource are dropped; the other gives task A one slot.
    const std::string text = "MPX,x\r\n40,ID,Name\r\n50,1,Crane\r\n" + kHead.substr(20) +
                             "70,1,A,1d\r\n75,1,1\r\n75,9,1\r\n70,0,Project,1d\r\n75,1,2\r\n";
    ASSERT_EQ(ImportMpx(text), "");
    TaskResourceRecord assigned = GetTaskResources(g_SubprojectFiles, 1);
    EXPECT_EQ(assigned.ResourceCount, 1);
    EXPECT_EQ(assigned.ExpenditureCount, 0);
}

TEST_F(ImportStagingTest, RenamedDuplicatesStayUniqueAfterTheCut)
{
    const std::string longName = "Excavator operator night shift";   // 30 characters
    g_SubprojectCount = 2;   // no list question
    g_ResourceCount = 1;
    g_Resources[1].Name = FixedText(longName, kResourceNameWidth);
    ASSERT_EQ(ImportMpx("MPX,x\r\n40,ID,Name\r\n50,1," + longName + "\r\n50,2," + longName + "\r\n" +
                            kHead.substr(20) + "70,1,A,1d\r\n",
                        1),
              "");
    ASSERT_EQ(g_ResourceCount, 3);
    EXPECT_EQ(Trim(g_Resources[2].Name), "Excavator operator night shi_1");
    EXPECT_EQ(Trim(g_Resources[3].Name), "Excavator operator night shi_2");
}

TEST_F(ImportStagingTest, FilesBeyondTheLimitsImportTheFirstEntriesWithANotice)
{
    std::string text = Lines("MPX,x\r\n40,ID,Name\r\n", 120, "50,#,Crew #") + kHead.substr(20);
    text = Lines(text, 250, "70,#,Task #,1d,,3/3/2025");
    ASSERT_EQ(ImportMpx(text), "");
    EXPECT_EQ(g_TaskCount, 200);
    EXPECT_EQ(g_ResourceCount, 100);
    std::vector<std::string> prompts = TakePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0], "The file holds more tasks or outline rows than a subproject can:\r\n50 tasks after the "
                          "first 200 were not imported.");
    EXPECT_EQ(prompts[1], "Only the first 100 imported resources were added:\r\nthe list holds at most 100.");
}

// An entry the full list leaves out takes its assignments with it: the list's
// Note counts them, and says no more when none was assigned. Resource k of the
// file has ID k, expenditure k ID 1000 + k.
TEST_F(ImportStagingTest, AssignmentsOfEntriesTheFullListLeavesOutAreCounted)
{
    const std::string resourcesCut = "Only the first 100 imported resources were added:\r\nthe list holds at most 100.";
    const std::string expendituresCut =
        "Only the first 100 imported expenditures were added:\r\nthe list holds at most 100.";
    const struct {
        const char* name;
        int listed;                    // resources the list holds; 0: the file is opened, else added
        int resources, expenditures;   // the file's
        const char* tasks;             // task lines, each followed by its assignment lines
        int kept;                      // assignments the tasks keep
        std::vector<std::string> notes;
    } rows[] = {
        // name, listed, resources, expenditures, tasks, kept, notes
        {"ThreeResourcesLeftOut", 0, 103, 0,
         "70,1,A,1d\r\n75,1,1\r\n75,101,1\r\n70,2,B,1d\r\n75,102,1\r\n70,3,C,1d\r\n75,103,1\r\n", 1,
         {resourcesCut + "\r\n3 assignments of the resources left out were not imported."}},
        {"OneResourceLeftOutAssignedOnce", 0, 101, 0, "70,1,A,1d\r\n75,101,1\r\n", 0,
         {resourcesCut + "\r\n1 assignment of the resource left out was not imported."}},
        {"OneResourceLeftOutAssignedTwice", 0, 101, 0, "70,1,A,1d\r\n75,101,1\r\n70,2,B,1d\r\n75,101,50%\r\n", 0,
         {resourcesCut + "\r\n2 assignments of the resource left out were not imported."}},
        {"ResourcesLeftOutUnassigned", 0, 103, 0, "70,1,A,1d\r\n75,100,1\r\n", 1, {resourcesCut}},
        {"ExpendituresLeftOut", 0, 1, 102,
         "70,1,A,1d\r\n75,1,1\r\n75,1101,2\r\n70,2,B,1d\r\n75,1102,1\r\n75,1100,1\r\n", 2,
         {expendituresCut + "\r\n2 assignments of the expenditures left out were not imported."}},
        {"BothListsLeaveOneOut", 0, 101, 101, "70,1,A,1d\r\n75,101,1\r\n75,1101,1\r\n75,1,1\r\n", 1,
         {resourcesCut + "\r\n1 assignment of the resource left out was not imported.",
          expendituresCut + "\r\n1 assignment of the expenditure left out was not imported."}},
        {"AddedToANearlyFullList", 99, 3, 0, "70,1,A,1d\r\n75,1,1\r\n75,2,1\r\n70,2,B,1d\r\n75,3,1\r\n", 1,
         {"Only the first 1 imported resources were added:\r\nthe list holds at most 100.\r\n"
          "2 assignments of the resources left out were not imported."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g_ResourceCount = g_ExpenditureCount = 0;
        for (int i = 1; i <= row.listed; ++i)
            g_Resources[++g_ResourceCount].Name = FixedText("Held " + std::to_string(i), kResourceNameWidth);
        g_SubprojectCount = row.listed == 0 ? 1 : 2;   // no question about the lists
        g_CurrentSubproject = 1;
        std::string text = "MPX,x\r\n40,ID,Name,Standard Rate,Cost Per Use\r\n";
        for (int k = 1; k <= row.resources; ++k)
            text += "50," + std::to_string(k) + ",Crew " + std::to_string(k) + ",$10.00/h,\r\n";
        for (int k = 1; k <= row.expenditures; ++k)
            text += "50," + std::to_string(1000 + k) + ",Skip " + std::to_string(k) + ",,$15.00\r\n";
        const int16_t mode = row.listed == 0 ? 0 : 1;
        ASSERT_EQ(ImportMpx(text + "60,ID,Name,Duration\r\n" + row.tasks, mode), "");
        EXPECT_EQ(TakePrompts(), row.notes);
        const WorkFileSet& set = mode == 0 ? g_SubprojectFiles : g_StoreFiles;
        const long first = mode == 0 ? 0 : StoreRecord(g_SubprojectCount, 0);
        const int16_t tasks = mode == 0 ? g_TaskCount : g_Subprojects[static_cast<size_t>(g_SubprojectCount)].TaskCount;
        int kept = 0;
        for (long n = 1; n <= tasks; ++n) {
            const TaskResourceRecord assigned = GetTaskResources(set, first + n);
            kept += assigned.ResourceCount + assigned.ExpenditureCount;
        }
        EXPECT_EQ(kept, row.kept);
    }
}

// Every task's resource and expenditure cost, summed.
double ProjectCost()
{
    g_CurrentTask = 1;
    double cost = 0;
    for (int16_t n = 1; n <= g_TaskCount; ++n) cost += TaskResourceCost(n) + TaskExpenditureCost(n);
    return cost;
}

std::string Repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

const std::string kCrewsAndSkip = "MPX,x\r\n40,ID,Name,Standard Rate,Cost Per Use\r\n50,1,Crew 1,$11.00/h,\r\n"
                                  "50,2,Crew 2,$20.00/h,\r\n50,3,Skip,,$15.00\r\n60,ID,Name,Outline Level,Duration\r\n";

// Assignments that no task of the import can hold are told in its Note, each
// once: a summary task becomes an outline row, which holds none, whatever they
// name; and a task holds 100 resources and, apart from them, 100
// expenditures, so an entry listed on it more often than that leaves the rest
// out. Assignments the full list or a summary left out are counted there only.
//   Phase (summary)   an outline row
//     Dig  2 days     Crew 1 at $11 an hour: 176.00
//   A  2 days: Crew 1 at $11 an hour 176.00, Crew 2 at $20 320.00, Skip 15.00
TEST_F(ImportStagingTest, AssignmentsNoTaskCanHoldAreCounted)
{
    const std::string crew1 = "75,1,1\r\n", crew2 = "75,2,1\r\n", skip = "75,3,1\r\n";
    const std::string resourcesNote = "Resources limited to 100 on one task:\r\n";
    const struct {
        const char* name;
        int maxResources;
        std::string tasks;   // task lines, each followed by its assignment lines
        std::vector<std::string> notes;
        double cost;
    } rows[] = {
        // name, most resources, tasks, notes, cost
        {"NoneOnASummary", 100, "70,1,Phase,1,2d\r\n70,2,Dig,2,2d\r\n75,1,1\r\n", {}, 176},
        {"OneOnASummary", 100, "70,1,Phase,1,2d\r\n75,1,1\r\n70,2,Dig,2,2d\r\n",
         {"1 assignment of a summary task was not imported."}, 0},
        {"TwoOnOneSummary", 100, "70,1,Phase,1,2d\r\n75,1,1\r\n75,3,1\r\n70,2,Dig,2,2d\r\n75,1,1\r\n",
         {"2 assignments of a summary task were not imported."}, 176},
        {"ThreeOnTwoSummaries", 100,
         "70,1,Phase,1,2d\r\n75,1,1\r\n70,2,Step,2,2d\r\n75,1,1\r\n75,2,1\r\n70,3,Dig,3,2d\r\n",
         {"3 assignments of summary tasks were not imported."}, 0},
        {"TwoSummariesOnlyOneHolding", 100, "70,1,Phase,1,2d\r\n70,2,Step,2,2d\r\n75,1,1\r\n70,3,Dig,3,2d\r\n",
         {"1 assignment of a summary task was not imported."}, 0},
        {"NamingNoResourceOnASummary", 100, "70,1,Phase,1,2d\r\n75,9,1\r\n75,R2,1\r\n70,2,Dig,2,2d\r\n",
         {"2 assignments of a summary task were not imported."}, 0},
        {"LeftOutOfTheFullListAndAssignedOnlyToASummary", 1, "70,1,Phase,1,2d\r\n75,2,1\r\n70,2,Dig,2,2d\r\n75,1,1\r\n",
         {"1 assignment of a summary task was not imported.",
          "Only the first 1 imported resources were added:\r\nthe list holds at most 1."},
         176},
        {"ResourceListed105Times", 100, "70,1,A,1,2d\r\n" + Repeated(crew1, 105),
         {resourcesNote + "5 assignments were not imported."}, 100 * 176},
        {"ExpenditureListed101Times", 100, "70,1,A,1,2d\r\n" + Repeated(skip, 101),
         {"Expenditures limited to 100 on one task:\r\n1 assignment was not imported."}, 100 * 15},
        {"AHundredOfEachFit", 100, "70,1,A,1,2d\r\n" + Repeated(crew1, 100) + Repeated(skip, 100), {},
         100 * 176 + 100 * 15},
        {"OverTwoTasks", 100, "70,1,A,1,2d\r\n" + Repeated(crew1, 103) + "70,2,B,1,2d\r\n" + Repeated(crew2, 102),
         {resourcesNote + "5 assignments were not imported."}, 100 * 176 + 100 * 320},
        {"LeftOutOfTheFullListTakeNoSlot", 1, "70,1,A,1,2d\r\n" + Repeated(crew1, 100) + Repeated(crew2, 3),
         {"Only the first 1 imported resources were added:\r\nthe list holds at most 1.\r\n"
          "3 assignments of the resource left out were not imported."},
         100 * 176},
        {"OnASummary", 100, "70,1,Phase,1,2d\r\n" + Repeated(crew1, 105) + "70,2,Dig,2,2d\r\n",
         {"105 assignments of a summary task were not imported."}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g_MaxResources = row.maxResources;
        ASSERT_EQ(ImportMpx(kCrewsAndSkip + row.tasks), "");
        EXPECT_EQ(TakePrompts(), row.notes);
        EXPECT_NEAR(ProjectCost(), row.cost, 1e-6);
    }
}

// Rates, costs per use, percents complete and assignment units are read by
// their value, an exponent with it; a figure too large for its field is
// brought in as the same figure written out in digits is, never as infinite.
//   A  10 days (80 hours): Fitter half time at the rate, Skip once at its cost
TEST_F(ImportStagingTest, FiguresWithAnExponentAreReadByTheirValue)
{
    const std::string forty(40, '0');
    const struct {
        const char* name;
        std::string rate, perUse, percent, units;   // as the file writes them
        int32_t rateUnits, perUseUnits;             // in the lists
        int16_t percentComplete;
        float quantity;
        double cost;
    } rows[] = {
        // name, rate, cost per use, % complete, units, rate, cost per use, percent, quantity, cost
        {"PlainForms", "$10.00/h", "$15.00", "50%", "0.5", 10, 15, 50, .5f, 415},
        {"Exponents", "$1e1/h", "$1.5e1", "5e1%", "5e-1", 10, 15, 50, .5f, 415},
        {"UnitsInPercentWithAnExponent", "$1E+1/h", "$15.00", "50%", "5E1%", 10, 15, 50, .5f, 415},
        {"OverLargeInDigits", "$1" + forty + "/h", "$1" + forty, "1" + forty + "%", "1" + forty, 2000000000,
         2000000000, 100, 1, 2e9 * 80 + 2e9},
        {"OverLargeWithAnExponent", "$1e40/h", "$1e40", "1e40%", "1e40", 2000000000, 2000000000, 100, 1,
         2e9 * 80 + 2e9},
        {"BeyondADouble", "$1e400/h", "$1e400", "1e400%", "1e400", 2000000000, 2000000000, 100, 1, 2e9 * 80 + 2e9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(ImportMpx("MPX,x\r\n40,ID,Name,Standard Rate,Cost Per Use\r\n50,1,Fitter," + row.rate +
                            ",\r\n50,2,Skip,," + row.perUse + "\r\n60,ID,Name,Duration,% Complete\r\n70,1,A,10d," +
                            row.percent + "\r\n75,1," + row.units + "\r\n75,2,1\r\n"),
                  "");
        ASSERT_EQ(g_ResourceCount, 1);
        ASSERT_EQ(g_ExpenditureCount, 1);
        EXPECT_EQ(g_Resources[1].Cost.Units, row.rateUnits);
        EXPECT_EQ(g_CommonExpenditures[1].Cost.Units, row.perUseUnits);
        const TaskResourceRecord assigned = GetTaskResources(g_SubprojectFiles, 1);
        EXPECT_EQ(assigned.PercentComplete, row.percentComplete);
        ASSERT_EQ(assigned.ResourceCount, 1);
        EXPECT_FLOAT_EQ(assigned.Quantity[1], row.quantity);
        EXPECT_NEAR(ProjectCost(), row.cost, row.cost * 1e-9);
    }
}

struct SummaryLimitCase {
    const char* name;
    int summaries;            // at level 1, in file order
    bool nested;              // each holds a summary at level 2 that holds its tasks
    int tasksEach;
    int16_t tasks, rows;      // imported
    const char* leftOut;      // the note's second line
};
const SummaryLimitCase kSummaryLimits[] = {
    // name, summaries, nested, tasks each, tasks, rows, left out
    {"TaskLimit", 30, false, 10, 200, 20, "100 tasks after the first 200 and 10 outline rows after the first 20 were"},
    {"RowLimit", 150, true, 1, 100, 200, "50 tasks after the first 100 and 100 outline rows after the first 200 were"},
};

// Summaries become rows only while their tasks can come in: past a limit they
// are left out with their tasks, never kept as empty rows.
TEST_F(ImportStagingTest, SummariesPastALimitAreLeftOutWithTheirTasks)
{
    for (const SummaryLimitCase& c : kSummaryLimits) {
        SCOPED_TRACE(c.name);
        std::string text = "MPX,x\r\n60,ID,Name,Outline Level,Duration\r\n";
        int id = 0;
        for (int s = 1; s <= c.summaries; ++s) {
            text += "70," + std::to_string(++id) + ",Phase,1,1d\r\n";
            if (c.nested) text += "70," + std::to_string(++id) + ",Step,2,1d\r\n";
            for (int t = 1; t <= c.tasksEach; ++t) text += "70," + std::to_string(++id) + ",Task," + (c.nested ? "3" : "2") + ",1d\r\n";
        }
        ASSERT_EQ(ImportMpx(text), "");
        EXPECT_EQ(g_TaskCount, c.tasks);
        EXPECT_EQ(g_RowsInUse, c.rows);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"The file holds more tasks or outline rows than a subproject can:\r\n" +
                                                          std::string(c.leftOut) + " not imported."});
    }
}

struct DayLengthCase {
    const char* name;
    std::string file;     // up to the task line, which ends in its duration
    int16_t days, slots;  // of the program's 8-hour day
};
const std::string kTaskLine = "60,ID,Name,Start,Duration\r\n70,1,A,3/3/2025,";
// A file whose record 11 gives these hours per day and week, and one task of this duration.
std::string WithHours(const std::string& day, const std::string& week, const std::string& duration)
{
    return "MPX,x\r\n11,2,0,1," + day + "," + week + ",$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + duration;
}
const DayLengthCase kDayLengths[] = {
    // name, records 10 and 11, duration, days, slots
    {"TenHourDays", "MPX,x\r\n11,2,0,1,10.00,50.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "4d", 5, 0},
    {"FourHourDays", "MPX,x\r\n11,2,0,1,4.00,20.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "2.00d", 1, 0},
    {"DaysWithoutUnit", "MPX,x\r\n11,2,0,1,6.00,30.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "1.5", 1, 4},
    {"DecimalComma", "MPX;x\r\n10;$;1;2;.;,\r\n11;2;0;1;7,50;37,50;$0,00/h;$0,00/h;1;1\r\n60;ID;Name;Duration\r\n70;1;A;2d", 1, 28},
    {"HoursStayHours", "MPX,x\r\n11,2,0,1,10.00,50.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "6h", 0, 24},
    {"NoRecord11", "MPX,x\r\n" + kTaskLine + "4d", 4, 0},
    {"NoHoursPerDay", "MPX,x\r\n11,2,0,1,0.00,40.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "4d", 4, 0},
    {"WeeksOfThirtyHours", "MPX,x\r\n11,2,0,1,6.00,30.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "1w", 3, 24},
    {"WeeksShorterThanFiveDays", "MPX,x\r\n11,2,0,1,8.00,30.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "2wo", 7, 16},
    {"HalfAWeekWithADecimalComma", "MPX;x\r\n10;$;1;2;.;,\r\n11;2;0;1;7,50;22,50;$0,00/h;$0,00/h;1;1\r\n"
                                     "60;ID;Name;Duration\r\n70;1;A;0,5w", 1, 13},
    {"WeekWithoutHoursPerWeek", "MPX,x\r\n11,2,0,1,6.00,,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "1w", 3, 24},
    {"MonthsOfTwentyDaysOfTheFile", "MPX,x\r\n11,2,0,1,6.00,30.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "1mo", 15, 0},
    {"ElapsedWeeksStayStandard", "MPX,x\r\n11,2,0,1,6.00,30.00,$0.00/h,$0.00/h,1,1\r\n" + kTaskLine + "1ew", 5, 0},
    {"WeeksWithoutRecord11", "MPX,x\r\n" + kTaskLine + "1w", 5, 0},
    // A month is twenty of the file's days, not four of its weeks, where a week is not five days.
    {"MonthOfEightHourDaysNotFourThirtyHourWeeks", WithHours("8.00", "30.00", "1mo"), 20, 0},
    {"MonthOfTenHourDaysNotFourFortyHourWeeks", WithHours("10.00", "40.00", "1mo"), 25, 0},
    {"MonthWithoutHoursPerDayIsTwentyStandardDays", WithHours("", "30.00", "1mo"), 20, 0},
    {"ElapsedMonthsStayStandard", WithHours("10.00", "40.00", "1emo"), 20, 0},
    {"HoursWithAnExponent", WithHours("1e1", "5E1", "4d"), 5, 0},
};

// Durations in days, weeks and months are the file's own working time (record 11).
TEST_F(ImportStagingTest, DurationsAreWorkingTimeOfTheFilesDayAndWeek)
{
    for (const DayLengthCase& c : kDayLengths) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ImportMpx(c.file + "\r\n"), "");
        const TaskRecord task = GetTask(g_SubprojectFiles, 1);
        EXPECT_EQ(task.DurationDays, c.days);
        EXPECT_EQ(task.DurationSlots, c.slots);
    }
}

struct ImpossibleHoursCase {
    const char* name;
    std::string file;     // up to the task line, which ends in its duration
    int16_t days, slots;  // of the program's 8-hour day
    std::vector<std::string> notes;
};
const ImpossibleHoursCase kImpossibleHours[] = {
    // name, records 10 and 11, duration, days, slots, notes
    {"WeekOfMoreThan168Hours", WithHours("8.00", "200.00", "1w"), 5, 0,
     {"The file gives 200 hours a week, which no week holds:\r\nits weeks were read as 40 hours."}},
    {"WeekOfMoreThan168HoursIsFiveOfTheFilesDays", WithHours("10.00", "200.00", "1w"), 6, 8,
     {"The file gives 200 hours a week, which no week holds:\r\nits weeks were read as 50 hours."}},
    {"DayOfMoreThan24HoursKeepsTheWeek", WithHours("25.00", "30.00", "1w"), 3, 24,
     {"The file gives 25 hours a day, which no day holds:\r\nits days were read as 8 hours."}},
    {"DayOfMoreThan24HoursIsTheStandardDay", WithHours("30.00", "40.00", "2d"), 2, 0,
     {"The file gives 30 hours a day, which no day holds:\r\nits days were read as 8 hours."}},
    {"BothJustOverWithADecimalComma", "MPX;x\r\n10;$;1;2;.;,\r\n11;2;0;1;24,50;168,25;$0,00/h;$0,00/h;1;1\r\n"
                                      "60;ID;Name;Duration\r\n70;1;A;1w", 5, 0,
     {"The file gives 24.5 hours a day, which no day holds:\r\nits days were read as 8 hours.",
      "The file gives 168.25 hours a week, which no week holds:\r\nits weeks were read as 40 hours."}},
    {"WholeDayAndWholeWeekAreNotTold", WithHours("24.00", "168.00", "1w"), 21, 0, {}},
    {"DayOverLargeWithAnExponent", WithHours("1e40", "40.00", "2d"), 2, 0,
     {"The file gives 1E+40 hours a day, which no day holds:\r\nits days were read as 8 hours."}},
    {"DayBeyondADoubleIsLeftOutAsInDigits", WithHours("1e400", "40.00", "2d"), 2, 0, {}},
};

// Record 11 hours that no day or week holds are read as if the file gave none,
// each on its own, and the import's note names the figure and what was read instead.
TEST_F(ImportStagingTest, HoursNoDayOrWeekHoldsAreLeftOutAndTold)
{
    for (const ImpossibleHoursCase& c : kImpossibleHours) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ImportMpx(c.file + "\r\n"), "");
        const TaskRecord task = GetTask(g_SubprojectFiles, 1);
        EXPECT_EQ(task.DurationDays, c.days);
        EXPECT_EQ(task.DurationSlots, c.slots);
        EXPECT_EQ(TakePrompts(), c.notes);
    }
}

struct FinishCase {
    const char* name;
    const char* fields;   // duration, predecessors, start, finish
    int16_t days;
    bool noted;
};
const FinishCase kFinishes[] = {
    // name, task fields, duration days, noted
    {"FinishAtTheStart", "3.00d,\"\",3/3/2025 08:00 AM,3/3/2025 08:00 AM", 3, true},
    {"FinishBeforeTheStart", "3.00d,\"\",3/5/2025 08:00 AM,3/3/2025 05:00 PM", 3, true},
    {"FinishAfterTheStart", "3.00d,\"\",3/3/2025 08:00 AM,3/4/2025 05:00 PM", 3, false},
    {"MilestoneAtTheStart", "0d,\"\",3/3/2025 08:00 AM,3/3/2025 08:00 AM", 0, false},
    {"NoDurationFinishBeforeTheStart", ",\"\",3/5/2025 08:00 AM,3/3/2025 05:00 PM", 0, false},
};

// A duration the file gives wins over a finish that contradicts it, whichever
// side of the start that finish lies; a finish at or before the start is told.
TEST_F(ImportStagingTest, ADurationWinsOverAFinishNotAfterTheStart)
{
    for (const FinishCase& c : kFinishes) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ImportMpx(kHead + "70,2,X," + c.fields + "\r\n"), "");
        const TaskRecord task = GetTask(g_SubprojectFiles, 1);
        EXPECT_EQ(task.DurationDays, c.days);
        EXPECT_EQ(task.EndDate, task.StartDate + (c.days > 0 ? c.days - 1 : 0));
        EXPECT_EQ(TakePrompts(), c.noted ? std::vector<std::string>{"1 task whose finish is not after its start was given "
                                                                    "the duration the file states."}
                                         : std::vector<std::string>{});
    }
}

//   Mon 3/3  Tue 3/4  Wed 3/5  Thu 3/6
//   [A======A]                            A, 2 days
//   [B]  ->           [B]                 B follows A but the file starts it on Monday
//            [C]                          C, on its own, stays
struct MovedCase {
    const char* name;
    int16_t mode;
    const char* startOfB;
    const char* note;   // "" for none
};
const MovedCase kMoved[] = {
    // name, mode, start of B, note
    {"OpenedAndMoved", 0, "3/3/2025", "1 task was moved by the schedule from the dates the file gives."},
    {"AppendedAndMoved", 1, "3/3/2025", "1 task was moved by the schedule from the dates the file gives."},
    {"OpenedAsTheFileHasIt", 0, "3/5/2025", ""},
};

TEST_F(ImportStagingTest, TasksTheScheduleMovesFromTheFilesDatesAreCounted)
{
    for (const MovedCase& c : kMoved) {
        SCOPED_TRACE(c.name);
        g_SubprojectCount = g_CurrentSubproject = 1;
        g_TaskCount = 0;
        ASSERT_EQ(ImportMpx(kHead + "70,1,A,2d,,3/3/2025\r\n70,2,B,1d,\"1\"," + c.startOfB + "\r\n70,3,C,1d,,3/4/2025\r\n",
                            c.mode),
                  "");
        const long first = c.mode == 0 ? 0 : StoreRecord(g_SubprojectCount, 0);
        const WorkFileSet& set = c.mode == 0 ? g_SubprojectFiles : g_StoreFiles;
        EXPECT_EQ(GetTask(set, first + 2).StartDate, DateSerial(2025, 3, 5));
        EXPECT_EQ(GetTask(set, first + 3).StartDate, DateSerial(2025, 3, 4));
        EXPECT_EQ(TakePrompts(), *c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    }
}

const std::string kCalendarFile =
    "MPX,x\r\n12,0,1,480,/,:,,\r\n20,Night,0,1,1,1,1,1,0\r\n25,2,22:00,24:00\r\n"
    "20,Standard,0,1,1,1,1,1,1\r\n25,7,09:00,13:00\r\n" + kHead.substr(20) + "70,1,A,1d,,3/3/2025\r\n";

TEST_F(ImportStagingTest, TheStandardBaseCalendarIsUsedWhenTheUserAgrees)
{
    services->answers = {kAnswerYes};
    ASSERT_EQ(ImportMpx(kCalendarFile), "");
    EXPECT_EQ(services->messages.front().prompt, "The imported file includes a calendar.\r\nUse it to replace existing calendar?");
    const WeekdayRecord& saturday = g_WeekdayCalendar[7];
    EXPECT_EQ(saturday.PartDayFlag, -1);
    EXPECT_EQ(saturday.Shifts.ShiftStartSlot[0], 36);
    EXPECT_EQ(saturday.Shifts.ShiftEndSlot[0], 51);
    EXPECT_EQ(g_WeekdayCalendar[2].NonWorkingFlag, 0);   // Monday keeps the standard day
    EXPECT_EQ(g_WeekdayCalendar[1].NonWorkingFlag, -1);
}

TEST_F(ImportStagingTest, ACalendarTheUserDeclinesChangesNothing)
{
    const auto week = g_WeekdayCalendar;
    services->answers = {kAnswerNo};
    ASSERT_EQ(ImportMpx(kCalendarFile), "");
    EXPECT_EQ(g_WeekdayCalendar[7].NonWorkingFlag, week[7].NonWorkingFlag);
    EXPECT_EQ(g_WeekdayCalendar[7].PartDayFlag, week[7].PartDayFlag);
}

// A calendar file this run could not read is replaced by an imported calendar
// only when the user says so; on No the imported calendar stays in use, also
// through a later reading of the calendar, and the file as it was.
TEST_F(ImportStagingTest, AnImportedCalendarReplacesAFileNotReadOnlyWhenTheUserSays)
{
    const std::string path = Path("calvb4.dat");
    WriteBytes(path, "--- Weekends -------V02\r\n");
    const std::string question = "The calendar file " + path +
                                 " cannot be read: Permission denied.\r\nReplace it with the calendar now in use?\r\n"
                                 "No keeps that file as it is; the calendar now in use stays in use until the program "
                                 "ends.";
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer);
        g_CalendarKeptText.clear();   // each answer in a run of its own, started with the file unread
        g_CalendarFileProblem.clear();
        std::optional<FailingFileRead> refused(std::in_place, "calvb4.dat", 0, EACCES);
        InitializeCalendarTables();
        services->messages.clear();
        services->answers = {kAnswerYes, answer};
        ASSERT_EQ(ImportMpx(kCalendarFile), "");
        ASSERT_EQ(services->messages.size(), 2u);
        EXPECT_EQ(services->messages[1].prompt, question);
        EXPECT_EQ(services->messages[1].buttons, kYesNo | kDefaultButton2);
        if (answer == kAnswerYes) refused.reset();   // the file written in its place is the program's own
        InitializeCalendarTables();
        EXPECT_EQ(g_WeekdayCalendar[7].PartDayFlag, -1) << "the imported calendar is in use";
        EXPECT_EQ(ReadBytes(path) == CalendarFileText(), answer == kAnswerYes);
    }
}

TEST_F(ImportStagingTest, TheProgramsOwnWeekIsNotAskedAbout)
{
    ASSERT_EQ(ImportMpx("MPX,x\r\n20,Standard,0,1,1,1,1,1,0\r\n25,2,08:00 AM,12:00 PM,01:00 PM,05:00 PM\r\n" +
                        kHead.substr(20) + "70,1,A,1d,,3/3/2025\r\n"),
              "");
    EXPECT_TRUE(services->messages.empty());
}

TEST_F(ImportStagingTest, ACalendarWithoutWorkingDaysIsKeptOut)
{
    ASSERT_EQ(ImportMpx("MPX,x\r\n20,Standard,0,0,0,0,0,0,0\r\n" + kHead.substr(20) + "70,1,A,1d,,3/3/2025\r\n"), "");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"The calendar in the file has no working day:\r\n"
                                                      "the program's calendar is kept."});
    EXPECT_EQ(g_WeekdayCalendar[2].NonWorkingFlag, 0);
}

TEST_F(ImportStagingTest, AnAppendedSubprojectIsNumberedAndScheduled)
{
    const double monday = DateSerial(2025, 3, 3);
    PutScheduledTask(1, "Survey", monday, 0, monday, 31, 1, 0);
    StoreSubproject(g_CurrentSubproject);
    WriteBytes(Path("in.csv"), "Description,Start Date,Duration,Predecessors\r\nDig,3/3/2025,2,\"\"\r\n"
                               "Pour,3/3/2025,2.7,\"1\"\r\n\r\n\r\n");
    ImportCsvTasks(Path("in.csv"), 1);
    ASSERT_EQ(g_CsvImportError, "");
    EXPECT_EQ(g_SubprojectCount, 2);
    EXPECT_EQ(g_CurrentSubproject, 1);
    EXPECT_EQ(TaskName(g_SubprojectFiles, 1), "Survey");
    ASSERT_EQ(g_Subprojects[2].TaskCount, 2);
    TaskRecord pour = GetTask(g_StoreFiles, StoreRecord(2, 2));
    EXPECT_EQ(pour.Number, 2);
    EXPECT_EQ(pour.DurationDays, 2);
    EXPECT_EQ(pour.DurationSlots, 22);   // 0.7 of a 32-slot day, never a negative part
    EXPECT_EQ(pour.StartDate, monday + 2);   // after Dig's two days
}

// A CSV file puts each task in column 0 of its own row; with automatic
// repositioning on, Pour moves one column right of Dig, its predecessor.
TEST_F(ImportStagingTest, ImportedTasksFollowTheirPredecessorsOnlyWithAutomaticRepositioning)
{
    const struct {
        const char* name;
        int16_t option;   // g_AutoRepositionTasks
        int16_t column;   // Pour's
    } cases[] = {{"repositioning on", -1, 1}, {"repositioning off", 0, 0}};
    for (const auto& c : cases) {
        g_AutoRepositionTasks = c.option;
        WriteBytes(Path("in.csv"), "Description,Start Date,Duration,Predecessors\r\nDig,3/3/2025,2,\"\"\r\n"
                                   "Pour,3/3/2025,2,\"1\"\r\n");
        ImportCsvTasks(Path("in.csv"), 0);
        ASSERT_EQ(g_CsvImportError, "") << c.name;
        ASSERT_EQ(TaskName(g_SubprojectFiles, 2), "Pour") << c.name;
        EXPECT_EQ(GetTask(g_SubprojectFiles, 2).Col, c.column) << c.name;
    }
}

// A CSV file imports up to the 200 tasks a subproject holds, empty lines not
// counted; one task more refuses the file and leaves the project as it was.
TEST_F(ImportStagingTest, CsvFilesOfTwoHundredTasksImportAndOfMoreAreRefused)
{
    const struct {
        const char* name;
        int tasks;
        const char* error;
    } cases[] = {
        // The refused file first: its project is Survey alone.
        {"TwoHundredAndOne", 201, "Import Terminated.\r\nFile Has More Than The 200 Tasks Supported"},
        {"TwoHundred", 200, ""},
    };
    const double monday = DateSerial(2025, 3, 3);
    PutScheduledTask(1, "Survey", monday, 0, monday, 31, 1, 0);
    StoreSubproject(g_CurrentSubproject);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("in.csv"), Lines("Description,Start Date,Duration,Predecessors\r\n", c.tasks,
                                         "Task #,3/3/2025,1,\"\"") + "\r\n\r\n");
        ImportCsvTasks(Path("in.csv"), 0);
        EXPECT_EQ(g_CsvImportError, c.error);
        const bool imported = std::string(c.error).empty();
        EXPECT_EQ(g_TaskCount, imported ? 200 : 1);
        EXPECT_EQ(TaskName(g_SubprojectFiles, imported ? 200 : 1), imported ? "Task 200" : "Survey");
    }
}

TEST_F(ImportStagingTest, OutlineTasksNeverShareACellAndDeepLinesAreLevelFive)
{
    // Deep (seven TABs, read as level 5 with its own text) and C find no row one
    // level up and no task of their level before them: both would take row 0,
    // column 0. B is a row (C is deeper); D stands on it.
    WriteBytes(Path("in.qmx"), "Plan\r\nA\r\n\t\t\t\t\t\t\tDeep\r\n\tB\r\n\t\t\tC\r\n\t\tD\r\n");
    ImportOutlineText(Path("in.qmx"), 0);
    ASSERT_EQ(g_SheetImportError, "");
    ASSERT_EQ(g_TaskCount, 3);
    std::set<std::pair<int, int>> cells;
    for (long n = 1; n <= g_TaskCount; ++n) {
        TaskRecord task = GetTask(g_SubprojectFiles, n);
        EXPECT_TRUE(cells.insert({task.Row, task.Col}).second) << n;
    }
    EXPECT_EQ(TaskName(g_SubprojectFiles, 1), "Deep");
}

TEST_F(ImportStagingTest, OutlineFilesBeyondTheLimitsAreCut)
{
    std::string text = Lines("Plan\r\n", 600, "Row #\r\n\tTask #");
    WriteBytes(Path("in.qmx"), text);
    ImportOutlineText(Path("in.qmx"), 0);
    ASSERT_EQ(g_SheetImportError, "");
    EXPECT_EQ(g_TaskCount, 200);
    EXPECT_LE(g_RowsInUse, 200);
    // The tasks past 200 stand on the rows past 200: the row limit cut them.
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"File Not Fully Read - Too Many Entries.", "Outlines limited to 200"}));
}

TEST_F(ImportStagingTest, AnOutlineRowOfMoreThanAHundredTasksNamesTheColumnLimit)
{
    WriteBytes(Path("in.qmx"), Lines("Plan\r\nPhase\r\n", 150, "\tTask #"));
    ImportOutlineText(Path("in.qmx"), 0);
    ASSERT_EQ(g_SheetImportError, "");
    EXPECT_EQ(g_TaskCount, 100);
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Tasks limited to 100 in one outline row"});
}


struct OpenCase {
    const char* name;
    const char* file;
    std::string text;
    int16_t resources, expenditures;   // the file's own
};
const OpenCase kOpens[] = {
    // name, file, text, resources and expenditures the file holds
    {"Mpx", "in.mpx",
     "MPX,x\r\n40,ID,Name,Standard Rate,Cost Per Use\r\n50,1,Crew 1,$10.00/h,\r\n50,2,Fitter,$20.00/h,\r\n"
     "50,3,Skip,,$15.00\r\n60,ID,Name,Duration\r\n70,1,A,2d\r\n75,1,1\r\n",
     2, 1},
    {"Csv", "in.csv", "Description,Start Date,Duration\r\nA,3/3/2025,2\r\n", 0, 0},
    {"OutlineText", "in.qmx", "Plan\r\nA\r\n", 0, 0},
};

// Opening a file after a project with a full resource list, a description and
// its own list place: nothing of that project stays.
TEST_F(ImportStagingTest, OpeningAFileStartsACleanProject)
{
    for (const OpenCase& c : kOpens) {
        SCOPED_TRACE(c.name);
        g_ResourceCount = 100;
        for (int i = 1; i <= 100; ++i) g_Resources[static_cast<size_t>(i)].Name = FixedText("Crew " + std::to_string(i), 30);
        g_ExpenditureCount = 3;
        g_ProjectSummaries[1].Title = FixedText("Old title", kSummaryTitleWidth);
        g_ProjectSummaries[1].FieldValue1 = FixedText("Jane Doe", kSummaryFieldWidth);
        g_ProjectSummaries[1].Comments = FixedText("Old comments", kSummaryCommentsWidth);
        g_ProjectSummaries[1].Important = -1;
        g_Subprojects[1].Name = FixedText("Old name", kSubprojectNameWidth);
        g_ListPosition[1] = 2;
        WriteBytes(Path(c.file), c.text);
        ImportProjectFile(Path(c.file));
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
        EXPECT_EQ(g_ResourceCount, c.resources);
        EXPECT_EQ(g_ExpenditureCount, c.expenditures);
        const ProjectSummaryRecord summary = g_ProjectSummaries[1], fresh = DefaultProjectSummary();
        EXPECT_EQ(summary.Title, fresh.Title);
        EXPECT_EQ(summary.FieldValue1, fresh.FieldValue1);
        EXPECT_EQ(summary.Comments, fresh.Comments);
        EXPECT_EQ(summary.Important, 0);
        EXPECT_EQ(TrimRight(g_Subprojects[1].Name), "Project 1");
        EXPECT_EQ(g_ListPosition[1], 1);
        EXPECT_EQ(g_ListOrder[1], 1);
        g_CurrentTask = 1;
        if (c.resources > 0) {
            EXPECT_DOUBLE_EQ(TaskResourceCost(1), 160);   // $10 an hour, full time, 16 hours
        }
    }
}

// Added to a project of one task, a file's lists may replace the project's:
// the user is asked; an open never asks (above).
TEST_F(ImportStagingTest, AddingAFileToAProjectOfOneTaskAsksAboutTheLists)
{
    PutScheduledTask(1, "Survey", g_ProjectStartDate, 0, g_ProjectStartDate, 31, 1, 0);
    StoreSubproject(g_CurrentSubproject);
    g_ResourceCount = 1;
    g_Resources[1].Name = FixedText("Crane", kResourceNameWidth);
    services->answers = {kAnswerYes};
    ASSERT_EQ(ImportMpx("MPX,x\r\n40,ID,Name\r\n50,1,Fitter\r\n" + kHead.substr(20) + "70,1,A,1d\r\n", 1), "");
    ASSERT_FALSE(services->messages.empty());
    EXPECT_EQ(services->messages.front().title, "Please Choose");
    EXPECT_EQ(g_ResourceCount, 1);
    EXPECT_EQ(Trim(g_Resources[1].Name), "Fitter");
}

struct UnitsCase {
    const char* name;
    const char* units;
    const char* work;
    int32_t mode;
    float quantity;
    double cost;   // $10 an hour over a task of 10 days (80 hours)
};
const UnitsCase kUnits[] = {
    // name, units, work, usage mode, quantity, cost
    {"HalfTime", "0.5", "", kUsageFullTime, 0.5f, 400},
    {"Percent", "50%", "", kUsageFullTime, 0.5f, 400},
    {"WorkThatAgrees", "0.75", "60h", kUsageFullTime, 0.75f, 600},
    {"WorkInDaysThatAgrees", "2", "20d", kUsageFullTime, 2, 1600},
    {"WorkThatDoesNotAgreeIsKept", "0.5", "20h", kUsageHours, 20, 200},
};

TEST_F(ImportStagingTest, AssignmentUnitsAreAShareOfTheResourcesTime)
{
    for (const UnitsCase& c : kUnits) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ImportMpx("MPX,x\r\n40,ID,Name,Standard Rate\r\n50,1,Fitter,$10.00/h\r\n" + kHead.substr(20) +
                            "70,1,A,10d\r\n75,1," + c.units + "," + c.work + "\r\n"),
                  "");
        const TaskResourceRecord assigned = GetTaskResources(g_SubprojectFiles, 1);
        ASSERT_EQ(assigned.ResourceCount, 1);
        EXPECT_EQ(assigned.UsageMode[1], c.mode);
        EXPECT_FLOAT_EQ(assigned.Quantity[1], c.quantity);
        g_CurrentTask = 1;
        EXPECT_NEAR(TaskResourceCost(1), c.cost, 1e-6);
    }
}

TEST_F(ImportStagingTest, CostsPerUseAndAssignmentsToNoResourceAreToldInANote)
{
    // Fitter has a rate and a cost per use: the rate is kept. Skip has no rate: an expenditure.
    ASSERT_EQ(ImportMpx("MPX,x\r\n40,ID,Name,Standard Rate,Cost Per Use\r\n50,1,Fitter,$10.00/h,$30.00\r\n"
                        "50,2,Skip,,$15.00\r\n" + kHead.substr(20) +
                        "70,1,A,1d\r\n75,1,1\r\n75,2,2\r\n75,7,1\r\n70,2,B,1d\r\n75,R2,1\r\n"),
              "");
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{
                                 "1 cost per use of a resource that also has a rate was not imported.",
                                 "2 assignments naming a resource the file does not hold were not imported."}));
    g_CurrentTask = 1;
    EXPECT_DOUBLE_EQ(TaskResourceCost(1) + TaskExpenditureCost(1), 80 + 30);
    EXPECT_EQ(GetTaskResources(g_SubprojectFiles, 2).ResourceCount, 0);
}

TEST_F(ImportStagingTest, ATaskNamedAsItsOwnPredecessorIsDroppedNotTakenForALoop)
{
    const std::string files[][2] = {
        // file, text: task 1 names itself, task 2 names itself and task 1
        {"in.mpx", kHead + "70,1,A,1d,\"1\",3/3/2025\r\n70,2,B,1d,\"2,1\",3/4/2025\r\n"},
        {"in.csv", "Description,Start Date,Duration,Predecessors\r\nA,3/3/2025,1,\"1\"\r\nB,3/3/2025,1,\"2,1\"\r\n"},
    };
    for (const auto& [file, text] : files) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(OpensQuietly(file, text, 2));
        EXPECT_EQ(Slots(g_SubprojectFiles, 1)[1], 0);
        EXPECT_EQ(Slots(g_SubprojectFiles, 2)[1], 1);
        EXPECT_EQ(Slots(g_SubprojectFiles, 2)[2], 0);
    }
}

struct LengthCase {
    const char* name;
    const char* task;   // the fields after "70,1,A,": duration, predecessors, start, finish
    bool refused;
};
const LengthCase kLengths[] = {
    // name, task fields, refused
    {"DurationOf500Days", "500d,,1/6/2025,", false},
    {"DurationOf501Days", "501d,,1/6/2025,", true},
    {"StartAndFinishAYearApart", ",,1/6/2025,12/29/2025", false},
    {"StartAndFinishThreeYearsApart", ",,1/6/2025,12/29/2027", true},
    {"StartAndFinishFourCenturiesApart", ",,1/1/1700,12/31/2100", true},
};

TEST_F(ImportStagingTest, ATaskOfMoreThan500DaysIsRefusedHoweverItsLengthIsGiven)
{
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImportMpx(kHead + "70,1,A," + c.task + "\r\n"),
                  c.refused ? " Error in task entry [ 1 ]\r\nIndividual Task Duration must be\r\nless than 500 days or 4000 hours."
                            : "");
    }
}

// A name in UTF-8 behind the mark: two accented letters, the euro sign, a letter
// Windows-1252 lacks, and a Windows-1252 byte that is no UTF-8 and stays.
const std::string kMarkedName = "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xC4\x81 caf\xE9";

TEST_F(ImportStagingTest, FilesWithAUtf8MarkAreReadAsWindows1252)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string files[][2] = {
        // file, text
        {"in.mpx", mark + "MPX,x\r\n60,ID,Name,Duration\r\n70,1," + kMarkedName + ",1d\r\n"},
        {"in.csv", mark + "Description,Start Date,Duration\r\n" + kMarkedName + ",3/3/2025,1\r\n"},
        {"in.qmx", mark + "Plan\r\n" + kMarkedName + "\r\n"},
    };
    for (const auto& [file, text] : files) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(OpensQuietly(file, text, 1));
        EXPECT_EQ(TaskName(g_SubprojectFiles, 1), "Gr\xF6\xDF" "e \x80 ? caf\xE9");
    }
}

}  // namespace
}  // namespace tw::test
