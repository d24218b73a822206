/*
 * Builds the Qt widgets of the Timeline window and registers each under its control name through
 * AddControl, so logic finds every control by name. The constructor sets a small font first, then
 * adds the menus, tool strip, outline buttons, both grids, edit box, splitter, chart panel and
 * cost panel. Each helper parents its children to the container it is given. Menus come from the
 * logic's item table, and pop-up menus leave the menu bar to become service hooks that the
 * destructor clears again. Nothing here positions a control; logic lays them out.
 */
#include "timeline/forms/F_Timeline2.h"

#include "costwindows/CostControls.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/LineControl.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/TabControl.h"
#include "platform/qt/ToolIcons.h"
#include "timeline/TimelineMenus.h"
#include "app/WindowNames.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <map>
#include <string>

namespace tw {

namespace {

// Ties a PB1 array element to the icon it shows.
struct ToolStripIcon {
    int index;
    ToolIcon meaning;
};
// PB1(1) .. PB1(12).
constexpr ToolStripIcon kToolIcons[] = {
    {1, ToolIcon::Open},          {2, ToolIcon::Save},           {3, ToolIcon::Print},
    {4, ToolIcon::TaskLinks},     {5, ToolIcon::TaskNotes},      {6, ToolIcon::AssignResources},
    {7, ToolIcon::ResourceList},  {8, ToolIcon::PlanningView},   {9, ToolIcon::Calendar},
    {10, ToolIcon::TimelineView}, {11, ToolIcon::PertChart},     {12, ToolIcon::Help},
};

// Arrow of Command4(0) to Command4(3) by index: left for promote, right for demote, then up and
// down.
constexpr Qt::ArrowType kOutlineArrows[4] = {Qt::LeftArrow, Qt::RightArrow, Qt::UpArrow, Qt::DownArrow};

}  // namespace

F_Timeline2::F_Timeline2(QWidget* parent) : FormWindow(kTimelineForm, parent)
{
    // The controls are sized in twips for a small, narrow font.
    QFont small = font();
    small.setPixelSize(11);
    small.setStretch(QFont::SemiCondensed);
    // Set before any control exists, so every child created below inherits this font unless it
    // sets its own.
    setFont(small);
    AddMenus();
    AddToolStrip(AddControl("Picture8", new QWidget(Client())));
    AddOutlineButtons(AddControl("Picture5", new QWidget(Client())));
    AddControl("MSFlexGrid1", new FlexGrid(Client()));
    // Second grid, created hidden.
    AddControl("MSFlexGrid6", new FlexGrid(Client()))->hide();
    auto* edit = AddControl("Text1", new QLineEdit(Client()));
    edit->setFrame(false);
    edit->setContextMenuPolicy(Qt::PreventContextMenu);   // its right button shows the window's own pop-up
    edit->hide();
    // The splitter between grid and chart; the horizontal resize cursor shows it drags sideways.
    AddControl("Picture1", new QWidget(Client()))->setCursor(Qt::SizeHorCursor);
    AddChartPanel(AddControl("Picture2", new QWidget(Client())));
    AddCostPanel(AddControl("Picture7", new QWidget(Client())));
    // The returned bar is not used; the call gives the window its status bar from the start.
    statusBar();
}

// The cost panel over the chart area: button strip, four grids on tabs, the
// two floating editors and the totals strip.
void F_Timeline2::AddCostPanel(QWidget* panel)
{
    // Hidden until asked for, and filled so that when shown it covers the chart beneath it.
    panel->hide();
    panel->setAutoFillBackground(true);
    auto* strip = AddControl(kCostButtonStrip, new QWidget(panel));
    for (const char* button : {kExportListsButton, kImportListButton}) AddControl(button, new QPushButton(strip));
    for (const char* button : {kCostHelpButton, kCloseCostPanelButton}) {
        auto* bold = AddControl(button, new QPushButton(strip));
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    auto* tabs = AddControl(kCostTabs, new TabControl(panel));
    // One grid per tab page, kCostGrids[0] to kCostGrids[3] on pages 0 to 3.
    for (int tab = 0; tab < 4; ++tab) AddControl(kCostGrids[tab], new FlexGrid(tabs->Page(tab)));
    auto* totals = AddControl(kCostTotalsStrip, new QWidget(panel));
    for (const char* caption : {"Label10", "Label6", "Label7", "Label8", "Label9", "Label5"})
        AddControl(caption, new QLabel(totals))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The loop runs to kCostTaskNameBox inclusive, so there are kCostTaskNameBox + 1 boxes. Only
    // the last one, the task name, is left-aligned; the totals are right-aligned.
    for (int n = 0; n <= kCostTaskNameBox; ++n) {
        auto* box = AddControl(ControlName(kCostTotalBox, n), new QLabel(totals));
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setAutoFillBackground(true);
        box->setStyleSheet("background: white;");
        box->setMargin(2);
        box->setAlignment((n == kCostTaskNameBox ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    AddControl(kCostChoiceEditor, new QComboBox(panel))->setEditable(true);
    AddControl(kCostTextEditor, new QLineEdit(panel))->setAlignment(Qt::AlignCenter);
}

// The menu tree as the logic designs it; the pop-up menus are shown at the
// pointer when logic asks, never in the menu bar.
void F_Timeline2::AddMenus()
{
    // Maps each item name to its menu so later items find their parent by name. A parent must come
    // before its children, or menus.at throws std::out_of_range; an empty parent gives nullptr.
    std::map<std::string, QMenu*> menus;
    for (const TimelineMenuItem& item : TimelineMenuItems()) {
        const QString caption = QString::fromUtf8(item.caption);
        QMenu* parent = *item.parent ? menus.at(item.parent) : nullptr;
        switch (item.kind) {
        case TimelineMenuKind::Menu: menus[item.name] = AddMenu(item.name, caption); break;
        case TimelineMenuKind::PopupMenu: {
            QMenu* popup = menus[item.name] = AddMenu(item.name, caption);
            // Kept out of the menu bar. The hook named "F_Timeline2." plus the item name shows the
            // pop-up at the current pointer position whenever logic calls it.
            menuBar()->removeAction(popup->menuAction());
            popUpHooks_.push_back(std::string("F_Timeline2.") + item.name);
            CurrentServices().SetHook(popUpHooks_.back(), [popup] { popup->popup(QCursor::pos()); });
            break;
        }
        // An entry in the parent that carries its own QMenu, recorded so that the items after it
        // can attach to it.
        case TimelineMenuKind::Submenu: {
            auto* submenu = new QMenu(caption, this);
            submenu->setObjectName(item.name);
            AddMenuEntry(parent, item.name, caption)->setMenu(submenu);
            menus[item.name] = submenu;
            break;
        }
        case TimelineMenuKind::Entry: AddMenuEntry(parent, item.name, caption); break;
        case TimelineMenuKind::Separator: AddMenuEntry(parent, item.name, "")->setSeparator(true); break;
        }
    }
}

// Clears every hook the menus registered, so no service call can still reach pop-ups owned by this
// window once it is gone.
F_Timeline2::~F_Timeline2()
{
    for (const std::string& hook : popUpHooks_) CurrentServices().SetHook(hook, nullptr);
}

void F_Timeline2::AddToolStrip(QWidget* strip)
{
    AddControl("Command5", new QPushButton(strip));
    for (const ToolStripIcon& icon : kToolIcons) {
        auto* button = AddControl(ControlName("PB1", icon.index), new QToolButton(strip));
        button->setIcon(ToolbarIcon(icon.meaning));
        // Auto-raise draws the tool buttons flat until the pointer is over them.
        button->setAutoRaise(true);
    }
    AddControl("Combo2", new QComboBox(strip))->setEditable(true);
    AddControl("Label32", new QLabel(strip));
    auto* important = AddControl("Label2", new QLabel(strip));
    important->setAlignment(Qt::AlignCenter);
    important->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (const char* line : {"Line1", "Line2", "Line13"}) AddControl(line, new LineControl(strip));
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
    // Twelve buttons, Command1(0) to Command1(11), matching the twelve entries the design gives
    // captions, tips and widths.
    for (int i = 0; i < 12; ++i) AddControl(ControlName("Command1", i), new QPushButton(strip));
    AddControl("Label1", new QLabel(strip))->setAlignment(Qt::AlignCenter);
    auto* chart = AddControl("Picture4", new PictureBox("Picture4", panel));
    for (const char* overlay : {"Label3", "Label4"}) {
        auto* label = AddControl(overlay, new QLabel(chart));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);   // the read-out is sized to its lines, which stay whole
        label->setAttribute(Qt::WA_TransparentForMouseEvents);   // the chart under them keeps the drag
        label->hide();
    }
    // The link line and the Label3/Label4 overlays live on the chart, so they share its
    // coordinates. All stay hidden until a drag shows them.
    AddControl("LinkLine", new LineControl(chart))->hide();
    AddControl("Command2", new QPushButton(panel))->hide();
}

}  // namespace tw
