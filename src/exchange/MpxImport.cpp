#include "exchange/MpxImport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "platform/Windows1252.h"
#include "calendar/TimeTexts.h"
#include "costs/Costs.h"
#include "costs/ResourceList.h"
#include "platform/TextFiles.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tw {

namespace {

// The fields the reader takes from task and resource lines, by MPX field number
// (record 61 and 41) and name (record 60 and 40).
enum TaskField { kTaskId, kTaskUniqueId, kTaskName, kTaskStart, kTaskFinish, kTaskDuration, kTaskPredecessors,
                 kTaskOutlineLevel, kTaskPercentComplete, kTaskSummary, kTaskFieldCount };
enum ResourceField { kResourceId, kResourceUniqueId, kResourceName, kResourceRate, kResourceCostPerUse,
                     kResourceMaxUnits, kResourceFieldCount };

struct FieldEntry {
    const char* name;
    int number;
};
constexpr FieldEntry kTaskFields[kTaskFieldCount] = {
    // name, MPX field number
    {"id", 90}, {"unique id", 98}, {"name", 1}, {"start", 50}, {"finish", 51}, {"duration", 40},
    {"predecessors", 70}, {"outline level", 3}, {"% complete", 44}, {"summary", 120},
};
constexpr FieldEntry kResourceFields[kResourceFieldCount] = {
    // name, MPX field number
    {"id", 40}, {"unique id", 49}, {"name", 1}, {"standard rate", 42}, {"cost per use", 44}, {"max units", 41},
};

constexpr int kMaxLinesRead = 100000;   // task and resource lines kept from one file
constexpr double kMostMaxUnits = 1000;  // the most availability the resource list holds

// An assignment line: the resource's ID, its units (a share of the resource's
// time, 1 = full time) and the hours of work when the line gives them.
struct RawAssignment {
    long resource = 0;
    double units = 1;
    std::optional<double> workHours;
};

// A task line as read, before summary tasks and links are resolved.
struct RawTask {
    long id = 0;
    int level = 1;
    std::string name;
    std::optional<DateTimeValue> start, finish;
    std::optional<int32_t> duration;
    std::vector<MpxPredecessor> predecessors;
    std::vector<RawAssignment> assignments;
    int16_t percentComplete = 0;
    std::optional<bool> summary;   // the file's Summary field, when it has one
    size_t assignmentsNamingNothing = 0;   // lines whose resource number does not read
};

struct RawResource {
    long id = 0;
    ResourceRecord entry;
    bool expenditure = false;
    bool costPerUseDropped = false;   // a resource with a rate and a cost per use keeps only the rate
    std::string unitsOutOfRange;      // the Max Units text, when the list's range brought it in
};

// A base calendar: its working-day flags and the hours of its 25 lines.
struct RawCalendar {
    std::string name;
    std::array<char, 8> flags{};                        // 1..7: '0' off, '1' on, '2' default
    std::array<std::optional<std::vector<int16_t>>, 8> hours;   // 1..7: start, end clock slots
};

struct MpxReader {
    TextFormats formats;
    std::array<int16_t, kTaskFieldCount> taskColumns{};
    std::array<int16_t, kResourceFieldCount> resourceColumns{};
    bool taskTableSeen = false, resourceTableSeen = false;
    std::vector<RawTask> tasks;
    std::vector<RawResource> resources;
    std::vector<RawCalendar> calendars;
    bool lastTaskRead = false;
    double impossibleHoursPerDay = 0, impossibleHoursPerWeek = 0;   // record 11's, left out; 0: none
};

std::string TaskProblem(size_t n, const char* problem)
{
    return "Error Importing Task " + std::to_string(n) + "\r\nProblem : " + problem;
}

std::string ResourceProblem(size_t n)
{
    return "Error Importing Resource" + std::to_string(n) + "\r\nProblem : Invalid Resource Entry";
}

bool ReadWholeNumber(std::string_view text, long& value)
{
    std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed.size() > 9) return false;
    for (char c : trimmed)
        if (c < '0' || c > '9') return false;
    value = std::stol(trimmed);
    return true;
}

std::string Field(const MpxReader& reader, std::string_view line, int16_t column)
{
    return column > 0 ? Trim(CsvField(line, column, reader.formats.delimiter)) : std::string();
}

// Records 60/61 and 40/41: the column of each field the reader takes. A later
// table replaces an earlier one unless it lacks a required field the earlier has
// (a record 60 in another language before its record 61).
template <size_t N>
void ReadFieldTable(const MpxReader& reader, std::string_view line, bool numbers, const FieldEntry (&fields)[N],
                    std::array<int16_t, N>& columns, bool (*complete)(const std::array<int16_t, N>&))
{
    // The record number is column 1 and never a field name: "41" is also Max Units' number.
    std::string header = LowerCase(line);
    header.erase(0, std::min(header.find(reader.formats.delimiter), header.size()));
    std::array<int16_t, N> read{};
    for (size_t i = 0; i < N; ++i)
        read[i] = CsvColumnOf(header, numbers ? std::to_string(fields[i].number) : std::string(fields[i].name),
                              reader.formats.delimiter);
    if (complete(read) || !complete(columns)) columns = read;
}

