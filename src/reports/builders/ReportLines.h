// Composing the lines of the report generator's reports: layout lines from
// their columns (ReportColumn.h), money items, and the display numbers of a
// subproject's tasks. Entry points: LayoutLine, WriteItemsLine, MoneyItem,
// ReportTaskIds, ReportListedSubprojects.
#pragma once

#include "reports/builders/ReportColumn.h"
#include "reports/builders/ReportSettings.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace tw {

// A layout line of `width` characters (or up to its last start): "." at the
// start of each column, blanks elsewhere.
std::string LayoutLine(std::span<const ReportColumn> columns, int width = 60);
std::string LayoutLine(std::initializer_list<ReportColumn> columns, int width = 60);
// The number a column-text line gives the column in the shape (1 for the
// first); 0 when the shape lacks it. Columns are told apart by their starts.
constexpr int16_t ColumnNumber(std::span<const ReportColumn> shape, const ReportColumn& column)
{
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i].start == column.start) return static_cast<int16_t>(i + 1);
    return 0;
}
// A text line of `width` blanks with the items put in.
void WriteItemsLine(int width, ReportItems items);
// Makes the subproject the edited one, loaded and renumbered in outline order
// (which stores it): the cost reports list tasks in outline order.
void LoadRenumberedSubproject(int16_t subproject);
// The amount with cents and the currency symbol in its column, fitted to the
// column's width (AmountItem).
ReportItem MoneyItem(const ReportColumn& column, double amount);
// The display numbers of the tasks of subproject s as the project store holds
// them ([t] for task record t, [0] unused): the settings' routine, or the bare
// task numbers when it has none.
std::vector<std::string> ReportTaskIds(const ReportSettings& settings, int16_t subproject);
// The lines of a task's notes as the reports print them: zero bytes read as
// blanks, trailing blanks dropped; a line feed ends a line (even an empty one); a blank ends it once 40
// characters are counted (carriage returns count but are dropped), so a
// stretch without blanks runs on to the next blank or line feed.
std::vector<std::string> ReportNotesLines(const std::string& notes);
// The first line of a task name in a column of `width`: the name when it fits,
// else its first `width` characters, or with "Show Full Task Name" those up to
// and including their last blank (all of them when they hold none).
std::string FirstNameLine(const std::string& name, int width, bool atBlanks);
// The subprojects a report of one project covers, in project-list order: all of
// them with "All Projects", else the edited one.
std::vector<int16_t> ReportListedSubprojects(const ReportSettings& settings);

}  // namespace tw
