// The calendar window opened from the main window on January 2024 (1 January
// 2024 is a Monday), with helpers that press cells, labels and boxes as a user
// would, by firing the window's events at its model.
//
//          Sun  Mon  Tue  Wed  Thu  Fri  Sat
//  row 2:  31    1    2    3    4    5    6     week 1
//  row 3:   7    8    9   10   11   12   13
//  row 4:  14   15   16   17   18   19   20
//  row 5:  21   22   23   24   25   26   27
//  row 6:  28   29   30   31    1    2    3     week 5; row 7 is empty
#pragma once

#include "calendar/CalendarTestSupport.h"
#include "calendar/CalendarFile.h"
#include "calendarwindows/CalendarMonth.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DayTypes.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"

#include <string>

namespace tw::test {

inline const double kOpeningDate = DateSerial(2024, 1, 10);   // a Wednesday

// Events fired at F_Calendar as the window forwards them.
inline void PressCell(int column, int row)
{
    ControlEvent press;
    press.kind = EventKind::MouseDown;
    press.button = kLeftButton;
    press.x = (column - 1) * kCalendarCellSize + 50;
    press.y = (row - 1) * kCalendarCellSize + 50;
    FireEvent(kCalendarForm, kMonthGridBox, press);
}
// A date of the shown month: its cell.
inline void PressDate(double date)
{
    for (int week = 1; week <= 6; ++week)
        for (int column = 1; column <= 7; ++column)
            if (g_MonthGrid[week][column] == date) return PressCell(column, week + 1);
    ADD_FAILURE() << ShortDateText(date) << " is not in the shown month";
}
inline void Click(const std::string& control) { FireEvent(kCalendarForm, control, EventKind::Click); }
inline void ClickDayType(DayKind kind) { Click(ControlName("Label2", static_cast<int>(kind))); }
inline void Key(const std::string& control, EventKind kind, int keyCode)
{
    ControlEvent key;
    key.kind = kind;
    key.keyCode = keyCode;
    FireEvent(kCalendarForm, control, key);
}
inline void PressEnterIn(int box) { Key(ControlName("Text4", box), EventKind::KeyDown, kKeyReturn); }
inline void MouseDownIn(int box)
{
    ControlEvent press;
    press.kind = EventKind::MouseDown;
    press.button = kLeftButton;
    FireEvent(kCalendarForm, ControlName("Text4", box), press);
}

inline ControlState& Control(const std::string& name) { return Form(kCalendarForm)[name]; }
inline std::string Box(int i) { return Control(ControlName("Text4", i)).text; }
inline void TypeInto(int box, const std::string& text) { Control(ControlName("Text4", box)).text = text; }
inline bool Marked(DayKind kind) { return IsDayTypeMarkerShown(kind); }

class CalendarWindowTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        g_DefaultStartDate = kOpeningDate;
        OpenCalendarWindow(kMainForm);
    }
    // The messages shown since the last call, as "title: prompt".
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> shown;
        for (const ShownMessage& m : services->messages) shown.push_back(m.title + ": " + m.prompt);
        services->messages.clear();
        return shown;
    }
};

}  // namespace tw::test
