/*
 * Builds and runs the Task Costs dialog, where the current task's headcount resources and
 * expenditures are assigned, changed and removed, beside a summary of its costs and earned value.
 * ShowTaskCostsDialog fills the two drop-downs from the project's resource and common-expenditure
 * lists. It fills the two assigned lists from the task's slots in g_SubprojectFiles.resources,
 * which are read and written through AssignmentFields. Each add, change or delete edits those
 * slots and then calls ListTaskResources, which refills both assigned lists, clears the entry
 * boxes and recomputes the summary. The Define button opens the Project Resources dialog with this
 * form as its caller. Done hides the dialog, re-enables the visible main and Timeline windows and
 * runs the closed hook.
 */
#include "costwindows/TaskCostsDialog.h"

#include "app/WindowNames.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "costs/ResourcePropagation.h"
#include "costwindows/CostControls.h"
#include "costwindows/CostListRows.h"
#include "costwindows/ProjectResourcesDialog.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Row widths in characters: 45 for assigned-list rows and 35 for resource drop-down rows. The row
// builders below place text at 1-based character positions within these widths.
constexpr int kListRowWidth = 45;
constexpr int kChoiceRowWidth = 35;
// Checked only when a resource is added, in AssignResourceToTask.
constexpr int kMostResourcesPerTask = 50;
// Adding a resource allows at most 1000; editing an existing slot only refuses values above 10,000
// (RefusesLargeQuantity).
constexpr double kMostAddedQuantity = 1000;
constexpr double kMostQuantity = 10000;
constexpr int kRightAligned = 1;
constexpr long kWhite = 0xFFFFFF;

// Sizes are in the same units as the form's width, which CentreOnScreen compares with the screen
// size in twips.
constexpr DesignedControl kDialogControls[] = {
    // name, left, top, width, height, caption (children relative to their picture box)
    {kTaskResourcesPanel, 120, 60, 5955, 2595, ""},
    {kResourcesHeading, 120, 60, 2295, 255, "Headcount Resources ;"},
    {kTaskButtonNames[kAddResourceButton], 2520, 60, 915, 255, "Add"},
    {kTaskButtonNames[kRemoveResourceButton], 3480, 60, 915, 255, "Delete"},
    {kTaskButtonNames[kDefineListsButton], 4560, 60, 915, 255, "Define"},
    {kResourceQtyCaption, 60, 360, 900, 255, "Qty"},
    {kResourceDescriptionCaption, 1065, 360, 1935, 255, "Description"},
    {kResourceRateCaption, 4200, 360, 1095, 255, "Cost/Hour"},
    {kResourceQtyBox, 60, 600, 900, 315, ""},
    {kResourceChoice, 1065, 600, 4410, 315, ""},
    {kAssignedResources, 60, 1020, 5415, 1425, ""},
    {kTaskExpendituresPanel, 120, 2700, 5955, 2115, ""},
    {kExpendituresHeading, 60, 60, 2415, 255, "Expenditures ;"},
    {kTaskButtonNames[kAddExpenditureButton], 2580, 60, 915, 255, "Add"},
    {kTaskButtonNames[kRemoveExpenditureButton], 3540, 60, 915, 255, "Delete"},
    {kExpenditureQtyCaption, 60, 360, 900, 255, "Qty"},
    {kExpenditureDescriptionCaption, 1065, 360, 1935, 255, "Description"},
    {kCostEachCaption, 4140, 360, 1395, 255, "Cost Each"},
    {kExpenditureQtyBox, 60, 600, 900, 315, ""},
    {kExpenditureChoice, 1065, 600, 3030, 315, ""},
    {kExpenditureCostEach, 4140, 600, 1395, 315, ""},
    {kAssignedExpenditures, 60, 960, 5475, 1035, ""},
    {kExpenditureSpareBox, 60, 2220, 615, 315, ""},
    {kTaskSummaryPanel, 6180, 60, 2715, 2835, ""},
    {kSummaryHeading, 180, 60, 1335, 255, "Summary ;"},
    {kHeadcountCountCaption, 60, 390, 1275, 255, "Headcount # :"},
    {kHeadcountCostCaption, 60, 750, 1275, 255, "Headcount :"},
    {kExpenditureTotalCaption, 60, 1110, 1275, 255, "Expenditure :"},
    {kTaskTotalCaption, 60, 1470, 1275, 255, "Total Task :"},
    {kPercentCompleteCaption, 60, 2010, 1275, 255, "% Complete :"},
    {kEarnedValueCaption, 60, 2430, 1275, 255, "Earned Value :"},
    {kHeadcountTotal, 1380, 360, 1275, 315, ""},
    {kResourceCostTotal, 1380, 720, 1275, 315, ""},
    {kExpenditureCostTotal, 1380, 1080, 1275, 315, ""},
    {kTaskCostTotal, 1380, 1440, 1275, 315, ""},
    {kPercentCompleteBox, 1380, 1980, 1275, 315, ""},
    {kEarnedValue, 1380, 2400, 1275, 315, ""},
    {kTaskDoneButton, 6960, 4080, 1155, 375, "Done"},
    {kTaskCancelButton, 6960, 4500, 1155, 375, "Cancel"},
};

