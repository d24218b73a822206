// The help text of the Timeline window's resource and expenditure tabs.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_EstimateHelp : public FormWindow {
    Q_OBJECT
public:
    explicit F_EstimateHelp(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void OnCloseRequested() override;
};

}  // namespace tw
