#include "store/Paging.h"

#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace tw {

namespace {

// No generation ever takes this value, so the first look after a reset takes a stamp.
constexpr std::array<uint64_t, 10> kNothingSeen = [] {
    std::array<uint64_t, 10> seen{};
    seen.fill(UINT64_MAX);
    return seen;
}();

}  // namespace

void (*g_ResourceLoadsBeforeStore)() = nullptr;
PagedSubproject g_PagedSubproject;
uint64_t g_ProjectRecordsStamp = 0;
std::array<uint64_t, 10> g_ProjectRecordsSeen = kNothingSeen;

void ResetPaging()
{
    g_PagedSubproject = PagedSubproject{};
    g_ProjectRecordsStamp = 0;
    g_ProjectRecordsSeen = kNothingSeen;
}

namespace {

// The five kinds of records, in the order of PagedSubproject::generations (the
// edited set's five, then the store's five).
constexpr RecordFile WorkFileSet::* kKinds[5] = {&WorkFileSet::tasks, &WorkFileSet::rows, &WorkFileSet::notes,
                                                 &WorkFileSet::links, &WorkFileSet::resources};

std::array<uint64_t, 10> WorkFileGenerations()
{
    std::array<uint64_t, 10> generations{};
    for (size_t k = 0; k < 5; ++k) {
        generations[k] = (g_SubprojectFiles.*kKinds[k]).Generation();
        generations[5 + k] = (g_StoreFiles.*kKinds[k]).Generation();
    }
    return generations;
}

// Where a copy moves the edited subproject without changing what the project holds.
enum class Paging { Store, Load };

// Storing the subproject the edited set holds over a block nothing else wrote
// since the two were last made alike, or loading any while the edited set
// holds nothing unstored, keeps the project's records.
bool KeepsProjectRecords(Paging direction, int16_t subproject)
{
    const PagedSubproject& paged = g_PagedSubproject;
    if (paged.subproject == 0 || (direction == Paging::Store && paged.subproject != subproject)) return false;
    const std::array<uint64_t, 10> now = WorkFileGenerations();
    const size_t side = direction == Paging::Store ? 5 : 0;   // the store's five, or the edited set's
    return std::equal(now.begin() + side, now.begin() + side + 5, paged.generations.begin() + side);
}

bool AreSetsAlike()
{
    return g_PagedSubproject.subproject != 0 && WorkFileGenerations() == g_PagedSubproject.generations;
}

// Every record of subproject s's block of the store, kind after kind, a few
// records at a time.
void ReadStoreBlock(int16_t subproject, const std::function<bool(const uint8_t*, size_t)>& take)
{
    constexpr int kRecordsARead = 8;
    std::vector<uint8_t> bytes;
    for (const auto kind : kKinds) {
        const RecordFile& file = g_StoreFiles.*kind;
        const size_t length = static_cast<size_t>(file.RecordLength());
        bytes.resize(kRecordsARead * length);
        for (int first = 1; first <= kStoreBlock; first += kRecordsARead) {
            const size_t count = static_cast<size_t>(std::min(kRecordsARead, kStoreBlock - first + 1));
            file.ReadRecords(StoreRecord(subproject, first), static_cast<long>(count), bytes.data());
            if (!take(bytes.data(), count * length)) return;
        }
    }
}

// A store block's bytes as they were, read by ReadStoreBlock, in pieces of 64
// bytes: a piece of one byte repeated (most of the 9702 bytes of an assignment
// record with few resources) is kept as that byte alone, so that the copy of a
// block takes a fraction of its 2.7 MB.
class StoreBlockCopy {
public:
    explicit StoreBlockCopy(int16_t subproject)
    {
        ReadStoreBlock(subproject, [this](const uint8_t* bytes, size_t length) {
            for (size_t at = 0; at < length; at += kPiece) Keep(bytes + at, std::min(kPiece, length - at));
            return true;
        });
    }

    // Whether subproject s's block holds exactly the bytes copied.
    bool IsHeldBy(int16_t subproject) const
    {
        size_t piece = 0, literal = 0;
        bool same = true;
        ReadStoreBlock(subproject, [&](const uint8_t* bytes, size_t length) {
            for (size_t at = 0; same && at < length; at += kPiece, ++piece) {
                const size_t n = std::min(kPiece, length - at);
                if (piece >= pieces_.size()) same = false;
                else if (pieces_[piece] >= 0) same = IsRepeated(bytes + at, n, static_cast<uint8_t>(pieces_[piece]));
                else {
                    same = std::memcmp(bytes + at, literals_.data() + literal, n) == 0;
                    literal += n;
                }
            }
            return same;
        });
        return same && piece == pieces_.size();
    }

private:
    static constexpr size_t kPiece = 64;