// The rows are padded to fixed character positions, so these controls take the list font for their
// columns to line up.
constexpr const char* kFixedPitchControls[] = {kResourceQtyBox, kResourceChoice, kAssignedResources, kExpenditureQtyBox, kExpenditureChoice, kExpenditureCostEach, kAssignedExpenditures};
// The read-only summary figures are right-aligned on white; the editable percent box gets only the
// alignment.
constexpr const char* kSummaryBoxes[] = {kHeadcountTotal, kResourceCostTotal, kExpenditureCostTotal, kTaskCostTotal, kEarnedValue};
// Shown in the resource drop-down while the resource list is empty; ListTaskResources leaves it in
// place in that case.
constexpr const char* kNoResourceListText = "Click 'Define' to Create Resource List";

FormState& Dialog() { return Form(kTaskResourcesForm); }
ControlState& Box(const char* name) { return Dialog()[name]; }
// Each call builds a fresh view over the task's slots, so edits made through one view are read
// back by the next call.
AssignmentFields AssignmentsOf(int16_t task) { return AssignmentFields(g_SubprojectFiles.resources, task); }

std::string NumberText(double value) { return Trim(StrSingle(static_cast<float>(value))); }

// Returns void so that callers can write "return Refuse(...)" to refuse and leave in one step.
void Refuse(const std::string& prompt, const char* title, const char* boxToClear = nullptr)
{
    ShowMessage(prompt, kOkOnly, title);
    if (boxToClear) Box(boxToClear).text.clear();
}

bool IsTaskValid(int16_t task) { return task >= 1 && task <= g_TaskCount; }

// The quantity boxes above 10,000 (either sign) are refused before any edit.
bool RefusesLargeQuantity(const char* box)
{
    // fabs catches both signs: 12000 or -12000 shows "Qty Cannot Exceed = 10,000" titled "Error",
    // clears the box and returns true.
    if (std::fabs(Val(Box(box).text)) <= kMostQuantity) return false;
    Refuse("Qty Cannot Exceed = 10,000", "Error", box);
    return true;
}

// Lists the task's entries of one kind, none selected.
void FillAssignedList(int16_t task, EntryKind kind, const char* assignedList, std::string (*rowText)(int16_t, int))
{
    ControlState& list = Box(assignedList);
    list.items.clear();
    list.listIndex = -1;
    int count = AssignmentsOf(task).Count(kind);
    for (int k = 1; k <= count; ++k) list.items.push_back(rowText(task, k));
}

void FillAssignedResources(int16_t task)
{
    FillAssignedList(task, EntryKind::Resource, kAssignedResources, TaskResourceRow);
}

void FillAssignedExpenditures(int16_t task)
{
    FillAssignedList(task, EntryKind::Expenditure, kAssignedExpenditures, TaskExpenditureRow);
}

