#include "reports/PageWriters.h"

#include "start/DialogFolders.h"
#include "app/ProgramFolder.h"
#include "platform/FileSystemNames.h"
#include "platform/RecordingPrinter.h"
#include "platform/Surface.h"
#include "reports/PageTiles.h"
#include "reports/PrintDialogControls.h"

#include "PrintDialogFixture.h"

#include <filesystem>
#include <stdexcept>

namespace tw {
namespace {

class PageWritersTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        services->printers = {"Office", "PDF"};   // the PDF printer asks for its file: tests that want it say so
        ResetPrinter();
    }
    void TearDown() override
    {
        test::UnregisterPageWriters();
        ProgramFolderTest::TearDown();
    }
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
    // A writer of `pages` pages in one page row, each with its number as text;
    // `onPage` runs after a page is drawn (a test cancels or fails there).
    static PageWriter Pages(int pages, std::function<void(int)> onPage = {})
    {
        return [pages, onPage](PageRun& run) {
            for (int page = 1; page <= pages; ++page) {
                Surface* surface = run.NextPage(1, page);
                if (!surface) break;
                surface->currentX = surface->currentY = 0;
                surface->Print("page" + std::to_string(page));
                if (onPage) onPage(page);
            }
            return true;
        };
    }
    std::vector<std::string> Files(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    static bool Holds(const std::vector<std::string>& calls, const std::string& part)
    {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.find(part) != std::string::npos; });
    }
};

// One document of n pages: a break between pages and none after the last.
TEST_F(PageWritersTest, PrinterRunIsOneDocumentWithoutATrailingPage)
{
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, Pages(3));
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    ASSERT_EQ(1, Printer().documents);
    ASSERT_EQ(3u, Printer().pages.size());
    for (int page = 1; page <= 3; ++page) EXPECT_TRUE(Holds(Printer().pages[page - 1], "'page" + std::to_string(page) + "'"));
    EXPECT_TRUE(services->messages.empty());
}

// The PDF printer asks for its file at the first page of every run; a
// cancelled question is a cancel, with nothing printed.
TEST_F(PageWritersTest, PdfPrinterAsksForItsFileEveryRun)
{
    ASSERT_TRUE(SelectPrinter("PDF"));
    RegisterPageWriter(PageView::Timeline, PageTarget::Printer, Pages(2));
    services->fileAnswers = {Path("plan.pdf")};
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    EXPECT_EQ(1, Printer().documents);
    EXPECT_EQ("", Printer().OutputFile());
    EXPECT_EQ(folder_.string() + "/", DialogStartFolder(FileDialog::PdfPrint));
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    EXPECT_EQ(1, Printer().documents);
    services->fileAnswers = {Path("plan.v2.pdf")};   // dots of the name are the name's
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    EXPECT_EQ(2, Printer().documents);
    EXPECT_TRUE(services->messages.empty());
}

TEST_F(PageWritersTest, ViewWithoutAWriterSaysSoForEveryTarget)
{
    test::UnregisterPageWriters();   // the views that have writers, too
    struct Case {
        PageView view;
        PageTarget target;
        const char* text;
    } cases[] = {
        {PageView::WorkOutline, PageTarget::Printer, "Printing the Planning View is not available in this version."},
        {PageView::Timeline, PageTarget::BmpFile, "Saving the TimeLine view as BMP pages is not available in this version."},
        {PageView::Pert, PageTarget::Preview, "The print preview of the PERT chart is not available in this version."},
        {PageView::Gantt, PageTarget::Printer, "Printing the Gantt chart is not available in this version."},
    };
    test::UnregisterPageWriters();   // the views' own writers, registered with the windows, go for this test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        services->messages.clear();
        EXPECT_EQ(PageRunEnd::Done, RunPageWriter(c.view, c.target, 1));
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(c.text, services->messages[0].prompt);
        EXPECT_EQ("Print", services->messages[0].title);
    }
    EXPECT_EQ(0, Printer().documents);
    EXPECT_TRUE(services->fileAnswers.empty());
}

