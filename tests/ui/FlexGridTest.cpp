/*
 * Checks FlexGrid, the Qt widget that mirrors a grid model, against that model. A window holds one
 * grid whose model is filled like the timeline's task grid. Tests compare painted pixels with the
 * model's cell positions. They check that scrolling flows from bar to model with a Scroll event,
 * and from model to bar without one, and that keys and the pointer map to model rows. They also
 * check that a mirror repaints only changed cells. Tests read and write the model through
 * Form("F_TestGrid"), and the widget picks up changes on Mirror().
 */
#include "InstallGuard.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtSurface.h"
#include "FormModelTest.h"

#include <filesystem>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

// Binds a FlexGrid, parented to the client widget, to the model control MSFlexGrid1 of form
// F_TestGrid.
class GridWindow : public FormWindow {
public:
    GridWindow() : FormWindow("F_TestGrid") { grid = AddControl("MSFlexGrid1", new FlexGrid(Client())); }
    FlexGrid* grid;
};

// The task grid of the timeline: 400 rows, a heading row twice as high, the
// number column fixed, seven columns of which "Start Time" is hidden.
constexpr int kWidths[] = {700, 1500, 700, 1000, 0, 1000, 1000};
// Column 4, "Start Time", has width 0 in kWidths, which hides it; the paint test checks that it
// takes no room.
constexpr const char* kHeadings[] = {"Item #", "Description", "Duration (d)", "Start Date", "Start Time", "End Date", "End Time"};
// Background given to cell (3, 1), so one cell differs from the default colours.
constexpr long kImportant = 0x8080FF;

class FlexGridTest : public test::FormModelTest {
protected:
    void SetUp() override
    {
        FormModelTest::SetUp();
        FormState& form = Form("F_TestGrid");
        form.visible = true;
        form.width = 9000;
        form.height = 5000;
        ControlState& control = form["MSFlexGrid1"];
        control.left = 150;
        control.top = 150;
        control.width = 7200;
        control.height = 3600;
        Fill(control.grid);
        // Records the value each Scroll event carries, so a test can tell a scroll the user made
        // from one that logic made.
        SetEventHandler("F_TestGrid", "MSFlexGrid1", EventKind::Scroll,
                        [this](ControlEvent& e) { scrolls.push_back(e.value); });
    }
    static void Fill(GridState& grid)
    {
        grid.SetRows(400);
        grid.SetCols(7);
        // Heading row twice the height of a body row.
        grid.SetRowHeight(0, 2 * grid.RowHeight(1));
        for (int c = 0; c < 7; ++c) {
            grid.SetColWidth(c, kWidths[c]);
            grid.SetText(0, c, kHeadings[c]);
            grid.MutableCell(0, c)->alignment = kGridCenterBottom;
        }
        for (int r = 1; r <= 60; ++r) {
            // Rows 1, 6, 11 and so on are bold phase rows with no dates; row 6 reads "Phase 2"
            // because 6 / 5 + 1 is 2. Other rows are indented by two spaces, as "  7" with "Task
            // 7". Rows past 60 stay empty.
            bool outline = r % 5 == 1;
            grid.SetText(r, 0, (outline ? "" : "  ") + std::to_string(r));
            grid.SetText(r, 1, outline ? "Phase " + std::to_string(r / 5 + 1) : "Task " + std::to_string(r));
            grid.MutableCell(r, 1)->bold = outline;
            if (outline) continue;
            grid.SetText(r, 2, "5");
            grid.SetText(r, 3, "3/2/2026");
            grid.SetText(r, 4, "8:00 AM");
            grid.SetText(r, 5, "3/6/2026");
            grid.SetText(r, 6, "5:00 PM");
        }
        // A coloured cell and a current cell at (4, 2) give the paint test colours to look for.
        grid.MutableCell(3, 1)->backColor = kImportant;
        grid.row = 4;
        grid.col = 2;
    }
    static GridState& Grid() { return Form("F_TestGrid")["MSFlexGrid1"].grid; }
    // The colour at the middle of a cell, taken where the model places the cell.
    static QColor CellColor(const QImage& image, int row, int col)
    {
        const GridState& grid = Grid();
        // Both middle coordinates are twips turned into whole pixels, from the same model
        // positions the grid paints with.
        int x = (grid.ColPos(col) + grid.ColWidth(col) / 2) / kTwipsPerPixel;
        int y = (grid.RowPos(row) + grid.RowHeight(row) / 2) / kTwipsPerPixel;
        return image.pixelColor(x, y);
    }
    std::vector<int> scrolls;
};