    static bool IsRepeated(const uint8_t* bytes, size_t n, uint8_t byte)
    {
        return std::all_of(bytes, bytes + n, [byte](uint8_t b) { return b == byte; });
    }
    void Keep(const uint8_t* bytes, size_t n)
    {
        if (IsRepeated(bytes, n, bytes[0])) {
            pieces_.push_back(bytes[0]);
            return;
        }
        pieces_.push_back(-1);
        literals_.insert(literals_.end(), bytes, bytes + n);
    }

    std::vector<int16_t> pieces_;   // per piece: its one repeated byte, or -1 for a piece kept in literals_
    std::vector<uint8_t> literals_;
};

// Copies subproject s between the two sets, kind by kind; a kind whose two
// files neither side changed since they were last made alike for s with these
// counts is not copied again, so that its store file is left unchanged (an edit
// of the task records does not rewrite the 9702-byte assignment records, nor
// make the passes that keep what they read of them read it all again). A copy
// that fails leaves nothing remembered as alike.
// Whole records are copied as bytes: nothing in them is interpreted.
void CopyWhereUnlike(const WorkFileSet& from, long fromFirst, WorkFileSet& to, long toFirst, int16_t subproject, Paging direction)
{
    ProjectRecordsStamp();   // edits before the copy are the project's own
    const bool keeps = KeepsProjectRecords(direction, subproject);
    const PagedSubproject& paged = g_PagedSubproject;
    const bool sameBlock = paged.subproject == subproject && paged.tasks == g_TaskCount && paged.rows == g_RowsInUse;
    const std::array<uint64_t, 10> now = WorkFileGenerations();
    bool copied = true;
    for (size_t k = 0; k < 5; ++k) {
        if (sameBlock && now[k] == paged.generations[k] && now[5 + k] == paged.generations[5 + k]) continue;
        const int count = kKinds[k] == &WorkFileSet::rows ? g_RowsInUse : g_TaskCount;
        copied = (to.*kKinds[k]).CopyRecords(from.*kKinds[k], fromFirst, toFirst, count) && copied;
    }
    g_PagedSubproject = PagedSubproject{};
    if (copied) g_PagedSubproject = PagedSubproject{subproject, g_TaskCount, g_RowsInUse, WorkFileGenerations()};
    if (keeps && copied) g_ProjectRecordsSeen = WorkFileGenerations();
}

}  // namespace

void LoadSubproject(int16_t& subproject)
{
    g_TaskCount = g_Subprojects[subproject].TaskCount;
    g_RowsInUse = g_Subprojects[subproject].RowCount;
    CopyWhereUnlike(g_StoreFiles, StoreRecord(subproject, 1), g_SubprojectFiles, 1, subproject, Paging::Load);
}

void StoreSubproject(int16_t& subproject)
{
    g_ResourceLoadsBeforeStore();
    g_Subprojects[subproject].TaskCount = g_TaskCount;
    g_Subprojects[subproject].RowCount = g_RowsInUse;
    CopyWhereUnlike(g_SubprojectFiles, 1, g_StoreFiles, StoreRecord(subproject, 1), subproject, Paging::Store);
}

uint64_t ProjectRecordsStamp()
{
    const std::array<uint64_t, 10> now = WorkFileGenerations();
    if (now != g_ProjectRecordsSeen) {
        g_ProjectRecordsStamp = *std::max_element(now.begin(), now.end());
        g_ProjectRecordsSeen = now;
    }
    return g_ProjectRecordsStamp;
}

void RebuildStoreBlock(int16_t subproject, const std::function<void()>& work)
{
    const uint64_t stamp = ProjectRecordsStamp();
    const StoreBlockCopy before(subproject);
    work();
    if (AreSetsAlike() && before.IsHeldBy(subproject)) {
        g_ProjectRecordsStamp = stamp;
        g_ProjectRecordsSeen = WorkFileGenerations();
    }
}

void SettleEditedSubproject()
{
    if (g_CurrentSubproject > g_SubprojectCount) {
        g_CurrentSubproject = g_LastSubproject;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
    }
    if (g_CurrentSubproject < 1) {
        g_CurrentSubproject = 1;
        g_CurrentTask = 1;
    }
    if (g_CurrentTask == 0) g_CurrentTask = 1;
}

}  // namespace tw
