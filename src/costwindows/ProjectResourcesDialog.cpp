/*
 * Runs the Project Resources dialog, where the project-wide resource list and common expenditure
 * list are edited on two pages, one visible at a time. Clicking a list row copies that entry into
 * the boxes above. Enter in a box adds the typed entry when no row is selected, or changes the
 * selected one. Each change marks the project dirty and refills the list, which empties the boxes
 * and clears the selection. Done, or a close by the frame, propagates resource changes, hides the
 * dialog, calls RefreshResourceLists and writes the list file.
 */
#include "costwindows/ProjectResourcesDialog.h"

#include "app/FileNames.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "costs/ResourceListEdits.h"
#include "costs/ResourcePropagation.h"
#include "costwindows/CostControls.h"
#include "costwindows/CostListRows.h"
#include "costwindows/ResourceListCommands.h"
#include "costwindows/TaskCostsDialog.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "project/ProjectFileWriter.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

constexpr const char* kDialogTitle = "Project Resources";   // its caption, and the title of its questions
// Character width of each row built by ProjectResourceRow and CommonExpenditureRow.
constexpr int kRowWidth = 56;
constexpr int kBoldFont = 1, kRegularFont = 0;
constexpr int kRightAligned = 1;

// Both pages share one place: ShowPage switches which is visible, and ApplyHelpLayout moves them
// together.
constexpr DesignedControl kDialogControls[] = {
    // name, left, top, width, height, caption (children relative to their picture box)
    {kHelpPanel, 300, 120, 7185, 555, ""},
    {kHelpText, 60, 60, 6315, 435, ""},
    {kHideHelpButton, 6360, 60, 735, 345, "Hide"},
    {kButtonBar, 300, 750, 7215, 555, ""},
    {kListButtonNames[kAddEntryButton], 60, 60, 735, 375, "Add"},
    {kListButtonNames[kDeleteEntryButton], 840, 60, 735, 375, "Delete"},
    {kPageButtonsCaption, 1680, 120, 615, 255, "Edit:"},
    {kListButtonNames[kResourcesPageButton], 2340, 60, 1095, 375, "Resources"},
    {kListButtonNames[kExpendituresPageButton], 3540, 60, 1095, 375, "Expenditures"},
    {kListButtonNames[kImportListsButton], 5040, 60, 915, 375, "Import"},
    {kListButtonNames[kListsDoneButton], 6180, 60, 795, 375, "Done"},
    {kResourcesPage, 300, 1350, 7215, 3495, ""},
    {kResourceNameCaption, 120, 120, 3735, 255, "Resource Name or Description"},
    {kResourceCostCaption, 4680, 120, 1095, 255, "Cost/Hour"},
    {kResourceMaxCaption, 6240, 120, 735, 255, "Max"},
    {kResourceNameBox, 120, 420, 4095, 315, ""},
    {kResourceCostBox, 4320, 420, 1455, 315, ""},
    {kResourceMaxBox, 5880, 420, 1155, 315, ""},
    {kResourceList, 120, 780, 6915, 2400, ""},
    {kExpendituresPage, 300, 1350, 7215, 3495, ""},
    {kExpenditureNameCaption, 120, 120, 2535, 255, "Expenditure"},
    {kExpenditureCostCaption, 6180, 120, 735, 255, "Cost"},
    {kExpenditureNameBox, 120, 420, 4995, 315, ""},
    {kExpenditureCostBox, 5220, 420, 1815, 315, ""},
    {kExpenditureList, 120, 840, 6915, 2400, ""},
    {kListButtonNames[kSaveListsButton], 2040, 6060, 675, 375, "Save"},
    {kListButtonNames[kClearResourcesButton], 3480, 6060, 675, 375, "Clear"},
};

struct ToolTip {
    const char* control;
    const char* text;
};
constexpr ToolTip kToolTips[] = {
    {kListButtonNames[kAddEntryButton], "Click To Add Resource or Expenditure"},
    {kListButtonNames[kDeleteEntryButton], "Click To Delete Selected Resource or Expenditure"},
    {kListButtonNames[kResourcesPageButton], "Select Edit Resources"},
    {kListButtonNames[kExpendituresPageButton], "Select Edit Expenditures"},
    {kListButtonNames[kImportListsButton], "Add Resource+Expenditures List From A Different Project"},
    {kListButtonNames[kListsDoneButton], "Close This Window"},
};

