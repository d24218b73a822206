#include "reports/Preview.h"

#include "start/InfoWindowControls.h"
#include "windowmodels/Events.h"
#include "platform/Surface.h"
#include "reports/PageTiles.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"

#include "PrintDialogFixture.h"

namespace tw {
namespace {

// Preview pages are made by a test writer: one page per (page row, page
// column, sheet) of `tiles`, in the given order, each showing its place.
struct TilePage {
    int row, column;
};

class PreviewTest : public test::ProgramFolderTest {
protected:
    void TearDown() override
    {
        test::UnregisterPageWriters();
        RegisterPreviewCanvas(nullptr);
        ProgramFolderTest::TearDown();
    }
    static void WritePreviewPages(PageView view, std::vector<TilePage> pages)
    {
        RegisterPageWriter(view, PageTarget::Preview, [pages](PageRun& run) {
            for (const TilePage& page : pages) {
                Surface* surface = run.NextPage(page.row, page.column);
                if (!surface) break;
                surface->Print("r" + std::to_string(page.row) + "c" + std::to_string(page.column));
            }
            return true;
        });
    }
    static FormState& Preview() { return Form(kPreviewForm); }
    static bool Shown(PreviewMove move) { return Preview()[ControlName(kPreviewArrow, static_cast<int>(move) + 4)].visible; }
    // The page file the preview shows, "" for an empty page.
    std::string ShownPage() { return Preview()[kPreviewPage].picture; }
    void Open()
    {
        Form(kPrintDialog).visible = true;
        OpenPreview(kPrintDialog);
    }
};

// Sheets per tile for the page-number rule, [column][row]:
//   column 1: row 1 two sheets, row 2 one sheet; column 2: row 1 three sheets, row 2 one.
TEST_F(PreviewTest, PageNumbersFollowEachViewsOrder)
{
    struct Case {
        const char* name;
        PageView view;
        int row, column, sheet, page;
    } cases[] = {
        {"TimelineRunsDownColumns", PageView::Timeline, 2, 3, 1, 6},
        {"TimelineSecondColumn", PageView::Timeline, 1, 2, 1, 3},
        {"PertRunsAcrossRows", PageView::Pert, 2, 1, 1, 4},
        {"OutlineCountsSheetsBefore", PageView::WorkOutline, 1, 2, 2, 5},
        {"OutlineFirstPage", PageView::WorkOutline, 1, 1, 1, 1},
        {"OutlineBelowATwoSheetTile", PageView::WorkOutline, 2, 1, 1, 3},
    };
    ClearPageTiles();
    for (auto [row, column, sheets] : {std::tuple{1, 1, 2}, {2, 1, 1}, {1, 2, 3}, {2, 2, 1}, {1, 3, 1}, {2, 3, 1}})
        RecordTileSheet(row, column, sheets);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.page, PreviewPageNumber(c.view, c.row, c.column, c.sheet));
    }
}

TEST_F(PreviewTest, OnePageShowsNoMoveAndItsPlace)
{
    g_CurrentView = "entry";
    WritePreviewPages(PageView::WorkOutline, {{1, 1}});
    Open();
    EXPECT_EQ("Row  1 / 1,  Column  1 / 1,  Sheet  1 /  1", Preview()[kPreviewPosition].caption);
    for (PreviewMove move : {PreviewMove::Left, PreviewMove::Right, PreviewMove::Up, PreviewMove::Down})
        EXPECT_FALSE(Shown(move));
    EXPECT_EQ(PreviewPagePath(PageView::WorkOutline, 1), ShownPage());
    EXPECT_FALSE(Form(kPrintDialog).enabled);   // until the preview closes
    EXPECT_TRUE(Preview().enabled);
    EXPECT_FALSE(Form(kAnnounceForm).visible);
}