void ReadCurrencySettings(MpxReader& reader, std::string_view line)
{
    std::string decimal = CsvField(line, 6, reader.formats.delimiter);
    if (decimal.size() == 1 && decimal[0] != reader.formats.delimiter) reader.formats.decimal = decimal[0];
}

// Record 11: the hours of the file's working day and week, by which its
// durations in days, weeks and months are meant. A figure that does not read is
// left out; one longer than its span (a day of more than 24 hours, a week of
// more than 168) is left out too, and kept to be told.
void ReadDefaultSettings(MpxReader& reader, std::string_view line)
{
    auto readHours = [&reader, line](int field, double most, double& into, double& impossible) {
        const std::string text = Trim(CsvField(line, field, reader.formats.delimiter));
        double hours = 0;
        // A figure beyond a double is left out as one that does not read.
        if (text.empty() || !ParseFileNumber(text, reader.formats.decimal, hours) || !(hours > 0) ||
            !std::isfinite(hours))
            return;
        if (hours <= most) into = hours;
        else impossible = hours;
    };
    readHours(5, 24, reader.formats.hoursPerDay, reader.impossibleHoursPerDay);
    readHours(6, 7 * 24, reader.formats.hoursPerWeek, reader.impossibleHoursPerWeek);
}

void ReadDateSettings(MpxReader& reader, std::string_view line)
{
    const char delimiter = reader.formats.delimiter;
    long order = 0;
    if (ReadWholeNumber(CsvField(line, 2, delimiter), order) && order <= 2)
        reader.formats.order = static_cast<DateOrder>(order);
    std::string dateSeparator = CsvField(line, 5, delimiter), timeSeparator = CsvField(line, 6, delimiter);
    if (dateSeparator.size() == 1) reader.formats.dateSeparator = dateSeparator[0];
    if (timeSeparator.size() == 1) reader.formats.timeSeparator = timeSeparator[0];
    reader.formats.amText = Trim(CsvField(line, 7, delimiter));
    reader.formats.pmText = Trim(CsvField(line, 8, delimiter));
}

void ReadBaseCalendar(MpxReader& reader, std::string_view line)
{
    RawCalendar calendar;
    calendar.name = Trim(CsvField(line, 2, reader.formats.delimiter));
    for (int day = 1; day <= 7; ++day) {
        std::string flag = Trim(CsvField(line, day + 2, reader.formats.delimiter));
        calendar.flags[static_cast<size_t>(day)] = flag.empty() ? '2' : flag[0];
    }
    reader.calendars.push_back(calendar);
}

// A 25 line: the day's shifts as start and end clock slots (ends exclusive).
std::string ReadCalendarHours(MpxReader& reader, std::string_view line)
{
    if (reader.calendars.empty()) return "";
    long day = 0;
    if (!ReadWholeNumber(CsvField(line, 2, reader.formats.delimiter), day) || day < 1 || day > 7) return "";
    std::vector<int16_t> hours;
    for (int field = 3; field <= 8; ++field) {
        std::string text = Trim(CsvField(line, field, reader.formats.delimiter));
        if (text.empty()) break;
        int16_t slot = 0;
        if (!ParseClockTime(text, reader.formats, field % 2 == 0, slot))
            return "Can't Read File - Invalid Calendar Hours:\r\n" + std::string(line);
        hours.push_back(slot);
    }
    if (hours.size() % 2 != 0) hours.pop_back();
    reader.calendars.back().hours[static_cast<size_t>(day)] = hours;
    return "";
}

bool ReadDateField(const MpxReader& reader, std::string_view line, int16_t column, std::optional<DateTimeValue>& out)
{
    std::string text = Field(reader, line, column);
    std::string upper = UpperCase(text);
    if (text.empty() || upper == "NA" || upper == "NV") return true;
    DateTimeValue value;
    if (!ParseDateTime(text, reader.formats, value)) return false;
    out = value;
    return true;
}

std::string ReadTask(MpxReader& reader, std::string_view line)
{
    const auto& columns = reader.taskColumns;
    const size_t n = reader.tasks.size() + 1;
    reader.lastTaskRead = false;
    long id = 0;
    std::string idText = Field(reader, line, columns[kTaskId] > 0 ? columns[kTaskId] : columns[kTaskUniqueId]);
    if (!ReadWholeNumber(idText, id)) return TaskProblem(n, "Invalid Task ID");
    if (id == 0 || reader.tasks.size() >= kMaxLinesRead) return "";   // the project's own summary line
    RawTask task;
    task.id = id;
    task.name = Field(reader, line, columns[kTaskName]);
    std::string duration = Field(reader, line, columns[kTaskDuration]);
    if (!duration.empty()) {
        int32_t slots = 0;
        if (!ParseMpxDuration(duration, reader.formats, slots)) return TaskProblem(n, "Invalid Duration");
        task.duration = slots;
    }
    if (!ReadDateField(reader, line, columns[kTaskStart], task.start)) return TaskProblem(n, "Invalid Start");
    if (!ReadDateField(reader, line, columns[kTaskFinish], task.finish)) return TaskProblem(n, "Invalid Finish");
    if (!ParseMpxPredecessors(Field(reader, line, columns[kTaskPredecessors]), reader.formats.delimiter,
                              task.predecessors))
        return TaskProblem(n, "Invalid Predecessors");
    long level = 1;
    if (ReadWholeNumber(Field(reader, line, columns[kTaskOutlineLevel]), level)) task.level = static_cast<int>(level);
    double percent = 0;
    if (ParseFileNumber(Field(reader, line, columns[kTaskPercentComplete]), reader.formats.decimal, percent))
        task.percentComplete = static_cast<int16_t>(std::lround(std::clamp(percent, 0.0, 100.0)));
    const std::string summary = LowerCase(Field(reader, line, columns[kTaskSummary]));
    if (!summary.empty()) task.summary = summary == "yes" || summary == "ja" || summary == "1";
    reader.tasks.push_back(std::move(task));
    reader.lastTaskRead = true;
    return "";
}

