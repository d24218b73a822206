#include "store/RecordFile.h"
#include "store/Records.h"
#include "app/Values.h"
#include "store/WorkFiles.h"

#include "TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tw {
namespace {

// Offsets of every field, as the work files hold them.
TEST(RecordLayout, TaskRecordFieldsLieAtTheirOffsets)
{
    TaskRecord r;
    r.Number = 0x0102;
    r.Name = "Build";
    r.Row = 3;
    r.Col = -2;
    r.StartDate = 46000.0;
    r.StartSlot = 5;
    r.EndDate = 46001.0;
    r.EndSlot = 31;
    r.ProgressDate = 45999.5;
    r.ProgressSlot = 7;
    r.DurationDays = 2;
    r.DurationSlots = 4;
    r.Critical = -1;
    r.Important = -1;
    r.Asap = -1;
    r.Late = -1;
    uint8_t buf[TaskRecord::kLength];
    r.Encode(buf);
    EXPECT_EQ(123, TaskRecord::kLength);
    EXPECT_EQ(0x02, buf[0]);
    EXPECT_EQ(0x01, buf[1]);
    EXPECT_EQ(std::string("Build") + std::string(70, ' '), std::string(reinterpret_cast<char*>(buf + 2), 75));
    EXPECT_EQ(3, ReadInt16(buf + 77));
    EXPECT_EQ(-2, ReadInt16(buf + 79));
    EXPECT_EQ(46000.0, ReadDate(buf + 81));
    EXPECT_EQ(5, ReadInt16(buf + 89));
    EXPECT_EQ(46001.0, ReadDate(buf + 91));
    EXPECT_EQ(31, ReadInt16(buf + 99));
    EXPECT_EQ(45999.5, ReadDate(buf + 101));
    EXPECT_EQ(7, ReadInt16(buf + 109));
    EXPECT_EQ(2, ReadInt16(buf + 111));
    EXPECT_EQ(4, ReadInt16(buf + 113));
    for (int offset : {115, 117, 119, 121}) EXPECT_EQ(-1, ReadInt16(buf + offset)) << offset;
    // A date is a little-endian IEEE double: 46000.0 = 0x40E6760000000000.
    EXPECT_EQ(0x40, buf[88]);
    EXPECT_EQ(0x00, buf[81]);
    TaskRecord back = TaskRecord::Decode(buf);
    uint8_t again[TaskRecord::kLength];
    back.Encode(again);
    EXPECT_EQ(0, std::memcmp(buf, again, sizeof buf));
}

TEST(RecordLayout, LongNamesAreCutShortNamesPadded)
{
    TaskRecord r;
    r.Name = std::string(80, 'x');
    uint8_t buf[TaskRecord::kLength];
    r.Encode(buf);
    EXPECT_EQ(std::string(75, 'x'), TaskRecord::Decode(buf).Name);
    EXPECT_EQ(0, ReadInt16(buf + 77));   // the 76th character did not spill into Row
}

TEST(RecordLayout, OutlineRowNotesAndLinks)
{
    OutlineRowRecord row;
    row.Level = 2;
    row.D1 = 1;
    row.D5 = 9;
    row.Label = "Phase";
    uint8_t rowBuf[OutlineRowRecord::kLength];
    row.Encode(rowBuf);
    EXPECT_EQ(72, OutlineRowRecord::kLength);
    EXPECT_EQ(2, ReadInt16(rowBuf));
    EXPECT_EQ(1, ReadInt16(rowBuf + 2));
    EXPECT_EQ(9, ReadInt16(rowBuf + 10));
    EXPECT_EQ("Phase" + std::string(55, ' '), ReadText(rowBuf + 12, 60));

    TaskLinksRecord links;
    links.Slot = {0, 3, 405, 0, 0, 0, 7, -1};
    uint8_t linkBuf[TaskLinksRecord::kLength];
    links.Encode(linkBuf);
    EXPECT_EQ(16, TaskLinksRecord::kLength);
    EXPECT_EQ(405, ReadInt16(linkBuf + 4));
    EXPECT_EQ(-1, ReadInt16(linkBuf + 14));
    EXPECT_EQ(links.Slot, TaskLinksRecord::Decode(linkBuf).Slot);

    TaskNotesRecord notes{"line one\r\nline two"};
    std::vector<uint8_t> notesBuf(TaskNotesRecord::kLength);
    notes.Encode(notesBuf.data());
    EXPECT_EQ(1000u, TaskNotesRecord::Decode(notesBuf.data()).Text.size());
    EXPECT_EQ(' ', notesBuf[999]);
}

TEST(RecordLayout, ResourceAndMoneyRecords)
{
    ResourceRecord r;
    r.Quantity = 2.5f;
    r.Name = "Crane";
    r.Cost = MoneyRecord{-12, 34};
    r.ImportId = 77;
    uint8_t buf[ResourceRecord::kLength];
    r.Encode(buf);
    EXPECT_EQ(42, ResourceRecord::kLength);
    EXPECT_EQ(2.5f, ReadSingle(buf));
    EXPECT_EQ("Crane" + std::string(25, ' '), ReadText(buf + 4, 30));
    EXPECT_EQ(-12, ReadInt32(buf + 34));
    EXPECT_EQ(34, ReadInt16(buf + 38));
    EXPECT_EQ(77, ReadInt16(buf + 40));
    EXPECT_DOUBLE_EQ(-11.66, r.Cost.Value());
}

TEST(RecordLayout, TaskResourceRecordArraysAndRoundTrip)
{
    TaskResourceRecord r;
    r.ResourceCount = 2;
    r.ExpenditureCount = 1;
    r.PercentComplete = 40;
    r.EffectiveLoad[1] = 0.5f;
    r.EffectiveLoad[100] = 3.0f;
    r.Quantity[2] = 1.25f;
    r.UsageMode[100] = 7;
    r.Resources[1].Name = "Welder";
    r.Expenditures[100].Cost.Units = 99;
    std::vector<uint8_t> buf(TaskResourceRecord::kLength);
    r.Encode(buf.data());
    EXPECT_EQ(9702, TaskResourceRecord::kLength);
    EXPECT_EQ(40, ReadInt16(buf.data() + 4));
    EXPECT_EQ(0.5f, ReadSingle(buf.data() + 6 + 4));
    EXPECT_EQ(3.0f, ReadSingle(buf.data() + 6 + 400));
    EXPECT_EQ(1.25f, ReadSingle(buf.data() + 410 + 8));
    EXPECT_EQ(7, ReadInt32(buf.data() + 814 + 400));
    EXPECT_EQ("Welder" + std::string(24, ' '), ReadText(buf.data() + 1218 + 42 + 4, 30));
    EXPECT_EQ(99, ReadInt32(buf.data() + 5460 + 42 * 100 + 34));
    std::vector<uint8_t> again(TaskResourceRecord::kLength);
    TaskResourceRecord::Decode(buf.data()).Encode(again.data());
    EXPECT_EQ(buf, again);
}

class RecordFileTest : public test::ProgramFolderTest {};

TEST_F(RecordFileTest, RecordsLieAtTheirNumberAndSurviveReopening)
{
    RecordFile file;
    ASSERT_TRUE(file.Open(Path("t.dat"), TaskRecord::kLength));
    TaskRecord r;
    r.Name = "Seventh";
    ASSERT_TRUE(file.Put(7, r));
    EXPECT_EQ(7, file.RecordCount());
    EXPECT_EQ(0, file.Get<TaskRecord>(3).Number);   // a hole reads as zeros
    EXPECT_EQ(0, file.Get<TaskRecord>(50).Number);  // past the end too
    file.Close();
    std::string bytes = ReadBytes(Path("t.dat"));
    ASSERT_EQ(7u * 123u, bytes.size());   // the file has its real length after closing
    EXPECT_EQ("Seventh", bytes.substr(6 * 123 + 2, 7));
    ASSERT_TRUE(file.Open(Path("t.dat"), TaskRecord::kLength));
    EXPECT_EQ("Seventh", file.Get<TaskRecord>(7).Name.substr(0, 7));
}

// Leaves non-zero bytes on the stack where the next call's locals will lie.
[[gnu::noinline]] void SoilTheStack()
{
    volatile uint8_t bytes[16384];
    for (volatile uint8_t& b : bytes) b = 0xA5;
}

TEST_F(RecordFileTest, RecordOfAFileNotOpenReadsAsZeros)
{
    RecordFile file;
    SoilTheStack();
    const TaskRecord task = file.Get<TaskRecord>(1);
    EXPECT_EQ(0, task.Number);
    EXPECT_EQ(0, task.StartDate);
    EXPECT_EQ(0, task.EndDate);
}

// The one-read reader sees what the file holds, zeros past its end and before
// record 1, and leaves an empty file where there was none, as Open does.
TEST_F(RecordFileTest, RecordsReadInOneGoAsTheFileHoldsThem)
{
    constexpr int kLength = 6000;   // longer than a page: rows cross page edges
    RecordFile file;
    ASSERT_TRUE(file.Open(Path("rows.dat"), kLength));
    std::vector<uint8_t> record(kLength);
    for (long n = 1; n <= 3; ++n) {
        record.front() = static_cast<uint8_t>(n);
        record.back() = static_cast<uint8_t>(10 * n);
        ASSERT_TRUE(file.Write(n, record.data()));
    }
    file.Close();
    struct Case {
        long first, count;
        std::vector<int> fronts, backs;   // each record's first and last byte
        bool read;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}, {10, 20, 30}, true},
        {2, 3, {2, 3, 0}, {20, 30, 0}, true},   // the row past the end reads as zeros
        {5, 1, {0}, {0}, true},
        {0, 2, {0, 0}, {0, 0}, false},          // no record 0
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(static_cast<size_t>(c.count) * kLength, 0xEE);
        EXPECT_EQ(c.read, ReadRecordsOfFile(Path("rows.dat"), kLength, c.first, c.count, out.data())) << c.first;
        for (long i = 0; i < c.count; ++i) {
            EXPECT_EQ(c.fronts[static_cast<size_t>(i)], out[static_cast<size_t>(i) * kLength]) << c.first << " " << i;
            EXPECT_EQ(c.backs[static_cast<size_t>(i)], out[static_cast<size_t>(i + 1) * kLength - 1]) << c.first << " " << i;
        }
    }
    EXPECT_EQ(3u * kLength, ReadBytes(Path("rows.dat")).size());   // reading changed nothing
    std::vector<uint8_t> none(kLength, 0xEE);
    EXPECT_TRUE(ReadRecordsOfFile(Path("new.dat"), kLength, 1, 1, none.data()));
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(0u, ReadBytes(Path("new.dat")).size());
    EXPECT_TRUE(std::filesystem::exists(Path("new.dat")));
}

