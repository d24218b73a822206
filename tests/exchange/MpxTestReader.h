// A small MPX reader of the tests' own, written from the format's description
// and sharing no code with the program's import: it checks that a file says
// what records 10, 11 and 12 promise, finds task and resource fields by the
// field-number tables (records 61 and 41) and reads tasks, resources and
// assignments. Every text that breaks the file's own settings is listed in
// `problems`, so a test can fail on it.
#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tw::test {

// Holds the settings of records 10 to 12, with the defaults below in force until those records are
// read, together with what was read.
struct MpxTestFile {
    // Record 10.
    std::string currency;
    int symbolPosition = 1;   // 0 after, 1 before, 2 after with a blank, 3 before with a blank
    // The number of digits an amount must have after the decimal separator; with 0, Amount
    // requires none.
    int currencyDigits = 2;
    // Set to '\0' when record 10 gives anything other than a single character.
    char thousands = ',', decimal = '.';
    // Record 11.
    double hoursPerDay = 8, hoursPerWeek = 40;
    // Record 12.
    int dateOrder = 0;        // 0 month/day/year, 1 day/month/year, 2 year/month/day
    int timeFormat = 0;       // 0 12-hour, 1 24-hour
    // The date separator may be longer than one character. The AM and PM marks are matched at the
    // end of a time.
    std::string dateSeparator = "/", timeSeparator = ":", am = "AM", pm = "PM";

    struct Resource {
        // Set to -1 when the ID field is not plain digits.
        long id = 0;
        std::string name;
        // The rate is per hour with "/h" removed. Max units is -1 when it cannot be read.
        double maxUnits = 1, rate = 0, perUse = 0;
    };
    struct Assignment {
        long resource = 0;
        // Units come from field 2 of record 75; workHours comes from field 3, converted to hours
        // by HoursOf.
        double units = 0, workHours = 0;
    };
    struct Task {
        // After ReadMpxForTest, fields 40, 50 and 51 are always present, and empty when the task
        // table does not list them.
        std::map<int, std::string> fields;   // by MPX field number
        std::vector<Assignment> assignments;
    };
    std::vector<Resource> resources;
    // All record-70 lines in file order, including summaries and the project's own line.
    std::vector<Task> tasks;
    bool taskNames = false, taskNumbers = false, resourceNames = false, resourceNumbers = false;   // 60, 61, 40, 41 seen
    std::vector<std::string> problems;

    // A linear search that returns the first resource with this ID, or nullptr. The pointer is
    // valid only until resources changes.
    const Resource* FindResource(long id) const
    {
        for (const Resource& resource : resources)
            if (resource.id == id) return &resource;
        return nullptr;
    }
};

