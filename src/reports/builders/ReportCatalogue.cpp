/*
 * Keeps the report lists of the two scopes and the table that ties each scope and report name to
 * its builder function. ResetReportBuilders copies kReportBuilders into g_ReportBuilders, so
 * FindReportBuilder gives nullptr for every report until that reset has run. A caller that gets
 * nullptr can write the one-line page through BuildStandInReport. ResetReportBuilderState brings
 * the buffer, this table and the report data back in one call.
 */
#include "reports/builders/ReportCatalogue.h"

#include "reports/builders/CostByTaskReport.h"
#include "reports/builders/CostSummaryReport.h"
#include "reports/builders/ExpendituresReport.h"
#include "reports/builders/ListAssignmentsReport.h"
#include "reports/builders/ListCostReport.h"
#include "reports/builders/ListScheduleReport.h"
#include "reports/builders/ProjectScheduleReport.h"
#include "reports/builders/RemindersReport.h"
#include "reports/builders/StaffingReport.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"

namespace tw {

std::map<std::pair<ReportScope, std::string>, ReportBuilder> g_ReportBuilders;

namespace {

using enum ReportScope;

// Each mask has nine characters, the i-th for box Check1(i); "YYYYYYNNN" enables boxes 0 to 5 and
// leaves 6 to 8 off.
constexpr ReportCatalogueEntry kOneProjectReports[] = {
    // name, mask of Check1(0..8)
    {"Project Schedule", "YYYYYYNNN"},
    {"Cost Summary", "NNNNNNNNN"},
    {"Expenditures", "NNNNNNNNN"},
    {"Staffing-Assignments", "NNNNNYNNN"},
    {"Staffing-Costs", "NNNNNNNNN"},
    {"Earned Value", "NNNNNNNNN"},
    {"Cost By Task", "YNNYNNNNN"},
    {"Reminders", "NNNNNYNNN"},
};

constexpr ReportCatalogueEntry kProjectListReports[] = {
    {"Project Schedule", "NYNNNYYNN"},
    {"Cost Summary", "NNNNNNNNN"},
    {"Expenditures", "NNNNNNNNN"},
    {"Staffing", "NNNNNNNNN"},
    {"Earned Value", "NNNNNNNNN"},
    {"Reminders", "NNNNNYNNN"},
};

struct BuilderEntry {
    ReportScope scope;
    const char* name;
    // The Reminders builder serves both scopes, so it cannot tell the scopes apart by which
    // function was called.
    ReportBuilder builder;
};

// The builders that exist; a report of the catalogue that is missing here shows its stand-in.
constexpr BuilderEntry kReportBuilders[] = {
    // scope, report name, builder
    {OneProject, "Project Schedule", BuildProjectScheduleReport},
    {OneProject, "Cost Summary", BuildCostSummaryReport},
    {OneProject, "Expenditures", BuildExpendituresReport},
    {OneProject, "Staffing-Assignments", BuildStaffingAssignmentsReport},
    {OneProject, "Staffing-Costs", BuildStaffingCostsReport},
    {OneProject, "Earned Value", BuildEarnedValueReport},
    {OneProject, "Cost By Task", BuildCostByTaskReport},
    {OneProject, "Reminders", BuildRemindersReport},
    {ProjectList, "Project Schedule", BuildProjectListScheduleReport},
    {ProjectList, "Cost Summary", BuildProjectListCostReport},
    {ProjectList, "Expenditures", BuildProjectListExpendituresReport},
    {ProjectList, "Staffing", BuildProjectListStaffingReport},
    {ProjectList, "Earned Value", BuildProjectListEarnedValueReport},
    {ProjectList, "Reminders", BuildRemindersReport},
};

}  // namespace

std::span<const ReportCatalogueEntry> ReportCatalogueOf(ReportScope scope)
{
    // Every scope other than ProjectList gets the one-project list.
    if (scope == ProjectList) return kProjectListReports;
    return kOneProjectReports;
}

ReportBuilder FindReportBuilder(ReportScope scope, const std::string& name)
{
    // The key compares the name exactly, so a catalogue name that differs from its table entry in
    // case or spacing finds no builder.
    auto it = g_ReportBuilders.find({scope, name});
    return it == g_ReportBuilders.end() ? nullptr : it->second;
}

void BuildStandInReport(const std::string& name)
{
    // Begin and Finish bracket the two lines, so record 1 gets the count 2 and g_NextReportRecord
    // is back at 2. A failed write throws before FinishReportBuffer is reached.
    BeginReport();
    WriteLayoutLine("..");
    WriteReportLine(" " + name + " is not available in this version.");
    FinishReportBuffer();
}

void ResetReportBuilders()
{
    // Clearing first drops any entry a test put in; where the table held one key twice, the later
    // entry would win.
    g_ReportBuilders.clear();
    for (const BuilderEntry& entry : kReportBuilders) g_ReportBuilders[{entry.scope, entry.name}] = entry.builder;
}

void ResetReportBuilderState()
{
    ResetReportBuffer();
    ResetReportBuilders();
    ResetReportData();
}

}  // namespace tw