// A block of records written as one: only bytes that differ make a change,
// neighbours keep theirs, a block past the end grows the file; a page counts as
// stored into the mapping only once a write went there, and no longer after reopening.
TEST_F(RecordFileTest, RecordBlocksWrittenAsOne)
{
    constexpr int kLength = TaskRecord::kLength;
    constexpr long kRecords = 100;   // three pages
    std::vector<uint8_t> block(kRecords * kLength);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i % 251 + 1);
    RecordFile file;
    ASSERT_TRUE(file.Open(Path("t.dat"), kLength));
    ASSERT_TRUE(file.WriteRecords(1, kRecords, block.data()));
    EXPECT_FALSE(file.IsStoredInMapping(1, 1));
    struct Case {
        const char* name;
        long first, count;
        bool changes;
    } const cases[] = {{"SameBytes", 10, 40, false}, {"OneRecordChanged", 30, 40, true}, {"PastTheEnd", 99, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> expected(static_cast<size_t>(std::max(kRecords, c.first + c.count - 1)) * kLength, 0);
        std::copy(block.begin(), block.end(), expected.begin());
        uint8_t* at = expected.data() + (c.first - 1) * kLength;
        if (c.changes) at[(c.count - 1) * kLength + 90] ^= 0x5A;
        const uint64_t generation = file.Generation();
        ASSERT_TRUE(file.WriteRecords(c.first, c.count, at));
        EXPECT_EQ(c.changes, file.Generation() != generation);
        std::vector<uint8_t> now(expected.size());
        file.ReadRecords(1, static_cast<long>(now.size() / kLength), now.data());
        EXPECT_TRUE(now == expected);
        block.assign(expected.begin(), expected.end());
    }
    uint8_t field[2] = {7, 7};
    ASSERT_TRUE(file.WriteField(2, 0, 2, field));
    EXPECT_TRUE(file.IsStoredInMapping(1, 2));
    EXPECT_FALSE(file.IsStoredInMapping(1, 40)) << "the next page was written through the file only";
    file.Close();
    ASSERT_TRUE(file.Open(Path("t.dat"), kLength));
    EXPECT_FALSE(file.IsStoredInMapping(1, 2));
}