void ShowSummary(int16_t task)
{
    double resources = TaskResourceCost(task);
    double expenditures = TaskExpenditureCost(task);
    // GetPercentComplete reads the stored percent from the subproject files, not the box.
    int16_t percent = GetPercentComplete(g_SubprojectFiles, task);
    Box(kHeadcountTotal).caption = Trim(Str(TaskHeadcountTotal(task)));
    Box(kResourceCostTotal).caption = FormatCurrencyAmount(resources, -1);
    Box(kExpenditureCostTotal).caption = FormatCurrencyAmount(expenditures, -1);
    Box(kTaskCostTotal).caption = FormatCurrencyAmount(resources + expenditures, -1);
    Box(kPercentCompleteBox).text = std::to_string(percent);
    // Earned value is the task total scaled by the percent: resources 1200 plus expenditures 300
    // at 40 percent gives 1500 × 40 / 100 = 600.
    Box(kEarnedValue).caption = FormatCurrencyAmount((resources + expenditures) * percent / 100, 0);
}

void FocusIfEnabled(const char* box)
{
    if (Box(box).enabled) SetFocusTo(kTaskResourcesForm, box);
}

// Removes the entry selected in the assigned list from the task's slots; the
// lists then show the current task's entries again.
void RemoveSelectedEntry(int16_t task, EntryKind kind, const char* quantityBox, const char* assignedList,
                         const char* noSelection)
{
    // A quantity above the limit left in the box blocks the delete as well, and the box is
    // cleared.
    if (RefusesLargeQuantity(quantityBox)) return;
    int row = Box(assignedList).listIndex;
    // With no row selected the user is told, under an empty title.
    if (row < 0) return Refuse(noSelection, "");
    if (!IsTaskValid(task)) return;
    AssignmentFields record = AssignmentsOf(task);
    // row is 0-based and RemoveEntry takes 1-based positions; a row at or beyond the count does
    // nothing.
    if (row >= record.Count(kind)) return;
    record.RemoveEntry(kind, row + 1);
    ListTaskResources(g_CurrentTask);
}

// Takes the chosen list resource into slot k with the typed headcount: the
// typed figure is the load as it stands (usage mode 0), and the slot carries
// the list entry's identity.
void PutChosenResource(AssignmentFields& record, int k, const ResourceRecord& chosen, float headcount)
{
    // The list entry is copied and only the copy's name is padded to kResourceNameWidth, so
    // g_Resources stays as it is.
    ResourceRecord copy = chosen;
    copy.Name = FixedText(chosen.Name, kResourceNameWidth);
    record.SetEntry(EntryKind::Resource, k, copy);
    // The typed headcount is stored as both the load and the quantity, with usage mode 0.
    record.SetLoad(k, headcount);
    record.SetQuantity(k, headcount);
    record.SetMode(k, 0);
}

int ChosenResource()
{
    int chosen = Box(kResourceChoice).listIndex;
    // The 0-based drop-down index becomes a 1-based g_Resources position: index 2 gives 3. No
    // selection, or an index past the count, gives 0.
    return chosen >= 0 && chosen < g_ResourceCount ? chosen + 1 : 0;
}

ResourceRecord TypedExpenditure()
{
    ResourceRecord entry;
    entry.Quantity = static_cast<float>(Val(Box(kExpenditureQtyBox).text));
    entry.Name = FixedText(Box(kExpenditureChoice).text, kResourceNameWidth);
    std::string cost = Box(kExpenditureCostEach).text;
    entry.Cost = CleanNumericText(cost);
    return entry;
}

void ChooseResourceEntry()
{
    if (ChosenResource() == 0) return;
    ControlState& quantity = Box(kResourceQtyBox);
    // A resource picked with the quantity box blank starts at a headcount of 1.
    if (Trim(quantity.text).empty()) quantity.text = "1";
    // Clearing the assigned selection makes Enter add the pick rather than change a slot
    // (EnterResource).
    Box(kAssignedResources).listIndex = -1;
}

void ChooseExpenditureEntry()
{
    ControlState& choice = Box(kExpenditureChoice);
    // Typed text leaves listIndex at -1, so only a real pick from the list fills the boxes.
    if (choice.listIndex < 0 || choice.listIndex >= g_ExpenditureCount) return;
    choice.text = choice.items[choice.listIndex];
    Box(kExpenditureQtyBox).text = "1";
    Box(kAssignedExpenditures).listIndex = -1;
    // g_CommonExpenditures is 1-based, hence listIndex + 1.
    Box(kExpenditureCostEach).text = MoneyRecordText(g_CommonExpenditures[choice.listIndex + 1].Cost);
    SetFocusTo(kTaskResourcesForm, kExpenditureQtyBox);
}

