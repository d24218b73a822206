// The MPX reader on files written by other programs, and its own mends.
#include "exchange/MpxImport.h"

#include "costs/Costs.h"
#include "costs/ResourceList.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/MpxExport.h"
#include "exchange/MpxTestReader.h"

#include <filesystem>

namespace tw::test {
namespace {

class MpxImportTest : public ExchangeTest {
protected:
    // Imports a file of the shared test data in place of the project; its text,
    // or "" when the shared test data is absent.
    std::string ImportShared(const std::string& prefix)
    {
        const std::string folder = SharedTestData("mpx");
        if (folder.empty()) return "";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind(prefix + "-", 0) != 0) continue;
            ImportMpxFile(entry.path().string(), 0);
            return ReadBytes(entry.path().string());
        }
        ADD_FAILURE() << "no file " << prefix;
        return "";
    }
    int AssignmentCount()
    {
        int count = 0;
        for (long n = 1; n <= g_TaskCount; ++n) {
            TaskResourceRecord record = GetTaskResources(g_SubprojectFiles, n);
            count += record.ResourceCount + record.ExpenditureCount;
        }
        return count;
    }
    static long RecordOf(const std::string& name)
    {
        for (long n = 1; n <= g_TaskCount; ++n)
            if (TaskName(g_SubprojectFiles, n) == name) return n;
        return 0;
    }

    // Each task of the file that became a task here costs what the file says,
    // less the costs per use of resources with a rate, which the note names,
    // and is as far complete as the file says (to the whole percent).
    void ExpectCostsAndProgressOf(const std::string& text)
    {
        const MpxTestFile file = ReadMpxForTest(text);
        g_CurrentTask = 1;
        for (const MpxTestFile::Task& line : file.tasks) {
            const std::string name = line.fields.count(1) ? line.fields.at(1) : "";
            const long n = RecordOf(name.substr(0, kTaskNameWidth));
            if (line.fields.count(90) && line.fields.at(90) == "0") continue;   // the project's own line
            if (n == 0) continue;                                               // a summary: an outline row here
            SCOPED_TRACE(name);
            double dropped = 0;
            for (const MpxTestFile::Assignment& a : line.assignments)
                if (const MpxTestFile::Resource* r = file.FindResource(a.resource); r && r->rate != 0) dropped += r->perUse * a.units;
            if (line.fields.count(30)) {
                const std::optional<double> cost = mpxtest::Amount(file, line.fields.at(30));
                ASSERT_TRUE(cost.has_value()) << line.fields.at(30);
                const int16_t task = static_cast<int16_t>(n);
                EXPECT_NEAR(TaskResourceCost(task) + TaskExpenditureCost(task), *cost - dropped, 0.005);
            }
            if (line.fields.count(44) && !line.fields.at(44).empty()) {
                std::string percent = line.fields.at(44);
                percent.pop_back();   // the "%"
                const double expected = mpxtest::Number(percent, file.decimal).value_or(-1);
                EXPECT_NEAR(GetTaskResources(g_SubprojectFiles, n).PercentComplete, expected, 0.5);
            }
        }
    }
};

struct SharedFileCase {
    const char* file;          // name up to the date
    const char* error;         // "" when the file imports
    int tasks, rows, listEntries, assignments;
    const char* firstTask;
    int year, month, day;      // start of the first task
    int simplifiedLinks;       // told in a note; 0 when no note
    int costsPerUse;           // costs per use of resources with a rate, told in a note
    int moved;                 // tasks the schedule moves from the file's dates, told in a note
};

