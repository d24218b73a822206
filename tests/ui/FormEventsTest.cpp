/*
 * Checks that input on real Qt widgets reaches the handlers set on the form model F_TestEvents,
 * after the window has written into the model what the input changed. EventsWindow builds one
 * widget of each kind and binds each to a model control by name, and SetUp places them and gives
 * them items and values. Each test sets handlers by form, control and event kind, then acts
 * through QTest or direct widget calls. The table test takes its rows from the shared
 * test::kEventCases and maps each row name to a user action defined here. The other tests pin down
 * key handling and disabled windows.
 */
#include "InstallGuard.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/TabControl.h"

#include "EventCases.h"
#include "FormModelTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {
namespace {

// Names such as "Option1(0)" form control arrays: handlers are set on the base name and receive
// the member's index in the event.
class EventsWindow : public FormWindow {
public:
    EventsWindow() : FormWindow("F_TestEvents")
    {
        button = AddControl("Command1", new QPushButton("Go", Client()));
        check = AddControl("Check1", new QCheckBox("On", Client()));
        option0 = AddControl("Option1(0)", new QRadioButton("A", Client()));
        option1 = AddControl("Option1(1)", new QRadioButton("B", Client()));
        edit = AddControl("Text1(0)", new QLineEdit(Client()));
        edit1 = AddControl("Text1(1)", new QLineEdit(Client()));
        lines = AddControl("Text2", new QPlainTextEdit(Client()));
        list = AddControl("List1", new QListWidget(Client()));
        combo = AddControl("Combo1", new QComboBox(Client()));
        editableCombo = AddControl("Combo2", new QComboBox(Client()));
        editableCombo->setEditable(true);
        grid = AddControl("MSFlexGrid1", new FlexGrid(Client()));
        picture = AddControl("Picture1", new PictureBox("Picture1", Client()));
        label = AddControl("Label1", new QLabel(Client()));
        scroll = AddControl("VScroll1", new QScrollBar(Qt::Vertical, Client()));
        tabs = AddControl("SSTab1", new TabControl(Client()));
        // Timer1 gets no widget; Mirror starts it from the model's interval, which the timer case
        // relies on.
        AddTimer("Timer1");
        // A File menu with the entry m1_Open; triggering its QAction raises Click on m1_Open.
        menuEntry = AddMenuEntry(AddMenu("m1_File", "File"), "m1_Open", "Open");
    }
    // Exposes the client widget, for the case that moves the mouse over the window itself.
    QWidget* ClientArea() const { return Client(); }
    QPushButton* button;
    QCheckBox* check;
    QRadioButton *option0, *option1;
    QLineEdit *edit, *edit1;
    QPlainTextEdit* lines;
    QListWidget* list;
    QComboBox *combo, *editableCombo;
    FlexGrid* grid;
    PictureBox* picture;
    QLabel* label;
    QScrollBar* scroll;
    TabControl* tabs;
    QAction* menuEntry;
};

// A move of the mouse with no button pressed, as the pointer passing over.
void MoveMouse(QWidget* widget, QPoint at)
{
    // Sent directly, with no button held, so the widget sees a hover move without the real cursor
    // moving.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

class FormEventsTest : public test::FormModelTest {
protected:
    void SetUp() override
    {
        FormModelTest::SetUp();
        FormState& form = Form("F_TestEvents");
        form.visible = true;
        form.width = 9000;
        form.height = 7000;
        auto place = [&](const char* name, int left, int top, int width, int height) {
            ControlState& control = form[name];
            control.left = left;
            control.top = top;
            control.width = width;
            control.height = height;
        };
        place("Command1", 150, 0, 1500, 360);
        place("Check1", 150, 400, 1500, 300);
        place("Option1(0)", 1800, 400, 1500, 300);
        place("Option1(1)", 3400, 400, 1500, 300);
        place("Text1(0)", 150, 750, 2000, 300);
        place("Text1(1)", 2300, 750, 2000, 300);
        place("Text2", 4800, 2050, 3000, 900);
        place("List1", 150, 1100, 4500, 900);
        place("Combo1", 150, 2050, 2200, 315);
        place("Combo2", 2450, 2050, 2200, 315);
        place("MSFlexGrid1", 150, 2400, 4500, 1500);
        place("Picture1", 150, 4000, 4500, 1500);
        place("Label1", 4800, 0, 1500, 300);
        place("VScroll1", 4800, 400, 255, 1500);
        place("SSTab1", 5200, 400, 3000, 1500);
        // Tab order: Tab moves focus from Text1(0) to Text1(1), which the tab cases check.
        form["Text1(0)"].tabIndex = 0;
        form["Text1(1)"].tabIndex = 1;
        form["List1"].items = {"alpha", "beta", "gamma"};
        // Lists start at entry 0, so one Down key leads to index 1; the scroll bar starts at 3, so
        // one step leads to 4.
        form["List1"].listIndex = 0;
        form["Combo1"].items = {"one", "two"};
        form["Combo1"].listIndex = 0;
        form["Option1(0)"].checked = true;
        form["VScroll1"].max = 20;
        form["VScroll1"].value = 3;
        form["SSTab1"].items = {"Resources", "Expenditures"};
        form["SSTab1"].tabsPerRow = 2;
        form["SSTab1"].tabHeight = 300;
        GridState& grid = form["MSFlexGrid1"].grid;
        // Twenty rows give room for the click at row 3 and for four scroll steps.
        grid.SetRows(20);
        grid.SetCols(3);
    }
    void Record(const std::string& control, EventKind kind, const std::string& label)
    {
        SetEventHandler("F_TestEvents", control, kind, [this, label](ControlEvent& e) {
            // Each record reads label, index and key code. An unindexed control gives -1 and a
            // non-key event gives 0, as in "click -1 0".
            seen.push_back(label + " " + std::to_string(e.index) + " " + std::to_string(e.keyCode));
        });
    }
    static ControlState& Model(const char* control) { return Form("F_TestEvents")[control]; }
    std::vector<std::string> seen;
};

// Pairs an input with a check run inside the handler, which shows that the model already changed
// when the handler ran.
struct UserAction {
    std::function<void(EventsWindow&)> act;
    std::function<bool()> modelTookIt;   // what the window wrote into the model before the handler ran
};

// The user's way to each row of the shared table of events.
std::map<std::string, UserAction> UserActions()
{
    auto always = [] { return true; };
    auto model = [](const char* control) -> ControlState& { return Form("F_TestEvents")[control]; };
    // As the grid click test works out, this point lies in row 3, column 2.
    auto clickGridCell = [](EventsWindow& w) { QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, QPoint(140, 50)); };
    auto tabToNextBox = [](EventsWindow& w) {
        // Tab moves focus only in the active window, so the window is activated and awaited first;
        // a failed ASSERT here ends only this lambda.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.edit->setFocus();
        QTest::keyClick(w.edit, Qt::Key_Tab);
    };
    return {
        {"ButtonClick", {[](EventsWindow& w) { w.button->click(); }, always}},
        {"MenuEntryClick", {[](EventsWindow& w) { w.menuEntry->trigger(); }, always}},
        {"ListDoubleClick",
         {[](EventsWindow& w) {
              QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {}, w.list->visualItemRect(w.list->item(1)).center());
          },
          always}},
        {"TypedTextChange", {[](EventsWindow& w) { QTest::keyClicks(w.edit, "x"); }, [=] { return model("Text1(0)").text == "x"; }}},
        {"TextBoxClick", {[](EventsWindow& w) { QTest::mouseClick(w.edit1, Qt::LeftButton, {}, QPoint(5, 5)); }, always}},
        {"EnterKeyDown", {[](EventsWindow& w) { QTest::keyClick(w.edit, Qt::Key_Return); }, always}},
        {"CharacterKeyPress", {[](EventsWindow& w) { QTest::keyClick(w.edit, Qt::Key_A); }, always}},
        {"ShiftedKeyUp", {[](EventsWindow& w) { QTest::keyClick(w.edit, Qt::Key_A, Qt::ShiftModifier); }, always}},
        {"PictureMouseDownInUserScale",
         {[](EventsWindow& w) {
              // The user scale is set before the press, so the event's coordinates arrive
              // converted to it.
              w.picture->Surface().Scale(0, 0, 100, 100);
              QTest::mousePress(w.picture, Qt::LeftButton, {}, QPoint(150, 25));
          },
          always}},
        {"PictureRightMouseUp",
         {[](EventsWindow& w) {
              w.picture->Surface().Scale(0, 0, 100, 100);
              // The right button is pressed and released at one point, so the MouseUp case sees
              // the right button.
              QTest::mousePress(w.picture, Qt::RightButton, {}, QPoint(30, 50));
              QTest::mouseRelease(w.picture, Qt::RightButton, {}, QPoint(30, 50));
          },
          always}},
        {"PictureKeyDown",
         {[](EventsWindow& w) {
              // Key events go to the focused widget, so the picture takes focus first.
              w.picture->setFocus();
              QTest::keyClick(w.picture, Qt::Key_Down);
          },
          always}},
        {"PictureDoubleClick", {[](EventsWindow& w) { QTest::mouseDClick(w.picture, Qt::LeftButton, {}, QPoint(30, 50)); }, always}},
        {"LabelMouseMoveInTwips", {[](EventsWindow& w) { MoveMouse(w.label, QPoint(10, 5)); }, always}},
        {"WindowMouseMove", {[](EventsWindow& w) { MoveMouse(w.ClientArea(), QPoint(10, 5)); }, always}},
        {"TabGivesFocus", {tabToNextBox, [] { return FindForm("F_TestEvents")->activeControl == "Text1(1)"; }}},
        {"TabTakesFocus", {tabToNextBox, always}},
        {"ScrollBarStep", {[](EventsWindow& w) { QTest::keyClick(w.scroll, Qt::Key_Down); }, [=] { return model("VScroll1").value == 4; }}},
        {"ScrollBarDrag",
         {[](EventsWindow& w) {
              // Holding the slider down makes the position change a drag; the check expects the
              // model value to follow to 7 during it.
              w.scroll->setSliderDown(true);
              w.scroll->setSliderPosition(7);
          },
          [=] { return model("VScroll1").value == 7; }}},
        {"TimerTick",
         {[](EventsWindow& w) {
              // Mirror starts the timer at a 5 ms interval, and waiting 60 ms lets it tick.
              Form("F_TestEvents")["Timer1"].interval = 5;
              w.Mirror();
              QTest::qWait(60);
          },
          always}},
        {"GridLeaveCell", {clickGridCell, always}},
        {"GridEnterCell", {clickGridCell, [=] { return model("MSFlexGrid1").grid.row == 3; }}},
        {"GridRowColChange", {clickGridCell, always}},
        {"GridScroll",
         {[](EventsWindow& w) {
              // Four single steps must leave topRow at 5 in the model.
              for (int step = 0; step < 4; ++step) w.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
          },
          [=] { return model("MSFlexGrid1").grid.topRow == 5; }}},
        {"ListSelection", {[](EventsWindow& w) { QTest::keyClick(w.list, Qt::Key_Down); }, [=] { return model("List1").listIndex == 1; }}},
        {"ComboSelection",
         {[](EventsWindow& w) { QTest::keyClick(w.combo, Qt::Key_Down); },
          [=] { return model("Combo1").listIndex == 1 && model("Combo1").text == "two"; }}},
        {"CheckBoxClick", {[](EventsWindow& w) { w.check->click(); }, [=] { return model("Check1").checked; }}},
        {"OptionButtonClick",
         {[](EventsWindow& w) { w.option1->click(); },
          [=] { return model("Option1(1)").checked && !model("Option1(0)").checked; }}},
        {"TabControlClick",
         {[](EventsWindow& w) { QTest::mouseClick(w.tabs, Qt::LeftButton, {}, QPoint(150, 10)); },
          [=] { return model("SSTab1").value == 1; }}},
        {"WindowResize", {[](EventsWindow& w) { w.resize(640, 480); }, [] { return FindForm("F_TestEvents")->width == 640 * 15; }}},
        {"WindowQueryUnload", {[](EventsWindow& w) { w.close(); }, always}},
        {"WindowUnload", {[](EventsWindow& w) { w.close(); }, always}},
    };
}