// The row selected in an assigned list, 0-based; -1 where it names none of the
// current task's entries of that kind.
int SelectedAssignedRow(EntryKind kind, const char* assignedList)
{
    int row = Box(assignedList).listIndex;
    if (!IsTaskValid(g_CurrentTask) || row < 0) return -1;
    // A selection left from a longer list, past the task's current count, counts as none.
    return row < AssignmentsOf(g_CurrentTask).Count(kind) ? row : -1;
}

// A row of the assigned resources: its slot's list entry chosen in the drop-down.
void SelectAssignedResource()
{
    int row = SelectedAssignedRow(EntryKind::Resource, kAssignedResources);
    if (row < 0) return;
    AssignmentFields record = AssignmentsOf(g_CurrentTask);
    // Matching is by lower-cased EntryKey. The loop does not stop at a match, so when two list
    // entries match, the last one is chosen.
    const std::string key = LowerCase(EntryKey(record.Name(EntryKind::Resource, row + 1)));
    int found = 0;
    for (int i = 1; i <= g_ResourceCount; ++i)
        if (LowerCase(EntryKey(g_Resources[i].Name)) == key) found = i;
    // A slot whose resource is no longer in the list leaves the boxes unchanged; focus still moves
    // to the quantity.
    if (found > 0) {
        Box(kResourceQtyBox).text = NumberText(record.Load(row + 1));
        Box(kResourceChoice).listIndex = found - 1;
        Box(kResourceChoice).text = Box(kResourceChoice).items[found - 1];
    }
    SetFocusTo(kTaskResourcesForm, kResourceQtyBox);
}

void SelectAssignedExpenditure()
{
    int row = SelectedAssignedRow(EntryKind::Expenditure, kAssignedExpenditures);
    if (row < 0) return;
    AssignmentFields record = AssignmentsOf(g_CurrentTask);
    ResourceRecord entry = record.Entry(EntryKind::Expenditure, row + 1);
    Box(kExpenditureQtyBox).text = NumberText(entry.Quantity);
    ControlState& choice = Box(kExpenditureChoice);
    choice.text = FixedText(entry.Name, kResourceNameWidth);
    // The caret goes to the end of the padded name with its trailing spaces ignored.
    choice.selStart = static_cast<int>(TrimRight(choice.text).size());
    Box(kExpenditureCostEach).text = MoneyDigitsText(entry.Cost);
    SetFocusTo(kTaskResourcesForm, kExpenditureQtyBox);
}

void EnterResource()
{
    // Enter changes the selected slot only when a headcount is typed and an assigned row is
    // selected; otherwise it tries an add.
    if (!Trim(Box(kResourceQtyBox).text).empty() && Box(kAssignedResources).listIndex >= 0)
        UpdateTaskResource(g_CurrentTask);
    else
        AssignResourceToTask(g_CurrentTask);
}

void EnterExpenditure()
{
    if (Box(kAssignedExpenditures).listIndex >= 0) UpdateTaskExpenditure(g_CurrentTask);
    else AddTaskExpenditure(g_CurrentTask);
}

void OpenDefine()
{
    // The caller is recorded before opening, so the Project Resources dialog's Done hands control
    // back to this form.
    g_CallerForm = kTaskResourcesForm;
    OpenProjectResourcesDialog(kTaskResourcesForm);
}

void ClickButton(int index)
{
    switch (index) {
    case kAddResourceButton: AssignResourceToTask(g_CurrentTask); break;
    case kRemoveResourceButton: RemoveTaskResource(); break;
    case kDefineListsButton: OpenDefine(); break;
    case kAddExpenditureButton: AddTaskExpenditure(g_CurrentTask); break;
    case kRemoveExpenditureButton: DeleteTaskExpenditure(g_CurrentTask); break;
    default: break;
    }
}

