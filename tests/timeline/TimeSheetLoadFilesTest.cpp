#include "timeline/TimelineLoadFiles.h"

#include "calendar/Calendar.h"
#include "windowmodels/Events.h"
#include "platform/RecordingSurface.h"
#include "store/RecordFile.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimelineLoadPainters.h"
#include "timeline/TimelineRows.h"

#include "TimeSheetTestSupport.h"
#include "app/WindowNames.h"

#include <filesystem>
#include <functional>

namespace tw {
namespace {

using test::kMarch3;

class TimeSheetLoadFilesTest : public test::TimeSheetTest {
protected:
    // Lift (critical) Mon slot 4 .. Tue slot 10, Crane 1; Wall Tue, Crane 0.5 and Mason 1.5;
    // Frame Wed .. Fri, Mason 1 (a task of the same name as a resource's row).
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        AddResource("Crane", 1);
        AddResource("Mason", 2);
        int16_t lift = AddTask({"Lift", 0, 0, kMarch3, 4, kMarch3 + 1, 10, 1, 7, true});
        int16_t wall = AddTask({"Wall", 0, 1, kMarch3 + 1, 0, kMarch3 + 1, 31, 1});
        int16_t frame = AddTask({"Frame", 1, 0, kMarch3 + 2, 0, kMarch3 + 4, 31, 3});
        Assign(lift, "Crane", 1);
        Assign(wall, "Crane", 0.5f);
        Assign(wall, "Mason", 1.5f);
        Assign(frame, "Mason", 1);
        Renumber();
    }

    std::string TimelineWindowFile(const char* mode, const char* key, const char* file)
    {
        g_TimelineMode = mode;
        g_CurrentView = key;
        FillTimelineGridRows(0);
        RebuildTimelineLoadFiles();
        std::string bytes = ReadBytes(Path(file));
        std::filesystem::remove(Path(file));
        return bytes;
    }

    // The chart with one unit to 100 pixels, redrawn from the load file.
    RecordingSurface& PaintedChart()
    {
        ControlState& chart = Form(kMainForm)[kTimeSheetChart];
        chart.width = static_cast<int>((g_TimelineLegendWidth + g_TimelineColumns) * 100 * kTwipsPerPixel);
        chart.height = static_cast<int>((2 + g_TimelineVisibleRows) * 100 * kTwipsPerPixel);
        auto& surface = dynamic_cast<RecordingSurface&>(CurrentServices().ControlSurface(kMainForm, kTimeSheetChart));
        surface.Scale(0, 0, g_TimelineLegendWidth + g_TimelineColumns, 2 + g_TimelineVisibleRows);
        surface.calls.clear();
        PaintTimeSheetChart(g_TimelineStartDate);
        return surface;
    }

    static std::vector<std::string> Boxes(const RecordingSurface& surface)
    {
        std::vector<std::string> boxes;
        for (const std::string& call : surface.calls)
            if (call.rfind("rect", 0) == 0 && call.size() > 3 && call.compare(call.size() - 3, 3, " w2") == 0)
                boxes.push_back(call.substr(0, call.find(' ', 5)));   // the load painter's boxes: a 2-pixel pen
        return boxes;
    }
};

// On the same project and rows, the view writes the Timeline window's files byte for byte.
TEST_F(TimeSheetLoadFilesTest, FilesMatchTheTimelineWindowsWriter)
{
    struct Row {
        const char* mode;
        const char* key;
        const char* file;
    };
    const Row rows[] = {
        // mode, view key, file written
        {"resources", kTimeSheetMonth, kDayLoadFileName},
        {"resourcesbytask", kTimeSheetMonth, kDayLoadFileName},
        {"resourcesbytask", kTimeSheetWeek, kDayLoadFileName},
        {"resourcesbytask", kTimeSheetDay, kDayLoadFileName},
        {"resources", kTimeSheetQuarter, kYearLoadFileName},
        {"resourcesbytask", kTimeSheetYear, kYearLoadFileName},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " " + row.key);
        g_TimelineStartDate = kMarch3 + 2;
        std::string expected = TimelineWindowFile(row.mode, row.key, row.file);
        ASSERT_FALSE(expected.empty());
        Enter(row.key, row.mode);
        EXPECT_EQ(expected, ReadBytes(Path(row.file)));
    }
}

