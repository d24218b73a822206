/*
 * Builds the shared pieces of the report generator's lines: layout lines that mark column starts
 * with dots, item lines, money items, a subproject's task display numbers, wrapped notes lines,
 * the first line of a task name and the subprojects a one-project report covers. The functions
 * read the workspace globals (g_SubprojectCount, g_ListOrder, g_StoreFiles, g_TaskCount).
 * LoadRenumberedSubproject also changes which subproject is current and loaded.
 */
#include "reports/builders/ReportLines.h"

#include "app/Values.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

std::string LayoutLine(std::span<const ReportColumn> columns, int width)
{
    // The line grows to the last start so every start has a place: starts 1 and 70 with the
    // default width 60 give a 70-character line.
    for (const ReportColumn& column : columns) width = std::max(width, column.start);
    std::string line(static_cast<size_t>(width), ' ');
    for (const ReportColumn& column : columns)
        if (column.start >= 1) line[static_cast<size_t>(column.start - 1)] = '.';
    return line;
}

std::string LayoutLine(std::initializer_list<ReportColumn> columns, int width)
{
    return LayoutLine(std::span<const ReportColumn>(columns.begin(), columns.size()), width);
}

void WriteItemsLine(int width, ReportItems items) { WriteReportLine(ItemsLine(static_cast<size_t>(width), items)); }

void LoadRenumberedSubproject(int16_t subproject)
{
    g_CurrentSubproject = subproject;
    LoadSubproject(subproject);
    RenumberTasks();
}

ReportItem MoneyItem(const ReportColumn& column, double amount) { return AmountItem(column, amount, kMoneyWithCents); }

std::vector<std::string> ReportTaskIds(const ReportSettings& settings, int16_t subproject)
{
    const int count = StoredTaskCount(subproject);
    std::vector<std::string> ids;
    if (settings.storedTaskIds) ids = settings.storedTaskIds(subproject);
    // The routine's result is used only with one entry per task plus the unused [0]; any other
    // size, including none when no routine is set, falls back to the bare task numbers.
    if (ids.size() == static_cast<size_t>(count) + 1) return ids;
    ids.assign(static_cast<size_t>(count) + 1, "");
    const long first = StoreRecord(subproject, 1);
    // The store holds a subproject's task records one after another from StoreRecord(s, 1), so
    // task record t sits at first + t - 1.
    for (int t = 1; t <= count; ++t) ids[static_cast<size_t>(t)] = std::to_string(GetTask(g_StoreFiles, first + t - 1).Number);
    return ids;
}

std::vector<std::string> ReportNotesLines(const std::string& notes)
{
    // A notes record never written holds zero bytes: they read as blanks.
    std::string text = notes;
    std::replace(text.begin(), text.end(), '\0', ' ');
    text = TrimTrailingSpaces(text);
    std::vector<std::string> lines;
    std::string buffer;
    int counter = 0;
    auto endLine = [&]() {
        lines.push_back(std::move(buffer));
        buffer.clear();
        counter = 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            endLine();
            continue;
        }
        // Every character but a line feed is counted, carriage returns included, and the blank
        // that ends a line stays at its end.
        ++counter;
        if (c != '\r') buffer += c;
        if ((counter >= 40 || i + 1 == text.size()) && c == ' ') endLine();
    }
    // Text after the last breaking blank becomes the last line; right after a line feed the
    // counter is 0, so no empty line is added.
    if (counter > 0) endLine();
    return lines;
}

std::string FirstNameLine(const std::string& name, int width, bool atBlanks)
{
    const size_t size = static_cast<size_t>(width);
    if (name.size() <= size) return name;
    const std::string first = name.substr(0, size);
    const size_t blank = first.rfind(' ');
    if (!atBlanks || blank == std::string::npos) return first;
    // With width 8, "Build the shed" gives "Build th", whose last blank is at index 5, so the line
    // is "Build ".
    return first.substr(0, blank + 1);
}

std::vector<int16_t> ReportListedSubprojects(const ReportSettings& settings)
{
    std::vector<int16_t> listed;
    for (int16_t i = 1; i <= g_SubprojectCount; ++i) {
        // g_ListOrder maps list positions to subproject numbers, so the result follows the list,
        // not the numbers.
        const int16_t s = g_ListOrder[static_cast<size_t>(i)];
        if (settings.allProjects || s == settings.editedSubproject) listed.push_back(s);
    }
    return listed;
}

}  // namespace tw