// Tab moves between the expenditure boxes: Qty, Description, Cost Each, Qty.
void TabTo(ControlEvent& e, const char* next)
{
    if (e.keyCode != kKeyTab) return;
    // Zeroing the key code consumes the Tab, so the move to the next box here is the only effect
    // of the key.
    e.keyCode = 0;
    ControlState& box = Box(next);
    box.selStart = static_cast<int>(TrimRight(box.text).size());
    box.selLength = 0;
    SetFocusTo(kTaskResourcesForm, next);
}

void DesignTaskCostsDialog(FormState& form)
{
    form.caption = "Task Costs";
    form.width = 9015;
    form.height = 4935;
    form.controlBox = false;   // Done is the way out
    form.closeControls = {kTaskDoneButton};
    PlaceDesignedControls(form, kDialogControls);
    UseListFont(form, kFixedPitchControls);
    for (const char* name : kSummaryBoxes) {
        form[name].alignment = kRightAligned;
        form[name].backColor = kWhite;
    }
    form[kPercentCompleteBox].alignment = kRightAligned;
    form[kResourceChoice].toolTip = "Select a resource from drop-down list.";
    form[kExpenditureChoice].toolTip = "Selecxt an Expenditure from drop-down list, or type one here.";
    form[kPercentCompleteBox].toolTip = "Enter a % Complete (from 1-100, no % sign) for this task";
    form[kExpenditureSpareBox].visible = false;
    form[kTaskCancelButton].visible = false;
    // Every control leaves the tab order; Tab among the expenditure boxes is handled only by
    // TabTo.
    for (auto& [name, control] : form.controls) control.tabStop = false;
}

void CentreOnScreen(FormState& form)
{
    Services& services = CurrentServices();
    // Centred by integer division and kept on screen: a 15360-wide screen with this 9015-wide form
    // gives left = 6345 / 2 = 3172; a form wider than the screen sits at 0.
    form.left = std::max(0, (services.ScreenWidthTwips() - form.width) / 2);
    form.top = std::max(0, (services.ScreenHeightTwips() - form.height) / 2);
}

}  // namespace

std::string TaskResourceRow(int16_t task, int k)
{
    AssignmentFields record = AssignmentsOf(task);
    std::string row(kListRowWidth, ' ');
    // Load right-aligned in 5 characters from column 1, then the resource key cut to 27 characters
    // from column 7.
    PutTextAt(row, FormatRightAligned(NumberText(record.Load(k)), 5), 1);
    PutTextAt(row, EntryKey(record.Name(EntryKind::Resource, k)).substr(0, 27), 7);
    // The cost ends at column 44, or at 42 once the task has more than 6 resources: with 7
    // resources it ends at 42.
    int last = record.Count(EntryKind::Resource) > 6 ? 42 : 44;
    PutTextEndingAt(row, MoneyRecordText(record.Entry(EntryKind::Resource, k).Cost), last);
    return row;
}

std::string TaskExpenditureRow(int16_t task, int k)
{
    AssignmentFields record = AssignmentsOf(task);
    ResourceRecord entry = record.Entry(EntryKind::Expenditure, k);
    std::string row(kListRowWidth, ' ');
    PutTextAt(row, FormatRightAligned(NumberText(entry.Quantity), 5), 1);
    PutTextAt(row, FixedText(entry.Name, kResourceNameWidth).substr(0, 20), 7);
    // Same rule as for resources, but the switch to 42 comes after 4 expenditures.
    int last = record.Count(EntryKind::Expenditure) > 4 ? 42 : 44;
    PutTextEndingAt(row, MoneyRecordText(entry.Cost), last);
    return row;
}

std::string ResourceChoiceRow(int position)
{
    const ResourceRecord& entry = g_Resources[position];
    std::string row(kChoiceRowWidth, ' ');
    PutTextAt(row, FixedText(entry.Name, kResourceNameWidth).substr(0, 20), 1);
    PutTextAt(row, " | ", 21);
    // The cost ends at column 34, or at 32 once the list holds more than 10 resources; position is
    // 1-based into g_Resources.
    PutTextEndingAt(row, MoneyRecordText(entry.Cost), g_ResourceCount > 10 ? 32 : 34);
    return row;
}

