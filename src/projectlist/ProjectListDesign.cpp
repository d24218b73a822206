/*
 * Builds the project list window's design and wires its events. DesignProjectList, registered
 * through RegisterFormDesign, places the controls from kDesignPlaces, lays out the four field
 * rows, hides the controls that show later, sets tooltips and menus, then loads the form. The
 * Register functions bind each control's events to handlers of the panel, list window and command
 * files. RegisterProjectListWindow runs them in an order RegisterSaveKeys depends on, then
 * registers the sort and template windows.
 */
#include "projectlist/ProjectListDesign.h"

#include "mainwindow/InfoWindows.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "projectlist/ProjectListCommands.h"
#include "projectlist/ProjectListWindow.h"
#include "projectlist/ProjectPanel.h"
#include "projectlist/ProjectSorter.h"
#include "projectlist/ProjectTemplates.h"
#include "projectlist/SummaryControls.h"

#include <string>

namespace tw {

namespace {

constexpr long kLightYellow = 0x80FFFF;   // the title box: red 255, green 255, blue 128
constexpr int kRightAligned = 1;

// Children lie relative to their frame.
constexpr DesignedControl kDesignPlaces[] = {
    // name, left, top, width, height, caption
    {"Toolbar1", 0, 0, 9480, 450, ""},
    {"Frame3", 60, 480, 9195, 735, "Schedule of Selected Project"},
    {"Label5", 60, 300, 495, 255, "Start :"},
    {"Text6", 480, 270, 1095, 315, ""},
    {"Text9", 1680, 270, 885, 315, ""},
    {"Label11", 2700, 300, 675, 315, "Duration:"},
    {"Text7", 3420, 270, 795, 315, ""},
    {"Label12", 4260, 300, 435, 255, "Days"},
    {"Label6", 4800, 300, 435, 315, "End;"},
    {"Text8", 5220, 270, 1155, 315, ""},
    {"Text10", 6420, 270, 885, 315, ""},
    {"Combo1", 7380, 270, 675, 315, ""},
    {"Text11", 8040, 300, 795, 315, ""},
    {"Label3", 8940, 300, 195, 315, "!"},
    {"Frame1", 0, 1200, 3975, 5235, "List of Projects"},
    {"Command2(0)", 120, 300, 495, 255, "ADD"},
    {"Command2(1)", 600, 300, 495, 255, "DEL"},
    {"Command2(2)", 1080, 300, 1275, 255, "TEMPLATES"},
    {"Command2(3)", 1080, 300, 1275, 255, "Import"},
    {"Command2(4)", 2400, 300, 495, 255, "^ UP"},
    {"Command2(5)", 2880, 300, 675, 255, "DN v"},
    {"MSFlexGrid1", 120, 540, 3435, 2055, ""},
    {"Text5", 620, 780, 2800, 240, ""},
    {"Frame2", 4020, 1200, 5475, 5235, "Information on Selected Project"},
    {"Label2", 120, 2280, 1035, 255, "Comments;"},
    {"Text2", 120, 2520, 5235, 2595, ""},
    {"Command1", 3900, 60, 1455, 315, "Edit Field Names"},
    {kStatusBar, 0, 6555, 9480, 375, ""},
};

// The recent-file entries show once the history gives them a file.
constexpr const char* kHiddenAtDesign[] = {"Text1",       "Label1",      "Command1",    "Command2(3)", kStatusBar,
                                           "m2_history1", "m2_history2", "m2_History3", "m2_History4"};
// Captions of field rows 0 to 3; rows 2 and 3 start with no caption.
constexpr const char* kFieldLabelCaptions[] = {"Account: ", "Priority :", "", ""};

struct ToolTip {
    const char* control;
    const char* text;
};
// The index in "Toolbar1(n)" is the button number that ToolbarButtonClick receives.
constexpr ToolTip kToolTips[] = {
    {"Toolbar1(1)", "Open"},
    {"Toolbar1(2)", "Save"},
    {"Toolbar1(3)", "Print Reports"},
    {"Toolbar1(5)", "Assign Resources, Costs to Selected Project"},
    {"Toolbar1(6)", "Create a Project-Wide Resource List"},
    {"Toolbar1(7)", "Set Working Calendar"},
    {"Toolbar1(9)", "Summary View - All Projects"},
    {"Toolbar1(10)", "Detail Project Schedule"},
    {"Toolbar1(11)", "Pert Chart"},
    {"Toolbar1(12)", "Timeline"},
    {"Toolbar1(14)", "Help"},
    {"Command2(0)", "Add A New Project"},
    {"Command2(1)", "Delete  Selected Project"},
    {"Command2(2)", "Export Selected Project"},
    {"Command2(3)", "Import a Project File"},
    {"Command2(4)", "Move Entry Up In List (Decrease Number)"},
    {"Command2(5)", "Move Entry Down In List (Increase Number)"},
};

// Each of these boxes gets its own KeyDown and MouseDown handler, which carries the box's name.
constexpr const char* kScheduleBoxes[] = {"Text6", "Text9", "Text7", "Text8", "Text10"};

// Controls whose mouse moves show a hint (array bases serve their elements).
constexpr const char* kHintControls[] = {"",      "Frame2", "MSFlexGrid1", "Toolbar1", "Text5", "Command2", "Label3",
                                         "Label9", "Text3", "Text4",       "Text2",    "Text6", "Text9",    "Text7",
                                         "Text8",  "Text10", "Text11"};

void DesignFields(FormState& form)
{
    for (int k = 0; k < kFieldCount; ++k) {
        // Rows start 420 twips apart from 480, so row 3 lies at 480 + 1260 = 1740. Its value box
        // ends at 1740 + 375 = 2115, above the rule at 2200.
        int top = 480 + 420 * k;
        ControlState& label = form[ControlName(kFieldLabel, k)];
        PlaceDesignedControl(label, {"", 60, top, 1515, 315, kFieldLabelCaptions[k]});
        label.alignment = kRightAligned;
        ControlState& editor = form[ControlName(kFieldLabelEditor, k)];
        // The editor takes the label's place, one twip row wider, and starts hidden.
        PlaceDesignedControl(editor, {"", 120, top, 1575, 375, ""});
        editor.visible = false;
        PlaceDesignedControl(form[ControlName(kFieldValue, k)], {"", 1680, top, 3615, 375, ""});
    }
    ControlState& line = form[kPanelRule];
    line.x1 = 100;
    line.x2 = 5400;
    line.y1 = line.y2 = 2200;
}

void DesignMenus(FormState& form)
{
    form["m2_ShowHintBar"].checked = true;
    form["m2_ShowHintBar"].caption = "Show Hint Bar";
    // The backup entry is checked, yet hidden and disabled.
    ControlState& backup = form["m2_AutomaticDataBackup"];
    backup.caption = "Automatic Data Backup (Every 5 Minutes)";
    backup.visible = false;
    backup.checked = true;
    backup.enabled = false;
    ApplyHelpMenus(form, kListHelpEntries);
}

void DesignProjectList(FormState& form)
{
    form.caption = "Project Summary";
    form.width = 9480;
    form.height = 6930;
    // Placement comes first; the later steps change properties of controls it placed.
    // LoadSummaryForm runs last, on the finished design.
    PlaceDesignedControls(form, kDesignPlaces);
    DesignFields(form);
    for (const char* control : kHiddenAtDesign) form[control].visible = false;
    for (const ToolTip& tip : kToolTips) form[tip.control].toolTip = tip.text;
    form[kPercentCaption].text = "%Complete";
    ControlState& title = form[kTitleBox];
    title.fontBold = 1;
    title.backColor = kLightYellow;
    form[kProjectGrid].grid.highlight = false;   // the bold number and the title box mark the selected row
    DesignMenus(form);
    LoadSummaryForm();
}

void On(const std::string& control, EventKind kind, EventHandler handler)
{
    // Every handler here belongs to the project list window.
    SetEventHandler(kSummaryForm, control, kind, std::move(handler));
}

void RegisterWindowEvents()
{
    On("", EventKind::Resize, [](ControlEvent&) { SummaryFormResized(); });
    // The unload is cancelled when CloseSummaryForm returns false.
    On("", EventKind::Unload, [](ControlEvent& e) { e.cancel = !CloseSummaryForm(); });
    On("", EventKind::KeyUp, [](ControlEvent& e) {
        SummaryFormKeyUp(e.keyCode, e.shift, Form(kSummaryForm).activeControl);
    });
    On(kProjectGrid, EventKind::MouseUp, [](ControlEvent&) { SelectProjectAtGridRow(); });
    On(kProjectGrid, EventKind::KeyUp, [](ControlEvent& e) { SaveOnCtrlS(e.keyCode, e.shift, kProjectGrid); });
    On(kProjectGrid, EventKind::KeyPress, [](ControlEvent& e) { TypeIntoTitleBox(e.keyCode); });
    On(kProjectGrid, EventKind::Scroll, [](ControlEvent&) { KeepTitleBoxOverRow(); });
    On(kTitleBox, EventKind::KeyUp, [](ControlEvent& e) { TitleBoxKeyUp(e.keyCode, e.shift); });
    On(kTitleBox, EventKind::DblClick, [](ControlEvent&) { OpenDetailSchedule(); });
    for (const char* control : kHintControls)
        On(control, EventKind::MouseMove, [control](ControlEvent& e) {
            // A non-negative index marks an element of a control array, so its hint is looked up
            // by the indexed name. Otherwise the plain name is used, "" being the window itself.
            ShowControlHint(e.index >= 0 ? ControlName(control, e.index) : control);
        });
}

void RegisterPanelEvents()
{
    // A click on a label starts editing it. The editor losing focus, or a mouse press on a value
    // box, ends the editing.
    On(kFieldLabel, EventKind::MouseUp, [](ControlEvent& e) { BeginLabelEditing(e.index); });
    On(kFieldLabelEditor, EventKind::KeyUp, [](ControlEvent& e) { LabelEditorKeyUp(e.index, e.keyCode); });
    On(kFieldLabelEditor, EventKind::LostFocus, [](ControlEvent&) { EndLabelEditing(); });
    On(kFieldValue, EventKind::MouseDown, [](ControlEvent&) { EndLabelEditing(); });
    On(kFieldValue, EventKind::GotFocus, [](ControlEvent& e) { FieldValueGotFocus(e.index); });
    On(kFieldValue, EventKind::KeyUp, [](ControlEvent& e) { FieldValueKeyUp(e.index, e.keyCode, e.shift); });
    On(kCommentsBox, EventKind::KeyUp, [](ControlEvent& e) { CommentsKeyUp(e.keyCode, e.shift); });
    On(kImportantMark, EventKind::Click, [](ControlEvent&) { ToggleProjectImportant(); });
    On(kPercentBox, EventKind::GotFocus, [](ControlEvent&) { PercentGotFocus(); });
    On(kPercentBox, EventKind::Click, [](ControlEvent&) { PercentPicked(); });
    On(kPercentBox, EventKind::KeyUp, [](ControlEvent& e) { PercentKeyUp(e.keyCode, e.shift); });
    On(kPercentCaption, EventKind::KeyUp, [](ControlEvent&) { PercentCaptionKeyUp(); });
    for (const char* box : kScheduleBoxes) {
        On(box, EventKind::KeyDown, [box](ControlEvent& e) { ScheduleBoxKeyDown(box, e.keyCode, e.shift); });
        On(box, EventKind::MouseDown, [box](ControlEvent&) { ScheduleBoxMouseDown(box); });
    }
}

// The handlers that store what a control holds answer Ctrl+S with its KeyDown.
void RegisterSaveKeys()
{
    // g_EventHandlers.at throws if a control has no KeyUp handler, so this must run after
    // RegisterWindowEvents and RegisterPanelEvents. Each listed control got one there.
    for (const char* control : {"", kProjectGrid, kTitleBox, kFieldValue, kCommentsBox, kPercentBox})
        SetSaveKey(kSummaryForm, control, g_EventHandlers.at({kSummaryForm, control, EventKind::KeyUp}));
}

void RegisterCommandEvents()
{
    // The index of the clicked element is the toolbar button number or the list button index.
    On(kToolbar, EventKind::Click, [](ControlEvent& e) { ToolbarButtonClick(e.index); });
    On(kListButton, EventKind::Click, [](ControlEvent& e) { ListButtonClick(e.index); });
    RegisterSummaryMenuCommands();
}

}  // namespace

void RegisterProjectListWindow()
{
    // The order matters: RegisterSaveKeys looks up KeyUp handlers that the three calls before it
    // register.
    RegisterFormDesign(kSummaryForm, DesignProjectList);
    RegisterWindowEvents();
    RegisterPanelEvents();
    RegisterCommandEvents();
    RegisterSaveKeys();
    RegisterSortWindow();
    RegisterTemplateWindow();
}

}  // namespace tw
