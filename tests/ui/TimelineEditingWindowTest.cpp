#include "timeline/forms/F_Timeline2.h"

#include "app/Options.h"
#include "app/Values.h"
#include "planning/NumberingStyle.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "store/WorkFiles.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineMenus.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include "../timeline/TimelineEditingTestSupport.h"
#include "start/OptionChecks.h"
#include "app/WindowNames.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <map>
#include <set>

namespace tw {
namespace {

using test::kMarch3;

struct ChartServices : FakeServices {
    Surface& ControlSurface(const std::string& form, const std::string& control) override
    {
        return QtServices::Instance().ControlSurface(form, control);
    }
};

class TimelineEditingWindowTest : public test::TimelineEditingTest {
protected:
    void SetUp() override
    {
        TimelineEditingTest::SetUp();
        installs.Install(chartServices_);
        services = &chartServices_;
        g_TimeSheetMarkCompletion = -1;
        g_TimelineShowTaskDescription = -1;
        window_ = std::make_unique<F_Timeline2>();
        OpenTimelineWindow();
        Settle();
    }
    void TearDown() override
    {
        window_.reset();
        TimelineEditingTest::TearDown();
    }
    void Settle()
    {
        window_->Mirror();
        QApplication::processEvents();
    }

    template <class W>
    W* Find(const char* name)
    {
        auto* widget = window_->findChild<W*>(name);
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    QAction* Action(const std::string& name)
    {
        auto found = window_->Controls().find(name);
        return found == window_->Controls().end() ? nullptr : qobject_cast<QAction*>(found->second);
    }

    // A cell of the real grid, clicked where it is drawn.
    void ClickGrid(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        auto* grid = Find<FlexGrid>(kTimelineGrid);
        const GridState& model = Grid();
        QPoint at((model.ColPos(col) + model.ColWidth(col) / 2) / kTwipsPerPixel,
                  (model.RowPos(row) + model.RowHeight(row) / 2) / kTwipsPerPixel);
        QTest::mouseClick(grid->viewport(), button, {}, at);
        Settle();
    }

    // Chart units to the chart widget's pixels.
    QPoint ChartPixel(double x, double y)
    {
        const Surface& chart = TimelineChartSurface();
        auto* box = Find<PictureBox>(kTimelineChart);
        return QPoint(static_cast<int>((x - chart.ScaleLeft()) * box->width() / chart.ScaleWidth()),
                      static_cast<int>((y - chart.ScaleTop()) * box->height() / chart.ScaleHeight()));
    }
    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        auto* box = Find<PictureBox>(kTimelineChart);
        QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
        Settle();
    }
    void DragOnChart(double x1, double y1, double x2, double y2)
    {
        SendMouse(QEvent::MouseButtonPress, ChartPixel(x1, y1), Qt::LeftButton);
        SendMouse(QEvent::MouseMove, ChartPixel((x1 + x2) / 2, y1), Qt::LeftButton);
        SendMouse(QEvent::MouseMove, ChartPixel(x2, y2), Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, ChartPixel(x2, y2), Qt::NoButton);
    }
    static std::array<double, 2> BarOf(int gridRow)
    {
        double y = gridRow - Grid().topRow + 2.5;
        for (const ChartBox& box : g_TimelineBarBoxes)
            if (box.y <= y && y <= box.y + box.height) return {box.x + box.width / 2, y};
        ADD_FAILURE() << "no bar in row " << gridRow;
        return {0, 0};
    }
    QImage Chart() { return Find<PictureBox>(kTimelineChart)->grab().toImage(); }