// The same rows as the logic test fires at a model-only window (tests/EventCases.h).
TEST_F(FormEventsTest, EveryKindOfEventReachesItsHandlerFromTheUsersAction)
{
    std::map<std::string, UserAction> actions = UserActions();
    for (const test::EventCase& row : test::kEventCases) {
        SCOPED_TRACE(row.name);
        // A fresh model for each row, since earlier actions changed focus, values and the window.
        SetUp();
        EventsWindow window;
        window.Mirror();
        std::string base;
        int index;
        SplitControlName(row.control, base, index);
        std::vector<std::string> events;
        bool modelTookIt = false;
        const UserAction& action = actions.at(row.name);
        // The handler is set on the base name, so "Text1(0)" reaches the Text1 handler with index
        // 0. modelTookIt is evaluated on every call, so the last call's answer is what gets
        // checked.
        SetEventHandler("F_TestEvents", base, row.event.kind, [&](ControlEvent& e) {
            events.push_back(test::Describe(e));
            modelTookIt = action.modelTookIt();
        });
        action.act(window);
        // The test uses Contains rather than equality, since one action may raise several events
        // of this kind.
        EXPECT_THAT(events, ::testing::Contains(test::Describe(test::Expected(row))));
        EXPECT_TRUE(modelTookIt);
    }
}