TEST_F(FlexGridTest, FilledGridPaintsEveryCellWhereTheModelPlacesIt)
{
    GridWindow window;
    window.Mirror();
    QImage image = window.grid->viewport()->grab().toImage();
    // Saved to the test temp folder only for looking at; nothing reads it back.
    image.save(QString::fromStdString((std::filesystem::path(::testing::TempDir()) / "FilledGrid.png").string()));   // for a look
    GridClientArea area = GridClient(Form("F_TestGrid")["MSFlexGrid1"]);
    // The viewport must be exactly the model's client area, or every pixel position below would be
    // off.
    EXPECT_EQ(QSize(area.width / kTwipsPerPixel, area.height / kTwipsPerPixel), window.grid->viewport()->size());
    const GridState& grid = Grid();
    EXPECT_EQ(ToQColor(grid.backColorSel), CellColor(image, 4, 2));
    EXPECT_EQ(ToQColor(kImportant), CellColor(image, 3, 1));
    // Row 0 and column 0 are fixed, so heading cells and number cells take the fixed colour.
    EXPECT_EQ(ToQColor(grid.backColorFixed), CellColor(image, 0, 3));
    EXPECT_EQ(ToQColor(grid.backColorFixed), CellColor(image, 7, 0));
    // The hidden column takes no room: right after "Start Date" comes "End Date".
    int endDate = grid.ColPos(3) + grid.ColWidth(3);
    // Column 4's zero width adds nothing, so End Date starts where Start Date ends. Two pixels
    // past that point in row 2 must show ordinary background.
    EXPECT_EQ(endDate, grid.ColPos(5));
    EXPECT_EQ(ToQColor(grid.backColor), image.pixelColor(endDate / kTwipsPerPixel + 2, grid.RowPos(2) / kTwipsPerPixel + 2));
}

TEST_F(FlexGridTest, ScrollingWritesTopRowAndRaisesScroll)
{
    GridWindow window;
    window.Mirror();
    // A change at the bar counts as a user scroll: it writes topRow and raises one Scroll carrying
    // the new top row.
    window.grid->verticalScrollBar()->setValue(10);
    EXPECT_EQ(10, Grid().topRow);
    EXPECT_EQ(std::vector<int>{10}, scrolls);
    Grid().topRow = 30;   // logic scrolls: the bar follows, and no Scroll comes back
    window.Mirror();
    EXPECT_EQ(30, window.grid->verticalScrollBar()->value());
    EXPECT_EQ(std::vector<int>{10}, scrolls);
    // The bar's range ends at the highest top row that still fills the client height.
    EXPECT_EQ(Grid().MaxTopRow(GridClient(Form("F_TestGrid")["MSFlexGrid1"]).height),
              window.grid->verticalScrollBar()->maximum());
}

TEST_F(FlexGridTest, ArrowKeyBelowTheLastWholeRowScrollsTheCurrentRowIntoView)
{
    GridWindow window;
    window.Mirror();
    int clientHeight = GridClient(Form("F_TestGrid")["MSFlexGrid1"]).height;
    GridState& grid = Grid();
    // Finds the last row whose bottom still fits in the client height; the row below it is partly
    // hidden.
    int lastWhole = grid.topRow;
    while (grid.RowPos(lastWhole + 1) + grid.RowHeight(lastWhole + 1) <= clientHeight) ++lastWhole;
    grid.row = lastWhole;
    QTest::keyClick(window.grid, Qt::Key_Down);
    EXPECT_EQ(lastWhole + 1, grid.row);
    // Moving onto the partly hidden row scrolls just enough for it to fit, leaving top row 2, and
    // that scroll is reported once.
    EXPECT_EQ(2, grid.topRow);
    EXPECT_EQ(std::vector<int>{2}, scrolls);
    EXPECT_LE(grid.RowPos(grid.row) + grid.RowHeight(grid.row), clientHeight);
}

TEST_F(FlexGridTest, PointerBelowTheLastRowNamesTheLastRow)
{
    Grid().SetRows(3);
    GridWindow window;
    window.Mirror();
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 200), window.grid->viewport()->mapToGlobal(QPointF(60, 200)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.grid->viewport(), &move);
    // Below the last row, the pointer still names the last row, 2, rather than a row out of range.
    EXPECT_EQ(2, Grid().mouseRow);
    EXPECT_EQ(1, Grid().mouseCol);   // 60 pixels: 900 twips, in "Description"
}

