// The Project Data text report of a small two-subproject plan, against
// reference texts in tests/data/reports/textreports/, for a table of its
// include boxes, scope and destination; and the cutting of notes into lines.
#include "costs/AssignmentFields.h"
#include "reports/builders/ProjectDataReport.h"

#include "ReportProjectFixture.h"

#include <fstream>
#include <sstream>

namespace tw {
namespace {

using test::kMonday;
using test::ReportProjectTest;

// Fixture for the Project Data report. Its plan has two subprojects: "Site" with three tasks on
// two outline rows, and "Roof" with one task on one row.
class ProjectDataReportTest : public ReportProjectTest {
protected:
    // The base SetUp runs first, and LoadCurrent runs only after every task, note, link and row
    // record has been put.
    void SetUp() override
    {
        ReportProjectTest::SetUp();
        // Set before any task is stored, so every task below is put under this day length.
        g_StdDaySlots = 32;
        MakeProjects({"Site", "Roof"});
        PutStoredTask(1, 1, {.name = "Dig the footings", .start = kMonday, .end = kMonday + 1, .durationDays = 2,
                             .critical = true, .resources = {"Crew"}, .expenditures = {"Gravel"}});
        // Fills expenditure entry 1 of task 1 of Site with quantity 3 and the money record {12,
        // 5}.
        PutExpenditure(1, 1, 3, {12, 5});
        PutStoredTask(1, 2, {.name = "Pour", .start = kMonday + 2, .end = kMonday + 2});
        // The note holds a CR LF pair, which the report's note cutting turns into two lines
        // ("Use", "mix").
        PutNotes(g_StoreFiles, StoreRecord(1, 2), {"Use\r\nmix"});
        // Links: slots 2 and 4 of task 3 hold task 1 and the roof's first task.
        PutStoredTask(1, 3, {.name = "Sign off the footings and the pour", .start = kMonday + 3,
                             .end = kMonday + 3, .durationDays = 0});
        // LinksTo places its values from slot 1 on: 0 in slot 1, 1 in slot 2, 0 in slot 3 and the
        // cross-subproject record number in slot 4.
        PutLinks(g_StoreFiles, StoreRecord(1, 3), LinksTo({0, 1, 0, static_cast<int16_t>(kStoreBlock + StoreRecord(2, 1))}));
        // Task 3 moves onto row 1, which raises Site's RowCount to at least 2 so that both
        // labelled rows are counted.
        MoveToRow(1, 3, 1);
        PutRows(1, {"Ground works", "Hand over"});
        PutStoredTask(2, 1, {.name = "Tile", .start = kMonday, .end = kMonday});
        PutRows(2, {"Roof"});
        LoadCurrent();
    }
    // The k-th value of the list goes into Slot[k], starting at k = 1; Slot[0] and slots past the
    // list keep the record's default values.
    static TaskLinksRecord LinksTo(std::initializer_list<int16_t> slots)
    {
        TaskLinksRecord links;
        size_t k = 1;
        for (int16_t value : slots) links.Slot[k++] = value;
        return links;
    }
    // Reads the stored task, changes its Row and writes it back. RowCount only grows to row + 1
    // and is never lowered.
    static void MoveToRow(int16_t s, int16_t t, int16_t row)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.Row = row;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
        g_Subprojects[s].RowCount = std::max<int16_t>(g_Subprojects[s].RowCount, static_cast<int16_t>(row + 1));
    }
    // Writes the labels as records 1, 2, … of subproject s in list order. Each row is at level 1,
    // with D1 equal to its own number and its label fixed at 60 characters.
    static void PutRows(int16_t s, std::initializer_list<const char*> labels)
    {
        int16_t r = 0;
        for (const char* label : labels) {
            OutlineRowRecord row;
            row.Level = 1;
            row.D1 = ++r;
            row.Label = FixedText(label, 60);
            PutRow(g_StoreFiles, StoreRecord(s, r), row);
        }
    }
    // Reads expenditure entry 1, overwrites its quantity and cost, and stores it again. It then
    // sets quantity and load for slot 1 through the same AssignmentFields object.
    static void PutExpenditure(int16_t s, int16_t t, float quantity, MoneyRecord cost)
    {
        AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
        ResourceRecord entry = slots.Entry(EntryKind::Expenditure, 1);
        entry.Quantity = quantity;
        entry.Cost = cost;
        slots.SetEntry(EntryKind::Expenditure, 1, entry);
        slots.SetQuantity(1, 1);
        slots.SetLoad(1, 0.5f);
    }
    // Reads the reference file in binary so its line ends arrive unchanged. A file that cannot be
    // opened yields an empty string, and the comparison then fails.
    static std::string Reference(const std::string& name)
    {
        std::ifstream in(std::string(TW_TEST_DATA) + "/reports/textreports/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

// One report run. `includes` switches the headcount, notes, predecessors and expenditures boxes
// together.
struct DataCase {
    const char* reference;
    bool all, screen, includes, summary, pageBreak;
};

const DataCase kCases[] = {
    {"data-screen-current-all-boxes.txt", false, true, true, true, false},
    {"data-file-all-page-breaks.txt", true, false, false, true, true},
    {"data-screen-current-no-boxes.txt", false, true, false, false, false},
};

TEST_F(ProjectDataReportTest, WritesTheReferenceTexts)
{
    for (const DataCase& c : kCases) {
        std::string text;
        TextReportSettings settings;
        settings.allSubprojects = c.all;
        settings.toScreen = c.screen;
        settings.title = "  Data of the plant  ";
        settings.today = kMonday;
        settings.taskId = [](int16_t record) { return "1." + std::to_string(record); };
        settings.rowWbs = [](int16_t record) { return "W" + std::to_string(record); };
        settings.storedTaskId = [](long record) { return "S" + std::to_string(record); };
        settings.headcount = settings.notes = settings.predecessors = settings.expenditures = c.includes;
        settings.summaryLine = c.summary;
        settings.pageBreak = c.pageBreak;
        // Every line gets a single LF, so the text matches a reference only if the reference ends
        // each line that way.
        settings.writeLine = [&text](const std::string& line) { text += line + "\n"; };
        WriteProjectDataReport(settings);
        // On a mismatch the actual text is printed between scissor marks so it can be compared by
        // eye.
        EXPECT_EQ(text, Reference(c.reference)) << c.reference << "\n----8<----\n" << text << "----8<----";
        // Whichever subprojects a case writes, the current subproject is 1 after the report.
        EXPECT_EQ(g_CurrentSubproject, 1) << c.reference;
    }
}

struct NoteCase {
    const char* notes;
    std::vector<std::string> lines;
};

TEST(ProjectDataNoteLines, CutsAtLineFeedsAndAtABlankPastForty)
{
    // 39 characters, so forty + "b" is exactly 40 characters long.
    const std::string forty(39, 'a');
    const NoteCase cases[] = {
        {"abc\r\ndef", {"abc", "def"}},
        {"one\n\ntwo   ", {"one", "", "two"}},
        {"", {}},
    };
    // Covers these cases: CR LF gives one break, an empty line between two LFs stays an empty
    // entry, trailing blanks are dropped, and empty notes give no lines.
    for (const NoteCase& c : cases) EXPECT_EQ(ProjectDataNoteLines(c.notes), c.lines) << c.notes;
    // The blank that ends a long line stays at its end; a line without a blank runs on.
    EXPECT_EQ(ProjectDataNoteLines(forty + "b cd"), (std::vector<std::string>{forty + "b ", "cd"}));
    // Trailing NUL bytes add no characters and no lines.
    EXPECT_EQ(ProjectDataNoteLines(std::string("ab\0\0\0", 5)), (std::vector<std::string>{"ab"}));
    // Forty-five characters with no blank stay on one line.
    EXPECT_EQ(ProjectDataNoteLines(std::string(45, 'x')), (std::vector<std::string>{std::string(45, 'x')}));
}

}  // namespace
}  // namespace tw