// Cancel stops at the next page, whatever the target, with the document ended
// and the printer and the view put back. The chart views listen to their own dialog's flag.
TEST_F(PageWritersTest, CancelStopsAtTheNextPageAndRestores)
{
    struct Case {
        const char* name;
        PageView view;
        int16_t* flag;
    } cases[] = {
        {"Timeline", PageView::Timeline, &g_PrintCancelled},
        {"WorkOutline", PageView::WorkOutline, &g_PrintCancelled},
        {"Pert", PageView::Pert, &g_ChartPrintCancelled},
        {"Gantt", PageView::Gantt, &g_ChartPrintCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPrinter();
        g_PrintCancelled = g_ChartPrintCancelled = 0;
        Printer().SetFontName("Times New Roman");
        Printer().SetOrientation(kLandscape);
        bool viewRestored = false;
        RegisterPageWriter(c.view, PageTarget::Printer, [&](PageRun& run) {
            run.RestoreAtEnd([&] { viewRestored = true; });
            CurrentPrinter().SetFontName("Courier");
            CurrentPrinter().SetOrientation(kPortrait);
            return Pages(5, [&](int page) {
                if (page == 2) *c.flag = -1;   // as the dialog's Cancel, clicked while the page was drawn
            })(run);
        });
        EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(c.view, PageTarget::Printer, 1));
        EXPECT_EQ(1, Printer().documents);
        EXPECT_EQ(2u, Printer().pages.size());
        EXPECT_EQ("Times New Roman", Printer().FontName());
        EXPECT_EQ(kLandscape, Printer().Orientation());
        EXPECT_TRUE(viewRestored);
        EXPECT_TRUE(services->messages.empty());
    }
}

// A writer that fails in the middle: the document is ended, everything is put
// back, and one "Error" names the printer.
TEST_F(PageWritersTest, WriterFailureIsReportedOnceAndRestores)
{
    bool viewRestored = false;
    RegisterPageWriter(PageView::Timeline, PageTarget::Printer, [&](PageRun& run) -> bool {
        run.RestoreAtEnd([&] { viewRestored = true; });
        CurrentPrinter().SetFontSize(14);
        run.NextPage();
        throw std::runtime_error("record 7 cannot be read");
    });
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_NE(std::string::npos, services->messages[0].prompt.find("Office"));
    EXPECT_EQ(1, Printer().documents);
    EXPECT_EQ(10, Printer().FontSize());
    EXPECT_TRUE(viewRestored);
    EXPECT_FALSE(IsPageRunActive());
}

// A printer that cannot start the document: one message, not one a page, and
// the next run starts afresh.
TEST_F(PageWritersTest, PrinterThatCannotStartIsReportedOnce)
{
    services->printers = {"Basement", "PDF"};
    ResetPrinter();
    Printer().failToStart = true;
    int pagesGiven = 0;
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, [&](PageRun& run) {
        for (int page = 1; page <= 4; ++page)
            if (run.NextPage(1, page)) ++pagesGiven;
        return true;
    });
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    EXPECT_EQ(0, pagesGiven);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("The document could not be printed on Basement.", services->messages[0].prompt);
    Printer().failToStart = false;
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, Pages(1));
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
}

// BMP pages go next to the chosen name, numbered from 1; the project's own
// folder stays, and the next dialog starts where the pages went.
TEST_F(PageWritersTest, BmpPagesAreNumberedBesideTheChosenName)
{
    std::filesystem::create_directories(Path("out"));
    g_ProjectDir = folder_.string() + "/";
    services->fileAnswers = {Path("out/plan.bmp")};
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, [](PageRun& run) {
        run.SetPictureSize(8500, 11000);
        return Pages(2)(run);
    });
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
    EXPECT_EQ((std::vector<std::string>{"plan1.bmp", "plan2.bmp"}), Files(Path("out")));
    std::string second = ReadBytes(Path("out/plan2.bmp"));
    EXPECT_EQ(0u, second.find("picture 566 733\n"));
    EXPECT_NE(std::string::npos, second.find("'page2'"));
    EXPECT_EQ(std::string::npos, second.find("'page1'"));   // each page starts blank
    EXPECT_EQ(folder_.string() + "/", g_ProjectDir);
    EXPECT_EQ(Path("out") + "/", DialogStartFolder(FileDialog::PicturePages));
    EXPECT_TRUE(services->messages.empty());
}

TEST_F(PageWritersTest, PageFileNames)
{
    struct Case {
        const char* name;
        const char* chosen;   // under the test folder
        std::vector<std::string> written;
        bool error;
    } cases[] = {
        {"NoExtensionTakesBmp", "plan", {"plan1.bmp"}, false},
        {"OwnExtensionKept", "plan.dib", {"plan1.dib"}, false},
        {"DotsOfTheNameKept", "plan.old.bmp", {"plan.old1.bmp"}, false},
        {"BlankName", ".bmp", {}, true},
    };
    RegisterPageWriter(PageView::Pert, PageTarget::BmpFile, Pages(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Path("pages"));
        std::filesystem::create_directories(Path("pages"));
        services->messages.clear();
        services->fileAnswers = {Path("pages/") + c.chosen};
        PageRunEnd end = RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1);
        EXPECT_EQ(c.error ? PageRunEnd::Failed : PageRunEnd::Done, end);
        EXPECT_EQ(c.written, Files(Path("pages")));
        ASSERT_EQ(c.error ? 1u : 0u, services->messages.size());
        if (c.error) {
            EXPECT_EQ("Error", services->messages[0].title);
        }
    }
}

