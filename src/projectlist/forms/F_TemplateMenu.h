// The template window of the project list: import a template file and move it
// to a new start or end date, or export the selected project. Every decision is
// the logic's (projectlist/ProjectTemplates); this class only builds the widgets.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_TemplateMenu : public FormWindow {
    Q_OBJECT
public:
    explicit F_TemplateMenu(QWidget* parent = nullptr);
};

}  // namespace tw
