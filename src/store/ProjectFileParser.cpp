/*
 * Turns the bytes of a .prm project file into a ProjectFileContents and writes nothing else. The
 * constructor splits the bytes into lines, and Parse reads them strictly in order through one
 * cursor, next_: first the environment line, then the window lines, then each subproject block,
 * then the description blocks. Any value that cannot be read throws a ReadFailure carrying the
 * line number, and ParseProjectFile turns it into a reason text and false. firstSlot shifts the
 * subproject count, the interlocks and the list positions so a file can be appended after
 * subprojects already held. Only the description stage absorbs a failure, blanking what it could
 * not read.
 */
#include "store/ProjectFileParser.h"

#include "app/CommonHelpers.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "store/ProjectFileFormat.h"
#include "store/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cfloat>
#include <cmath>

namespace tw {

namespace {

constexpr size_t kDescriptionTitleWidth = kSummaryTitleWidth;   // the whole 75-character title
constexpr size_t kPositionDigits = 3;
// The platform's date type spans the years 100 to 9999.
constexpr double kFirstDayNumber = -657434;
constexpr double kLastDayNumber = 2958465;

// Thrown by Fail. ReadDescriptions catches it to blank the rest of the descriptions;
// ParseProjectFile catches it to refuse the whole file.
struct ReadFailure {
    std::string reason;
    size_t line;   // 1-based
};

// Accepts an optional leading minus, then digits with at most one point, and needs at least one
// digit. "-657434" and "45.5" pass; "-", "." and the empty text fail; "2024-01-01" fails at its
// second minus.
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

class ProjectFileParser {
public:
    // today seeds earliestDate, so earliestDate only drops below today when ReadTask meets an
    // earlier task start.
    ProjectFileParser(std::string_view bytes, int16_t firstSlot, double today)
        : lines_(SplitTextLines(bytes)), firstSlot_(firstSlot)
    {
        file_.earliestDate = today;
    }

    // Each reader consumes exactly its own lines, so the order of these calls is the order of the
    // file. file_ is moved out, so a parser is good for one Parse only.
    ProjectFileContents Parse()
    {
        ReadEnvironmentLine();
        NextLine();   // "Revision =": not used
        ReadWindowLines();
        for (int k = 1; k <= file_.subprojectCount; ++k) file_.subprojects.push_back(ReadSubproject(k));
        ReadDescriptions();
        return std::move(file_);
    }

private:
    // ---- lines and values ----
    std::string_view NextLine()
    {
        if (next_ >= lines_.size()) Fail("the file ends too early");
        return lines_[next_++];
    }
    [[noreturn]] void Fail(const std::string& reason) const { throw ReadFailure{reason, next_ == 0 ? 1 : next_}; }

    // Gives an empty value when the line does not reach the column; substr clamps the width. For
    // example, "NTasks   =  12" at column 10 gives "  12".
    static std::string_view ValueOf(std::string_view line, size_t column, size_t width)
    {
        return line.size() > column ? line.substr(column, width) : std::string_view{};
    }
    std::string_view NextValue(size_t width = kMaxValueWidth) { return ValueOf(NextLine(), kKeyWidth, width); }

    int16_t IntegerOf(double number) const
    {
        int16_t out = 0;
        if (!ToInt16(number, out)) Fail("a number lies outside the range of whole numbers");
        return out;
    }
    int32_t LongOf(double number) const
    {
        int32_t out = 0;
        if (!ToInt32(number, out)) Fail("a number lies outside the range of long numbers");
        return out;
    }
    float SingleOf(double number) const
    {
        if (std::fabs(number) > FLT_MAX) Fail("a number lies outside the range of single numbers");
        return static_cast<float>(number);
    }
    int16_t NextInteger() { return IntegerOf(Val(NextValue())); }

    // A day number (as the writer puts dates) is taken as it stands; only a date
    // text gets the century window (before 1980 one century on, after 2050 one
    // back), which would otherwise move a task after 2050 into the last century.
    double NextDate()
    {
        std::string text = Trim(NextValue());
        if (IsDayNumber(text)) {
            // The fraction is dropped, so 45000.75 is taken as day 45000.
            double day = std::floor(Val(text));
            if (day < kFirstDayNumber || day > kLastDayNumber) Fail("a date lies outside the years 100 to 9999");
            return day;
        }
        double date = 0;
        if (!ParseDateText(text, date)) Fail("a date cannot be read");
        return NormalizeCenturyYear(date);
    }