std::string ReadAssignment(MpxReader& reader, std::string_view line)
{
    // An assignment belongs to the task line just before it; after a skipped one it is dropped.
    if (!reader.lastTaskRead) return "";
    const char delimiter = reader.formats.delimiter;
    RawAssignment assignment;
    std::string unitsText = Trim(CsvField(line, 3, delimiter));
    if (!ParseFileNumber(unitsText, reader.formats.decimal, assignment.units))
        return "Error Importing Resource Data for Task " + std::to_string(reader.tasks.size());
    if (!ReadWholeNumber(CsvField(line, 2, delimiter), assignment.resource)) {
        ++reader.tasks.back().assignmentsNamingNothing;
        return "";
    }
    if (!unitsText.empty() && unitsText.back() == '%') assignment.units /= 100;
    if (!(assignment.units > 0) || assignment.units > 1000) assignment.units = 1;
    double hours = 0;
    std::string work = Trim(CsvField(line, 4, delimiter));
    if (!work.empty() && ParseMpxHours(work, reader.formats, hours)) assignment.workHours = hours;
    reader.tasks.back().assignments.push_back(assignment);
    return "";
}

MoneyRecord MoneyOf(double amount)
{
    MoneyRecord money;
    double rounded = std::round(std::fabs(amount) * 100);
    if (rounded > 2e11) rounded = 2e11;
    money.Units = static_cast<int32_t>(rounded / 100);
    money.Cents = static_cast<int16_t>(std::fmod(rounded, 100));
    return money;
}

std::string ReadResource(MpxReader& reader, std::string_view line)
{
    const auto& columns = reader.resourceColumns;
    const size_t n = reader.resources.size() + 1;
    const char decimal = reader.formats.decimal;
    RawResource resource;
    std::string rateText = Field(reader, line, columns[kResourceRate]);
    std::string perUseText = Field(reader, line, columns[kResourceCostPerUse]);
    std::string unitsText = Field(reader, line, columns[kResourceMaxUnits]);
    double rate = 0, perUse = 0, units = 1;
    if (!ReadWholeNumber(Field(reader, line, columns[kResourceId] > 0 ? columns[kResourceId]
                                                                          : columns[kResourceUniqueId]),
                         resource.id) ||
        !ParseFileNumber(rateText, decimal, rate) || !ParseFileNumber(perUseText, decimal, perUse) ||
        !ParseFileNumber(unitsText, decimal, units))
        return ResourceProblem(n);
    if (reader.resources.size() >= kMaxLinesRead) return "";
    if (!unitsText.empty() && unitsText.back() == '%') units /= 100;
    resource.expenditure = (rate == 0 && perUse != 0) || (rateText.empty() && !perUseText.empty());
    if (!resource.expenditure && (units < 0 || units > kMostMaxUnits)) resource.unitsOutOfRange = unitsText;
    if (unitsText.empty() || !(units > 0)) units = 1;
    resource.costPerUseDropped = !resource.expenditure && rate != 0 && perUse != 0;
    resource.entry.Name = Field(reader, line, columns[kResourceName]).substr(0, kResourceNameWidth);
    resource.entry.Quantity = static_cast<float>(std::min(units, kMostMaxUnits));
    resource.entry.Cost = MoneyOf(resource.expenditure ? perUse : rate);
    resource.entry.ImportId = static_cast<int16_t>(std::min(resource.id, 32767L));
    reader.resources.push_back(resource);
    return "";
}

bool HasTaskColumns(const std::array<int16_t, kTaskFieldCount>& columns)
{
    return (columns[kTaskId] > 0 || columns[kTaskUniqueId] > 0) && columns[kTaskName] > 0;
}

bool HasResourceColumns(const std::array<int16_t, kResourceFieldCount>& columns)
{
    return (columns[kResourceId] > 0 || columns[kResourceUniqueId] > 0) && columns[kResourceName] > 0;
}

// The project's own summary line, ID 0, read by whichever ID column the table has.
bool IsProjectLine(const MpxReader& reader, std::string_view line)
{
    const auto& columns = reader.taskColumns;
    const int16_t column = columns[kTaskId] > 0 ? columns[kTaskId] : columns[kTaskUniqueId];
    long id = 0;
    return column > 0 && ReadWholeNumber(Field(reader, line, column), id) && id == 0;
}

