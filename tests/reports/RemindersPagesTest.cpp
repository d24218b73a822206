// The Reminders report of a small office-move plan, as the report generator
// shows it in its page view and files it, against reference texts in
// tests/data/reports/reminders/. On a mismatch the actual text is kept beside
// the temporary folder for a diff; references change only by hand.
#include "TestDataFolder.h"
#include "platform/RecordingSurface.h"
#include "reports/ReportFiling.h"
#include "reports/ReportPageView.h"

#include "ReportGeneratorFixture.h"

#include <cmath>
#include <regex>

namespace tw {
namespace {

using test::kMonday;
using test::ReportGeneratorTest;

// Fixture for an office-move plan: five tasks under the outline row "Move" and one task, stored as
// task 2, under the row "Fit-out".
class RemindersPagesTest : public ReportGeneratorTest {
protected:
    void SetUp() override
    {
        ReportGeneratorTest::SetUp();
        g_TaskNumberingStyle = 2;
        PutOutlineRow(1, "Move");
        PutOutlineRow(2, "Fit-out");
        // Office move, Mon 1 .. Fri 12 January 2024.
        PutStoredTask(1, 1, {.name = "Sign lease", .start = kMonday + 2, .end = kMonday + 2, .durationDays = 0,
                             .critical = true, .endSlot = 0});
        PutStoredTask(1, 2, {.name = "Pack archives and the old project files of the finance department",
                             .start = kMonday + 1, .end = kMonday + 4, .durationDays = 4, .percent = 50});
        PutStoredTask(1, 3, {.name = "Book removal firm", .start = kMonday + 7, .end = kMonday + 8, .durationDays = 2,
                             .alap = true});
        PutStoredTask(1, 4, {.name = "Move furniture", .start = kMonday + 3, .end = kMonday + 9, .durationDays = 5,
                             .durationSlots = 16, .critical = true, .endSlot = 15});
        PutStoredTask(1, 5, {.name = "Hand back keys", .start = kMonday + 11, .end = kMonday + 11});
        // Fit-out.
        PutStoredTask(2, 2, {.name = "Paint meeting rooms", .start = kMonday + 4, .end = kMonday + 10,
                             .durationDays = 5});
        // Set by hand, because only task 2 of subproject 2 is stored.
        g_Subprojects[2].TaskCount = 2;
        LoadCurrent();
    }
    // Writes one level-1 outline row as record 1 of the subproject, with its label fixed at
    // kRowLabelWidth.
    static void PutOutlineRow(int16_t subproject, const char* label)
    {
        OutlineRowRecord row;
        row.Level = 1;
        row.D1 = 1;
        row.Label = FixedText(label, kRowLabelWidth);
        PutRow(g_StoreFiles, StoreRecord(subproject, 1), row);
    }
    // Reminders of Wednesday to Friday of the first week, over both projects.
    void BuildReminders()
    {
        // Each value change is followed by the event the form listens for; setting `checked` or
        // `text` alone does not notify the form.
        OpenFromMainWindow();
        ChooseReport(7);
        Toggle(kAllProjectsBox);
        Control(kOwnRangeOption).checked = true;
        FireEvent(kReportForm, kOwnRangeOption, EventKind::Click);
        // Wednesday to Friday: the range runs from kMonday + 2 to kMonday + 4.
        Control(kFromDate).text = ShortDateText(kMonday + 2);
        FireEvent(kReportForm, kFromDate, EventKind::Change);
        Control(kToDate).text = ShortDateText(kMonday + 4);
        FireEvent(kReportForm, kToDate, EventKind::Change);
        Control(kReportTabs).value = kFiltersTab;
        Click(kReportTabs);
        Control(kReportTabs).value = kDataTab;
        Click(kReportTabs);   // back on the page: the range takes effect
    }
    // The page view's texts placed at their character positions and rows.
    std::string PageViewText() const
    {
        // The surface is keyed as "<form>.<control>"; at() throws if the page view has never been
        // drawn.
        const RecordingSurface& page = *services->surfaces.at(std::string(kReportForm) + "." + kPageView);
        // The page is split into 80 character cells across its width.
        const double cell = page.WidthPixels() / 80.0;
        const double line = 1.2 * 1.2 * (8 * 4.0 / 3.0);   // 1.2 text heights of the 8-point body font
        std::vector<std::string> rows;
        // Captures the x and y pixel positions and the quoted text of each recorded text call.
        const std::regex text(R"(^text (-?\d+),(-?\d+) '(.*)' )");
        size_t from = 0;
        // Only calls after the last "cls" count, so earlier drawings of the page are ignored.
        for (size_t i = 0; i < page.calls.size(); ++i)
            if (page.calls[i].rfind("cls", 0) == 0) from = i + 1;
        for (size_t i = from; i < page.calls.size(); ++i) {
            std::smatch found;
            if (!std::regex_search(page.calls[i], found, text)) continue;
            // x is rounded to the nearest cell and y is floored to a line: with cell 10, x = 26
            // gives column 3; with a line of 12.8, y = 25 gives row 1.
            const auto column = static_cast<size_t>(std::lround(std::stod(found[1]) / cell));
            const auto row = static_cast<size_t>(std::floor(std::stod(found[2]) / line));
            if (rows.size() <= row) rows.resize(row + 1);
            std::string& shown = rows[row];
            const std::string piece = found[3];
            // The row is widened with blanks as needed; a later piece overwrites any earlier text
            // in the same cells.
            if (shown.size() < column + piece.size()) shown.resize(column + piece.size(), ' ');
            shown.replace(column, piece.size(), piece);
        }
        std::string joined;
        // Rows that received no text stay as empty lines, so vertical gaps survive in the joined
        // text.
        for (const std::string& row : rows) joined += TrimRight(row) + "\n";
        return joined;
    }
    // A mismatch writes the actual bytes to "reminders.<name>" in the temporary directory and adds
    // a failure without stopping. All three comparisons therefore run even when the first one
    // fails.
    static void ExpectReference(const std::string& actual, const std::string& name)
    {
        const std::string expected = ReadBytes(tw::test::TestDataFolder() + "/reports/reminders/" + name);
        if (actual == expected) return;
        const std::string kept = (std::filesystem::temp_directory_path() / ("reminders." + name)).string();
        WriteBytes(kept, actual);
        ADD_FAILURE() << name << " differs from the reference; actual kept in " << kept;
    }
};

TEST_F(RemindersPagesTest, ReportPageViewAndFiledText)
{
    BuildReminders();
    // Building the report must raise no message to the user.
    EXPECT_TRUE(services->messages.empty());
    std::string report;
    for (const std::string& line : ReportText()) report += line + "\n";
    ExpectReference(report, "report.txt");
    ExpectReference(PageViewText(), "page.txt");
    // Title, header (with a CR LF pair) and footer are set after the page view was compared, so
    // they reach only the filed text.
    Control(kReportTitleBox).text = "Reminders Report";
    Control(kHeaderBox).text = "Acme Ltd\r\nOffice move";
    Control(kFooterBox).text = "Printed for the move team";
    // Queued answer for the file dialog that the file icon opens.
    services->fileAnswers.push_back(Path("reminders.txt"));
    Click(kReportFileIcon);
    ExpectReference(ReadBytes(Path("reminders.txt")), "filed.txt");
}

}  // namespace
}  // namespace tw