// A cancelled save dialog is a cancel: no file, no message, and a writer that
// then answers false is not taken for a refusal.
TEST_F(PageWritersTest, CancelledSaveDialogIsACancel)
{
    RegisterPageWriter(PageView::Timeline, PageTarget::BmpFile, [](PageRun& run) { return run.NextPage() != nullptr; });
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
    EXPECT_TRUE(services->messages.empty());
    RegisterPageWriter(PageView::Timeline, PageTarget::BmpFile, [](PageRun&) { return false; });
    EXPECT_EQ(PageRunEnd::Refused, RunPageWriter(PageView::Timeline, PageTarget::BmpFile, 1));
}

// Existing pages of the chosen name are replaced only with leave, asked once;
// the dialog asked about none of them, so Enter keeps them.
TEST_F(PageWritersTest, ReplacingEarlierPagesIsAskedOnce)
{
    WriteBytes(Path("plan1.bmp"), "earlier");
    RegisterPageWriter(PageView::Pert, PageTarget::BmpFile, Pages(3));
    services->fileAnswers = {Path("plan.bmp")};
    services->answers = {kAnswerNo};
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1));
    EXPECT_EQ("earlier", ReadBytes(Path("plan1.bmp")));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(kYesNo | kDefaultButton2, services->messages[0].buttons);
    EXPECT_EQ("Warning", services->messages[0].title);

    services->messages.clear();
    services->fileAnswers = {Path("plan.bmp")};
    services->answers = {kAnswerYes};
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1));
    EXPECT_EQ(1u, services->messages.size());
    EXPECT_EQ(0u, ReadBytes(Path("plan3.bmp")).find("picture"));
    EXPECT_EQ(0u, ReadBytes(Path("plan1.bmp")).find("picture"));
}

// Pages named in another script are asked about as any others: План.bmp
// where План1.bmp stands asks once, naming the pages, and No keeps the page
// that stands and writes none.
TEST_F(PageWritersTest, EarlierPagesNamedInAnotherScriptAreAskedAbout)
{
    WriteBytes(Path("План1.bmp"), "earlier");
    RegisterPageWriter(PageView::Pert, PageTarget::BmpFile, Pages(2));
    services->fileAnswers = {Path("") + NameFromDisk("План.bmp")};
    services->answers = {kAnswerNo};
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1));
    ASSERT_EQ(1u, services->messages.size());
    const std::string name = NameFromDisk("План");
    EXPECT_EQ("Pages named " + name + "1.bmp, " + name + "2.bmp ... already exist in " + Path("") +
                  "\r\nReplace them?",
              services->messages[0].prompt);
    EXPECT_EQ("earlier", ReadBytes(Path("План1.bmp")));
    EXPECT_FALSE(std::filesystem::exists(Path("План2.bmp")));
}

// A page of the run whose file is the open project's own is refused before
// the question; one past the pages the writer said it makes is never
// written, so it refuses nothing and the question stays.
//   <folder>/plan.prm      the open project
//   <folder>/pages2.bmp    a link to it
TEST_F(PageWritersTest, OnlyAPageTheRunWritesIsRefusedBeforeTheQuestion)
{
    WriteBytes(Path("plan.prm"), "the project");
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "plan";
    std::filesystem::create_symlink(Path("plan.prm"), Path("pages2.bmp"));
    struct Row {
        const char* name;
        int count;   // the page count the writer gives; 0 none
        int pages;   // it makes
        bool refused;
    } const rows[] = {
        {"PastThePageCount", 1, 1, false},
        {"WithinThePageCount", 2, 2, true},
        {"NoPageCountGiven", 0, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RegisterPageWriter(PageView::Pert, PageTarget::BmpFile, [row](PageRun& run) {
            run.SetPageCount(row.count);
            return Pages(row.pages)(run);
        });
        std::filesystem::remove(Path("pages1.bmp"));
        services->fileAnswers = {Path("pages.bmp")};
        services->answers = {kAnswerYes};
        services->messages.clear();
        const PageRunEnd end = RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1);
        ASSERT_EQ(1u, services->messages.size());
        if (row.refused) {
            EXPECT_EQ(PageRunEnd::Failed, end);
            EXPECT_EQ("The page could not be written to <folder>/pages2.bmp: <folder>/pages2.bmp is the open "
                      "project's own file; choose another name.\r\nThe file there is unchanged. | 0 | Error",
                      ShownWithButtons()[0]);
            EXPECT_FALSE(std::filesystem::exists(Path("pages1.bmp")));
        } else {
            EXPECT_EQ(PageRunEnd::Done, end);
            EXPECT_EQ(kYesNo | kDefaultButton2, services->messages[0].buttons) << "the replace question";
            EXPECT_EQ(0u, ReadBytes(Path("pages1.bmp")).find("picture"));
        }
        EXPECT_EQ("the project", ReadBytes(Path("plan.prm")));
    }
}

