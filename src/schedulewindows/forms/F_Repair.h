// The link repair utility: its message, progress bar and three buttons
// (logic: schedulewindows/LinkRepair.h).
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Repair : public FormWindow {
    Q_OBJECT
public:
    explicit F_Repair(QWidget* parent = nullptr);
};

}  // namespace tw
