/*
 * Drives the report generator window. Loading sets up its controls, the report list, the saved
 * boxes, the date range, the margins and the tab order. The click and change handlers keep boxes,
 * preferences and globals in step, and call UpdateGeneratedReport where the report's content
 * changes. Box values saved at Done are put back at the next load once g_ReportGeneratorUsed is
 * -1. Margins, in hundredths of an inch, are kept only when MarginsFitPaper accepts them for the
 * printer's paper.
 */
#include "reports/ReportGenerator.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "start/InfoWindowControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportGeneratorDesign.h"
#include "reports/ReportFiling.h"
#include "reports/ReportGeneratorLayout.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportRefresh.h"
#include "reports/ReportRows.h"
#include "reports/TextFormat.h"
#include "reports/builders/RemindersReport.h"
#include "reports/builders/ReportBuffer.h"
#include "store/Paging.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

// FillReportList sets this to 0 while it refills the report list and to -1 once the list holds the
// scope's catalogue.
int16_t g_ReportGeneratorReady = 0;
// -1 only while RestoreSavedBoxes sets the boxes back, else 0.
int16_t g_ReportRefreshSuppressed = 0;
// Box values of the last Done, 1 for checked and 0 for clear, in box index order.
std::array<int16_t, 9> g_ReportDataOptions{};
std::array<int16_t, 8> g_ReportTaskFilters{};
std::array<int16_t, 2> g_ReportTaskScope{};
std::array<int16_t, 2> g_ReportProjectScope{};
ReportScope g_ReportScope = ReportScope::OneProject;
// -1 when Done must load the summary subproject again and make g_ReportSummaryTask the current
// task; Done sets it back to 0.
int16_t g_ReportOverSummary = 0;
int16_t g_ReportSummaryTask = 0;

namespace {

constexpr const char* kPresets[] = {"Today", "Yesterday", "Tomorrow", "This Week", "This Month"};
// PlaceWindow opens the window at the least width, and ReportGeneratorResized keeps the window at
// or above both sizes.
constexpr int kLeastWidth = 9600, kLeastHeight = 7200;   // twips

ControlState& Control(const std::string& name) { return Form(kReportForm)[name]; }
bool IsChecked(const std::string& name) { return Control(name).checked; }
std::string Box(const char* base, int index) { return ControlName(base, index); }

// Window height by screen height in twips: 10000 or more gives 9200, 7601 to 9999 gives 8400, and
// anything smaller gives 7200.
int WindowHeightFor(int screenHeight)
{
    if (screenHeight >= 10000) return 9200;
    if (screenHeight > 7600) return 8400;
    return 7200;
}

// Sets task filter boxes 0 through last inclusive.
void SetTaskFiltersEnabled(bool enabled, int last)
{
    for (int i = 0; i <= last; ++i) Control(Box(kTaskFilterBox, i)).enabled = enabled;
}

// Empty when the list index points at no item.
std::string ChosenReportName()
{
    const ControlState& list = Control(kReportList);
    if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.items.size())) return "";
    return list.items[static_cast<size_t>(list.listIndex)];
}

void FillReportList()
{
    g_ReportGeneratorReady = 0;
    ControlState& list = Control(kReportList);
    list.items.clear();
    for (const ReportCatalogueEntry& entry : ReportCatalogueOf(CurrentReportScope())) list.items.push_back(entry.name);
    list.listIndex = 0;
    list.text = list.items.front();
    g_ReportGeneratorReady = -1;
    // The current subproject is clamped into the summaries, so 5 with three summaries reads entry
    // 2.
    const ProjectSummaryRecord& current = g_ProjectSummaries[static_cast<size_t>(
        std::clamp<int>(g_CurrentSubproject, 0, static_cast<int>(g_ProjectSummaries.size()) - 1))];
    Control(kOneProjectBox).caption = CurrentReportScope() == ReportScope::ProjectList
                                          ? "Only Project '" + Trim(current.Title) + "'"
                                          : "One Project Only";
}

// A box set back to its value of the last Done acts as a click on it where the value differs.
void RestoreBox(const std::string& box, int16_t value, void (*click)(int), int index)
{
    ControlState& control = Control(box);
    // Only a saved 1 counts as checked; the box is left alone when it already matches.
    const bool checked = value == 1;
    if (control.checked == checked) return;
    control.checked = checked;
    // Data options and task filters pass no handler. The scope boxes replay their click, so the
    // other box of the pair and the filters follow.
    if (click) click(index);
}