    ChartServices chartServices_;
    std::unique_ptr<F_Timeline2> window_;
};

TEST_F(TimelineEditingWindowTest, NameAndDurationTypedInTheGridMoveTheChart)
{
    ClickGrid(2, 1);
    auto* edit = Find<QLineEdit>("Text1");
    ASSERT_TRUE(edit->isVisible());
    edit->selectAll();
    QTest::keyClicks(edit, "Site survey");
    Settle();
    EXPECT_EQ("Site survey", Name(1));
    const QImage before = Chart();
    ClickGrid(2, 2);
    edit->selectAll();
    QTest::keyClicks(edit, "4");
    QTest::keyClick(edit, Qt::Key_Return);
    Settle();
    EXPECT_EQ(4, Task(1).DurationDays);
    EXPECT_DOUBLE_EQ(kMarch3 + 4, Task(2).StartDate);
    EXPECT_EQ(3, Grid().row);
    EXPECT_NE(before, Chart());
}

// After each Page Down the edit box lies over the current row, inside the
// grid's cells, with the caret at the start of the name it shows.
TEST_F(TimelineEditingWindowTest, EditBoxStaysOverTheCurrentRowShownByTheGrid)
{
    auto* grid = Find<FlexGrid>(kTimelineGrid);
    auto* edit = Find<QLineEdit>("Text1");
    ClickGrid(2, 1);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(0, edit->cursorPosition());
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        QTest::keyClick(edit->isVisible() ? static_cast<QWidget*>(edit) : grid, Qt::Key_PageDown);
        Settle();
        const GridState& model = Grid();
        EXPECT_GE(model.row, model.topRow);
        if (!edit->isVisible()) continue;
        const QRect cells(grid->viewport()->mapTo(window_.get(), QPoint(0, 0)), grid->viewport()->size());
        const QRect box(edit->mapTo(window_.get(), QPoint(0, 0)), edit->size());
        EXPECT_TRUE(cells.contains(box)) << "box " << box.top() << ".." << box.bottom() << ", cells " << cells.top()
                                         << ".." << cells.bottom();
    }
}

// A click on the row that the grid's lower edge cuts scrolls that row into
// view, the chart with it: the edit box lies over the clicked row, inside the
// grid's cells, never over a row the grid does not show.
TEST_F(TimelineEditingWindowTest, ClickOnTheCutLowestRowScrollsItIntoView)
{
    auto* grid = Find<FlexGrid>(kTimelineGrid);
    auto* edit = Find<QLineEdit>("Text1");
    const int cellsHeight = grid->viewport()->height() * kTwipsPerPixel;
    int cut = Grid().topRow;
    while (Grid().RowPos(cut) + Grid().RowHeight(cut) <= cellsHeight) ++cut;
    ASSERT_LT(Grid().RowPos(cut) + kTwipsPerPixel * 4, cellsHeight);   // at least a few pixels of it show
    const int formerTop = Grid().topRow;
    const QImage before = Chart();

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint((Grid().ColPos(1) + 200) / kTwipsPerPixel, (Grid().RowPos(cut) + 30) / kTwipsPerPixel));
    Settle();

    EXPECT_EQ(cut, Grid().row);
    EXPECT_GT(Grid().topRow, formerTop);
    EXPECT_NE(before, Chart());
    ASSERT_TRUE(edit->isVisible());
    const QRect cells(grid->viewport()->mapTo(window_.get(), QPoint(0, 0)), grid->viewport()->size());
    const QRect box(edit->mapTo(window_.get(), QPoint(0, 0)), edit->size());
    EXPECT_TRUE(cells.contains(box)) << "box " << box.top() << ".." << box.bottom() << ", cells " << cells.top()
                                     << ".." << cells.bottom();
    EXPECT_EQ(Grid().RowPos(cut) / kTwipsPerPixel, edit->y() - grid->y());
}

// Eleven items at the top level, the last with an item two levels under it and
// a task there: its number ("11.1.1.(1)" or so) stands whole in the Item # column.
TEST_F(TimelineEditingWindowTest, DeepOutlineNumbersFitTheItemColumn)
{
    for (int n = 4; n <= 11; ++n) SetOutlineRow(n, 1, "Phase " + std::to_string(n));
    SetOutlineRow(12, 2, "Stage");
    SetOutlineRow(13, 3, "Step");
    AddTask({"Deep task", 12, 0, test::kMarch3, 0, test::kMarch3, 31, 1});
    Renumber();
    OpenTimelineWindow();
    Settle();

    auto* grid = Find<FlexGrid>(kTimelineGrid);
    const QFontMetrics metrics(grid->font());
    size_t longest = 0;
    for (int r = 1; r < Grid().Rows(); ++r) {
        const std::string& number = Grid().Text(r, 0);
        if (number.empty()) continue;
        longest = std::max(longest, Trim(number).size());
        const int textPixels = metrics.horizontalAdvance(QString::fromStdString(number)) + 4;   // the cell's padding
        EXPECT_LE(textPixels, Grid().ColWidth(0) / kTwipsPerPixel) << "row " << r << " \"" << number << "\"";
    }
    EXPECT_GE(longest, 9u);
}

