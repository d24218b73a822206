/*
 * Builds the open project as MPX text and writes it out. MpxText appends the records in a fixed
 * order: the settings (10, 11, 12), the standard calendar (20, 25), the project header (30),
 * resources then common expenditures (40, 41, 50), and the tasks (60, 61, 70, 75). Resources are
 * numbered 1..g_ResourceCount and expenditures after them; assignment lines find those numbers by
 * lowercased, trimmed name. Task IDs are positions in MpxOutlineLines, and predecessors are turned
 * from record numbers into those positions. ExportMpx stores the current subproject before
 * anything is read from g_SubprojectFiles.
 */
#include "exchange/MpxExport.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "exchange/CsvExport.h"
#include "exchange/ImportFields.h"
#include "exchange/MpxOutline.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace tw {

namespace {

// ---- numbers, amounts and dates as records 10, 11 and 12 say they are written ----

// Two decimals after a point, whatever the locale.
std::string TwoDecimals(double value)
{
    char text[64];
    // std::to_chars ignores the locale, so the decimal separator is always a point, whatever the
    // user's settings.
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, written.ptr);
}

std::string NumberText(double value)
{
    std::string text = Trim(Str(value));
    // A text that starts with the point gets a leading zero, so ".5" becomes "0.5".
    if (text.size() > 0 && text[0] == '.') text = "0" + text;
    return text;
}

// The amount with the symbol of record 10 beside it, no blank between (position 1 or 0).
std::string Amount(double value)
{
    const std::string symbol = Trim(g_CurrencySymbol);
    // With symbol "$" and 12.5, gives "$12.50" when the symbol goes before and "12.50$" when it
    // goes after.
    return g_CurrencyBefore != 0 ? symbol + TwoDecimals(value) : TwoDecimals(value) + symbol;
}

// A shift with work in it; an unused one has no text and no length.
bool IsUsedShift(const ShiftSetRecord& shifts, size_t k)
{
    // Start slot 0, end slot 0 and no start text counts as unused; otherwise that would be read as
    // one quarter hour at midnight.
    return shifts.ShiftEndSlot[k] >= shifts.ShiftStartSlot[k] &&
           !(shifts.ShiftStartText[k].empty() && shifts.ShiftStartSlot[k] == 0 && shifts.ShiftEndSlot[k] <= 0);
}

// The shifts a weekday works as start and end clock slots (ends inclusive).
ShiftSetRecord WeekdayShifts(int day)
{
    const WeekdayRecord& weekday = g_WeekdayCalendar[static_cast<size_t>(day)];
    // Only when both flags are -1 does the weekday keep its own shifts. A day that is only flagged
    // non-working gets the default shift set, and any other day takes the standard day.
    if (weekday.NonWorkingFlag == -1 && weekday.PartDayFlag == -1) return weekday.Shifts;
    ShiftSetRecord shifts;
    if (weekday.NonWorkingFlag == -1) return shifts;
    for (size_t k = 0; k < 3; ++k) {
        // The standard day edit holds the three starts in entries 0..2 and the matching ends in
        // entries 3..5.
        shifts.ShiftStartSlot[k] = g_StandardDayEdit[k].ShiftTimeSlot;
        shifts.ShiftEndSlot[k] = g_StandardDayEdit[k + 3].ShiftTimeSlot;
        shifts.ShiftStartText[k] = g_StandardDayEdit[k].ShiftTimeText;
    }
    return shifts;
}

double WeekHours()
{
    int slots = 0;
    for (int day = 1; day <= 7; ++day) {
        const ShiftSetRecord shifts = WeekdayShifts(day);
        for (size_t k = 0; k < 3; ++k)
            if (IsUsedShift(shifts, k)) slots += shifts.ShiftEndSlot[k] - shifts.ShiftStartSlot[k] + 1;
    }
    // Ends are inclusive, so a shift from slot 32 to 47 counts 16 quarter hours, which is 4 hours.
    return slots / 4.0;
}

