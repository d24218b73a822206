#include "TestDataFolder.h"
#include "app/Options.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/RecordingSurface.h"
#include "platform/qt/PictureBox.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tw {
namespace {

// The window's own canvas as the chart's surface, or, while `recording`, a
// recording surface of the same size; a yield mirrors the window.
class WindowServices : public FakeServices {
public:
    F_MAIN1* window = nullptr;
    std::unique_ptr<RecordingSurface> recorder;
    bool recording = false;
    void Yield() override
    {
        FakeServices::Yield();
        if (window) window->Mirror();
    }
    Surface& ControlSurface(const std::string& formName, const std::string& control) override
    {
        auto* box = window ? qobject_cast<PictureBox*>(window->Control(control)) : nullptr;
        if (!box || formName != kMainForm) return FakeServices::ControlSurface(formName, control);
        if (!recording) return box->Surface();
        if (!recorder || recorder->WidthPixels() != box->width() || recorder->HeightPixels() != box->height())
            recorder = std::make_unique<RecordingSurface>(box->width(), box->height());
        return *recorder;
    }
};

// The first subproject of the sample file: 2 follows 1 from its left, 3 follows
// 1 and 2; the second subproject's first task follows two tasks of the first.
//   row 0:  [1] -> [2]
//   row 1:  [3]
class PertChartWindowTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
    }
    // The program started on the sample file, its main window shown in this window.
    void StartOnSampleFile(F_MAIN1& window)
    {
        services_.window = &window;
        g_CommandLineText = tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm";
        Main();
        ASSERT_EQ(-1, services_.endedWithCode);
        ASSERT_TRUE(services_.messages.empty()) << services_.messages[0].prompt;
        FormState& main = Form(kMainForm);
        main.enabled = main.visible = true;
    }
    // The canvas pixel of a chart position.
    QPoint PixelOf(double x, double y) const
    {
        const Surface& s = canvas_->Surface();
        return QPoint(int((x - s.ScaleLeft()) * canvas_->width() / s.ScaleWidth()),
                      int((y - s.ScaleTop()) * canvas_->height() / s.ScaleHeight()));
    }
    QPoint CellCentre(int col, int row) const { return PixelOf(col * 100 + 40, row * 100 + 52); }
    void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(canvas_, button, {}, at); }
    void MoveWith(Qt::MouseButton button, QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas_->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas_, &move);
    }
    // The box outlines the painter draws, as recorded: "line x1,y1-x2,y2 colour".
    std::vector<std::string> RecordedLines()
    {
        services_.recording = true;
        RedrawPertChart(0);
        services_.recording = false;
        std::vector<std::string> lines;
        for (const std::string& call : services_.recorder->calls)
            if (call.rfind("line ", 0) == 0) lines.push_back(call);
        return lines;
    }

    // Lines fall between pixels and cross each other: the colour within a pixel of the point will do.
    static bool ShowsNear(const QImage& picture, QPoint at, QColor colour)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                QColor seen = picture.pixelColor(at.x() + dx, at.y() + dy);
                int distance = std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                               std::abs(seen.blue() - colour.blue());
                if (distance < 200) return true;
            }
        return false;
    }

    WindowServices services_;
    PictureBox* canvas_ = nullptr;
};

TEST_F(PertChartWindowTest, OpenedProjectShowsItsNetworkAndTakesGestures)
{
    F_MAIN1 window;
    ASSERT_NO_FATAL_FAILURE(StartOnSampleFile(window));
    FormState& main = Form(kMainForm);
    g_AutoRepositionTasks = 0;
    FireEvent(kMainForm, "m1_Pert", EventKind::Click);
    window.Mirror();
    ASSERT_EQ("pert", g_CurrentView);
    canvas_ = qobject_cast<PictureBox*>(window.Control("Picture1"));
    ASSERT_NE(nullptr, canvas_);
    ASSERT_TRUE(canvas_->isVisibleTo(&window));

    // Every line the painter records is on the screen's picture: its middle pixel has its colour.
    const QImage picture = canvas_->Surface().Image().copy();
    std::vector<std::string> lines = RecordedLines();
    ASSERT_GE(lines.size(), 12u);   // three outlines, dividers and link pieces
    for (const std::string& line : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        unsigned colour = 0;
        ASSERT_EQ(5, std::sscanf(line.c_str(), "line %d,%d-%d,%d %x", &x1, &y1, &x2, &y2, &colour)) << line;
        QColor expected(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        EXPECT_TRUE(ShowsNear(picture, QPoint((x1 + x2) / 2, (y1 + y2) / 2), expected)) << line;
    }
    EXPECT_EQ(QColor(Qt::white), picture.pixelColor(CellCentre(2, 2)));

    // A click selects box 2: its task is current and the blue frame moves to its cell.
    QTest::mouseClick(canvas_, Qt::LeftButton, {}, CellCentre(1, 0));
    window.Mirror();
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ("Task 1.2 caf\xE9", TrimRight(main["Text4"].text));
    EXPECT_TRUE(ShowsNear(canvas_->Surface().Image(), PixelOf(150, 0), QColor(0, 0, 255)));

    // A left drag from 1 to the empty cell right of 2 adds a task after 1 ...
    Press(Qt::LeftButton, CellCentre(0, 0));
    MoveWith(Qt::LeftButton, CellCentre(2, 0));
    window.Mirror();
    auto* label = qobject_cast<QWidget*>(window.Control("Label1"));
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->isVisibleTo(&window));
    EXPECT_EQ(canvas_, label->parentWidget());
    QTest::mouseRelease(canvas_, Qt::LeftButton, {}, CellCentre(2, 0));
    window.Mirror();
    ASSERT_EQ(4, g_TaskCount);
    EXPECT_EQ(0, GetTask(g_SubprojectFiles, 4).Row);
    EXPECT_EQ(2, GetTask(g_SubprojectFiles, 4).Col);
    EXPECT_EQ(1, GetLinks(g_SubprojectFiles, 4).Slot[1]);
    // ... and a left drag from 2 onto it links the two.
    Press(Qt::LeftButton, CellCentre(1, 0));
    MoveWith(Qt::LeftButton, CellCentre(2, 0));
    QTest::mouseRelease(canvas_, Qt::LeftButton, {}, CellCentre(2, 0));
    window.Mirror();
    EXPECT_EQ(2, GetLinks(g_SubprojectFiles, 4).Slot[2]);
    EXPECT_FALSE(label->isVisibleTo(&window));
    EXPECT_FALSE(qobject_cast<QWidget*>(window.Control("Line1"))->isVisibleTo(&window));
    // The new link runs straight from box 2 into the new box at lane height.
    EXPECT_TRUE(ShowsNear(canvas_->Surface().Image(), PixelOf(195, 52), Qt::black));
}