constexpr const char* kInvalidFormatLine = "Can't Read File - Found Invalid Format Line.";

std::string ReadRecord(MpxReader& reader, long record, std::string_view line)
{
    switch (record) {
    case 10: ReadCurrencySettings(reader, line); return "";
    case 11: ReadDefaultSettings(reader, line); return "";
    case 12: ReadDateSettings(reader, line); return "";
    case 20: ReadBaseCalendar(reader, line); return "";
    case 25: return ReadCalendarHours(reader, line);
    case 40:
    case 41:
        reader.resourceTableSeen = true;
        ReadFieldTable(reader, line, record == 41, kResourceFields, reader.resourceColumns, HasResourceColumns);
        return "";
    case 60:
    case 61:
        reader.taskTableSeen = true;
        ReadFieldTable(reader, line, record == 61, kTaskFields, reader.taskColumns, HasTaskColumns);
        return "";
    case 50: return ReadResource(reader, line);
    case 70: return ReadTask(reader, line);
    case 75: return ReadAssignment(reader, line);
    default: return "";
    }
}

// ---- after the last line ----

// Summary tasks become outline rows at their level; the tasks under a summary
// stand in its row, one column each, in file order; every other task gets a row
// of its own, named after it. The limits of a subproject leave tasks out.
struct Placement {
    std::vector<int16_t> recordOfTask;   // per raw task: its record number, 0 for a summary or a task left out
    size_t leftOut = 0;                  // by the task or row limit
    size_t rowsLeftOut = 0;              // summaries past the task or row limit
    size_t beyondLastColumn = 0;         // by the column limit of a row
};

bool IsSummary(const MpxReader& reader, size_t i)
{
    const bool followedByDeeper = i + 1 < reader.tasks.size() && reader.tasks[i + 1].level > reader.tasks[i].level;
    return reader.tasks[i].summary.value_or(followedByDeeper);
}

// A summary whose tasks still follow: its level, its row (-1 when left out) and its next free column.
struct OpenSummary {
    int level = 0;
    int row = -1;
    int16_t nextColumn = 0;
};

// A new outline row named as the line; -1 when the subproject has no room for it.
int AddRow(StagedSubproject& staged, const RawTask& raw)
{
    if (staged.rows.size() >= kImportRowLimit) return -1;
    OutlineRowRecord row;
    row.Level = static_cast<int16_t>(std::clamp(raw.level, 1, 5));
    row.D1 = 1;
    row.Label = raw.name.substr(0, kRowLabelWidth);
    staged.rows.push_back(row);
    return static_cast<int>(staged.rows.size()) - 1;
}

// The cell of a task: in the row of the summary it stands under, or in a row of
// its own. False when a limit leaves it out (counted in the placement).
bool PlaceTask(std::vector<OpenSummary>& open, const RawTask& raw, StagedSubproject& staged, Placement& placement,
               int16_t& row, int16_t& column)
{
    if (staged.tasks.size() >= kImportTaskLimit) {
        ++placement.leftOut;
        return false;
    }
    column = 0;
    if (open.empty()) {
        const int own = AddRow(staged, raw);
        if (own < 0) ++placement.leftOut;
        row = static_cast<int16_t>(own);
        return own >= 0;
    }
    OpenSummary& parent = open.back();
    if (parent.row < 0 || parent.nextColumn >= kImportColumnLimit) {
        ++(parent.row < 0 ? placement.leftOut : placement.beyondLastColumn);
        return false;
    }
    row = static_cast<int16_t>(parent.row);
    column = parent.nextColumn++;
    return true;
}

Placement PlaceTasks(const MpxReader& reader, StagedSubproject& staged)
{
    Placement placement;
    placement.recordOfTask.assign(reader.tasks.size(), 0);
    std::vector<OpenSummary> open;
    for (size_t i = 0; i < reader.tasks.size(); ++i) {
        const RawTask& raw = reader.tasks[i];
        while (!open.empty() && open.back().level >= raw.level) open.pop_back();
        if (IsSummary(reader, i)) {
            // Past the task limit its tasks are left out, and it with them: it would stay an empty row.
            const int row = staged.tasks.size() < kImportTaskLimit ? AddRow(staged, raw) : -1;
            placement.rowsLeftOut += row < 0 ? 1 : 0;
            open.push_back({raw.level, row, 0});
            continue;
        }
        int16_t row = 0, column = 0;
        if (!PlaceTask(open, raw, staged, placement, row, column)) continue;
        StagedTask task;
        task.task.Name = raw.name.substr(0, kTaskNameWidth);
        task.task.Row = row;
        task.task.Col = column;
        task.task.Asap = -1;
        task.start = raw.start;
        task.finish = raw.finish;
        task.duration = raw.duration;
        task.percentComplete = raw.percentComplete;
        staged.tasks.push_back(task);
        placement.recordOfTask[i] = static_cast<int16_t>(staged.tasks.size());
    }
    return placement;
}