TEST_F(RecordFileTest, WritesAreVisibleOnDiskWhileOpen)
{
    RecordFile file;
    ASSERT_TRUE(file.Open(Path("l.dat"), TaskLinksRecord::kLength));
    TaskLinksRecord links;
    links.Slot[1] = 12;
    file.Put(2, links);
    std::string bytes = ReadBytes(Path("l.dat"));
    ASSERT_GE(bytes.size(), 32u);
    EXPECT_EQ(12, static_cast<unsigned char>(bytes[16 + 2]));
}

TEST_F(RecordFileTest, PercentCompleteFieldWithoutTheWholeRecord)
{
    ASSERT_TRUE(OpenProjectWorkFiles());
    TaskResourceRecord r;
    r.PercentComplete = 55;
    PutTaskResources(g_StoreFiles, StoreRecord(3, 7), r);
    EXPECT_EQ(407, StoreRecord(3, 7));
    EXPECT_EQ(55, GetPercentComplete(g_StoreFiles, 407));
    PutPercentComplete(g_StoreFiles, 407, 80);
    EXPECT_EQ(80, GetTaskResources(g_StoreFiles, 407).PercentComplete);
}

// A record of the assignment file's length with a few bytes set at `offsets`.
std::vector<uint8_t> LongRecordWith(std::initializer_list<int> offsets, uint8_t value)
{
    std::vector<uint8_t> bytes(TaskResourceRecord::kLength, 0);
    for (int offset : offsets) bytes[static_cast<size_t>(offset)] = value;
    return bytes;
}

