// The Timeline window: the task grid MSFlexGrid1 under the outline strip
// Picture5 at the left, the chart panel Picture2 (navigation strip Picture3 and
// chart Picture4) at the right of the splitter Picture1, the tool strip Picture8
// above both. Logic lays it out (timeline/TimelineWindow.h); this class only
// creates the controls.
#pragma once

#include "platform/qt/FormWindow.h"

#include <string>
#include <vector>

namespace tw {

class F_Timeline2 : public FormWindow {
    Q_OBJECT
public:
    explicit F_Timeline2(QWidget* parent = nullptr);
    ~F_Timeline2() override;

private:
    void AddMenus();
    void AddToolStrip(QWidget* strip);
    void AddOutlineButtons(QWidget* strip);
    void AddChartPanel(QWidget* panel);
    void AddCostPanel(QWidget* panel);

    std::vector<std::string> popUpHooks_;   // the pop-up menus logic shows through a hook each
};

}  // namespace tw