// These controls get the list font from UseListFont; the list rows are padded to fixed character
// positions.
constexpr const char* kFixedPitchControls[] = {kResourceNameBox, kResourceCostBox, kResourceList, kExpenditureNameBox, kExpenditureCostBox, kExpenditureList};

constexpr const char* kHelpLines =
    "This form creates a list of resources and expenditures available across the whole project.\r\n"
    "Use the '$' button on the toolbar to assign resources to an indivisual task.";

FormState& Dialog() { return Form(kProjResourcesForm); }
std::string ButtonName(int index) { return ControlName(kListButtons, index); }
// Which page is visible decides the list that Add, Delete, Save and Clear act on.
bool ShowsResourcesPage() { return Dialog()[kResourcesPage].visible; }

// The quantity as shown in the Max box and the Max column, trimmed.
std::string MaxText(float quantity) { return Trim(StrSingle(quantity)); }

void ApplyHelpLayout()
{
    FormState& dialog = Dialog();
    bool help = g_ShowProjResourcesHelp != 0;
    dialog[kHelpPanel].visible = help;
    // Example: with help shown, the bar sits at 750, the pages at 1350 and the dialog is 5820
    // tall. With help hidden, they rise to 120 and 600 and the dialog is 5190.
    dialog[kButtonBar].top = help ? 750 : 120;
    dialog[kResourcesPage].top = dialog[kExpendituresPage].top = help ? 1350 : 600;
    dialog[kExpendituresPage].left = dialog[kResourcesPage].left;
    // What's This is offered only while the help panel is hidden, since choosing it shows the
    // panel again.
    dialog[kWhatsThisMenu].enabled = !help;
    dialog.height = help ? 5820 : 5190;
}

void SetHelpShown(bool shown)
{
    // -1 means shown and 0 hidden; the choice is written to the preferences at once.
    g_ShowProjResourcesHelp = shown ? -1 : 0;
    ApplyHelpLayout();
    SavePreferences();
}

void ShowPage(bool resources)
{
    FormState& dialog = Dialog();
    dialog[kResourcesPage].visible = resources;
    dialog[kExpendituresPage].visible = !resources;
    // The shown page's button stands out (bold where the old form underlined).
    dialog[ButtonName(kResourcesPageButton)].fontBold = resources ? kBoldFont : kRegularFont;
    dialog[ButtonName(kExpendituresPageButton)].fontBold = resources ? kRegularFont : kBoldFont;
    // Every control loses its tab stop first, so Tab moves only through the shown page's boxes,
    // numbered from 1.
    for (auto& [name, control] : dialog.controls) control.tabStop = false;
    const char* boxes[] = {kResourceNameBox, kResourceCostBox, kResourceMaxBox};
    const char* expenditureBoxes[] = {kExpenditureNameBox, kExpenditureCostBox};
    int order = 1;
    if (resources) {
        for (const char* box : boxes) dialog[box].tabStop = true, dialog[box].tabIndex = order++;
    } else {
        for (const char* box : expenditureBoxes) dialog[box].tabStop = true, dialog[box].tabIndex = order++;
    }
    SetFocusTo(kProjResourcesForm, resources ? kResourceNameBox : kExpenditureNameBox);
}

void FocusFirstBox()
{
    if (!Dialog().visible) return;
    SetFocusTo(kProjResourcesForm, ShowsResourcesPage() ? kResourceNameBox : kExpenditureNameBox);
}

void FillList(const char* listName, EntryKind kind, const std::vector<const char*>& boxes)
{
    FormState& dialog = Dialog();
    for (const char* box : boxes) dialog[box].text.clear();
    ControlState& list = dialog[listName];
    list.items.clear();
    // Rows are rebuilt for entries 1 through the count; a count of 0 leaves the list empty.
    for (int i = 1; i <= EntryCount(kind); ++i)
        list.items.push_back(kind == EntryKind::Resource ? ProjectResourceRow(i) : CommonExpenditureRow(i));
    // No row is selected after a refill, so the next Enter in a box adds an entry instead of
    // changing one.
    list.listIndex = -1;
    FocusFirstBox();
}

void PutCaretAtEnd(const char* box)
{
    ControlState& control = Dialog()[box];
    control.selStart = static_cast<int>(control.text.size());
    control.selLength = 0;
}

