// The Timeline window open on a small outlined subproject, with ways to click,
// type and press keys in its grid as the window does.
//
//   grid row  kind     outline row (level)   task           column  predecessors
//      1      comment  0 "Groundwork" (1)
//      2      task     0                     1 Survey         0
//      3      task     0                     2 Clear site     1      1
//      4      comment  1 "Walls" (2)
//      5      task     1                     3 Brickwork      0      2
//      6      comment  2 "Roof" (1)
//      7      task     2                     4 Rafters        0
//      8      task     2                     5 Tiles          1      4
#pragma once

#include "TimelineTestSupport.h"

#include "app/Options.h"
#include "charts/GanttChart.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Grid.h"
#include "store/Paging.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"
#include "app/WindowNames.h"

#include <string>

namespace tw::test {

class TimelineEditingTest : public TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        Form(kMainForm)["Label24"].caption = "Days";
        Form(kMainForm)["m1_DatePicker"].checked = true;
        g_SubprojectCount = 1;
        g_CurrentSubproject = 1;
        g_TaskNumberingStyle = 3;
        g_DisplaySummaryInfo = -1;
        g_TimelineScaleChoice = kScaleByMonth;
        g_TimelineMode = "tasks";
        g_DefaultStartDate = kMarch3;
        g_AutoRepositionTasks = 0;   // the columns stay where the commands put them
        SetOutlineRow(1, 1, "Groundwork");
        SetOutlineRow(2, 2, "Walls");
        SetOutlineRow(3, 1, "Roof");
        AddTask({"Survey", 0, 0, kMarch3, 0, kMarch3 + 1, 31, 2});
        AddTask({"Clear site", 0, 1, kMarch3 + 2, 0, kMarch3 + 2, 31, 1});
        AddTask({"Brickwork", 1, 0, kMarch3 + 3, 0, kMarch3 + 7, 31, 3});
        AddTask({"Rafters", 2, 0, kMarch3, 0, kMarch3, 31, 1});
        AddTask({"Tiles", 2, 1, kMarch3 + 1, 0, kMarch3 + 1, 31, 1});
        Link(2, 1);
        Link(3, 2);
        Link(5, 4);
        Renumber();
    }

    static void Link(int16_t task, int16_t predecessor, int slot = 1)
    {
        TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
        links.Slot[static_cast<size_t>(slot)] = predecessor;
        PutLinks(g_SubprojectFiles, task, links);
    }

    static void Open()
    {
        OpenTimelineWindow();
        Form(kTimelineForm)["Text1"].visible = false;
    }

    static FormState& Window() { return Form(kTimelineForm); }
    static GridState& Grid() { return Form(kTimelineForm)[kTimelineGrid].grid; }
    static ControlState& EditBox() { return Form(kTimelineForm)["Text1"]; }
    static TaskRecord Task(int16_t t) { return GetTask(g_SubprojectFiles, t); }
    static std::string Name(int16_t t) { return Trim(Task(t).Name); }

    // A left click on a cell: the grid moves its current cell, then raises Click.
    static void ClickCell(int row, int col)
    {
        MoveGridCell(kTimelineForm, kTimelineGrid, row, col);
        FireEvent(kTimelineForm, kTimelineGrid, EventKind::Click);
    }

    // A key released in the edit box, with the caret where the typing left it.
    static void Release(int keyCode, int shift = 0)
    {
        ControlEvent key;
        key.kind = EventKind::KeyUp;
        key.keyCode = keyCode;
        key.shift = shift;
        FireEvent(kTimelineForm, "Text1", key);
    }

    // Characters typed one by one at the end of the edit box's text.
    static void Type(const std::string& text)
    {
        for (char c : text) {
            EditBox().text += c;
            EditBox().selStart = static_cast<int>(EditBox().text.size());
            EditBox().selLength = 0;
            Release(std::toupper(static_cast<unsigned char>(c)));
        }
    }

    // The edit box's whole text replaced, then the key released.
    static void Enter(const std::string& text, int keyCode = kKeyReturn)
    {
        EditBox().text = text;
        EditBox().selStart = static_cast<int>(text.size());
        Release(keyCode);
    }

    static void Press(const char* control, int button, double x, double y, int mouseRow = -1)
    {
        if (mouseRow >= 0) Grid().mouseRow = mouseRow;
        ControlEvent press;
        press.kind = EventKind::MouseDown;
        press.button = button;
        press.x = x;
        press.y = y;
        FireEvent(kTimelineForm, control, press);
    }

    static void Fire(const char* control, EventKind kind = EventKind::Click)
    {
        FireEvent(kTimelineForm, control, kind);
    }

    // Grid row of a task, from the rows last drawn; 0 when it shows nowhere.
    static int RowOfTask(int16_t task)
    {
        for (int r = 1; r <= g_TimelineRowCount; ++r)
            if (g_TimelineRows[static_cast<size_t>(r)].Task == task) return r;
        return 0;
    }
};

}  // namespace tw::test
