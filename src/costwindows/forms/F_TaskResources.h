// The Task Costs dialog: the resources and expenditures of one task, its
// percent complete and the summary of its costs.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_TaskResources : public FormWindow {
    Q_OBJECT
public:
    explicit F_TaskResources(QWidget* parent = nullptr);
};

}  // namespace tw