// Predecessor IDs and resource IDs become record numbers and list entries once
// every line has been read, so IDs need not run 1..n in line order.
size_t ResolveLinks(const MpxReader& reader, const Placement& placement, StagedSubproject& staged)
{
    std::map<long, int16_t> recordOfId;
    for (size_t i = 0; i < reader.tasks.size(); ++i)
        if (placement.recordOfTask[i] != 0) recordOfId.emplace(reader.tasks[i].id, placement.recordOfTask[i]);
    size_t simplified = 0;
    for (size_t i = 0; i < reader.tasks.size(); ++i) {
        int16_t record = placement.recordOfTask[i];
        if (record == 0) continue;
        StagedTask& task = staged.tasks[static_cast<size_t>(record - 1)];
        size_t slot = 1;
        for (const MpxPredecessor& link : reader.tasks[i].predecessors) {
            auto found = recordOfId.find(link.id);
            if (found == recordOfId.end() || found->second == record || slot > 5) continue;
            if (std::find(task.predecessors.begin(), task.predecessors.end(), found->second) != task.predecessors.end())
                continue;
            task.predecessors[slot++] = found->second;
            if (link.simplified) ++simplified;
        }
    }
    return simplified;
}

// Working hours of a staged task before it is put in place: its duration, or
// the working time from its start to its finish on the calendar as it stands.
double StagedTaskHours(const StagedTask& task)
{
    if (task.duration) return *task.duration / 4.0;
    if (!task.start || !task.finish) return 0;
    const long slots = WorkSlotsFromTo(StartPointOf(task.start->date, task.start->hasTime, task.start->clockSlot),
                                       EndPointOf(task.finish->date, task.finish->hasTime, task.finish->clockSlot));
    return std::max(slots, 0L) / 4.0;
}

// Units are a share of the resource's time over the task, which costs as the
// file does while its work agrees; work that does not (a resource on a calendar
// of its own, a duration changed by hand) is kept as the hours of work it is.
StagedAssignment ResourceAssignment(const RawAssignment& raw, size_t entry, double taskHours)
{
    StagedAssignment assignment{false, entry, static_cast<float>(raw.units), kUsageFullTime};
    if (!raw.workHours) return assignment;
    const double tolerance = std::max(0.01, *raw.workHours * 0.001);
    if (std::fabs(raw.units * taskHours - *raw.workHours) > tolerance) {
        assignment.quantity = static_cast<float>(*raw.workHours);
        assignment.usageMode = kUsageHours;
    }
    return assignment;
}

// The assignments of the file that no task holds, each counted once.
struct AssignmentsLeftOut {
    size_t namingNothing = 0;   // naming no resource of the file
    size_t ofSummaries = 0;     // an outline row holds none, whatever they name
    size_t summaries = 0;       // the summary tasks that had them
};

// The list entries of the file and each placed task's assignments.
AssignmentsLeftOut ResolveAssignments(const MpxReader& reader, const Placement& placement, StagedSubproject& staged)
{
    std::map<long, std::pair<bool, size_t>> entryOfId;   // expenditure?, index
    for (const RawResource& resource : reader.resources) {
        auto& list = resource.expenditure ? staged.expenditures : staged.resources;
        entryOfId.emplace(resource.id, std::make_pair(resource.expenditure, list.size()));
        list.push_back(resource.entry);
    }
    AssignmentsLeftOut leftOut;
    for (size_t i = 0; i < reader.tasks.size(); ++i) {
        const RawTask& raw = reader.tasks[i];
        if (IsSummary(reader, i)) {
            const size_t held = raw.assignments.size() + raw.assignmentsNamingNothing;
            leftOut.ofSummaries += held;
            leftOut.summaries += held > 0 ? 1 : 0;
            continue;
        }
        leftOut.namingNothing += raw.assignmentsNamingNothing;
        const int16_t record = placement.recordOfTask[i];
        if (record == 0) continue;
        StagedTask& task = staged.tasks[static_cast<size_t>(record - 1)];
        for (const RawAssignment& assignment : raw.assignments) {
            auto found = entryOfId.find(assignment.resource);
            if (found == entryOfId.end()) {
                ++leftOut.namingNothing;   // no empty slot either
                continue;
            }
            const auto [expenditure, entry] = found->second;
            task.assignments.push_back(expenditure
                                           ? StagedAssignment{true, entry, static_cast<float>(assignment.units), 0}
                                           : ResourceAssignment(assignment, entry, StagedTaskHours(task)));
        }
    }
    return leftOut;
}

// ---- the calendar ----

constexpr std::array<int16_t, 4> kDefaultHours{32, 48, 52, 68};   // 8 to 12 and 1 to 5

ShiftSetRecord ShiftsOf(const std::vector<int16_t>& hours)
{
    ShiftSetRecord shifts;
    for (size_t k = 0; k < 3; ++k) shifts.ShiftEndSlot[k] = -1;
    for (size_t k = 0; k < 3 && 2 * k + 1 < hours.size(); ++k) {
        int16_t start = hours[2 * k], end = hours[2 * k + 1];
        if (end <= start) continue;
        shifts.ShiftStartSlot[k] = start;
        shifts.ShiftStartText[k] = ClockSlotText(start);
        shifts.ShiftEndSlot[k] = static_cast<int16_t>(end - 1);
        shifts.ShiftEndText[k] = ClockSlotText(end);
    }
    return shifts;
}