void RestoreSavedBoxes()
{
    g_ReportRefreshSuppressed = -1;
    for (int i = 0; i < 9; ++i) RestoreBox(Box(kDataOptionBox, i), g_ReportDataOptions[static_cast<size_t>(i)], nullptr, i);
    for (int i = 0; i < 8; ++i) RestoreBox(Box(kTaskFilterBox, i), g_ReportTaskFilters[static_cast<size_t>(i)], nullptr, i);
    for (int i = 0; i < 2; ++i) RestoreBox(Box(kTaskScopeBox, i), g_ReportTaskScope[static_cast<size_t>(i)], TaskScopeClick, i);
    for (int i = 0; i < 2; ++i)
        RestoreBox(Box(kProjectScopeBox, i), g_ReportProjectScope[static_cast<size_t>(i)], ProjectScopeClick, i);
    g_ReportRefreshSuppressed = 0;
}

void SaveBoxes()
{
    // Stored as 1 or 0, the form RestoreBox reads back.
    auto value = [](const std::string& box) { return static_cast<int16_t>(IsChecked(box) ? 1 : 0); };
    for (int i = 0; i < 9; ++i) g_ReportDataOptions[static_cast<size_t>(i)] = value(Box(kDataOptionBox, i));
    for (int i = 0; i < 8; ++i) g_ReportTaskFilters[static_cast<size_t>(i)] = value(Box(kTaskFilterBox, i));
    for (int i = 0; i < 2; ++i) g_ReportTaskScope[static_cast<size_t>(i)] = value(Box(kTaskScopeBox, i));
    for (int i = 0; i < 2; ++i) g_ReportProjectScope[static_cast<size_t>(i)] = value(Box(kProjectScopeBox, i));
}

void SetUpRange()
{
    for (int i = 0; i < 3; ++i) {
        // A remind kind box is checked when its preference is -1.
        const int16_t flags[] = {g_RemindStarts, g_RemindEnds, g_RemindInProgress};
        Control(Box(kRemindKind, i)).checked = flags[i] == -1;
    }
    ControlState& presets = Control(kPresetList);
    presets.items.assign(std::begin(kPresets), std::end(kPresets));
    presets.listIndex = 0;
    presets.text = kPresets[0];
    presets.selLength = 0;
    // Starts on the preset option: this enables the preset list, disables the date boxes and
    // applies the first preset's range.
    RangeOptionClick(0);
}

// The Tab key moves only between the title, header and footer on the "Data"
// page, and through the four margins and "Show Grid Lines" on the "Layout"
// page, in this order: a page passes over the hidden boxes of the other.
void SetTabOrder(FormState& window)
{
    // Every control leaves the tab order first, so only the eight boxes below take the Tab key.
    for (auto& [name, control] : window.controls) control.tabStop = false;
    const char* boxes[] = {kReportTitleBox,      kHeaderBox,           kFooterBox,
                           kMarginShownBoxes[0], kMarginShownBoxes[1], kMarginShownBoxes[2],
                           kMarginShownBoxes[3], kGridLinesBox};
    // Tab indexes run from 1 to 8 in the order of the array.
    for (int i = 0; i < static_cast<int>(std::size(boxes)); ++i) {
        window[boxes[i]].tabStop = true;
        window[boxes[i]].tabIndex = i + 1;
    }
}

void PlaceWindow(FormState& window)
{
    window[kCoverPanel].height = 1635;
    window.width = kLeastWidth;
    // The window is centred on the screen at the least width, with a height chosen by the screen
    // height.
    window.height = WindowHeightFor(CurrentServices().ScreenHeightTwips());
    window.left = (CurrentServices().ScreenWidthTwips() - window.width) / 2;
    window.top = (CurrentServices().ScreenHeightTwips() - window.height) / 2;
}

int32_t& MarginOf(int which)
{
    // Index 0 is top, 1 bottom, 2 left and 3 right; other indexes are clamped, so 7 names the
    // right margin.
    int32_t* margins[] = {&g_MarginTop, &g_MarginBottom, &g_MarginLeft, &g_MarginRight};
    return *margins[std::clamp(which, 0, 3)];
}

void ShowMargin(int which)
{
    const int32_t value = MarginOf(which);
    // Zero-padded to at least three digits so the shown text always has a units digit: 5 gives
    // "005" and "0.05\"", 125 gives "1.25\"".
    std::string digits = std::to_string(value);
    while (digits.size() < 3) digits.insert(0, "0");
    Control(kMarginValueBoxes[which]).text = std::to_string(value);
    Control(kMarginShownBoxes[which]).text = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2) + "\"";
    ControlState& spinner = Control(kMarginSpinners[which]);
    // Only the spinner is clamped to its range; the two text boxes show the stored value as it is.
    spinner.value = std::clamp<int>(value, spinner.min, spinner.max);
}

