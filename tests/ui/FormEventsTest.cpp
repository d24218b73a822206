#include "platform/Events.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/PictureBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class EventsWindow : public FormWindow {
public:
    EventsWindow() : FormWindow("F_TestEvents")
    {
        button = AddControl("Command1", new QPushButton("Go", Client()));
        check = AddControl("Check1", new QCheckBox("On", Client()));
        edit = AddControl("Text1(0)", new QLineEdit(Client()));
        list = AddControl("List1", new QListWidget(Client()));
        combo = AddControl("Combo1", new QComboBox(Client()));
        grid = AddControl("MSFlexGrid1", new FlexGrid(Client()));
        picture = AddControl("Picture1", new PictureBox("Picture1", Client()));
        menuEntry = AddMenuEntry(AddMenu("m1_File", "File"), "m1_Open", "Open");
    }
    QPushButton* button;
    QCheckBox* check;
    QLineEdit* edit;
    QListWidget* list;
    QComboBox* combo;
    FlexGrid* grid;
    PictureBox* picture;
    QAction* menuEntry;
};

class FormEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallFakeServices();
        ResetForms();
        ClearEventHandlers();
        FormState& form = Form("F_TestEvents");
        form.visible = true;
        form.width = 9000;
        form.height = 6000;
        auto place = [&](const char* name, int top, int height) {
            ControlState& control = form[name];
            control.left = 150;
            control.top = top;
            control.width = 4500;
            control.height = height;
        };
        place("Command1", 0, 360);
        place("Check1", 400, 300);
        place("Text1(0)", 750, 300);
        place("List1", 1100, 900);
        place("Combo1", 2050, 315);
        place("MSFlexGrid1", 2400, 1500);
        place("Picture1", 4000, 1500);
        form["List1"].items = {"alpha", "beta", "gamma"};
        form["Combo1"].items = {"one", "two"};
        GridState& grid = form["MSFlexGrid1"].grid;
        grid.SetRows(20);
        grid.SetCols(3);
    }
    void TearDown() override { ClearEventHandlers(); }
    void Record(const std::string& control, EventKind kind, const std::string& label)
    {
        SetEventHandler("F_TestEvents", control, kind, [this, label](ControlEvent& e) {
            seen.push_back(label + " " + std::to_string(e.index) + " " + std::to_string(e.keyCode));
        });
    }
    std::vector<std::string> seen;
};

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
    window.list->setCurrentRow(2);
    QTest::keyClicks(window.edit, "ab");
    EXPECT_EQ((std::vector<std::string>{"click -1 0", "on", "list 2", "change 0 a", "change 0 ab"}), seen);
}

TEST_F(FormEventsTest, MenuEntryClickReachesItsHandler)
{
    EventsWindow window;
    window.Mirror();
    Record("m1_Open", EventKind::Click, "open");
    window.menuEntry->trigger();
    EXPECT_EQ((std::vector<std::string>{"open -1 0"}), seen);
}

TEST_F(FormEventsTest, KeyPressHandlerSwallowsAndReplacesTypedCharacters)
{
    EventsWindow window;
    window.Mirror();
    Record("Text1", EventKind::KeyDown, "down");
    SetEventHandler("F_TestEvents", "Text1", EventKind::KeyPress, [](ControlEvent& e) {
        if (e.keyCode == 'x') e.keyCode = 0;
        else if (e.keyCode >= 'a' && e.keyCode <= 'z') e.keyCode -= 32;
    });
    window.edit->setFocus();
    QTest::keyClicks(window.edit, "axb");
    EXPECT_EQ("AB", window.edit->text().toStdString());
    EXPECT_EQ("AB", Form("F_TestEvents")["Text1(0)"].text);
    QTest::keyClick(window.edit, Qt::Key_Return);
    EXPECT_EQ("down 0 13", seen.back());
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
    EXPECT_EQ((std::vector<std::string>{"down -1 0", "enter -1 0", "click -1 0"}), seen);
    QTest::keyClick(window.grid, Qt::Key_Down);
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
    QTest::mousePress(window.picture, Qt::LeftButton, {}, QPoint(150, 50));   // the box is 300 by 100 pixels
    EXPECT_NEAR(50, x, 0.5);
    EXPECT_NEAR(50, y, 0.5);
}

}  // namespace
}  // namespace tw