void SelectResourceRow()
{
    FormState& dialog = Dialog();
    // The list index is 0-based and the records 1-based. Nothing chosen (-1) becomes 0 and is
    // refused, as is any position past the count.
    int position = dialog[kResourceList].listIndex + 1;
    if (position < 1 || position > g_ResourceCount) return;
    const ResourceRecord& entry = g_Resources[position];
    dialog[kResourceNameBox].text = Trim(entry.Name);
    dialog[kResourceCostBox].text = MoneyDigitsText(entry.Cost);
    dialog[kResourceMaxBox].text = MaxText(entry.Quantity);
    PutCaretAtEnd(kResourceNameBox);
    SetFocusTo(kProjResourcesForm, kResourceNameBox);
}

void SelectExpenditureRow()
{
    FormState& dialog = Dialog();
    int position = dialog[kExpenditureList].listIndex + 1;
    if (position < 1 || position > g_ExpenditureCount) return;
    const ResourceRecord& entry = g_CommonExpenditures[position];
    dialog[kExpenditureNameBox].text = Trim(entry.Name);
    dialog[kExpenditureCostBox].text = MoneyDigitsText(entry.Cost);
    PutCaretAtEnd(kExpenditureNameBox);
    SetFocusTo(kProjResourcesForm, kExpenditureNameBox);
}

// A list the user changed: the lists are saved with the project, so it changed too.
void ShowChangedList(EntryKind kind)
{
    // -1 marks the project as changed.
    g_ProjectDirty = -1;
    if (kind == EntryKind::Resource) FillProjectResourceList();
    else RefreshCommonExpenditureList();
}

void EnterResourceBox(const char* box)
{
    int selected = Dialog()[kResourceList].listIndex;
    // With no row selected the typed entry is added; otherwise the selected entry is changed in
    // place.
    if (selected < 0) AddProjectResource();
    else EditProjectResource(static_cast<int16_t>(selected + 1));
    // A successful add or change refills the list, which moves focus to the name box. Enter in the
    // cost box also returns to the name box; Enter in the max box with a selected row brings focus
    // back to the max box.
    if (std::string(box) == kResourceCostBox) SetFocusTo(kProjResourcesForm, kResourceNameBox);
    else if (std::string(box) == kResourceMaxBox && selected >= 0) SetFocusTo(kProjResourcesForm, kResourceMaxBox);
}

void EnterExpenditureBox(const char* box)
{
    int selected = Dialog()[kExpenditureList].listIndex;
    if (selected < 0) AddCommonExpenditure();
    else EditCommonExpenditure(static_cast<int16_t>(selected + 1));
    if (std::string(box) == kExpenditureCostBox) SetFocusTo(kProjResourcesForm, kExpenditureNameBox);
}

void SaveLists()
{
    // Saving works only while the resources page is shown.
    if (!ShowsResourcesPage()) return;
    // "Saved" only once it was: a list not written stays a change of the project.
    // The file is named as it stands beside the project (plan2.rsc beside plan2.PRM).
    if (WriteOpenProjectList(true, kDialogTitle))
        ShowMessage("Resources Saved to File\r\n" + OwnListName().substr(g_ProjectDir.size()), kOkOnly, "");
}

void ClearResources()
{
    if (!ShowsResourcesPage()) return;
    if (ShowMessage("Erase Entire List of Resources?", kOkCancel, "Erase Resources") != kAnswerOk) return;
    // Setting the count to 0 empties the list without touching the records; the project is marked
    // changed and the list redrawn empty.
    g_ResourceCount = 0;
    g_ProjectDirty = -1;
    FillProjectResourceList();
}

void ClickButton(int index)
{
    bool resources = ShowsResourcesPage();
    switch (index) {
    // Add and Delete act on the shown page's list.
    case kAddEntryButton: resources ? AddProjectResource() : AddCommonExpenditure(); break;
    case kDeleteEntryButton: resources ? DeleteProjectResource() : DeleteCommonExpenditure(); break;
    case kListsDoneButton: CloseProjectResourcesDialog(); break;
    case kSaveListsButton: SaveLists(); break;
    case kImportListsButton: ImportResourceFile(); break;
    case kClearResourcesButton: ClearResources(); break;
    case kResourcesPageButton: ShowPage(true); break;
    case kExpendituresPageButton: ShowPage(false); break;
    default: break;
    }
}