// Stored margins that leave no room on the paper give way to the usual ones.
void ShowStoredMargins()
{
    // 850 by 1100 go in before PaperHundredths is asked for the printer's paper.
    int width = 850, height = 1100;
    PaperHundredths(CurrentPrinter().PaperSize(), width, height);
    if (!MarginsFitPaper(g_MarginTop, g_MarginBottom, g_MarginLeft, g_MarginRight, width, height)) {
        // The usual margins: 1.00 inch top and bottom, 1.25 inches left and right.
        g_MarginTop = g_MarginBottom = 100;
        g_MarginLeft = g_MarginRight = 125;
    }
    for (int m = 0; m < 4; ++m) ShowMargin(m);
}

void ShowDates(double from, double to)
{
    Control(kFromDate).text = ShortDateText(from);
    Control(kToDate).text = ShortDateText(to);
}

bool ReadDate(const char* field, double& date) { return ParseDateText(Control(field).text, date); }

}  // namespace

// The window's load: its controls as designed, then set up for this opening.
void LoadReportGenerator(FormState& window)
{
    // The designed controls come first, so every later step finds its control in place.
    DesignReportGeneratorControls(window);
    PlaceWindow(window);
    window[kReportTabs].value = kDataTab;
    FillReportList();
    LayoutReportGeneratorWindow();
    Control(kReportTitleBox).text = ChosenReportName() + " Report";
    // Filters 0 to 7 are enabled only while All Tasks is clear.
    SetTaskFiltersEnabled(!IsChecked(kAllTasksBox), 7);
    Control(kFullTaskNameBox).checked = g_ShowFullTaskName == -1;
    // The saved boxes come back only after an earlier Done has set g_ReportGeneratorUsed to -1.
    if (g_ReportGeneratorUsed == -1) RestoreSavedBoxes();
    SetUpRange();
    ApplyTextStylesToReportWindow();
    ShowStoredMargins();
    g_EditStyleKey = "DataScreen";
    ReadTextStyleFromBox();
    SetReportTextDefaults();
    Control(kGridLinesBox).checked = g_ReportGridOption != 0;
    SetTabOrder(window);
    SetFocusTo(kReportForm, kPageView);
    // Translation runs last, after every caption above has been set.
    TranslateForm(kReportForm);
}

// The window's caption is the chosen report's name and its text is translated. The report window
// stays disabled until EndReportProgress, and Yield lets the window show before the work begins.
void BeginReportProgress(const std::string& text)
{
    FormState& box = Form(kAnnounceForm);
    box.caption = ChosenReportName();
    box[kAnnounceText].caption = TranslateText(text);
    box[kAnnounceText].visible = true;
    box.visible = true;
    Form(kReportForm).enabled = false;
    CurrentServices().Yield();
}

// Undoes BeginReportProgress step for step; without it the report window stays disabled.
void EndReportProgress()
{
    FormState& box = Form(kAnnounceForm);
    box.caption.clear();
    box[kAnnounceText].caption.clear();
    box[kAnnounceText].visible = false;
    box.visible = false;
    Form(kReportForm).enabled = true;
    CurrentServices().Yield();
}

void ShowReportGenerator(const std::vector<std::string>& callers, ReportScope scope)
{
    // The scope goes in first; the window is then unloaded so that showing it loads it afresh.
    g_ReportScope = scope;
    UnloadForm(kReportForm);
    ShowChildWindow(kReportForm, callers);
    // Without a buffer only the file and print icons are disabled; the report is still updated and
    // the three panels shown.
    if (!CreateReportBuffer()) {
        ShowMessage("The report buffer " + ReportBufferPath() + " cannot be created: reports can be neither built, " +
                        "filed nor printed.",
                    kOkOnly, "Error");
        for (const char* control : {kReportFileIcon, kReportPrintIcon}) Control(control).enabled = false;
    }
    UpdateGeneratedReport();
    for (const char* panel : {kCoverPanel, kLayoutPanel, kDataPanel}) Control(panel).visible = true;
}

void ReportGeneratorDone()
{
    int headerCount = 0, footerCount = 0;
    SplitTextLines(g_ReportHeaderFooter, headerCount, footerCount);
    CloseReportBuffer();
    // The boxes are saved before the window unloads, while its controls still hold the user's
    // values.
    SaveBoxes();
    g_ReportGeneratorUsed = -1;
    HideTextFormatDialog();
    UnloadForm(kReportForm);   // the windows it held are enabled again
    if (g_ReportOverSummary == -1) {
        // The list's timeline shows the summary subproject: it is the edited one again.
        g_ReportOverSummary = 0;
        // The summary subproject follows the g_SubprojectCount subprojects, at index count + 1.
        g_CurrentSubproject = static_cast<int16_t>(g_SubprojectCount + 1);
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = g_ReportSummaryTask;
    }
    CurrentServices().Yield();
}