// Hiding a column moves the chart up to the columns left: no empty grey band
// stays in the grid where the column was.
TEST_F(TimelineEditingWindowTest, HiddenColumnLeavesNoEmptyBand)
{
    auto* grid = Find<FlexGrid>(kTimelineGrid);
    const int chartBefore = Window()["Picture2"].left;
    SetGridCol(kTimelineForm, kTimelineGrid, 4);
    FireEvent(kTimelineForm, "m3_HideColumn", EventKind::Click);
    Settle();

    EXPECT_EQ(0, Grid().ColWidth(4));
    EXPECT_EQ(chartBefore - 1000, Window()["Picture2"].left);
    const QImage cells = grid->viewport()->grab().toImage();
    const int lastCol = Grid().Cols() - 1;
    const int cellsRight = (Grid().ColPos(lastCol) + Grid().ColWidth(lastCol)) / kTwipsPerPixel;
    EXPECT_LE(cells.width() - cellsRight, 300 / kTwipsPerPixel);   // at most the panel's margin beside the cells
    const int y = (Grid().RowPos(2) + Grid().RowHeight(2) / 2) / kTwipsPerPixel;
    for (int x = cellsRight + 1; x < cells.width(); ++x)
        EXPECT_NE(QColor(0x80, 0x80, 0x80), cells.pixelColor(x, y)) << "x " << x;
}

// The close box is File Exit: a changed project is asked about, and Cancel
// keeps the window open with the program.
TEST_F(TimelineEditingWindowTest, CloseBoxAsksToSaveAndCancelKeepsTheWindow)
{
    window_->show();
    g_ProjectDirty = -1;
    services->messages.clear();
    services->answers = {kAnswerCancel};
    window_->close();
    Settle();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Save Changes to " + g_ProjectName + " ?", services->messages[0].prompt);
    EXPECT_EQ("Save?", services->messages[0].title);
    EXPECT_EQ(-1, services->endedWithCode);
    EXPECT_TRUE(window_->isVisible());
}

// Shown maximised while its model still holds the normal size, the window is
// laid out for the size it shows: the chart reaches its right edge, and the
// edit box lies on its grid cell.
TEST_F(TimelineEditingWindowTest, ShownMaximisedIsLaidOutForTheSizeItShows)
{
    Window().visible = false;
    Settle();
    Window().windowState = 2;
    Window().visible = true;
    Settle();
    ASSERT_TRUE(window_->isMaximized());
    EXPECT_EQ(window_->width() * kTwipsPerPixel, Window().width);
    EXPECT_EQ(window_->height() * kTwipsPerPixel, Window().height);
    auto* chart = Find<QWidget>("Picture2");
    EXPECT_GE(chart->x() + chart->width(), window_->width() - 200 / kTwipsPerPixel - 1);

    ClickGrid(3, 1);
    auto* grid = Find<FlexGrid>(kTimelineGrid);
    auto* edit = Find<QLineEdit>("Text1");
    ASSERT_TRUE(edit->isVisible());
    const QPoint cell = grid->viewport()->mapTo(window_.get(), QPoint(Grid().ColPos(1) / kTwipsPerPixel,
                                                                       Grid().RowPos(3) / kTwipsPerPixel));
    EXPECT_EQ(cell, edit->mapTo(window_.get(), QPoint(0, 0)));
}