TEST_F(FormEventsTest, UserActionsReachTheirHandlersAfterTheModelTookThem)
{
    EventsWindow window;
    window.Mirror();
    Record("Command1", EventKind::Click, "click");
    SetEventHandler("F_TestEvents", "Check1", EventKind::Click,
                    [&](ControlEvent&) { seen.push_back(Form("F_TestEvents")["Check1"].checked ? "on" : "off"); });
    SetEventHandler("F_TestEvents", "List1", EventKind::Click,
                    [&](ControlEvent&) { seen.push_back("list " + std::to_string(Form("F_TestEvents")["List1"].listIndex)); });
    SetEventHandler("F_TestEvents", "Text1", EventKind::Change,
                    [&](ControlEvent& e) { seen.push_back("change " + std::to_string(e.index) + " " + Form("F_TestEvents")["Text1(0)"].text); });
    window.button->click();
    window.check->click();
    // The selection change raises Click with the new index already in the model.
    window.list->setCurrentRow(2);
    QTest::keyClicks(window.edit, "ab");
    // Typing "ab" raises one Change per character, each with the model text already grown: "a",
    // then "ab".
    EXPECT_EQ((std::vector<std::string>{"click -1 0", "on", "list 2", "change 0 a", "change 0 ab"}), seen);
}

