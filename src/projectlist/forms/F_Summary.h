// The project list window, the program's first window: the toolbar, the
// selected project's schedule frame, the list of projects with its buttons and
// the information frame, and its menus. Every decision is the logic's
// (projectlist/); this class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

class QKeyEvent;

namespace tw {

class F_Summary : public FormWindow {
    Q_OBJECT
public:
    explicit F_Summary(QWidget* parent = nullptr);

protected:
    // The window sees every key pressed or released in it that the control
    // that had it left alone, after that control.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void AddMenus();
    void AddToolbar();
    void AddScheduleFrame();
    void AddListFrame();
    void AddInformationFrame();
};

}  // namespace tw