std::vector<uint8_t> ReadRecord(const RecordFile& file, long n)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(file.RecordLength()));
    file.Read(n, bytes.data());
    return bytes;
}

// The two ways a file of long records is held: mapped, or read and written
// through the file with two spans of every record kept in memory.
struct Holding {
    const char* name;
    bool throughFile;
};
constexpr Holding kHoldings[] = {{"Mapped", false}, {"ThroughFile", true}};
void PrintTo(const Holding& holding, std::ostream* out) { *out << holding.name; }
// offset | length
constexpr RecordSpan kKeptSpans[] = {{0, 50}, {1260, 140}};

bool OpenLong(RecordFile& file, const std::string& path, bool throughFile)
{
    if (throughFile) return file.OpenThroughFile(path, TaskResourceRecord::kLength, kKeptSpans);
    return file.Open(path, TaskResourceRecord::kLength);
}

class RecordFileHoldingTest : public test::ProgramFolderTest, public ::testing::WithParamInterface<Holding> {
protected:
    bool OpenLong(RecordFile& file, const std::string& name)
    {
        return tw::OpenLong(file, Path(name), GetParam().throughFile);
    }
};

INSTANTIATE_TEST_SUITE_P(Holdings, RecordFileHoldingTest, ::testing::ValuesIn(kHoldings),
                         [](const ::testing::TestParamInfo<Holding>& info) { return std::string(info.param.name); });

struct Field {
    int offset, length;
};
// Within the kept spans, across their ends, between them, within one page and across pages.
constexpr Field kFields[] = {{0, 2},    {4, 2},     {48, 4},    {1258, 4}, {1300, 42}, {1398, 4},
                             {100, 8},  {1250, 160}, {5000, 1}, {4090, 12}, {9700, 2}};

// Single fields read as the whole record holds them.
void ExpectFieldsAsRecord(const RecordFile& file, long n, const std::vector<uint8_t>& record)
{
    for (const Field& f : kFields) {
        std::vector<uint8_t> bytes(static_cast<size_t>(f.length));
        file.ReadField(n, f.offset, f.length, bytes.data());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), record.begin() + f.offset))
            << "record " << n << " at " << f.offset;
    }
}

