// The PERT and Gantt charts through the real printer and picture paths: PDF
// jobs read back with poppler's pdfinfo and pdftotext, PERT BMP pages loaded
// back with Qt.
#include "app/Options.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "charts/GanttPages.h"
#include "charts/PertPages.h"
#include "mainwindow/MainControls.h"
#include "platform/qt/QtPrinter.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageWriters.h"
#include "store/OutlineLookups.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "TestSupport.h"
#include "ui/PageOutput.h"

#include <QImage>
#include <QImageReader>

namespace tw {
namespace {

// The text of each page of a PDF, in order.
std::vector<std::string> PdfPages(const std::string& pdf)
{
    std::string text = test::RunCommand("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    for (size_t from = 0, feed; (feed = text.find('\f', from)) != std::string::npos; from = feed + 1)
        pages.push_back(text.substr(from, feed - from));
    return pages;
}

int PdfPageCount(const std::string& pdf)
{
    std::string info = test::RunCommand("pdfinfo '" + pdf + "'");
    size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// A project of 24 tasks on two outline rows, 0 and 7, twelve columns each,
// every task following the one on its left:
//   row 0: [1]->[2]-> ... ->[12]
//   row 7: [13]->[14]-> ... ->[24]
// Task n is "Job n", n - 1 days after 3 March 2025, two days long.
class ChartPagesOutputTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        g_ProjectName = "Depot";
        g_TaskNumberingStyle = 2;
        g_TaskCount = 0;
        for (int16_t n = 1; n <= 24; ++n) AddJob(n);
        g_ColsInUse = LastTaskColumn();
        UpdateRowsInUse();
        g_ChartPrintFontName = "Arial";
        g_ChartPrintFontSize = 8;
        Form(kMainForm)[kGanttTitleColumns].value = 5;
    }
    void TearDown() override
    {
        ResetPrinter();
        ProgramFolderTest::TearDown();
    }
    static void AddJob(int16_t n)
    {
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText("Job " + std::to_string(n), kTaskNameWidth);
        task.Row = n <= 12 ? 0 : 7;
        task.Col = static_cast<int16_t>((n - 1) % 12);
        task.StartDate = DateSerial(2025, 3, 3) + n - 1;
        task.EndDate = task.StartDate + 1;
        task.DurationDays = 2;
        PutTask(g_SubprojectFiles, n, task);
        TaskLinksRecord links;
        if (task.Col > 0) links.Slot[1] = static_cast<int16_t>(n - 1);
        PutLinks(g_SubprojectFiles, n, links);
        g_TaskCount = n;
    }
    // A PDF printer on the paper, with the file the run asks for.
    std::string UsePdfPrinter(int paper, int orientation, const std::string& name)
    {
        g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
        EXPECT_TRUE(g_Printer->SetPaperSize(paper));
        g_Printer->SetOrientation(orientation);
        g_ChartPrintOrientation = orientation;
        std::string pdf = Path(name);
        services_.fileAnswers = {pdf};
        return pdf;
    }

    test::PictureServices services_;
};

// Each paper and orientation prints as many pages as the loop counts, and
// every task's box stands on the page of its tile, with the tile's label.
TEST_F(ChartPagesOutputTest, PertChartPrintsEveryTileOnItsPage)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    struct Case {
        const char* name;
        int paper, orientation;
    } cases[] = {
        {"LetterPortrait", kPaperLetter, kPortrait},
        {"LetterLandscape", kPaperLetter, kLandscape},
        {"A4Portrait", kPaperA4, kPortrait},
        {"A4Landscape", kPaperA4, kLandscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string pdf = UsePdfPrinter(c.paper, c.orientation, std::string(c.name) + ".pdf");
        ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
        std::string refusal;
        PertTile tile = PertPrinterTile(c.paper, c.orientation == kPortrait, refusal);
        std::vector<PertPageStart> starts = PertPageStarts(12, 8, tile);
        EXPECT_EQ(static_cast<int>(starts.size()), PdfPageCount(pdf));
        std::vector<std::string> pages = PdfPages(pdf);
        ASSERT_EQ(starts.size(), pages.size());
        for (size_t p = 0; p < starts.size(); ++p) {
            EXPECT_NE(std::string::npos, pages[p].find(PertTileLabel(starts[p].pageRow, starts[p].pageCol))) << p;
            for (int16_t n = 1; n <= 24; ++n) {
                int row = n <= 12 ? 1 : 8, col = (n - 1) % 12 + 1;
                bool onPage = row >= starts[p].firstRow && row < starts[p].firstRow + tile.rows &&
                              col >= starts[p].firstCol && col < starts[p].firstCol + tile.cols;
                std::string box = std::to_string(n) + ") Job " + std::to_string(n);
                EXPECT_EQ(onPage, pages[p].find(box + " ") != std::string::npos ||
                                      pages[p].find(box + "\n") != std::string::npos)
                    << "page " << p + 1 << ", " << box;
            }
        }
    }
}

// 24 rows over a span of 40 days, by the day: on landscape Letter two bands of
// 20 rows, each of two pages (30 days, then the rest); on portrait A4 one band
// of 26 rows, its first page 22 days.
TEST_F(ChartPagesOutputTest, GanttChartPrintsItsPagesInOrder)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    g_GanttScaleDays = -1;
    RenumberTasks();
    BuildGanttRowMap();
    ComputeLatestTaskEnd();
    g_GanttStepDays = 20;
    ComputeGanttSpan();
    struct Case {
        const char* name;
        int paper, orientation, pages;
    } cases[] = {
        {"LetterLandscape", kPaperLetter, kLandscape, 2},   // a band's 30 day columns hold all 25 days
        {"A4Portrait", kPaperA4, kPortrait, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string pdf = UsePdfPrinter(c.paper, c.orientation, std::string(c.name) + ".pdf");
        ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Gantt, PageTarget::Printer, 1));
        EXPECT_EQ(c.pages, PdfPageCount(pdf));
        std::vector<std::string> pages = PdfPages(pdf);
        ASSERT_EQ(static_cast<size_t>(c.pages), pages.size());
        for (int p = 0; p < c.pages; ++p) EXPECT_NE(std::string::npos, pages[p].find("Page " + std::to_string(p + 1)));
        EXPECT_NE(std::string::npos, pages[0].find("Project : Depot"));
        EXPECT_NE(std::string::npos, pages[0].find("Job 1"));
        EXPECT_EQ(std::string::npos, pages[1].find("Job 1"));   // the titles only on a band's first page
        EXPECT_NE(std::string::npos, pages[0].find("Mar - 25"));
    }
}