void ShowTaskCostsDialog(const std::string& taskIdText)
{
    if (!IsTaskValid(g_CurrentTask)) return;
    // The form exists only after its first use, so it is centred only on the first opening and
    // later openings keep its position.
    bool firstUse = FindForm(kTaskResourcesForm) == nullptr;
    FormState& dialog = Dialog();
    if (firstUse) CentreOnScreen(dialog);
    dialog.caption = "Costs : Task # " + taskIdText + " - " + Trim(GetTask(g_SubprojectFiles, g_CurrentTask).Name);
    // Marks the main window as the caller before the lists are filled and the dialog is shown.
    g_TaskResourcesCaller = kMainCaller;
    RefreshResourceLists();
    ShowChildWindow(kTaskResourcesForm, {kMainForm});
    // The project is flagged as changed as soon as the dialog opens.
    g_ProjectDirty = -1;
}

void RefreshResourceLists()
{
    FillTaskResourceCombo();
    FillTaskExpenditureCombo();
    ListTaskResources(g_CurrentTask);
}

void FillTaskResourceCombo()
{
    Box(kResourceQtyBox).text.clear();
    ControlState& choice = Box(kResourceChoice);
    choice.items.clear();
    choice.listIndex = -1;
    // Without resources the drop-down shows the Define hint instead of being blank.
    choice.text = g_ResourceCount == 0 ? kNoResourceListText : "";
    for (int i = 1; i <= g_ResourceCount; ++i) choice.items.push_back(ResourceChoiceRow(i));
}

void FillTaskExpenditureCombo()
{
    Box(kExpenditureQtyBox).text.clear();
    ControlState& choice = Box(kExpenditureChoice);
    choice.items.clear();
    choice.listIndex = -1;
    choice.text.clear();
    for (int i = 1; i <= g_ExpenditureCount; ++i)
        choice.items.push_back(FixedText(g_CommonExpenditures[i].Name, kResourceNameWidth) + "     ");
}

void ListTaskResources(int16_t task)
{
    if (!IsTaskValid(task)) return;
    FillAssignedResources(task);
    FillAssignedExpenditures(task);
    Box(kExpenditureQtyBox).text.clear();
    Box(kExpenditureChoice).text.clear();
    Box(kExpenditureCostEach).text.clear();
    Box(kResourceQtyBox).text.clear();
    Box(kResourceChoice).listIndex = -1;
    // The Define hint is cleared only when there are resources to choose from.
    if (g_ResourceCount > 0) Box(kResourceChoice).text.clear();
    ShowSummary(task);
}

void AssignResourceToTask(int16_t task)
{
    int chosen = ChosenResource();
    // Checks run in this order: a resource picked, a quantity above 0, then at most 1000; a bad
    // quantity also clears the box.
    if (chosen == 0) return Refuse("Must Select A Resource From Drop-Down List", "");
    double quantity = Val(Box(kResourceQtyBox).text);
    if (quantity <= 0) return Refuse("Resource must have a non-zero quantity", "", kResourceQtyBox);
    if (quantity > kMostAddedQuantity) return Refuse("Qty Cannot Exceed = 1000", "Error", kResourceQtyBox);
    // With an assigned row selected, the add does nothing, so a selected slot is never duplicated
    // by this path.
    if (Box(kAssignedResources).listIndex >= 0 || !IsTaskValid(task)) return;
    AssignmentFields record = AssignmentsOf(task);
    int count = record.Count(EntryKind::Resource);
    // At 50 resources the warning replaces the add, but the lists are still refilled and the
    // subproject stored.
    if (count >= kMostResourcesPerTask) {
        Refuse("Cannot Exceed 50 Resources Per One Task.", "Warning");
    } else {
        PutChosenResource(record, count + 1, g_Resources[chosen], static_cast<float>(quantity));
        record.SetCount(EntryKind::Resource, count + 1);
    }
    ListTaskResources(task);
    // Writes the current subproject back so the new assignment is kept.
    StoreSubproject(g_CurrentSubproject);
}

