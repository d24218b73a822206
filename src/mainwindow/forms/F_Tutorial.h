// The video-tutorial window: a toolbar (Close, Back, Forward) over the browser
// that shows the tutorial page.
#pragma once

#include "platform/qt/FormWindow.h"

class QTextBrowser;

namespace tw {

class F_Tutorial : public FormWindow {
    Q_OBJECT
public:
    explicit F_Tutorial(QWidget* parent = nullptr);
    ~F_Tutorial() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnCloseRequested() override;

private:
    QTextBrowser* browser_;
};

}  // namespace tw