// Landscape class "A" pages of 5 by 7 cells: six BMP pages under the chosen
// name, each the picture the page setup sizes, with the boxes drawn on white.
// An earlier page of the name is replaced after one question; the project's
// folder stays where it was.
TEST_F(ChartPagesOutputTest, PertBmpPagesLoadBack)
{
    g_PageSize = "A";
    g_PageOrientation = "landscape";
    g_ProjectDir = "/projects/";
    WriteBytes(Path("chart4.bmp"), "an earlier page");
    services_.fileAnswers = {Path("chart.bmp")};
    services_.answers = {kAnswerYes};
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1));
    ASSERT_EQ(1u, services_.messages.size());
    EXPECT_EQ("Warning", services_.messages[0].title);
    EXPECT_EQ("/projects/", g_ProjectDir);
    int width = 0, height = 0;
    SetPertPageSetup(1, width, height);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        QImageReader reader(QString::fromStdString(Path("chart" + std::to_string(n) + ".bmp")));
        EXPECT_EQ("bmp", reader.format().toStdString());
        QImage page = reader.read();
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(QSize(width / kTwipsPerPixel, height / kTwipsPerPixel), page.size());
        EXPECT_EQ(qRgb(255, 255, 255), page.pixel(1, 1));
        int ink = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) ink += page.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 100);
    }
    EXPECT_FALSE(std::filesystem::exists(Path("chart7.bmp")));
    EXPECT_FALSE(std::filesystem::exists(Path("chart.bmp")));
}

// The preview's pages are the same pages, in the program's graphics folder.
TEST_F(ChartPagesOutputTest, PertPreviewPagesGoToTheGraphicsFolder)
{
    g_PageSize = "A";
    g_PageOrientation = "portrait";
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Preview, 1));
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(QImage(QString::fromStdString(PreviewPagePath(PageView::Pert, n))).isNull()) << n;
    EXPECT_FALSE(std::filesystem::exists(PreviewPagePath(PageView::Pert, 4)));
    EXPECT_TRUE(services_.fileAnswers.empty());
}

}  // namespace
}  // namespace tw
