// The window that edits the names of subprojects 1 to 5.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_WinName1 : public FormWindow {
    Q_OBJECT
public:
    explicit F_WinName1(QWidget* parent = nullptr);
};

}  // namespace tw