// Records 10, 11 and 12: the symbol before (1) or after (0) the amount with no
// blank, two decimals after a point and no thousands separator written; days of
// the standard day's hours; month/day/year with "/" and 12-hour times.
void WriteSettings(std::string& out)
{
    out += "MPX,Microsoft Project for Windows,4.0,ANSI\r\n";
    // Record 10's fields after the symbol are the position flag, 2 decimals, the quoted comma and
    // the point.
    out += "10," + QuotedField(Trim(g_CurrencySymbol), ',') + "," + (g_CurrencyBefore != 0 ? "1" : "0") +
           ",2,\",\",.\r\n";
    // Day hours come from the standard day's slots. With 32 slots that is "8.00". Both default
    // rates are written as a zero amount per hour.
    out += "11,2,0,1," + TwoDecimals(g_StdDaySlots / 4.0) + "," + TwoDecimals(WeekHours()) + "," +
           QuotedField(Amount(0) + "/h", ',') + "," + QuotedField(Amount(0) + "/h", ',') + ",1,1\r\n";
    // When the first standard start slot is 0 or below, slot 32 is used; at 15 minutes a slot, 32
    // slots give 480 minutes.
    const int firstStart = g_StandardDayEdit[0].ShiftTimeSlot > 0 ? g_StandardDayEdit[0].ShiftTimeSlot : 32;
    out += "12,0,0," + std::to_string(firstStart * 15) + ",/,:,AM,PM,0\r\n";
}

void WriteCalendar(std::string& out)
{
    std::string flags, hours;
    for (int day = 1; day <= 7; ++day) {
        ShiftSetRecord shifts = WeekdayShifts(day);
        std::string line = "25," + std::to_string(day);
        for (size_t k = 0; k < 3; ++k) {
            if (!IsUsedShift(shifts, k)) continue;
            // Because the end slot is inclusive, the end time written is the boundary after it:
            // slot 47 ends at the time of slot 48.
            line += "," + ClockSlotText(shifts.ShiftStartSlot[k]) + "," + ClockSlotText(shifts.ShiftEndSlot[k] + 1);
        }
        // "25,d" is 4 characters for each day 1..7, so anything longer means at least one shift
        // was added and the day works.
        flags += line.size() > 4 ? ",1" : ",0";
        hours += line + "\r\n";
    }
    // Record 20 carries the seven working flags and comes before the seven 25 lines it introduces.
    out += "20,Standard" + flags + "\r\n" + hours;
}

std::string DateTimeText(double date, int16_t slot, bool asEnd, bool zeroDuration)
{
    return ShortDateText(date) + " " + SafeTimeText(slot, date, asEnd, zeroDuration);
}

void WriteProjectHeader(std::string& out)
{
    double start = 0, finish = 0;
    for (long n = 1; n <= g_TaskCount; ++n) {
        TaskRecord task = GetTask(g_SubprojectFiles, n);
        // The n == 1 test seeds the span from the first task; the loop then finds the earliest
        // start and the latest finish.
        if (n == 1 || task.StartDate < start) start = task.StartDate;
        if (n == 1 || task.EndDate > finish) finish = task.EndDate;
    }
    // With no tasks, both dates fall back to the project's start date.
    if (g_TaskCount < 1) start = finish = g_ProjectStartDate;
    out += "30," + QuotedField(Trim(NameAsText(g_ProjectName)), ',') + ",,,Standard," + ShortDateText(start) + "," +
           ShortDateText(finish) + ",0," + ShortDateText(start) + "\r\n";
}