// A page that cannot be written stops the run with one "Error" naming the
// file; nothing after it is made, and the view is put back.
TEST_F(PageWritersTest, UnwritablePageStopsTheRun)
{
    services->fileAnswers = {Path("gone/plan.bmp")};
    bool viewRestored = false;
    int pagesGiven = 0;
    RegisterPageWriter(PageView::WorkOutline, PageTarget::BmpFile, [&](PageRun& run) {
        run.RestoreAtEnd([&] { viewRestored = true; });
        for (int page = 1; page <= 3; ++page)
            if (run.NextPage(page, 1)) ++pagesGiven;
        return true;
    });
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
    EXPECT_EQ(1, pagesGiven);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("The page could not be written to " + Path("gone/plan1.bmp") +
                  ": No such file or directory.\r\nThe file there is unchanged.",
              services->messages[0].prompt);
    EXPECT_TRUE(viewRestored);
}

// Preview pages replace the view's earlier preview pages only, and the tile
// table takes as many page columns as the run makes.
TEST_F(PageWritersTest, PreviewPagesReplaceTheViewsEarlierPages)
{
    std::filesystem::create_directories(ProgramPath("graphics"));
    WriteBytes(PreviewPagePath(PageView::Pert, 40), "stale");
    WriteBytes(PreviewPagePath(PageView::Timeline, 1), "timeline");
    RegisterPageWriter(PageView::Pert, PageTarget::Preview, Pages(30));
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Preview, 1));
    EXPECT_FALSE(std::filesystem::exists(PreviewPagePath(PageView::Pert, 40)));
    EXPECT_TRUE(std::filesystem::exists(PreviewPagePath(PageView::Pert, 30)));
    EXPECT_EQ("timeline", ReadBytes(PreviewPagePath(PageView::Timeline, 1)));
    EXPECT_EQ(30, g_PrintTileCols);
    EXPECT_EQ(1, g_PrintTileRows);
    EXPECT_EQ(1, TileSheets(1, 30));
    EXPECT_EQ(0, TileSheets(2, 30));
}

// Further sheets of one tile count up its sheets; the page number shows in the
// dialog's progress frame with the platform's leading blank.
TEST_F(PageWritersTest, SheetsOfATileAreCounted)
{
    Form(kPrintDialog);
    RegisterPageWriter(PageView::WorkOutline, PageTarget::Preview, [](PageRun& run) {
        for (auto [row, column] : {std::pair{1, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 2}, {1, 2}})
            if (!run.NextPage(row, column)) return true;
        return true;
    });
    RunPageWriter(PageView::WorkOutline, PageTarget::Preview, 1);
    EXPECT_EQ(2, TileSheets(1, 1));
    EXPECT_EQ(1, TileSheets(2, 1));
    EXPECT_EQ(3, TileSheets(1, 2));
    EXPECT_EQ(2, g_PrintTileRows);
    EXPECT_EQ(2, g_PrintTileCols);
    EXPECT_EQ(" 6", Form(kPrintDialog)[kPageNumberLabel].caption);
    EXPECT_TRUE(std::filesystem::exists(PreviewPagePath(PageView::WorkOutline, 6)));
}

TEST_F(PageWritersTest, NoSecondRunWhileOneIsGoingOn)
{
    PageRunEnd inner = PageRunEnd::Done;
    RegisterPageWriter(PageView::Pert, PageTarget::Printer, [&](PageRun& run) {
        run.NextPage();
        inner = RunPageWriter(PageView::Pert, PageTarget::Printer, 1);
        return true;
    });
    EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    EXPECT_EQ(PageRunEnd::Cancelled, inner);
    EXPECT_EQ(1, Printer().documents);
}

}  // namespace
}  // namespace tw