    // Both limits are inclusive, and the message names the offending value.
    void CheckLimit(int value, int low, int high, const std::string& what) const
    {
        if (value < low || value > high)
            Fail(what + " is " + std::to_string(value) + "; it must lie between " + std::to_string(low) + " and " +
                 std::to_string(high));
    }

    // ---- header ----
    void ReadEnvironmentLine()
    {
        std::string_view line = NextLine();
        // "V2D" and "V2H" both contain "V2", so either unit marker also turns on the slot lines.
        // When both unit flags appear, hours wins because it is checked second. When neither
        // appears, hoursUnit keeps its default.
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
        // The three tails are all eight characters, so one column serves names, task counts and
        // row counts. For n = 12 the column is 1 + 2 + 8 = 11, just past "W12 Name  =".
        size_t column = 1 + std::to_string(n).size() + kWindowNameTail.size();
        return ValueOf(NextLine(), column, width);
    }

    void ReadWindowLines()
    {
        // firstSlot is added before the range check so the appended total must fit a whole number,
        // then taken off again. With firstSlot 3 and a value of 2, IntegerOf(5) - 3 gives 2. The
        // limit then keeps firstSlot plus count within g_MaxProjects.
        int count = IntegerOf(Val(NextValue()) + firstSlot_) - firstSlot_;
        CheckLimit(count, 1, g_MaxProjects - firstSlot_, "the number of subprojects");
        file_.subprojectCount = static_cast<int16_t>(count);
        // Each of the three kinds of window line appears at least five times. windows keeps every
        // line read, including those past the subproject count.
        int lines = count < 5 ? 5 : count;
        file_.windows.resize(static_cast<size_t>(lines));
        for (int k = 1; k <= lines; ++k) file_.windows[k - 1].Name = FixedText(NextWindowValue(k, kSubprojectNameWidth), kSubprojectNameWidth);
        for (int k = 1; k <= lines; ++k) {
            file_.windows[k - 1].TaskCount = IntegerOf(Val(NextWindowValue(k, 20)));
            CheckLimit(file_.windows[k - 1].TaskCount, 0, g_MaxTasks, "the task count of window " + std::to_string(k));
        }
        for (int k = 1; k <= lines; ++k) {
            file_.windows[k - 1].RowCount = IntegerOf(Val(NextWindowValue(k, 20)));
            CheckLimit(file_.windows[k - 1].RowCount, 0, g_MaxGridRows, "the row count of window " + std::to_string(k));
        }
    }

    // ---- subproject block ----
    FileSubproject ReadSubproject(int k)
    {
        FileSubproject sub;
        std::string which = " of subproject " + std::to_string(k);
        // Section lines are skipped without any check of their text, so only the line count has to
        // match.
        NextLine();   // "===== Subproject #"
        sub.startDate = NextDate();
        int tasks = NextInteger();
        CheckLimit(tasks, 0, g_MaxTasks, "the task count" + which);
        NextLine();   // "-- Task Data --"
        sub.tasks.resize(static_cast<size_t>(tasks));
        for (int t = 1; t <= tasks; ++t) ReadTask(sub.tasks[t - 1], "task " + std::to_string(t) + which);
        NextLine();   // "-- Label Data --"
        int rows = NextInteger();
        CheckLimit(rows, 0, g_MaxGridRows, "the row count" + which);
        sub.rows.resize(static_cast<size_t>(rows));
        for (OutlineRowRecord& row : sub.rows) ReadRow(row);
        NextLine();   // "-- Notes Data --"
        ReadNotes(sub.tasks);
        NextLine();   // "Resource Data"
        for (int t = 1; t <= tasks; ++t) ReadAssignments(sub.tasks[t - 1], "task " + std::to_string(t) + which);
        return sub;
    }