// The percent box stores the number typed: the box's list ("75", "50", "25")
// must not complete "7" to "75", "5" to "50" or "2" to "25".
TEST_F(TimelineEditingWindowTest, PercentTypedIsTheNumberTyped)
{
    ClickGrid(2, 1);
    Settle();
    auto* percent = Find<QComboBox>("Combo2");
    ASSERT_TRUE(percent->isEnabled());
    ASSERT_NE(nullptr, percent->lineEdit());
    for (const char* typed : {"7", "5", "2"}) {
        SCOPED_TRACE(typed);
        percent->setFocus();
        percent->lineEdit()->selectAll();
        QTest::keyClicks(percent->lineEdit(), typed);
        QTest::keyClick(percent->lineEdit(), Qt::Key_Return);
        Settle();
        EXPECT_EQ(std::stoi(typed), GetPercentComplete(g_SubprojectFiles, 1));
    }
}

TEST_F(TimelineEditingWindowTest, DraggingOnTheChartLinksBarsAndMakesANewTask)
{
    auto rafters = BarOf(7), brickwork = BarOf(5);
    DragOnChart(rafters[0], rafters[1], brickwork[0], brickwork[1]);
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, 3);
    EXPECT_EQ(2, links.Slot[1]);
    EXPECT_EQ(4, links.Slot[2]);
    EXPECT_FALSE(Find<QWidget>("LinkLine")->isVisible());

    const double below = g_TimelineRowCount - Grid().topRow + 3.5;
    SendMouse(QEvent::MouseButtonPress, ChartPixel(10.2, below), Qt::LeftButton);
    SendMouse(QEvent::MouseMove, ChartPixel(12.5, below), Qt::LeftButton);
    EXPECT_TRUE(Find<QWidget>("Label3")->isVisible());
    auto* readout = Find<QLabel>("Label4");
    EXPECT_TRUE(readout->isVisible());
    // The read-out is as large as its text: every line whole, none wrapped.
    EXPECT_FALSE(readout->wordWrap());
    EXPECT_GE(readout->width(), readout->sizeHint().width());
    EXPECT_GE(readout->height(), readout->sizeHint().height());
    SendMouse(QEvent::MouseButtonRelease, ChartPixel(12.5, below), Qt::NoButton);
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ("New Task", Name(6));
    EXPECT_DOUBLE_EQ(kMarch3 + 10, Task(6).StartDate);
    EXPECT_DOUBLE_EQ(kMarch3 + 14, Task(6).EndDate);
    EXPECT_FALSE(Find<QWidget>("Label3")->isVisible());
    EXPECT_EQ("New Task", Find<QLineEdit>("Text1")->text().toStdString());
}

TEST_F(TimelineEditingWindowTest, OutlineItemInsertedAndDeletedFromThePopUp)
{
    std::vector<std::string> shown;
    services->SetHook("F_Timeline2.m2a_PopUp2", [&shown] { shown.push_back("m2a_PopUp2"); });
    ClickGrid(6, 0, Qt::RightButton);
    ASSERT_EQ(1u, shown.size());
    ASSERT_TRUE(Action("m3_PopInsertComment")->isEnabled());
    Action("m3_PopInsertComment")->trigger();
    Settle();
    EXPECT_EQ("New Outline Item", Grid().Text(6, 1));
    EXPECT_EQ("New Task", Grid().Text(7, 1));
    EXPECT_EQ("Roof", Grid().Text(8, 1));
    EXPECT_EQ(4, g_RowsInUse);

    ClickGrid(7, 0, Qt::RightButton);
    Action("m3_PopDeleteTask")->trigger();
    Settle();
    EXPECT_EQ(5, g_TaskCount);
    ClickGrid(6, 0, Qt::RightButton);
    ASSERT_TRUE(Action("m3_PopDeleteComment")->isEnabled());
    Action("m3_PopDeleteComment")->trigger();
    Settle();
    EXPECT_EQ("Roof", Grid().Text(6, 1));
    EXPECT_EQ(3, g_RowsInUse);
}