// Records of 9702 bytes span pages that hold nothing; whatever is written and
// overwritten, every record reads back exactly as last written, and a record
// never written reads as zeros.
TEST_P(RecordFileHoldingTest, RecordsReadBackAsLastWrittenWhateverPagesHoldData)
{
    const std::vector<uint8_t> zero(TaskResourceRecord::kLength, 0);
    const std::vector<uint8_t> ends = LongRecordWith({0, 5, 49, 100, 1260, 1399, 4095, 5000, 9701}, 7);
    struct Case {
        const char* name;
        std::vector<std::pair<long, std::vector<uint8_t>>> writes;   // record, bytes, in order
        bool truncateFirst;
    } const cases[] = {
        {"ZerosOverData", {{3, ends}, {3, zero}}, false},
        {"DataOverZeros", {{3, zero}, {3, ends}}, false},
        {"NeighboursKeepTheirBytes", {{2, ends}, {3, ends}, {3, zero}}, false},
        {"FarRecordOnly", {{2000, ends}}, false},
        {"TruncatedBytesDoNotComeBack", {{5, ends}, {1, zero}, {7, LongRecordWith({9000}, 1)}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path("r.dat"));
        RecordFile file;
        ASSERT_TRUE(OpenLong(file, "r.dat"));
        std::map<long, std::vector<uint8_t>> expected;
        if (c.truncateFirst) {
            for (long n = 1; n <= 8; ++n) ASSERT_TRUE(file.Write(n, ends.data()));
            ASSERT_TRUE(file.Truncate());
        }
        for (const auto& [n, bytes] : c.writes) {
            ASSERT_TRUE(file.Write(n, bytes.data()));
            expected[n] = bytes;
        }
        long last = expected.rbegin()->first;
        ASSERT_EQ(last, file.RecordCount());
        for (int pass = 0; pass < 2; ++pass) {   // while open, then from the file as closed and opened again
            for (long n = 1; n <= last + 1; ++n) {
                auto it = expected.find(n);
                const std::vector<uint8_t>& record = it == expected.end() ? zero : it->second;
                ASSERT_TRUE(ReadRecord(file, n) == record) << "record " << n;
                ExpectFieldsAsRecord(file, n, record);
            }
            file.Close();
            ASSERT_EQ(static_cast<uintmax_t>(last) * TaskResourceRecord::kLength,
                      std::filesystem::file_size(Path("r.dat")));
            ASSERT_TRUE(OpenLong(file, "r.dat"));
        }
    }
}

// Fields written one by one over a record, each read just before it is written
// (so that whatever a read keeps is then out of date): every later read, of the
// field, of others and of the whole record, sees the new bytes, and the
// neighbouring records keep theirs.
TEST_P(RecordFileHoldingTest, FieldWritesAreReadBackAtOnceWhereverTheyFall)
{
    std::vector<uint8_t> record(TaskResourceRecord::kLength);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i % 251 + 1);
    const std::vector<uint8_t> neighbour = LongRecordWith({0, 60, 1300, 5000}, 5);
    RecordFile file;
    ASSERT_TRUE(OpenLong(file, "r.dat"));
    ASSERT_TRUE(file.Write(1, neighbour.data()));
    ASSERT_TRUE(file.Write(2, record.data()));
    ASSERT_TRUE(file.Write(3, neighbour.data()));
    uint8_t value = 0;
    for (const Field& f : kFields) {
        SCOPED_TRACE(testing::Message() << "field at " << f.offset);
        std::vector<uint8_t> bytes(static_cast<size_t>(f.length));
        file.ReadField(2, f.offset, f.length, bytes.data());
        std::fill(bytes.begin(), bytes.end(), ++value);
        ASSERT_TRUE(file.WriteField(2, f.offset, f.length, bytes.data()));
        std::copy(bytes.begin(), bytes.end(), record.begin() + f.offset);
        ASSERT_TRUE(ReadRecord(file, 2) == record);
        ExpectFieldsAsRecord(file, 2, record);
        ExpectFieldsAsRecord(file, 1, neighbour);
        ExpectFieldsAsRecord(file, 3, neighbour);
    }
    file.Close();
    ASSERT_TRUE(OpenLong(file, "r.dat"));
    EXPECT_TRUE(ReadRecord(file, 2) == record) << "as closed and opened again";
    ExpectFieldsAsRecord(file, 2, record);
}

TEST_F(RecordFileTest, SpansToKeepMustLieApartWithinTheRecord)
{
    struct Case {
        const char* name;
        std::vector<RecordSpan> spans;
        bool opens;
    } const cases[] = {
        {"None", {}, true},
        {"Apart", {{0, 10}, {20, 5}}, true},
        {"Touching", {{0, 10}, {10, 5}}, true},
        {"Overlapping", {{0, 10}, {5, 10}}, false},
        {"OutOfOrder", {{20, 5}, {0, 10}}, false},
        {"PastTheRecord", {{9700, 3}}, false},
        {"Empty", {{4, 0}}, false},
    };
    for (const Case& c : cases) {
        RecordFile file;
        EXPECT_EQ(c.opens, file.OpenThroughFile(Path("r.dat"), TaskResourceRecord::kLength, c.spans)) << c.name;
    }
}

TEST_P(RecordFileHoldingTest, RecordsNeverWrittenStayHolesInTheFile)
{
    RecordFile file;
    ASSERT_TRUE(OpenLong(file, "r.dat"));
    std::vector<uint8_t> one = LongRecordWith({0, 1300}, 1);   // a task with one resource
    ASSERT_TRUE(file.Write(1, one.data()));
    ASSERT_TRUE(file.Write(2000, one.data()));
    file.Close();
    struct stat st{};
    ASSERT_EQ(0, ::stat(Path("r.dat").c_str(), &st));
    EXPECT_EQ(2000 * 9702, st.st_size);
    EXPECT_LT(st.st_blocks * 512, 1 << 20) << "the records between were written out";
}

