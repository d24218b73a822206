#include "TestDataFolder.h"
#include "app/Options.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "store/Workspace.h"
#include "calendar/Calendar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Views.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/qt/PictureBox.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <filesystem>

namespace tw {
namespace {

constexpr double kMonday = 45719;   // 3 March 2025

// The test double with the window's own picture boxes as drawing surfaces, and
// a yield that mirrors the window, as the program's event loop does.
class WindowServices : public FakeServices {
public:
    F_MAIN1* window = nullptr;
    void Yield() override
    {
        FakeServices::Yield();
        if (window) window->Mirror();
    }
    Surface& ControlSurface(const std::string& formName, const std::string& control) override
    {
        if (window && formName == kMainForm)
            if (auto* box = qobject_cast<PictureBox*>(window->Control(control))) return box->Surface();
        return FakeServices::ControlSurface(formName, control);
    }
};

void Save(F_MAIN1& window, const std::string& file)
{
    QPixmap picture = window.grab();
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
}

// Three outline rows:
//   row 0:  [1 Survey] -> [2 Dig] ------+
//   row 1:                              +-> [3 Pour] --+
//   row 2:              [4 Frame]  ------------------- +-> <5 Roof>
// 4 follows 1, 5 follows 3 and 4.
class PlanningViewWindowTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        PlaceTask(1, "Survey", 0, 0, 1, {});
        PlaceTask(2, "Dig", 0, 1, 2, {1});
        PlaceTask(3, "Pour", 1, 3, 1, {2});
        PlaceTask(4, "Frame", 2, 1, 3, {1});
        PlaceTask(5, "Roof", 2, 4, 0, {3, 4});
        g_TaskCount = 5;
        InitializeCalendarTables();
    }
    static void PlaceTask(int16_t n, const char* name, int16_t row, int16_t col, int16_t days,
                          std::initializer_list<int16_t> predecessors)
    {
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText(name, kTaskNameWidth);
        task.Row = row;
        task.Col = col;
        task.DurationDays = days;
        task.Critical = n == 3 ? -1 : 0;
        task.Asap = -1;
        task.StartDate = task.EndDate = kMonday;
        PutTask(g_SubprojectFiles, n, task);
        TaskLinksRecord links;
        int slot = 1;
        for (int16_t p : predecessors) links.Slot[slot++] = p;
        PutLinks(g_SubprojectFiles, n, links);
    }
    // The widget sits where the model puts it, in pixels of the client area.
    static void ExpectPlaced(F_MAIN1& window, const char* name)
    {
        auto* widget = qobject_cast<QWidget*>(window.Control(name));
        ASSERT_NE(nullptr, widget) << name;
        const ControlState& state = Form(kMainForm)[name];
        EXPECT_EQ(QRect(state.left / kTwipsPerPixel, state.top / kTwipsPerPixel, state.width / kTwipsPerPixel,
                        state.height / kTwipsPerPixel),
                  widget->geometry())
            << name;
        EXPECT_TRUE(widget->isVisibleTo(&window)) << name;
    }
    WindowServices services_;
};

TEST_F(PlanningViewWindowTest, EveryPanelInItsPlaceSmallAndMaximised)
{
    F_MAIN1 window;
    services_.window = &window;
    FormState& main = Form(kMainForm);
    main.caption = "TallowickPlus Management Software Version 7.4t";
    main.visible = true;
    g_MainWindowReady = true;
    g_DisplaySizeClass = 1;
    EnterPlanningView(true);
    window.Mirror();

    for (const char* panel : {"Picture3", "Picture4", "Label4", "Label5", "Picture21", "Command12(0)", "Command12(1)",
                              "Picture14", "Picture16", "Command7(0)", "Command7(2)"})
        ExpectPlaced(window, panel);
    auto* infoBar = qobject_cast<QWidget*>(window.Control("Picture2"));
    auto* grid = qobject_cast<PictureBox*>(window.Control("Picture3"));
    auto* titles = qobject_cast<QWidget*>(window.Control("Picture4"));
    EXPECT_GE(grid->y(), infoBar->geometry().bottom());   // below the toolbar and the info bar, not over them
    EXPECT_GT(grid->x(), titles->geometry().right());
    EXPECT_FALSE(qobject_cast<QWidget*>(window.Control("Picture1"))->isVisibleTo(&window));
    // Task 1's square in the middle of the first cell, light blue; the selected cell's frame.
    const QImage& drawn = grid->Surface().Image();
    double cellWidth = grid->width() / 20.0, cellHeight = grid->height() / 10.0;
    EXPECT_EQ(QColor(0, 0, 255), drawn.pixelColor(int(cellWidth / 2), int(cellHeight / 2)));
    EXPECT_EQ(QColor(255, 0, 0), drawn.pixelColor(int(3.5 * cellWidth), int(1.5 * cellHeight)));   // critical 3
    EXPECT_EQ("Survey", Form(kMainForm)["Text4"].text);
    Save(window, Path("F_MAIN1_planning_class1.png"));

    // Maximised on a screen of 1024 x 768 pixels, as a window manager would size it.
    services_.screenHeight = 768 * kTwipsPerPixel;
    main.windowState = 2;
    g_MainMaximized = -1;
    FireEvent(kMainForm, "", EventKind::Resize);
    window.Mirror();
    window.resize(1024, 768);
    window.Mirror();
    EXPECT_EQ(3, g_DisplaySizeClass);
    for (const char* panel : {"Picture3", "Picture4", "Label4", "Label5", "Picture21", "Picture14", "Picture16"})
        ExpectPlaced(window, panel);
    Save(window, Path("F_MAIN1_planning_maximised.png"));
}

