// An imported subproject held apart from the open project until the whole file
// has been read without error, and the one routine that then puts it in place.
// A refused file therefore changes nothing: no task, list, calendar or
// preference. Owns g_CsvImportError, g_SheetImportError, g_MpxImportError.
// Entry points: ApplyStagedSubproject, ImportStagedFile, FindLinkLoop.
#pragma once

#include "calendar/Calendar.h"
#include "exchange/ImportFields.h"
#include "store/Records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

extern std::string g_CsvImportError;     // outcome of the last CSV task import, "" after success
extern std::string g_SheetImportError;   // outcome of the last outline text import, "" after success
extern std::string g_MpxImportError;     // outcome of the last MPX import, "" after success

constexpr int kImportTaskLimit = 200;
constexpr int kImportRowLimit = 200;
constexpr int16_t kImportColumnLimit = 100;   // tasks in one outline row
constexpr const char* kColumnLimitNote = "Tasks limited to 100 in one outline row";

// A resource or expenditure assigned to a staged task: an index into the
// staged import's own resource or expenditure entries (from 0), and its
// quantity: for a resource by its usage mode (full-time units, or hours of
// work), for an expenditure the number used.
struct StagedAssignment {
    bool expenditure = false;
    size_t entry = 0;
    float quantity = 1;
    int32_t usageMode = 1;   // UsageMode of costs/Costs.h; resources only
};

// A task as read. Its dates become working slots only when it is put in
// place, after the calendar the file brings (if the user takes it).
struct StagedTask {
    TaskRecord task;                          // name, Row, Col and flags; dates and duration follow
    std::optional<DateTimeValue> start;       // none: the first working day from today
    std::optional<DateTimeValue> finish;      // none: from the duration
    std::optional<int32_t> duration;          // working quarter hours; none: from start to finish
    std::array<int16_t, 6> predecessors{};    // slots 1..5: record numbers of staged tasks
    std::vector<StagedAssignment> assignments;
    int16_t percentComplete = 0;              // 0..100
};

// The working week an import brings, ready for the calendar tables.
struct StagedCalendar {
    std::array<WeekdayRecord, 8> weekdays;   // 1..7 = Sunday..Saturday
    std::array<int16_t, 6> standardStarts{}, standardEnds{};   // chosen standard day: clock slots
    std::array<std::string, 6> standardTexts;
};

// What the list's rule changes of an import's resources, told once the lists
// hold them, each resource by the name the list gave it, which may be the name
// another resource has in the file.
struct ListRuleNotesRecord {
    // A resource whose availability the list's range brought in: its index
    // among the staged resources and its figure as the file gives it.
    struct BroughtIn {
        size_t entry = 0;
        std::string read;
    };
    size_t at = 0;                       // the notes' place among the staged notes
    std::vector<BroughtIn> availabilities;
};

struct StagedSubproject {
    std::vector<StagedTask> tasks;           // record order: task n is tasks[n - 1]
    std::vector<OutlineRowRecord> rows;      // row n is rows[n - 1]
    std::vector<ResourceRecord> resources;   // imported list entries, ImportId set
    std::vector<ResourceRecord> expenditures;
    std::optional<StagedCalendar> calendar;
    bool recalculate = true;                 // replace mode recomputes the schedule
    bool autoReposition = true;              // place tasks by their links when the option is on
    bool noteMovedTasks = false;             // tell how many tasks the schedule moves from the file's dates
    std::vector<std::string> notes;          // told the user, titled "Note", once it is in place
    std::optional<ListRuleNotesRecord> listRuleNotes;   // an MPX file's; none from the other imports
};

// The task record of a staged task, its dates turned into working slots of the
// calendar as it stands: a duration it has wins over its finish; without one it
// runs from start to finish, and a finish before the start (or at the same
// moment) makes a milestone at the start.
TaskRecord ResolveStagedTask(const StagedTask& staged);

// The record number of a task on a link loop, 0 when the links form none.
int16_t FindLinkLoop(const StagedSubproject& staged);

// Puts the staged subproject in place of the open project (mode 0) or after its
// subprojects (any other mode), asks about the calendar (and, when appending,
// about the lists) first, then shows the staged notes. In place of the project
// it starts a clean one: the file's resources and expenditures only, and the
// description, name and list place a new project has. "" when done; else the
// reason, and nothing changed.
std::string ApplyStagedSubproject(StagedSubproject& staged, int16_t mode);
// Reads the file whole, stages it with read and applies it as above: "" when
// done; else the reason (the file could not be opened, read's or the apply's).
// refuseStart tells, from the file's first piece, what read would say of a
// file whose start shows already that it is none ("" while it may be one),
// so that such a file is refused there, unread beyond it.
std::string ImportStagedFile(const std::string& path, int16_t mode,
                             std::string (*read)(std::string_view bytes, StagedSubproject& staged),
                             std::string (*refuseStart)(std::string_view start));
// "1 link" or "3 links": the count and the words for one or for more, as the
// imports' notes count what they left out.
std::string CountText(size_t count, const std::string& one, const std::string& many);
// A file's start as the importers read a file (one written as UTF-8 with its
// mark as Windows-1252, held in `converted`), for the checks of its start:
// false when it holds a NUL, which no text file does; else `lines` holds its
// lines that are complete.
bool ImportedStartLines(std::string_view start, std::string& converted, std::string_view& lines);
// The task operations ApplyStagedSubproject numbers and places the tasks with:
// RenumberTasks (project/TaskOperations.h) and PlaceTasksAfterPredecessors
// (project/TaskColumns.h). Their folder sits above exchange, so exchange
// reaches them only through these pointers, which the model's reset
// (project/ModelReset.h) sets before anything is imported.
extern void (*g_RenumberImportedTasks)();
extern void (*g_PlaceImportedTasks)();

void ResetImportState();

}  // namespace tw
