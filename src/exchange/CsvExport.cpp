/*
 * Turns the tasks of the current subproject into two CSV texts, each a header followed by one
 * CRLF-ended line per task in task-number order, and writes such text to disk. Task records are
 * read with GetTask from g_SubprojectFiles, and predecessors are written as task numbers in one
 * quoted field. Every WriteExportFile call sets g_ExportFileError.
 */
#include "exchange/CsvExport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "exchange/MpxExport.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/FileNames.h"

#include <cmath>

namespace tw {

std::string g_ExportFileError;

namespace {

constexpr const char* kTaskListHeader =
    "Task No.,SubProj,Outline,Description,Start Date,Start Time,End Date,End Time,Duration,Resource Cost,"
    "Expenditure Cost,Pct,Earned Value,Predecessors";
constexpr const char* kMsProjectHeader = "ID,Task_Name,Duration,Start_Date,Finish_Date,Predecessors,Resource_Names";

// A task name as both files write it: every comma a "-", as the files always had.
std::string NameField(const TaskRecord& task)
{
    std::string name = Trim(task.Name);
    for (char& c : name)
        if (c == ',') c = '-';
    return QuotedField(name, ',');
}

std::string PredecessorField(long record)
{
    // Link slots 1 to 5 hold predecessor records, and each one in range becomes its task number.
    // Slots holding records 3 and 7, numbered 2 and 5, give "2,5". No predecessor gives "". The
    // field is always quoted so its commas stay inside one field.
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, record);
    std::string list;
    for (size_t slot = 1; slot <= 5; ++slot) {
        int16_t predecessor = links.Slot[slot];
        if (predecessor < 1 || predecessor > g_TaskCount) continue;   // interlocks stay out
        list += (list.empty() ? "" : ",") + std::to_string(GetTask(g_SubprojectFiles, predecessor).Number);
    }
    return "\"" + list + "\"";
}

bool IsZeroDuration(const TaskRecord& task) { return task.DurationDays + task.DurationSlots <= 0; }

double DurationDays(const TaskRecord& task)
{
    // Whole days plus the slots as a fraction of the standard day: 2 days and 4 slots of an 8-slot
    // day give 2.5. The max keeps a standard day below 1 slot from dividing by zero.
    return task.DurationDays + task.DurationSlots / std::max(1.0, g_StdDaySlots);
}

// Task records in task-number order: the record of number 1, 2, ...
std::vector<long> RecordsByNumber()
{
    std::vector<long> records;
    for (int16_t n = 1; n <= g_TaskCount; ++n) {
        long record = FindRecordByTaskNumber(n);
        if (record > 0) records.push_back(record);
    }
    return records;
}

std::string TaskListLine(size_t line, long record, const std::vector<std::string>& outlineIds)
{
    TaskRecord task = GetTask(g_SubprojectFiles, record);
    const bool zero = IsZeroDuration(task);
    const double resourceCost = TaskResourceCost(static_cast<int16_t>(record));
    const double expenditureCost = TaskExpenditureCost(static_cast<int16_t>(record));
    const int16_t percent = GetPercentComplete(g_SubprojectFiles, record);
    const std::string subproject = Trim(g_Subprojects[static_cast<size_t>(g_CurrentSubproject)].Name);
    const std::string outline = static_cast<size_t>(record) < outlineIds.size() ? outlineIds[static_cast<size_t>(record)] : "";
    // Earned value is both costs times the percent over 100: 1000 of resources and 200 of
    // expenditures at 25 percent give 300. A record past the end of outlineIds gets an empty
    // outline field.
    return Str(static_cast<double>(line)) + "," + QuotedField(subproject, ',') + "," + QuotedField(outline, ',') +
           "," + NameField(task) + "," + ShortDateText(task.StartDate) + "," +
           SafeTimeText(task.StartSlot, task.StartDate, false, zero) + "," + ShortDateText(task.EndDate) + "," +
           SafeTimeText(task.EndSlot, task.EndDate, true, zero) + "," + Str(DurationDays(task)) + "," +
           QuotedField(FormatCurrencyAmount(resourceCost, 0), ',') + "," +
           QuotedField(FormatCurrencyAmount(expenditureCost, 0), ',') + "," + Str(percent) + "," +
           QuotedField(FormatCurrencyAmount((resourceCost + expenditureCost) * percent / 100, 0), ',') + "," +
           PredecessorField(record) + "\r\n";
}

// Days with at most two decimals, cut as the duration texts of the program are.
std::string DaysText(const TaskRecord& task)
{
    // The slot part is cut to hundredths, not rounded: 1 slot of a 3-slot day is 33.33 hundredths,
    // floored to 33, so 2 days and 1 slot give 2.33.
    const double hundredths = std::floor(task.DurationSlots * 100.0 / std::max(1.0, g_StdDaySlots));
    return Str(task.DurationDays + hundredths / 100);
}

std::string MsProjectLine(size_t line, long record)
{
    TaskRecord task = GetTask(g_SubprojectFiles, record);
    const bool zero = IsZeroDuration(task);
    return Str(static_cast<double>(line)) + "," + NameField(task) + "," + DaysText(task) + "d," +
           ShortDateText(task.StartDate) + " " + SafeTimeText(task.StartSlot, task.StartDate, false, zero) + "," +
           ShortDateText(task.EndDate) + " " + SafeTimeText(task.EndSlot, task.EndDate, true, zero) + "," +
           PredecessorField(record) + ",,\r\n";
}

}  // namespace

std::string TasksCsvText(const std::vector<std::string>& outlineIds)
{
    std::string out = std::string(kTaskListHeader) + "\r\n";
    std::vector<long> records = RecordsByNumber();
    for (size_t i = 0; i < records.size(); ++i) out += TaskListLine(i + 1, records[i], outlineIds);
    return out;
}

std::string MsProjectCsvText()
{
    std::string out = std::string(kMsProjectHeader) + "\r\n";
    std::vector<long> records = RecordsByNumber();
    for (size_t i = 0; i < records.size(); ++i) out += MsProjectLine(i + 1, records[i]);
    return out;
}

bool WriteExportFile(const FileSpecRecord& file, const std::string& extension, const std::string& text)
{
    // The leading dot of extension is dropped, and the rest is passed with the file's own
    // extension to KeptExtension, whose result ends the path.
    const std::string path = file.Folder + file.Name + "." + KeptExtension(file.Extension, extension.substr(1));
    g_ExportFileError = ReplaceFileContents(path, text, FileOwner::User);
    return g_ExportFileError.empty();
}

void ResetExportFileError() { g_ExportFileError.clear(); }

bool ExportMSProjectCsv(FileSpecRecord& file)
{
    // The edited subproject is stored first; only then is the text built from the task records and
    // written with the .csv extension.
    StoreSubproject(g_CurrentSubproject);
    return WriteExportFile(file, ".csv", MsProjectCsvText());
}

}  // namespace tw
