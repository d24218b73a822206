// The reports of the report generator and how a report builder plugs in.
//
// Two scopes: one project (the window was opened from a main window or the
// Timeline window) and the project list (opened from the project list). Each
// scope has its list of reports, in the order of the window's report list; each
// entry names the report and the "Data To Include" boxes Check1(0..8) it
// honours ("Y" enabled).
//
// A builder is a function of the settings record (ReportSettings.h). It must:
//   1. call BeginReport, then write every line through WriteReportLine,
//      WriteLayoutLine and WriteColumnTextLine (its three heading text lines first);
//   2. end with FinishReportBuffer, which puts the line count into record 1;
//   3. read the options from the settings, never from a window, and the project
//      from the work files; the refresh has stored the edited subproject just
//      before, so the project store is current; a builder may page other
//      subprojects in, and must leave the edited subproject loaded as it found it;
//   4. throw ReportBuildFailure (ReportBuffer.h) when it cannot go on: the
//      refresh then loads the edited subproject again, empties the report and
//      shows one "Error".
// A builder plugs in by adding itself to kReportBuilders (ReportCatalogue.cpp)
// under its scope and report name. A report without a builder shows the
// stand-in text "<name> is not available in this version." as its page.
// Owns g_ReportBuilders. Entry points: ReportCatalogueOf, FindReportBuilder.
#pragma once

#include "reports/builders/ReportSettings.h"

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tw {

struct ReportCatalogueEntry {
    const char* name;   // the report list's entry
    const char* mask;   // "Y"/"N" per box Check1(0..8)
};

// The reports of a scope, in list order.
std::span<const ReportCatalogueEntry> ReportCatalogueOf(ReportScope scope);

using ReportBuilder = void (*)(const ReportSettings&);
// Builders by scope and report name.
extern std::map<std::pair<ReportScope, std::string>, ReportBuilder> g_ReportBuilders;
// The builder of a report, or nullptr when none is built yet.
ReportBuilder FindReportBuilder(ReportScope scope, const std::string& name);
// Writes the one-line report of a report without a builder.
void BuildStandInReport(const std::string& name);
// g_ReportBuilders as the program has them (InitializeGlobals); tests may then
// replace an entry for one test.
void ResetReportBuilders();
// The report buffer, the catalogue and the report data helpers back to a fresh
// program's; run after the model's own reset (project/ModelReset.h).
void ResetReportBuilderState();

}  // namespace tw