void DesignProjectResourcesDialog(FormState& form)
{
    form.caption = kDialogTitle;
    form.width = 7770;
    // This height is replaced by ApplyHelpLayout each time the dialog opens.
    form.height = 5010;
    form.controlBox = false;   // Done is the way out
    form.closeControls = {kListButtonNames[kListsDoneButton]};
    PlaceDesignedControls(form, kDialogControls);
    for (const ToolTip& tip : kToolTips) form[tip.control].toolTip = tip.text;
    UseListFont(form, kFixedPitchControls);
    form[kResourceCostBox].alignment = form[kResourceMaxBox].alignment = kRightAligned;
    form[kExpenditureCostBox].alignment = kRightAligned;
    form[kHideHelpButton].fontBold = kBoldFont;
    form[kHelpText].caption = kHelpLines;
    form[kExpendituresPage].visible = false;
    form[kProjResourcesDoneMenu].caption = "Done";
    form[kWhatsThisMenu].caption = "What's This?";
    form[ButtonName(kResourcesPageButton)].fontBold = kBoldFont;
    // The dialog starts on the resources page, with the same tab order ShowPage(true) sets.
    for (auto& [name, control] : form.controls) control.tabStop = false;
    const char* boxes[] = {kResourceNameBox, kResourceCostBox, kResourceMaxBox};
    int order = 1;
    for (const char* box : boxes) form[box].tabStop = true, form[box].tabIndex = order++;
}

void CentreOnScreen(FormState& form)
{
    Services& services = CurrentServices();
    // Clamped at 0, so a form larger than the screen starts at the top-left corner. Example: a
    // screen 15360 twips wide and a form 7770 wide give left 3795.
    form.left = std::max(0, (services.ScreenWidthTwips() - form.width) / 2);
    form.top = std::max(0, (services.ScreenHeightTwips() - form.height) / 2);
}

}  // namespace

std::string ProjectResourceRow(int position)
{
    // position is 1-based like the records; callers pass 1 through the count.
    const ResourceRecord& entry = g_Resources[position];
    std::string row(kRowWidth, ' ');
    PutTextAt(row, FixedText(entry.Name, kResourceNameWidth), 1);
    PutTextAt(row, " | ", 34);
    // The name is padded to kResourceNameWidth from position 1 and the separator is at 34. The
    // cost ends at 46, or at 44 when there are more than 10 resources, and Max ends at 55.
    PutTextEndingAt(row, MoneyRecordText(entry.Cost), g_ResourceCount > 10 ? 44 : 46);
    PutTextEndingAt(row, MaxText(entry.Quantity), 55);
    return row;
}

std::string CommonExpenditureRow(int position)
{
    const ResourceRecord& entry = g_CommonExpenditures[position];
    std::string row(kRowWidth, ' ');
    PutTextAt(row, FixedText(entry.Name, kResourceNameWidth), 1);
    PutTextAt(row, " | ", 41);
    // Same layout for expenditures: separator at 41, cost ending at 55, or at 53 when there are
    // more than 10 entries.
    PutTextEndingAt(row, MoneyRecordText(entry.Cost), g_ExpenditureCount > 10 ? 53 : 55);
    return row;
}

void OpenProjectResourcesDialog(const std::string& callerKey)
{
    // The form's absence is checked before Dialog() asks for it, so only the first opening centres
    // it.
    bool firstUse = FindForm(kProjResourcesForm) == nullptr;
    FormState& dialog = Dialog();
    ApplyHelpLayout();
    if (firstUse) CentreOnScreen(dialog);
    g_ProjResourcesCaller = callerKey;
    FillProjectResourceList();
    RefreshCommonExpenditureList();
    ShowChildWindow(kProjResourcesForm, {kTaskResourcesForm});
    FocusFirstBox();
}

void FillProjectResourceList() { FillList(kResourceList, EntryKind::Resource, {kResourceNameBox, kResourceCostBox, kResourceMaxBox}); }

void RefreshCommonExpenditureList()
{
    FillList(kExpenditureList, EntryKind::Expenditure, {kExpenditureNameBox, kExpenditureCostBox});
}

void AddProjectResource()
{
    FormState& dialog = Dialog();
    bool nameInUse = false;
    TypedEntry typed{dialog[kResourceNameBox].text, dialog[kResourceCostBox].text, dialog[kResourceMaxBox].text};
    // A failed add because the name is already in use empties the name box; any other failure
    // leaves the boxes as typed.
    if (AddListEntry(EntryKind::Resource, typed, &nameInUse)) ShowChangedList(EntryKind::Resource);
    else if (nameInUse) dialog[kResourceNameBox].text.clear();
}

