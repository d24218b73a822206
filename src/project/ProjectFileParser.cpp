#include "project/ProjectFileParser.h"

#include "app/Values.h"
#include "costs/ResourceList.h"
#include "store/ProjectFileFormat.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace tw {

namespace {

constexpr size_t kDescriptionTitleWidth = kSummaryTitleWidth;   // the whole 75-character title
constexpr size_t kPositionDigits = 3;
// The platform's date type spans the years 100 to 9999.
constexpr double kFirstDayNumber = -657434;
constexpr double kLastDayNumber = 2958465;

struct ReadFailure {
    std::string reason;
    size_t line;            // 1-based
    bool fileEnded = false;   // the file has no more lines: not a line it could not take
};

bool IsDayNumber(std::string_view text)
{
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits = true;
        else if (text[i] == '.' && !point) point = true;
        else return false;
    }
    return digits;
}

// 10 to the powers 0 to 15: each exact as a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The number of a value: a plain decimal of at most 15 digits (nearly every
// value is one) directly, anything else as Val reads it. Its digits and its
// power of ten are both exact, so their quotient is the double nearest the
// decimal, as Val gives it.
double NumberOf(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    int64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (i += negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Checked before the digit is added: a longer number would overflow.
            if (++count > 15) return Val(text);
            digits = digits * 10 + (c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (i != text.size() || count == 0) return Val(text);
    // A whole number (most are) needs no division, the slowest step here.
    const double value = decimals == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

// A whole number of at most `most` digits (at most 9), blanks before it: what
// nearly every whole value and date of a file is. False for anything else, which
// goes the general way.
bool IsShortWholeNumber(std::string_view text, size_t most, int& value)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    i += negative ? 1 : 0;
    if (i == text.size() || text.size() - i > most) return false;
    int number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        number = number * 10 + (text[i] - '0');
    }
    if (negative && number == 0) return false;   // Val's negative zero, which an int cannot hold
    value = negative ? -number : number;
    return true;
}

// Cut or padded with blanks to the width, in the field's own memory.
void AssignFixed(std::string& field, std::string_view text, size_t width)
{
    field.assign(text.substr(0, width));
    field.resize(width, ' ');
}

// The blocks are filled again for each subproject: the names keep their memory.
void ResetKeepingName(ResourceRecord& entry)
{
    std::string name = std::move(entry.Name);
    entry = ResourceRecord{};
    entry.Name = std::move(name);
}

class ProjectFileParser {
public:
    ProjectFileParser(FileLineReader& lines, int16_t firstSlot) : lines_(lines), firstSlot_(firstSlot) {}

    ProjectFileContents Parse(const SubprojectReceiver& receive)
    {
        ReadEnvironmentLine();
        NextLine();   // "Revision =": not used
        ReadWindowLines();
        for (int k = 1; k <= file_.subprojectCount; ++k) {
            ReadSubproject(k, block_);
            if (receive) receive(k, block_);
        }
        ReadDescriptions();
        return std::move(file_);
    }

private:
    // ---- lines and values ----
    std::string_view NextLine()
    {
        if (!lines_.Next(line_)) FailForWantOfLine();
        ++lineNumber_;
        return line_;
    }
    // Kept out of the line reading above, which is done for every line.
    [[noreturn, gnu::noinline]] void FailForWantOfLine() const
    {
        // The system's reason alone: the reader's words already say the file cannot be read.
        if (lines_.Error()) Fail(std::strerror(lines_.Error()));
        // Named as the line it is, which was never read whole.
        if (lines_.LineTooLong())
            throw ReadFailure{"a line is longer than " + std::to_string(kLongestProjectFileLine) + " characters",
                              lineNumber_ + 1};
        throw ReadFailure{"the file ends too early", LineOfFailure(), true};
    }
    [[noreturn]] void Fail(const std::string& reason) const { throw ReadFailure{reason, LineOfFailure()}; }
    // The line read last, or line 1 before any was read.
    size_t LineOfFailure() const { return lineNumber_ == 0 ? 1 : lineNumber_; }

    static std::string_view ValueOf(std::string_view line, size_t column, size_t width)
    {
        return line.size() > column ? line.substr(column, width) : std::string_view{};
    }
    std::string_view NextValue(size_t width = kMaxValueWidth) { return ValueOf(NextLine(), kKeyWidth, width); }

    // A whole number in range (nearly every one) is taken as it is; any other is rounded as ToInt16 does.
    int16_t IntegerOf(double number) const
    {
        if (number >= -32768 && number <= 32767 && number == static_cast<int>(number)) return static_cast<int16_t>(number);
        int16_t out = 0;
        if (!ToInt16(number, out)) Fail("a number lies outside the range of whole numbers");
        return out;
    }
    int32_t LongOf(double number) const
    {
        if (number >= -2147483648.0 && number <= 2147483647.0 && number == static_cast<int32_t>(number))
            return static_cast<int32_t>(number);
        int32_t out = 0;
        if (!ToInt32(number, out)) Fail("a number lies outside the range of long numbers");
        return out;
    }
    float SingleOf(double number) const
    {
        if (std::fabs(number) > FLT_MAX) Fail("a number lies outside the range of single numbers");
        return static_cast<float>(number);
    }
    int16_t NextInteger()
    {
        std::string_view text = NextValue();
        int value = 0;
        return IsShortWholeNumber(text, 4, value) ? static_cast<int16_t>(value) : IntegerOf(NumberOf(text));
    }

    // A day number (as the writer puts dates) is taken as it stands; only a date
    // text gets the century window (before 1980 one century on, after 2050 one
    // back), which would otherwise move a task after 2050 into the last century.
    double NextDate()
    {
        std::string_view value = NextValue();
        int whole = 0;
        if (IsShortWholeNumber(value, 7, whole)) return DayNumber(whole);
        std::string_view text = TrimmedView(value);
        if (IsDayNumber(text)) return DayNumber(std::floor(NumberOf(text)));
        double date = 0;
        if (!ParseDateText(text, date)) Fail("a date cannot be read");
        return NormalizeCenturyYear(date);
    }

    double DayNumber(double day) const
    {
        if (day < kFirstDayNumber || day > kLastDayNumber) Fail("a date lies outside the years 100 to 9999");
        return day;
    }

    // `describe` names the value; it is only asked when the value is refused.
    template <class Describe>
    void CheckLimit(int value, int low, int high, const Describe& describe) const
    {
        if (value < low || value > high)
            Fail(describe() + " is " + std::to_string(value) + "; it must lie between " + std::to_string(low) +
                 " and " + std::to_string(high));
    }
    std::string OfSubproject() const { return " of subproject " + std::to_string(subproject_); }
    std::string OfTask() const { return "task " + std::to_string(task_) + OfSubproject(); }

    // ---- header ----
    void ReadEnvironmentLine()
    {
        std::string_view line = NextLine();
        file_.slotLines = line.find(kSlotLinesFlag) != std::string_view::npos;
        if (file_.slotLines) {
            if (line.find(kDaysFlag) != std::string_view::npos) file_.hoursUnit = false;
            if (line.find(kHoursFlag) != std::string_view::npos) file_.hoursUnit = true;
        }
        entryQuantityLines_ = line.find(kEntryQuantityFlag) != std::string_view::npos;
        usageModeLines_ = line.find(kUsageModeFlag) != std::string_view::npos;
    }

    // The value of window line n begins right after "W", the digits of n and the tail.
    std::string_view NextWindowValue(int n, size_t width)
    {
        size_t column = 1 + std::to_string(n).size() + kWindowNameTail.size();
        return ValueOf(NextLine(), column, width);
    }

    void ReadWindowLines()
    {
        int count = IntegerOf(Val(NextValue()) + firstSlot_) - firstSlot_;
        CheckLimit(count, 1, g_MaxProjects - firstSlot_, [] { return std::string("the number of subprojects"); });
        file_.subprojectCount = static_cast<int16_t>(count);
        int lines = count < 5 ? 5 : count;
        file_.windows.resize(static_cast<size_t>(lines));
        for (int k = 1; k <= lines; ++k) file_.windows[k - 1].Name = FixedText(NextWindowValue(k, kSubprojectNameWidth), kSubprojectNameWidth);
        for (int k = 1; k <= lines; ++k) {
            file_.windows[k - 1].TaskCount = IntegerOf(Val(NextWindowValue(k, 20)));
            CheckLimit(file_.windows[k - 1].TaskCount, 0, g_MaxTasks,
                       [k] { return "the task count of window " + std::to_string(k); });
        }
        for (int k = 1; k <= lines; ++k) {
            file_.windows[k - 1].RowCount = IntegerOf(Val(NextWindowValue(k, 20)));
            CheckLimit(file_.windows[k - 1].RowCount, 0, g_MaxGridRows,
                       [k] { return "the row count of window " + std::to_string(k); });
        }
    }

    // ---- subproject block ----
    void ReadSubproject(int k, FileSubproject& sub)
    {
        subproject_ = k;
        NextLine();   // "===== Subproject #"
        sub.startDate = NextDate();
        int tasks = NextInteger();
        CheckLimit(tasks, 0, g_MaxTasks, [this] { return "the task count" + OfSubproject(); });
        NextLine();   // "-- Task Data --"
        sub.tasks.resize(static_cast<size_t>(tasks));
        for (task_ = 1; task_ <= tasks; ++task_) ReadTask(sub.tasks[task_ - 1]);
        NextLine();   // "-- Label Data --"
        int rows = NextInteger();
        CheckLimit(rows, 0, g_MaxGridRows, [this] { return "the row count" + OfSubproject(); });
        sub.rows.resize(static_cast<size_t>(rows));
        for (OutlineRowRecord& row : sub.rows) ReadRow(row);
        NextLine();   // "-- Notes Data --"
        ReadNotes(sub.tasks);
        NextLine();   // "Resource Data"
        for (task_ = 1; task_ <= tasks; ++task_) ReadAssignments(sub.tasks[task_ - 1]);
    }

    void ReadTask(FileTask& fileTask)
    {
        TaskRecord& task = fileTask.task;
        std::string name = std::move(task.Name);   // its memory serves again
        task = TaskRecord{};                       // the fields a file lacks are 0
        task.Number = NextInteger();
        task.Name = std::move(name);
        AssignFixed(task.Name, NextValue(), kTaskNameWidth);
        task.Row = NextInteger();
        task.Col = NextInteger();
        CheckLimit(task.Row, 0, g_MaxGridRows - 1, [this] { return "the outline row of " + OfTask(); });
        CheckLimit(task.Col, 0, g_MaxGridCols - 1, [this] { return "the grid column of " + OfTask(); });
        task.StartDate = NextDate();
        if (!file_.tasksRead || task.StartDate < file_.earliestTaskStart) file_.earliestTaskStart = task.StartDate;
        file_.tasksRead = true;
        if (file_.slotLines) task.StartSlot = NextInteger();
        task.EndDate = NextDate();
        if (file_.slotLines) task.EndSlot = NextInteger();
        task.DurationDays = NextInteger();
        if (file_.slotLines) task.DurationSlots = NextInteger();
        for (int p = 0; p < kPredecessorSlots; ++p) fileTask.predecessors[p] = LinkInStore(NextInteger());
        ReadCriticalPathCode(task);
        RepairEndBeforeStart(task);
    }

    // In append mode an interlock moves with its subproject to the new slots. A
    // value that names no record of the store is refused.
    int16_t LinkInStore(int16_t value) const
    {
        int highest = kStoreBlock + (g_MaxProjects - firstSlot_) * kStoreBlock;
        CheckLimit(value, 0, highest, [this] { return "a predecessor of " + OfTask(); });
        return value > kStoreBlock ? static_cast<int16_t>(value + firstSlot_ * kStoreBlock) : value;
    }

    void ReadCriticalPathCode(TaskRecord& task)
    {
        double code = NumberOf(NextValue());
        task.Critical = 0;
        task.Important = 0;
        task.Asap = -1;
        for (const CriticalPathCode& entry : kCriticalPathCodes) {
            if (entry.number != code) continue;
            task.Critical = entry.critical ? -1 : 0;
            task.Important = entry.important ? -1 : 0;
            task.Asap = entry.asap ? -1 : 0;
            if (entry.alap()) file_.alapSeen = true;
        }
    }

    // A task ending before it starts becomes a zero-length task at its end.
    static void RepairEndBeforeStart(TaskRecord& task)
    {
        if (std::floor(task.EndDate) >= std::floor(task.StartDate)) return;
        task.StartDate = task.EndDate;
        task.StartSlot = task.EndSlot;
        task.DurationDays = 0;
        task.DurationSlots = 0;
    }

    void ReadRow(OutlineRowRecord& row)
    {
        row.Level = NextInteger();
        row.D1 = NextInteger();
        row.D2 = NextInteger();
        row.D3 = NextInteger();
        row.D4 = NextInteger();
        row.D5 = NextInteger();
        AssignFixed(row.Label, NextValue(), kRowLabelWidth);
    }

    // A multi-line value: the first line's value, then each line up to the
    // terminator, trailing blanks removed from each; cut to the field's width.
    // Each line break the writer writes is one or two of the field's
    // characters: a value on more lines than that is damage, refused there
    // rather than read on to the end of the file.
    void ReadMultiLine(std::string_view terminator, size_t width, std::string& text)
    {
        text.assign(WithoutTrailingBlanks(NextValue(width)));
        for (size_t breaks = 0;; ++breaks) {
            std::string_view line = NextLine();
            if (line.substr(0, kKeyWidth) == terminator) break;
            if (breaks == width)
                Fail("a text of " + std::to_string(width) + " characters runs over more lines than it can hold");
            if (text.size() > width) continue;
            text.append("\r\n");
            text.append(WithoutTrailingBlanks(line.substr(0, width)));
        }
        if (text.size() > width) text.resize(width);
    }

    // At least one note block is always read, as older writers leave one for a
    // subproject without tasks.
    void ReadNotes(std::vector<FileTask>& tasks)
    {
        size_t blocks = tasks.empty() ? 1 : tasks.size();
        for (size_t b = 0; b < blocks; ++b)
            ReadMultiLine(kNoteEnd, kNotesWidth, b < tasks.size() ? tasks[b].notes : scratch_);
    }

    double NextNumberLine()
    {
        lastNumber_ = NumberOf(NextLine());
        return lastNumber_;
    }

    void ReadEntryTail(ResourceRecord& entry, bool trimName)
    {
        std::string_view name = NextLine();
        AssignFixed(entry.Name, trimName ? TrimmedView(name) : name, kResourceNameWidth);
        entry.Cost.Units = LongOf(NextNumberLine());
        entry.Cost.Cents = IntegerOf(NextNumberLine());
    }

    // Unkeyed lines: counts and percent complete, then the resources (without the
    // RMU marker no quantity and usage-mode lines, without MXR no entry quantity:
    // it is the number read last) and the expenditures. A file without RMU holds
    // a resource's amount in its load line alone: it becomes the quantity of a
    // full-time resource, whose load is its quantity, so that the load the file
    // gives survives the loads computed again when the subproject is stored.
    void ReadAssignments(FileTask& task)
    {
        int resources = IntegerOf(NextNumberLine());
        int expenditures = IntegerOf(NextNumberLine());
        task.percentComplete = IntegerOf(NextNumberLine());
        CheckLimit(resources, 0, g_MaxResourcesPerTask, [this] { return "the resource count of " + OfTask(); });
        CheckLimit(expenditures, 0, g_MaxExpendituresPerTask,
                   [this] { return "the expenditure count of " + OfTask(); });
        task.resources.resize(static_cast<size_t>(resources));
        for (AssignedResource& assigned : task.resources) {
            ResetKeepingName(assigned.entry);
            assigned.usageMode = 1;   // as the file lacks it without its line
            assigned.load = SingleOf(NextNumberLine());
            assigned.quantity = assigned.load;
            if (usageModeLines_) {
                assigned.quantity = SingleOf(NextNumberLine());
                assigned.usageMode = LongOf(NextNumberLine());
            }
            assigned.entry.Quantity = SingleOf(entryQuantityLines_ ? NextNumberLine() : lastNumber_);
            ReadEntryTail(assigned.entry, true);
        }
        task.expenditures.resize(static_cast<size_t>(expenditures));
        for (ResourceRecord& entry : task.expenditures) {
            ResetKeepingName(entry);
            entry.Quantity = SingleOf(NextNumberLine());
            ReadEntryTail(entry, false);
        }
    }

    // ---- description blocks: a block the file lacks or ends in stays blank ----
    // Only the file's end is taken so: a line too long, a text on more lines
    // than it holds or a read error is damage, as anywhere else in the file, and
    // never blanks the intact blocks after it.
    void ReadDescriptions()
    {
        file_.descriptions.resize(static_cast<size_t>(file_.subprojectCount));
        for (int k = 1; k <= file_.subprojectCount; ++k) file_.descriptions[k - 1].position = static_cast<int16_t>(firstSlot_ + k);
        for (int k = 1; k <= file_.subprojectCount; ++k) {
            FileDescription& description = file_.descriptions[k - 1];
            try {
                ReadDescription(description);
            } catch (const ReadFailure& failure) {
                if (!failure.fileEnded) throw;
                int16_t important = description.summary.Important;
                description.summary = ProjectSummaryRecord{};
                description.summary.Important = important;
                BlankSummaryTexts(description.summary);
                for (int rest = k; rest < file_.subprojectCount; ++rest) BlankSummaryTexts(file_.descriptions[rest].summary);
                file_.descriptionsMissing = true;
                return;
            }
        }
    }

    static void BlankSummaryTexts(ProjectSummaryRecord& summary)
    {
        summary.Title = FixedText("", kSummaryTitleWidth);
        for (std::string* field : {&summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3, &summary.FieldLabel4,
                                   &summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3, &summary.FieldValue4})
            *field = FixedText("", kSummaryFieldWidth);
        summary.Comments = FixedText("", kSummaryCommentsWidth);
    }

    void ReadDescription(FileDescription& description)
    {
        ProjectSummaryRecord& summary = description.summary;
        NextLine();   // "-- Project Description --"
        summary.Title = FixedText(NextLine().substr(0, kDescriptionTitleWidth), kSummaryTitleWidth);
        for (std::string* field : {&summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3, &summary.FieldLabel4,
                                   &summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3, &summary.FieldValue4})
            *field = FixedText(NextLine().substr(0, kSummaryFieldWidth), kSummaryFieldWidth);
        summary.Important = NextLine().find(kImportantTrue) != std::string_view::npos ? -1 : 0;
        ReadMultiLine(kCommentsEnd, kSummaryCommentsWidth, scratch_);
        summary.Comments = FixedText(scratch_, kSummaryCommentsWidth);
        if (ValueOf(line_, kKeyWidth, 20).find(kMoreData) == std::string_view::npos) return;
        std::string_view line = NextLine();
        size_t at = line.find(kPositionKey);
        if (at == std::string_view::npos) return;
        double digits = Val(line.substr(at + kPositionKey.size(), kPositionDigits));
        description.position = IntegerOf(digits + firstSlot_);
    }

    FileLineReader& lines_;
    size_t lineNumber_ = 0;         // of the line read last, 1-based
    std::string_view line_;         // the line read last, valid until the next is read
    int16_t firstSlot_;
    int subproject_ = 0, task_ = 0;   // the block and task being read, for messages
    bool entryQuantityLines_ = false;
    bool usageModeLines_ = false;
    double lastNumber_ = 0;
    ProjectFileContents file_;
    FileSubproject block_;
    std::string scratch_;           // a multi-line value that is not kept
};

}  // namespace

bool ParseProjectFile(FileLineReader& lines, int16_t firstSlot, const SubprojectReceiver& receive,
                      ProjectFileContents& out, std::string& reason)
{
    try {
        out = ProjectFileParser(lines, firstSlot).Parse(receive);
        return true;
    } catch (const ReadFailure& failure) {
        reason = failure.reason + " (line " + std::to_string(failure.line) + ")";
        return false;
    }
}

}  // namespace tw
