/*
 * Builds the project list window: the menu bar from a flat table, a toolbar of numbered slots, and
 * three frames for the schedule fields, the project list with its buttons, and the selected
 * project's fields and comments. Each widget is registered under its control name through
 * AddControl, so the window's logic can find and drive it. Keys pressed on the window itself are
 * passed on as the window's own key events. The constructor adds the menus, then the toolbar, then
 * the frames, and starts with the status bar hidden.
 */
#include "projectlist/forms/F_Summary.h"

#include "windowmodels/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/ToolIcons.h"
#include "app/WindowNames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace tw {

namespace {

// Each button is this many pixels square, and a separator only pushes the next button along by
// kSeparatorPixels.
constexpr int kToolbarButtonPixels = 26;
constexpr int kSeparatorPixels = 10;

// The toolbar's fourteen slots; a slot without a picture is a separator.
struct ToolbarSlot {
    // Becomes the index in the button's name, Toolbar1(number), so separators leave gaps: for
    // example, no Toolbar1(4) is ever created.
    int number;
    ToolIcon icon;
    bool separator;
};
constexpr ToolbarSlot kToolbarSlots[] = {
    {1, ToolIcon::Open, false},            {2, ToolIcon::Save, false},
    {3, ToolIcon::Print, false},           {4, {}, true},
    {5, ToolIcon::AssignResources, false}, {6, ToolIcon::ResourceList, false},
    {7, ToolIcon::Calendar, false},        {8, {}, true},
    {9, ToolIcon::ProjectSummary, false},  {10, ToolIcon::PlanningView, false},
    {11, {}, true},                        {12, ToolIcon::TimelineView, false},
    {13, {}, true},                        {14, ToolIcon::Help, false},
};

// Menus: an entry with an empty name starts a separator; a menu name names the
// submenu the following entries go into until the next menu name.
struct MenuItem {
    const char* menu;      // "" for an entry
    const char* name;
    const char* caption;
};
// For example, m2_File opens File, and m2_Export with name m2_File nests an Export submenu inside
// File. The later m2_File row with an empty name finds File already made, so the separator and
// history entries that follow go back into File.
constexpr MenuItem kMenuItems[] = {
    {"m2_File", "", "&File"},
    {"", "m2_New", "New"},
    {"", "m2_Open", "Open"},
    {"", "", ""},
    {"", "m2_Save", "Save"},
    {"", "m2_SaveAs", "Save As"},
    {"", "", ""},
    {"m2_Export", "m2_File", "Export"},
    {"", "m2_Spreadsheet", "To Spreadsheet"},
    {"", "m2_ExportToMPX", "To Microsoft Project MPX"},
    {"", "m2_ExportToSpreadsheet", "To Microsoft Project Spreadsheet"},
    {"", "m2_ExportToQMX", "To Outline Text (.qmx)"},
    {"m2_File", "", ""},
    {"", "", ""},
    {"", "m2_history1", ""},
    {"", "m2_history2", ""},
    {"", "m2_History3", ""},
    {"", "m2_History4", ""},
    {"", "", ""},
    {"", "m2_Exit", "Exit"},
    {"m2_view", "", "&View"},
    {"", "m2_outline", "Outline"},
    {"m2_TimelineOverall", "m2_view", "Timeline"},
    {"", "m2_Timeline", "Tasks"},
    {"", "m2_TimelineResources", "Resources Summary"},
    {"", "m2_TimelineResourcesByTask", "Resources By Task"},
    {"m2_Options", "", "&Options"},
    {"m2_OptionsOverall", "m2_Options", "Overall"},
    {"", "m2_Calendar", "Set Calendar"},
    {"", "m2_ResourceLevelingEnabled", "Resource Leveling"},
    {"", "m2_ShowHintBar", "Show Hint Bar"},
    {"", "m2_AutomaticDataBackup", "Automatic Data Backup (Every 5 Minutes)"},
    {"", "m2_IndicateFileInUse", "Indicate File In Use"},
    {"m2_CurrencySymbol", "m2_OptionsOverall", "Currency Symbol"},
    {"", "m2_DollarSign", "Dollars"},
    {"", "m2_Euro", "Euro"},
    {"", "m2_Pounds", "Pounds"},
    {"", "m2_CurrencySymbolCharacter", "Select A Character"},
    {"", "m2_NoCurrency", "None"},
    {"", "", ""},
    {"", "m2_CurrencySymbolBefore", "Currency Symbol Before Value"},
    {"", "m2_CurrencySymbolAfterValue", "Currency Symbol After Value"},
    {"m2_reports", "", "&Reports"},
    {"", "m2_reportgenerator", "Report Generator"},
    {"", "m2_SummaryToFile", "Project Summary To File"},
    {"", "m2_PrintSummary", "Print Project Summary"},
    {"m2_OrderTop", "", "&Sort"},
    {"", "m1_SetOrder", "Set Order of Projects In List"},
    {"m2_Help", "", "&Help"},
    {"", "m2_Contents", "Help"},
    {"", "m2_VideoTutorials", "Video Tutorials"},
    {"", "m2_QuickStart", "Quick Start Information"},
    {"", "m2_faq", "Frequently Asked Questions"},
    {"", "", ""},
    {"", "m2_DataRecovery", "Data Recovery"},
    {"", "", ""},
    {"", "m2_About", "About"},
};

// A framed single-line box; callers that need a borderless one turn the frame off afterwards.
QLineEdit* TextBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setFrame(true);
    return box;
}

}  // namespace

