// The records of the open project and their exact packed on-disk layouts.
// Integer = 16-bit, Long = 32-bit, Single = 32-bit float, Date = 64-bit double
// (days since 1899-12-30), all little-endian; a text field of N characters is N
// Windows-1252 bytes padded with blanks. Flags hold -1 (true) or 0 (false).
// Encode/Decode are explicit field by field; a struct is never copied as bytes.
// Text members hold the stored bytes; Encode cuts or pads them to the field width.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <string>

namespace tw {

struct TaskRecord {
    static constexpr int kLength = 123;
    int16_t Number = 0;            // display rank in outline order (not the record number)
    std::string Name;              // text 75
    int16_t Row = 0;               // 0-based outline row; its row record is Row + 1
    int16_t Col = 0;               // 0-based grid column
    double StartDate = 0;
    int16_t StartSlot = 0;         // working slot within StartDate
    double EndDate = 0;
    int16_t EndSlot = 0;           // inclusive
    double ProgressDate = 0;
    int16_t ProgressSlot = 0;
    int16_t DurationDays = 0;
    int16_t DurationSlots = 0;     // days = slots = 0 is a milestone
    int16_t Critical = 0;
    int16_t Important = 0;
    int16_t Asap = 0;              // -1 ASAP, 0 ALAP
    int16_t Late = 0;

    void Encode(uint8_t* out) const;
    static TaskRecord Decode(const uint8_t* in);
};

// The last working slot of its end date that a task's work fills: EndSlot, or
// for a milestone (no duration) the slot before it, since a milestone stands at
// the start of its slot and adds no time to a span it ends (-1 at a day's first
// slot). Spans over tasks compare and count their ends by it.
int16_t LastWorkedSlot(const TaskRecord& task);

// Where a task finishes, for finding the task that ends a span last: by end
// date, then by the slot worked last; on a tie the milestone finishes later,
// since it stands at the start of the next slot (01:00 PM after a lunch break
// that a task ending its slot before reaches at 12:00 PM).
struct TaskFinish {
    double date = 0;          // days since 1899-12-30
    int16_t workedSlot = 0;   // LastWorkedSlot
    bool milestone = false;   // no duration
    auto operator<=>(const TaskFinish&) const = default;
};
TaskFinish FinishOf(const TaskRecord& task);

struct OutlineRowRecord {
    static constexpr int kLength = 72;
    int16_t Level = 0;             // 1..5; 0 takes the level of the nearest row above
    int16_t D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0;   // WBS number parts
    std::string Label;             // text 60

    void Encode(uint8_t* out) const;
    static OutlineRowRecord Decode(const uint8_t* in);
};

struct TaskNotesRecord {
    static constexpr int kLength = 1000;
    std::string Text;              // text 1000

    void Encode(uint8_t* out) const;
    static TaskNotesRecord Decode(const uint8_t* in);
};

// Slots 1..5 predecessors, 6 the levelling link, 7 the cycle-test / ALAP mark.
// 0 empty; 1..200 a task record of the same subproject; above 200:
// 200 + the project-store record number of a task in another subproject.
struct TaskLinksRecord {
    static constexpr int kLength = 16;
    std::array<int16_t, 8> Slot{};

    void Encode(uint8_t* out) const;
    static TaskLinksRecord Decode(const uint8_t* in);
};

struct MoneyRecord {
    static constexpr int kLength = 6;
    int32_t Units = 0;
    int16_t Cents = 0;

    double Value() const { return Units + Cents / 100.0; }
    void Encode(uint8_t* out) const;
    static MoneyRecord Decode(const uint8_t* in);
};

struct ResourceRecord {
    static constexpr int kLength = 42;
    static constexpr int kNameOffset = 4;
    float Quantity = 0;            // quantity, or maximum units in the project-wide list
    std::string Name;              // text 30; tasks refer to list entries by it
    MoneyRecord Cost;
    int16_t ImportId = 0;

    void Encode(uint8_t* out) const;
    static ResourceRecord Decode(const uint8_t* in);
};

// Assignments and progress of one task; arrays 0..100, slot 0 not used.
struct TaskResourceRecord {
    static constexpr int kLength = 9702;
    static constexpr int kSlots = 101;
    // Field offsets, for reading or writing single fields and slots.
    static constexpr int kPercentCompleteOffset = 4;
    static constexpr int kLoadOffset = 6;                                          // Single per slot
    static constexpr int kQuantityOffset = kLoadOffset + 4 * kSlots;               // Single per slot
    static constexpr int kUsageModeOffset = kQuantityOffset + 4 * kSlots;          // Long per slot
    static constexpr int kResourcesOffset = kUsageModeOffset + 4 * kSlots;         // ResourceRecord per slot
    static constexpr int kExpendituresOffset = kResourcesOffset + ResourceRecord::kLength * kSlots;
    int16_t ResourceCount = 0;
    int16_t ExpenditureCount = 0;
    int16_t PercentComplete = 0;   // 0..100
    std::array<float, kSlots> EffectiveLoad{};
    std::array<float, kSlots> Quantity{};
    std::array<int32_t, kSlots> UsageMode{};   // 1 FullTime .. 7 Hours/Week
    std::array<ResourceRecord, kSlots> Resources{};
    std::array<ResourceRecord, kSlots> Expenditures{};

    void Encode(uint8_t* out) const;
    static TaskResourceRecord Decode(const uint8_t* in);
};
static_assert(TaskResourceRecord::kExpendituresOffset + ResourceRecord::kLength * TaskResourceRecord::kSlots ==
              TaskResourceRecord::kLength);

// Held in memory only.
struct SubprojectRecord {
    std::string Name;              // text 20
    int16_t TaskCount = 0;
    int16_t RowCount = 0;
};

struct ProjectSummaryRecord {
    std::string Title;             // text 75
    std::string FieldLabel1, FieldLabel2, FieldLabel3, FieldLabel4;   // text 50 each
    std::string FieldValue1, FieldValue2, FieldValue3, FieldValue4;   // text 50 each
    std::string Comments;          // text 2000
    int16_t Important = 0;
    bool operator==(const ProjectSummaryRecord&) const = default;
};

// Field widths of the in-memory records, for FixedText.
constexpr size_t kSubprojectNameWidth = 20;
constexpr size_t kSummaryTitleWidth = 75;
constexpr size_t kSummaryFieldWidth = 50;
constexpr size_t kSummaryCommentsWidth = 2000;
constexpr size_t kTaskNameWidth = 75;
constexpr size_t kRowLabelWidth = 60;
constexpr size_t kResourceNameWidth = 30;

// Little-endian field access shared by the record codecs and single-field readers.
// The two the schedule passes decode for every task are inline.
inline int16_t ReadInt16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
int32_t ReadInt32(const uint8_t* p);
float ReadSingle(const uint8_t* p);
inline double ReadDate(const uint8_t* p)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    return std::bit_cast<double>(bits);
}
void WriteInt16(uint8_t* p, int16_t v);
void WriteInt32(uint8_t* p, int32_t v);
void WriteSingle(uint8_t* p, float v);
void WriteDate(uint8_t* p, double v);
// Runs of singles (cache records of thousands of values), little-endian as the single ones.
void WriteSingles(uint8_t* p, const float* values, size_t count);
void ReadSingles(const uint8_t* p, float* values, size_t count);
std::string ReadText(const uint8_t* p, size_t width);
void WriteText(uint8_t* p, const std::string& text, size_t width);

}  // namespace tw