void ReportListClick()
{
    Control(kReportTitleBox).text = ChosenReportName() + " Report";
    // Matched on the trimmed lower-case title: a "Cost by Task Report" title clears the Notes and
    // Show Hours boxes.
    if (LowerCase(Trim(Control(kReportTitleBox).text)) == "cost by task report") {
        Control(Box(kDataOptionBox, kOptNotes)).checked = false;
        Control(Box(kDataOptionBox, kOptShowHours)).checked = false;
    }
    UpdateGeneratedReport();
}

void TaskFilterClick()
{
    bool anyStatus = false;
    // Warns when no status filter from Not Started to Late is checked, but still updates the
    // report.
    for (int i = kFilterNotStarted; i <= kFilterLate; ++i) anyStatus = anyStatus || IsChecked(Box(kTaskFilterBox, i));
    if (!anyStatus)
        ShowMessage("Please select at least one of 'Not Started' or 'In Progress' or\r\n'Complete' or 'Late' all tasks "
                    "will be excluded and the Report\r\nwill be empty",
                    kOkOnly, "Warning");
    UpdateGeneratedReport();
}

// "All Tasks" and "Selected From List Below": checking one clears the other;
// the filters can be clicked while the list applies.
void TaskScopeClick(int index)
{
    const bool checked = IsChecked(Box(kTaskScopeBox, index));
    // Checking one box clears the other; clearing a box leaves the other as it is.
    if (checked) Control(Box(kTaskScopeBox, 1 - index)).checked = false;
    // The filters apply when All Tasks (0) is clear or Selected (1) is checked; clearing All Tasks
    // enables them.
    const bool listApplies = index == 0 ? !checked : checked;
    SetTaskFiltersEnabled(listApplies, 8);
    UpdateGeneratedReport();
}

// "One Project Only" and "All Projects": checking one clears the other; both may be cleared.
void ProjectScopeClick(int index)
{
    if (IsChecked(Box(kProjectScopeBox, index))) Control(Box(kProjectScopeBox, 1 - index)).checked = false;
    UpdateGeneratedReport();
}

void FullTaskNameClick()
{
    // -1 for on and 0 for off, saved with the preferences at once, the same as the grid and remind
    // kind flags below.
    g_ShowFullTaskName = IsChecked(kFullTaskNameBox) ? -1 : 0;
    SavePreferences();
    UpdateGeneratedReport();
}

void GridLinesClick()
{
    g_ReportGridOption = IsChecked(kGridLinesBox) ? -1 : 0;
    SavePreferences();
}

void RemindKindClick()
{
    bool any = false;
    for (int i = 0; i < 3; ++i) any = any || IsChecked(Box(kRemindKind, i));
    // Clearing the last kind checks the first kind again, so at least one kind stays checked.
    if (!any) Control(Box(kRemindKind, 0)).checked = true;   // one kind always stays
    g_RemindStarts = IsChecked(Box(kRemindKind, 0)) ? -1 : 0;
    g_RemindEnds = IsChecked(Box(kRemindKind, 1)) ? -1 : 0;
    g_RemindInProgress = IsChecked(Box(kRemindKind, 2)) ? -1 : 0;
    SavePreferences();
}

void ReportTabClick()
{
    LayoutReportGeneratorWindow();
    const int tab = Control(kReportTabs).value;
    // Only the panel of the chosen tab stays visible.
    Control(kCoverPanel).visible = tab == kFiltersTab;
    Control(kLayoutPanel).visible = tab == kLayoutTab;
    Control(kDataPanel).visible = tab == kDataTab;
    // The Data tab refreshes the report and puts the focus on the page view; the other tabs only
    // set the style key and the focus.
    if (tab == kDataTab) {
        EditStyleOfBox("datascreen");
        UpdateGeneratedReport();
        SetFocusTo(kReportForm, kPageView);
    } else if (tab == kFiltersTab) {
        g_EditStyleKey = "filter_tab";
        SetFocusTo(kReportForm, kCoverPanel);
    } else {
        g_EditStyleKey = "title";
    }
}

void RangeOptionClick(int index)
{
    Control(kPresetList).selLength = 0;
    // Index 0 picks the preset list and any other index picks the user's own range;
    // g_ReminderCustomRange is -1 for the own range.
    const bool preset = index == 0;
    Control(kPresetOption).checked = preset;
    Control(kOwnRangeOption).checked = !preset;
    g_ReminderCustomRange = preset ? 0 : -1;
    if (preset) ApplyReportDateRange();
    Control(kPresetList).enabled = preset;
    Control(kFromDate).enabled = Control(kToDate).enabled = !preset;
}

