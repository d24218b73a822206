// The print preview: a tool strip with the arrows, the zoom switch, the
// position line and Close, over a scrolled viewport that shows one page.
// Every decision is the logic's (reports/Preview); this class only builds the
// widgets and brings the viewport back to the page's corner when a new page shows.
#pragma once

#include "platform/qt/FormWindow.h"

class QScrollArea;

namespace tw {

class PagePicture;

class F_Preview : public FormWindow {
    Q_OBJECT
public:
    explicit F_Preview(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set in the constructor; events reach the filter while the controls are added, before they are.
    QScrollArea* viewport_ = nullptr;
    PagePicture* page_ = nullptr;
};

}  // namespace tw
