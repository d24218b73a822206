// Damaged and hostile files for each reader: every one ends in an error text and
// leaves the open project exactly as it was (tasks, rows, lists, calendar).
#include "costs/ResourceList.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"

#include "LargeFiles.h"

namespace tw::test {
namespace {

// Chooses which import function Import calls and which global error text it then returns.
enum class Reader { Mpx, Csv, Outline };

// One parameter row: bytes are written to a file as they stand and fed to the chosen reader, which
// must refuse them.
struct HostileCase {
    const char* name;
    Reader reader;
    std::string bytes;
    const char* error;   // the start of the error text
};

// Concatenates line the given number of times; zero or a negative count gives an empty string. It
// builds the ten-thousand-line files below.
std::string Repeat(const std::string& line, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// A header followed by a 60 task-table line that names the fields. The 70 task lines appended to
// it are read against those columns, while cases without it test the reader's own checks of the
// table.
const std::string kMpxHead = "MPX,Other Program,4.0,ANSI\r\n60,ID,Name,Duration,Predecessors,Start,Finish\r\n";
const std::string kCsvHead = "Description,Start Date,End Date,Predecessors\r\n";
// The explicit length is needed because the literal holds NUL bytes; building the string from the
// bare literal would stop at the first of them.
const std::string kJunk("\x01\x00\xff\xfeMPX,\x00\x00\x13\x37,70,\x80\x81", 17);

// Every row is expected to fail. The checks cover empty and truncated input, binary bytes, numbers
// too large to hold, durations over the 500-day limit, wrong delimiters, circular links and line
// or task counts past a limit (10000 CSV tasks against 200).
const HostileCase kCases[] = {
    // name, reader, bytes, error
    {"MpxEmpty", Reader::Mpx, "", "Can't Read File - It Is Not An MPX File."},
    {"MpxTruncatedHeader", Reader::Mpx, "MP", "Can't Read File - It Is Not An MPX File."},
    {"MpxBinaryJunk", Reader::Mpx, kJunk, "Can't Read File - It Is Not A Text File."},
    {"MpxNoTaskTable", Reader::Mpx, "MPX,x,4.0\r\n70,1,A,1d\r\n", "Error Importing Task 1\r\nProblem : Invalid Task ID"},
    {"MpxTruncatedTaskLine", Reader::Mpx, kMpxHead + "70,1,Dig,1d,,3/", "Error Importing Task 1\r\nProblem : Invalid Start"},
    {"MpxHugeId", Reader::Mpx, kMpxHead + "70,99999999999999999999,Dig,1d\r\n", "Error Importing Task 1"},
    {"MpxHugeDuration", Reader::Mpx, kMpxHead + "70,1,Dig,1e300d\r\n", "Error Importing Task 1\r\nProblem : Invalid Duration"},
    {"MpxLongDuration", Reader::Mpx, kMpxHead + "70,1,Dig,501d\r\n", " Error in task entry [ 1 ]"},
    {"MpxWrongDelimiter", Reader::Mpx, "MPX;x;4.0\r\n60,ID,Name\r\n70,1,Dig\r\n", "Nothing To read!"},
    {"MpxUnreadableStart", Reader::Mpx, kMpxHead + "70,1,Dig,1d,,32/13/2020\r\n", "Error Importing Task 1\r\nProblem : Invalid Start"},
    {"MpxUnreadableFinish", Reader::Mpx, kMpxHead + "70,1,Dig,1d,,3/3/2025,soon\r\n", "Error Importing Task 1\r\nProblem : Invalid Finish"},
    {"MpxLetterPredecessor", Reader::Mpx, kMpxHead + "70,1,Dig,1d,\"x\"\r\n", "Error Importing Task 1\r\nProblem : Invalid Predecessors"},
    {"MpxTaskTableWithoutName", Reader::Mpx, "MPX,x\r\n60,ID,Duration\r\n70,1,1d\r\n", "Can't Read File - Found Invalid Format Line."},
    {"MpxOnlyTheProjectLineInATableWithoutName", Reader::Mpx, "MPX,x\r\n60,ID,Duration\r\n70,0,0d\r\n", "Nothing To read!\r\nThe file holds no task."},
    {"MpxOnlyTheProjectLineByUniqueId", Reader::Mpx, "MPX,x\r\n61,98,40\r\n70,0,0d\r\n", "Nothing To read!\r\nThe file holds no task."},
    {"MpxBadResource", Reader::Mpx, "MPX,x\r\n40,ID,Name\r\n50,one,Crane\r\n", "Error Importing Resource1"},
    {"MpxCircularLinks", Reader::Mpx, kMpxHead + "70,1,Dig,1d,\"2\"\r\n70,2,Pour,1d,\"1\"\r\n", "Import Terminated.\r\nThe links of task"},
    {"MpxTenThousandJunkLines", Reader::Mpx, "MPX,x\r\n" + Repeat("99,zzz,\"\r\n", 10000), "Nothing To read!"},
    {"CsvEmpty", Reader::Csv, "", "The file cannot be accepted.\r\nRequired Field 'Description'"},
    {"CsvBinaryJunk", Reader::Csv, kJunk, "Import Terminated.\r\nThe file is not a text file."},
    {"CsvNoStartColumn", Reader::Csv, "Description,End Date\r\nDig,3/3/2025\r\n", "The file cannot be accepted.\r\nRequired Field 'Start Date'"},
    {"CsvHeaderOnly", Reader::Csv, kCsvHead + "\r\n\r\n", "Import Terminated.\r\nThe file holds no task."},
    {"CsvBlankField", Reader::Csv, kCsvHead + "Dig, ,3/4/2025,\"\"\r\n", "Import Terminated at Task # 1\r\nInvalid Line - Blank Data Item"},
    {"CsvEndBeforeStart", Reader::Csv, kCsvHead + "Dig,3/4/2025,3/3/2025,\"\"\r\n", "Import Terminated at Task # 1\r\nCannot Set End before Start"},
    {"CsvEndTooLate", Reader::Csv, kCsvHead + "Dig,3/4/2025,3/4/2029,\"\"\r\n", "Import Terminated at Task # 1\r\nDuration >500 days"},
    {"CsvHugeDuration", Reader::Csv, "Description,Start Date,Duration\r\nDig,3/4/2025,99999999999999999999\r\n", "Import Terminated at Task # 1\r\nDuration >500 days"},
    {"CsvDurationBeyondADouble", Reader::Csv, "Description,Start Date,Duration\r\nDig,3/4/2025,1" + std::string(400, '0') + "\r\n", "Import Terminated at Task # 1\r\nDuration >500 days"},
    {"CsvLetterDuration", Reader::Csv, "Description,Start Date,Duration\r\nDig,3/4/2025,abc\r\n", "Import Terminated at Task # 1\r\nDuration <0"},
    {"CsvNoEndNorDuration", Reader::Csv, "Description,Start Date\r\nDig,3/4/2025\r\n", "Import Terminated at Task # 1\r\nMissing both"},
    {"CsvUnreadableStart", Reader::Csv, kCsvHead + "Dig,someday,3/4/2025,\"\"\r\n", "Import Terminated at Task # 1\r\nInvalid Start Date"},
    {"CsvWrongDelimiter", Reader::Csv, "Description;Start Date;End Date\r\nDig;3/3/2025;3/4/2025\r\n", "The file cannot be accepted."},
    {"CsvTenThousandLines", Reader::Csv, kCsvHead + Repeat("Dig,3/3/2025,3/4/2025,\"\"\r\n", 10000), "Import Terminated.\r\nFile Has More Than The 200 Tasks"},
    {"CsvCircularLinks", Reader::Csv, kCsvHead + "Dig,3/3/2025,3/4/2025,\"2\"\r\nPour,3/3/2025,3/4/2025,\"1\"\r\n", "Import Terminated.\r\nThe links of task"},
    {"OutlineEmpty", Reader::Outline, "", "File Not Read - The File Holds No Outline Item."},
    {"OutlineNameOnly", Reader::Outline, "Plan\r\n\r\n\t\r\n", "File Not Read - The File Holds No Outline Item."},
    {"OutlineBinaryJunk", Reader::Outline, kJunk, "File Not Read - It Is Not A Text File."},
};

// An import over an open project, and what of that project an import may change.
class ImportOverProjectTest : public ExchangeTest {
protected:
    // The open project: two linked tasks, a resource and the default week.
    void BuildProject()
    {
        // Two tasks on consecutive days, the second linked to the first. This way the task, link
        // and row records in Snapshot all hold data a failed import could overwrite.
        const double monday = DateSerial(2025, 3, 3);
        PutScheduledTask(1, "Survey", monday, 0, monday, 31, 1, 0);
        PutScheduledTask(2, "Build", monday + 1, 0, monday + 2, 15, 1, 16, {1});
        g_ResourceCount = 1;
        g_Resources[1].Name = FixedText("Crane", kResourceNameWidth);
        // The project is stored and then marked clean. An import that sets the dirty flag or
        // rewrites any compared record therefore changes Snapshot.
        StoreSubproject(g_CurrentSubproject);
        g_ProjectDirty = 0;
    }
    // Folds the counts, the dirty flag, the day's slot count, the seven weekday flags and the raw
    // bytes of the first three task, link, row and store-task records into one string. Two equal
    // strings are what these tests take as an unchanged project.
    std::string Snapshot()
    {
        std::string state = std::to_string(g_TaskCount) + "/" + std::to_string(g_RowsInUse) + "/" +
                            std::to_string(g_SubprojectCount) + "/" + std::to_string(g_ResourceCount) + "/" +
                            std::to_string(g_ExpenditureCount) + "/" + std::to_string(g_ProjectDirty) + "/" +
                            std::to_string(g_StdDaySlots);
        // Weekdays are read from index 1 to 7; index 0 is not compared.
        for (int day = 1; day <= 7; ++day) state += std::to_string(g_WeekdayCalendar[static_cast<size_t>(day)].NonWorkingFlag);
        return state + RawRecords(g_SubprojectFiles.tasks, 3) + RawRecords(g_SubprojectFiles.links, 3) +
               RawRecords(g_SubprojectFiles.rows, 3) + RawRecords(g_StoreFiles.tasks, 3);
    }
    // Imports the file at path in place of the project: the error text.
    static std::string Import(Reader reader, const std::string& path)
    {
        // Every reader is called with 0 as its second argument and only its own error global is
        // read afterwards. A refusal must therefore be reported there, not through a message.
        switch (reader) {
        case Reader::Mpx: ImportMpxFile(path, 0); return g_MpxImportError;
        case Reader::Csv: ImportCsvTasks(path, 0); return g_CsvImportError;
        case Reader::Outline: ImportOutlineText(path, 0); return g_SheetImportError;
        }
        // Reached only by a value outside the three enumerators.
        return "";
    }
};

// Combines the project fixture with one HostileCase per instantiated test.
class HostileInputTest : public ImportOverProjectTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileInputTest, EndsInAnErrorTextAndChangesNothing)
{
    const HostileCase& c = GetParam();
    BuildProject();
    const std::string before = Snapshot();
    const std::string path = Path("input.txt");
    WriteBytes(path, c.bytes);
    const std::string error = Import(c.reader, path);
    // Only the start of the error is compared. substr from position 0 never throws, so an error
    // shorter than the expected text comes out whole and fails the comparison.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
    EXPECT_EQ(Snapshot(), before);
    // Refusals are returned as text; any message box the reader showed would appear here and fail
    // the test.
    EXPECT_TRUE(services->messages.empty());
}

// Each case's name becomes the test's suffix, so the names must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Readers, HostileInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file far larger than any file of its kind is refused from its size,
// unread, one whose start shows already that it is none (a NUL, a first line
// no such file begins with) there, and one with a line longer than any such
// file has once that much of the line is read: a disk image of zeros costs
// what a short file does. Each is said in the import's own words, with the
// figure where there is one, and the open project stays as it was.
TEST_F(ImportOverProjectTest, FilesFarLargerThanAnyImportAreRefusedAsSoonAsThatShows)
{
    // Per the messages, the MPX reader reads at most 64 MiB and the CSV and outline readers 16
    // MiB. A gigabyte file is refused from its size alone.
    const std::string mpxTooLarge = "Can't Read File - It Is Too Large.\r\nIt is 1073741824 bytes long; at most 67108864 bytes are read.";
    const std::string notAnMpxFile = "Can't Read File - It Is Not An MPX File.\r\nIts line ";
    const std::string importTooLarge = "Import Terminated.\r\nIt is 1073741824 bytes long; at most 16777216 bytes are read.";
    const std::string importLine = "Import Terminated.\r\nIts line ";
    // The line limit is 1 MiB, so a 4 MiB run of x without a line break is refused after its first
    // MiB is read.
    const std::string longerThan = " is longer than 1048576 characters.";
    struct Case {
        const char* name;
        Reader reader;
        LargeFileRecord file;
        std::string error;
    } const cases[] = {
        {"MpxGigabyteOfZeros", Reader::Mpx, {"", kGigabyte, '\0'}, mpxTooLarge},
        {"MpxHeadThenAHole", Reader::Mpx, {kMpxHead, kGigabyte, '\0'}, mpxTooLarge},
        {"MpxZerosWithinTheSize", Reader::Mpx, {"", 32 * kMegabyte, '\0'}, "Can't Read File - It Is Not A Text File."},
        {"MpxOtherTextWithinTheSize", Reader::Mpx, {"Minutes of the site meeting\r\n", 4 * kMegabyte, 'x'},
         "Can't Read File - It Is Not An MPX File."},
        {"MpxEndlessLineOfX", Reader::Mpx, {"", 4 * kMegabyte, 'x'}, notAnMpxFile + "1" + longerThan},
        {"MpxHeadThenAnEndlessLine", Reader::Mpx, {kMpxHead, 4 * kMegabyte, 'x'}, notAnMpxFile + "3" + longerThan},
        {"CsvGigabyteOfZeros", Reader::Csv, {"", kGigabyte, '\0'}, importTooLarge},
        {"CsvZerosWithinTheSize", Reader::Csv, {"", 8 * kMegabyte, '\0'}, "Import Terminated.\r\nThe file is not a text file."},
        {"CsvHeaderWithoutItsFieldsWithinTheSize", Reader::Csv, {"Name,When\r\n", 4 * kMegabyte, 'x'},
         "The file cannot be accepted.\r\nRequired Field 'Description' is missing in the first line.\r\nPlease see "
         "the Help file for details."},
        {"CsvHeadThenAnEndlessLine", Reader::Csv, {kCsvHead, 4 * kMegabyte, 'x'}, importLine + "2" + longerThan},
        {"OutlineGigabyteOfZeros", Reader::Outline, {"", kGigabyte, '\0'}, importTooLarge},
        {"OutlineZerosWithinTheSize", Reader::Outline, {"Plan\r\n", 8 * kMegabyte, '\0'},
         "File Not Read - It Is Not A Text File."},
        {"OutlineNameThenAnEndlessLine", Reader::Outline, {"Plan\r\n\t", 4 * kMegabyte, 'x'}, importLine + "2" + longerThan},
    };
    // The project is built once and before is taken once. Every case must leave it unchanged, so a
    // change made by one case also fails each later case.
    BuildProject();
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites the same input.txt, replacing the previous case's file.
        WriteLargeFile(Path("input.txt"), c.file);
        EXPECT_EQ(c.error, Import(c.reader, Path("input.txt")));
        EXPECT_EQ(before, Snapshot());
        EXPECT_TRUE(services->messages.empty());
    }
}

}  // namespace
}  // namespace tw::test
