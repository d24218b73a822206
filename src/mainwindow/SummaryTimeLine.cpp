/*
 * Answers questions about the project-list timeline from shared workspace state. It reports
 * whether that timeline is showing, maps a list row to its subproject through g_ListOrder, and
 * tells whether the subproject holds its own schedule. It also builds the notice shown when an
 * edit of such a row is refused.
 */
#include "mainwindow/SummaryTimeLine.h"

#include "app/WindowNames.h"
#include "app/Values.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr const char* kDetailedScheduleLines[] = {
    "This Project has a detailed schedule.", "The End Date shown here is based on the tasks ",
    "in the detail schedule for; ",          "",
    nullptr,   // "Item #" with the row and the project's title
    "",                                      "Please make all edits in the detailled schedule.",
};

}  // namespace

bool ShowsProjectListTimeLine()
{
    return LowerCase(g_CallerForm) == LowerCase(kSummaryForm) && ContainsNoCase(g_CurrentView, "timesheet");
}

int16_t ProjectOfSummaryRow(int16_t row)
{
    // Row 0, rows past g_ListOrder, and projects that do not index both g_Subprojects and
    // g_ProjectSummaries all give 0.
    if (row < 1 || static_cast<size_t>(row) >= g_ListOrder.size()) return 0;
    int16_t project = g_ListOrder[row];
    bool known = project >= 1 && static_cast<size_t>(project) < g_Subprojects.size() &&
                 static_cast<size_t>(project) < g_ProjectSummaries.size();
    return known ? project : 0;
}

// Does no bounds check; it expects a nonzero result of ProjectOfSummaryRow.
bool HasDetailedSchedule(int16_t project) { return g_Subprojects[project].TaskCount != 1; }

std::string DetailedScheduleNotice(int16_t row, int16_t project)
{
    std::string text;
    for (const char* line : kDetailedScheduleLines) {
        // The first line is not empty, so every later line, the empty ones included, gets the
        // separator before it.
        if (!text.empty()) text += "\n\r";
        text += line ? line : "Item #" + StrInt(row) + " - " + Trim(g_ProjectSummaries[project].Title);
    }
    return text;
}

}  // namespace tw
