// Putting an imported subproject in place: the lists, the calendar, the limits,
// the appended subproject, and what a file brings that a project cannot hold.
#include "exchange/ImportStaging.h"

#include "costs/ResourceList.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"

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
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"1 link with another link type or a lag was imported as "
                                                      "finish-to-start link."});
}

TEST_F(ImportStagingTest, SummaryTasksBecomeOutlineRows)
{
    const std::string text = "MPX,x\r\n60,ID,Name,Outline Level,Duration\r\n70,1,Phase,1,20d\r\n70,2,Dig,2,2d\r\n"
                             "70,3,Pour,2,3d\r\n70,4,Cure,1,1d\r\n";
    ASSERT_EQ(ImportMpx(text), "");
    ASSERT_EQ(g_TaskCount, 3);
    EXPECT_EQ(TrimRight(GetRow(g_SubprojectFiles, 1).Label), "Phase");
    EXPECT_EQ(GetRow(g_SubprojectFiles, 2).Level, 2);
    EXPECT_EQ(TaskName(g_SubprojectFiles, 1), "Dig");
    EXPECT_EQ(GetTask(g_SubprojectFiles, 1).Row, 1);
    EXPECT_EQ(GetTask(g_SubprojectFiles, 3).DurationDays, 1);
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
                        kHead.substr(20) + "70,1,A,1d\r\n"),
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
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"File Not Fully Read - Too Many Entries.", "Tasks limited to 200",
                                                       "Outlines limited to 200"}));
}

}  // namespace
}  // namespace tw::test