TEST_F(FormEventsTest, MenuEntryClickReachesItsHandler)
{
    EventsWindow window;
    window.Mirror();
    Record("m1_Open", EventKind::Click, "open");
    // A menu entry is not indexed, so it reports index -1.
    window.menuEntry->trigger();
    EXPECT_EQ((std::vector<std::string>{"open -1 0"}), seen);
}

TEST_F(FormEventsTest, KeyPressHandlerSwallowsAndReplacesTypedCharacters)
{
    EventsWindow window;
    window.Mirror();
    for (const char* name : {"Text1(0)", "Combo2"}) {
        SCOPED_TRACE(name);
        SetEventHandler("F_TestEvents", name, EventKind::KeyPress, [](ControlEvent& e) {
            // Setting the code to 0 swallows the 'x'. Subtracting 32 turns a lower-case ASCII
            // letter into its upper-case code, so "axb" becomes "AB".
            if (e.keyCode == 'x') e.keyCode = 0;
            else if (e.keyCode >= 'a' && e.keyCode <= 'z') e.keyCode -= 32;
        });
        // Both a line edit and an editable combo box are checked, in the model and in the widget.
        auto* box = qobject_cast<QWidget*>(window.Control(name));
        box->setFocus();
        QTest::keyClicks(box, "axb");
        EXPECT_EQ("AB", Form("F_TestEvents")[name].text);
    }
    EXPECT_EQ("AB", window.edit->text().toStdString());
    EXPECT_EQ("AB", window.editableCombo->currentText().toStdString());
    Record("Text1", EventKind::KeyDown, "down");
    QTest::keyClick(window.edit, Qt::Key_Return);
    // Return reaches the KeyDown handler as code 13, with the box's index 0.
    EXPECT_EQ("down 0 13", seen.back());
}

