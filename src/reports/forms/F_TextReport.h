// A text-report window (Cost Summary, Earned Value): options, title box,
// column captions over the report box, and its buttons. Every decision is the
// logic's (reports/TextReportWindows); this class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_TextReport : public FormWindow {
    Q_OBJECT
public:
    explicit F_TextReport(const std::string& formName, QWidget* parent = nullptr);
};

}  // namespace tw