bool HasWork(const ShiftSetRecord& shifts)
{
    for (size_t k = 0; k < 3; ++k)
        if (shifts.ShiftEndSlot[k] >= shifts.ShiftStartSlot[k]) return true;
    return false;
}

bool SameShifts(const ShiftSetRecord& shifts, const std::array<int16_t, 6>& starts, const std::array<int16_t, 6>& ends)
{
    for (size_t k = 0; k < 3; ++k) {
        bool used = shifts.ShiftEndSlot[k] >= shifts.ShiftStartSlot[k];
        bool standardUsed = ends[k] >= starts[k] && !(starts[k] == 0 && ends[k] <= 0);
        if (used != standardUsed) return false;
        if (used && (shifts.ShiftStartSlot[k] != starts[k] || shifts.ShiftEndSlot[k] != ends[k])) return false;
    }
    return true;
}

// The base calendar named "Standard", else the first one.
const RawCalendar* ChosenCalendar(const MpxReader& reader)
{
    for (const RawCalendar& calendar : reader.calendars)
        if (LowerCase(calendar.name) == "standard") return &calendar;
    return reader.calendars.empty() ? nullptr : &reader.calendars.front();
}

void StageCalendar(const MpxReader& reader, StagedSubproject& staged)
{
    const RawCalendar* raw = ChosenCalendar(reader);
    if (raw == nullptr) return;
    std::array<ShiftSetRecord, 8> days;
    int firstWorking = 0;
    for (int day = 1; day <= 7; ++day) {
        char flag = raw->flags[static_cast<size_t>(day)];
        bool working = flag == '1' || (flag == '2' && day >= 2 && day <= 6);
        const auto& hours = raw->hours[static_cast<size_t>(day)];
        if (working)
            days[static_cast<size_t>(day)] =
                ShiftsOf(hours ? *hours : std::vector<int16_t>(kDefaultHours.begin(), kDefaultHours.end()));
        else
            days[static_cast<size_t>(day)] = ShiftsOf({});
        if (firstWorking == 0 && HasWork(days[static_cast<size_t>(day)])) firstWorking = day;
    }
    if (firstWorking == 0) {
        staged.notes.push_back("The calendar in the file has no working day:\r\nthe program's calendar is kept.");
        return;
    }
    StagedCalendar calendar;
    for (size_t k = 0; k < 3; ++k) {
        calendar.standardStarts[k] = g_StandardDayEdit[k].ShiftTimeSlot;
        calendar.standardEnds[k] = g_StandardDayEdit[k + 3].ShiftTimeSlot;
        calendar.standardTexts[k] = g_StandardDayEdit[k].ShiftTimeText;
        calendar.standardTexts[k + 3] = g_StandardDayEdit[k + 3].ShiftTimeText;
    }
    bool keepsStandard = false;
    for (int day = 1; day <= 7; ++day)
        keepsStandard = keepsStandard || (HasWork(days[static_cast<size_t>(day)]) &&
                                          SameShifts(days[static_cast<size_t>(day)], calendar.standardStarts,
                                                     calendar.standardEnds));
    if (!keepsStandard) {
        const ShiftSetRecord& model = days[static_cast<size_t>(firstWorking)];
        for (size_t k = 0; k < 3; ++k) {
            calendar.standardStarts[k] = model.ShiftStartSlot[k];
            calendar.standardEnds[k] = model.ShiftEndSlot[k];
            calendar.standardTexts[k] = model.ShiftStartText[k];
            calendar.standardTexts[k + 3] = model.ShiftEndText[k];
        }
    }
    for (int day = 1; day <= 7; ++day) {
        WeekdayRecord& weekday = calendar.weekdays[static_cast<size_t>(day)];
        weekday.Shifts = days[static_cast<size_t>(day)];
        const bool working = HasWork(weekday.Shifts);
        const bool standard = working && SameShifts(weekday.Shifts, calendar.standardStarts, calendar.standardEnds);
        weekday.NonWorkingFlag = standard ? 0 : -1;
        weekday.PartDayFlag = working && !standard ? -1 : 0;
    }
    staged.calendar = calendar;
}

// The first placed task longer than a task may last (500 days), 0 when none is.
int16_t FirstTaskTooLong(const Placement& placement, const StagedSubproject& staged)
{
    for (int16_t record : placement.recordOfTask)
        if (record != 0 && StagedTaskHours(staged.tasks[static_cast<size_t>(record - 1)]) * 4 > 500.0 * g_StdDaySlots)
            return record;
    return 0;
}

// "50 tasks after the first 200 and 10 outline rows after the first 20 were".
std::string LeftOutText(const Placement& placement, const StagedSubproject& staged)
{
    std::string text;
    if (placement.leftOut > 0)
        text = std::to_string(placement.leftOut) + (placement.leftOut == 1 ? " task" : " tasks") + " after the first " +
               std::to_string(staged.tasks.size());
    if (placement.leftOut > 0 && placement.rowsLeftOut > 0) text += " and ";
    if (placement.rowsLeftOut > 0)
        text += std::to_string(placement.rowsLeftOut) + (placement.rowsLeftOut == 1 ? " outline row" : " outline rows") +
                " after the first " + std::to_string(staged.rows.size());
    return text + (placement.leftOut + placement.rowsLeftOut == 1 ? " was" : " were");
}

