#include "timeline/forms/F_Timeline2.h"

#include "platform/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/PictureBox.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace tw {

namespace {

struct ToolIcon {
    int index;
    QStyle::StandardPixmap pixmap;
};
// PB1(1) .. PB1(12): Open, Save, Print, Links, Task Notes, Assign Resources,
// Resource List, Planning View, Calendar, Timeline View, PERT Chart, Help.
constexpr ToolIcon kToolIcons[] = {
    {1, QStyle::SP_DialogOpenButton},       {2, QStyle::SP_DialogSaveButton},   {3, QStyle::SP_FileIcon},
    {4, QStyle::SP_ArrowRight},             {5, QStyle::SP_FileDialogDetailedView},
    {6, QStyle::SP_DialogApplyButton},      {7, QStyle::SP_DirIcon},            {8, QStyle::SP_FileDialogListView},
    {9, QStyle::SP_FileDialogInfoView},     {10, QStyle::SP_FileDialogContentsView},
    {11, QStyle::SP_FileDialogNewFolder},   {12, QStyle::SP_MessageBoxQuestion},
};

constexpr Qt::ArrowType kOutlineArrows[4] = {Qt::LeftArrow, Qt::RightArrow, Qt::UpArrow, Qt::DownArrow};

}  // namespace

F_Timeline2::F_Timeline2(QWidget* parent) : FormWindow("F_Timeline2", parent)
{
    // The controls are sized in twips for a small, narrow font.
    QFont small = font();
    small.setPixelSize(11);
    small.setStretch(QFont::SemiCondensed);
    setFont(small);
    AddMenus();
    AddToolStrip(AddControl("Picture8", new QWidget(Client())));
    AddOutlineButtons(AddControl("Picture5", new QWidget(Client())));
    AddControl("MSFlexGrid1", new FlexGrid(Client()));
    AddControl("MSFlexGrid6", new FlexGrid(Client()))->hide();
    auto* edit = AddControl("Text1", new QLineEdit(Client()));
    edit->setFrame(false);
    edit->hide();
    AddControl("Picture1", new QWidget(Client()))->setCursor(Qt::SizeHorCursor);
    AddChartPanel(AddControl("Picture2", new QWidget(Client())));
    AddControl("Picture7", new QWidget(Client()))->hide();
    statusBar();
}

void F_Timeline2::AddMenus()
{
    QMenu* file = AddMenu("m3_File", "File");
    for (const char* entry : {"m3_New", "m3_Open", "m3_Save", "m3_SaveAs", "m3_Export", "m3_Print", "m3_History1",
                              "m3_History2", "m3_History3", "m3_History4", "m3_Exit", "m3_ReturnToSummary"})
        AddMenuEntry(file, entry, "");
    QMenu* view = AddMenu("m3_View", "View");
    QMenu* content = view->addMenu("Timeline");
    content->setObjectName("m3_Timeline");
    for (const char* entry : {"m3_TimelineTasks", "m3_ResourcesSummary", "m3_ResourcesByTask"})
        AddMenuEntry(content, entry, "")->setCheckable(true);
    AddMenu("m3_MultipleProjects", "Multiple Projects");
}

void F_Timeline2::AddToolStrip(QWidget* strip)
{
    AddControl("Command5", new QPushButton(strip));
    for (const ToolIcon& icon : kToolIcons) {
        auto* button = AddControl(ControlName("PB1", icon.index), new QToolButton(strip));
        button->setIcon(style()->standardIcon(icon.pixmap));
        button->setAutoRaise(true);
    }
    AddControl("Combo2", new QComboBox(strip))->setEditable(true);
    AddControl("Label32", new QLabel(strip));
    auto* important = AddControl("Label2", new QLabel(strip));
    important->setAlignment(Qt::AlignCenter);
    important->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void F_Timeline2::AddOutlineButtons(QWidget* strip)
{
    for (int i = 0; i < 4; ++i)
        AddControl(ControlName("Command4", i), new QToolButton(strip))->setArrowType(kOutlineArrows[i]);
}

// The navigation strip with the step and zoom buttons and the date read-out,
// the chart with the band, read-out and link line that drags place on it.
void F_Timeline2::AddChartPanel(QWidget* panel)
{
    auto* strip = AddControl("Picture3", new QWidget(panel));
    for (int i = 0; i < 12; ++i) AddControl(ControlName("Command1", i), new QPushButton(strip));
    AddControl("Label1", new QLabel(strip))->setAlignment(Qt::AlignCenter);
    auto* chart = AddControl("Picture4", new PictureBox("Picture4", panel));
    for (const char* overlay : {"Label3", "Label4"}) AddControl(overlay, new QLabel(chart))->hide();
    auto* link = AddControl("LinkLine", new QFrame(chart));
    link->setFrameShape(QFrame::HLine);
    link->hide();
    AddControl("Command2", new QPushButton(panel))->hide();
}

}  // namespace tw