void AddCommonExpenditure()
{
    FormState& dialog = Dialog();
    bool nameInUse = false;
    // Expenditures carry no quantity, so the third field is empty.
    TypedEntry typed{dialog[kExpenditureNameBox].text, dialog[kExpenditureCostBox].text, ""};
    if (AddListEntry(EntryKind::Expenditure, typed, &nameInUse)) ShowChangedList(EntryKind::Expenditure);
    else if (nameInUse) dialog[kExpenditureNameBox].text.clear();
}

void EditProjectResource(int16_t position)
{
    FormState& dialog = Dialog();
    TypedEntry typed{dialog[kResourceNameBox].text, dialog[kResourceCostBox].text, dialog[kResourceMaxBox].text};
    if (ChangeListEntry(EntryKind::Resource, position, typed)) ShowChangedList(EntryKind::Resource);
}

void EditCommonExpenditure(int16_t position)
{
    FormState& dialog = Dialog();
    TypedEntry typed{dialog[kExpenditureNameBox].text, dialog[kExpenditureCostBox].text, ""};
    if (ChangeListEntry(EntryKind::Expenditure, position, typed)) ShowChangedList(EntryKind::Expenditure);
}

void DeleteProjectResource()
{
    int selected = Dialog()[kResourceList].listIndex;
    // Nothing happens without a selected row, or when the list is empty.
    if (selected < 0 || g_ResourceCount < 1) return;
    DeleteListEntry(EntryKind::Resource, selected + 1);
    ShowChangedList(EntryKind::Resource);
}

void DeleteCommonExpenditure()
{
    int selected = Dialog()[kExpenditureList].listIndex;
    if (selected < 0 || g_ExpenditureCount < 1) return;
    DeleteListEntry(EntryKind::Expenditure, selected + 1);
    ShowChangedList(EntryKind::Expenditure);
}

void CloseProjectResourcesDialog()
{
    // Changes are propagated only when closing from the resources page, and a positive count marks
    // the project changed.
    if (ShowsResourcesPage() && PropagateResourceListChange() > 0) g_ProjectDirty = -1;
    HideChildWindow(kProjResourcesForm);
    RefreshResourceLists();
    // The list file is written with false as the first argument, unlike Save, which passes true.
    WriteOpenProjectList(false, kDialogTitle);
}

void RegisterProjectResourcesDialog()
{
    RegisterFormDesign(kProjResourcesForm, DesignProjectResourcesDialog);
    const std::string form = kProjResourcesForm;
    // One handler serves every list button, dispatched by the clicked button's index.
    SetEventHandler(form, kListButtons, EventKind::Click, [](ControlEvent& e) { ClickButton(e.index); });
    SetEventHandler(form, kProjResourcesDoneMenu, EventKind::Click, [](ControlEvent&) { CloseProjectResourcesDialog(); });
    SetEventHandler(form, kHideHelpButton, EventKind::Click, [](ControlEvent&) { SetHelpShown(false); });
    SetEventHandler(form, kWhatsThisMenu, EventKind::Click, [](ControlEvent&) { SetHelpShown(true); });
    SetEventHandler(form, kResourceList, EventKind::Click, [](ControlEvent&) { SelectResourceRow(); });
    SetEventHandler(form, kExpenditureList, EventKind::Click, [](ControlEvent&) { SelectExpenditureRow(); });
    for (const char* box : {kResourceNameBox, kResourceCostBox, kResourceMaxBox})
        SetEventHandler(form, box, EventKind::KeyUp, [box](ControlEvent& e) {
            // Enter is acted on at key release, not key press.
            if (e.keyCode == kKeyReturn) EnterResourceBox(box);
        });
    for (const char* box : {kExpenditureNameBox, kExpenditureCostBox})
        SetEventHandler(form, box, EventKind::KeyUp, [box](ControlEvent& e) {
            if (e.keyCode == kKeyReturn) EnterExpenditureBox(box);
        });
    for (const char* box : {kResourceCostBox, kResourceMaxBox})
        SetEventHandler(form, box, EventKind::GotFocus, [box](ControlEvent&) { PutCaretAtEnd(box); });
    // A close by the window frame, where the desktop offers one, is Done.
    SetEventHandler(form, "", EventKind::QueryUnload, [](ControlEvent& e) {
        // A close at program end goes ahead without the Done steps; every other close is cancelled
        // and replaced by Done.
        if (e.unloadMode == kUnloadByProgramEnd) return;
        e.cancel = true;
        CloseProjectResourcesDialog();
    });
}

}  // namespace tw
