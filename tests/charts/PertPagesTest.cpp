/*
 * Tests paging the PERT chart for printers and picture files: tile sizes chosen by paper code or
 * by page class, the order of page starts, the contents of printed pages, cancellation, refusal of
 * oversize paper, and restoring the screen chart after a job. CancellingServices extends the fake
 * services' Yield so that, when the print dialog's page label shows a chosen number, the shared
 * cancel flag is set. The PertPagesTest fixture installs those services, resets the printer and
 * builds a grid 12 columns by 8 rows holding 24 linked two-day tasks. Jobs run through
 * RunPageWriter, and the tests check its end value and the RecordingPrinter's list of calls for
 * each page.
 */
#include "charts/PertPages.h"

#include "app/Options.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "windowmodels/Forms.h"
#include "platform/RecordingPrinter.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageTiles.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialogControls.h"
#include "store/OutlineLookups.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

#include <algorithm>

namespace tw {
namespace {

// Pressing Cancel while a given page is printed: the run yields before each page.
class CancellingServices : public FakeServices {
public:
    // 0 leaves cancelling off; any positive value is compared with the dialog's page number
    // caption.
    int cancelOnPage = 0;
    void Yield() override
    {
        // The base Yield runs first, so yields are still counted while cancelling.
        FakeServices::Yield();
        const FormState* dialog = FindForm(kChartPrintDialog);
        // count() is checked before at(), which would throw while the dialog has no page number
        // label yet.
        if (cancelOnPage > 0 && dialog && dialog->controls.count(kPageNumberLabel) &&
            dialog->controls.at(kPageNumberLabel).caption == std::to_string(cancelOnPage))
            g_ChartPrintCancelled = -1;
    }
};

// A chart of 12 columns and 8 rows: task n stands at row (n - 1) / 12, column
// (n - 1) % 12 for the first row and the last, each following the one on its left.
//   row 0: [1]->[2]-> ... ->[12]
//   row 7: [13]->[14]-> ... ->[24]
class PertPagesTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        // Installs the cancelling services in place of the plain fakes, offering one printer.
        installs.Install(cancelling);
        cancelling.printers = {"Office"};
        ResetPrinter();
        Form(kChartPrintDialog);
        g_TaskNumberingStyle = 2;
        for (int16_t n = 1; n <= 24; ++n) {
            // Tasks 1..12 go on grid row 0 and tasks 13..24 on grid row 7, so eight rows are in
            // use.
            int16_t row = n <= 12 ? 0 : 7, col = static_cast<int16_t>((n - 1) % 12);
            PutTaskAt(n, row, col, "Job " + std::to_string(n));
            TaskRecord task = GetTask(g_SubprojectFiles, n);
            task.Number = n;
            task.DurationDays = 2;
            PutTask(g_SubprojectFiles, n, task);
            // Each task after the first in its row follows the task on its left; the tasks in
            // column 0 have no predecessor.
            if (col > 0) PutPredecessors(g_SubprojectFiles, n, {static_cast<int16_t>(n - 1)});
        }
        g_ChartPrintFontName = "Arial";
        g_ChartPrintFontSize = 8;
    }
    void TearDown() override
    {
        ResetPrinter();
        OpenProjectTest::TearDown();
    }
    // dynamic_cast on a reference throws std::bad_cast if the current printer is not a
    // RecordingPrinter.
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
    static void UsePaper(int code, int orientation)
    {
        // The orientation is set both on the printer and in g_ChartPrintOrientation.
        CurrentPrinter().SetOrientation(orientation);
        CurrentPrinter().SetPaperSize(code);
        g_ChartPrintOrientation = orientation;
    }
    static bool HasText(const std::vector<std::string>& calls, const std::string& text)
    {
        // Quoting the text makes it a whole-string match, so "1) Job 1" does not also match "1)
        // Job 12".
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& call) { return call.find("'" + text + "'") != std::string::npos; });
    }
    // The screen chart's calls of one redraw.
    std::vector<std::string> ScreenPicture()
    {
        // operator[] inserts an empty pointer when there is no canvas yet, so the clear is skipped
        // until after the first redraw.
        auto& canvas = cancelling.surfaces["F_MAIN1.Picture1"];
        if (canvas) canvas->calls.clear();
        RedrawPertChart(0);
        return cancelling.surfaces.at("F_MAIN1.Picture1")->calls;
    }

    CancellingServices cancelling;
};