// The caret sits in the Duration box whenever the window opens; an access key
// pressed there opens its menu at once, with no word of a pending duration.
TEST_F(PlanningViewWindowTest, AccessKeyFromTheDurationBoxOpensItsMenu)
{
    F_MAIN1 window;
    services_.window = &window;
    FormState& main = Form(kMainForm);
    main.visible = true;
    g_MainWindowReady = true;
    g_DisplaySizeClass = 1;
    EnterPlanningView(true);
    window.Mirror();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* duration = window.findChild<QLineEdit*>("Text5");
    ASSERT_NE(nullptr, duration);
    duration->setFocus();
    QApplication::processEvents();
    QTest::keyPress(duration, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(duration, Qt::Key_F, Qt::AltModifier);
    QTest::keyRelease(duration, Qt::Key_Alt);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("M1_File", popup->objectName().toStdString());
    popup->close();
    QApplication::processEvents();
    EXPECT_TRUE(services_.messages.empty()) << services_.messages[0].prompt;
    EXPECT_EQ(0, g_DurationEditPending);
}

// The program started on a project file, as from the command line; the main
// window, once shown, has the first subproject's three boxes and its one
// drawable link: 2 follows 1 from the cell to its left, while 3's predecessors
// stand in its own column and to its right.
//   row 0:  [1] -> [2]
//   row 1:  [3]
class PlanningViewStartTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
    }
    WindowServices services_;
};

TEST_F(PlanningViewStartTest, ProjectFileOpensIntoThePlanningView)
{
    F_MAIN1 window;
    services_.window = &window;
    g_CommandLineText = tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm";
    Main();
    ASSERT_EQ(-1, services_.endedWithCode);
    ASSERT_TRUE(services_.messages.empty()) << services_.messages[0].prompt;
    FormState& main = Form(kMainForm);
    main.enabled = main.visible = true;
    window.Mirror();
    auto* grid = qobject_cast<PictureBox*>(window.Control("Picture3"));
    const QImage& drawn = grid->Surface().Image();
    const double cellWidth = grid->width() / static_cast<double>(g_GridCols);
    const double cellHeight = grid->height() / static_cast<double>(g_GridRows);
    auto centre = [&](double col, double row) { return drawn.pixelColor(int(col * cellWidth), int(row * cellHeight)); };
    auto isBox = [](QColor c) { return c == QColor(0, 0, 255) || c == QColor(255, 0, 0); };   // plain or critical
    EXPECT_TRUE(isBox(centre(0.5, 0.5)));
    EXPECT_TRUE(isBox(centre(1.5, 0.5)));
    EXPECT_TRUE(isBox(centre(0.5, 1.5)));
    EXPECT_EQ(QColor(0, 0, 0), centre(1.1, 0.5)) << "the link enters box 2 from the left";
    EXPECT_EQ(QColor(255, 255, 255), centre(2.5, 0.5));
    EXPECT_EQ("Task 1.1", Form(kMainForm)["Text4"].text);
    Save(window, Path("F_MAIN1_opened_project.png"));
}