void NoteWhatWasLeftOut(const MpxReader& reader, const Placement& placement, size_t simplified,
                        const AssignmentsLeftOut& assignments, StagedSubproject& staged)
{
    size_t costsPerUse = 0;
    for (const RawResource& resource : reader.resources) costsPerUse += resource.costPerUseDropped ? 1 : 0;
    if (simplified > 0)
        staged.notes.push_back(CountText(simplified, "link", "links") + " with another link type or a lag " +
                               (simplified == 1 ? "was imported as finish-to-start link." :
                                                  "were imported as finish-to-start links."));
    if (costsPerUse > 0)
        staged.notes.push_back(CountText(costsPerUse, "cost per use of a resource that also has a rate was",
                                         "costs per use of resources that also have a rate were") + " not imported.");
    if (assignments.namingNothing > 0)
        staged.notes.push_back(CountText(assignments.namingNothing,
                                         "assignment naming a resource the file does not hold was",
                                         "assignments naming a resource the file does not hold were") +
                               " not imported.");
    if (assignments.ofSummaries > 0)
        staged.notes.push_back(CountText(assignments.ofSummaries, "assignment", "assignments") +
                               (assignments.summaries == 1 ? " of a summary task" : " of summary tasks") +
                               (assignments.ofSummaries == 1 ? " was" : " were") + " not imported.");
    if (placement.leftOut > 0 || placement.rowsLeftOut > 0)
        staged.notes.push_back("The file holds more tasks or outline rows than a subproject can:\r\n" +
                               LeftOutText(placement, staged) + " not imported.");
    if (placement.beyondLastColumn > 0)
        staged.notes.push_back(std::string(kColumnLimitNote) + ":\r\n" +
                               CountText(placement.beyondLastColumn, "task was", "tasks were") + " not imported.");
}

// What the list's rule changes of the file's resources (Max Units outside the
// list's range, names of control characters only, which the list holds blank)
// is told from this place among the notes once the lists hold them, by the
// names the list gives them (ApplyStagedSubproject).
void StageListRuleNotes(const MpxReader& reader, StagedSubproject& staged)
{
    ListRuleNotesRecord notes;
    notes.at = staged.notes.size();
    size_t entry = 0;   // among the staged resources, staged in the file's order (ResolveAssignments)
    for (const RawResource& resource : reader.resources) {
        if (resource.expenditure) continue;
        if (!resource.unitsOutOfRange.empty()) notes.availabilities.push_back({entry, ListEntryName(resource.unitsOutOfRange)});
        ++entry;
    }
    staged.listRuleNotes = notes;
}

// A task that lasts by its duration although its finish, in the file's own
// dates and times, is not after its start: its end follows the duration.
bool LastsDespiteItsFinish(const StagedTask& task)
{
    if (!task.duration || *task.duration <= 0 || !task.start || !task.finish) return false;
    const DateTimeValue& start = *task.start;
    const DateTimeValue& finish = *task.finish;
    if (finish.date != start.date) return finish.date < start.date;
    return finish.hasTime && start.hasTime && finish.clockSlot <= start.clockSlot;
}

void NoteDurationsOverFinishes(StagedSubproject& staged)
{
    const size_t count =
        static_cast<size_t>(std::count_if(staged.tasks.begin(), staged.tasks.end(), LastsDespiteItsFinish));
    if (count > 0)
        staged.notes.push_back(CountText(count, "task whose finish is not after its start was",
                                         "tasks whose finish is not after their start were") +
                               " given the duration the file states.");
}

// "The file gives 30 hours a day, which no day holds:" and the hours its days
// were read as, which the duration reader itself gives for one unit.
std::string ImpossibleHoursNote(double given, const char* span, const char* unit, const TextFormats& formats)
{
    double readAs = 0;
    ParseMpxHours(std::string("1") + unit, formats, readAs);
    return "The file gives " + Trim(Str(given)) + " hours a " + span + ", which no " + span + " holds:\r\nits " +
           span + "s were read as " + Trim(Str(readAs)) + " hours.";
}

void NoteImpossibleHours(const MpxReader& reader, StagedSubproject& staged)
{
    if (reader.impossibleHoursPerDay > 0)
        staged.notes.push_back(ImpossibleHoursNote(reader.impossibleHoursPerDay, "day", "d", reader.formats));
    if (reader.impossibleHoursPerWeek > 0)
        staged.notes.push_back(ImpossibleHoursNote(reader.impossibleHoursPerWeek, "week", "w", reader.formats));
}

std::string FinishStaging(const MpxReader& reader, StagedSubproject& staged)
{
    Placement placement = PlaceTasks(reader, staged);
    if (staged.tasks.empty()) return "Nothing To read!\r\nThe file holds no task.";
    if (int16_t record = FirstTaskTooLong(placement, staged); record != 0)
        return " Error in task entry [ " + std::to_string(record) +
               " ]\r\nIndividual Task Duration must be\r\nless than 500 days or 4000 hours.";
    const size_t simplified = ResolveLinks(reader, placement, staged);
    const AssignmentsLeftOut assignmentsLeftOut = ResolveAssignments(reader, placement, staged);
    NoteImpossibleHours(reader, staged);
    StageCalendar(reader, staged);
    NoteWhatWasLeftOut(reader, placement, simplified, assignmentsLeftOut, staged);
    StageListRuleNotes(reader, staged);
    NoteDurationsOverFinishes(staged);
    staged.noteMovedTasks = true;
    return "";
}

