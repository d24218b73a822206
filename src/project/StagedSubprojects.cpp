#include "project/StagedSubprojects.h"

#include "app/ProgramFolder.h"
#include "store/ProjectFileFormat.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tw {

namespace {

using Layout = TaskResourceRecord;

// A block: its header, then for each task its task record, links record, notes
// (length and text) and assignments (counts and percent complete, for each
// resource its load, quantity, usage mode and entry, for each expenditure its
// entry), then each row record; every value already encoded as the records hold it.
// header: start date (8) | tasks (2) | rows (2) | bytes after the header (4)
constexpr size_t kHeaderBytes = 16;
constexpr size_t kResourceBytes = 12 + ResourceRecord::kLength;   // load | quantity | usage mode | entry

uint8_t* Grow(std::vector<uint8_t>& bytes, size_t more)
{
    bytes.resize(bytes.size() + more);
    return bytes.data() + bytes.size() - more;
}

void AddNotes(std::vector<uint8_t>& bytes, const std::string& notes)
{
    const size_t length = std::min<size_t>(notes.size(), TaskNotesRecord::kLength);   // the record keeps no more
    WriteInt16(Grow(bytes, 2), static_cast<int16_t>(length));
    std::memcpy(Grow(bytes, length), notes.data(), length);
}

void AddAssignments(std::vector<uint8_t>& bytes, const FileTask& task)
{
    uint8_t* counts = Grow(bytes, 6);
    WriteInt16(counts, static_cast<int16_t>(task.resources.size()));
    WriteInt16(counts + 2, static_cast<int16_t>(task.expenditures.size()));
    WriteInt16(counts + 4, task.percentComplete);
    for (const AssignedResource& assigned : task.resources) {
        uint8_t* slot = Grow(bytes, kResourceBytes);
        WriteSingle(slot, assigned.load);
        WriteSingle(slot + 4, assigned.quantity);
        WriteInt32(slot + 8, assigned.usageMode);
        assigned.entry.Encode(slot + 12);
    }
    for (const ResourceRecord& entry : task.expenditures) entry.Encode(Grow(bytes, ResourceRecord::kLength));
}

bool WriteWhole(int fd, const std::vector<uint8_t>& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// False at the end of the file or on an error (errno set, else 0).
bool ReadWhole(int fd, long long at, uint8_t* out, size_t length)
{
    errno = 0;
    for (size_t done = 0; done < length;) {
        ssize_t n = ::pread(fd, out + done, length - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The assignment record of one task, written from its staged values into bytes
// that are zero outside the slots filled: the slots of the task before are
// cleared again, so only what a task assigns is written.
class AssignmentRecordBytes {
public:
    AssignmentRecordBytes() : bytes_(Layout::kLength, 0) {}

    // Fills the record from the staged values at `staged`; returns the bytes after them.
    const uint8_t* Fill(const uint8_t* staged)
    {
        Clear();
        std::memcpy(bytes_.data(), staged, 4);   // the resource and expenditure counts
        std::memcpy(&bytes_[Layout::kPercentCompleteOffset], staged + 4, 2);
        resources_ = ReadInt16(staged);
        expenditures_ = ReadInt16(staged + 2);
        staged += 6;
        for (int i = 1; i <= resources_; ++i, staged += kResourceBytes) {
            std::memcpy(&bytes_[Layout::kLoadOffset + 4 * i], staged, 4);
            std::memcpy(&bytes_[Layout::kQuantityOffset + 4 * i], staged + 4, 4);
            std::memcpy(&bytes_[Layout::kUsageModeOffset + 4 * i], staged + 8, 4);
            std::memcpy(&bytes_[Layout::kResourcesOffset + ResourceRecord::kLength * i], staged + 12, ResourceRecord::kLength);
        }
        for (int i = 1; i <= expenditures_; ++i, staged += ResourceRecord::kLength)
            std::memcpy(&bytes_[Layout::kExpendituresOffset + ResourceRecord::kLength * i], staged, ResourceRecord::kLength);
        return staged;
    }
    const uint8_t* Bytes() const { return bytes_.data(); }

private:
    void Clear()
    {
        auto zero = [this](int offset, int width, int slots) {
            std::fill_n(bytes_.begin() + offset + width, width * slots, uint8_t{0});
        };
        zero(Layout::kLoadOffset, 4, resources_);
        zero(Layout::kQuantityOffset, 4, resources_);
        zero(Layout::kUsageModeOffset, 4, resources_);
        zero(Layout::kResourcesOffset, ResourceRecord::kLength, resources_);
        zero(Layout::kExpendituresOffset, ResourceRecord::kLength, expenditures_);
    }

    std::vector<uint8_t> bytes_;
    int resources_ = 0, expenditures_ = 0;
};

}  // namespace

StagedSubprojects::~StagedSubprojects()
{
    if (fd_ >= 0) ::close(fd_);
}

bool StagedSubprojects::Open()
{
    std::string name = ProgramPath(".project-read.tmp");
    ::unlink(DiskName(name).c_str());
    fd_ = ::open(DiskName(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ >= 0) ::unlink(DiskName(name).c_str());
    return fd_ >= 0;
}

bool StagedSubprojects::Add(const FileSubproject& subproject)
{
    if (failed_) return false;
    Encode(subproject);
    failed_ = !WriteWhole(fd_, block_);
    return !failed_;
}

void StagedSubprojects::Encode(const FileSubproject& subproject)
{
    block_.assign(kHeaderBytes, 0);
    std::memcpy(block_.data(), &subproject.startDate, 8);
    WriteInt16(&block_[8], static_cast<int16_t>(subproject.tasks.size()));
    WriteInt16(&block_[10], static_cast<int16_t>(subproject.rows.size()));
    for (const FileTask& task : subproject.tasks) {
        task.task.Encode(Grow(block_, TaskRecord::kLength));
        TaskLinksRecord links;
        for (int p = 0; p < kPredecessorSlots; ++p) links.Slot[p + 1] = task.predecessors[p];
        links.Encode(Grow(block_, TaskLinksRecord::kLength));
        AddNotes(block_, task.notes);
        AddAssignments(block_, task);
    }
    for (const OutlineRowRecord& row : subproject.rows) row.Encode(Grow(block_, OutlineRowRecord::kLength));
    WriteInt32(&block_[12], static_cast<int32_t>(block_.size() - kHeaderBytes));
}

bool StagedSubprojects::Next(double& startDate, int16_t& tasks, int16_t& rows)
{
    uint8_t header[kHeaderBytes];
    if (fd_ < 0 || failed_ || !ReadWhole(fd_, readAt_, header, kHeaderBytes)) return false;
    const size_t length = static_cast<size_t>(ReadInt32(header + 12));
    block_.resize(length);
    if (!ReadWhole(fd_, readAt_ + static_cast<long long>(kHeaderBytes), block_.data(), length)) return false;
    readAt_ += static_cast<long long>(kHeaderBytes + length);
    std::memcpy(&startDate, header, 8);
    tasks = tasks_ = ReadInt16(header + 8);
    rows = rows_ = ReadInt16(header + 10);
    return true;
}

void StagedSubprojects::PutInto(WorkFileSet& set)
{
    AssignmentRecordBytes assignments;
    uint8_t notes[TaskNotesRecord::kLength];
    const uint8_t* at = block_.data();
    for (int16_t t = 1; t <= tasks_; ++t) {
        set.tasks.Write(t, at);
        at += TaskRecord::kLength;
        set.links.Write(t, at);
        at += TaskLinksRecord::kLength;
        const size_t length = static_cast<size_t>(ReadInt16(at));
        std::memcpy(notes, at + 2, length);
        std::memset(notes + length, ' ', sizeof notes - length);   // blank-padded, as the record holds text
        set.notes.Write(t, notes);
        at += 2 + length;
        at = assignments.Fill(at);
        set.resources.Write(t, assignments.Bytes());
    }
    for (int16_t r = 1; r <= rows_; ++r, at += OutlineRowRecord::kLength) set.rows.Write(r, at);
}

}  // namespace tw