// Keys typed into the real boxes of the info bar reach the edit road: a duration
// taken with Enter reschedules the task after it, a percent typed into the
// toolbar's box is stored on Enter, and Ctrl+S anywhere saves the project.
TEST_F(PlanningViewWindowTest, KeysInTheInfoBarCommitTheirBoxes)
{
    F_MAIN1 window;
    services_.window = &window;
    Form(kMainForm).visible = true;
    g_MainWindowReady = true;
    g_DisplaySizeClass = 1;
    EnterPlanningView(true);   // selects task 1, "Survey"
    window.Mirror();
    QApplication::setActiveWindow(&window);
    auto* duration = qobject_cast<QLineEdit*>(window.Control("Text5"));
    ASSERT_NE(nullptr, duration);
    duration->selectAll();
    QTest::keyClicks(duration, "3");
    QTest::keyClick(duration, Qt::Key_Return);
    EXPECT_EQ(3, GetTask(g_StoreFiles, StoreRecord(1, 1)).DurationDays);
    EXPECT_EQ(kMonday + 3, GetTask(g_StoreFiles, StoreRecord(1, 2)).StartDate);   // Dig follows Survey
    window.Mirror();
    EXPECT_EQ(QString::fromStdString(Form(kMainForm)["Text5"].text), duration->text());

    auto* percent = qobject_cast<QComboBox*>(window.Control("Combo2"));
    ASSERT_NE(nullptr, percent);
    percent->lineEdit()->selectAll();
    QTest::keyClicks(percent->lineEdit(), "55");
    QTest::keyClick(percent->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(55, GetPercentComplete(g_SubprojectFiles, 1));
    // The box's list ("75", "50", "25") completes nothing: the number typed is stored.
    for (const char* typed : {"7", "5", "2"}) {
        window.Mirror();
        percent->lineEdit()->selectAll();
        QTest::keyClicks(percent->lineEdit(), typed);
        QTest::keyClick(percent->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(std::stoi(typed), GetPercentComplete(g_SubprojectFiles, 1)) << typed;
    }

    g_ProjectDir = Path("");
    g_FileName = "typed";
    QTest::keyClick(duration, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists(Path("typed.prm")));
}

// Ctrl+S held down over any control of the main window saves once per press,
// however often the system repeats the key.
TEST_F(PlanningViewWindowTest, HeldSaveKeySavesOnce)
{
    F_MAIN1 window;
    services_.window = &window;
    Form(kMainForm).visible = true;
    g_MainWindowReady = true;
    g_DisplaySizeClass = 1;
    EnterPlanningView(true);
    window.Mirror();
    QApplication::setActiveWindow(&window);
    int saves = 0;
    SetEventHandler(kMainForm, "", EventKind::KeyDown, [&saves](ControlEvent& e) {
        if (e.keyCode == 'S' && e.shift == kCtrlMask) ++saves;
    });
    auto* duration = qobject_cast<QLineEdit*>(window.Control("Text5"));
    ASSERT_NE(nullptr, duration);
    QTest::simulateEvent(duration, true, Qt::Key_S, Qt::ControlModifier, QString(), false);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QTest::simulateEvent(duration, false, Qt::Key_S, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(duration, true, Qt::Key_S, Qt::ControlModifier, QString(), true);
    }
    QTest::simulateEvent(duration, false, Qt::Key_S, Qt::ControlModifier, QString(), false);
    EXPECT_EQ(1, saves);
}

// The real grid, title boxes and name box: a left drag from Survey to an empty
// cell creates a task linked after it, a title typed into the box of an empty
// row names the row's new task, and a letter typed on the grid goes on in the
// task's name box, where the info bar takes it.
TEST_F(PlanningViewWindowTest, GesturesOnTheRealGridAndTitleBoxes)
{
    F_MAIN1 window;
    services_.window = &window;
    Form(kMainForm).visible = true;
    g_MainWindowReady = true;
    g_DisplaySizeClass = 1;
    g_AutoRepositionTasks = 0;
    EnterPlanningView(true);
    window.Mirror();
    QApplication::setActiveWindow(&window);
    auto* grid = qobject_cast<PictureBox*>(window.Control("Picture3"));
    ASSERT_NE(nullptr, grid);
    double cellWidth = grid->width() / 20.0, cellHeight = grid->height() / 10.0;
    auto centre = [&](int col, int row) { return QPoint(int((col + 0.5) * cellWidth), int((row + 0.5) * cellHeight)); };

    QTest::mousePress(grid, Qt::LeftButton, {}, centre(0, 0));
    QMouseEvent move(QEvent::MouseMove, QPointF(centre(6, 4)), grid->mapToGlobal(QPointF(centre(6, 4))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    window.Mirror();
    auto* caption = qobject_cast<QWidget*>(window.Control("Label19"));
    EXPECT_TRUE(caption->isVisibleTo(&window));
    EXPECT_EQ(grid, caption->parentWidget());
    auto* line = qobject_cast<QWidget*>(window.Control("Line2"));
    ASSERT_NE(nullptr, line);
    EXPECT_TRUE(line->isVisibleTo(&window));
    EXPECT_TRUE(line->geometry().contains(centre(3, 2)));   // halfway along the line
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(6, 4));
    window.Mirror();
    EXPECT_FALSE(line->isVisibleTo(&window));
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ(4, GetTask(g_SubprojectFiles, 6).Row);
    EXPECT_EQ(6, GetTask(g_SubprojectFiles, 6).Col);
    EXPECT_EQ(1, GetLinks(g_SubprojectFiles, 6).Slot[1]);

    auto* title = qobject_cast<QLineEdit*>(window.Control("Text2(5)"));
    ASSERT_NE(nullptr, title);
    title->setFocus();
    QTest::keyClicks(title, "Walls");
    window.Mirror();
    ASSERT_EQ(7, g_TaskCount);
    EXPECT_EQ("Walls", TrimRight(GetTask(g_SubprojectFiles, 7).Name));
    EXPECT_EQ("Walls", TrimRight(GetRow(g_SubprojectFiles, 6).Label));

    QTest::mouseClick(grid, Qt::LeftButton, {}, centre(0, 0));
    window.Mirror();
    EXPECT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_S);
    window.Mirror();
    EXPECT_EQ("Surveys", Form(kMainForm)["Text4"].text);
    Save(window, Path("F_MAIN1_planning_edited.png"));
}

}  // namespace
}  // namespace tw