TEST_F(FormEventsTest, KeyDownHandlerKeepsTheKeysActionButNotItsCharacter)
{
    EventsWindow window;
    window.Mirror();
    // Zeroing the code at KeyDown keeps the key from acting on the box: Left moves no cursor and
    // Backspace erases nothing. The typed letters still arrive, and KeyPress still hears 97, 98
    // and 8.
    SetEventHandler("F_TestEvents", "Text1", EventKind::KeyDown, [](ControlEvent& e) { e.keyCode = 0; });
    Record("Text1", EventKind::KeyPress, "press");
    window.edit->setFocus();
    QTest::keyClicks(window.edit, "ab");
    QTest::keyClick(window.edit, Qt::Key_Left);
    QTest::keyClick(window.edit, Qt::Key_Backspace);
    EXPECT_EQ("ab", window.edit->text().toStdString());
    EXPECT_EQ(2, window.edit->cursorPosition());   // Left moved nothing
    EXPECT_EQ((std::vector<std::string>{"press 0 97", "press 0 98", "press 0 8"}), seen);
}

// A locked box takes no character: neither one of a key without a key code
// ('"', which took the whole box), nor one a KeyPress handler put in place of
// the typed one, nor one whose KeyDown a handler kept from the box; a
// multi-line box (a text report's screen) no more than a one-line box.
TEST_F(FormEventsTest, LockedBoxTakesNoTypedCharacter)
{
    struct Case {
        const char* name;
        const char* box;
        const char* typed;
        bool keptByKeyDown, replacedByKeyPress;
    };
    const Case cases[] = {
        {"KeyWithoutKeyCode", "Text1(0)", "\"'[", false, false},
        {"ReplacedByKeyPress", "Text1(0)", "ab", false, true},
        {"KeptFromTheBoxByKeyDown", "Text1(0)", "ab", true, false},
        {"MultiLineKeyWithoutKeyCode", "Text2", "\"'[", false, false},
    };
    EventsWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the widget pointers to tell whether the case types into the multi-line box.
        const bool multiLine = window.Control(c.box) == window.lines;
        // The kept text holds a '"' (one line) or a line break (multi-line), so a typed character
        // or a lost break would show.
        const std::string kept = multiLine ? "Totals =\r\n$ 0" : "1.25\"";
        Model(c.box).locked = true;
        Model(c.box).text = kept;
        window.Mirror();
        for (const char* handled : {"Text1", "Text2"}) {
            // Both handlers capture the current case by reference and are set again on each pass,
            // so each case's settings apply.
            SetEventHandler("F_TestEvents", handled, EventKind::KeyDown, [&c](ControlEvent& e) {
                if (c.keptByKeyDown) e.keyCode = 0;
            });
            SetEventHandler("F_TestEvents", handled, EventKind::KeyPress, [&c](ControlEvent& e) {
                if (c.replacedByKeyPress) e.keyCode -= 32;
            });
        }
        auto* box = qobject_cast<QWidget*>(window.Control(c.box));
        box->setFocus();
        if (multiLine) window.lines->selectAll();   // the whole text, which a typed character would replace
        else window.edit->selectAll();
        QTest::keyClicks(box, c.typed);
        // The multi-line widget keeps "\n" breaks while the model keeps "\r\n", so the widget text
        // is converted before the comparison.
        const QString shown = multiLine ? window.lines->toPlainText().replace("\n", "\r\n") : window.edit->text();
        EXPECT_EQ(kept, shown.toStdString());
        EXPECT_EQ(kept, Model(c.box).text);
    }
}

