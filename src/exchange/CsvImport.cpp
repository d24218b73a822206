#include "exchange/CsvImport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "platform/Windows1252.h"
#include "platform/TextFiles.h"

#include <cmath>

namespace tw {

namespace {

enum CsvColumn { kName, kStartDate, kStartTime, kEndDate, kEndTime, kDuration, kPredecessors, kColumnCount };

constexpr struct {
    const char* name;
    const char* alias;   // taken only when the name is absent
} kColumns[kColumnCount] = {
    // name, alias
    {"Description", "Task_Name"}, {"Start Date", "Start_Date"}, {"Start Time", "Start_Date"},
    {"End Date", "Finish_Date"},  {"End Time", "Finish_Date"},  {"Duration", nullptr},
    {"Predecessors", nullptr},
};

using Columns = std::array<int16_t, kColumnCount>;

Columns FindColumns(std::string_view header)
{
    Columns columns{};
    for (size_t i = 0; i < kColumnCount; ++i) {
        columns[i] = CsvColumnOf(header, kColumns[i].name);
        if (columns[i] == 0 && kColumns[i].alias != nullptr) columns[i] = CsvColumnOf(header, kColumns[i].alias);
    }
    return columns;
}

std::string TaskProblem(size_t n, const std::string& problem)
{
    return "Import Terminated at Task #" + Str(static_cast<double>(n)) + "\r\n" + problem;
}

// A field of nothing but blanks (outside double quotes) is refused; an empty one is not.
bool HasBlankField(std::string_view line)
{
    bool quoted = false, quoteSeen = false, blankOnly = false;
    size_t length = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (line[i] == ',' && !quoted)) {
            if (length > 0 && blankOnly && !quoteSeen) return true;
            quoteSeen = false;
            blankOnly = true;
            length = 0;
            continue;
        }
        if (line[i] == '"') {
            quoted = !quoted;
            quoteSeen = true;
            continue;
        }
        ++length;
        blankOnly = blankOnly && line[i] == ' ';
    }
    return false;
}

// A date field, with the time of a separate column where the file has one.
bool ReadPoint(std::string_view line, int16_t dateColumn, int16_t timeColumn, bool asEnd, DateTimeValue& value)
{
    if (!ParseDateTime(CsvField(line, dateColumn), TextFormats{}, value)) return false;
    if (timeColumn == 0 || timeColumn == dateColumn) return true;
    std::string time = Trim(CsvField(line, timeColumn));
    if (time.empty()) return true;
    value.hasTime = ParseClockTime(time, TextFormats{}, asEnd, value.clockSlot);
    return value.hasTime;
}

std::string ReadDuration(std::string_view line, int16_t column, size_t n, StagedTask& task)
{
    std::string text = Trim(CsvField(line, column));
    double days = 0;
    bool number = text.empty() || (ParseFileNumber(text, '.', days) && text.find_first_not_of("0123456789.+- ") == std::string::npos);
    if (!number || days < 0) return TaskProblem(n, "Duration <0 is Unacceptable");
    if (days > 500) return TaskProblem(n, "Duration >500 days is Unacceptable");
    // Whole days and the rest of a day, so that no slot part is ever negative.
    const double whole = std::floor(days);
    const long slots = std::lround((days - whole) * g_StdDaySlots);
    task.duration = static_cast<int32_t>(whole * g_StdDaySlots + slots);
    return "";
}

std::string ReadTaskLine(std::string_view line, const Columns& columns, size_t n, StagedTask& task)
{
    if (HasBlankField(line))
        return TaskProblem(n, "Invalid Line - Blank Data Item\r\nEach line must have non-blank entries for every\r\n"
                              "field declared in the first row.");
    std::string name = Trim(CsvField(line, columns[kName]));
    task.task.Name = (name.empty() ? std::string("x") : name).substr(0, kTaskNameWidth);
    task.task.Asap = -1;
    DateTimeValue start, finish;
    if (!ReadPoint(line, columns[kStartDate], columns[kStartTime], false, start))
        return TaskProblem(n, "Invalid Start Date");
    task.start = start;
    if (columns[kEndDate] != 0) {
        if (!ReadPoint(line, columns[kEndDate], columns[kEndTime], true, finish))
            return TaskProblem(n, "Invalid End Date");
        long slots = WorkSlotsFromTo(StartPointOf(start.date, start.hasTime, start.clockSlot),
                                  EndPointOf(finish.date, finish.hasTime, finish.clockSlot));
        const bool sameMoment =
            finish.hasTime && start.hasTime && finish.date == start.date && finish.clockSlot == start.clockSlot;
        if (slots < 0 && !sameMoment) return TaskProblem(n, "Cannot Set End before Start");
        if (slots > 500 * g_StdDaySlots) return TaskProblem(n, "Duration >500 days is Unacceptable");
        task.finish = finish;
        return "";
    }
    if (columns[kDuration] == 0)
        return TaskProblem(n, "Missing both End Date and Duration.\r\nAt least one is required.");
    return ReadDuration(line, columns[kDuration], n, task);
}