    void ReadTask(FileTask& fileTask, const std::string& which)
    {
        TaskRecord& task = fileTask.task;
        task.Number = NextInteger();
        task.Name = FixedText(NextValue(), kTaskNameWidth);
        task.Row = NextInteger();
        task.Col = NextInteger();
        CheckLimit(task.Row, 0, g_MaxGridRows - 1, "the outline row of " + which);
        CheckLimit(task.Col, 0, g_MaxGridCols - 1, "the grid column of " + which);
        task.StartDate = NextDate();
        // Only task starts lower earliestDate; subproject start dates do not.
        if (task.StartDate < file_.earliestDate) file_.earliestDate = task.StartDate;
        if (file_.slotLines) task.StartSlot = NextInteger();
        task.EndDate = NextDate();
        if (file_.slotLines) task.EndSlot = NextInteger();
        task.DurationDays = NextInteger();
        if (file_.slotLines) task.DurationSlots = NextInteger();
        for (int p = 0; p < kPredecessorSlots; ++p) fileTask.predecessors[p] = LinkInStore(NextInteger(), which);
        ReadCriticalPathCode(task);
        RepairEndBeforeStart(task);
    }

    // In append mode an interlock moves with its subproject to the new slots. A
    // value that names no record of the store is refused.
    int16_t LinkInStore(int16_t value, const std::string& which) const
    {
        // Values 0 to kStoreBlock pass unchanged; larger ones are moved up by firstSlot blocks.
        // With firstSlot 2, the value kStoreBlock + 5 becomes 3 * kStoreBlock + 5. The upper limit
        // ensures the moved value still lies within g_MaxProjects blocks.
        int highest = kStoreBlock + (g_MaxProjects - firstSlot_) * kStoreBlock;
        CheckLimit(value, 0, highest, "a predecessor of " + which);
        return value > kStoreBlock ? static_cast<int16_t>(value + firstSlot_ * kStoreBlock) : value;
    }

    void ReadCriticalPathCode(TaskRecord& task)
    {
        // A code that matches no entry, such as 1.5 or 3, leaves the task not critical, not
        // important and ASAP. A match sets the flags to -1 for true. Only the codes 1, 2, 11 and
        // 12 mark ALAP and set alapSeen.
        double code = Val(NextValue());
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
        // Only whole days are compared, so an end earlier in the same day, such as start 45000.6
        // and end 45000.2, is left alone.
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
        row.Label = FixedText(NextValue(), kRowLabelWidth);
    }

    // A multi-line value: the first line's value, then each line up to the
    // terminator, trailing blanks removed from each; kept to the field's width.
    std::string ReadMultiLine(std::string_view terminator, size_t width)
    {
        // The first line contributes its value after the key; later lines contribute from column
        // 0. Lines are appended only while the text is no longer than width, so it can overshoot
        // by one line and the callers cut it. Lines beyond that are still consumed up to the
        // terminator. A missing terminator fails at the end of the file.
        std::string text = TrimTrailingSpaces(std::string(NextValue(width)));
        for (;;) {
            std::string_view line = NextLine();
            if (line.substr(0, kKeyWidth) == terminator) return text;
            if (text.size() <= width) text += "\r\n" + TrimTrailingSpaces(std::string(line.substr(0, width)));
        }
    }

    // At least one note block is always read, as older writers leave one for a
    // subproject without tasks.
    void ReadNotes(std::vector<FileTask>& tasks)
    {
        size_t blocks = tasks.empty() ? 1 : tasks.size();
        for (size_t b = 0; b < blocks; ++b) {
            std::string text = ReadMultiLine(kNoteEnd, kNotesWidth);
            // The one block read for a subproject without tasks is discarded.
            if (b < tasks.size()) tasks[b].notes = text.substr(0, kNotesWidth);
        }
    }

    double NextNumberLine()
    {
        // These lines carry no key: the whole line is the number. lastNumber_ keeps it for the
        // entry quantity of files without MXR.
        lastNumber_ = Val(NextLine());
        return lastNumber_;
    }

    ResourceRecord ReadEntryTail(ResourceRecord entry, bool trimName)
    {
        std::string_view name = NextLine();
        // Resource names are trimmed; expenditure names are kept exactly as written.
        entry.Name = FixedText(trimName ? Trim(name) : std::string(name), kResourceNameWidth);
        entry.Cost.Units = LongOf(NextNumberLine());
        entry.Cost.Cents = IntegerOf(NextNumberLine());
        return entry;
    }

