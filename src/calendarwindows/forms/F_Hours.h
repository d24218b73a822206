// The time picker: three drop-down lists (hour, minutes, AM or PM), the set
// button and Cancel. All behaviour is in calendarwindows/TimePicker.h.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Hours : public FormWindow {
    Q_OBJECT
public:
    explicit F_Hours(QWidget* parent = nullptr);
};

}  // namespace tw
