// The main window: one subproject's Planning View, PERT chart and TimeLine view
// below the toolbar strip Picture8 and the task info bar Picture2, with the
// scroll panels Picture14 and Picture16 over the hidden range bars.
#pragma once

#include "platform/qt/FormWindow.h"

namespace tw {

class F_MAIN1 : public FormWindow {
    Q_OBJECT
public:
    explicit F_MAIN1(QWidget* parent = nullptr);
    ~F_MAIN1() override;

private:
    void AddMenus();
    void AddToolbarControls(QWidget* toolbar);
    void AddInfoBarControls(QWidget* infoBar);
    void AddAsapAlapBar(QWidget* infoBar);
    void AddRowHeader(QWidget* column);
    void AddPlanningPanels();
    void AddViewPanels();
    void AddTimeSheetPanel(QWidget* holder);
    void AddScrollPanels();
    void AddScrollPanel(bool vertical);
};

}  // namespace tw