// Bytes of the file at `path` that the system holds as data, not holes or space
// reserved and never written.
size_t BytesWrittenInFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SIZE_MAX;
    size_t written = 0;
    for (off_t at = 0;;) {
        off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0) break;
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        written += static_cast<size_t>(hole - data);
        at = hole;
    }
    ::close(fd);
    return written;
}

// The store's assignment records, read and written through the file, go to disk
// only in the pages that hold data, however they come into the file: room made
// for all of them first, then each written, or copied from the edited
// subproject's mapped records or from another such file. Every record here holds
// a task with one resource (bytes 0 and 1300), so its last 8,400 bytes are zeros.
TEST_F(RecordFileTest, AssignmentsReadThroughTheFileWriteNoZerosOntoPagesWithoutData)
{
    constexpr long kCount = 200;
    const std::vector<uint8_t> one = LongRecordWith({0, 1300}, 1);
    struct Case {
        const char* name;
        bool sourceThroughFile;
        bool copied;
    } const cases[] = {
        {"WrittenOneByOne", false, false},
        {"CopiedFromMappedRecords", false, true},
        {"CopiedFromRecordsReadThroughTheFile", true, true},
    };
    // Pages of the records that hold a byte other than zero.
    size_t pagesWithData = 0;
    for (size_t page = 0; page * 4096 < kCount * one.size(); ++page) {
        bool data = false;
        for (size_t at = page * 4096; at < (page + 1) * 4096 && at < kCount * one.size(); ++at)
            data = data || one[at % one.size()] != 0;
        pagesWithData += data;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path("from.dat"));
        std::filesystem::remove(Path("to.dat"));
        RecordFile from, to;
        ASSERT_TRUE(tw::OpenLong(from, Path("from.dat"), c.sourceThroughFile));
        ASSERT_TRUE(tw::OpenLong(to, Path("to.dat"), true));
        ASSERT_TRUE(to.MakeRoom(1, kCount));
        for (long n = 1; n <= kCount; ++n) ASSERT_TRUE((c.copied ? from : to).Write(n, one.data()));
        if (c.copied) {
            ASSERT_TRUE(to.CopyRecords(from, 1, 1, kCount));
        }
        EXPECT_TRUE(ReadRecord(to, kCount) == one);
        to.Close();
        EXPECT_EQ(static_cast<uintmax_t>(kCount) * TaskResourceRecord::kLength, std::filesystem::file_size(Path("to.dat")));
        EXPECT_LE(BytesWrittenInFile(Path("to.dat")), pagesWithData * 4096) << "zeros were written";
        ASSERT_TRUE(tw::OpenLong(to, Path("to.dat"), true));
        EXPECT_TRUE(ReadRecord(to, 1) == one && ReadRecord(to, kCount) == one) << "as closed and opened again";
    }
}

// Copies between files held either way: the edited subproject's mapped
// records and the store's records read through the file.
TEST_P(RecordFileHoldingTest, CopiedRecordsEqualTheirSourceWholly)
{
    const std::vector<uint8_t> zero(TaskResourceRecord::kLength, 0);
    for (const Holding& source : kHoldings) {
        SCOPED_TRACE(source.name);
        std::filesystem::remove(Path("from.dat"));
        std::filesystem::remove(Path("to.dat"));
        RecordFile from, to;
        ASSERT_TRUE(tw::OpenLong(from, Path("from.dat"), source.throughFile));
        ASSERT_TRUE(OpenLong(to, "to.dat"));
        std::vector<uint8_t> a = LongRecordWith({0, 4000}, 3), b = LongRecordWith({2, 9701}, 4);
        std::vector<uint8_t> old = LongRecordWith({0, 6000, 9000}, 9);
        ASSERT_TRUE(from.Write(1, a.data()));
        ASSERT_TRUE(from.Write(3, b.data()));   // record 2 never written: zeros
        for (long n = 400; n <= 404; ++n) ASSERT_TRUE(to.Write(n, old.data()));
        ASSERT_TRUE(to.CopyRecords(from, 1, 401, 3));
        const std::pair<long, const std::vector<uint8_t>*> expected[] = {
            {400, &old}, {401, &a}, {402, &zero}, {403, &b}, {404, &old}};
        for (const auto& [n, record] : expected) {
            EXPECT_TRUE(ReadRecord(to, n) == *record) << "record " << n;
            ExpectFieldsAsRecord(to, n, *record);
        }
        ASSERT_TRUE(to.CopyRecords(from, 1, 1000, 3));   // past the end: the file grows
        EXPECT_EQ(1002, to.RecordCount());
        EXPECT_TRUE(ReadRecord(to, 1000) == a);
        EXPECT_TRUE(ReadRecord(to, 1002) == b);
        ExpectFieldsAsRecord(to, 1002, b);
        EXPECT_TRUE(ReadRecord(to, 999) == zero);
        to.Close();
        ASSERT_TRUE(OpenLong(to, "to.dat"));
        EXPECT_TRUE(ReadRecord(to, 401) == a) << "as closed and opened again";
        ExpectFieldsAsRecord(to, 403, b);
    }
}