// The header line "MPX,..." names the delimiter by its fourth character.
bool ReadHeader(std::string_view line, MpxReader& reader)
{
    if (line.size() < 4 || UpperCase(line.substr(0, 3)) != "MPX") return false;
    char delimiter = line[3];
    if ((delimiter >= '0' && delimiter <= '9') || delimiter == '"' || delimiter == ' ' ||
        (delimiter >= 'A' && delimiter <= 'z'))
        return false;
    reader.formats.delimiter = delimiter;
    return true;
}

constexpr const char* kNotATextFile = "Can't Read File - It Is Not A Text File.";
constexpr const char* kNotAnMpxFile = "Can't Read File - It Is Not An MPX File.";

// The first line that holds something, read from `at` on; false when none is left.
bool NextLineHoldingSomething(std::string_view text, size_t& at, std::string_view& line)
{
    while (NextTextLine(text, at, line))
        if (!Trim(line).empty()) return true;
    return false;
}

}  // namespace

std::string ReadMpxText(std::string_view bytes, StagedSubproject& staged)
{
    staged = StagedSubproject{};
    std::string converted;   // a file written as UTF-8 with its mark, as Windows-1252
    bytes = Utf8MarkedToWindows1252(bytes, converted);
    if (bytes.find('\0') != std::string_view::npos) return kNotATextFile;
    MpxReader reader;
    // A line at a time: a file of many empty lines costs no list of them.
    size_t at = 0;
    std::string_view next;
    if (!NextLineHoldingSomething(bytes, at, next) || !ReadHeader(Trim(next), reader)) return kNotAnMpxFile;
    while (NextTextLine(bytes, at, next)) {
        std::string line = Trim(next);
        long record = 0;
        if (line.empty() || !ReadWholeNumber(CsvField(line, 1, reader.formats.delimiter), record)) continue;
        if (record == 70 && !HasTaskColumns(reader.taskColumns)) {
            if (IsProjectLine(reader, line)) continue;   // needs no name: it is skipped as ReadTask skips it
            return reader.taskTableSeen ? kInvalidFormatLine : TaskProblem(reader.tasks.size() + 1, "Invalid Task ID");
        }
        if (record == 50 && !HasResourceColumns(reader.resourceColumns))
            return reader.resourceTableSeen ? kInvalidFormatLine : ResourceProblem(reader.resources.size() + 1);
        std::string problem = ReadRecord(reader, record, line);
        if (!problem.empty()) return problem;
    }
    return FinishStaging(reader, staged);
}

namespace {

// Other programs' MPX files hold many records the import passes over, so the
// bound is generous: some thousand times the largest file of 200 tasks, and a
// line some thousand times the longest such programs write. A disk image or
// one endless line is refused as soon as that shows.
// What ReadMpxText says of the whole file where its start shows it already:
// a NUL, or a first line holding something that is no MPX header.
std::string MpxStartRefusal(std::string_view start)
{
    std::string converted;
    std::string_view lines;
    if (!ImportedStartLines(start, converted, lines)) return kNotATextFile;
    size_t at = 0;
    std::string_view first;
    MpxReader reader;
    if (!NextLineHoldingSomething(lines, at, first) || ReadHeader(Trim(first), reader)) return "";
    return kNotAnMpxFile;
}

constexpr TextBoundsRecord kMpxFileBounds = {64 * 1024 * 1024, 1024 * 1024, MpxStartRefusal};

std::string MpxFileNotReadText(const std::string& path, const BoundedReadRecord& read, bool notRegular)
{
    if (read.outcome == BoundedReadRecord::NotRead) {
        if (notRegular) return kCannotOpenFileText;
        return IsNoFileThere(read.error) ? "Nothing To read!" : FileNotReadText(path, read.error);
    }
    if (read.outcome == BoundedReadRecord::NotOfItsKind) return read.refusal;
    const char* first = read.outcome == BoundedReadRecord::TooLarge ? "Can't Read File - It Is Too Large.\r\n"
                                                                    : "Can't Read File - It Is Not An MPX File.\r\n";
    return first + OutOfBoundsText(read, kMpxFileBounds);
}

}  // namespace

void ImportMpxFile(const std::string& path, int16_t mode)
{
    std::string bytes;
    bool notRegular = false;
    const BoundedReadRecord read = ReadBoundedFile(path, kMpxFileBounds, bytes, &notRegular);
    if (read.outcome != BoundedReadRecord::Read) {
        g_MpxImportError = MpxFileNotReadText(path, read, notRegular);
        return;
    }
    StagedSubproject staged;
    g_MpxImportError = ReadMpxText(bytes, staged);
    if (g_MpxImportError.empty()) g_MpxImportError = ApplyStagedSubproject(staged, mode);
}

}  // namespace tw
