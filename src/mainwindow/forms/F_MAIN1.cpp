#include "mainwindow/forms/F_MAIN1.h"

#include "app/ScrollPanels.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "platform/qt/LineControl.h"
#include "platform/qt/PictureBox.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace tw {

namespace {

constexpr int kRowHeaderElements = 51;   // Label11(0..50), Text2(0..50)

enum FieldKind { kLabel, kBorderedLabel, kTextBox, kButton };

struct FieldWidget {
    const char* name;
    FieldKind kind;
    Qt::Alignment alignment;
    bool bold;
};

// The task info bar's controls, in the order they stack: the white labels
// Label10 and Label23 lie under the end date and time boxes.
constexpr FieldWidget kInfoBarWidgets[] = {
    // name, kind, alignment, bold
    {"Label14", kLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Label15", kBorderedLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Label6", kLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Text5", kTextBox, Qt::AlignLeft, false},
    {"Label24", kLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Label7", kLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Text6", kTextBox, Qt::AlignLeft, false},
    {"Text3", kTextBox, Qt::AlignLeft, false},
    {"Label8", kLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Label10", kBorderedLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Text7", kTextBox, Qt::AlignLeft, false},
    {"Label23", kBorderedLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Text8", kTextBox, Qt::AlignLeft, false},
    {"Label3", kLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Text4", kTextBox, Qt::AlignLeft, false},
    {"Label34", kBorderedLabel, Qt::AlignCenter, true},
    {"Command4(1)", kButton, Qt::AlignCenter, false},
    {"Label12", kBorderedLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Command4(2)", kButton, Qt::AlignCenter, false},
    {"Label16", kBorderedLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Label2", kLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Label9", kLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Command4(0)", kButton, Qt::AlignCenter, false},
    {"Label13", kBorderedLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
};

struct ToolbarIcon {
    int index;
    QStyle::StandardPixmap pixmap;
};
constexpr ToolbarIcon kToolbarIcons[] = {
    {0, QStyle::SP_DialogOpenButton},     {1, QStyle::SP_DialogSaveButton},
    {2, QStyle::SP_FileIcon},             {5, QStyle::SP_ArrowRight},
    {7, QStyle::SP_FileDialogContentsView}, {9, QStyle::SP_DialogApplyButton},
    {11, QStyle::SP_DirIcon},
};

QWidget* MakeField(const FieldWidget& field, QWidget* parent)
{
    QWidget* widget = nullptr;
    if (field.kind == kTextBox) {
        widget = new QLineEdit(parent);
    } else if (field.kind == kButton) {
        widget = new QPushButton(parent);
    } else {
        auto* label = new QLabel(parent);
        label->setAlignment(field.alignment);
        if (field.kind == kBorderedLabel) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = label;
    }
    if (field.bold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    return widget;
}

ScrollAxis AxisOf(bool vertical) { return vertical ? ScrollAxis::Vertical : ScrollAxis::Horizontal; }

// A narrow bar that the user drags sideways.
void AddSplitterFrame(QFrame* bar)
{
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setCursor(Qt::SizeHorCursor);
}

// The window sees the save key whichever control has the focus; the logic of its
// KeyUp decides, as for every key the window previews.
void ForwardSaveKey()
{
    ControlEvent event;
    event.kind = EventKind::KeyUp;
    event.keyCode = 'S';
    event.shift = kCtrlMask;
    ForwardEvent("F_MAIN1", "", event);
}

// A pointer position along a panel, in twips.
double AlongTwips(const QMouseEvent* mouse, bool vertical)
{
    return (vertical ? mouse->position().y() : mouse->position().x()) * kTwipsPerPixel;
}

}  // namespace

F_MAIN1::F_MAIN1(QWidget* parent) : FormWindow("F_MAIN1", parent)
{
    AddMenus();
    auto* toolbar = AddControl("Picture8", new QWidget(Client()));
    AddToolbarControls(toolbar);
    auto* infoBar = AddControl("Picture2", new QWidget(Client()));
    AddInfoBarControls(infoBar);
    AddControl("Picture9", new QWidget(Client()));
    AddViewPanels();
    AddPlanningPanels();
    AddScrollPanels();
    statusBar();
    Client()->setMouseTracking(true);
    Client()->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this, ForwardSaveKey);
}

// The PERT canvas and the TimeLine view's place; each view shows its own.
void F_MAIN1::AddViewPanels()
{
    AddControl("Picture1", new PictureBox("Picture1", Client()));
    AddControl("PictureHolder2", new QWidget(Client()));
    AddSplitterFrame(AddControl("Picture22", new QFrame(Client())));
}

// The row titles and the grid with their headers, the Promote and Demote buttons
// (over the titles' header), the splitter between them, the blank fillers beside
// the scroll panels and the floating task box over the grid.
void F_MAIN1::AddPlanningPanels()
{
    auto* grid = AddControl("Picture3", new PictureBox("Picture3", Client()));
    grid->setFocusPolicy(Qt::ClickFocus);   // its keys move the selection and start a name edit
    auto* marker = AddControl("Label22", new QLabel(grid));
    marker->setFrameStyle(QFrame::Box | QFrame::Plain);
    AddRowHeader(AddControl("Picture4", new QWidget(Client())));
    for (const char* header : {"Label4", "Label5"}) {
        auto* label = AddControl(header, new QLabel(Client()));
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAlignment(header == std::string("Label5") ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int i = 0; i <= 1; ++i) {
        auto* button = AddControl(ControlName("Command12", i), new QPushButton(Client()));
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }
    AddSplitterFrame(AddControl("Picture21", new QFrame(Client())));
    for (int i = 0; i <= 2; ++i) AddControl(ControlName("Command7", i), new QPushButton(Client()));
    AddControl("Label33", new QLabel(Client()));
    AddControl("HScroll2", new QScrollBar(Qt::Horizontal, Client()));
    AddControl("Line2", new LineControl(grid));   // the drag line, from cell centre to cell centre
    auto* info = AddControl("Label19", new QLabel(grid));   // placed in the grid's cells
    info->setFrameStyle(QFrame::Box | QFrame::Plain);
    info->setWordWrap(true);
}

void F_MAIN1::AddMenus()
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
    QMenu* overall = options->addMenu("Overall");
    overall->setObjectName("m1_overall");
    AddMenuEntry(overall, "m1_Calendar", "Set Calendar");
    options->addSeparator()->setObjectName("m1_spToolbox");
    AddMenuEntry(options, "m1_toolbox", "Toolbox");
    AddRowTitlePopup();
}

// The pop-up of the row titles' number labels: shown at the pointer when logic
// asks, never in the menu bar.
void F_MAIN1::AddRowTitlePopup()
{
    QMenu* popup = AddMenu("m1_Popup1", "PopUp1");
    menuBar()->removeAction(popup->menuAction());
    AddMenuEntry(popup, "m1_PopUp1Select", "Select To Move");
    AddMenuEntry(popup, "m1_Popup1Deselect", "De-Select");
    AddMenuEntry(popup, "m1_Popup1MoveSelectedToHere", "Move Selected to Here");
    CurrentServices().SetHook("F_MAIN1.m1_Popup1", [popup] { popup->popup(QCursor::pos()); });
}

F_MAIN1::~F_MAIN1() { CurrentServices().SetHook("F_MAIN1.m1_Popup1", nullptr); }

void F_MAIN1::AddToolbarControls(QWidget* toolbar)
{
    for (const ToolbarIcon& icon : kToolbarIcons) {
        auto* button = AddControl(ControlName("Picture10", icon.index), new QToolButton(toolbar));
        button->setIcon(style()->standardIcon(icon.pixmap));
        button->setAutoRaise(true);
    }
    auto* percent = AddControl("Combo2", new QComboBox(toolbar));
    percent->setEditable(true);
    AddControl("Label32", new QLabel(toolbar))->setAlignment(Qt::AlignCenter);
    for (int i = 0; i <= 1; ++i) {
        auto* button = AddControl(ControlName("Command3", i), new QPushButton(toolbar));
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }
}

void F_MAIN1::AddInfoBarControls(QWidget* infoBar)
{
    for (const FieldWidget& field : kInfoBarWidgets) AddControl(field.name, MakeField(field, infoBar));
    AddControl("Text1", new QLineEdit(infoBar))->setReadOnly(true);   // the tooltip box
}

// Every element of the row-header arrays exists as a widget; the layout shows the
// ones for the grid's rows and leaves the others hidden.
void F_MAIN1::AddRowHeader(QWidget* column)
{
    for (int i = 0; i < kRowHeaderElements; ++i) {
        auto* code = AddControl(ControlName("Label11", i), new QLabel(column));
        code->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* title = AddControl(ControlName("Text2", i), new QLineEdit(column));
        code->setVisible(i == 0);
        title->setVisible(i == 0);
    }
}

void F_MAIN1::AddScrollPanels()
{
    auto* vertical = AddControl("VScroll1", new QScrollBar(Qt::Vertical, Client()));
    auto* horizontal = AddControl("HScroll1", new QScrollBar(Qt::Horizontal, Client()));
    vertical->hide();
    horizontal->hide();
    AddScrollPanel(true);
    AddScrollPanel(false);
}

// Track, end buttons, thumb, and the arrow pictures over the end buttons (added
// last so that they lie on top).
void F_MAIN1::AddScrollPanel(bool vertical)
{
    ScrollAxis axis = AxisOf(vertical);
    auto* track = AddControl(vertical ? "Picture14" : "Picture16", new QFrame(Client()));
    track->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    track->setAutoFillBackground(true);
    track->installEventFilter(this);
    track->hide();
    const char* button = vertical ? "Command2" : "Command10";
    for (int i = 0; i <= 2; ++i) AddControl(ControlName(button, i), new QPushButton(track));
    Control(ControlName(button, 2))->installEventFilter(this);
    const char* arrowName = vertical ? "Picture15" : "Picture17";
    Qt::ArrowType arrows[2] = {vertical ? Qt::UpArrow : Qt::LeftArrow, vertical ? Qt::DownArrow : Qt::RightArrow};
    for (int i = 0; i <= 1; ++i) {
        auto* arrow = AddControl(ControlName(arrowName, i), new QToolButton(track));
        arrow->setArrowType(arrows[i]);
        connect(arrow, &QToolButton::pressed, this, [axis] { PressScrollArrow(axis); });
        connect(arrow, &QToolButton::released, this, [axis, i] { ClickScrollArrow(axis, i); });
    }
}

// The pointer on the bare window, then the panels' gestures: the thumb is
// dragged, the track is clicked.
bool F_MAIN1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Client() && event->type() == QEvent::MouseMove) ForwardEvent("F_MAIN1", "", EventKind::MouseMove);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return FormWindow::eventFilter(watched, event);
    for (bool vertical : {true, false}) {
        ScrollAxis axis = AxisOf(vertical);
        double along = AlongTwips(mouse, vertical);
        if (watched == Control(vertical ? "Command2(2)" : "Command10(2)")) {
            if (event->type() == QEvent::MouseButtonPress) BeginScrollThumbDrag(axis, along);
            else if (event->type() == QEvent::MouseMove) DragScrollThumb(axis, along);
            else if (event->type() == QEvent::MouseButtonRelease) EndScrollThumbDrag(axis);
            return false;
        }
        if (watched == Control(vertical ? "Picture14" : "Picture16") && event->type() == QEvent::MouseButtonRelease) {
            ClickScrollTrack(axis, along);
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

}  // namespace tw
