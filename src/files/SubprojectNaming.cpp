/*
 * Adds a subproject and names it, and renames subprojects 1 to 5, through the windows F_Name1 and
 * F_WinName1. RegisterSubprojectNaming registers both designs and routes each window's "Done" (and
 * Enter in F_Name1) and the add and name menu entries of the main and Timeline windows.
 * NewSubprojectWindow stores the edited subproject, creates the new one as the current one and
 * opens F_Name1 over the shown project windows; NameNewSubproject then writes the name and
 * recaptions those windows. RenameSubprojects copies names from g_Subprojects into the rows, and
 * CommitSubprojectNames writes them back with the project list titles.
 */
#include "files/SubprojectNaming.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "files/DefaultProject.h"
#include "files/SubprojectMenus.h"
#include "files/SubprojectNamingControls.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PendingNotes.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Paging.h"
#include "store/Workspace.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <vector>

namespace tw {

namespace {

// Values stored into a control's fontBold and alignment fields.
constexpr int kBold = 1;
constexpr int kRightAligned = 1;

// Positions and sizes use the same units as the form's width and as ScreenWidthTwips, which
// CentreOnScreen compares them with.
constexpr DesignedControl kAddNameControls[] = {
    // name, left, top, width, height, caption
    {kAddNamePrompt, 240, 180, 4455, 255, "Please Enter A Name For The New Window;"},
    {kAddNameBox, 240, 540, 4455, 315, ""},
    {kAddNameDone, 1860, 1020, 1215, 375, "Done"},
};

// Row k starts at 180 + 420k, so the five rows start at 180, 600, 1020, 1440 and 1860, and the
// note and "Done" go below 2280.
constexpr int kRenameRowTop = 180, kRenameRowStep = 420;

// Splits the spare screen space evenly: a 1950-high window on an 11520-high screen gets top (11520
// - 1950) / 2 = 4785.
void CentreOnScreen(FormState& form)
{
    form.left = (CurrentServices().ScreenWidthTwips() - form.width) / 2;
    form.top = (CurrentServices().ScreenHeightTwips() - form.height) / 2;
}

// No Close in the frame: the window ends only through its own "Done".
void DesignAddNameWindow(FormState& form)
{
    form.caption = "Add Window";
    form.width = 5055;
    form.height = 1950;
    form.controlBox = false;
    // The table carries no font settings, so the prompt is made bold after placing.
    PlaceDesignedControls(form, kAddNameControls);
    form[kAddNamePrompt].fontBold = kBold;
    // Centring reads width and height, so it comes after both are set.
    CentreOnScreen(form);
    // Runs after every caption is in place.
    TranslateForm(kAddNameForm);
}

void DesignRenameWindow(FormState& form)
{
    form.caption = "SubProject Window Names";
    form.width = 4695;
    form.height = 3660;
    form.controlBox = false;
    for (int k = 0; k < kRenameRows; ++k) {
        const int top = kRenameRowTop + k * kRenameRowStep;
        // ControlName picks element k of the label array; the box beside it is element k of the
        // box array.
        ControlState& number = form[ControlName(kRenameNumber, k)];
        PlaceDesignedControl(number, {"", 240, top + 30, 735, 255, ""});
        // A design caption only: RenameSubprojects replaces it with SubprojectNumberCaption when
        // the window opens.
        number.caption = "# " + std::to_string(k + 1);
        number.fontBold = kBold;
        number.alignment = kRightAligned;
        PlaceDesignedControl(form[ControlName(kRenameBox, k)], {"", 1095, top, 3255, 315, ""});
    }
    // 180 + 5 * 420 = 2280: the note sits 60 below that and "Done" 420 below, so "Done" ends at
    // 3075, inside the 3660 height.
    const int below = kRenameRowTop + kRenameRows * kRenameRowStep;
    PlaceDesignedControl(form[kRenameNote], {"", 240, below + 60, 4110, 255, "* = Currently Active SubProject Window"});
    form[kRenameNote].fontBold = kBold;
    PlaceDesignedControl(form[kRenameDone], {"", 1740, below + 420, 1215, 375, "Done"});
    // Centred only after the last size is set.
    CentreOnScreen(form);
    TranslateForm(kRenameForm);
}

// A form never created counts as not shown.
bool IsShown(const char* form)
{
    const FormState* window = FindForm(form);
    return window && window->visible;
}

// The main and Timeline windows that are showing: a naming window holds them.
std::vector<std::string> ShownProjectWindows()
{
    // Only windows visible now are passed to ShowChildWindow; a hidden one is left out.
    std::vector<std::string> shown;
    for (const char* form : {kMainForm, kTimelineForm})
        if (IsShown(form)) shown.push_back(form);
    return shown;
}

// g_ProjectSummaries is indexed by subproject number from 1, as g_Subprojects is.
ProjectSummaryRecord& CurrentSummary() { return g_ProjectSummaries[static_cast<size_t>(g_CurrentSubproject)]; }

// Subproject 1's four field labels go to the target; when the target is subproject 1 itself, they
// are copied onto themselves.
void CopyFirstFieldLabels(ProjectSummaryRecord& to)
{
    const ProjectSummaryRecord& from = g_ProjectSummaries[1];
    to.FieldLabel1 = from.FieldLabel1;
    to.FieldLabel2 = from.FieldLabel2;
    to.FieldLabel3 = from.FieldLabel3;
    to.FieldLabel4 = from.FieldLabel4;
}

// Project "Plan" and subproject name "Design" give "Plan\Design"; the stored name is used
// untrimmed, with its padding.
std::string NamedCaption(int16_t subproject)
{
    return g_ProjectName + "\\" + g_Subprojects[static_cast<size_t>(subproject)].Name;
}

// At most the five rows of F_WinName1: 3 subprojects give 3, 7 give 5.
int NameableSubprojects() { return std::min<int>(g_SubprojectCount, kRenameRows); }

// Row k holds subproject k + 1; the stored name is trimmed so its padding does not show in the
// box.
void ShowSubprojectRow(FormState& window, int subproject)
{
    const int k = subproject - 1;
    ControlState& box = window[ControlName(kRenameBox, k)];
    ControlState& number = window[ControlName(kRenameNumber, k)];
    box.enabled = box.visible = number.enabled = number.visible = true;
    box.text = Trim(g_Subprojects[static_cast<size_t>(subproject)].Name);
    number.caption = SubprojectNumberCaption(subproject, subproject == g_CurrentSubproject);
}

// Hides both controls of row k and empties its box.
void HideRow(FormState& window, int k)
{
    ControlState& box = window[ControlName(kRenameBox, k)];
    ControlState& number = window[ControlName(kRenameNumber, k)];
    box.enabled = box.visible = number.enabled = number.visible = false;
    box.text.clear();
}

}  // namespace

void NewSubprojectWindow()
{
    // The limit is checked before anything is stored or counted, so a refusal changes nothing.
    if (g_SubprojectCount >= g_MaxProjects) {
        ShowMessage("Maximum Number of Windows is " + std::to_string(g_MaxProjects), kOkOnly, "");
        return;
    }
    // Both stores must come before the increment: StoreSubproject is handed the index about to
    // change.
    StoreOpenNote();
    StoreSubproject(g_CurrentSubproject);
    // With 3 subprojects, the count and the current subproject both become 4.
    g_CurrentSubproject = ++g_SubprojectCount;
    // The project list shows it on its last row, whatever order the list is in.
    g_ListPosition[static_cast<size_t>(g_CurrentSubproject)] = g_SubprojectCount;
    // The index is rebuilt only after the new list position is set, so it includes the new
    // subproject.
    RebuildProjectOrderIndex();
    InitNewSubproject();
    ShowTaskDetails(g_CurrentTask);
    // F_Name1 holds only the project windows now showing.
    ShowChildWindow(kAddNameForm, ShownProjectWindows());
    // F_Name1 is only hidden after use, so the name typed last time would still be in its box.
    Form(kAddNameForm)[kAddNameBox].text.clear();
    SetFocusTo(kAddNameForm, kAddNameBox);
    // The new subproject takes subproject 1's field labels.
    CopyFirstFieldLabels(CurrentSummary());
    // The new subproject is part of the project now; the default content it
    // was given counts the project as unchanged, which would let Exit drop it.
    g_ProjectDirty = -1;
}

void NameNewSubproject()
{
    // The same trimmed text is stored at two widths: the name and the project list title.
    const std::string name = Trim(Form(kAddNameForm)[kAddNameBox].text);
    g_Subprojects[static_cast<size_t>(g_CurrentSubproject)].Name = FixedText(name, kSubprojectNameWidth);
    CurrentSummary().Title = FixedText(name, kSummaryTitleWidth);
    RefreshWindowMenus();
    // Visibility is read before F_Name1 is hidden, and only a window shown then gets the new
    // caption.
    const bool mainShown = IsShown(kMainForm), timelineShown = IsShown(kTimelineForm);
    HideChildWindow(kAddNameForm);
    if (mainShown) Form(kMainForm).caption = NamedCaption(g_CurrentSubproject);
    if (timelineShown) {
        Form(kTimelineForm).caption = NamedCaption(g_CurrentSubproject);
        // The Timeline window picks its scale and rebuilds its view for the new subproject.
        SelectTimelineScaleFromSettings();
        RebuildTimelineView();
    }
}

void RenameSubprojects()
{
    ShowChildWindow(kRenameForm, ShownProjectWindows());
    FormState& window = Form(kRenameForm);
    // Rows are filled only up to NameableSubprojects, so a project with more than five subprojects
    // shows its first five.
    for (int subproject = 1; subproject <= NameableSubprojects(); ++subproject) ShowSubprojectRow(window, subproject);
    // With 3 subprojects rows 3 and 4 are hidden; with 5 or more the loop does not run.
    for (int k = g_SubprojectCount; k < kRenameRows; ++k) HideRow(window, k);
}

void CommitSubprojectNames()
{
    FormState& window = Form(kRenameForm);
    for (int subproject = 1; subproject <= NameableSubprojects(); ++subproject) {
        // The typed name is trimmed, then padded to the stored width, so retyping "Plan" compares
        // equal to the stored padded "Plan" and marks nothing changed.
        std::string name = FixedText(Trim(window[ControlName(kRenameBox, subproject - 1)].text), kSubprojectNameWidth);
        std::string& stored = g_Subprojects[static_cast<size_t>(subproject)].Name;
        // A rename is an edit of the project: without the mark, Exit would not offer to save it.
        if (stored != name) g_ProjectDirty = -1;
        stored = name;
        // The title is built from the padded 20-character name, then padded to the title width.
        g_ProjectSummaries[static_cast<size_t>(subproject)].Title = FixedText(name, kSummaryTitleWidth);
    }
    // The menus are refreshed once, after every name is written.
    RefreshWindowMenus();
    HideChildWindow(kRenameForm);
}

std::string SubprojectNumberCaption(int subproject, bool current)
{
    return std::string(current ? " * " : "") + " " + std::to_string(subproject) + ".";
}

void RegisterSubprojectNaming()
{
    RegisterFormDesign(kAddNameForm, DesignAddNameWindow);
    RegisterFormDesign(kRenameForm, DesignRenameWindow);
    SetEventHandler(kAddNameForm, kAddNameDone, EventKind::Click, [](ControlEvent&) { NameNewSubproject(); });
    SetEventHandler(kAddNameForm, kAddNameBox, EventKind::KeyPress, [](ControlEvent& e) {
        if (e.keyCode != kKeyReturn) return;
        e.keyCode = 0;   // Enter names the subproject; the box takes no character for it
        NameNewSubproject();
    });
    SetEventHandler(kRenameForm, kRenameDone, EventKind::Click, [](ControlEvent&) { CommitSubprojectNames(); });
    for (const char* form : {kMainForm, kTimelineForm}) {
        const bool main = std::string(form) == kMainForm;
        // The same two commands have different menu entry names in the main and the Timeline
        // window.
        SetEventHandler(form, main ? "m1_add_window" : "m3_Addproject", EventKind::Click,
                        [](ControlEvent&) { NewSubprojectWindow(); });
        SetEventHandler(form, main ? "m1_Name_Windows" : "m3_NameProjects", EventKind::Click,
                        [](ControlEvent&) { RenameSubprojects(); });
    }
}

}  // namespace tw
