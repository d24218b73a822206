#include "exchange/MpxExport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "store/Paging.h"
#include "store/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace tw {

namespace {

constexpr const char* kSettingsLines[] = {
    "MPX,Microsoft Project for Windows,4.0,ANSI",
    "10,$,1,2,\",\",.",
    "11,2,0,1,8.00,40.00,$0.00/h,$0.00/h,1,1",
    "12,0,0,480,/,:,AM,PM,0",
};

std::string NumberText(double value)
{
    std::string text = Trim(Str(value));
    if (text.size() > 0 && text[0] == '.') text = "0" + text;
    return text;
}

// A shift with work in it; an unused one has no text and no length.
bool IsUsedShift(const ShiftSetRecord& shifts, size_t k)
{
    return shifts.ShiftEndSlot[k] >= shifts.ShiftStartSlot[k] &&
           !(shifts.ShiftStartText[k].empty() && shifts.ShiftStartSlot[k] == 0 && shifts.ShiftEndSlot[k] <= 0);
}

// The shifts a weekday works as start and end clock slots (ends inclusive).
ShiftSetRecord WeekdayShifts(int day)
{
    const WeekdayRecord& weekday = g_WeekdayCalendar[static_cast<size_t>(day)];
    if (weekday.NonWorkingFlag == -1 && weekday.PartDayFlag == -1) return weekday.Shifts;
    ShiftSetRecord shifts;
    if (weekday.NonWorkingFlag == -1) return shifts;
    for (size_t k = 0; k < 3; ++k) {
        shifts.ShiftStartSlot[k] = g_StandardDayEdit[k].ShiftTimeSlot;
        shifts.ShiftEndSlot[k] = g_StandardDayEdit[k + 3].ShiftTimeSlot;
        shifts.ShiftStartText[k] = g_StandardDayEdit[k].ShiftTimeText;
    }
    return shifts;
}

void WriteCalendar(std::string& out)
{
    std::string flags, hours;
    for (int day = 1; day <= 7; ++day) {
        ShiftSetRecord shifts = WeekdayShifts(day);
        std::string line = "25," + std::to_string(day);
        for (size_t k = 0; k < 3; ++k) {
            if (!IsUsedShift(shifts, k)) continue;
            line += "," + ClockSlotText(shifts.ShiftStartSlot[k]) + "," + ClockSlotText(shifts.ShiftEndSlot[k] + 1);
        }
        flags += line.size() > 4 ? ",1" : ",0";
        hours += line + "\r\n";
    }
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
        if (n == 1 || task.StartDate < start) start = task.StartDate;
        if (n == 1 || task.EndDate > finish) finish = task.EndDate;
    }
    if (g_TaskCount < 1) start = finish = g_ProjectStartDate;
    out += "30," + QuotedField(Trim(g_ProjectName), ',') + ",,,Standard," + ShortDateText(start) + "," +
           ShortDateText(finish) + ",0," + ShortDateText(start) + "\r\n";
}

void WriteResources(std::string& out)
{
    out += "60,ID,Name,Duration,Predecessors,Start,Finish\r\n";
    out += "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n";
    for (int i = 1; i <= g_ResourceCount; ++i) {
        const ResourceRecord& entry = g_Resources[static_cast<size_t>(i)];
        out += "50," + std::to_string(i) + "," + QuotedField(Trim(entry.Name), ',') + "," +
               NumberText(SingleDecimal(entry.Quantity)) + "," +
               QuotedField(FormatCurrencyAmount(entry.Cost.Value(), -1), ',') + ",,\r\n";
    }
    for (int j = 1; j <= g_ExpenditureCount; ++j) {
        const ResourceRecord& entry = g_CommonExpenditures[static_cast<size_t>(j)];
        out += "50," + std::to_string(g_ResourceCount + j) + "," + QuotedField(Trim(entry.Name), ',') + ",,," +
               QuotedField(FormatCurrencyAmount(entry.Cost.Value(), -1), ',') + ",\r\n";
    }
}

// Days with two decimals where they say the duration exactly, else quarter hours in hours.
std::string DurationField(const TaskRecord& task)
{
    const int32_t dayLength = std::max(1, static_cast<int32_t>(g_StdDaySlots));
    const int32_t total = task.DurationDays * dayLength + task.DurationSlots;
    char text[32];
    if ((static_cast<int64_t>(total) * 100) % dayLength == 0)
        std::snprintf(text, sizeof text, "%.2fd", static_cast<double>(total) / dayLength);
    else
        std::snprintf(text, sizeof text, "%.2fh", total / 4.0);
    return text;
}

std::string PredecessorField(const TaskLinksRecord& links, const std::vector<int16_t>& numbers)
{
    std::string list;
    for (size_t slot = 1; slot <= 5; ++slot) {
        int16_t record = links.Slot[slot];
        if (record < 1 || record > g_TaskCount) continue;   // links into other subprojects stay out
        list += (list.empty() ? "" : ",") + std::to_string(numbers[static_cast<size_t>(record)]);
    }
    return "\"" + list + "\"";
}

