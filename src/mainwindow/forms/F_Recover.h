// The help text on the ten backup archives.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_Recover : public FormWindow {
    Q_OBJECT
public:
    explicit F_Recover(QWidget* parent = nullptr);

protected:
    void OnCloseRequested() override;
};

}  // namespace tw
