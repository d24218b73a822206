/*
 * Tests that Mirror copies a form model's control properties onto real Qt widgets, and that user
 * actions and widget events flow back into the model. MirrorWindow registers each widget under the
 * name its ControlState has in the model. The fixture lays those controls out in twips; a test
 * changes the model, calls Mirror and inspects the widgets. Other tests go the other way: they
 * type, click or close, then read the model or the events raised through SetEventHandler.
 */
#include "InstallGuard.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/LineControl.h"
#include "platform/qt/TabControl.h"
#include "FormModelTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw {
namespace {

// Command2 sits on page 1 of the tab control, so its visibility follows the current tab; every
// other control sits on the client area.
class MirrorWindow : public FormWindow {
public:
    MirrorWindow() : FormWindow("F_TestMirror")
    {
        label = AddControl("Label1", new QLabel(Client()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        edit = AddControl("Text1", new QLineEdit(Client()));
        second = AddControl("Text2", new QLineEdit(Client()));
        third = AddControl("Text3", new QLineEdit(Client()));
        notes = AddControl("Text4", new QPlainTextEdit(Client()));
        combo = AddControl("Combo1", new QComboBox(Client()));
        combo->setEditable(true);
        button = AddControl("Command1", new QPushButton(Client()));
        option1 = AddControl("Option1(0)", new QRadioButton(Client()));
        option2 = AddControl("Option1(1)", new QRadioButton(Client()));
        progress = AddControl("ProgressBar1", new QProgressBar(Client()));
        line = AddControl("Line1", new LineControl(Client()));
        timer = AddTimer("Timer1");
        tabs = AddControl("SSTab1", new TabControl(Client()));
        onPage = AddControl("Command2", new QPushButton(tabs->Page(1)));
        // Called for its effect alone, so the window has the status bar that the hint bar test
        // looks into.
        statusBar();
    }
    QLabel* label;
    QLineEdit *edit, *second, *third;
    QPlainTextEdit* notes;
    QComboBox* combo;
    QPushButton* button;
    QRadioButton *option1, *option2;
    QProgressBar* progress;
    LineControl* line;
    QTimer* timer;
    TabControl* tabs;
    QPushButton* onPage;
};

class ControlMirrorTest : public test::FormModelTest {
protected:
    // Stacks the eleven controls 330 twips apart, each 300 high. The tab control's four tabs, two
    // to a row of 300 twips, take 600 twips, which leaves Command2 at 700 just below them.
    void SetUp() override
    {
        FormModelTest::SetUp();
        FormState& form = Model();
        form.visible = true;
        form.width = 9000;
        form.height = 6000;
        int top = 0;
        for (const char* name : {"Label1", "Text1", "Text2", "Text3", "Text4", "Combo1", "Command1", "Option1(0)",
                                 "Option1(1)", "ProgressBar1", "SSTab1"}) {
            ControlState& control = form[name];
            control.left = 150;
            control.top = top;
            control.width = 3000;
            control.height = 300;
            top += 330;
        }
        form["Text4"].height = form["SSTab1"].height = 1200;
        form["SSTab1"].items = {"Resources", "Expenditures", "Available Resources", "Common Expenditures"};
        form["SSTab1"].tabsPerRow = 2;
        form["SSTab1"].tabHeight = 300;
        ControlState& onPage = form["Command2"];
        onPage.left = 150;
        onPage.top = 700;   // below the two rows of tabs, in the tab control's own twips
        onPage.width = 1200;
        onPage.height = 300;
    }
    static FormState& Model() { return Form("F_TestMirror"); }
};

TEST_F(ControlMirrorTest, PropertiesFollowTheModelAndReturnToTheDesignWhenReleased)
{
    MirrorWindow window;
    // Read before any Mirror, so this is the font as designed.
    QFont designed = window.label->font();
    struct Row {
        const char* name;
        std::function<void(FormState&)> set;
        std::function<bool(MirrorWindow&)> shown;
    };
    // Each row sets some properties in the model, and its check says whether the window shows them
    // after a Mirror.
    const Row rows[] = {
        {"font name, size and bold",
         [](FormState& f) { f["Label1"].fontName = "Courier New"; f["Label1"].fontSize = 12; f["Label1"].fontBold = 1; },
         [](MirrorWindow& w) {
             QFont font = w.label->font();
             return font.family() == StandInFamily("Courier New") && font.pixelSize() == StandInPixelSize(12) && font.bold();
         }},
        {"bold alone keeps the face", [](FormState& f) { f["Label1"].fontBold = 1; },
         [designed](MirrorWindow& w) { return w.label->font().bold() && w.label->font().family() == designed.family(); }},
        {"alignment keeps the designed vertical part", [](FormState& f) { f["Label1"].alignment = 1; },
         [](MirrorWindow& w) { return w.label->alignment() == (Qt::AlignRight | Qt::AlignBottom); }},
        {"centred text box", [](FormState& f) { f["Text1"].alignment = 2; },
         [](MirrorWindow& w) { return w.edit->alignment() & Qt::AlignHCenter; }},
        {"maximum length", [](FormState& f) { f["Text1"].maxLength = 5; }, [](MirrorWindow& w) { return w.edit->maxLength() == 5; }},
        {"locked boxes are read-only", [](FormState& f) { f["Text1"].locked = f["Text4"].locked = true; },
         [](MirrorWindow& w) { return w.edit->isReadOnly() && w.notes->isReadOnly(); }},
        {"mouse pointer of a control", [](FormState& f) { f["Command1"].mousePointer = 11; },
         [](MirrorWindow& w) { return w.button->cursor().shape() == Qt::WaitCursor; }},
        {"no tab stop", [](FormState& f) { f["Text2"].tabStop = false; },
         [](MirrorWindow& w) { return !(w.second->focusPolicy() & Qt::TabFocus) && (w.second->focusPolicy() & Qt::ClickFocus); }},
        {"back and fore colours", [](FormState& f) { f["Label1"].backColor = 0x0000FF; f["Label1"].foreColor = 0xFF0000; },
         [](MirrorWindow& w) {
             // The model's colour 0x0000FF shows as red and 0xFF0000 as blue, so the lowest byte
             // is taken as red.
             return w.label->palette().color(QPalette::Window) == QColor(255, 0, 0) &&
                    w.label->palette().color(QPalette::WindowText) == QColor(0, 0, 255) && w.label->autoFillBackground();
         }},
    };
    // A second window mirrored from the untouched layout gives the design values to compare
    // against.
    MirrorWindow reference;
    reference.Mirror();
    for (const Row& row : rows) {
        FormState& form = Model();
        row.set(form);
        window.Mirror();
        EXPECT_TRUE(row.shown(window)) << row.name;
        std::map<std::string, ControlState> saved = form.controls;
        // Dropping every form model and running SetUp again rebuilds the layout with no property
        // set. The next Mirror must then restore whatever the row changed.
        ResetForms();
        SetUp();   // the same layout, every property back to "as designed"
        window.Mirror();
        EXPECT_EQ(reference.label->font(), window.label->font()) << row.name;
        EXPECT_EQ(reference.label->alignment(), window.label->alignment()) << row.name;
        EXPECT_EQ(reference.edit->alignment(), window.edit->alignment()) << row.name;
        EXPECT_EQ(reference.edit->maxLength(), window.edit->maxLength()) << row.name;
        EXPECT_FALSE(window.edit->isReadOnly()) << row.name;
        EXPECT_EQ(reference.button->cursor().shape(), window.button->cursor().shape()) << row.name;
        EXPECT_EQ(reference.second->focusPolicy(), window.second->focusPolicy()) << row.name;
        EXPECT_EQ(reference.label->palette(), window.label->palette()) << row.name;
        EXPECT_EQ(reference.label->autoFillBackground(), window.label->autoFillBackground()) << row.name;
    }
}

TEST_F(ControlMirrorTest, TabIndexesSetTheFocusOrder)
{
    MirrorWindow window;
    // Indexes 1 to 3 give the focus order Text3, Text1, Text2, whatever order the controls were
    // added in.
    Model()["Text3"].tabIndex = 1;
    Model()["Text1"].tabIndex = 2;
    Model()["Text2"].tabIndex = 3;
    window.Mirror();
    EXPECT_EQ(window.edit, window.third->nextInFocusChain());
    EXPECT_EQ(window.second, window.edit->nextInFocusChain());
}

TEST_F(ControlMirrorTest, SelectionSetByLogicIsShownButTypingIsNotUndoneByMirroring)
{
    MirrorWindow window;
    window.Mirror();
    window.activateWindow();
    window.edit->setFocus();
    // Typing and moving the caret update the model, so selStart already reads 2 when Mirror runs.
    QTest::keyClicks(window.edit, "abcdef");
    window.edit->setCursorPosition(2);
    window.Mirror();   // the model already holds what the user did: nothing moves
    EXPECT_EQ(2, window.edit->cursorPosition());
    EXPECT_EQ(2, Model()["Text1"].selStart);
    ControlState& box = Model()["Text1"];
    // In "abcdef", start 1 and length 3 select "bcd".
    box.selStart = 1;
    box.selLength = 3;
    window.Mirror();
    EXPECT_EQ("bcd", window.edit->selectedText().toStdString());
    // A new text from logic takes the model's selection, not Qt's caret at the end.
    box.text = "xy";
    box.selStart = 0;
    box.selLength = 0;
    window.Mirror();
    EXPECT_EQ(0, window.edit->cursorPosition());
}

TEST_F(ControlMirrorTest, MultiLineSelectionCountsStoredLineBreaksAsTwoCharacters)
{
    MirrorWindow window;
    ControlState& notes = Model()["Text4"];
    // The model keeps the break as CR LF, two characters, while the widget holds one. So model
    // position 4 is widget position 3, before "c".
    notes.text = "ab\r\ncd";
    notes.selStart = 4;   // before "c"
    notes.selLength = 2;
    window.Mirror();
    EXPECT_EQ(QString("cd"), window.notes->textCursor().selectedText());
    QTextCursor cursor = window.notes->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);   // "b", the break, "c"
    window.notes->setTextCursor(cursor);
    // In the model, the widget's selection from 1 to 4 starts at 1 and is 4 long, because the
    // break counts twice.
    EXPECT_EQ(1, notes.selStart);
    EXPECT_EQ(4, notes.selLength);
}

TEST_F(ControlMirrorTest, CaptionsShowAsPlainText)
{
    MirrorWindow window;
    Model()["Label1"].caption = "<b>Phase</b> & <i>more</i>";
    window.Mirror();
    // Plain text format stops Qt from reading the markup as rich text.
    EXPECT_EQ(Qt::PlainText, window.label->textFormat());
    EXPECT_EQ(QString("<b>Phase</b> & <i>more</i>"), window.label->text());
}

TEST_F(ControlMirrorTest, OptionButtonsCanAllBeClearedByLogic)
{
    MirrorWindow window;
    Model()["Option1(0)"].checked = true;
    window.Mirror();
    ASSERT_TRUE(window.option1->isChecked());
    // Qt keeps an auto-exclusive radio button checked when it is the checked one in its group, so
    // this checks that the model can still clear both.
    Model()["Option1(0)"].checked = false;
    window.Mirror();
    EXPECT_FALSE(window.option1->isChecked());
    EXPECT_FALSE(window.option2->isChecked());
}

TEST_F(ControlMirrorTest, ProgressBarWithoutRangeStaysEmptyInsteadOfAnimating)
{
    MirrorWindow window;
    window.Mirror();
    // A QProgressBar whose minimum equals its maximum shows a busy animation, so even the design
    // state needs a real range.
    EXPECT_LT(window.progress->minimum(), window.progress->maximum());
    ControlState& bar = Model()["ProgressBar1"];
    bar.max = 200;
    bar.value = 250;
    window.Mirror();
    // A value above the maximum is shown at the maximum.
    EXPECT_EQ(200, window.progress->value());
}

TEST_F(ControlMirrorTest, LineControlCoversItsEndsAndLetsTheMouseThrough)
{
    MirrorWindow window;
    ControlState& line = Model()["Line1"];
    line.x1 = 1500;
    line.y1 = 900;
    line.x2 = 150;
    line.y2 = 900;
    window.Mirror();
    // At 15 twips to a pixel the ends fall at x 100 and 10 and at y 60. The widget spans x 10 to
    // 100 (91 pixels) and is one pixel high, whichever end comes first.
    EXPECT_EQ(QRect(10, 60, 91, 1), window.line->geometry());
    // Clicks inside the line's box go to whatever lies under it.
    EXPECT_TRUE(window.line->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ControlMirrorTest, TimerRunsWhileEnabledWithAnInterval)
{
    MirrorWindow window;
    int ticks = 0;
    SetEventHandler("F_TestMirror", "Timer1", EventKind::Timer, [&](ControlEvent&) { ++ticks; });
    window.Mirror();
    EXPECT_FALSE(window.timer->isActive());   // no interval at design
    Model()["Timer1"].interval = 10;
    window.Mirror();
    EXPECT_TRUE(window.timer->isActive());
    // Waits up to two seconds for at least two ticks of the 10 ms timer.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
    Model()["Timer1"].enabled = false;
    window.Mirror();
    EXPECT_FALSE(window.timer->isActive());
}

TEST_F(ControlMirrorTest, TabControlShowsTheCurrentPageAndReportsTheTabLeft)
{
    MirrorWindow window;
    window.Mirror();
    EXPECT_FALSE(window.onPage->isVisibleTo(&window));
    // Command2's twips at 15 to a pixel: left 150 is 10, top 700 is 46, and 1200 by 300 is 80 by
    // 20.
    EXPECT_EQ(QRect(10, 700 / 15, 80, 20), window.onPage->geometry());
    int left = -1, now = -1;
    // The click event's value is the tab being left, while the model already holds the new one.
    SetEventHandler("F_TestMirror", "SSTab1", EventKind::Click, [&](ControlEvent& e) {
        left = e.value;
        now = Model()["SSTab1"].value;
    });
    // Two rows of two tabs, each row 20 pixels high: tab 1 is the top row's right half.
    QTest::mouseClick(window.tabs, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(0, left);
    EXPECT_EQ(1, now);
    EXPECT_TRUE(window.onPage->isVisibleTo(&window));
    // Page 3 set from logic hides page 1's button again.
    Model()["SSTab1"].value = 3;
    window.Mirror();
    EXPECT_EQ(3, window.tabs->CurrentTab());
    EXPECT_FALSE(window.onPage->isVisibleTo(&window));
}

TEST_F(ControlMirrorTest, HintBarKeepsItsTextWhenAMenuHintComesAndGoes)
{
    MirrorWindow window;
    Model()["StatusBar1"].caption = "Click to create a new project entry.";
    window.Mirror();
    // A menu hint shown and then cleared must leave the permanent StatusBar1.Panel1 field visible
    // with its text.
    window.statusBar()->showMessage("a menu entry's tip");
    window.statusBar()->clearMessage();
    auto* field = window.statusBar()->findChild<QLabel*>("StatusBar1.Panel1");
    ASSERT_NE(nullptr, field);
    EXPECT_TRUE(field->isVisibleTo(&window));
    EXPECT_EQ(QString("Click to create a new project entry."), field->text());
}

TEST_F(ControlMirrorTest, WindowWithoutCloseIgnoresTheCloseRequestUntilTheProgramEnds)
{
    MirrorWindow window;
    Model().controlBox = false;
    window.Mirror();
    std::vector<int> modes;
    SetEventHandler("F_TestMirror", "", EventKind::QueryUnload, [&](ControlEvent& e) { modes.push_back(e.unloadMode); });
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // With no control box the close is ignored: no QueryUnload is raised and the form stays
    // registered.
    window.close();
    EXPECT_TRUE(modes.empty());
    EXPECT_NE(nullptr, FindForm("F_TestMirror"));
    g_ProgramEnding = true;
    // Once the program is ending the close goes through, raising QueryUnload with the program-end
    // mode and removing the form.
    window.close();
    EXPECT_EQ(std::vector<int>{kUnloadByProgramEnd}, modes);
    EXPECT_EQ(nullptr, FindForm("F_TestMirror"));
}

// Fixed-size dialogs are designed with a title and nothing else; losing Close
// must not give them minimise and maximise.
TEST_F(ControlMirrorTest, DialogWithoutCloseGainsNoMinimiseOrMaximise)
{
    MirrorWindow window;
    // The designed flags give a title bar only. Mirror must add or drop the close button without
    // adding minimise or maximise.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Model().controlBox = false;
    window.Mirror();
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
    Model().controlBox = true;
    window.Mirror();
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

}  // namespace
}  // namespace tw