// With the cost panel shown, a click on the current task's name leaves the
// keys with the panel's editor: what is typed next never lands in the name.
TEST_F(TimelineEditingWindowTest, TypingAfterAClickOnTheNameGoesToTheCostPanel)
{
    g_DisplaySummaryInfo = 0;   // grid row 1 is task 1
    window_->show();
    window_->activateWindow();
    FireEvent(kSummaryForm, "Toolbar1(5)", EventKind::Click);   // the list's cost button
    Settle();
    auto* qty = Find<QLineEdit>("Text2");
    ASSERT_TRUE(qty->isVisible());
    EXPECT_EQ(qty, QApplication::focusWidget());
    EXPECT_FALSE(Find<QLineEdit>("Text1")->isVisible()) << "the name is not offered for typing";
    ClickGrid(1, 1);
    EXPECT_EQ(qty, QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), "50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    EXPECT_EQ("Survey", Name(1));
}

TEST_F(TimelineEditingWindowTest, EditBoxShowsNoContextMenuOfItsOwn)
{
    EXPECT_EQ(Qt::PreventContextMenu, Find<QLineEdit>("Text1")->contextMenuPolicy());
}

// Every entry of the menus as the window shows it in each content mode: the
// design, less the file commands the set-up hides, with the options' check marks.
TEST_F(TimelineEditingWindowTest, MenuEntriesInEachContentMode)
{
    const std::set<std::string> hiddenFile = {"m3_New", "m3_Open", "m3_Save", "m3_SaveAs", "m3_Export",
                                              "m3_Print", "m3_Exit"};
    // The quick-start and FAQ entries show only with a help document installed, which the test has not.
    const std::set<std::string> hiddenOnly = {"m3_SepFile1", "m3_SepFile2", "m3_SepFile3", "m3_History1",
                                              "m3_History2", "m3_History3", "m3_History4", "m3_MultipleProjects",
                                              "m3_QuickStartInstructions", "m3_FrequentlyAskedQuestions"};
    const std::map<std::string, bool> optionMarks = {
        {"m3_TaskStyleNumbers", false}, {"m3_TaskStyleOutline", false}, {"m3_TaskStyleOutlineIndented", true},
        {"m3_NormalCriticalPath", true}, {"m3_MarkAllCritical", false}, {"m3_AllNonCritical", false},
        {"m3_MarkImportant", false},     {"m3_Dollarsign", true},       {"m3_CurrencySymbolBefore", true},
        {"m3_ShowTaskDescription", true}, {"m3_MarkCompletion", true},  {"m3_ResourceLevelingEnabled", false},
        {"m3_DisplaySummaryInformation", true},
    };
    struct Row {
        const char* entry;
        const char* checkedMode;
        bool costButton;
    } rows[] = {
        {"m3_ResourcesSummary", "m3_ResourcesSummary", false},
        {"m3_ResourcesByTask", "m3_ResourcesByTask", true},
        {"m3_TimelineTasks", "m3_TimelineTasks", true},
    };
    ShowOptionChecks();
    ShowNumberingStyleChecks(g_TaskNumberingStyle);
    Settle();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        Action(row.entry)->trigger();
        Settle();
        for (const TimelineMenuItem& item : TimelineMenuItems()) {
            SCOPED_TRACE(item.name);
            QAction* action = Action(item.name);
            ASSERT_NE(nullptr, action);
            const std::string name = item.name;
            bool visible = item.visible && !hiddenFile.count(name) && !hiddenOnly.count(name);
            bool enabled = visible && item.enabled;   // an entry not shown cannot be chosen either
            EXPECT_EQ(visible, action->isVisible());
            EXPECT_EQ(enabled, action->isEnabled());
            bool checked = optionMarks.count(name) ? optionMarks.at(name) : false;
            if (name == "m3_TimelineTasks" || name == "m3_ResourcesSummary" || name == "m3_ResourcesByTask")
                checked = name == row.checkedMode;
            EXPECT_EQ(checked, action->isCheckable() && action->isChecked());
        }
        EXPECT_EQ(row.costButton, Find<QWidget>("PB1(6)")->isEnabled());
    }
}

}  // namespace
}  // namespace tw