void RemoveTaskResource()
{
    RemoveSelectedEntry(g_CurrentTask, EntryKind::Resource, kResourceQtyBox, kAssignedResources,
                        "Must Click/Select A Resource from List of Assigned Resources.");
}

void UpdateTaskResource(int16_t task)
{
    if (RefusesLargeQuantity(kResourceQtyBox)) return;
    int chosen = ChosenResource();
    if (Trim(Box(kResourceQtyBox).text).empty() || chosen == 0 || !IsTaskValid(task)) return;
    double quantity = Val(Box(kResourceQtyBox).text);
    if (quantity <= 0) return Refuse("Resource must have a non-zero quantity", "", kResourceQtyBox);
    AssignmentFields record = AssignmentsOf(task);
    // listIndex is 0-based, slot numbers 1-based; a stale selection past the count is ignored.
    int k = Box(kAssignedResources).listIndex + 1;
    if (k < 1 || k > record.Count(EntryKind::Resource)) return;
    ResourceRecord slot = record.Entry(EntryKind::Resource, k);
    ResourceRecord replacement = g_Resources[chosen];
    replacement.Quantity = slot.Quantity;
    PutChosenResource(record, k, replacement, static_cast<float>(quantity));
    Box(kAssignedExpenditures).items.clear();
    ListTaskResources(task);
    FocusIfEnabled(kExpenditureQtyBox);
}

void AddTaskExpenditure(int16_t task)
{
    if (RefusesLargeQuantity(kExpenditureQtyBox)) return;
    if (Box(kAssignedExpenditures).listIndex >= 0) return;
    // Val gives 0 for blank or non-numeric text, so both count as no quantity.
    if (Val(Box(kExpenditureQtyBox).text) == 0) return Refuse("Must Enter a Quantity", "Warning");
    if (Box(kExpenditureChoice).text.empty()) return Refuse("Must Enter a Description", "Warning");
    if (Box(kExpenditureCostEach).text.empty()) return Refuse("Must Enter a Cost", "Warning");
    if (!IsTaskValid(task)) return;
    AssignmentFields record = AssignmentsOf(task);
    int count = record.Count(EntryKind::Expenditure);
    // The per-task expenditure limit is the global g_MaxExpendituresPerTask. At the limit, the
    // assigned list is refilled and nothing is added.
    if (count >= g_MaxExpendituresPerTask) {
        Refuse("Max Expenditures Per Task = " + std::to_string(g_MaxExpendituresPerTask), "Warning");
        FillAssignedExpenditures(task);
        return;
    }
    // The entry is built from the three boxes; CleanNumericText turns the typed cost into the
    // stored cost.
    record.SetEntry(EntryKind::Expenditure, count + 1, TypedExpenditure());
    record.SetCount(EntryKind::Expenditure, count + 1);
    ListTaskResources(task);
    FocusIfEnabled(kExpenditureQtyBox);
}

void DeleteTaskExpenditure(int16_t task)
{
    RemoveSelectedEntry(task, EntryKind::Expenditure, kExpenditureQtyBox, kAssignedExpenditures,
                        "No Expenditure selected.\r\nOne must be selected from the assigned list.");
}

void UpdateTaskExpenditure(int16_t task)
{
    if (RefusesLargeQuantity(kExpenditureQtyBox)) return;
    // Any blank box, or an invalid task, leaves the slot unchanged without a message.
    if (Box(kExpenditureQtyBox).text.empty() || Box(kExpenditureChoice).text.empty() ||
        Box(kExpenditureCostEach).text.empty() || !IsTaskValid(task))
        return;
    AssignmentFields record = AssignmentsOf(task);
    int k = Box(kAssignedExpenditures).listIndex + 1;
    if (k < 1 || k > record.Count(EntryKind::Expenditure)) return;
    record.SetEntry(EntryKind::Expenditure, k, TypedExpenditure());
    Box(kAssignedExpenditures).items.clear();
    ListTaskResources(task);
    FocusIfEnabled(kExpenditureQtyBox);
}