// A right drag moves box 3 below the others; automatic repositioning puts it
// right of its predecessors again. The blue frame is where box 3 now stands and
// the task info bar names it.
TEST_F(PertChartWindowTest, FrameAndInfoBarNameTheMovedTask)
{
    F_MAIN1 window;
    ASSERT_NO_FATAL_FAILURE(StartOnSampleFile(window));
    g_AutoRepositionTasks = -1;
    FireEvent(kMainForm, "m1_Pert", EventKind::Click);
    window.Mirror();
    canvas_ = qobject_cast<PictureBox*>(window.Control("Picture1"));
    ASSERT_NE(nullptr, canvas_);
    Press(Qt::RightButton, CellCentre(0, 1));
    MoveWith(Qt::RightButton, CellCentre(0, 3));
    QTest::mouseRelease(canvas_, Qt::RightButton, {}, CellCentre(0, 3));
    window.Mirror();
    const TaskRecord moved = GetTask(g_SubprojectFiles, 3);
    ASSERT_FALSE(moved.Row == 3 && moved.Col == 0) << "repositioned";
    EXPECT_EQ(3, g_CurrentTask);
    EXPECT_EQ(TrimRight(moved.Name), TrimRight(Form(kMainForm)["Text4"].text));
    const QImage& picture = canvas_->Surface().Image();
    double left = (moved.Col - (g_PertFirstCol - 1)) * 100, top = (moved.Row - (g_PertFirstRow - 1)) * 100;
    EXPECT_TRUE(ShowsNear(picture, PixelOf(left + 50, top), QColor(0, 0, 255)));
    EXPECT_FALSE(ShowsNear(picture, PixelOf(50, 300), QColor(0, 0, 255))) << "no frame on the emptied drop cell";
}

// The toolbar's picture buttons take no focus, and a child window that disables the
// main window while it is open (the calendar) gives the focus back when it closes:
// the Gantt chart keeps the arrow keys.
TEST_F(PertChartWindowTest, GanttChartKeepsTheKeysAfterAToolbarButton)
{
    F_MAIN1 window;
    ASSERT_NO_FATAL_FAILURE(StartOnSampleFile(window));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    FireEvent(kMainForm, "m1_Gantt_norm", EventKind::Click);
    window.Mirror();
    ASSERT_EQ("gantt_n", g_CurrentView);
    auto* canvas = qobject_cast<PictureBox*>(window.Control("Picture1"));
    ASSERT_NE(nullptr, canvas);
    EXPECT_TRUE(canvas->hasFocus());
    for (const char* button : {"PB1(12)", "PB1(9)", "PB1(10)", "PB1(8)", "PB1(11)", "PB1(0)"}) {
        SCOPED_TRACE(button);
        auto* picture = qobject_cast<QWidget*>(window.Control(button));
        ASSERT_NE(nullptr, picture);
        QTest::mousePress(picture, Qt::LeftButton);   // the press alone: the click would change the view
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-1, -1));   // released outside: no click
        EXPECT_TRUE(canvas->hasFocus());
    }
    FormState& main = Form(kMainForm);
    main.enabled = false;   // the calendar is open
    window.Mirror();
    main.enabled = true;    // and closed again
    window.Mirror();
    EXPECT_TRUE(canvas->hasFocus());
    const int16_t selected = g_GanttSelRow;
    QTest::keyClick(canvas, Qt::Key_Down);
    window.Mirror();
    EXPECT_EQ(selected + 1, g_GanttSelRow);
}

}  // namespace
}  // namespace tw
