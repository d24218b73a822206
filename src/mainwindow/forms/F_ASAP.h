// The help text on the ASAP and ALAP date-calculation modes.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_ASAP : public FormWindow {
    Q_OBJECT
public:
    explicit F_ASAP(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void OnCloseRequested() override;
};

}  // namespace tw