// Collects the region a widget is asked to paint.
struct PaintRecorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false lets the viewport paint as usual; the recorder only adds up the regions
        // it was asked to paint.
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

// A cell's pixels, both edges rounded down as the grid paints it.
QRect CellPixels(const GridState& grid, int row, int col)
{
    const int left = grid.ColPos(col), top = grid.RowPos(row);
    // QRect built from two corners includes both, so each far edge is the next cell's first pixel
    // minus one. A cell from twip L to L + W ends at pixel (L + W) / kTwipsPerPixel - 1.
    return QRect(QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel),
                 QPoint((left + grid.ColWidth(col)) / kTwipsPerPixel - 1, (top + grid.RowHeight(row)) / kTwipsPerPixel - 1));
}

// What the screen shows of the grid: its part of the window's backing store.
QImage ShownOnScreen(QWidget* window, QWidget* viewport)
{
    // The backing store's device is an image on raster back ends; for any other device this
    // returns a null image, which the test counts as a failure.
    auto* screen = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
    if (!screen) return {};
    return screen->copy(QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size()));
}

// After one change in the model, the next mirror paints the cells that changed
// and no other (the whole grid when it was reshaped; after a scroll, the cells
// whose picture differs), and the screen then shows exactly what painting the
// whole grid afresh shows.
TEST_F(FlexGridTest, MirrorRepaintsOnlyTheCellsThatChanged)
{
    enum Repainted { kCells, kWhole, kWherePicturesDiffer };
    struct Case {
        const char* name;
        std::function<void(GridState&)> change;
        std::vector<std::pair<int, int>> cells;   // row, col
        Repainted repainted;
    };
    // Each case lists the cells expected to repaint. A current-cell move lists both the cell it
    // left and the cell it entered. A width change reshapes the grid and expects the whole
    // viewport. A scroll is judged only by the final picture. NothingChanged expects an empty
    // region.
    const Case cases[] = {
        {"NothingChanged", [](GridState&) {}, {}, kCells},
        {"OneTextRenamed", [](GridState& grid) { grid.SetText(7, 1, "Renamed"); }, {{7, 1}}, kCells},
        {"ImportantColourCleared", [](GridState& grid) { grid.MutableCell(3, 1)->backColor = -1; }, {{3, 1}}, kCells},
        {"TextTurnedBold", [](GridState& grid) { grid.MutableCell(8, 1)->bold = true; }, {{8, 1}}, kCells},
        {"CurrentCellMovedRight", [](GridState& grid) { grid.col = 3; }, {{4, 2}, {4, 3}}, kCells},
        {"TwoRowsRedated", [](GridState& grid) { grid.SetText(9, 3, "3/9/2026"); grid.SetText(12, 5, "3/13/2026"); },
         {{9, 3}, {12, 5}}, kCells},
        {"ColumnWidened", [](GridState& grid) { grid.SetColWidth(1, 2000); }, {}, kWhole},
        {"HiddenColumnShown", [](GridState& grid) { grid.SetColWidth(4, 900); }, {}, kWhole},
        {"ScrolledDown", [](GridState& grid) { grid.topRow = 20; }, {}, kWherePicturesDiffer},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh model and window, since the previous case changed both.
        SetUp();
        GridWindow window;
        window.Mirror();
        // The first full paint is let through before the recorder is installed, so only the paint
        // caused by the change is recorded.
        QApplication::processEvents();
        PaintRecorder recorder;
        QWidget* viewport = window.grid->viewport();
        viewport->installEventFilter(&recorder);
        c.change(Grid());
        window.Mirror();
        QApplication::processEvents();
        QRegion expected;
        for (auto [row, col] : c.cells) expected += CellPixels(Grid(), row, col);
        if (c.repainted == kWhole) expected = viewport->rect();
        if (c.repainted != kWherePicturesDiffer) {
            EXPECT_EQ(expected, recorder.painted) << c.name;
        }
        QImage shown = ShownOnScreen(&window, viewport);
        ASSERT_FALSE(shown.isNull()) << c.name;
        // The screen must match a fresh grab of the whole viewport, so a partial repaint that left
        // stale pixels fails here.
        EXPECT_EQ(viewport->grab().toImage().convertToFormat(shown.format()), shown) << c.name;
    }
}

}  // namespace
}  // namespace tw