// Resources by their rate an hour, common expenditures by their cost for each
// use and no rate, numbered after the resources.
void WriteResources(std::string& out)
{
    out += "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n41,40,1,41,42,44\r\n";
    for (int i = 1; i <= g_ResourceCount; ++i) {
        const ResourceRecord& entry = g_Resources[static_cast<size_t>(i)];
        // A resource's cost is written as an hourly standard rate, and its cost per use as zero.
        out += "50," + std::to_string(i) + "," + QuotedField(Trim(entry.Name), ',') + "," +
               NumberText(SingleDecimal(entry.Quantity)) + "," + QuotedField(Amount(entry.Cost.Value()) + "/h", ',') +
               "," + QuotedField(Amount(0), ',') + "\r\n";
    }
    for (int j = 1; j <= g_ExpenditureCount; ++j) {
        const ResourceRecord& entry = g_CommonExpenditures[static_cast<size_t>(j)];
        // An expenditure has blank max units and rate, and its cost goes in the cost-per-use
        // field.
        out += "50," + std::to_string(g_ResourceCount + j) + "," + QuotedField(Trim(entry.Name), ',') + ",,," +
               QuotedField(Amount(entry.Cost.Value()), ',') + "\r\n";
    }
}

// Days with two decimals where they say the duration exactly, else quarter hours in hours.
std::string DurationField(int32_t total)
{
    // The max with 1 keeps a zero or negative day length from dividing by zero.
    const int32_t dayLength = std::max(1, static_cast<int32_t>(g_StdDaySlots));
    // Whole hundredths of a day: with a 32-slot day, 48 slots give 4800 % 32 = 0, written as
    // "1.50d". 5 slots give 500 % 32 = 20, so "1.25h" is written instead. The int64 product cannot
    // overflow.
    if ((static_cast<int64_t>(total) * 100) % dayLength == 0)
        return TwoDecimals(static_cast<double>(total) / dayLength) + "d";
    return TwoDecimals(total / 4.0) + "h";
}

int32_t DurationSlots(const TaskRecord& task)
{
    return task.DurationDays * std::max(1, static_cast<int32_t>(g_StdDaySlots)) + task.DurationSlots;
}

using NumberOfName = std::unordered_map<std::string, int16_t>;

NumberOfName MpxNumbers(bool expenditures)
{
    NumberOfName numbers;
    const auto& list = expenditures ? g_CommonExpenditures : g_Resources;
    const int count = expenditures ? g_ExpenditureCount : g_ResourceCount;
    // emplace keeps the first of any entries whose names match after lowercasing and trimming, as
    // FindMpxResourceNumber's scan does.
    for (int i = 1; i <= count; ++i)
        numbers.emplace(LowerCase(Trim(list[static_cast<size_t>(i)].Name)),
                        static_cast<int16_t>(expenditures ? g_ResourceCount + i : i));
    return numbers;
}

std::string AssignmentLine(const NumberOfName& numbers, const ResourceRecord& item, double units, double workHours)
{
    auto found = numbers.find(LowerCase(Trim(item.Name)));
    // A name missing from the lists is written as number 0; the number appears in the second field
    // and again in the last.
    const std::string n = std::to_string(found == numbers.end() ? 0 : found->second);
    return "75," + n + "," + NumberText(units) + "," + TwoDecimals(workHours) + "h,,,,,,,,,," + n + "\r\n";
}

// A resource's units are its load, the share of its time the task takes, and
// its work that share of the task's hours; an expenditure's units are the number used.
void WriteAssignments(std::string& out, const TaskRecord& task, const TaskResourceRecord& assigned,
                      const NumberOfName& resources, const NumberOfName& expenditures)
{
    const double hours = DurationSlots(task) / 4.0;
    // The test against kSlots keeps the index inside the record's arrays, whatever the stored
    // count says.
    for (int j = 1; j <= assigned.ResourceCount && j < TaskResourceRecord::kSlots; ++j) {
        const double load = AssignedLoad(assigned, j, task);
        out += AssignmentLine(resources, assigned.Resources[static_cast<size_t>(j)], load, load * hours);
    }
    for (int j = 1; j <= assigned.ExpenditureCount && j < TaskResourceRecord::kSlots; ++j) {
        const ResourceRecord& item = assigned.Expenditures[static_cast<size_t>(j)];
        // An expenditure's units are its quantity, with no work hours.
        out += AssignmentLine(expenditures, item, SingleDecimal(item.Quantity), 0);
    }
}

