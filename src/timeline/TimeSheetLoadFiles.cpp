// The resource-load files of the main window's TimeLine view: the Timeline
// window's two files (TimelineLoadFiles.h), written for the view's own rows
// and scope. A write is skipped when rows, dates, window and project are as
// they were at the view's last write and no other chart wrote since.
#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/ResourceList.h"
#include "mainwindow/MainLayout.h"
#include "windowmodels/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineScale.h"
#include "app/WindowNames.h"

#include <cmath>
#include <functional>

namespace tw {

std::vector<uint64_t> g_TimeSheetLoadStamp;

namespace {

bool ShowsResources() { return g_TimelineMode == "resources" || g_TimelineMode == "resourcesbytask"; }

bool IsTimelineWindowShown()
{
    const FormState* window = FindForm(kTimelineForm);
    return window && window->visible;
}

std::vector<uint64_t> LoadStamp(int16_t scope, bool yearFile, double first, int days, double leftDate)
{
    std::vector<uint64_t> stamp = TimeSheetRowsStamp(scope);
    std::hash<double> hash;
    for (double value : {first, static_cast<double>(days), static_cast<double>(yearFile),
                         static_cast<double>(g_YearScaleSpan), leftDate, static_cast<double>(g_LoadFileWrites)})
        stamp.push_back(hash(value));
    for (int i = 1; i <= g_ResourceCount; ++i) stamp.push_back(hash(g_Resources[static_cast<size_t>(i)].Quantity));
    stamp.push_back(WorkingTimeFingerprint());   // loads fall only on working quarter hours
    return stamp;
}

LoadFileRows ViewRows() { return IndexLoadFileRows(g_TimeSheetRowKeys); }

}  // namespace

void RebuildTimeSheetLoadFiles() { RebuildTimeSheetLoadFilesFrom(g_TimelineStartDate); }

void RebuildTimeSheetLoadFilesFrom(double leftDate)
{
    if (!ShowsResources() || !IsTimeSheetView(g_CurrentView)) return;
    double first = leftDate;
    int16_t days = 0;
    bool dayFile = DayFileSpan(first, days);
    if (!dayFile && g_CurrentView != kTimeSheetYear && g_CurrentView != kTimeSheetQuarter) return;
    // The project list's timeline sums every real subproject; a subproject's its own.
    bool everySubproject = ShowsProjectListRows() && (!dayFile || !IsTimelineWindowShown());
    int16_t flag = everySubproject ? int16_t{-1} : int16_t{0};
    if (LoadStamp(flag, !dayFile, first, days, leftDate) == g_TimeSheetLoadStamp) return;
    EnsureTimeSheetRows(flag);
    std::vector<int16_t> scope = everySubproject ? EveryRealSubproject() : std::vector<int16_t>{g_CurrentSubproject};
    if (dayFile) WriteDayLoadFileFor(ViewRows(), scope, first, days);
    else WriteYearLoadFileFor(ViewRows(), scope, leftDate);
    // The write paged the subprojects through the edited set without changing them.
    RestampTimeSheetRows(flag);
    g_TimeSheetLoadStamp = LoadStamp(flag, !dayFile, first, days, leftDate);
}

}  // namespace tw