// Paper codes from Letter up to C sheet give a tile of columns and rows; D and E sheets are
// refused as too large, and code 13 as unknown, each with an empty tile and a message.
TEST_F(PertPagesTest, PaperAndPageClassGiveTheTile)
{
    struct Case {
        const char* name;
        int code;
        bool portrait;
        int16_t cols, rows;
        const char* refusal;
    } cases[] = {
        {"LetterPortrait", kPaperLetter, true, 4, 10, ""},
        {"LetterLandscape", kPaperLetter, false, 5, 7, ""},
        {"A4Landscape", kPaperA4, false, 5, 7, ""},
        {"LegalLandscape", kPaperLegal, false, 7, 7, ""},
        {"TabloidPortrait", kPaperTabloid, true, 5, 14, ""},
        {"A3Landscape", kPaperA3, false, 8, 10, ""},
        {"CSheetPortrait", kPaperCSheet, true, 8, 18, ""},
        {"ESheetIsTooLarge", kPaperESheet, false, 0, 0, "Maximum Page Size Supported is 'C'."},
        {"DSheetIsTooLarge", kPaperDSheet, true, 0, 0, "Maximum Page Size Supported is 'C'."},
        {"B5IsUnknown", 13, true, 0, 0, "This Page Size Not Supported."},
    };
    for (const Case& c : cases) {
        std::string refusal;
        // The refusal text is filled in only for refused paper; accepted sizes leave it empty.
        PertTile tile = PertPrinterTile(c.code, c.portrait, refusal);
        EXPECT_EQ(c.cols, tile.cols) << c.name;
        EXPECT_EQ(c.rows, tile.rows) << c.name;
        EXPECT_EQ(c.refusal, refusal) << c.name;
    }
    struct ClassCase {
        const char* pageClass;
        const char* orientation;
        int16_t cols, rows;
    } classes[] = {
        {"A", "landscape", 5, 7}, {"A", "portrait", 4, 10}, {"C", "landscape", 10, 14},
        {"E", "portrait", 15, 36}, {"Z", "portrait", 4, 10}, {"B", "sideways", 8, 10},
    };
    // By the cases, an unknown class "Z" gives the Letter portrait tile (4 by 10), and class B
    // with the orientation "sideways" gives 8 by 10.
    for (const ClassCase& c : classes) {
        PertTile tile = PertPictureTile(c.pageClass, c.orientation);
        EXPECT_EQ(c.cols, tile.cols) << c.pageClass << " " << c.orientation;
        EXPECT_EQ(c.rows, tile.rows) << c.pageClass << " " << c.orientation;
    }
}

// A picture page of the page class is the screen canvas scaled to its tile,
// and the run's scale enlarges it across and down alike.
TEST_F(PertPagesTest, PicturePageSetupScalesWidthAndHeight)
{
    g_PageSize = "A";
    g_PageOrientation = "landscape";
    int width = 0, height = 0, scaledWidth = 0, scaledHeight = 0;
    SetPertPageSetup(1, width, height);
    // Scale 3 should give three times the scale-1 size in both directions; the tolerance of 3
    // allows for rounding.
    SetPertPageSetup(3, scaledWidth, scaledHeight);
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    EXPECT_NEAR(3.0 * width, scaledWidth, 3);
    EXPECT_NEAR(3.0 * height, scaledHeight, 3);
}