std::string PredecessorField(const TaskLinksRecord& links, const std::vector<int>& idOfRecord)
{
    std::string list;
    for (size_t slot = 1; slot <= 5; ++slot) {
        int16_t record = links.Slot[slot];
        if (record < 1 || record > g_TaskCount) continue;   // links into other subprojects stay out
        list += (list.empty() ? "" : ",") + std::to_string(idOfRecord[static_cast<size_t>(record)]);
    }
    // The field is always quoted, so no predecessors gives "".
    return "\"" + list + "\"";
}

std::string TaskLine(int id, const OutlineLine& line, const TaskRecord& task, int16_t percentComplete,
                     const std::vector<int>& idOfRecord)
{
    // A task with no days and no slots is a milestone, and its times are asked for as
    // zero-duration.
    const bool zero = task.DurationDays + task.DurationSlots < 1;
    return "70," + std::to_string(id) + "," + QuotedField(Trim(KeepPrintable(task.Name)), ',') + "," +
           std::to_string(line.level) + ",No," + DurationField(DurationSlots(task)) + "," +
           std::to_string(percentComplete) + "%," +
           PredecessorField(GetLinks(g_SubprojectFiles, line.record), idOfRecord) + "," +
           DateTimeText(task.StartDate, task.StartSlot, false, zero) + "," +
           DateTimeText(task.EndDate, task.EndSlot, true, zero) + "\r\n";
}

// An outline row as a summary task over the tasks of its row and the rows below it.
std::string SummaryLine(int id, const OutlineLine& line)
{
    const SummarySpan& span = line.span;
    // A row with no tasks under it gets blank duration and dates, and 0% complete.
    std::string fields = ",,0%";
    if (span.taskCount > 0) {
        const WorkPoint start{span.startDate, span.startSlot}, end{span.finish.date, span.finish.workedSlot};
        // The worked span is clamped to 0..1000000 quarter hours before it is narrowed to int32.
        const int32_t total = static_cast<int32_t>(std::clamp<long>(WorkSlotsFromTo(start, end), 0, 1000000));
        fields = "," + DurationField(total) + "," + std::to_string(span.percentComplete) + "%";
    }
    const std::string label = Trim(KeepPrintable(GetRow(g_SubprojectFiles, line.row).Label));
    std::string dates = ",";
    if (span.taskCount > 0)
        dates = DateTimeText(span.startDate, span.startSlot, false, false) + "," +
                DateTimeText(span.finish.date, span.endSlot, true, span.finish.milestone);
    return "70," + std::to_string(id) + "," + QuotedField(label, ',') + "," + std::to_string(line.level) + ",Yes" +
           fields + ",\"\"," + dates + "\r\n";
}

// Outline rows as summary tasks with their tasks one level below, in outline
// order; every line is numbered by its place, and predecessors name those numbers.
void WriteTasks(std::string& out)
{
    out += "60,ID,Name,Outline Level,Summary,Duration,% Complete,Predecessors,Start,Finish\r\n"
           "61,90,1,3,120,40,44,70,50,51\r\n";
    const std::vector<OutlineLine> lines = MpxOutlineLines();
    // The max with 0 keeps a negative task count from sizing the vector wrongly; entry 0 stays
    // unused.
    std::vector<int> idOfRecord(static_cast<size_t>(std::max<int16_t>(g_TaskCount, 0)) + 1, 0);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].record != 0) idOfRecord[static_cast<size_t>(lines[i].record)] = static_cast<int>(i + 1);
    const NumberOfName resources = MpxNumbers(false), expenditures = MpxNumbers(true);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int id = static_cast<int>(i + 1);
        // Lines with record 0 are outline rows and become summary tasks; every other line is a
        // task followed by its assignment lines.
        if (lines[i].record == 0) {
            out += SummaryLine(id, lines[i]);
            continue;
        }
        const TaskRecord task = GetTask(g_SubprojectFiles, lines[i].record);
        const TaskResourceRecord assigned = GetTaskResources(g_SubprojectFiles, lines[i].record);
        out += TaskLine(id, lines[i], task, assigned.PercentComplete, idOfRecord);
        WriteAssignments(out, task, assigned, resources, expenditures);
    }
}

}  // namespace

