// The report generator window: its top strip, the tab control with the page
// view, the filters and the margins. Every decision is the logic's
// (reports/ReportGenerator); this class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_ReportGenerator : public FormWindow {
    Q_OBJECT
public:
    explicit F_ReportGenerator(QWidget* parent = nullptr);

private:
    void AddTopStrip();
    void AddDataPage(QWidget* page);
    void AddRangePanel(QWidget* page);
    void AddCoverPanel(QWidget* page);
    void AddLayoutPage(QWidget* page);
};

}  // namespace tw
