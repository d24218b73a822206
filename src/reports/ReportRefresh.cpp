#include "reports/ReportRefresh.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "calendar/TimeTexts.h"
#include "planning/InfoBarEdits.h"
#include "planning/OutlineNumbering.h"
#include "projectlist/ProjectDates.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportGeneratorLayout.h"
#include "reports/ReportPageView.h"
#include "reports/builders/ReportBuffer.h"
#include "store/Paging.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace tw {

namespace {

constexpr int32_t kMostLinesShown = 30000;
constexpr int kBodyBoxLinesPerTwips = 5325;   // the hidden body box: 25 lines in 5325 twips

// A control missing from the window counts as unchecked.
bool Checked(const FormState& window, const std::string& box)
{
    auto it = window.controls.find(box);
    return it != window.controls.end() && it->second.checked;
}

// A missing field, or text that does not parse as a date, gives the fallback.
double DateField(const FormState& window, const char* field, double fallback)
{
    auto it = window.controls.find(field);
    double date = 0;
    if (it == window.controls.end() || !ParseDateText(it->second.text, date)) return fallback;
    return date;
}

const ReportCatalogueEntry* ChosenReport(const FormState& window)
{
    auto catalogue = ReportCatalogueOf(CurrentReportScope());
    auto it = window.controls.find(kReportList);
    if (it == window.controls.end()) return nullptr;
    const int index = it->second.listIndex;
    // A list with nothing selected (index below 0) or an index past the scope's catalogue yields
    // no report, and the update stops.
    if (index < 0 || index >= static_cast<int>(catalogue.size())) return nullptr;
    return &catalogue[static_cast<size_t>(index)];
}

bool IsReminders(const ReportCatalogueEntry& report) { return std::string(report.name) == "Reminders"; }

// The filter labels and boxes that the scope uses.
void ShowScopeFilters(FormState& window)
{
    const bool list = CurrentReportScope() == ReportScope::ProjectList;
    window[kLateOrLabel].visible = !list;
    window[kTasksLabel].caption = list ? "Show;" : "Tasks To Report On;";
    window[kAllTasksBox].caption = list ? TranslateText("All Projects") : "All Tasks";
    // In project-list scope the late/or label and task filter boxes 0, 2 and 8 are hidden, and the
    // captions speak of projects.
    for (int box : {0, 2, 8}) window[ControlName(kTaskFilterBox, box)].visible = !list;
}

void ApplyOptionMask(FormState& window, const ReportCatalogueEntry& report)
{
    // Option i is enabled only when the mask has 'Y' at position i; any other character disables
    // it.
    for (int i = 0; i < kReportDataOptions; ++i) window[ControlName(kDataOptionBox, i)].enabled = report.mask[i] == 'Y';
}

// The edited subproject in the store before a build, so that a build that
// pages other subprojects in, or fails half-way, can load it back unchanged.
bool IsRealSubproject(int16_t subproject) { return subproject >= 1 && subproject <= g_SubprojectCount; }

void RunBuilder(const ReportCatalogueEntry& report, const ReportSettings& settings)
{
    // When the scope has no builder under this report name, BuildStandInReport runs with the name
    // instead.
    if (ReportBuilder builder = FindReportBuilder(settings.scope, report.name)) builder(settings);
    else BuildStandInReport(report.name);
}

// After a failed build: the edited subproject loaded again as it was stored, and an empty report.
std::string RestoreAfterFailure(int16_t edited, const std::string& reason)
{
    // The current subproject is set back even when it is not in 1 to g_SubprojectCount. Only a
    // real one is loaded from the store.
    g_CurrentSubproject = edited;
    if (IsRealSubproject(edited)) LoadSubproject(edited);
    EmptyReportBuffer();
    return reason.empty() ? "The report could not be built." : reason;
}

// Returns the reason of a failed build, "" when it succeeded.
std::string BuildReport(const ReportCatalogueEntry& report)
{
    int16_t edited = g_CurrentSubproject;
    // A ReportBuildFailure keeps its own reason. Any other std::exception gets its what() after a
    // fixed prefix. Other thrown types are not caught here.
    try {
        if (IsRealSubproject(edited)) StoreSubproject(edited);
        RunBuilder(report, ReadReportSettings());
        return "";
    } catch (const ReportBuildFailure& failure) {
        return RestoreAfterFailure(edited, failure.reason);
    } catch (const std::exception& failure) {
        return RestoreAfterFailure(edited, std::string("The report could not be built: ") + failure.what());
    }
}

int32_t ShownLineCount()
{
    int32_t n = ReportLineCount();
    if (n <= kMostLinesShown) return n;
    // The message shows once per update. The view then holds only the first 30000 lines.
    ShowMessage("Report is larger tha screen display can accomodate.\n\rFull Report can be filed or printed.", kOkOnly,
                "");
    return kMostLinesShown;
}

void SetUpScrollBar(int32_t lines)
{
    // Holding g_SuppressEvents at -1 keeps ScrollReportPage from reacting while min, max and value
    // are set.
    g_SuppressEvents = -1;
    ControlState& scroll = Form(kReportForm)[kPageScroll];
    scroll.min = 1;
    scroll.max = std::max(lines, 1);
    scroll.value = 1;
    // A click beside the thumb moves a fifth of the report; a short report still moves a line.
    scroll.largeChange = std::max(1, static_cast<int>(std::lround(lines / 5.0)));
    g_SuppressEvents = 0;
    g_ReportFirstLine = 1;
    // Integer arithmetic: a body box 2130 high gives 2130 * 25 / 5325 = 10 page lines.
    g_ReportPageLines = static_cast<int16_t>(Form(kReportForm)[kBodyBox].height * 25 / kBodyBoxLinesPerTwips);
}

}  // namespace

