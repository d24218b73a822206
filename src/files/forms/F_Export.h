// The subproject choice window: five boxes for subprojects 1 to 5, Continue
// and Cancel. Every decision is the logic's (files/SubprojectExport); this
// class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Export : public FormWindow {
    Q_OBJECT
public:
    explicit F_Export(QWidget* parent = nullptr);
};

}  // namespace tw
