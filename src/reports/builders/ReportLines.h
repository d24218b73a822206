// Composing the lines of the report generator's reports: layout lines from
// their column starts, items placed into a blank field, money fields, and the
// display numbers of a subproject's tasks. Entry points: LayoutLineAt,
// PlaceItem, MoneyField, ReportTaskIds, ReportListedSubprojects.
#pragma once

#include "reports/builders/ReportSettings.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// A layout line of `width` characters (or up to its last start): "." at each
// 1-based start, blanks elsewhere.
std::string LayoutLineAt(std::initializer_list<int> starts, int width = 60);
// Puts the text at 1-based position `at` of the line, cut to `width` or padded
// with blanks to it; the line grows when it is too short.
void PlaceItem(std::string& line, int at, int width, std::string_view text);
// Items at their positions, each as wide as its text.
using ReportItems = std::initializer_list<std::pair<int, std::string>>;
// A text line of `width` blanks with the items put in.
void WriteItemsLine(int width, ReportItems items);
// A run of dashes.
std::string Dashes(int count);
// Makes the subproject the edited one, loaded and renumbered in outline order
// (which stores it): the cost reports list tasks in outline order.
void LoadRenumberedSubproject(int16_t subproject);
// The amount with cents and the currency symbol, right-aligned in `width`.
std::string MoneyField(double amount, int width);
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