namespace {

// The span of a project of the list as the store holds it, in the duration unit.
ReportProjectSpan StoredProjectSpan(int16_t subproject)
{
    // Scans the project as it is held in the store, not any copy being edited.
    const ProjectSpan span = ScanProjectSpan(g_StoreFiles, StoreRecord(subproject, 1), StoredTaskCount(subproject));
    // A zero-length project passes -1 as the milestone flag to the time texts.
    const int16_t milestone = span.zeroLength ? -1 : 0;
    int16_t slots = 0, days = 0;
    ReportProjectSpan texts;
    // A milestone that ends the project adds no time to it: its end is the start of its slot.
    texts.duration = WorkTimeBetweenText(span.earliestStart, span.earliestSlot, span.latestEnd, span.latestWorkedSlot,
                                         milestone, g_DurationInHours != 0 ? 0 : -1, slots, days);
    texts.startDate = ShortDateText(span.earliestStart);
    texts.endDate = ShortDateText(span.latestEnd);
    texts.startTime = WorkSlotToTimeText(span.earliestSlot, span.earliestStart, 0, milestone);
    texts.endTime = ProjectEndTimeText(span);
    return texts;
}

}  // namespace

ReportScope CurrentReportScope() { return g_ReportScope; }

ReportSettings ReadReportSettings()
{
    const FormState& window = Form(kReportForm);
    ReportSettings settings;
    settings.scope = CurrentReportScope();
    settings.editedSubproject = g_CurrentSubproject;
    settings.oneProjectOnly = Checked(window, kOneProjectBox);
    settings.allProjects = Checked(window, kAllProjectsBox);
    for (int i = 0; i < kReportDataOptions; ++i)
        settings.dataOptions[static_cast<size_t>(i)] = Checked(window, ControlName(kDataOptionBox, i));
    settings.allTasks = Checked(window, kAllTasksBox);
    for (int i = 0; i < kReportTaskFilters; ++i)
        settings.taskFilters[static_cast<size_t>(i)] = Checked(window, ControlName(kTaskFilterBox, i));
    settings.showFullTaskName = g_ShowFullTaskName != 0;
    settings.remindStarts = Checked(window, ControlName(kRemindKind, 0));
    settings.remindEnds = Checked(window, ControlName(kRemindKind, 1));
    settings.remindInProgress = Checked(window, ControlName(kRemindKind, 2));
    settings.reminderFrom = DateField(window, kFromDate, Today());
    // An empty or unreadable To date takes the From date just resolved, so the range is a single
    // day.
    settings.reminderTo = DateField(window, kToDate, settings.reminderFrom);
    settings.durationInHours = g_DurationInHours != 0;
    settings.storedTaskIds = StoredTaskIdTexts;
    settings.rowWbsText = WbsCodeText;
    settings.projectSpan = StoredProjectSpan;
    return settings;
}

void UpdateGeneratedReport()
{
    // Every guard must pass, and a report must be chosen, before anything is cleared or built.
    if (g_ReportRefreshSuppressed != 0 || g_ReportGeneratorReady == 0 || g_ReportBufferOpen == 0) return;
    const ReportCatalogueEntry* report = ChosenReport(Form(kReportForm));
    if (!report) return;
    // Resource loads are recomputed before the build when resource tabs show in the timeline.
    if (g_ResourceTabsInTimeline != 0) ComputeAllResourceLoads();
    BeginReportProgress("Updating Report");
    FormState& window = Form(kReportForm);
    window[kBodyBox].text.clear();
    window[kRangePanel].visible = false;
    LayoutReportGeneratorWindow();
    ShowScopeFilters(window);
    // The range panel is shown only for the Reminders report, and the window is laid out again so
    // the panel gets its room.
    if (IsReminders(*report)) {
        Form(kReportForm)[kRangePanel].visible = true;
        LayoutReportGeneratorWindow();
    }
    const std::string failure = BuildReport(*report);
    ApplyOptionMask(Form(kReportForm), *report);
    EndReportProgress();
    // The error appears after the progress window has closed. The scroll bar and page are still
    // reset to the emptied report.
    if (!failure.empty()) ShowMessage(failure, kOkOnly, "Error");
    SetUpScrollBar(ShownLineCount());
    DrawReportPage();
}

}  // namespace tw
