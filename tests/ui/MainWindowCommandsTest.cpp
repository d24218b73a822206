/*
 * Exercises the main window against a small project written to work files. The tests use real Qt
 * input (clicks, key presses and mouse drags) and check widget state, program globals and stored
 * records. WindowServices ties the fake platform services to live windows: each Yield mirrors the
 * registered windows, and drawing on a picture box goes to that box's own surface. SetUp writes
 * three tasks and three outline rows. ShowPlanningView registers the window, marks the main form
 * visible, enters the planning view and mirrors it. Several tests save screenshots.
 */
#include "app/Options.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "charts/PertChart.h"
#include "files/WindowHandOver.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Views.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "planning/PlanningView.h"
#include "planning/forms/F_NOTES.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/qt/PictureBox.h"
#include "project/TaskOperations.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

namespace tw {
namespace {

constexpr double kMonday = 45719;   // 3 March 2025

// The window's own picture boxes as drawing surfaces, and a yield that mirrors
// the windows, as the program's event loop does.
class WindowServices : public FakeServices {
public:
    // Only windows pushed here are mirrored on Yield and searched for picture boxes.
    std::vector<FormWindow*> windows;
    void Yield() override
    {
        FakeServices::Yield();
        // Mirroring after the base yield lets code that waits on the event loop see its model
        // changes reach the widgets.
        for (FormWindow* window : windows) window->Mirror();
    }
    Surface& ControlSurface(const std::string& formName, const std::string& control) override
    {
        for (FormWindow* window : windows)
            if (window->FormName() == formName)
                if (auto* box = qobject_cast<PictureBox*>(window->Control(control))) return box->Surface();
        // Falls back to the base surface when no registered window of that form has a picture box
        // of that name.
        return FakeServices::ControlSurface(formName, control);
    }
};

// Two tasks in the first row, "Survey" then "Dig", three titled rows, and a last task in row 30.
class MainWindowCommandsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installs.Install(services_);
        // Both sets of work files must be open before tasks and rows are written into them.
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
        PlaceTask(1, "Survey", 0, 0);
        PlaceTask(2, "Dig", 0, 1);
        PlaceTask(3, "Handover", 29, 0);
        // Rows 1 to 3 get level-1 outline records labelled "Row 1" to "Row 3", padded to
        // kRowLabelWidth.
        for (int16_t row = 1; row <= 3; ++row) {
            OutlineRowRecord record;
            record.Level = 1;
            record.Label = FixedText("Row " + std::to_string(row), kRowLabelWidth);
            PutRow(g_SubprojectFiles, row, record);
        }
        // Must match the three tasks placed above.
        g_TaskCount = 3;
        InitializeCalendarTables();
    }
    static void PlaceTask(int16_t n, const char* name, int16_t row, int16_t col)
    {
        // Every task lasts one day, starting and ending on kMonday with Asap set to -1, and gets
        // an empty notes record, so the notes box opens blank.
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText(name, kTaskNameWidth);
        task.Row = row;
        task.Col = col;
        task.DurationDays = 1;
        task.Asap = -1;
        task.StartDate = task.EndDate = kMonday;
        PutTask(g_SubprojectFiles, n, task);
        PutNotes(g_SubprojectFiles, n, TaskNotesRecord{""});
    }
    void ShowPlanningView(F_MAIN1& window)
    {
        services_.windows.push_back(&window);
        Form(kMainForm).visible = true;
        g_MainWindowReady = true;
        g_DisplaySizeClass = 1;
        EnterPlanningView(true);
        window.Mirror();
        QApplication::setActiveWindow(&window);
    }
    template <class W>
    static W* Find(FormWindow& window, const char* name)
    {
        // Looks the name up through the form's registered controls rather than findChild, and
        // reports a missing name while still returning null.
        auto* widget = qobject_cast<W*>(window.Control(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    void Save(QWidget& window, const std::string& file)
    {
        QPixmap picture = window.grab();
        ASSERT_TRUE(picture.save(QString::fromStdString(Path(file))));
    }
    WindowServices services_;
};

TEST_F(MainWindowCommandsTest, ToolbarButtonsAndMenusSwitchTheViews)
{
    F_MAIN1 window;
    ShowPlanningView(window);
    QStringList bar;
    for (QAction* menu : window.menuBar()->actions())
        if (menu->isVisible()) bar << menu->text();
    EXPECT_EQ((QStringList{"&File", "&Edit", "&View", "&Options", "&Reports", "&Help"}), bar);

    // The click switches g_CurrentView at once, with no Mirror; the following Mirror is what
    // disables the pert menu entry.
    Find<QPushButton>(window, "PB1(11)")->click();
    EXPECT_EQ("pert", g_CurrentView);
    window.Mirror();
    EXPECT_FALSE(Find<QAction>(window, "m1_Pert")->isEnabled());
    Find<QAction>(window, "m1_Entry")->trigger();
    EXPECT_EQ("entry", g_CurrentView);
    Save(window, "F_MAIN1_toolbar.png");

    // An option's mark follows the option, in the menu the user sees.
    QAction* largeFonts = Find<QAction>(window, "m1_PertLargeFonts");
    // Large fonts start on; triggering sets g_PertLargeFonts to 0, and only the next Mirror clears
    // the check mark.
    ASSERT_TRUE(largeFonts->isChecked());
    largeFonts->trigger();
    window.Mirror();
    EXPECT_EQ(0, g_PertLargeFonts);
    EXPECT_FALSE(largeFonts->isChecked());
    QMenu* overall = Find<QAction>(window, "m1_overall")->menu();
    ASSERT_NE(nullptr, overall);
    // The hint bar entry must be inside the m1_overall submenu, not merely exist.
    EXPECT_TRUE(overall->actions().contains(Find<QAction>(window, "m1_ShowHintBar")));
}

TEST_F(MainWindowCommandsTest, AsapAlapBarShowsWithItsOptionAndItsCloseBoxHidesIt)
{
    F_MAIN1 window;
    ShowPlanningView(window);
    auto* bar = Find<QWidget>(window, "Picture18");
    // isVisibleTo judges the bar relative to the window, so the check holds whether or not the
    // window itself is shown.
    EXPECT_FALSE(bar->isVisibleTo(&window));
    Find<QAction>(window, "m1_ASAP")->trigger();
    window.Mirror();
    ASSERT_TRUE(bar->isVisibleTo(&window));
    auto* list = Find<QComboBox>(window, "Combo1");
    EXPECT_EQ(5, list->count());
    list->setFocus();
    // Down moves the list to index 1; its handler writes listIndex into the model and sets
    // g_NewTasksAlap to -1.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(1, Form(kMainForm)["Combo1"].listIndex);
    EXPECT_EQ(-1, g_NewTasksAlap);
    Save(window, "F_MAIN1_asap_bar.png");
    // Closing the bar also clears the m1_ASAP check mark.
    Find<QPushButton>(window, "Command11(2)")->click();
    window.Mirror();
    EXPECT_FALSE(bar->isVisibleTo(&window));
    EXPECT_FALSE(Find<QAction>(window, "m1_ASAP")->isChecked());
}

// Notes typed in the real box come back with their line break.
TEST_F(MainWindowCommandsTest, NotesWindowRoundTrip)
{
    F_MAIN1 window;
    F_NOTES notes;
    services_.windows.push_back(&notes);
    ShowPlanningView(window);
    Find<QPushButton>(window, "Command4(0)")->click();
    notes.Mirror();
    ASSERT_TRUE(notes.isVisible());
    EXPECT_EQ("Task: Survey", notes.windowTitle());
    auto* box = Find<QPlainTextEdit>(notes, "Text1");
    box->setFocus();
    QTest::keyClicks(box, "Level the site");
    // The Return typed here is stored in the notes record as "\r\n".
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "by Friday");
    Save(notes, "F_NOTES.png");
    Find<QPushButton>(notes, "Command1(1)")->click();
    notes.Mirror();
    window.Mirror();
    EXPECT_FALSE(notes.isVisible());
    EXPECT_EQ("Level the site\r\nby Friday", TrimRight(GetNotes(g_SubprojectFiles, 1).Text));
    // Label13 shows the notes with the line break removed.
    EXPECT_EQ("Level the siteby Friday", Form(kMainForm)["Label13"].caption);

    Find<QPushButton>(window, "Command4(0)")->click();
    notes.Mirror();
    // Reopened, the stored "\r\n" reads back as a single "\n" in the box.
    EXPECT_EQ("Level the site\nby Friday", box->toPlainText());
    box->selectAll();
    QTest::keyClicks(box, "dropped");
    // Command1(0) leaves the stored notes unchanged, so the typed "dropped" is discarded, unlike
    // Command1(1) above.
    Find<QPushButton>(notes, "Command1(0)")->click();
    EXPECT_EQ("Level the site\r\nby Friday", TrimRight(GetNotes(g_SubprojectFiles, 1).Text));
}

// The bar and the thumb are dragged with the real mouse; the panes follow on release.
TEST_F(MainWindowCommandsTest, SplitterAndThumbFollowTheMouse)
{
    F_MAIN1 window;
    ShowPlanningView(window);
    auto* splitter = Find<QWidget>(window, "Picture21");
    auto* grid = Find<QWidget>(window, "Picture3");
    const int gridLeft = grid->x();
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(3, 20));
    // Built by hand so the move carries the held left button.
    QMouseEvent move(QEvent::MouseMove, QPointF(43, 20), splitter->mapToGlobal(QPointF(43, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(43, 20));
    window.Mirror();
    // The pointer moved from x 3 to x 43, so the grid's left edge moves by the same 40 pixels.
    EXPECT_EQ(gridLeft + 40, grid->x());

    auto* thumb = Find<QWidget>(window, "Command2(2)");
    const int top = thumb->y();
    QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent drag(QEvent::MouseMove, QPointF(5, 65), thumb->mapToGlobal(QPointF(5, 65)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(thumb, &drag);
    // Mirrored before release, which shows the thumb tracks the pointer during the drag: from y 5
    // to 65 moves it 60 pixels.
    window.Mirror();
    EXPECT_EQ(top + 60, thumb->y());
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(0, g_VScrollDragging);
    EXPECT_EQ(30, Form(kMainForm)["VScroll1"].max);   // the rows in use
    EXPECT_EQ(10, g_SelectedRow);                       // Int(900 / (4150 - 2 x 255) x 30)
}

// Whatever else the window holds, the pointer over a toolbar control reaches that control.
TEST_F(MainWindowCommandsTest, NothingLiesOverTheToolbarControls)
{
    F_MAIN1 window;
    ShowPlanningView(window);
    // childAt and isVisible only see shown widgets, so the window must be shown.
    window.show();
    for (bool timeLine : {false, true}) {
        SCOPED_TRACE(timeLine ? "TimeLine view" : "Planning View");
        if (timeLine) {
            // The second pass repeats the check in the time-line view.
            OpenTimeSheetFromSummary();
            window.Mirror();
        }
        for (const char* name : {"PB1(0)", "Picture10(1)", "Picture10(2)", "PB1(10)", "PB1(8)", "PB1(11)",
                                 "Picture10(5)", "Picture10(7)", "Picture10(9)", "Picture10(11)", "PB1(9)",
                                 "Command3(0)", "Command3(1)", "Command6(0)", "Command6(3)", "PB1(12)"}) {
            auto* control = Find<QWidget>(window, name);
            // Controls hidden in the current view are skipped.
            if (!control->isVisible()) continue;
            const QPoint centre = control->mapTo(window.centralWidget(), control->rect().center());
            // childAt returns the topmost widget at the point, so any overlapping sibling would be
            // returned instead of the control or one of its children.
            QWidget* hit = window.centralWidget()->childAt(centre);
            EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
                << name << " is under " << hit->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace tw