namespace mpxtest {

inline std::vector<std::string> Fields(std::string_view line, char delimiter)
{
    // Starts with one field, so even an empty line gives f[0]. Each quote switches quoting and is
    // not kept: 70,"A,B",3 gives "70", "A,B" and "3".
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == delimiter && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

inline bool Digits(std::string_view text)
{
    // Only ASCII digits and at least one of them, so a sign, a separator or an empty text is
    // rejected.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A plain number with the file's decimal separator and no sign.
inline std::optional<double> Number(std::string_view text, char decimal)
{
    // With no separator, the whole text is the integer part and the fraction is empty.
    size_t point = text.find(decimal);
    std::string_view whole = text.substr(0, point);
    std::string_view part = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Both sides of a separator need digits, so "5." and ".5" are refused, while "12.5" gives 12 +
    // 0.5.
    if (!Digits(whole) || (point != std::string_view::npos && !Digits(part))) return std::nullopt;
    double value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    double scale = 0.1;
    for (char c : part) {
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

// An amount exactly as record 10 describes it: the symbol on its side (with a
// blank only where the position asks for one), the currency digits after the
// decimal separator, thousands separators allowed only every three digits.
inline std::optional<double> Amount(const MpxTestFile& file, std::string text)
{
    // With "$": position 1 gives "$12.00", position 3 gives "$ 12.00", position 0 gives "12.00$"
    // and position 2 gives "12.00 $".
    const std::string before = file.symbolPosition == 1 ? file.currency : file.symbolPosition == 3 ? file.currency + " " : "";
    const std::string after = file.symbolPosition == 0 ? file.currency : file.symbolPosition == 2 ? " " + file.currency : "";
    if (text.compare(0, before.size(), before) != 0 || text.size() < before.size() + after.size() ||
        text.compare(text.size() - after.size(), after.size(), after) != 0)
        return std::nullopt;
    text = text.substr(before.size(), text.size() - before.size() - after.size());
    size_t point = text.find(file.decimal);
    // The decimal part must have exactly currencyDigits digits: "$12.5" is refused when two digits
    // are required.
    if (file.currencyDigits > 0 && (point == std::string::npos || text.size() - point - 1 != static_cast<size_t>(file.currencyDigits)))
        return std::nullopt;
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A thousands separator is dropped only when a multiple of three characters lies between
        // it and the decimal point, and it is not the first character. In "1,234.50" the comma is
        // at index 1 with point at 5, so 3 characters lie between and the comma is skipped; a
        // misplaced comma stays and Number refuses the text.
        if (text[i] == file.thousands && i < point && (point - i - 1) % 3 == 0 && i > 0) continue;
        plain += text[i];
    }
    return Number(plain, file.decimal);
}

inline std::optional<double> HoursOf(const MpxTestFile& file, const std::string& text)
{
    // The unit starts at the first character that is neither a digit nor the decimal separator. A
    // text with no unit, or one starting with a letter, is refused.
    size_t unit = text.find_first_not_of("0123456789" + std::string(1, file.decimal));
    if (unit == std::string::npos || unit == 0) return std::nullopt;
    std::optional<double> amount = Number(text.substr(0, unit), file.decimal);
    const std::string letters = text.substr(unit);
    if (!amount) return std::nullopt;
    if (letters == "h") return *amount;
    // Days and weeks use record 11's hours, so "3.5d" at 8 hours a day is 28 hours. "m" counts
    // minutes.
    if (letters == "d") return *amount * file.hoursPerDay;
    if (letters == "w") return *amount * file.hoursPerWeek;
    if (letters == "m") return *amount / 60;
    return std::nullopt;
}

struct DateTime {
    int year = 0, month = 0, day = 0, minutes = -1;   // minutes after midnight; -1 when no time was written
};

// A date, and a time when one follows, exactly in the order, separators and clock of record 12.
inline std::optional<DateTime> DateOf(const MpxTestFile& file, const std::string& text)
{
    size_t blank = text.find(' ');
    std::vector<std::string> parts;
    std::string date = text.substr(0, blank);
    // Splits the date part (everything before the first blank) at each date separator.
    for (size_t start = 0;;) {
        size_t next = date.find(file.dateSeparator, start);
        parts.push_back(date.substr(start, next - start));
        if (next == std::string::npos) break;
        start = next + file.dateSeparator.size();
    }
    if (parts.size() != 3) return std::nullopt;
    for (const std::string& part : parts)
        if (!Digits(part)) return std::nullopt;
    // Each row gives the positions of year, month and day in parts for one date order. With order
    // 1, "17/10/2014" gives day parts[0], month parts[1] and year parts[2].
    const int order[3][3] = {{2, 0, 1}, {2, 1, 0}, {0, 1, 2}};   // positions of year, month, day
    DateTime value;
    value.year = std::stoi(parts[static_cast<size_t>(order[file.dateOrder][0])]);
    value.month = std::stoi(parts[static_cast<size_t>(order[file.dateOrder][1])]);
    value.day = std::stoi(parts[static_cast<size_t>(order[file.dateOrder][2])]);
    // Only loose ranges are checked, so 31 is accepted for any month.
    if (value.month < 1 || value.month > 12 || value.day < 1 || value.day > 31) return std::nullopt;
    if (blank == std::string::npos) return value;
    std::string time = text.substr(blank + 1);
    int half = -1;
    // A 12-hour time must end in the AM or PM mark, optionally after one blank, which is removed
    // along with the mark.
    if (file.timeFormat == 0) {
        for (int k = 0; k < 2; ++k) {
            const std::string& mark = k == 0 ? file.am : file.pm;
            if (time.size() > mark.size() && time.compare(time.size() - mark.size(), mark.size(), mark) == 0) {
                half = k;
                time = time.substr(0, time.size() - mark.size());
                if (!time.empty() && time.back() == ' ') time.pop_back();
            }
        }
        if (half < 0) return std::nullopt;
    }
    size_t colon = time.find(file.timeSeparator);
    if (colon == std::string::npos || !Digits(time.substr(0, colon)) || !Digits(time.substr(colon + 1))) return std::nullopt;
    int hour = std::stoi(time.substr(0, colon)), minute = std::stoi(time.substr(colon + 1));
    if (half >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes hour 0, 12 PM hour 12 and 1 PM hour 13. A 24-hour time is taken as
        // written, with no range check.
        hour = hour % 12 + 12 * half;
    }
    value.minutes = hour * 60 + minute;
    return value;
}

// Returns the field with this MPX number through the column table, or "" when the table lacks it
// or the line is shorter.
inline std::string Field(const std::vector<std::string>& fields, const std::map<int, size_t>& columns, int number)
{
    auto found = columns.find(number);
    return found == columns.end() || found->second >= fields.size() ? "" : fields[found->second];
}

// Maps each field number of a record 61 or 41 line to its column, skipping the record number in
// column 0 and any entry that is not digits; emplace keeps the first column if a number repeats.
inline std::map<int, size_t> NumberTable(const std::vector<std::string>& fields)
{
    std::map<int, size_t> columns;
    for (size_t i = 1; i < fields.size(); ++i)
        if (Digits(fields[i])) columns.emplace(std::stoi(fields[i]), i);
    return columns;
}

inline void ReadSettings(MpxTestFile& file, int record, const std::vector<std::string>& f)
{
    // Fields missing from a short line read as "".
    auto at = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
    if (record == 10) {
        file.currency = at(1);
        // A setting that is not digits becomes -1, so the range check below reports it.
        file.symbolPosition = Digits(at(2)) ? std::stoi(at(2)) : -1;
        file.currencyDigits = Digits(at(3)) ? std::stoi(at(3)) : -1;
        file.thousands = at(4).size() == 1 ? at(4)[0] : '\0';
        file.decimal = at(5).size() == 1 ? at(5)[0] : '\0';
        if (file.symbolPosition < 0 || file.symbolPosition > 3 || file.currencyDigits < 0 || !file.decimal)
            file.problems.push_back("record 10 unreadable");
    } else if (record == 11) {
        // The hours are read with record 10's decimal separator, so record 10 must come before
        // record 11.
        std::optional<double> day = Number(at(4), file.decimal), week = Number(at(5), file.decimal);
        if (!day || !week) file.problems.push_back("record 11 hours unreadable");
        file.hoursPerDay = day.value_or(0);
        file.hoursPerWeek = week.value_or(0);
        // Fields 6 and 7 must be amounts in record 10's form followed by "/h".
        for (size_t i : {6u, 7u})
            if (at(i).size() < 2 || at(i).substr(at(i).size() - 2) != "/h" || !Amount(file, at(i).substr(0, at(i).size() - 2)))
                file.problems.push_back("record 11 rate " + at(i));
    } else if (record == 12) {
        file.dateOrder = Digits(at(1)) ? std::stoi(at(1)) : -1;
        file.timeFormat = Digits(at(2)) ? std::stoi(at(2)) : -1;
        file.dateSeparator = at(4);
        file.timeSeparator = at(5);
        file.am = at(6);
        file.pm = at(7);
        if (file.dateOrder < 0 || file.dateOrder > 2 || file.timeFormat < 0 || file.timeFormat > 1)
            file.problems.push_back("record 12 unreadable");
    }
}

}  // namespace mpxtest

// Field numbers this reader uses: tasks 1 Name, 3 Outline Level, 40 Duration,
// 44 % Complete, 50 Start, 51 Finish, 70 Predecessors, 90 ID, 120 Summary;
// resources 1 Name, 40 ID, 41 Max Units, 42 Standard Rate, 44 Cost Per Use.
inline MpxTestFile ReadMpxForTest(std::string_view text)
{
    using namespace mpxtest;
    MpxTestFile file;
    // The delimiter is taken as the character straight after the three-character first field of
    // the header line.
    char delimiter = text.size() > 3 ? text[3] : ',';
    std::map<int, size_t> taskColumns, resourceColumns;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        std::vector<std::string> f = Fields(line, delimiter);
        // Lines whose first field is not a record number, such as the header, are skipped.
        if (!Digits(f[0])) continue;
        const int record = std::stoi(f[0]);
        if (record >= 10 && record <= 12) ReadSettings(file, record, f);
        if (record == 60) file.taskNames = true;
        if (record == 40) file.resourceNames = true;
        if (record == 61) file.taskNumbers = true, taskColumns = NumberTable(f);
        if (record == 41) file.resourceNumbers = true, resourceColumns = NumberTable(f);
        // A resource line is read through the record 41 table. Without one, every field is empty
        // and the ID is -1.
        if (record == 50) {
            MpxTestFile::Resource resource;
            const std::string id = Field(f, resourceColumns, 40);
            resource.id = Digits(id) ? std::stol(id) : -1;
            resource.name = Field(f, resourceColumns, 1);
            const std::string units = Field(f, resourceColumns, 41), rate = Field(f, resourceColumns, 42),
                              perUse = Field(f, resourceColumns, 44);
            if (!units.empty()) resource.maxUnits = Number(units, file.decimal).value_or(-1);
            if (!rate.empty()) {
                std::optional<double> amount;
                // A rate counts only when it ends in "/h" and the rest is an amount in record 10's
                // form.
                if (rate.size() > 2 && rate.substr(rate.size() - 2) == "/h") amount = Amount(file, rate.substr(0, rate.size() - 2));
                if (!amount) file.problems.push_back("rate " + rate);
                resource.rate = amount.value_or(0);
            }
            if (!perUse.empty()) {
                std::optional<double> amount = Amount(file, perUse);
                if (!amount) file.problems.push_back("cost per use " + perUse);
                resource.perUse = amount.value_or(0);
            }
            file.resources.push_back(resource);
        }
        if (record == 70) {
            MpxTestFile::Task task;
            for (const auto& [number, column] : taskColumns)
                if (column < f.size()) task.fields[number] = f[column];
            // operator[] inserts these keys, which is why fields 40, 50 and 51 always exist
            // afterwards.
            for (int number : {50, 51})
                if (!task.fields[number].empty() && !DateOf(file, task.fields[number]))
                    file.problems.push_back("date " + task.fields[number]);
            if (!HoursOf(file, task.fields[40]) && !task.fields[40].empty())
                file.problems.push_back("duration " + task.fields[40]);
            file.tasks.push_back(task);
        }
        // An assignment belongs to the most recent task line; one that comes before any task is
        // ignored.
        if (record == 75 && !file.tasks.empty()) {
            MpxTestFile::Assignment assignment;
            assignment.resource = Digits(f[1]) ? std::stol(f[1]) : -1;
            std::optional<double> units = Number(f.size() > 2 ? f[2] : "", file.decimal);
            std::optional<double> work = HoursOf(file, f.size() > 3 ? f[3] : "");
            if (!units || !work) file.problems.push_back("assignment " + std::string(line));
            assignment.units = units.value_or(0);
            assignment.workHours = work.value_or(0);
            file.tasks.back().assignments.push_back(assignment);
        }
    }
    return file;
}

// Every summary line whose Finish (field 51) is not the latest Finish of the
// task lines under it (the lines after it at a deeper outline level), as
// "name: finish, its latest task finish"; empty when every summary ends with
// its last task.
inline std::vector<std::string> SummariesNotEndingWithTheirTasks(const MpxTestFile& file)
{
    using namespace mpxtest;
    auto level = [](const MpxTestFile::Task& task) {
        auto found = task.fields.find(3);
        // A missing or non-numeric outline level counts as level 1.
        return found != task.fields.end() && Digits(found->second) ? std::stoi(found->second) : 1;
    };
    auto text = [](const MpxTestFile::Task& task, int number) {
        auto found = task.fields.find(number);
        return found == task.fields.end() ? std::string() : found->second;
    };
    // Tuples compare year, month, day and then minutes in turn; a Finish that cannot be read
    // counts as (0, 0, 0, -1), earlier than any real date.
    auto moment = [&file](const std::string& finish) {
        const std::optional<DateTime> at = DateOf(file, finish);
        return at ? std::make_tuple(at->year, at->month, at->day, at->minutes) : std::make_tuple(0, 0, 0, -1);
    };
    std::vector<std::string> wrong;
    for (size_t i = 0; i < file.tasks.size(); ++i) {
        if (text(file.tasks[i], 120) != "Yes") continue;
        std::string latest;
        // The scan stops at the first line that is not deeper than the summary. Nested summaries
        // are skipped, but their own tasks still count because they are deeper.
        for (size_t k = i + 1; k < file.tasks.size() && level(file.tasks[k]) > level(file.tasks[i]); ++k)
            if (text(file.tasks[k], 120) != "Yes" && (latest.empty() || moment(text(file.tasks[k], 51)) > moment(latest)))
                latest = text(file.tasks[k], 51);
        const std::string finish = text(file.tasks[i], 51);
        // A summary with no task line under it is never reported, because latest stays empty.
        if (!latest.empty() && moment(finish) != moment(latest))
            wrong.push_back(text(file.tasks[i], 1) + ": " + finish + ", its latest task " + latest);
    }
    return wrong;
}

}  // namespace tw::test