int NoSpaceLeft(int, off_t, off_t) { return ENOSPC; }

// A full disk: growing into space not yet reserved fails cleanly, with nothing
// written, instead of ending the program when the mapped page is stored.
TEST_P(RecordFileHoldingTest, FullDiskMakesAWriteFailWithNothingWritten)
{
    struct Case {
        const char* name;
        std::function<bool(RecordFile&, const RecordFile&)> grow;
    } const cases[] = {
        {"Write", [](RecordFile& f, const RecordFile&) { return f.Write(500, LongRecordWith({0}, 5).data()); }},
        {"WriteField", [](RecordFile& f, const RecordFile&) {
             uint8_t bytes[2] = {1, 2};
             return f.WriteField(500, 4, 2, bytes);
         }},
        {"CopyRecords", [](RecordFile& f, const RecordFile& other) { return f.CopyRecords(other, 1, 500, 1); }},
        {"MakeRoom", [](RecordFile& f, const RecordFile&) { return f.MakeRoom(500, 10); }},
    };
    std::vector<uint8_t> first = LongRecordWith({0, 100}, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path("r.dat"));
        RecordFile file, other;
        ASSERT_TRUE(OpenLong(file, "r.dat"));
        ASSERT_TRUE(OpenLong(other, "o.dat"));
        ASSERT_TRUE(file.Write(1, first.data()));
        ASSERT_TRUE(other.Write(1, first.data()));
        g_ReserveFileSpace = NoSpaceLeft;
        errno = 0;
        EXPECT_FALSE(c.grow(file, other));
        EXPECT_EQ(ENOSPC, errno);
        EXPECT_EQ(1, file.RecordCount());
        EXPECT_TRUE(ReadRecord(file, 1) == first);
        EXPECT_TRUE(file.Write(1, LongRecordWith({50}, 2).data())) << "space already reserved stays usable";
        ResetRecordFiles();
    }
}

// A cache file rebuilt whole: longer, then shorter, it holds exactly the bytes
// given; on a full disk it keeps what it held, at its length.
TEST_F(RecordFileTest, FileReplacedWholeHoldsExactlyItsNewBytes)
{
    const std::string path = Path("cache.dat");
    std::string longer(20000, 'a'), shorter(5000, 'b');
    auto bytes = [](const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); };
    ASSERT_TRUE(ReplaceRecordsOfFile(path, bytes(longer), longer.size()));
    EXPECT_EQ(longer, ReadBytes(path));
    ASSERT_TRUE(ReplaceRecordsOfFile(path, bytes(shorter), shorter.size()));
    EXPECT_EQ(shorter, ReadBytes(path));
    g_ReserveFileSpace = NoSpaceLeft;
    errno = 0;
    EXPECT_FALSE(ReplaceRecordsOfFile(path, bytes(longer), longer.size()));
    EXPECT_EQ(ENOSPC, errno);
    ResetRecordFiles();
    EXPECT_EQ(shorter, ReadBytes(path));
    EXPECT_FALSE(ReplaceRecordsOfFile(Path("no such folder/cache.dat"), bytes(shorter), shorter.size()));
}