void CommitPercentComplete()
{
    if (!IsTaskValid(g_CurrentTask)) return;
    std::string typed = Trim(Box(kPercentCompleteBox).text);
    // A trailing percent sign is dropped: "45 %" becomes "45".
    if (!typed.empty() && typed.back() == '%') typed = Trim(typed.substr(0, typed.size() - 1));
    // A box that holds no number keeps the stored percent (the refill shows it again).
    bool isNumber = !typed.empty() && typed.find_first_of("0123456789") != std::string::npos;
    if (isNumber) {
        // The value is floored and kept within 0 to 100: "37.9" stores 37, "150" stores 100, "-5"
        // stores 0.
        double percent = std::clamp(std::floor(Val(typed)), 0.0, 100.0);
        PutPercentComplete(g_SubprojectFiles, g_CurrentTask, static_cast<int16_t>(percent));
    }
    // The refill redisplays the stored percent and the earned value that follows from it.
    ListTaskResources(g_CurrentTask);
}

void CloseTaskCostsDialog()
{
    HideChildWindow(kTaskResourcesForm);
    // Only windows that exist and are visible are re-enabled and given focus.
    for (const char* window : {kMainForm, kTimelineForm}) {
        const FormState* form = FindForm(window);
        if (!form || !form->visible) continue;
        Form(window).enabled = true;
        SetFocusTo(window, "");
    }
    CurrentServices().RunHook(kTaskCostsClosedHook);
}

void RegisterTaskCostsDialog()
{
    RegisterFormDesign(kTaskResourcesForm, DesignTaskCostsDialog);
    const std::string form = kTaskResourcesForm;
    SetEventHandler(form, kTaskButtons, EventKind::Click, [](ControlEvent& e) { ClickButton(e.index); });
    SetEventHandler(form, kTaskDoneButton, EventKind::Click, [](ControlEvent&) { CloseTaskCostsDialog(); });
    SetEventHandler(form, kResourceChoice, EventKind::Click, [](ControlEvent&) { ChooseResourceEntry(); });
    SetEventHandler(form, kExpenditureChoice, EventKind::Click, [](ControlEvent&) { ChooseExpenditureEntry(); });
    SetEventHandler(form, kAssignedResources, EventKind::Click, [](ControlEvent&) { SelectAssignedResource(); });
    SetEventHandler(form, kAssignedExpenditures, EventKind::Click, [](ControlEvent&) { SelectAssignedExpenditure(); });
    for (const char* box : {kResourceChoice, kResourceQtyBox})
        SetEventHandler(form, box, EventKind::KeyUp, [](ControlEvent& e) {
            if (e.keyCode == kKeyReturn) EnterResource();
        });
    for (const char* box : {kExpenditureChoice, kExpenditureQtyBox, kExpenditureSpareBox, kExpenditureCostEach})
        SetEventHandler(form, box, EventKind::KeyUp, [](ControlEvent& e) {
            if (e.keyCode == kKeyReturn) EnterExpenditure();
        });
    SetEventHandler(form, kExpenditureQtyBox, EventKind::KeyPress, [](ControlEvent& e) { TabTo(e, kExpenditureChoice); });
    SetEventHandler(form, kExpenditureChoice, EventKind::KeyPress, [](ControlEvent& e) { TabTo(e, kExpenditureCostEach); });
    SetEventHandler(form, kExpenditureCostEach, EventKind::KeyPress, [](ControlEvent& e) { TabTo(e, kExpenditureQtyBox); });
    SetEventHandler(form, kPercentCompleteBox, EventKind::KeyUp, [](ControlEvent& e) {
        if (e.keyCode == kKeyReturn) CommitPercentComplete();
    });
    SetEventHandler(form, kPercentCompleteBox, EventKind::LostFocus, [](ControlEvent&) { CommitPercentComplete(); });
    // A close by the window frame, where the desktop offers one, is Done.
    SetEventHandler(form, "", EventKind::QueryUnload, [](ControlEvent& e) {
        // During program end the unload goes ahead; any other close is cancelled and handled as
        // Done, so the form stays loaded for the next use.
        if (e.unloadMode == kUnloadByProgramEnd) return;
        e.cancel = true;
        CloseTaskCostsDialog();
    });
}

}  // namespace tw
