// The calendar window: the month panel with its grid picture box, the workday
// calculator, the day-type labels and the shift boxes. All behaviour is in
// calendarwindows/CalendarWindow.h and the modules it names.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Calendar : public FormWindow {
    Q_OBJECT
public:
    explicit F_Calendar(QWidget* parent = nullptr);

private:
    void AddMonthPanel();
    void AddCalculator();
    void AddDayTypes();
    void AddShiftBoxes();
    void KeepTabForShiftBoxes();
};

}  // namespace tw