// Starts run across a row of tiles and then down. For 12 by 8 on a 5 by 7 tile there are 3 pages
// across (first columns 1, 6, 11) and 2 down (first rows 1, 8); 10 by 14 fits exactly into 2 by 2,
// and 6 columns need a second page for the last one.
TEST_F(PertPagesTest, PagesRunAcrossEachRowOfTilesThenDown)
{
    struct Case {
        const char* name;
        int16_t cols, rows;
        PertTile tile;
        std::vector<PertPageStart> starts;   // page row, page column, first row, first column
    } cases[] = {
        {"TwelveByEightOnLandscapeLetter", 12, 8, {5, 7},
         {{1, 1, 1, 1}, {1, 2, 1, 6}, {1, 3, 1, 11}, {2, 1, 8, 1}, {2, 2, 8, 6}, {2, 3, 8, 11}}},
        {"SmallerThanATileIsOnePage", 3, 2, {5, 7}, {{1, 1, 1, 1}}},
        {"NoRowsInUseIsOnePage", 1, 0, {4, 10}, {{1, 1, 1, 1}}},
        {"AnExactFitNeedsNoExtraPage", 10, 14, {5, 7}, {{1, 1, 1, 1}, {1, 2, 1, 6}, {2, 1, 8, 1}, {2, 2, 8, 6}}},
        {"OneCellMoreStartsAPage", 6, 7, {5, 7}, {{1, 1, 1, 1}, {1, 2, 1, 6}}},
    };
    for (const Case& c : cases) {
        std::vector<PertPageStart> starts = PertPageStarts(c.cols, c.rows, c.tile);
        ASSERT_EQ(c.starts.size(), starts.size()) << c.name;
        for (size_t i = 0; i < starts.size(); ++i) {
            EXPECT_EQ(c.starts[i].pageRow, starts[i].pageRow) << c.name << " page " << i + 1;
            EXPECT_EQ(c.starts[i].pageCol, starts[i].pageCol) << c.name << " page " << i + 1;
            EXPECT_EQ(c.starts[i].firstRow, starts[i].firstRow) << c.name << " page " << i + 1;
            EXPECT_EQ(c.starts[i].firstCol, starts[i].firstCol) << c.name << " page " << i + 1;
        }
    }
}

// Six pages on landscape Letter, each labelled with its tile, showing the
// boxes of its tile only, with the row titles in the first page column; the
// counter's total is the loop's count.
TEST_F(PertPagesTest, PrintedPagesCarryTheirTileLabelAndTheirBoxes)
{
    // Grid row 1 gets the title "Groundworks", with level 1 and D1 1 so that it is drawn.
    OutlineRowRecord titled;
    titled.Level = 1;
    titled.D1 = 1;
    titled.Label = FixedText("Groundworks", kRowLabelWidth);
    PutRow(g_SubprojectFiles, 1, titled);
    UsePaper(kPaperLetter, kLandscape);
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    const auto& pages = Printer().pages;
    ASSERT_EQ(6u, pages.size());
    // The dialog's page count shows the number of pages printed.
    EXPECT_EQ("6", Form(kChartPrintDialog)[kPageCountLabel].caption);
    const char* labels[] = {"r1, c1", "r1, c2", "r1, c3", "r2, c1", "r2, c2", "r2, c3"};
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(labels[p]);
        auto label = std::find_if(pages[p].begin(), pages[p].end(), [&](const std::string& call) {
            return call.find("'" + std::string(labels[p]) + "'") != std::string::npos;
        });
        ASSERT_NE(pages[p].end(), label);
        // The last six characters of a recorded call are its colour, here black.
        EXPECT_EQ("000000", label->substr(label->size() - 6)) << "the label is printed in black: " << *label;
        // The title of grid row 1 only appears on the first page, which is in the first page
        // column and the first page row.
        EXPECT_EQ(p % 3 == 0 && p < 3, HasText(pages[p], "1  Groundworks"));
        // Page columns start at zero-based grid columns 0, 5 and 10.
        int firstCol = static_cast<int>(p % 3) * 5;   // grid columns from 0
        for (int16_t n = 1; n <= 24; ++n) {
            int col = (n - 1) % 12;
            // Tasks 1..12 lie on pages 1..3 and tasks 13..24 on pages 4..6, each on the page whose
            // five columns hold its column.
            bool onPage = (n <= 12) == (p < 3) && col >= firstCol && col < firstCol + 5;
            EXPECT_EQ(onPage, HasText(pages[p], std::to_string(n) + ") Job " + std::to_string(n))) << "task " << n;
        }
    }
    // All six pages belong to a single printer document.
    EXPECT_EQ(1, Printer().documents);
}