    // Unkeyed lines: counts and percent complete, then the resources (without the
    // RMU marker no quantity and usage-mode lines, without MXR no entry quantity:
    // it is the number read last) and the expenditures.
    void ReadAssignments(FileTask& task, const std::string& which)
    {
        int resources = IntegerOf(NextNumberLine());
        int expenditures = IntegerOf(NextNumberLine());
        task.percentComplete = IntegerOf(NextNumberLine());
        // The limits are checked only after all three lines are read, so a failure reports the
        // percent line's number.
        CheckLimit(resources, 0, g_MaxResourcesPerTask, "the resource count of " + which);
        CheckLimit(expenditures, 0, g_MaxExpendituresPerTask, "the expenditure count of " + which);
        task.resources.resize(static_cast<size_t>(resources));
        for (AssignedResource& assigned : task.resources) {
            assigned.load = SingleOf(NextNumberLine());
            if (usageModeLines_) {
                assigned.quantity = SingleOf(NextNumberLine());
                assigned.usageMode = LongOf(NextNumberLine());
            }
            // Without MXR, the quantity is the usage mode when RMU lines are present and the load
            // otherwise. A load of 2.5 in a file with neither flag gives a quantity of 2.5.
            assigned.entry.Quantity = SingleOf(entryQuantityLines_ ? NextNumberLine() : lastNumber_);
            assigned.entry = ReadEntryTail(assigned.entry, true);
        }
        task.expenditures.resize(static_cast<size_t>(expenditures));
        for (ResourceRecord& entry : task.expenditures) {
            entry.Quantity = SingleOf(NextNumberLine());
            entry = ReadEntryTail(entry, false);
        }
    }

    // ---- description blocks: a block the file lacks or ends in stays blank ----
    void ReadDescriptions()
    {
        file_.descriptions.resize(static_cast<size_t>(file_.subprojectCount));
        // Every description starts at its own slot, so a block that lacks a position line, or is
        // never read, keeps slot order.
        for (int k = 1; k <= file_.subprojectCount; ++k) file_.descriptions[k - 1].position = static_cast<int16_t>(firstSlot_ + k);
        for (int k = 1; k <= file_.subprojectCount; ++k) {
            FileDescription& description = file_.descriptions[k - 1];
            try {
                ReadDescription(description);
            } catch (const ReadFailure&) {
                // The failing block is reset apart from Important, and its texts are blanked.
                // Blocks after it are blanked too. Blocks read earlier keep what they read.
                int16_t important = description.summary.Important;
                description.summary = ProjectSummaryRecord{};
                description.summary.Important = important;
                BlankSummaryTexts(description.summary);
                for (int rest = k; rest < file_.subprojectCount; ++rest) BlankSummaryTexts(file_.descriptions[rest].summary);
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
        // Any line without "PS_IMPORTANT_T" counts as not important.
        summary.Important = NextLine().find(kImportantTrue) != std::string_view::npos ? -1 : 0;
        summary.Comments = FixedText(ReadMultiLine(kCommentsEnd, kSummaryCommentsWidth), kSummaryCommentsWidth);
        // lines_[next_ - 1] is the terminator line that ReadMultiLine just consumed. "more_data"
        // in its value, for example "enddesc  =more_data", means a position line follows.
        if (ValueOf(lines_[next_ - 1], kKeyWidth, 20).find(kMoreData) == std::string_view::npos) return;
        std::string_view line = NextLine();
        size_t at = line.find(kPositionKey);
        if (at == std::string_view::npos) return;
        // Up to three characters after the key are read. "WINDOWMAPPOS=004" with firstSlot 2 gives
        // position 6.
        double digits = Val(line.substr(at + kPositionKey.size(), kPositionDigits));
        description.position = IntegerOf(digits + firstSlot_);
    }

    std::vector<std::string_view> lines_;
    size_t next_ = 0;
    int16_t firstSlot_;
    bool entryQuantityLines_ = false;
    bool usageModeLines_ = false;
    double lastNumber_ = 0;
    ProjectFileContents file_;
};

}  // namespace

bool ParseProjectFile(std::string_view bytes, int16_t firstSlot, double today, ProjectFileContents& out, std::string& reason)
{
    try {
        out = ProjectFileParser(bytes, firstSlot, today).Parse();
        return true;
    } catch (const ReadFailure& failure) {
        reason = failure.reason + " (line " + std::to_string(failure.line) + ")";
        return false;
    }
}

}  // namespace tw
