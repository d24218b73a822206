#include "mainwindow/forms/F_MAIN1.h"

#include "mainwindow/MainControls.h"
#include "mainwindow/MainMenus.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "platform/qt/ElidedLabel.h"
#include "platform/qt/LineControl.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/ToolIcons.h"

#include <QComboBox>
#include <map>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace tw {

namespace {

constexpr int kRowHeaderElements = 51;   // Label11(0..50), Text2(0..50)

enum FieldKind { kLabel, kBorderedLabel, kOneLineLabel, kTextBox, kButton };   // one line: cut with "…"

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
    {"Label12", kOneLineLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Command4(2)", kButton, Qt::AlignCenter, false},
    {"Label16", kBorderedLabel, Qt::AlignRight | Qt::AlignVCenter, false},
    {"Label2", kLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Label9", kLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
    {"Command4(0)", kButton, Qt::AlignCenter, false},
    {"Label13", kBorderedLabel, Qt::AlignLeft | Qt::AlignVCenter, false},
};

// Pictures of the toolbar's icons (Picture10) and picture buttons (PB1).
struct ToolbarPicture {
    const char* control;
    ToolIcon meaning;
};
constexpr ToolbarPicture kPictureButtons[] = {
    {"PB1(10)", ToolIcon::TimelineView}, {"PB1(8)", ToolIcon::PlanningView}, {"PB1(11)", ToolIcon::PertChart},
    {"PB1(9)", ToolIcon::Calendar},      {"PB1(12)", ToolIcon::Help},
};
constexpr ToolbarPicture kToolbarIcons[] = {
    {"Picture10(0)", ToolIcon::Open},          {"Picture10(1)", ToolIcon::Save},
    {"Picture10(2)", ToolIcon::Print},         {"Picture10(5)", ToolIcon::TaskLinks},
    {"Picture10(7)", ToolIcon::TaskNotes},     {"Picture10(9)", ToolIcon::AssignResources},
    {"Picture10(11)", ToolIcon::ResourceList}, {"Picture10(13)", ToolIcon::Calendar},
};
// The pictures under some icons, shown where the icon above is hidden.
constexpr ToolbarPicture kIconShadows[] = {
    {"Picture10(3)", ToolIcon::Print}, {"Picture10(4)", ToolIcon::TaskLinks},
    {"Picture10(6)", ToolIcon::TaskNotes}, {"Picture10(8)", ToolIcon::AssignResources},
};
constexpr const char* kBackingButtons[] = {"PB1(2)", "PB1(3)", "PB1(4)", "PB1(5)", "PB1(6)"};
constexpr int kSeparatorsTwips[] = {1560, 2760, 5760, 6780, 8730};   // lines between the strip's groups

// The picture under an icon shows the icon greyed, as a command that is not
// available now looks: its backing button is never left blank. It is drawn at
// the size the icon above it has, since a theme may draw another picture at
// another size, which would show round the icon's edges.
class IconShadow : public QWidget {
public:
    IconShadow(const QIcon& icon, QWidget* parent) : QWidget(parent), icon_(icon) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int side = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
        QRect box(0, 0, side, side);
        box.moveCenter(rect().center());
        icon_.paint(&painter, box, Qt::AlignCenter, QIcon::Disabled);
    }

private:
    QIcon icon_;
};

QWidget* MakeField(const FieldWidget& field, QWidget* parent)
{
    QWidget* widget = nullptr;
    if (field.kind == kTextBox) {
        widget = new QLineEdit(parent);
    } else if (field.kind == kButton) {
        widget = new QPushButton(parent);
    } else {
        auto* label = field.kind == kOneLineLabel ? new ElidedLabel(parent) : new QLabel(parent);
        label->setAlignment(field.alignment);
        if (field.kind != kLabel) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = label;
    }
    if (field.bold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    return widget;
}

QPushButton* BoldButton(QPushButton* button)
{
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

// A narrow bar that the user drags sideways.
void AddSplitterFrame(QFrame* bar)
{
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setCursor(Qt::SizeHorCursor);
}

// The window sees the save key whichever control has the focus, as it goes
// down; the logic of the window's keys decides.
void ForwardSaveKey()
{
    ControlEvent event;
    event.kind = EventKind::KeyDown;
    event.keyCode = 'S';
    event.shift = kCtrlMask;
    ForwardEvent(kMainForm, "", event);
}


}  // namespace

F_MAIN1::F_MAIN1(QWidget* parent) : FormWindow(kMainForm, parent)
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
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    saveKey->setAutoRepeat(false);   // the save key held down saves once
    connect(saveKey, &QShortcut::activated, this, ForwardSaveKey);
}

// The PERT canvas and the TimeLine view's place; each view shows its own.
void F_MAIN1::AddViewPanels()
{
    auto* canvas = AddControl(kChartCanvas, new PictureBox(kChartCanvas, Client()));
    AddControl(kGanttRowPointer, new QLabel(canvas));
    canvas->setFocusPolicy(Qt::ClickFocus);   // its keys move the chart's cursor
    canvas->setMouseTracking(true);           // the hint bar follows the pointer without a button down
    AddControl(kChartDragLine, new LineControl(canvas));
    auto* label = AddControl(kChartDragLabel, new QLabel(canvas));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* holder = AddControl("PictureHolder2", new PictureBox("PictureHolder2", Client()));
    AddTimeSheetPanel(holder);
    AddSplitterFrame(AddControl("Picture22", new QFrame(Client())));
}

// The TimeLine view's chart with its name box, navigation buttons, caption
// strip and scroll bars, all inside its panel.
void F_MAIN1::AddTimeSheetPanel(QWidget* holder)
{
    auto* chart = AddControl("PictureGrid1", new PictureBox("PictureGrid1", holder));
    chart->setFocusPolicy(Qt::StrongFocus);   // its keys move through time and rows
    chart->setMouseTracking(true);            // its hints follow the pointer
    AddControl("TextT1", new QLineEdit(chart));
    // The caption strip lies under the zoom buttons, which overlap its ends.
    AddControl("LabelT1", new QLabel(holder))->setAlignment(Qt::AlignCenter);
    for (int i = 0; i <= 11; ++i) {
        auto* button = AddControl(ControlName("CommandT2", i), new QPushButton(holder));
        button->setFocusPolicy(Qt::NoFocus);
    }
    AddControl("VScrollT1", new QScrollBar(Qt::Vertical, holder))->setPageStep(5);
    AddControl("HScrollT5", new QScrollBar(Qt::Horizontal, holder));
    AddControl("CommandT3", new QPushButton(holder));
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
    for (int i = 0; i <= 1; ++i) BoldButton(AddControl(ControlName("Command12", i), new QPushButton(Client())));
    AddSplitterFrame(AddControl("Picture21", new QFrame(Client())));
    for (int i = 0; i <= 2; ++i) AddControl(ControlName("Command7", i), new QPushButton(Client()));
    AddControl("Label33", new QLabel(Client()));
    AddControl("HScroll2", new QScrollBar(Qt::Horizontal, Client()));
    AddControl("Line2", new LineControl(grid));   // the drag line, from cell centre to cell centre
    auto* info = AddControl("Label19", new QLabel(grid));   // placed in the grid's cells
    info->setFrameStyle(QFrame::Box | QFrame::Plain);
    info->setWordWrap(true);
}

// The menu tree as the logic designs it; the row titles' pop-up is shown at the
// pointer when logic asks, never in the menu bar.
void F_MAIN1::AddMenus()
{
    std::map<std::string, QMenu*> menus;
    for (const MainMenuItem& item : MainMenuItems()) {
        const QString caption = QString::fromUtf8(item.caption);
        QMenu* parent = *item.parent ? menus.at(item.parent) : nullptr;
        switch (item.kind) {
        case MenuItemKind::Menu: menus[item.name] = AddMenu(item.name, caption); break;
        case MenuItemKind::PopupMenu: {
            QMenu* popup = menus[item.name] = AddMenu(item.name, caption);
            menuBar()->removeAction(popup->menuAction());
            CurrentServices().SetHook("F_MAIN1.m1_Popup1", [popup] { popup->popup(QCursor::pos()); });
            break;
        }
        case MenuItemKind::Submenu: {
            auto* submenu = new QMenu(caption, this);
            submenu->setObjectName(item.name);
            AddMenuEntry(parent, item.name, caption)->setMenu(submenu);
            menus[item.name] = submenu;
            break;
        }
        case MenuItemKind::Entry: AddMenuEntry(parent, item.name, caption); break;
        case MenuItemKind::Separator:
            if (*item.name) AddMenuEntry(parent, item.name, "")->setSeparator(true);
            else parent->addSeparator();
            break;
        }
    }
}

F_MAIN1::~F_MAIN1() { CurrentServices().SetHook("F_MAIN1.m1_Popup1", nullptr); }

// Left to right; what lies under something else is added first. TOP and the
// picture buttons take no focus, as a toolbar's: the grid or chart keeps the keys.
void F_MAIN1::AddToolbarControls(QWidget* toolbar)
{
    BoldButton(AddControl("PB1(0)", new QPushButton(toolbar)))->setFocusPolicy(Qt::NoFocus);
    for (const char* name : kBackingButtons) AddControl(name, new QPushButton(toolbar))->setFocusPolicy(Qt::NoFocus);
    for (const ToolbarPicture& picture : kPictureButtons) {
        auto* button = AddControl(picture.control, new QPushButton(toolbar));
        button->setIcon(ToolbarIcon(picture.meaning));
        button->setFocusPolicy(Qt::NoFocus);
    }
    for (const ToolbarPicture& shadow : kIconShadows)
        AddControl(shadow.control, new IconShadow(ToolbarIcon(shadow.meaning), toolbar));
    for (const ToolbarPicture& icon : kToolbarIcons) {
        auto* button = AddControl(icon.control, new QToolButton(toolbar));
        button->setIcon(ToolbarIcon(icon.meaning));
        button->setAutoRaise(true);
    }
    auto* percent = AddControl("Combo2", new QComboBox(toolbar));
    percent->setEditable(true);
    AddControl("Label32", new QLabel(toolbar))->setAlignment(Qt::AlignCenter);
    for (int i = 0; i <= 1; ++i) BoldButton(AddControl(ControlName("Command3", i), new QPushButton(toolbar)));
    for (const char* name : {"Label30", "Label31"}) AddControl(name, new QLabel(toolbar))->setAlignment(Qt::AlignCenter);
    for (int i = 0; i <= 3; ++i) AddControl(ControlName("Command6", i), new QPushButton(toolbar));
    for (int twips : kSeparatorsTwips) {
        auto* line = new QFrame(toolbar);
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setGeometry(twips / kTwipsPerPixel, 2, 2, 29);
    }
}

void F_MAIN1::AddInfoBarControls(QWidget* infoBar)
{
    for (const FieldWidget& field : kInfoBarWidgets) AddControl(field.name, MakeField(field, infoBar));
    AddAsapAlapBar(infoBar);
    AddControl("Text1", new QLineEdit(infoBar))->setReadOnly(true);   // the tooltip box
}

// The list of ASAP and ALAP choices with Execute, "?" and "X".
void F_MAIN1::AddAsapAlapBar(QWidget* infoBar)
{
    auto* bar = AddControl("Picture18", new QFrame(infoBar));
    bar->setAutoFillBackground(true);
    AddControl("Combo1", new QComboBox(bar));
    for (int i = 0; i <= 2; ++i) AddControl(ControlName("Command11", i), new QPushButton(bar));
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
// last so that they lie on top). Their gestures reach logic by name.
void F_MAIN1::AddScrollPanel(bool vertical)
{
    auto* track = AddControl(vertical ? "Picture14" : "Picture16", new QFrame(Client()));
    track->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    track->setAutoFillBackground(true);
    track->hide();
    const char* button = vertical ? "Command2" : "Command10";
    for (int i = 0; i <= 2; ++i) AddControl(ControlName(button, i), new QPushButton(track))->setFocusPolicy(Qt::NoFocus);
    const char* arrowName = vertical ? "Picture15" : "Picture17";
    Qt::ArrowType arrows[2] = {vertical ? Qt::UpArrow : Qt::LeftArrow, vertical ? Qt::DownArrow : Qt::RightArrow};
    for (int i = 0; i <= 1; ++i) AddControl(ControlName(arrowName, i), new QToolButton(track))->setArrowType(arrows[i]);
}

}  // namespace tw
