// The main window: one subproject's Planning View, PERT, Gantt and TimeLine views.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_MAIN1 : public FormWindow {
    Q_OBJECT
public:
    explicit F_MAIN1(QWidget* parent = nullptr);
};

}  // namespace tw
