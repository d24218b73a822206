// The print dialog of the Planning View's work outline and the timelines.
// Every decision is the logic's (reports/PrintDialog); this class only builds
// the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_PrinterDialog : public FormWindow {
    Q_OBJECT
public:
    explicit F_PrinterDialog(QWidget* parent = nullptr);
};

}  // namespace tw
