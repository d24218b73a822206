// Parsing a .prm project file into plain structures, without touching the open
// project. The subproject blocks are handed over one at a time as they are read,
// so the project is never held whole in memory: the reader keeps each block
// aside (StagedSubprojects) and stores them only when the whole file is found
// sound, so a damaged file changes nothing. Values are taken by position as the writer puts them: keyed lines
// from column 11, unkeyed lines whole. Older layouts are read by the markers of
// line 1. Entry point: ParseProjectFile.
#pragma once

#include "store/ProjectFileFormat.h"
#include "store/Records.h"
#include "platform/TextFiles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct AssignedResource {
    float load = 0;
    float quantity = 1;
    int32_t usageMode = 1;
    ResourceRecord entry;
};

struct FileTask {
    TaskRecord task;
    std::array<int16_t, 5> predecessors{};   // link slots 1..5, already shifted in append mode
    std::string notes;                       // lines joined by CR LF, at most the field's width
    int16_t percentComplete = 0;
    std::vector<AssignedResource> resources;
    std::vector<ResourceRecord> expenditures;
};

// One subproject block; the same structure is filled again for the next one.
struct FileSubproject {
    double startDate = 0;
    std::vector<FileTask> tasks;
    std::vector<OutlineRowRecord> rows;
};

struct FileDescription {
    ProjectSummaryRecord summary;   // blank when the file lacks the block
    int16_t position = 0;           // list position, firstSlot already added
};

struct ProjectFileContents {
    bool slotLines = false;         // "V2": slot lines present, unit taken from the file
    bool hoursUnit = false;         // with slotLines: durations shown in hours
    int16_t subprojectCount = 0;    // n, the file's subprojects
    std::vector<SubprojectRecord> windows;        // windows 1..max(n, 5) of the header
    std::vector<FileDescription> descriptions;    // 1..n
    bool tasksRead = false;         // the file holds a task
    double earliestTaskStart = 0;   // with tasksRead: the earliest task start as read
    bool alapSeen = false;          // a task was read with an ALAP code
    bool descriptionsMissing = false;   // the file ends before its description blocks are complete
};

// Receives subproject k (1-based) of the file as soon as its block is read.
using SubprojectReceiver = std::function<void(int k, const FileSubproject& subproject)>;

// Parses the lines of a file for reading into slots firstSlot + 1 on, handing
// each subproject block to `receive` (when set). False with a reason (naming
// the line; for a read that failed, the system's reason) when the file is
// damaged or cannot be read, ends before its subproject blocks are complete,
// or exceeds a limit; a file ending among its description blocks is not
// damaged: the missing blocks are blank. `lines` reads lines of at most
// kLongestProjectFileLine bytes, which the reason names.
bool ParseProjectFile(FileLineReader& lines, int16_t firstSlot, const SubprojectReceiver& receive,
                      ProjectFileContents& out, std::string& reason);

}  // namespace tw