// The store's assignment records (9702 bytes for each of up to 20,000 tasks)
// never enter the program's memory as mapped pages; the edited subproject's do.
TEST_F(RecordFileTest, ProjectStoreAssignmentsAreNotMapped)
{
    ASSERT_TRUE(OpenSubprojectWorkFiles());
    ASSERT_TRUE(OpenProjectWorkFiles());
    TaskResourceRecord r;
    r.ResourceCount = 1;
    r.Resources[1].Name = "Crane";
    r.ExpenditureCount = 1;
    r.Expenditures[1].Name = "Concrete";
    ASSERT_TRUE(PutTaskResources(g_SubprojectFiles, 1, r));
    ASSERT_TRUE(PutTaskResources(g_StoreFiles, StoreRecord(2, 1), r));
    std::ifstream maps("/proc/self/maps");
    std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, all.find(Path("rwork1.dat")));
    EXPECT_EQ(std::string::npos, all.find(Path("rwork2.dat")));
    EXPECT_EQ("Concrete", TrimRight(GetTaskResources(g_StoreFiles, StoreRecord(2, 1)).Expenditures[1].Name));
}

TEST_F(RecordFileTest, OpenProjectWorkFilesNamesFiveSubprojects)
{
    ASSERT_TRUE(OpenProjectWorkFiles());
    EXPECT_EQ(1, g_SubprojectCount);
    EXPECT_EQ("Project 1", TrimRight(g_Subprojects[1].Name));
    EXPECT_EQ("Project 5", TrimRight(g_Subprojects[5].Name));
    EXPECT_EQ(1, g_Subprojects[1].TaskCount);
    EXPECT_EQ(0, g_Subprojects[2].RowCount);
    for (const char* name : {"pwork2.dat", "lwork2.dat", "nwork2.dat", "twork2.dat", "rwork2.dat"})
        EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
}

// A cache file rebuilt whole: shorter than before, a record of zeros among the
// new ones; what the file held before is gone, open and after reopening.
TEST_P(RecordFileHoldingTest, ReplaceMakesTheFileExactlyTheNewRecords)
{
    const std::vector<uint8_t> zero(TaskResourceRecord::kLength, 0);
    const std::vector<uint8_t> old = LongRecordWith({0, 5000, 9701}, 7);
    const std::vector<uint8_t> first = LongRecordWith({1, 9000}, 3), third = LongRecordWith({4096}, 9);
    std::vector<uint8_t> image(first);
    image.insert(image.end(), zero.begin(), zero.end());
    image.insert(image.end(), third.begin(), third.end());
    RecordFile file;
    ASSERT_TRUE(OpenLong(file, "r.dat"));
    for (long n = 1; n <= 8; ++n) ASSERT_TRUE(file.Write(n, old.data()));
    ASSERT_TRUE(file.Replace(image.data(), 3));
    for (int pass = 0; pass < 2; ++pass) {   // while open, then as closed and opened again
        ASSERT_EQ(3, file.RecordCount());
        EXPECT_TRUE(ReadRecord(file, 1) == first);
        EXPECT_TRUE(ReadRecord(file, 2) == zero);
        EXPECT_TRUE(ReadRecord(file, 3) == third);
        EXPECT_TRUE(ReadRecord(file, 4) == zero);
        ExpectFieldsAsRecord(file, 1, first);
        ExpectFieldsAsRecord(file, 2, zero);
        file.Close();
        ASSERT_EQ(3u * TaskResourceRecord::kLength, std::filesystem::file_size(Path("r.dat")));
        ASSERT_TRUE(OpenLong(file, "r.dat"));
    }
}

// A record written as it already stands is no change: its generation stays, and a
// record of zeros stored over a hole leaves the hole.
TEST_P(RecordFileHoldingTest, RewritingTheSameBytesChangesNothing)
{
    RecordFile file;
    ASSERT_TRUE(OpenLong(file, "s.dat"));
    std::vector<uint8_t> one = LongRecordWith({0, 1300}, 1);
    ASSERT_TRUE(file.Write(1, one.data()));
    ASSERT_TRUE(file.Write(3000, one.data()));
    const uint64_t generation = file.Generation();
    const uint64_t changes = g_RecordFileChanges;
    std::vector<uint8_t> zeros(TaskResourceRecord::kLength, 0);
    ASSERT_TRUE(file.Write(1, one.data()));
    ASSERT_TRUE(file.Write(1500, zeros.data()));
    EXPECT_EQ(generation, file.Generation());
    EXPECT_EQ(changes, g_RecordFileChanges);

    one[1300] = 2;
    ASSERT_TRUE(file.Write(1, one.data()));
    EXPECT_NE(generation, file.Generation());
    EXPECT_EQ(one, ReadRecord(file, 1));
    file.Close();
    struct stat st{};
    ASSERT_EQ(0, ::stat(Path("s.dat").c_str(), &st));
    EXPECT_LT(st.st_blocks * 512, 1 << 20) << "the zero record was written into the hole";
}

}  // namespace
}  // namespace tw