void PresetListClick()
{
    // A negative list index, meaning no selection, is stored as 0.
    g_ReminderPeriodIndex = static_cast<int16_t>(std::max(0, Control(kPresetList).listIndex));
    ApplyReportDateRange();
    Control(kPresetList).selLength = 0;
}

void ApplyReportDateRange()
{
    // Does nothing under the own range, or when ReminderPresetRange gives no range for the index.
    if (!IsChecked(kPresetOption)) return;
    double from = 0, to = 0;
    if (!ReminderPresetRange(Control(kPresetList).listIndex, Today(), from, to)) return;
    ShowDates(from, to);
}

void FromDateChange()
{
    double from = 0;
    if (!ReadDate(kFromDate, from)) return;
    // A new From date sets both dates to it, and both reminder bounds with them.
    ShowDates(from, from);
    g_ReminderFrom = g_ReminderTo = from;
    SavePreferences();
}

void ToDateChange()
{
    double from = 0, to = 0;
    if (!ReadDate(kFromDate, from) || !ReadDate(kToDate, to)) return;
    // A To date earlier than From is raised to From: a From of 5 March with a To of 1 March gives
    // 5 March for both.
    if (from > to) to = from;
    ShowDates(from, to);
    g_ReminderFrom = from;
    g_ReminderTo = to;
    SavePreferences();
}

bool CommitMargin(int which, const std::string& text)
{
    if (which < 0 || which > 3) return false;
    const std::string typed = Trim(text);
    int32_t value = 0;
    // Only up to six digits that ToInt32 accepts; anything else leaves whole false, so the margin
    // is refused.
    const bool whole = !typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos &&
                       typed.size() <= 6 && ToInt32(Val(typed), value);
    // The margins are checked as a set on a copy, so the stored margin changes only when all four
    // fit the paper.
    int32_t margins[] = {g_MarginTop, g_MarginBottom, g_MarginLeft, g_MarginRight};
    margins[which] = value;
    int width = 850, height = 1100;
    PaperHundredths(CurrentPrinter().PaperSize(), width, height);
    const bool fits = whole && MarginsFitPaper(margins[0], margins[1], margins[2], margins[3], width, height);
    if (fits) MarginOf(which) = value;
    // The margin is shown again either way, so a refused entry goes back to the stored value.
    ShowMargin(which);
    return fits;
}

void MarginSpinnerChange(int which)
{
    if (which < 0 || which > 3) return;
    // The spinner's value goes through the same check as typed text.
    CommitMargin(which, std::to_string(Control(kMarginSpinners[which]).value));
}

void MarginBoxKeyDown(int which, int& keyCode)
{
    if (which < 0 || which > 3 || (keyCode != kKeyUp && keyCode != kKeyDown)) return;
    // Up raises the margin and Down lowers it by kMarginStep; the key code is set to 0 so the box
    // does not handle the key as well.
    const int step = keyCode == kKeyUp ? kMarginStep : -kMarginStep;
    keyCode = 0;
    ControlState& spinner = Control(kMarginSpinners[which]);
    // An arrow at the end of the spinner's range moves nothing and raises no change.
    const int moved = std::clamp(spinner.value + step, spinner.min, spinner.max);
    if (moved == spinner.value) return;
    spinner.value = moved;
    MarginSpinnerChange(which);
}

void ReportGeneratorResized()
{
    FormState& window = Form(kReportForm);
    // Only one rule applies per call: a window that is too narrow is widened; otherwise one that
    // is too short is raised; only a window above both limits is laid out again.
    if (window.width < kLeastWidth) window.width = kLeastWidth;
    else if (window.height < kLeastHeight) window.height = kLeastHeight;
    else LayoutReportGeneratorWindow();
}

void ResetReportGeneratorGlobals()
{
    // The helper modules are reset first, then this file's globals are set back to their starting
    // values.
    ResetReportRows();
    ResetReportPageView();
    ResetTextFormatState();
    ResetReportFiling();
    g_ReportGeneratorReady = g_ReportRefreshSuppressed = 0;
    g_ReportDataOptions.fill(0);
    g_ReportTaskFilters.fill(0);
    g_ReportTaskScope.fill(0);
    g_ReportProjectScope.fill(0);
    g_ReportOverSummary = g_ReportSummaryTask = 0;
    g_ReportScope = ReportScope::OneProject;
}

}  // namespace tw