// Work outline of two page rows by two page columns, the first tile with two
// sheets and the tile right of it with three:
//   column 1: outl1 outl2 (row 1), outl3 (row 2); column 2: outl4 outl5 outl6 (row 1), outl7 (row 2)
TEST_F(PreviewTest, MovesStepThroughSheetsAndTiles)
{
    g_CurrentView = "entry";
    WritePreviewPages(PageView::WorkOutline, {{1, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 2}, {1, 2}, {2, 2}});
    Open();
    struct Step {
        const char* name;
        PreviewMove move;
        int page;   // shown afterwards
        const char* position;
    } steps[] = {
        {"UpAtTheFirstSheetStays", PreviewMove::Up, 1, "Row  1 / 2,  Column  1 / 2,  Sheet  1 /  2"},
        {"DownToTheSecondSheet", PreviewMove::Down, 2, "Row  1 / 2,  Column  1 / 2,  Sheet  2 /  2"},
        {"DownOnTheLastSheetToTheTileBelow", PreviewMove::Down, 3, "Row  2 / 2,  Column  1 / 2,  Sheet  1 /  1"},
        {"UpToTheLastSheetAbove", PreviewMove::Up, 2, "Row  1 / 2,  Column  1 / 2,  Sheet  2 /  2"},
        {"RightStartsAtTheFirstSheet", PreviewMove::Right, 4, "Row  1 / 2,  Column  2 / 2,  Sheet  1 /  3"},
        {"RightAtTheLastColumnStays", PreviewMove::Right, 4, "Row  1 / 2,  Column  2 / 2,  Sheet  1 /  3"},
        {"DownThroughTheSheets", PreviewMove::Down, 5, "Row  1 / 2,  Column  2 / 2,  Sheet  2 /  3"},
        {"LeftStartsAtTheFirstSheet", PreviewMove::Left, 1, "Row  1 / 2,  Column  1 / 2,  Sheet  1 /  2"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        MovePreview(step.move, true);
        EXPECT_EQ(PreviewPagePath(PageView::WorkOutline, step.page), ShownPage());
        EXPECT_EQ(step.position, Preview()[kPreviewPosition].caption);
    }
    for (PreviewMove move : {PreviewMove::Right, PreviewMove::Down, PreviewMove::Down, PreviewMove::Down})
        MovePreview(move, true);
    EXPECT_EQ(PreviewPagePath(PageView::WorkOutline, 7), ShownPage());
    MovePreview(PreviewMove::Down, true);   // the last sheet of the run: nothing below
    EXPECT_EQ(PreviewPagePath(PageView::WorkOutline, 7), ShownPage());
    EXPECT_FALSE(Shown(PreviewMove::Down));
    EXPECT_TRUE(Shown(PreviewMove::Up));
    EXPECT_TRUE(Shown(PreviewMove::Left));
    EXPECT_FALSE(Shown(PreviewMove::Right));
}

// A page that was never made (the writer stopped early) shows as an empty page.
TEST_F(PreviewTest, MissingPageShowsEmpty)
{
    g_CurrentView = "TimeSheet-Week";
    WritePreviewPages(PageView::Timeline, {{1, 1}, {2, 1}});
    Open();
    std::filesystem::remove(PreviewPagePath(PageView::Timeline, 2));
    WriteBytes(PreviewPagePath(PageView::Timeline, 1), "damaged");
    int loads = Preview()[kPreviewPage].value;
    MovePreview(PreviewMove::Down, true);
    EXPECT_EQ("", ShownPage());
    MovePreview(PreviewMove::Up, true);
    EXPECT_EQ("", ShownPage());
    EXPECT_EQ(loads + 2, Preview()[kPreviewPage].value);
}

// Without a preview writer the stand-in says so, and the preview shows an empty page.
TEST_F(PreviewTest, ViewWithoutPreviewPagesSaysSo)
{
    test::UnregisterPageWriters();
    g_CurrentView = "pert";
    Open();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("The print preview of the PERT chart is not available in this version.", services->messages[0].prompt);
    EXPECT_EQ("", ShownPage());
    EXPECT_TRUE(Preview()[kPreviewFullSize].visible);   // the PERT chart's zoom switch
}

// Resizing keeps the page shown; the fitted PERT pages are made again for the new size.
TEST_F(PreviewTest, ResizeKeepsThePageShown)
{
    g_CurrentView = "TimeSheet-Week";
    int runs = 0;
    RegisterPageWriter(PageView::Timeline, PageTarget::Preview, [&](PageRun& run) {
        ++runs;
        run.NextPage(1, 1);
        run.NextPage(2, 1);
        return true;
    });
    Open();
    MovePreview(PreviewMove::Down, true);
    Preview().width = 9000;
    FireEvent(kPreviewForm, "", EventKind::Resize);
    EXPECT_EQ(1, runs);
    EXPECT_EQ(2, g_PreviewRow);
    EXPECT_EQ(9000, Preview()[kPreviewViewport].width);
}

TEST_F(PreviewTest, FittedPertPagesTakeTheViewportsSize)
{
    g_CurrentView = "pert";
    std::vector<double> scales;
    RegisterPageWriter(PageView::Pert, PageTarget::Preview, [&](PageRun& run) {
        scales.push_back(run.Scale());
        run.NextPage();
        return true;
    });
    RegisterPreviewCanvas([](int, double& width, double& height) {
        width = 24000;   // twice the viewport's width
        height = 8400;
        return true;
    });
    Open();
    FireEvent(kPreviewForm, kPreviewFullSize, EventKind::Click);   // full size
    FireEvent(kPreviewForm, kPreviewFitPage, EventKind::Click);   // fitted again
    ASSERT_EQ(3u, scales.size());
    EXPECT_DOUBLE_EQ(0.5, scales[0]);
    EXPECT_EQ(1, scales[1]);
    EXPECT_DOUBLE_EQ(0.5, scales[2]);
}

// A "Select" range that is not two dates: the preview says so as Print does,
// and shows no blank page.
TEST_F(PreviewTest, RangeThatIsNotTwoDatesShowsNoPageAndSaysWhy)
{
    g_CurrentView = "TimeSheet-Week";
    RegisterPageWriter(PageView::Timeline, PageTarget::Preview, [](PageRun&) {
        bool fromIsDate = false;   // as the timeline writer finds the From text
        return fromIsDate;
    });
    Open();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Invaid Date Entry", services->messages[0].prompt);
    EXPECT_EQ(kOkCancel, services->messages[0].buttons);
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ(nullptr, FindForm(kPreviewForm));
    EXPECT_FALSE(Form(kAnnounceForm).visible);
    EXPECT_TRUE(Form(kPrintDialog).visible);
    EXPECT_TRUE(Form(kPrintDialog).enabled);
}

TEST_F(PreviewTest, CloseGivesTheDialogBack)
{
    g_CurrentView = "entry";
    WritePreviewPages(PageView::WorkOutline, {{1, 1}});
    Open();
    FireEvent(kPreviewForm, kPreviewClose, EventKind::Click);
    EXPECT_EQ(nullptr, FindForm(kPreviewForm));
    EXPECT_TRUE(Form(kPrintDialog).enabled);
    EXPECT_EQ(kPrintButton, Form(kPrintDialog).activeControl);
}

}  // namespace
}  // namespace tw