std::string QuotedField(const std::string& text, char delimiter)
{
    // Double quotes become single quotes, since the field is wrapped in double quotes only when it
    // holds the delimiter: "a,b" is written as "\"a,b\"".
    std::string field = KeepPrintable(text);   // a control character (an unwritten record's zeros) ends no line
    for (char& c : field)
        if (c == '"') c = '\'';
    if (field.find(delimiter) != std::string::npos) field = "\"" + field + "\"";
    return field;
}

std::string SafeTimeText(int16_t slot, double date, bool asEnd, bool zeroDuration)
{
    std::string text = WorkSlotToTimeText(slot, date, asEnd ? -1 : 0, zeroDuration ? -1 : 0);
    // Any case of "error" from WorkSlotToTimeText falls back to the edges of the day's shifts.
    if (LowerCase(text) != "error") return text;
    DayShifts day = ShiftsOfDay(date);
    // A non-working day borrows the standard day's shifts, so it still yields a clock time.
    if (!day.working) {
        day.start = {g_StandardDayEdit[0].ShiftTimeSlot, g_StandardDayEdit[1].ShiftTimeSlot,
                     g_StandardDayEdit[2].ShiftTimeSlot};
        day.end = {g_StandardDayEdit[3].ShiftTimeSlot, g_StandardDayEdit[4].ShiftTimeSlot,
                   g_StandardDayEdit[5].ShiftTimeSlot};
    }
    int first = kClockSlotsPerDay, last = -1;
    // Shifts whose end is before their start are skipped; first is the earliest start and last the
    // latest inclusive end.
    for (size_t k = 0; k < kShiftsPerDay; ++k) {
        if (day.end[k] < day.start[k]) continue;
        first = std::min<int>(first, day.start[k]);
        last = std::max<int>(last, day.end[k]);
    }
    // When no shift has work, fixed times stand in: 08:00 AM for a start and 05:00 PM for an end.
    if (last < 0) return asEnd ? "05:00 PM" : "08:00 AM";
    // A non-zero end uses the boundary after its last slot; a start, or a zero-duration end, uses
    // the first start.
    return ClockSlotText(asEnd && !zeroDuration ? last + 1 : first);
}

int16_t FindMpxResourceNumber(const std::string& name, const std::string& kind)
{
    // Any kind other than "expenditure" (in any case, after trimming) searches the resources.
    // Numbers follow WriteResources: expenditures come after all resources, and a name that is not
    // found gives 0.
    const bool expenditure = LowerCase(Trim(kind)) == "expenditure";
    const auto& list = expenditure ? g_CommonExpenditures : g_Resources;
    const int count = expenditure ? g_ExpenditureCount : g_ResourceCount;
    const std::string key = LowerCase(Trim(name));
    for (int i = 1; i <= count; ++i)
        if (LowerCase(Trim(list[static_cast<size_t>(i)].Name)) == key)
            return static_cast<int16_t>(expenditure ? g_ResourceCount + i : i);
    return 0;
}

std::string MpxText()
{
    std::string out;
    // Reserving 64 KiB ahead avoids repeated reallocations for a typical project; larger output
    // still grows as needed.
    out.reserve(64 * 1024);
    WriteSettings(out);
    WriteCalendar(out);
    WriteProjectHeader(out);
    WriteResources(out);
    WriteTasks(out);
    return out;
}

bool ExportMpx(FileSpecRecord& file)
{
    // The current subproject is stored before any record is read from g_SubprojectFiles. The
    // result is WriteExportFile's.
    StoreSubproject(g_CurrentSubproject);
    return WriteExportFile(file, ".mpx", MpxText());
}

}  // namespace tw
