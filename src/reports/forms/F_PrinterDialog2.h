// The print dialog of the PERT and Gantt charts. Every decision is the
// logic's (reports/ChartPrintDialog); this class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_PrinterDialog2 : public FormWindow {
    Q_OBJECT
public:
    explicit F_PrinterDialog2(QWidget* parent = nullptr);
};

}  // namespace tw