F_Summary::F_Summary(QWidget* parent) : FormWindow(kSummaryForm, parent)
{
    AddMenus();
    AddToolbar();
    AddScheduleFrame();
    AddListFrame();
    AddInformationFrame();
    statusBar()->hide();
}

void F_Summary::AddMenus()
{
    // Each menu's name maps to its QMenu, so a later row can return to that menu or nest a submenu
    // under it.
    std::map<std::string, QMenu*> menus;
    QMenu* current = nullptr;
    for (const MenuItem& item : kMenuItems) {
        // A row with a menu name does one of three things: it returns to a menu already made,
        // creates a submenu under the menu its name field names, or, when the name field is empty,
        // creates a top-level menu.
        if (*item.menu) {
            auto found = menus.find(item.menu);
            if (found != menus.end()) {
                current = found->second;
            } else if (*item.name) {
                current = menus[item.name]->addMenu(item.caption);
                current->setObjectName(item.menu);
                menus[item.menu] = current;
            } else {
                current = menus[item.menu] = AddMenu(item.menu, item.caption);
            }
        } else if (!*item.name) {
            // The separator goes into whichever menu the last menu row chose.
            current->addSeparator();
        } else {
            AddMenuEntry(current, item.name, item.caption);
        }
    }
}

void F_Summary::AddToolbar()
{
    auto* toolbar = AddControl("Toolbar1", new QWidget(Client()));
    // Buttons start 2 pixels in, so slots 1 to 3 sit at x 2, 28 and 54. The first separator moves
    // slot 5 to 90, and slot 14 lands at 276.
    int x = 2;
    for (const ToolbarSlot& slot : kToolbarSlots) {
        if (slot.separator) {
            x += kSeparatorPixels;
            continue;
        }
        auto* button = AddControl(ControlName("Toolbar1", slot.number), new QToolButton(toolbar));
        button->setIcon(ToolbarIcon(slot.icon));
        button->setAutoRaise(true);
        button->setGeometry(x, 2, kToolbarButtonPixels, kToolbarButtonPixels);
        x += kToolbarButtonPixels;
    }
}

void F_Summary::AddScheduleFrame()
{
    auto* frame = AddControl("Frame3", new QGroupBox(Client()));
    AddControl("Label5", new QLabel(frame));
    for (const char* box : {"Text6", "Text9", "Text7", "Text8", "Text10"}) AddControl(box, TextBox(frame));
    AddControl("Label11", new QLabel(frame));
    AddControl("Label12", new QLabel(frame));
    AddControl("Label6", new QLabel(frame));
    auto* percent = new QComboBox(frame);
    // Editable, so a percentage can be typed as well as picked.
    percent->setEditable(true);
    AddControl("Combo1", percent);
    AddControl("Text11", TextBox(frame))->setFrame(false);
    // The Important mark is a centred label drawn as a raised panel.
    auto* important = AddControl("Label3", new QLabel(frame));
    important->setAlignment(Qt::AlignCenter);
    important->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void F_Summary::AddListFrame()
{
    auto* frame = AddControl("Frame1", new QGroupBox(Client()));
    // Command2(0) to Command2(5), in ListButton order: ADD, DEL, TEMPLATES, Import, UP and DN.
    for (int i = 0; i <= 5; ++i) AddControl(ControlName("Command2", i), new QPushButton(frame));
    AddControl("MSFlexGrid1", new FlexGrid(frame));
    auto* title = AddControl("Text5", TextBox(frame));   // over the grid: created after it
    // Borderless, so it blends into the grid row it covers.
    title->setFrame(false);
    AddControl("Text1", TextBox(frame))->hide();
}

void F_Summary::AddInformationFrame()
{
    auto* frame = AddControl("Frame2", new QGroupBox(Client()));
    // One row for each of the four fields: a right-aligned label, the value box, and the label's
    // editor.
    for (int k = 0; k < 4; ++k) {
        AddControl(ControlName("Label9", k), new QLabel(frame))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AddControl(ControlName("Text3", k), TextBox(frame));
        AddControl(ControlName("Text4", k), TextBox(frame));   // over its label while the labels are edited
    }
    AddControl("Label2", new QLabel(frame));
    auto* comments = AddControl("Text2", new QPlainTextEdit(frame));
    // The scroll bar stays visible even when the comments are short.
    comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AddControl("Command1", new QPushButton(frame))->hide();
}

namespace {

// Carries the key code and shift state with an empty control name, so the event belongs to the
// window and not to any one control.
void ForwardWindowKey(const std::string& form, QKeyEvent* event, EventKind kind)
{
    ControlEvent key;
    key.kind = kind;
    key.keyCode = KeyCodeOf(event);
    key.shift = ShiftMaskOf(event->modifiers());
    ForwardEvent(form, "", key);
}

}  // namespace

void F_Summary::keyPressEvent(QKeyEvent* event)
{
    // The base class handles the key first, and only then is it forwarded; key release does the
    // same.
    FormWindow::keyPressEvent(event);
    ForwardWindowKey(FormName(), event, EventKind::KeyDown);
}

void F_Summary::keyReleaseEvent(QKeyEvent* event)
{
    FormWindow::keyReleaseEvent(event);
    ForwardWindowKey(FormName(), event, EventKind::KeyUp);
}

}  // namespace tw