// Task counts leave out the project's own summary line (ID 0) and summary tasks,
// which become outline rows holding the tasks under them.
const SharedFileCase kSharedFiles[] = {
    // file, error, tasks, rows, list entries, assignments, first task, start, simplified links, costs per use, moved
    {"calendar-calendars-project98", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0},
    {"calendarExceptions-2006-01-13", "", 1, 1, 3, 0, "Task One", 2005, 11, 14, 0, 0, 0},
    {"calendarExceptions-2013-09-02", "", 1, 1, 3, 0, "Task One", 2005, 11, 14, 0, 0, 0},
    {"empty-2006-03-01", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0},
    {"empty-2013-09-02", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0},
    {"headertest", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0},
    {"legacy-calendarExceptions", "", 1, 1, 3, 0, "Task One", 2005, 11, 14, 0, 0, 0},
    {"sample-2003-01-07", "", 4, 2, 2, 2, "Second Task", 2003, 1, 7, 0, 2, 0},
    {"sample-2006-03-08", "", 16, 3, 2, 2, "Second Task", 2003, 1, 7, 5, 2, 4},
    {"sample.de", "", 16, 3, 2, 2, "Second Task", 2003, 1, 7, 5, 2, 5},
    {"sample1", "", 3, 1, 2, 2, "First Sub Task", 2003, 1, 1, 0, 0, 2},
    {"mpxpriority", "", 10, 10, 0, 0, "Do Not Level", 2005, 8, 9, 0, 0, 0},
    {"task-durations-project98", "", 90, 90, 0, 0, "Duration1", 2014, 10, 17, 0, 0, 0},
    {"task-links-project98", "", 16, 16, 0, 0, "Task 1", 2014, 10, 17, 7, 0, 6},
    {"task-text-project98", "", 30, 30, 0, 0, "Text1", 2014, 11, 10, 0, 0, 0},
    {"mpxrecurring", "", 20, 7, 0, 0, "Daily Every Day 1", 2008, 6, 16, 0, 0, 0},
};

TEST_F(MpxImportTest, FilesOfOtherProgramsImportOrAreRefusedWithAText)
{
    for (const SharedFileCase& c : kSharedFiles) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        const std::string text = ImportShared(c.file);
        if (text.empty()) GTEST_SKIP() << "shared test data absent";
        EXPECT_EQ(g_MpxImportError, c.error);
        std::vector<std::string> prompts = TakePrompts();
        if (*c.error != '\0') {
            EXPECT_EQ(g_TaskCount, 0);
            continue;
        }
        EXPECT_EQ(g_TaskCount, c.tasks);
        EXPECT_EQ(g_RowsInUse, c.rows);
        EXPECT_EQ(g_ResourceCount + g_ExpenditureCount, c.listEntries);
        EXPECT_EQ(AssignmentCount(), c.assignments);
        EXPECT_EQ(TaskName(g_SubprojectFiles, 1), c.firstTask);
        EXPECT_EQ(GetTask(g_SubprojectFiles, 1).StartDate, DateSerial(c.year, c.month, c.day));
        std::vector<std::string> notes;
        if (c.simplifiedLinks != 0)
            notes.push_back(std::to_string(c.simplifiedLinks) +
                            " links with another link type or a lag were imported as finish-to-start links.");
        if (c.costsPerUse != 0)
            notes.push_back(std::to_string(c.costsPerUse) +
                            " costs per use of resources that also have a rate were not imported.");
        if (c.moved != 0)
            notes.push_back(std::to_string(c.moved) + " tasks were moved by the schedule from the dates the file gives.");
        EXPECT_EQ(prompts, notes);
        ExpectCostsAndProgressOf(text);
    }
}

// Read in and written out again, each summary of a file ends with the last of
// its tasks, also where that is a milestone placed after a break.
TEST_F(MpxImportTest, FilesOfOtherProgramsExportWithSummariesEndingAtTheirLastTask)
{
    for (const SharedFileCase& c : kSharedFiles) {
        if (*c.error != '\0') continue;
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        if (ImportShared(c.file).empty()) GTEST_SKIP() << "shared test data absent";
        ASSERT_EQ(g_MpxImportError, "");
        const MpxTestFile exported = ReadMpxForTest(MpxText());
        EXPECT_EQ(exported.problems, std::vector<std::string>{});
        EXPECT_EQ(SummariesNotEndingWithTheirTasks(exported), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tw::test