// A picture page, and so the preview, holds the printed box: its "Pred:" row
// even with the screen's large fonts on, and no cursor frame.
TEST_F(PertPagesTest, PicturePagesHoldThePrintedBox)
{
    // Large fonts are on and the cursor is on cell (1, 1); the picture must still show the printed
    // layout.
    g_PertLargeFonts = -1;
    g_PageSize = "A";
    g_PageOrientation = "landscape";
    g_PertSelCol = g_PertSelRow = 1;
    g_ProjectDir = Path("");
    // The file answer stands in for the save dialog, giving the picture's path.
    cancelling.fileAnswers = {Path("chart.bmp")};
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::BmpFile, 1));
    ASSERT_FALSE(cancelling.savedPictures.empty());
    const std::string picture = ReadBytes(cancelling.savedPictures[0]);
    EXPECT_NE(std::string::npos, picture.find("'Pred: ")) << picture;
    // " FF0000 w2" is the wide frame the screen draws around the cursor cell.
    EXPECT_EQ(std::string::npos, picture.find(" FF0000 w2")) << "no cursor frame";
}

TEST_F(PertPagesTest, CancelStopsAfterThePageBeingPrinted)
{
    UsePaper(kPaperLetter, kLandscape);
    // Cancel is pressed during page 2, which still finishes; no third page is started.
    cancelling.cancelOnPage = 2;   // pressed while page 2 prints
    EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    EXPECT_EQ(2u, Printer().pages.size());
    EXPECT_EQ(1, Printer().documents);
}

TEST_F(PertPagesTest, RefusedPaperPrintsNothing)
{
    // The printer is given the E sheet so that the refusal comes from the tile check, with its own
    // message.
    Printer().paperSizes.push_back(kPaperESheet);
    UsePaper(kPaperESheet, kPortrait);
    EXPECT_EQ(PageRunEnd::Refused, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    ASSERT_EQ(1u, cancelling.messages.size());
    EXPECT_EQ("Maximum Page Size Supported is 'C'.", cancelling.messages[0].prompt);
    EXPECT_TRUE(Printer().pages.empty());
}

// A screen window larger than the page tile: after the job the links are
// routed for the window again and the chart draws as before, from its first cell.
TEST_F(PertPagesTest, ScreenChartIsTheSameAfterAJob)
{
    g_CurrentView = "pert";
    Form(kMainForm)["Picture1"].width = 900 * kTwipsPerPixel;
    Form(kMainForm)["Picture1"].height = 900 * kTwipsPerPixel;
    // A window of 9 is larger than the Letter portrait tile of 4 by 10, so the job has to change
    // and then restore the window.
    g_PertExtraCols = g_PertExtraRows = 9;
    g_ColsInUse = LastTaskColumn();
    UpdateRowsInUse();
    std::vector<std::string> before = ScreenPicture();
    // The routed extent is kept so it can be compared after the job.
    int16_t routedCols = g_LinkRouteLastCol, routedRows = g_LinkRouteLastRow;
    UsePaper(kPaperLetter, kPortrait);
    // The window is moved off its first cell before the job; the job leaves it back at column 1.
    g_PertFirstCol = g_PertSelCol = 3;
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Pert, PageTarget::Printer, 1));
    EXPECT_EQ(9, g_PertExtraCols);
    EXPECT_EQ(9, g_PertExtraRows);
    EXPECT_EQ(1, g_PertFirstCol);
    EXPECT_EQ(1, g_PertSelCol);
    EXPECT_EQ(routedCols, g_LinkRouteLastCol);
    EXPECT_EQ(routedRows, g_LinkRouteLastRow);
    // The screen's calls after the job must equal those from before it, one for one.
    EXPECT_EQ(before, ScreenPicture());
}

}  // namespace
}  // namespace tw
