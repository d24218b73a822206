// The text-report windows as a user meets them: opened from
// the Reports menu, refreshed by their options, saved as text and printed to a
// PDF that is read back with pdftotext.
// The project fixture comes before any Qt header, whose "slots" it would meet.
#include "reports/ReportProjectFixture.h"

#include "app/WindowNames.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/RecordingPrinter.h"
#include "platform/qt/QtPrinter.h"
#include "reports/TextReportWindows.h"
#include "reports/forms/F_TextReport.h"
#include "start/InfoWindowControls.h"
#include "timeline/TimelineControls.h"
#include "ui/PageOutput.h"

#include "FileFaults.h"


#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace tw {
namespace {

using test::kMonday;

// Each test starts at midday on kMonday with subprojects Site and Roof; "Dig the footings"
// (kMonday to kMonday + 1, 50% done) is stored under subproject 1 and "Tile the roof" under
// subproject 2, the current one is loaded and the main form is marked visible.
class TextReportWindowTest : public test::ReportProjectTest {
protected:
    void SetUp() override
    {
        ReportProjectTest::SetUp();
        services->now = kMonday + 0.5;
        MakeProjects({"Site", "Roof"});
        PutStoredTask(1, 1, {.name = "Dig the footings", .start = kMonday, .end = kMonday + 1, .percent = 50});
        PutStoredTask(2, 1, {.name = "Tile the roof", .start = kMonday, .end = kMonday});
        LoadCurrent();
        Form(kMainForm).visible = true;
    }
    // Closes all five report forms and resets the printer before the base teardown, so a test that
    // stops early inside a loop leaves no open report window or replaced printer to the next test.
    void TearDown() override
    {
        for (const char* form : {kProjectDataForm, kExpenseForm, kCostSummaryForm, kEarnedValueForm, kExpendituresForm}) UnloadForm(form);
        ResetPrinter();
        ReportProjectTest::TearDown();
    }
    // The report text shown in the form's screen box.
    static std::string Box(const char* form) { return Form(form)[kReportScreenBox].text; }
    // Save As Text of the window's report to path, which the disk refuses:
    // one "Error" naming the report and the file with the system's reason, and
    // the screen keeps the report.
    void ExpectSaveRefused(const char* form, const char* save, const char* report, const std::string& path,
                           const char* reason)
    {
        ShowTextReportWindow(form);
        const std::string shown = Box(form);
        // The file prompt will answer with path; messages are cleared so the count below is of
        // this save alone.
        services->fileAnswers = {path};
        services->messages.clear();
        FireEvent(form, save, EventKind::Click);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(std::string("The ") + report + " could not be written to " + path + ": " + reason +
                      ".\r\nThe file there is unchanged.",
                  services->messages[0].prompt);
        EXPECT_EQ(kOkOnly, services->messages[0].buttons);
        EXPECT_EQ("Error", services->messages[0].title);
        // A refused save leaves the on-screen report as it was.
        EXPECT_EQ(shown, Box(form));
    }
    // Reads the whole file in binary so "\r\n" line ends survive for the checks; a file that
    // cannot be opened reads as empty.
    static std::string FileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

// One report window with its entries in the main (m1_) and timeline (m3_) menus and its Print,
// Save and Done buttons.
struct WindowCase {
    const char* form;
    const char* menuEntry;
    const char* timelineEntry;
    const char* print;
    const char* save;
    const char* done;
    const char* subprojectHeading;   // with "All SubProjects"
    const char* projectHeading;      // in a file or on paper
};

// Project Data and Expense have buttons of their own; Cost Summary and Earned Value share the
// kTextReport buttons. The Expenditures form is not in this table and is tested on its own in the
// last test.
const WindowCase kWindows[] = {
    {kProjectDataForm, "m1_ProjectData", "m3_ProjectData", kProjectDataPrintButton, kProjectDataSaveButton,
     kProjectDataDoneButton,
     "Subproject: Roof", "Project: Plant"},
    {kExpenseForm, "m1_Expense", "m3_Expense", kExpensePrintButton, kExpenseSaveButton, kExpenseDoneButton,
     "Subproject: Roof",
     "Project : Plant/Site"},
    {kCostSummaryForm, "m1_CostSummary", "m3_CostSummary", kTextReportPrintButton, kTextReportSaveButton,
     kTextReportDoneButton,
     "SubProject : Roof", "Plant/Site"},
    {kEarnedValueForm, "m1_EarnedValue", "m3_EarnedValue", kTextReportPrintButton, kTextReportSaveButton,
     kTextReportDoneButton,
     "SubProject : Roof", "Plant/Site"},
};

TEST_F(TextReportWindowTest, MenuOpensTheWindowOverTheMainWindowAndOptionsRefresh)
{
    // For each window: the menu opens it over a disabled main form showing only the current
    // subproject's task; switching to all subprojects adds the other task and its subproject
    // heading; Done closes it and enables the main form again.
    for (const WindowCase& w : kWindows) {
        FireEvent(kMainForm, w.menuEntry, EventKind::Click);
        ASSERT_TRUE(Form(w.form).visible) << w.form;
        EXPECT_FALSE(Form(kMainForm).enabled);
        EXPECT_NE(Box(w.form).find("Dig the footings"), std::string::npos) << Box(w.form);
        EXPECT_EQ(Box(w.form).find("Tile the roof"), std::string::npos);
        // The option boxes are set as a click would leave them, then the Click event is fired.
        Form(w.form)[kScopeCurrentOption].checked = false;
        Form(w.form)[kScopeAllOption].checked = true;
        FireEvent(w.form, kScopeAllOption, EventKind::Click);
        EXPECT_NE(Box(w.form).find("Tile the roof"), std::string::npos) << Box(w.form);
        EXPECT_NE(Box(w.form).find(w.subprojectHeading), std::string::npos) << Box(w.form);
        FireEvent(w.form, w.done, EventKind::Click);
        EXPECT_FALSE(Form(w.form).visible);
        EXPECT_TRUE(Form(kMainForm).enabled);
    }
}

// The progress box as each yield finds it while it shows over a disabled window.
struct AnnounceWatch : FakeServices {
    std::string form;
    std::vector<std::string> seen;
    void Yield() override
    {
        const FormState& box = Form(kAnnounceForm);
        // A sighting is kept only while the progress box is visible and the watched form is
        // disabled, as "caption / text".
        if (box.visible && !Form(form).enabled) seen.push_back(box.caption + " / " + box.controls.at(kAnnounceText).caption);
        // The base Yield still runs so the fake services behave as usual.
        FakeServices::Yield();
    }
};

TEST_F(TextReportWindowTest, RefreshShowsTheProgressBox)
{
    struct Case {
        const char* form;
        const char* option;
        const char* caption;
    };
    // Each form with the control whose click refreshes it and the expected progress box caption;
    // the Expense form is refreshed by its notes box.
    const Case cases[] = {
        {kProjectDataForm, kScopeAllOption, "Project Data"},
        {kExpenseForm, kExpenseNotesBox, "Project Cost Details"},
        {kCostSummaryForm, kScopeAllOption, "Project Cost Summary"},
        {kEarnedValueForm, kScopeAllOption, "Project Earned Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        AnnounceWatch watch;
        watch.form = c.form;
        // The guard installs the watcher for the opening and the click only; Restore puts the
        // fixture's services back before the checks.
        test::InstallGuard watching;
        watching.Install(watch);
        ShowTextReportWindow(c.form);
        FireEvent(c.form, c.option, EventKind::Click);
        watching.Restore();
        const std::string shown = std::string(c.caption) + " / Updating Report";
        // Exactly two sightings: one during the refresh on opening and one during the option's. A
        // refresh that yields more than once while the box shows, or not at all, fails here.
        EXPECT_EQ((std::vector<std::string>{shown, shown}), watch.seen) << "opening, then the option";
        // After the refresh the box is gone and the report form is enabled again.
        EXPECT_FALSE(Form(kAnnounceForm).visible);
        EXPECT_TRUE(Form(c.form).enabled);
        CloseTextReport(c.form);
    }
}

TEST_F(TextReportWindowTest, SaveAsTextWritesWhereTheUserChoseAndDoneAfterItDoesNothing)
{
    for (const WindowCase& w : kWindows) {
        ShowTextReportWindow(w.form);
        const std::string shown = Box(w.form);
        // Each window saves to its own file, named after the form.
        const std::string path = Path(std::string("site.costs.") + w.form + ".txt");
        services->fileAnswers = {path};
        services->messages.clear();
        FireEvent(w.form, w.save, EventKind::Click);
        const std::string saved = FileText(path);
        // The saved file must carry the file heading, the task and "\r\n" line ends.
        EXPECT_NE(saved.find(w.projectHeading), std::string::npos) << saved;   // the heading a file gets
        EXPECT_NE(saved.find("Dig the footings"), std::string::npos);
        EXPECT_NE(saved.find("\r\n"), std::string::npos);
        ASSERT_EQ(services->messages.size(), 1u);
        // The only message confirms the save and names the file under "Output To Text File".
        EXPECT_NE(services->messages[0].prompt.find("Output To Text File\r\nsite.costs." + std::string(w.form) + ".txt"),
                  std::string::npos)
            << services->messages[0].prompt;
        EXPECT_EQ(Box(w.form), shown);
        FireEvent(w.form, w.done, EventKind::Click);
        // Done after a save leaves the file byte for byte as saved.
        EXPECT_EQ(FileText(path), saved);
    }
}

TEST_F(TextReportWindowTest, SaveToAFolderThatIsNotThereIsSaidOnceAndNotConfirmed)
{
    ShowTextReportWindow(kCostSummaryForm);
    services->fileAnswers = {Path("no folder/costs.txt")};
    FireEvent(kCostSummaryForm, kTextReportSaveButton, EventKind::Click);
    // A missing folder gives exactly one message, the Error; no confirmation follows it.
    ASSERT_EQ(services->messages.size(), 1u);
    EXPECT_EQ(services->messages[0].title, "Error");
    EXPECT_EQ("The Cost Summary Report could not be written to " + Path("no folder/costs.txt") +
                  ": No such file or directory.\r\nThe file there is unchanged.",
              services->messages[0].prompt);
}

// A text file that cannot even be made (its folder is not there, or is a file):
// each window says so once, of its own report, with the system's reason for
// that file, not an empty one nor the one of the save before; nothing is
// written and the screen keeps the report.
TEST_F(TextReportWindowTest, SaveWhoseFileCannotBeMadeSaysTheSystemsReason)
{
    // A regular file named "plain file", so any path below it fails with "Not a directory".
    std::ofstream(Path("plain file"), std::ios::binary) << "a file, not a folder";
    struct Case {
        const char* form;
        const char* save;
        const char* report;   // what the message calls it
        const char* path;     // in the test's folder
        const char* reason;   // as the system says it
    };
    // Missing folders and a file in place of a folder alternate across the five windows; the
    // Expense window calls its report the "Customized Report".
    const Case cases[] = {
        {kProjectDataForm, kProjectDataSaveButton, "Project Data Report", "no folder/data.txt",
         "No such file or directory"},
        {kExpenseForm, kExpenseSaveButton, "Customized Report", "plain file/expense.txt", "Not a directory"},
        {kCostSummaryForm, kTextReportSaveButton, "Cost Summary Report", "no folder/costs.txt",
         "No such file or directory"},
        {kEarnedValueForm, kTextReportSaveButton, "Earned Value Report", "plain file/value.txt", "Not a directory"},
        {kExpendituresForm, kTextReportSaveButton, "Expenditures Report", "no folder/spent.txt",
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const std::string path = Path(c.path);
        ExpectSaveRefused(c.form, c.save, c.report, path, c.reason);
        // No file is created at the refused path.
        EXPECT_FALSE(std::filesystem::exists(path));
        CloseTextReport(c.form);
    }
    // After all five refusals no temporary file is left in the test folder.
    EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
}

// A disk that refuses Save As Text: one "Error" naming the file with the
// system's reason, as a failed save of the project says it; the file saved
// there before stays whole and no temporary file is left. The disk is a small
// one of its own, which the old file fills, or read-only; each window says it
// of its own report.
struct SaveRefusal {
    const char* name;
    const char* form;
    const char* save;
    const char* report;   // what the message calls it
    bool readOnly;        // else full
    const char* reason;   // as the system says it
};

// Prints a refusal by its name in gtest output.
void PrintTo(const SaveRefusal& refusal, std::ostream* out) { *out << refusal.name; }

// Runs each refusal on the same project as TextReportWindowTest.
class SaveRefusedTest : public TextReportWindowTest, public ::testing::WithParamInterface<SaveRefusal> {};

TEST_P(SaveRefusedTest, SaysTheCauseAndKeepsTheOldFile)
{
    const SaveRefusal& refusal = GetParam();
    const std::string folder = Path("disk");
    // A 4k file system mounted at the "disk" folder; where none can be mounted the test is
    // skipped.
    test::SmallDiskFolder disk(folder, "4k");
    if (!disk.Mounted()) GTEST_SKIP() << "a test file system cannot be mounted here";
    const std::string path = folder + "/costs.txt";
    // The old file is written before the disk is made read-only, so there is a file to keep.
    std::ofstream(path, std::ios::binary) << "the old file";
    if (refusal.readOnly) {
        ASSERT_TRUE(disk.MakeReadOnly());
    }
    ExpectSaveRefused(refusal.form, refusal.save, refusal.report, path, refusal.reason);
    EXPECT_EQ("the old file", FileText(path));
    EXPECT_TRUE(test::TemporaryFilesIn(folder).empty());
}

// One instance per refusal, named after it; full and read-only disks alternate over the five
// report windows.
INSTANTIATE_TEST_SUITE_P(
    Disks, SaveRefusedTest,
    ::testing::Values(SaveRefusal{"CostSummaryOnAFullDisk", kCostSummaryForm, kTextReportSaveButton,
                                  "Cost Summary Report", false, "No space left on device"},
                      SaveRefusal{"EarnedValueOnAReadOnlyDisk", kEarnedValueForm, kTextReportSaveButton,
                                  "Earned Value Report", true, "Read-only file system"},
                      SaveRefusal{"ProjectDataOnAFullDisk", kProjectDataForm, kProjectDataSaveButton,
                                  "Project Data Report", false, "No space left on device"},
                      SaveRefusal{"ExpenseOnAReadOnlyDisk", kExpenseForm, kExpenseSaveButton, "Customized Report",
                                  true, "Read-only file system"},
                      SaveRefusal{"ExpendituresOnAFullDisk", kExpendituresForm, kTextReportSaveButton,
                                  "Expenditures Report", false, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up at any step of Save As Text: one "Error" naming the
// file, the user's old file untouched, no temporary file left.
TEST_F(TextReportWindowTest, SaveCutShortByAFullDiskKeepsTheOldFile)
{
    // Uses the Project Data window.
    const WindowCase& w = kWindows[0];
    ShowTextReportWindow(w.form);
    const std::string path = Path("data.txt");
    int steps = 0;
    {
        // A first save with failing step 0 runs to the end and counts the disk steps a save takes;
        // the block ends the counter before the loop.
        test::DiskFullFromStep counting(0);
        services->fileAnswers = {path};
        FireEvent(w.form, w.save, EventKind::Click);
        steps = test::DiskFullFromStep::Steps();
    }
    // That first save wrote the report.
    ASSERT_NE(FileText(path).find("Dig the footings"), std::string::npos);
    ASSERT_GE(steps, 3);   // written, made durable, renamed into place
    // Then the disk fills from each step in turn, 1 up to the counted number, and every time the
    // save must fail as a whole.
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        // The old file is rewritten before each try, so every failure is checked against the same
        // content.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "the old file";
        services->fileAnswers = {path};
        services->messages.clear();
        test::DiskFullFromStep full(failing);
        FireEvent(w.form, w.save, EventKind::Click);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("Error", services->messages[0].title);
        // A failure at any step is reported as "Input/output error".
        EXPECT_EQ("The Project Data Report could not be written to " + path +
                      ": Input/output error.\r\nThe file there is unchanged.",
                  services->messages[0].prompt);
        EXPECT_EQ("the old file", FileText(path));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
    FireEvent(w.form, w.done, EventKind::Click);
}

TEST_F(TextReportWindowTest, SaveCancelledWritesNothing)
{
    ShowTextReportWindow(kEarnedValueForm);
    // An empty answer to the file prompt stands for Cancel: no message, and the report stays on
    // screen.
    services->fileAnswers = {""};
    FireEvent(kEarnedValueForm, kTextReportSaveButton, EventKind::Click);
    EXPECT_TRUE(services->messages.empty());
    EXPECT_NE(Box(kEarnedValueForm).find("Dig the footings"), std::string::npos);
}

TEST_F(TextReportWindowTest, PrintIsOnePdfInCourierWithTheHeading)
{
    // Skipped where the poppler tools are not there to read the PDF back.
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    for (const WindowCase& w : kWindows) {
        // Each window prints through a new QtPrinter on kPdfPrinterName, the PDF goes to the path
        // given at the file prompt, and the printer is reset after each window.
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        ShowTextReportWindow(w.form);
        const std::string shown = Box(w.form);
        const std::string pdf = Path(std::string(w.form) + ".pdf");
        services->fileAnswers = {pdf};
        services->messages.clear();
        FireEvent(w.form, w.print, EventKind::Click);
        // Printing to PDF gives no message.
        EXPECT_TRUE(services->messages.empty());
        // pdfinfo must report exactly one page.
        EXPECT_NE(test::RunCommand("pdfinfo '" + pdf + "'").find("Pages:           1\n"), std::string::npos);
        const std::string text = test::RunCommand("pdftotext -layout '" + pdf + "' -");
        EXPECT_NE(text.find("Dig the footings"), std::string::npos) << text;
        EXPECT_NE(text.find(w.projectHeading), std::string::npos) << text;
        const std::string fonts = test::RunCommand("pdffonts '" + pdf + "'");
        // The font check asks only that a font name in the PDF contains "Mono".
        EXPECT_NE(fonts.find("Mono"), std::string::npos) << fonts;
        EXPECT_EQ(Box(w.form), shown);
        FireEvent(w.form, w.done, EventKind::Click);   // ends no second document
        EXPECT_TRUE(services->messages.empty());
        ResetPrinter();
    }
}

// A printer that jams at a page break stops the print, not the program: the
// document is ended, "Error" is said once with the printer's reason, and the
// printer has its own font back before the window is closed.
TEST_F(TextReportWindowTest, PrinterJammedAtAPageBreakGivesItsFontBackAtOnce)
{
    // A second task on kMonday + 1 under subproject 1 gives the Expense report two entries.
    PutStoredTask(1, 2, {.name = "Pour the slab", .start = kMonday + 1, .end = kMonday + 1});
    LoadCurrent();
    // The fixture's current printer is a RecordingPrinter; its font is set to Arial 12 and it is
    // made to fail on page 2.
    auto& printer = dynamic_cast<RecordingPrinter&>(CurrentPrinter());
    printer.SetFontName("Arial");
    printer.SetFontSize(12);
    printer.failOnPage = 2;
    ShowTextReportWindow(kExpenseForm);
    // With a page break between entries, the second entry starts page 2, where the printer stops.
    Form(kExpenseForm)["Check3"].checked = true;   // "Page Break Between Entries"
    services->messages.clear();
    FireEvent(kExpenseForm, "Command2(0)", EventKind::Click);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("The Customized Report could not be printed.\r\nThe printer stopped on page 2.",
              services->messages[0].prompt);
    EXPECT_EQ("Error", services->messages[0].title);
    // After the jam the document is ended, only one was begun, and the printer's own font and size
    // are back.
    EXPECT_FALSE(printer.IsPrinting());
    EXPECT_EQ(1, printer.documents);
    EXPECT_EQ("Arial", printer.FontName());
    EXPECT_EQ(12, printer.FontSize());
    // The next button fired afterwards adds no message.
    FireEvent(kExpenseForm, "Command2(1)", EventKind::Click);
    EXPECT_EQ(1u, services->messages.size());
}

// The current printer was removed while the program ran: each window says so
// and the print system gets no job to pass to another printer.
TEST_F(TextReportWindowTest, PrintOnARemovedPrinterPrintsNothing)
{
    // Office is selected while listed, then dropped from the list, so the current printer is one
    // the system no longer offers.
    services->printers = {"Office", "PDF"};
    ASSERT_TRUE(SelectPrinter("Office"));
    services->printers = {"PDF"};
    for (const WindowCase& w : kWindows) {
        ShowTextReportWindow(w.form);
        services->messages.clear();
        FireEvent(w.form, w.print, EventKind::Click);
        ASSERT_EQ(1u, services->messages.size()) << w.form;
        EXPECT_EQ("Printer Not Accessible", services->messages[0].prompt);
        // The recording printer began no document.
        EXPECT_EQ(0, dynamic_cast<RecordingPrinter&>(CurrentPrinter()).documents);
        FireEvent(w.form, w.done, EventKind::Click);
    }
}

// A disk that fills up at any step of a text report's PDF: one "Error" naming
// the file, the file that was there before untouched, no temporary file left.
TEST_F(TextReportWindowTest, PrintToPdfCutShortByAFullDiskKeepsTheOldFile)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const WindowCase& w = kWindows[0];
    ShowTextReportWindow(w.form);
    const std::string pdf = Path("data.pdf");
    // Each print makes a new QtPrinter, queues the PDF path at the file prompt and clears the
    // messages.
    auto print = [&] {
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        services->fileAnswers = {pdf};
        services->messages.clear();
        FireEvent(w.form, w.print, EventKind::Click);
    };
    int steps = 0;
    {
        // As for Save As Text: a first print counts the disk steps with no failure, then each step
        // is made to fail in turn.
        test::DiskFullFromStep counting(0);
        print();
        steps = test::DiskFullFromStep::Steps();
    }
    EXPECT_TRUE(services->messages.empty());
    // The counting run made a one-page PDF.
    EXPECT_NE(test::RunCommand("pdfinfo '" + pdf + "'").find("Pages:           1\n"), std::string::npos);
    ASSERT_GE(steps, 3);   // written, made durable, renamed into place
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        // The old file is rewritten before each failing print.
        std::ofstream(pdf, std::ios::binary | std::ios::trunc) << "the old file";
        test::DiskFullFromStep full(failing);
        print();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ("The Project Data Report could not be written to " + pdf +
                      ": Input/output error.\r\nThe file there is unchanged.",
                  services->messages[0].prompt);
        EXPECT_EQ("Error", services->messages[0].title);
        EXPECT_EQ("the old file", FileText(pdf));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
    FireEvent(w.form, w.done, EventKind::Click);
}

TEST_F(TextReportWindowTest, TimelineMenuOpensTheWindows)
{
    // The timeline form is marked visible so a report opened from its menu can disable it.
    Form(kTimelineForm).visible = true;
    for (const WindowCase& w : kWindows) {
        FireEvent(kTimelineForm, w.timelineEntry, EventKind::Click);
        EXPECT_TRUE(Form(w.form).visible) << w.form;
        // Opened from the timeline, the report disables the timeline form; Done enables it again.
        EXPECT_FALSE(Form(kTimelineForm).enabled);
        FireEvent(w.form, w.done, EventKind::Click);
        EXPECT_TRUE(Form(kTimelineForm).enabled);
    }
}

TEST_F(TextReportWindowTest, IncludeBoxesRefreshTheReport)
{
    // The task in subproject 1 gets a note, and hours mode is set to 0 before both windows are
    // opened.
    TaskNotesRecord notes;
    notes.Text = "Check the depth";
    PutNotes(g_StoreFiles, StoreRecord(1, 1), notes);
    LoadCurrent();
    g_HoursMode = 0;
    struct BoxCase {
        const char* form;
        const char* notes;
        const char* showHours;
    };
    for (const BoxCase& c : {BoxCase{kProjectDataForm, kDataNotesBox, kDataShowHoursBox},
                             BoxCase{kExpenseForm, kExpenseNotesBox, kExpenseShowHoursBox}}) {
        ShowTextReportWindow(c.form);
        // Notes are shown on opening; clearing the notes box and clicking it takes them out.
        EXPECT_NE(Box(c.form).find("Check the depth"), std::string::npos) << Box(c.form);
        Form(c.form)[c.notes].checked = false;
        FireEvent(c.form, c.notes, EventKind::Click);
        EXPECT_EQ(Box(c.form).find("Check the depth"), std::string::npos) << Box(c.form);
        EXPECT_FALSE(Form(c.form)[c.showHours].visible) << c.form;   // "Show Hours" only in hours mode
        CloseTextReport(c.form);
    }
}

TEST_F(TextReportWindowTest, ExpendituresSummaryFromBothMenusSwitchesVariantSavesAndPrints)
{
    // Task 1 of subproject 1 gets one expenditure, Gravel, of quantity 3.
    TaskResourceRecord costs = GetTaskResources(g_StoreFiles, StoreRecord(1, 1));
    costs.ExpenditureCount = 1;
    costs.Expenditures[1].Name = FixedText("Gravel", kResourceNameWidth);
    costs.Expenditures[1].Quantity = 3;
    costs.Expenditures[1].Cost = {12, 5};
    PutTaskResources(g_StoreFiles, StoreRecord(1, 1), costs);
    LoadCurrent();
    Form(kTimelineForm).visible = true;
    // Opened and closed from the timeline menu first, then opened again from the main menu.
    FireEvent(kTimelineForm, "m3_Expenditures", EventKind::Click);
    FireEvent(kExpendituresForm, kTextReportDoneButton, EventKind::Click);
    EXPECT_FALSE(Form(kExpendituresForm).visible);
    FireEvent(kMainForm, "m1_Expenditures", EventKind::Click);
    ASSERT_TRUE(Form(kExpendituresForm).visible);
    // Opened from the main menu, kExpendituresAllOption is hidden.
    EXPECT_FALSE(Form(kExpendituresForm)[kExpendituresAllOption].visible);
    EXPECT_NE(Box(kExpendituresForm).find("Gravel"), std::string::npos) << Box(kExpendituresForm);
    Form(kExpendituresForm)[kExpendituresOption].checked = false;
    Form(kExpendituresForm)[kHeadcountOption].checked = true;
    // Switching to the headcount variant drops the Gravel line from the screen.
    FireEvent(kExpendituresForm, kHeadcountOption, EventKind::Click);
    EXPECT_EQ(Box(kExpendituresForm).find("Gravel"), std::string::npos) << Box(kExpendituresForm);
    const std::string path = Path("summary.txt");
    services->fileAnswers = {path};
    FireEvent(kExpendituresForm, kTextReportSaveButton, EventKind::Click);
    // The saved summary carries the "Grand Total =" line.
    EXPECT_NE(FileText(path).find("Grand Total ="), std::string::npos) << FileText(path);
    // Without the poppler tools the test stops here, after the save has been checked.
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    const std::string pdf = Path("summary.pdf");
    services->fileAnswers = {pdf};
    services->messages.clear();
    FireEvent(kExpendituresForm, kTextReportPrintButton, EventKind::Click);
    EXPECT_TRUE(services->messages.empty());
    const std::string text = test::RunCommand("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Grand Total ="), std::string::npos) << text;
    // The printed summary names the headcount variant in its title.
    EXPECT_NE(text.find("Expenditures/Headcount Summary"), std::string::npos) << text;
}

}  // namespace
}  // namespace tw
