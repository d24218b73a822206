#include "timeline/TimelineLoadFiles.h"

#include "app/Values.h"
#include "store/Paging.h"
#include "store/RecordFile.h"
#include "timeline/TimelineRows.h"

#include "TimelineTestSupport.h"
#include "app/WindowNames.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {
namespace {

using test::kMarch3;

class TimelineLoadFilesTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        g_TaskNumberingStyle = 1;
    }

    template <class R>
    R ReadRecord(const char* file, long n)
    {
        RecordFile records;
        EXPECT_TRUE(records.Open(Path(file), R::kLength));
        return records.Get<R>(n);
    }

    static void Rebuild(const char* mode, const char* key, double left)
    {
        g_TimelineMode = mode;
        g_CurrentView = key;
        g_TimelineStartDate = left;
        FillTimelineGridRows(0);
        RebuildTimelineLoadFiles();
    }

    // Clock quarter hour of working slot k of a default working day (8:00 to 12:00, 13:00 to 17:00).
    static int ClockOf(int k) { return k < 16 ? 32 + k : 52 + (k - 16); }
};

// Month from Monday 3 March 2025, by task:
//   Lift (critical)  Mon slot 4 .. Tue slot 10   Crane 1
//   Wall             Tue slot 0 .. Tue slot 31   Crane 0.5, Mason 1.5
// Rows: Crane, Lift, Wall, Mason, Wall.
TEST_F(TimelineLoadFilesTest, DayFileOfASmallProjectByteForByte)
{
    AddResource("Crane", 1);
    AddResource("Mason", 2);
    int16_t lift = AddTask({"Lift", 0, 0, kMarch3, 4, kMarch3 + 1, 10, 1, 7, true});
    int16_t wall = AddTask({"Wall", 0, 1, kMarch3 + 1, 0, kMarch3 + 1, 31, 1});
    Assign(lift, "Crane", 1);
    Assign(wall, "Crane", 0.5f);
    Assign(wall, "Mason", 1.5f);
    Renumber();
    Rebuild("resourcesbytask", kTimeSheetMonth, kMarch3);

    DayLoadRecord expected[5];
    for (int k = 4; k < 32; ++k) expected[0].Loads[ClockOf(k)] = 1, expected[1].Loads[ClockOf(k)] = -3;
    for (int k = 0; k < 32; ++k) {
        int p = 96 + ClockOf(k);
        expected[0].Loads[p] = k <= 10 ? 1.5f : 0.5f;
        if (k <= 10) expected[1].Loads[p] = -3;
        expected[2].Loads[p] = expected[4].Loads[p] = -2;
        expected[3].Loads[p] = 1.5f;
    }
    const float availability[5] = {1, -1, -1, 2, -1};
    std::string bytes;
    for (int j = 0; j < 5; ++j) {
        expected[j].Availability = availability[j];
        uint8_t record[DayLoadRecord::kLength];
        expected[j].Encode(record);
        bytes.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    EXPECT_EQ(bytes, ReadBytes(Path(kDayLoadFileName)));
}

// The year file counts whole calendar days, weekends included, from the first of
// the left date's month; a task starting earlier counts from day 1.
TEST_F(TimelineLoadFilesTest, YearFileCountsEveryCalendarDay)
{
    AddResource("Crane", 0);
    int16_t lift = AddTask({"Lift", 0, 0, DateSerial(2025, 2, 20), 8, DateSerial(2025, 3, 10), 3, 12});
    int16_t early = AddTask({"Early", 0, 1, DateSerial(2025, 2, 1), 0, DateSerial(2025, 2, 28), 31, 20});
    Assign(lift, "Crane", 2);
    Assign(early, "Crane", 5);
    Renumber();
    Rebuild("resources", kTimeSheetQuarter, kMarch3 + 2);
    YearLoadRecord crane = ReadRecord<YearLoadRecord>(kYearLoadFileName, 1);
    EXPECT_EQ(0, crane.Loads[0]);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(2, crane.Loads[static_cast<size_t>(k)]) << k;   // 1 .. 10 March
    EXPECT_EQ(0, crane.Loads[11]);
    EXPECT_EQ(0, crane.Availability);   // maximum units 0: every load is over
    EXPECT_EQ(static_cast<uintmax_t>(YearLoadRecord::kLength), std::filesystem::file_size(Path(kYearLoadFileName)));
}

// Week from Wednesday 5 March: the file starts on Sunday the 2nd, so Monday is day 1;
// the Day scale writes day 0 only.
TEST_F(TimelineLoadFilesTest, DaysWrittenFollowTheScale)
{
    AddResource("Crane", 1);
    int16_t task = AddTask({"Lift", 0, 0, kMarch3, 0, kMarch3 + 4, 31, 5});
    Assign(task, "Crane", 1);
    Renumber();
    Rebuild("resources", kTimeSheetWeek, kMarch3 + 2);
    DayLoadRecord week = ReadRecord<DayLoadRecord>(kDayLoadFileName, 1);
    EXPECT_EQ(0, week.Loads[32]);            // Sunday
    EXPECT_EQ(1, week.Loads[96 + 32]);       // Monday 8:00
    EXPECT_EQ(0, week.Loads[96 + 48]);       // Monday 12:00, lunch
    EXPECT_EQ(1, week.Loads[5 * 96 + 66]);   // Friday 16:30
    Rebuild("resources", kTimeSheetDay, kMarch3 + 1);
    DayLoadRecord day = ReadRecord<DayLoadRecord>(kDayLoadFileName, 1);
    EXPECT_EQ(1, day.Loads[32]);
    EXPECT_EQ(0, day.Loads[96 + 32]);
}

// The image of the last file is reused: a file of fewer days written after one
// of more holds exactly what it holds when written first.
TEST_F(TimelineLoadFilesTest, ShorterFileAfterALongerOneHoldsNothingOfIt)
{
    AddResource("Crane", 1);
    int16_t task = AddTask({"Lift", 0, 0, kMarch3, 0, kMarch3 + 20, 31, 20});
    Assign(task, "Crane", 1);
    Renumber();
    const char* shorter[] = {kTimeSheetWeek, kTimeSheetDay};
    for (const char* view : shorter) {
        SCOPED_TRACE(view);
        g_LoadFileImage = {};
        g_LoadFileImageLayout = {};
        Rebuild("resources", view, kMarch3 + 1);
        const std::string first = ReadBytes(Path(kDayLoadFileName));
        Rebuild("resources", kTimeSheetMonth, kMarch3);
        ASSERT_NE(first, ReadBytes(Path(kDayLoadFileName)));
        Rebuild("resources", view, kMarch3 + 1);
        EXPECT_EQ(first, ReadBytes(Path(kDayLoadFileName)));
    }
}

// A load file of many rows goes to disk a few records at a time instead of being
// built whole in memory: what is kept between writes is a small part of the file,
// and each file holds exactly what it holds when written first, whatever files
// of other spans were written before it.
TEST_F(TimelineLoadFilesTest, LoadFileOfManyRowsIsNotKeptWholeInMemory)
{
    for (int r = 1; r <= 100; ++r) AddResource("Crew " + std::to_string(r), 1);
    Assign(AddTask({"Lift", 0, 0, kMarch3, 0, kMarch3 + 20, 31, 20}), "Crew 1", 1);
    Assign(AddTask({"Pour", 0, 1, kMarch3 + 1, 0, kMarch3 + 9, 31, 20}), "Crew 100", 0.5f);
    Renumber();
    const char* views[] = {kTimeSheetMonth, kTimeSheetDay, kTimeSheetWeek, kTimeSheetMonth};
    std::map<std::string, std::string> firstWritten;
    for (const char* view : views) {
        g_LoadFileImage = {};
        g_LoadFileImageLayout = {};
        Rebuild("resources", view, kMarch3 + 1);
        firstWritten[view] = ReadBytes(Path(kDayLoadFileName));
    }
    for (const char* view : views) {
        SCOPED_TRACE(view);
        Rebuild("resources", view, kMarch3 + 1);
        EXPECT_EQ(firstWritten[view], ReadBytes(Path(kDayLoadFileName)));
        EXPECT_LT(g_LoadFileImage.capacity() * 3, firstWritten[kTimeSheetMonth].size());
    }
}

// The day loads kept for the next step hold only the rows something falls on
// that day (of 100 rows, Crew 1 and Crew 100), each from the day's first working
// quarter hour to its last; a step of one day writes what a fresh write of that
// window writes, the first and last quarter hours of a day included.
//   March 2025   Mon 3   Tue 4   Wed 5 ... Fri 21
//   Lift         =========================  Crew 1
//   Pour                 ==========         Crew 100 (to Thu 13)
TEST_F(TimelineLoadFilesTest, KeptDayLoadsHoldOnlyTheRowsAndHoursSomethingFallsOn)
{
    struct Case {
        const char* name;
        std::function<void()> calendar;
        size_t heldQuarters;   // of a row on a working day
        int firstQuarter;      // of Wednesday, clock quarter hours
        int lastQuarter;
    };
    const Case cases[] = {
        {"standard day 8:00 to 17:00", [] {}, 36, 32, 67},
        {"24 hours", [] { test::SetStandardDay24Hours(); }, 96, 0, 95},
        {"Wednesday 0:00 to 1:00 and 22:00 to 24:00", [] { test::MakePartDay(4, test::Shifts(0, 3, 88, 95)); }, 96, 0, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.calendar();
        test::RebuildWorkTable();
        for (int r = 1; r <= 100; ++r) AddResource("Crew " + std::to_string(r), 1);
        Assign(AddTask({"Lift", 0, 0, kMarch3, 0, kMarch3 + 18, 200, 20}), "Crew 1", 1);
        Assign(AddTask({"Pour", 0, 1, kMarch3 + 1, 0, kMarch3 + 10, 200, 20}), "Crew 100", 0.5f);
        Renumber();
        Rebuild("resources", kTimeSheetMonth, kMarch3 - 1);
        Rebuild("resources", kTimeSheetMonth, kMarch3);
        const std::string stepped = ReadBytes(Path(kDayLoadFileName));
        ASSERT_EQ(31u, g_DayLoads.size());
        for (const auto& [day, loads] : g_DayLoads) EXPECT_LE(loads.values.size(), 2 * c.heldQuarters) << day;
        EXPECT_TRUE(g_DayLoads[kMarch3 + 6].values.empty());   // Sunday
        DayLoadRecord crew = ReadRecord<DayLoadRecord>(kDayLoadFileName, 1);
        EXPECT_EQ(1, crew.Loads[static_cast<size_t>(2 * 96 + c.firstQuarter)]);
        EXPECT_EQ(1, crew.Loads[static_cast<size_t>(2 * 96 + c.lastQuarter)]);
        if (c.firstQuarter > 0) {
            EXPECT_EQ(0, crew.Loads[static_cast<size_t>(2 * 96 + c.firstQuarter - 1)]);
        }
        ForgetStoredTaskLoads();
        Rebuild("resources", kTimeSheetMonth, kMarch3);
        EXPECT_EQ(stepped, ReadBytes(Path(kDayLoadFileName)));
    }
}

// The kept task loads hold each resource name once, however many tasks name
// it, and every assignment still adds to the row of its own name.
TEST_F(TimelineLoadFilesTest, KeptTaskLoadsHoldEachResourceNameOnce)
{
    AddResource("Crane", 1);
    AddResource("Mason", 2);
    for (int t = 0; t < 20; ++t) {
        int16_t task = AddTask({"Lift " + std::to_string(t), 0, static_cast<int16_t>(t), kMarch3, 0, kMarch3 + 4, 31, 5});
        Assign(task, t % 2 == 0 ? "Crane" : "Mason", 1);
        Assign(task, "Mason", 0.5f);
    }
    Renumber();
    Rebuild("resources", kTimeSheetWeek, kMarch3);
    EXPECT_EQ((std::vector<std::string>{"Crane", "Mason"}), g_StoredResourceNames.names);
    EXPECT_EQ(10, ReadRecord<DayLoadRecord>(kDayLoadFileName, 1).Loads[96 + 32]);   // Crane, Monday 8:00
    EXPECT_EQ(20, ReadRecord<DayLoadRecord>(kDayLoadFileName, 2).Loads[96 + 32]);   // Mason
}

// Marks follow the task's record, not its name: two tasks called alike mark only
// their own rows, and a task without a name marks its rows too.
TEST_F(TimelineLoadFilesTest, MarksFollowTheTaskNotItsName)
{
    AddResource("Crane", 1);
    int16_t first = AddTask({"Pour", 0, 0, kMarch3, 0, kMarch3, 31, 1});
    int16_t second = AddTask({"Pour", 0, 1, kMarch3 + 2, 0, kMarch3 + 2, 31, 1});
    int16_t unnamed = AddTask({"", 0, 2, kMarch3 + 3, 0, kMarch3 + 3, 31, 1});
    for (int16_t task : {first, second, unnamed}) Assign(task, "Crane", 1);
    Renumber();
    Rebuild("resourcesbytask", kTimeSheetMonth, kMarch3);
    ASSERT_EQ(4, g_TimelineRowCount);   // Crane, Pour, Pour, (unnamed)
    DayLoadRecord firstRow = ReadRecord<DayLoadRecord>(kDayLoadFileName, 2);
    DayLoadRecord secondRow = ReadRecord<DayLoadRecord>(kDayLoadFileName, 3);
    DayLoadRecord unnamedRow = ReadRecord<DayLoadRecord>(kDayLoadFileName, 4);
    EXPECT_EQ(-2, firstRow.Loads[32]);
    EXPECT_EQ(0, firstRow.Loads[2 * 96 + 32]);
    EXPECT_EQ(0, secondRow.Loads[32]);
    EXPECT_EQ(-2, secondRow.Loads[2 * 96 + 32]);
    EXPECT_EQ(-2, unnamedRow.Loads[3 * 96 + 32]);
    EXPECT_EQ(-1, unnamedRow.Availability);
}

// The year file sums the edited subproject only, whatever window opened a dialog
// last; the project list's timeline (its summary subproject, after the last real
// one, edited) sums every real subproject.
TEST_F(TimelineLoadFilesTest, YearFileSumsBySummaryMode)
{
    AddResource("Crane", 1);
    Assign(AddTask({"First", 0, 0, kMarch3, 0, kMarch3, 31, 1}), "Crane", 1);
    Renumber();   // stored as subproject 1
    g_SubprojectCount = 2;
    g_CurrentSubproject = 2;
    g_TaskCount = 0;
    Assign(AddTask({"Second", 0, 0, kMarch3 + 1, 0, kMarch3 + 1, 31, 1}), "Crane", 1);
    StoreSubproject(g_CurrentSubproject);
    struct Row {
        const char* name;
        const char* summaryMode;
        int16_t current;
        float march3, march4;
    } rows[] = {
        {"DetailScheduleSumsItsOwnTasks", "single", 2, 0, 1},
        {"ProjectListTimelineSumsEveryProject", "summary", 3, 1, 1},
        {"SummaryModeOnARealSubprojectSumsItsOwn", "summary", 2, 0, 1},
    };
    g_CallerForm = kSummaryForm;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_SummaryMode = row.summaryMode;
        g_CurrentSubproject = row.current;
        LoadSubproject(g_CurrentSubproject);
        Rebuild("resources", kTimeSheetYear, kMarch3);
        YearLoadRecord crane = ReadRecord<YearLoadRecord>(kYearLoadFileName, 1);
        EXPECT_EQ(row.march3, crane.Loads[3]);
        EXPECT_EQ(row.march4, crane.Loads[4]);
        EXPECT_EQ(row.current == 2 ? 1 : 0, g_TaskCount);   // the edited subproject is loaded again
    }
}

TEST_F(TimelineLoadFilesTest, TasksModeWritesNothing)
{
    WriteBytes(Path(kDayLoadFileName), "old");
    Rebuild("tasks", kTimeSheetMonth, kMarch3);
    EXPECT_EQ("old", ReadBytes(Path(kDayLoadFileName)));
    EXPECT_FALSE(std::filesystem::exists(Path(kYearLoadFileName)));
}

TEST_F(TimelineLoadFilesTest, NoRowsLeaveAnEmptyFile)
{
    WriteBytes(Path(kYearLoadFileName), std::string(YearLoadRecord::kLength, 'x'));
    Rebuild("resources", kTimeSheetYear, kMarch3);
    EXPECT_EQ(0u, std::filesystem::file_size(Path(kYearLoadFileName)));
}

// The window's set-up presets a hundred rows before the rows are rebuilt; a
// click handled while the rebuild yields writes the load files from a table
// that still holds two: those two are written, the others name no resource.
TEST_F(TimelineLoadFilesTest, RowCountAboveTheRowTableReadsOnlyTheHeldRows)
{
    struct Row {
        const char* name;
        const char* mode;
        const char* view;
    } const rows[] = {
        {"ResourcesByDay", "resources", kTimeSheetMonth},
        {"ResourcesByYear", "resources", kTimeSheetYear},
    };
    AddResource("Crane", 1);
    AddResource("Mason", 2);
    Renumber();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rebuild(row.mode, row.view, kMarch3);
        ASSERT_EQ(3u, g_TimelineRows.size());
        SetTimelineGeometry();
        ASSERT_EQ(100, g_TimelineRowCount);
        EXPECT_GT(g_TimelineRows.size(), 100u) << "the rows counted are held";
        g_TimelineRows.resize(3);   // as a table filled by an older rebuild
        RebuildTimelineLoadFiles();
        if (std::string(row.view) == kTimeSheetMonth) {
            EXPECT_EQ(100u * DayLoadRecord::kLength, std::filesystem::file_size(Path(kDayLoadFileName)));
            EXPECT_FLOAT_EQ(2, ReadRecord<DayLoadRecord>(kDayLoadFileName, 2).Availability);
            EXPECT_FLOAT_EQ(-1, ReadRecord<DayLoadRecord>(kDayLoadFileName, 3).Availability);
        } else {
            EXPECT_EQ(100u * YearLoadRecord::kLength, std::filesystem::file_size(Path(kYearLoadFileName)));
        }
    }
}

}  // namespace
}  // namespace tw