// A second redraw with nothing changed writes nothing; a changed date does.
TEST_F(TimeSheetLoadFilesTest, UnchangedRedrawKeepsTheFile)
{
    Enter(kTimeSheetMonth, "resources");
    std::filesystem::remove(Path(kDayLoadFileName));
    RebuildTimeSheetLoadFiles();
    EXPECT_FALSE(std::filesystem::exists(Path(kDayLoadFileName)));
    TaskRecord lift = GetTask(g_SubprojectFiles, 1);
    lift.EndDate = kMarch3 + 2;
    PutTask(g_SubprojectFiles, 1, lift);
    RebuildTimeSheetLoadFiles();
    EXPECT_TRUE(std::filesystem::exists(Path(kDayLoadFileName)));
}

// A holiday on a task's day takes its loads off that day, though no task
// record changes: the view and the Timeline window both write their file
// again rather than keep the loads worked out before.
TEST_F(TimeSheetLoadFilesTest, HolidayTakesTheLoadsOffItsDay)
{
    const std::function<std::string()> writers[] = {
        [this] {
            Enter(kTimeSheetMonth, "resources");
            return ReadBytes(Path(kDayLoadFileName));
        },
        [this] { return TimelineWindowFile("resources", kTimeSheetMonth, kDayLoadFileName); },
    };
    for (size_t w = 0; w < std::size(writers); ++w) {
        const size_t tuesdayTen = 96 + 40;   // Crane's row is the first
        ASSERT_LT(0, DayLoadRecord::Decode(reinterpret_cast<const uint8_t*>(writers[w]().data())).Loads[tuesdayTen]) << w;
        AddHoliday(kMarch3 + 1);
        EXPECT_EQ(0, DayLoadRecord::Decode(reinterpret_cast<const uint8_t*>(writers[w]().data())).Loads[tuesdayTen]) << w;
        RemoveHoliday(kMarch3 + 1);
    }
}

// Resources by task: the rows of Frame are marked by the task, not by a row
// whose label happens to read the same; rows past the last are not painted.
TEST_F(TimeSheetLoadFilesTest, MarksFollowTheTaskNotItsName)
{
    g_TimelineStartDate = kMarch3;
    Enter(kTimeSheetMonth, "resourcesbytask");
    // Crane, 1 Lift, 2 Wall, Mason, 2 Wall, 3 Frame
    ASSERT_EQ(6, g_TimeSheetRowCount);
    RecordFile file;
    ASSERT_TRUE(file.Open(Path(kDayLoadFileName), DayLoadRecord::kLength));
    DayLoadRecord frame = file.Get<DayLoadRecord>(6);
    EXPECT_EQ(-2, frame.Loads[2 * 96 + 40]);
    EXPECT_EQ(-1, frame.Availability);
    DayLoadRecord mason = file.Get<DayLoadRecord>(4);
    EXPECT_EQ(1, mason.Loads[2 * 96 + 40]);
    EXPECT_EQ(2, mason.Availability);
}

// Day scale, hour columns from 6:00 (column 1): Crane's row holds Lift's load
// from 9:00 (Mon slot 4) to the end of the working day; the spans end where
// the loads end, the lunch break between them.
TEST_F(TimeSheetLoadFilesTest, DayLoadSpansStartAtTheFirstHourColumn)
{
    g_TimelineStartDate = kMarch3;
    Enter(kTimeSheetDay, "resources");
    RecordingSurface& surface = PaintedChart();
    double legend = g_TimelineLegendWidth * 100;
    // 9:00 is 3 columns past 6:00; lunch 12:00 to 13:00; the day ends at 17:00.
    auto x = [&](double hours) { return std::to_string(static_cast<int>(legend + hours * 100)); };
    EXPECT_EQ((std::vector<std::string>{"rect " + x(3) + ",220-" + x(6) + ",280", "rect " + x(7) + ",220-" + x(11) + ",280"}),
              Boxes(surface));
}

// A load file longer than the rows (written last by the Timeline window for
// its own rows) paints nothing past the view's last row.
TEST_F(TimeSheetLoadFilesTest, RowsPastTheLastStayBlank)
{
    g_TimelineStartDate = kMarch3;
    Enter(kTimeSheetMonth, "resources");
    ASSERT_EQ(2, g_TimeSheetRowCount);
    RecordFile file;
    ASSERT_TRUE(file.Open(Path(kDayLoadFileName), DayLoadRecord::kLength));
    DayLoadRecord busy;
    busy.Availability = 1;
    for (int s = 32; s < 64; ++s) busy.Loads[static_cast<size_t>(s)] = 1;
    for (long n = 1; n <= 5; ++n) file.Put(n, busy);
    file.Close();
    EXPECT_EQ(2u, Boxes(PaintedChart()).size());
}

