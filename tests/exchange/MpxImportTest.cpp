// The MPX reader on files written by other programs, and its own mends.
#include "exchange/MpxImport.h"

#include "costs/ResourceList.h"
#include "exchange/ExchangeFixture.h"

#include <filesystem>

namespace tw::test {
namespace {

class MpxImportTest : public ExchangeTest {
protected:
    // Imports a file of the shared test data in place of the project.
    bool ImportShared(const std::string& prefix)
    {
        const std::string folder = SharedTestData("mpx");
        if (folder.empty()) return false;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind(prefix + "-", 0) != 0) continue;
            ImportMpxFile(entry.path().string(), 0);
            return true;
        }
        ADD_FAILURE() << "no file " << prefix;
        return true;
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
};

struct SharedFileCase {
    const char* file;          // name up to the date
    const char* error;         // "" when the file imports
    int tasks, rows, listEntries, assignments;
    const char* firstTask;
    int year, month, day;      // start of the first task
    int simplifiedLinks;       // told in a note; 0 when no note
};

// Task counts leave out the project's own summary line (ID 0) and summary tasks,
// which become outline rows.
const SharedFileCase kSharedFiles[] = {
    // file, error, tasks, rows, list entries, assignments, first task, start, simplified links
    {"calendar-calendars-project98", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0},
    {"calendarExceptions-2006-01-13", "", 1, 1, 3, 0, "Task One", 2005, 11, 14, 0},
    {"calendarExceptions-2013-09-02", "", 1, 1, 3, 0, "Task One", 2005, 11, 14, 0},
    {"empty-2006-03-01", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0},
    {"empty-2013-09-02", "Can't Read File - Found Invalid Format Line.", 0, 0, 0, 0, "", 0, 0, 0, 0},
    {"headertest", "Nothing To read!\r\nThe file holds no task.", 0, 0, 0, 0, "", 0, 0, 0, 0},
    {"legacy-calendarExceptions", "", 1, 1, 3, 0, "Task One", 2005, 11, 14, 0},
    {"sample-2003-01-07", "", 4, 6, 2, 2, "Second Task", 2003, 1, 7, 0},
    {"sample-2006-03-08", "", 16, 19, 2, 2, "Second Task", 2003, 1, 7, 5},
    {"sample.de", "", 16, 19, 2, 2, "Second Task", 2003, 1, 7, 5},
    {"sample1", "", 3, 4, 2, 2, "First Sub Task", 2003, 1, 1, 0},
    {"mpxpriority", "", 10, 10, 0, 0, "Do Not Level", 2005, 8, 9, 0},
    {"task-durations-project98", "", 90, 90, 0, 0, "Duration1", 2014, 10, 17, 0},
    {"task-links-project98", "", 16, 16, 0, 0, "Task 1", 2014, 10, 17, 7},
    {"task-text-project98", "", 30, 30, 0, 0, "Text1", 2014, 11, 10, 0},
    {"mpxrecurring", "", 20, 27, 0, 0, "Daily Every Day 1", 2008, 6, 16, 0},
};

TEST_F(MpxImportTest, FilesOfOtherProgramsImportOrAreRefusedWithAText)
{
    for (const SharedFileCase& c : kSharedFiles) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        if (!ImportShared(c.file)) GTEST_SKIP() << "shared test data absent";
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
        std::string note = c.simplifiedLinks == 0 ? "" :
            std::to_string(c.simplifiedLinks) + " links with another link type or a lag were imported as "
                                                "finish-to-start links.";
        EXPECT_EQ(std::count(prompts.begin(), prompts.end(), note), note.empty() ? 0 : 1);
    }
}

}  // namespace
}  // namespace tw::test
