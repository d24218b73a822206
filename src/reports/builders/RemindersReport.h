// The Reminders report: the tasks that start, end or are in progress within a
// date range, of the current project or of every project of the file, in up
// to three sections. It reads the project store as it stands (the report
// refresh stores the edited subproject first) and pages nothing in. Entry
// points: BuildRemindersReport, ReminderPresetRange.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Writes the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildRemindersReport(const ReportSettings& settings);

// The date range of a preset of the report generator's range list, for the
// day `today`: 0 "Today" (the next working day), 1 "Yesterday" (the last working
// day before today), 2 "Tomorrow" (the next working day after today), 3 "This
// Week" (Sunday to Saturday), 4 "This Month" (its first to its last day). False
// and nothing set for any other index.
bool ReminderPresetRange(int index, double today, double& from, double& to);

}  // namespace tw