using NumberOfName = std::unordered_map<std::string, int16_t>;

NumberOfName MpxNumbers(bool expenditures)
{
    NumberOfName numbers;
    const auto& list = expenditures ? g_CommonExpenditures : g_Resources;
    const int count = expenditures ? g_ExpenditureCount : g_ResourceCount;
    for (int i = 1; i <= count; ++i)
        numbers.emplace(LowerCase(Trim(list[static_cast<size_t>(i)].Name)),
                        static_cast<int16_t>(expenditures ? g_ResourceCount + i : i));
    return numbers;
}

std::string AssignmentLine(const NumberOfName& numbers, const ResourceRecord& item, float units)
{
    auto found = numbers.find(LowerCase(Trim(item.Name)));
    const std::string n = std::to_string(found == numbers.end() ? 0 : found->second);
    return "75," + n + "," + NumberText(SingleDecimal(units)) + ",40h,,,,,,,,,," + n + "\r\n";
}

void WriteTasks(std::string& out)
{
    std::vector<int16_t> numbers(static_cast<size_t>(std::max<int16_t>(g_TaskCount, 0)) + 1);
    for (long n = 1; n <= g_TaskCount; ++n) numbers[static_cast<size_t>(n)] = GetTask(g_SubprojectFiles, n).Number;
    const NumberOfName resources = MpxNumbers(false), expenditures = MpxNumbers(true);
    for (long n = 1; n <= g_TaskCount; ++n) {
        TaskRecord task = GetTask(g_SubprojectFiles, n);
        const bool zero = task.DurationDays + task.DurationSlots < 1;
        out += "70," + std::to_string(task.Number) + "," + QuotedField(Trim(task.Name), ',') + "," +
               DurationField(task) + "," + PredecessorField(GetLinks(g_SubprojectFiles, n), numbers) + "," +
               DateTimeText(task.StartDate, task.StartSlot, false, zero) + "," +
               DateTimeText(task.EndDate, task.EndSlot, true, zero) + ",\r\n";
        TaskResourceRecord assigned = GetTaskResources(g_SubprojectFiles, n);
        for (int j = 1; j <= assigned.ResourceCount && j < TaskResourceRecord::kSlots; ++j)
            out += AssignmentLine(resources, assigned.Resources[static_cast<size_t>(j)],
                                  assigned.Quantity[static_cast<size_t>(j)]);
        for (int j = 1; j <= assigned.ExpenditureCount && j < TaskResourceRecord::kSlots; ++j)
            out += AssignmentLine(expenditures, assigned.Expenditures[static_cast<size_t>(j)],
                                  assigned.Expenditures[static_cast<size_t>(j)].Quantity);
    }
}

}  // namespace

std::string QuotedField(const std::string& text, char delimiter)
{
    std::string field = text;
    for (char& c : field)
        if (c == '"') c = '\'';
    if (field.find(delimiter) != std::string::npos) field = "\"" + field + "\"";
    return field;
}

std::string SafeTimeText(int16_t slot, double date, bool asEnd, bool zeroDuration)
{
    std::string text = WorkSlotToTimeText(slot, date, asEnd ? -1 : 0, zeroDuration ? -1 : 0);
    if (LowerCase(text) != "error") return text;
    DayShifts day = ShiftsOfDay(date);
    if (!day.working) {
        day.start = {g_StandardDayEdit[0].ShiftTimeSlot, g_StandardDayEdit[1].ShiftTimeSlot,
                     g_StandardDayEdit[2].ShiftTimeSlot};
        day.end = {g_StandardDayEdit[3].ShiftTimeSlot, g_StandardDayEdit[4].ShiftTimeSlot,
                   g_StandardDayEdit[5].ShiftTimeSlot};
    }
    int first = kClockSlotsPerDay, last = -1;
    for (size_t k = 0; k < kShiftsPerDay; ++k) {
        if (day.end[k] < day.start[k]) continue;
        first = std::min<int>(first, day.start[k]);
        last = std::max<int>(last, day.end[k]);
    }
    if (last < 0) return asEnd ? "05:00 PM" : "08:00 AM";
    return ClockSlotText(asEnd && !zeroDuration ? last + 1 : first);
}

int16_t FindMpxResourceNumber(const std::string& name, const std::string& kind)
{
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
    out.reserve(64 * 1024);
    for (const char* line : kSettingsLines) out += std::string(line) + "\r\n";
    WriteCalendar(out);
    WriteProjectHeader(out);
    WriteResources(out);
    WriteTasks(out);
    return out;
}

bool ExportMpx(FileSpecRecord& file)
{
    StoreSubproject(g_CurrentSubproject);
    return ReplaceFileContents(file.Folder + file.Name + ".mpx", MpxText()).empty();
}

}  // namespace tw
