#include "mainwindow/forms/F_MAIN1.h"

#include "platform/qt/PictureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

namespace tw {

F_MAIN1::F_MAIN1(QWidget* parent) : FormWindow("F_MAIN1", parent)
{
    QMenu* file = AddMenu("m1_File", "&File");
    AddMenuEntry(file, "m1_New", "&New");
    AddMenuEntry(file, "M1_Open", "&Open...");
    AddMenuEntry(file, "M1_Save", "&Save");
    AddMenuEntry(file, "M1_SaveAs", "Save &As...");
    AddMenuEntry(file, "m1_Export", "&Export...");
    QMenu* view = AddMenu("m1_View", "&View");
    AddMenuEntry(view, "m1_Entry", "Planning View");
    AddMenuEntry(view, "m1_Gantt_norm", "Gantt Chart");
    AddMenuEntry(view, "m1_GanttChartOptions", "Gantt Chart Options");
    AddMenuEntry(view, "m1_TimeSheet", "TimeLine");
    AddMenuEntry(view, "m1_TimeSheetOptions", "TimeLine Options");
    QMenu* options = AddMenu("m1_Options", "&Options");
    AddMenuEntry(options, "m1_ShowHintBar", "Show Hint Bar");
    AddMenuEntry(options, "m1_AutoLink", "Automatic Link Creation");
    AddControl("Picture8", new QWidget(Client()));
    AddControl("Picture2", new QWidget(Client()));
    AddControl("Picture9", new QWidget(Client()));
    AddControl("Picture1", new PictureBox("Picture1", Client()));
    AddControl("Picture3", new PictureBox("Picture3", Client()));
    statusBar();
}

}  // namespace tw
