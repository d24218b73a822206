// The project list window, the program's first window.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Summary : public FormWindow {
    Q_OBJECT
public:
    explicit F_Summary(QWidget* parent = nullptr);

protected:
    void OnCloseRequested() override;
};

}  // namespace tw