std::string MissingField(const Columns& columns)
{
    const char* missing = columns[kName] == 0 ? "Description" : columns[kStartDate] == 0 ? "Start Date" : nullptr;
    if (missing == nullptr) return "";
    return std::string("The file cannot be accepted.\r\nRequired Field '") + missing +
           "' is missing in the first line.\r\nPlease see the Help file for details.";
}

// Predecessor numbers are data lines of the file (line 2 is task 1); a number
// past the last task, or a task's own, is dropped.
void ReadPredecessors(const std::vector<std::string_view>& lines, int16_t column, StagedSubproject& staged)
{
    if (column == 0) return;
    for (size_t i = 0; i < staged.tasks.size(); ++i) {
        std::array<int16_t, 6> slots{};
        bool unreadable = false;
        ParsePredecessorList(Trim(CsvField(lines[i], column)), slots, unreadable);
        size_t next = 1;
        for (size_t s = 1; s <= 5; ++s)
            if (slots[s] <= static_cast<int16_t>(staged.tasks.size()) && slots[s] != static_cast<int16_t>(i + 1))
                staged.tasks[i].predecessors[next++] = slots[s];
    }
}

constexpr const char* kNotATextFile = "Import Terminated.\r\nThe file is not a text file.";

// The header line, the first; "" for an empty text.
std::string HeaderLine(std::string_view text, size_t& at)
{
    std::string_view header;
    return NextTextLine(text, at, header) ? std::string(header) : std::string();
}

// What ReadCsvText says of the whole file where its start shows it already: a
// NUL, or a header line that lacks a field the import needs.
std::string CsvStartRefusal(std::string_view start)
{
    std::string converted;
    std::string_view lines;
    if (!ImportedStartLines(start, converted, lines)) return kNotATextFile;
    size_t at = 0;
    return lines.empty() ? "" : MissingField(FindColumns(HeaderLine(lines, at)));
}

}  // namespace

std::string ReadCsvText(std::string_view bytes, StagedSubproject& staged)
{
    staged = StagedSubproject{};
    std::string converted;   // a file written as UTF-8 with its mark, as Windows-1252
    bytes = Utf8MarkedToWindows1252(bytes, converted);
    if (bytes.find('\0') != std::string_view::npos) return kNotATextFile;
    size_t at = 0;
    const Columns columns = FindColumns(HeaderLine(bytes, at));
    if (std::string missing = MissingField(columns); !missing.empty()) return missing;
    // A line at a time, and no more task lines than the limit: a file of many
    // lines costs no list of them.
    std::vector<std::string_view> taskLines;
    for (std::string_view line; NextTextLine(bytes, at, line);) {
        if (Trim(line).empty()) continue;   // empty lines are no tasks
        if (taskLines.size() == kImportTaskLimit) return "Import Terminated.\r\nFile Has More Than The 200 Tasks Supported";
        taskLines.push_back(line);
    }
    if (taskLines.empty()) return "Import Terminated.\r\nThe file holds no task.";
    for (size_t i = 0; i < taskLines.size(); ++i) {
        StagedTask task;
        if (std::string problem = ReadTaskLine(taskLines[i], columns, i + 1, task); !problem.empty()) return problem;
        task.task.Row = static_cast<int16_t>(i);
        OutlineRowRecord row;
        row.Level = 1;
        row.D1 = 1;
        row.Label = task.task.Name.substr(0, kRowLabelWidth);
        staged.rows.push_back(row);
        staged.tasks.push_back(task);
    }
    ReadPredecessors(taskLines, columns[kPredecessors], staged);
    return "";
}

void ImportCsvTasks(const std::string& path, int16_t mode)
{
    g_CsvImportError = ImportStagedFile(path, mode, ReadCsvText, CsvStartRefusal);
}

}  // namespace tw