// A step handled while the rows are being rebuilt meets the preset row count of
// 100 with no rows built: the writer reads no row past the table and writes
// blank records.
TEST_F(TimeSheetLoadFilesTest, PresetRowCountBeforeTheRowsAreBuilt)
{
    g_TimelineMode = "resources";
    g_CurrentView = kTimeSheetMonth;
    g_TimelineRows.clear();
    g_TimelineRowCount = 100;
    RebuildTimelineLoadFiles();
    RecordFile file;
    ASSERT_TRUE(file.Open(Path(kDayLoadFileName), DayLoadRecord::kLength));
    EXPECT_EQ(100, file.RecordCount());
    EXPECT_EQ(-1, file.Get<DayLoadRecord>(100).Availability);
}

// The project list's View > Timeline entries, and the user's way back to the list.
void EnterFromProjectList(const char* menuEntry)
{
    FireEvent(kSummaryForm, menuEntry, EventKind::Click);
}
void ReturnToProjectList() { FireEvent(kMainForm, "m1_Exit", EventKind::Click); }

// Entering the list's TimeLine view again with nothing changed shows the rows
// kept from the last entry (a marked label stays) and writes no load file.
TEST_F(TimeSheetLoadFilesTest, ListEntryWithNothingChangedKeepsRowsAndFile)
{
    for (const char* entry : {"m2_Timeline", "m2_TimelineResources", "m2_TimelineResourcesByTask"}) {
        EnterFromProjectList(entry);
        ASSERT_GE(g_TimeSheetRowLabels.size(), 2u) << entry;
        g_TimeSheetRowLabels[1] = "kept";
        const uint64_t writes = g_LoadFileWrites;
        ReturnToProjectList();
        EnterFromProjectList(entry);
        EXPECT_EQ("kept", g_TimeSheetRowLabels[1]) << entry;
        EXPECT_EQ(writes, g_LoadFileWrites) << entry;
        ReturnToProjectList();
    }
}

// Crane's loads in the list's Resources Summary after each change made between
// two entries (the changes add up, row after row): the view shows every one.
TEST_F(TimeSheetLoadFilesTest, ListEntryShowsWhatChangedSinceTheLastEntry)
{
    const int16_t frame = 3;
    struct Row {
        const char* name;
        std::function<void()> change;
        std::function<float(const DayLoadRecord&)> shown;
        float expected;
    };
    auto at = [](int day) { return [day](const DayLoadRecord& crane) { return crane.Loads[static_cast<size_t>(day * 96 + 40)]; }; };
    const Row rows[] = {
        {"the schedule moves Lift's end to Wednesday",
         [] {
             TaskRecord lift = GetTask(g_SubprojectFiles, 1);
             lift.EndDate = kMarch3 + 2;
             PutTask(g_SubprojectFiles, 1, lift);
         },
         at(2), 1},
        {"Crane is assigned to Frame", [&] { Assign(frame, "Crane", 0.5f); }, at(3), 0.5f},
        {"Thursday becomes a holiday", [] { AddHoliday(kMarch3 + 3); }, at(3), 0},
        {"Crane's units grow", [] { g_Resources[1].Quantity = 3; }, [](const DayLoadRecord& crane) { return crane.Availability; }, 3},
    };
    EnterFromProjectList("m2_TimelineResources");
    for (const Row& row : rows) {
        ReturnToProjectList();
        row.change();
        EnterFromProjectList("m2_TimelineResources");
        ASSERT_EQ("Crane", g_TimeSheetRowLabels[1]);
        RecordFile file;
        ASSERT_TRUE(file.Open(Path(kDayLoadFileName), DayLoadRecord::kLength)) << row.name;
        EXPECT_EQ(row.expected, row.shown(file.Get<DayLoadRecord>(1))) << row.name;
    }
}

// A whole-day load over a day whose working time starts at midnight ends at
// the day's right edge; a day without working time takes no width.
TEST_F(TimeSheetLoadFilesTest, MonthPositionsOfADayWithoutWorkingTime)
{
    LoadPositions positions = MonthLoadPositions(kMarch3 + 5, 3);   // Sat, Sun, Mon
    EXPECT_DOUBLE_EQ(0, positions.before[0]);
    EXPECT_DOUBLE_EQ(2, positions.before[2 * 96]);
    EXPECT_DOUBLE_EQ(3, positions.right);
}

}  // namespace
}  // namespace tw
