// The work outline of a realistic project through the real printer and picture
// paths: a PDF read back with poppler, BMP pages read back with Qt.
#include "app/Options.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "platform/qt/QtPrinter.h"
#include "projectlist/ProjectList.h"
#include "reports/PageTiles.h"
#include "reports/PageWriters.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "TestSupport.h"
#include "ui/PageOutput.h"

#include <QImage>
#include <QImageReader>

#include <initializer_list>

namespace tw {
namespace {

constexpr double kMonday = 45719;   // 3 March 2025: the schedule starts at the earliest task

// The second of three subprojects, over 26 rows and 28 columns:
//
//   row 1   20 survey tasks in columns A..T, each after the one before
//   row 5   piers in columns S..V, across the edge of the first column band
//   row 12  one task in column C, after the second survey task
//   row 26  the handover in column AB, after the last pier
//
// Every row has a long title. The first tile's list (10 rows and 22 tasks with
// their hours lines) goes on on a second sheet: 6 tiles, 7 pages.
class WorkOutlineOutputTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        InitializeWorkspace();
        AddSubproject();
        AddSubproject();
        g_CurrentSubproject = 2;
        LoadSubproject(g_CurrentSubproject);
        BuildBridgeProject();
        g_CurrentView = "entry";
        g_TaskNumberingStyle = 2;
        g_OutlinePrintHours = -1;
    }
    void TearDown() override
    {
        ResetPrinter();
        ProgramFolderTest::TearDown();
    }

    static void PutBridgeTask(int16_t n, int16_t row, int16_t col, const std::string& name,
                              std::initializer_list<int16_t> predecessors)
    {
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText(name, kTaskNameWidth);
        task.Row = row;
        task.Col = col;
        task.DurationDays = 2;
        task.StartDate = task.EndDate = kMonday;
        task.Asap = -1;
        PutTask(g_SubprojectFiles, n, task);
        TaskLinksRecord links;
        int slot = 1;
        for (int16_t p : predecessors) links.Slot[static_cast<size_t>(slot++)] = p;
        PutLinks(g_SubprojectFiles, n, links);
        g_TaskCount = std::max(g_TaskCount, n);
    }
    void BuildBridgeProject()
    {
        g_ProjectSummaries[2].Title = FixedText("Harbour Bridge Renewal", kSummaryTitleWidth);
        for (int16_t r = 1; r <= 26; ++r) {
            OutlineRowRecord row;
            row.Level = r % 5 == 1 ? 1 : 2;
            row.Label = FixedText("Phase " + std::to_string(r) + " of the northern approach works", kRowLabelWidth);
            PutRow(g_SubprojectFiles, r, row);
        }
        g_RowsInUse = 26;
        int16_t n = 0;
        for (int16_t c = 0; c < 20; ++c) {
            ++n;
            PutBridgeTask(n, 0, c, "Survey section " + std::to_string(c + 1) + " of the northern span",
                          n > 1 ? std::initializer_list<int16_t>{static_cast<int16_t>(n - 1)} : std::initializer_list<int16_t>{});
        }
        PutBridgeTask(21, 4, 18, "Pier 1 foundations", {20});
        PutBridgeTask(22, 4, 19, "Pier 2 foundations", {21});
        PutBridgeTask(23, 4, 20, "Pier 3 foundations", {22});
        PutBridgeTask(24, 4, 21, "Pier 4 foundations and bearings", {23});
        PutBridgeTask(25, 11, 2, "Temporary works design", {2});
        PutBridgeTask(26, 25, 27, "Handover to the harbour authority", {24});
        g_CurrentTask = 1;
        StoreSubproject(g_CurrentSubproject);
        ASSERT_TRUE(RecalculateSchedule(g_CurrentTask));
        LoadSubproject(g_CurrentSubproject);
    }
    // The text of each page of the PDF, in order.
    static std::vector<std::string> PdfPages(const std::string& pdf)
    {
        std::string text = test::RunCommand("pdftotext -layout '" + pdf + "' -");
        std::vector<std::string> pages;
        for (size_t start = 0, feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
            pages.push_back(text.substr(start, feed - start));
        return pages;
    }

    test::PictureServices services_;
};

TEST_F(WorkOutlineOutputTest, PdfHoldsEveryTileAndContinuationPage)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    std::string pdf = Path("outline.pdf");
    services_.fileAnswers = {pdf};
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Printer, 1));

    std::string info = test::RunCommand("pdfinfo '" + pdf + "'");
    EXPECT_NE(std::string::npos, info.find("Pages:           7\n")) << info;
    EXPECT_NE(std::string::npos, info.find("Page size:       612 x 792 pts (letter)")) << info;
    std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(7u, pages.size());
    const struct {
        size_t page;
        std::vector<const char*> texts;
    } expected[] = {
        {0, {"Project = Harbour Bridge Renewal", "Work Outline", "Page 1", "Survey section 1 of the northern span",
             "3/3/2025", "08:00 AM", "Tasks"}},
        {1, {"Page 2", "Pier 2 foundations", "Start"}},
        {2, {"Page 3", "Temporary works design"}},
        {3, {"Page 4", "Work Outline"}},
        {4, {"Page 5", "Pier 3 foundations", "Pier 4 foundations and bearings"}},
        {6, {"Page 7", "Handover to the harbour authority"}},
    };
    for (const auto& e : expected)
        for (const char* text : e.texts) EXPECT_NE(std::string::npos, pages[e.page].find(text)) << e.page << ": " << text;
    EXPECT_EQ(std::string::npos, pages[1].find("Work Outline"));   // a continuation page carries the list only
    EXPECT_EQ(std::string::npos, pages[4].find("Project ="));
    EXPECT_EQ(std::string::npos, pages[0].find("Pier 3 foundations"));   // column U lies in the second band
}

// The same pages as pictures: 8.5 by 11 at 96 dots an inch, white, with the
// first task's box in the first cell of the first page.
TEST_F(WorkOutlineOutputTest, BmpPagesReadBackAsPictures)
{
    services_.fileAnswers = {Path("outline.bmp")};
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        QImageReader reader(QString::fromStdString(Path("outline" + std::to_string(n) + ".bmp")));
        EXPECT_EQ("bmp", reader.format().toStdString());
        QImage page = reader.read();
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(QSize(566, 733), page.size());
        EXPECT_EQ(qRgb(255, 255, 255), page.pixel(560, 5));
    }
    EXPECT_FALSE(QImageReader(QString::fromStdString(Path("outline8.bmp"))).canRead());
    // Cell A1 spans x 0..1, y 0..1 of the scale -17..25 by -5..51: its box's middle is blue or red.
    QImage first(QString::fromStdString(Path("outline1.bmp")));
    QRgb box = first.pixel(static_cast<int>(17.5 / 42 * 566), static_cast<int>(5.5 / 56 * 733));
    EXPECT_TRUE(box == qRgb(0, 0, 255) || box == qRgb(255, 0, 0)) << std::hex << box;
    EXPECT_EQ(2, TileSheets(1, 1));
    EXPECT_EQ(3, g_PrintTileRows);
    EXPECT_EQ(2, g_PrintTileCols);
}

}  // namespace
}  // namespace tw