// Alt+V with no menu keyed V typed a "v" into the box.
TEST_F(FormEventsTest, AltChordTypesNothingIntoABox)
{
    EventsWindow window;
    window.Mirror();
    Record("Text1", EventKind::KeyPress, "press");
    window.edit->setFocus();
    QTest::keyClicks(window.edit, "ab");
    // Alt+V raises no KeyPress and leaves the text as it was.
    QTest::keyClick(window.edit, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ("ab", window.edit->text().toStdString());
    EXPECT_EQ((std::vector<std::string>{"press 0 97", "press 0 98"}), seen);
}

// Keys held down: the system repeats their press (and, on some systems, a
// release before each repeat). The save key saves once per press; an arrow,
// with Ctrl or without, still moves on every repeat.
TEST_F(FormEventsTest, HeldSaveKeySavesOnceWhileHeldArrowsRepeat)
{
    EventsWindow window;
    window.Mirror();
    Record("Text1", EventKind::KeyDown, "down");
    int saves = 0;
    SetSaveKey("F_TestEvents", "Text1", [&saves](ControlEvent&) { ++saves; });
    window.edit->setFocus();
    // One first press, three release-and-press pairs marked as auto-repeat, then a final release:
    // a key held through three repeats.
    auto hold = [&window](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::simulateEvent(window.edit, true, key, modifiers, QString(), false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QTest::simulateEvent(window.edit, false, key, modifiers, QString(), true);
            QTest::simulateEvent(window.edit, true, key, modifiers, QString(), true);
        }
        QTest::simulateEvent(window.edit, false, key, modifiers, QString(), false);
    };
    hold(Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S held through its repeats saves once.
    EXPECT_EQ(1, saves);
    hold(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(2, saves) << "a second press saves again";
    hold(Qt::Key_Down, Qt::NoModifier);
    // A held Down raises KeyDown 40 on the first press and on each of three repeats: four in all.
    EXPECT_EQ(4, std::count(seen.begin(), seen.end(), "down 0 40"));
    // Ctrl+Right held over four words: logic hears every repeat, and the box
    // moves its cursor a word each time, as four presses would.
    int ctrlRights = 0;
    SetEventHandler("F_TestEvents", "Text1", EventKind::KeyDown, [&ctrlRights](ControlEvent& e) {
        if (e.keyCode == kKeyRight && e.shift == kCtrlMask) ++ctrlRights;
    });
    window.edit->setText("one two three four five");
    window.edit->setCursorPosition(0);
    // Four separate Ctrl+Right presses give the reference cursor position that the held key must
    // reach.
    for (int press = 0; press < 4; ++press) QTest::keyClick(window.edit, Qt::Key_Right, Qt::ControlModifier);
    const int afterFourPresses = window.edit->cursorPosition();
    window.edit->setCursorPosition(0);
    ctrlRights = 0;
    hold(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(4, ctrlRights);
    EXPECT_EQ(afterFourPresses, window.edit->cursorPosition());
    EXPECT_EQ(2, saves) << "no key but S saves";
}

TEST_F(FormEventsTest, KeyReleaseWithoutItsPressInThisWindowRaisesNoKeyUp)
{
    // The Return that closes a file dialog is released over the window below it.
    EventsWindow window;
    window.Mirror();
    Record("Text1", EventKind::KeyUp, "up");
    window.edit->setFocus();
    // A release with no press before it in this window raises nothing.
    QTest::keyRelease(window.edit, Qt::Key_Return);
    EXPECT_TRUE(seen.empty());
    QTest::keyClick(window.edit, Qt::Key_Return);
    // A full press and release gives one KeyUp, with code 13.
    EXPECT_EQ((std::vector<std::string>{"up 0 13"}), seen);
}

// A window that logic disabled (a child window over it, an open or a save
// under way) runs no handler for what the user does with the mouse and the
// keys on it, though a disabled widget's event filter still sees the mouse:
// a click that waited while a file was read must not store the panel of the
// project before into the one opened.
TEST_F(FormEventsTest, DisabledWindowRunsNothingForTheMouseAndKeys)
{
    std::map<std::string, UserAction> actions = UserActions();
    for (const test::EventCase& row : test::kEventCases) {
        const EventKind kind = row.event.kind;
        const bool byMouseOrKey = kind == EventKind::Click || kind == EventKind::DblClick ||
                                  kind == EventKind::KeyDown || kind == EventKind::KeyUp ||
                                  kind == EventKind::KeyPress || kind == EventKind::MouseDown ||
                                  kind == EventKind::MouseMove || kind == EventKind::MouseUp;
        const std::string name = row.name;
        // A button, a menu entry, a check box clicked by code is no user action on a disabled window.
        if (!byMouseOrKey || name == "ButtonClick" || name == "MenuEntryClick" || name == "CheckBoxClick" ||
            name == "OptionButtonClick")
            continue;
        SCOPED_TRACE(row.name);
        SetUp();
        EventsWindow window;
        // Disabled in the model before the first mirror, so the window starts out disabled.
        Form("F_TestEvents").enabled = false;
        window.Mirror();
        std::string base;
        int index;
        SplitControlName(row.control, base, index);
        std::vector<std::string> events;
        SetEventHandler("F_TestEvents", base, kind, [&](ControlEvent& e) { events.push_back(test::Describe(e)); });
        actions.at(row.name).act(window);
        // No handler may run at all, even for input that the disabled widgets still receive.
        EXPECT_EQ(std::vector<std::string>{}, events);
    }
}

TEST_F(FormEventsTest, GridClickMovesTheCurrentCellAndRaisesItsEvents)
{
    EventsWindow window;
    window.Mirror();
    Record("MSFlexGrid1", EventKind::MouseDown, "down");
    Record("MSFlexGrid1", EventKind::EnterCell, "enter");
    Record("MSFlexGrid1", EventKind::Click, "click");
    const GridState& grid = Form("F_TestEvents")["MSFlexGrid1"].grid;
    // Row 3 starts 240 + 2 * 240 twips down, column 2 at 2 * 960 twips: 40 by 50 pixels lies inside.
    QTest::mouseClick(window.grid->viewport(), Qt::LeftButton, {}, QPoint(140, 50));
    EXPECT_EQ(3, grid.row);
    EXPECT_EQ(2, grid.col);
    EXPECT_EQ(3, grid.mouseRow);
    // A click raises MouseDown, then EnterCell for the new cell, then Click, in that order.
    EXPECT_EQ((std::vector<std::string>{"down -1 0", "enter -1 0", "click -1 0"}), seen);
    QTest::keyClick(window.grid, Qt::Key_Down);
    // Down from row 3 moves the current cell to row 4.
    EXPECT_EQ(4, grid.row);
}

TEST_F(FormEventsTest, PictureBoxMouseArrivesInItsUserScale)
{
    EventsWindow window;
    window.Mirror();
    window.picture->Surface().Scale(0, 0, 100, 100);
    double x = -1, y = -1;
    SetEventHandler("F_TestEvents", "Picture1", EventKind::MouseDown, [&](ControlEvent& e) {
        x = e.x;
        y = e.y;
    });
    // With a scale of 0 to 100 on each axis, x is 150 / 300 * 100 = 50 and y is 50 / 100 * 100 =
    // 50; the tolerance allows for rounding.
    QTest::mousePress(window.picture, Qt::LeftButton, {}, QPoint(150, 50));   // the box is 300 by 100 pixels
    EXPECT_NEAR(50, x, 0.5);
    EXPECT_NEAR(50, y, 0.5);
}

}  // namespace
}  // namespace tw
