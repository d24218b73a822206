// The subproject blocks of a project file as its one reading finds them, kept
// as the bytes of the records they become, in a file of the program folder
// that has no name and goes when it is closed. Storing the file replays them
// once the whole file is found sound, instead of reading and parsing the text
// a second time; the project is never held whole in memory. Entry points:
// Open, Add (while reading), Next and PutInto (while storing).
#pragma once

#include "project/ProjectFileParser.h"
#include "store/WorkFiles.h"

#include <cstdint>
#include <vector>

namespace tw {

class StagedSubprojects {
public:
    StagedSubprojects() = default;
    ~StagedSubprojects();
    StagedSubprojects(const StagedSubprojects&) = delete;
    StagedSubprojects& operator=(const StagedSubprojects&) = delete;

    // False with errno when the file cannot be made in the program folder.
    bool Open();
    // Keeps the next subproject block; false with errno once a write failed
    // (nothing more is kept then).
    bool Add(const FileSubproject& subproject);
    // Reads the next kept block back: its start date and counts. False after
    // the last one, or when it cannot be read back.
    bool Next(double& startDate, int16_t& tasks, int16_t& rows);
    // Writes the tasks and rows of the block Next gave into a set, as task and
    // row 1 on, exactly as the file's values encode: task, links, notes and
    // assignments of each task in turn, then the rows.
    void PutInto(WorkFileSet& set);

private:
    void Encode(const FileSubproject& subproject);

    int fd_ = -1;
    bool failed_ = false;
    long long readAt_ = 0;         // offset of the next block to read back
    std::vector<uint8_t> block_;   // the block being kept or replayed
    int16_t tasks_ = 0, rows_ = 0;   // counts of the block replayed
};

}  // namespace tw
