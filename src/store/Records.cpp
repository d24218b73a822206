/*
 * Encodes and decodes the packed record layouts byte by byte, lowest byte first, so a file reads
 * the same whatever the host's byte order and struct padding. The scalar writers build on one
 * another: a single goes through its 32-bit pattern and WriteInt32, and a date through its 64-bit
 * pattern. Each record's Encode stores its fields at fixed offsets, and its Decode reads them back
 * from the same offsets. TaskResourceRecord reuses the ResourceRecord and MoneyRecord codecs for
 * each of its slots.
 */
#include "store/Records.h"

#include <bit>
#include <cstring>

namespace tw {

int32_t ReadInt32(const uint8_t* p)
{
    // The bytes are joined as unsigned so that the shift into the top byte is defined; the final
    // cast turns the pattern into a signed value, so FF FF FF FF gives -1.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

float ReadSingle(const uint8_t* p)
{
    // memcpy moves the bit pattern into the float without breaking aliasing rules: bytes 00 00 80
    // 3F give 0x3F800000, which is 1.0f.
    uint32_t bits = static_cast<uint32_t>(ReadInt32(p));
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

void WriteInt16(uint8_t* p, int16_t v)
{
    // The cast to unsigned makes the shift defined for negative values: -2 becomes 0xFFFE, stored
    // as FE then FF.
    auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

void WriteInt32(uint8_t* p, int32_t v)
{
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void WriteSingle(uint8_t* p, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    WriteInt32(p, static_cast<int32_t>(bits));
}

void WriteSingles(uint8_t* p, const float* values, size_t count)
{
    // On a little-endian host the float array already holds the file's bytes. The count check
    // skips the call when there is nothing to copy, so an empty, possibly null array is never
    // passed to memcpy.
    if constexpr (std::endian::native == std::endian::little) {
        if (count) std::memcpy(p, values, count * 4);   // the host's byte order is the file's
    } else {
        for (size_t i = 0; i < count; ++i) WriteSingle(p + 4 * i, values[i]);
    }
}

void ReadSingles(const uint8_t* p, float* values, size_t count)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (count) std::memcpy(values, p, count * 4);
    } else {
        for (size_t i = 0; i < count; ++i) values[i] = ReadSingle(p + 4 * i);
    }
}

void WriteDate(uint8_t* p, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    // The bytes are written lowest first, the order that ReadDate rebuilds from p[7] down.
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>((bits >> (8 * i)) & 0xFF);
}

// Exactly `width` bytes are kept, with their blank padding and any zero bytes, so a field never
// written reads as `width` NUL characters rather than an empty string.
std::string ReadText(const uint8_t* p, size_t width) { return std::string(reinterpret_cast<const char*>(p), width); }

void WriteText(uint8_t* p, const std::string& text, size_t width)
{
    // Longer text is cut to the width and shorter text is padded with blanks: "Ab" in a width of 5
    // is stored as 'A', 'b' and three blanks.
    size_t n = text.size() < width ? text.size() : width;
    std::memcpy(p, text.data(), n);
    std::memset(p + n, ' ', width - n);
}

// ---- TaskRecord ----
// offset: 0 Number, 2 Name(75), 77 Row, 79 Col, 81 StartDate, 89 StartSlot, 91 EndDate,
// 99 EndSlot, 101 ProgressDate, 109 ProgressSlot, 111 DurationDays, 113 DurationSlots,
// 115 Critical, 117 Important, 119 Asap, 121 Late.
void TaskRecord::Encode(uint8_t* out) const
{
    // The offsets follow from the field widths: Name spans 2..76, each date takes 8 bytes (81 to
    // 89), and Late ends at 121 + 2 = 123, which is kLength.
    WriteInt16(out + 0, Number);
    WriteText(out + 2, Name, 75);
    WriteInt16(out + 77, Row);
    WriteInt16(out + 79, Col);
    WriteDate(out + 81, StartDate);
    WriteInt16(out + 89, StartSlot);
    WriteDate(out + 91, EndDate);
    WriteInt16(out + 99, EndSlot);
    WriteDate(out + 101, ProgressDate);
    WriteInt16(out + 109, ProgressSlot);
    WriteInt16(out + 111, DurationDays);
    WriteInt16(out + 113, DurationSlots);
    WriteInt16(out + 115, Critical);
    WriteInt16(out + 117, Important);
    WriteInt16(out + 119, Asap);
    WriteInt16(out + 121, Late);
}

TaskRecord TaskRecord::Decode(const uint8_t* in)
{
    TaskRecord r;
    r.Number = ReadInt16(in + 0);
    // Name comes back with its blank padding, so it may differ from the text that was encoded.
    r.Name = ReadText(in + 2, 75);
    r.Row = ReadInt16(in + 77);
    r.Col = ReadInt16(in + 79);
    r.StartDate = ReadDate(in + 81);
    r.StartSlot = ReadInt16(in + 89);
    r.EndDate = ReadDate(in + 91);
    r.EndSlot = ReadInt16(in + 99);
    r.ProgressDate = ReadDate(in + 101);
    r.ProgressSlot = ReadInt16(in + 109);
    r.DurationDays = ReadInt16(in + 111);
    r.DurationSlots = ReadInt16(in + 113);
    r.Critical = ReadInt16(in + 115);
    r.Important = ReadInt16(in + 117);
    r.Asap = ReadInt16(in + 119);
    r.Late = ReadInt16(in + 121);
    return r;
}

int16_t LastWorkedSlot(const TaskRecord& task)
{
    return FinishOf(task).workedSlot;
}

TaskFinish FinishOf(const TaskRecord& task)
{
    // A task is a milestone only when both durations are zero; its slot then steps back one, so an
    // EndSlot of 0 gives -1. On equal date and slot, the defaulted <=> ranks the milestone later,
    // because false orders before true.
    const bool milestone = task.DurationDays == 0 && task.DurationSlots == 0;
    return {task.EndDate, milestone ? static_cast<int16_t>(task.EndSlot - 1) : task.EndSlot, milestone};
}

// ---- OutlineRowRecord: 0 Level, 2..10 D1..D5, 12 Label(60) ----
void OutlineRowRecord::Encode(uint8_t* out) const
{
    WriteInt16(out + 0, Level);
    WriteInt16(out + 2, D1);
    WriteInt16(out + 4, D2);
    WriteInt16(out + 6, D3);
    WriteInt16(out + 8, D4);
    WriteInt16(out + 10, D5);
    // The five WBS parts lie at 2..10, and the 60-byte label runs from 12 to 72, which is kLength.
    WriteText(out + 12, Label, 60);
}

OutlineRowRecord OutlineRowRecord::Decode(const uint8_t* in)
{
    OutlineRowRecord r;
    r.Level = ReadInt16(in + 0);
    r.D1 = ReadInt16(in + 2);
    r.D2 = ReadInt16(in + 4);
    r.D3 = ReadInt16(in + 6);
    r.D4 = ReadInt16(in + 8);
    r.D5 = ReadInt16(in + 10);
    r.Label = ReadText(in + 12, 60);
    return r;
}

// The text fills the whole 1000-byte record.
void TaskNotesRecord::Encode(uint8_t* out) const { WriteText(out, Text, 1000); }

TaskNotesRecord TaskNotesRecord::Decode(const uint8_t* in) { return TaskNotesRecord{ReadText(in, 1000)}; }

void TaskLinksRecord::Encode(uint8_t* out) const
{
    // Slot i lies at 2 * i, so the eight slots take exactly 16 bytes.
    for (int i = 0; i < 8; ++i) WriteInt16(out + 2 * i, Slot[i]);
}

TaskLinksRecord TaskLinksRecord::Decode(const uint8_t* in)
{
    TaskLinksRecord r;
    for (int i = 0; i < 8; ++i) r.Slot[i] = ReadInt16(in + 2 * i);
    return r;
}

void MoneyRecord::Encode(uint8_t* out) const
{
    WriteInt32(out, Units);
    WriteInt16(out + 4, Cents);
}

MoneyRecord MoneyRecord::Decode(const uint8_t* in) { return MoneyRecord{ReadInt32(in), ReadInt16(in + 4)}; }

// ---- ResourceRecord: 0 Quantity, 4 Name(30), 34 Cost(6), 40 ImportId ----
void ResourceRecord::Encode(uint8_t* out) const
{
    // An entry never filled in is stored as zeros, as in a record never
    // written, so that the unused slots of an assignment record take no room.
    if (Quantity == 0 && Name.empty() && Cost.Units == 0 && Cost.Cents == 0 && ImportId == 0) {
        // Zeros are written instead of blanks, so the entry stays a hole. A decoded empty entry
        // has a Name of 30 zero bytes, not an empty one, so it misses this check; its fields still
        // encode to zeros.
        std::memset(out, 0, kLength);
        return;
    }
    WriteSingle(out, Quantity);
    WriteText(out + 4, Name, 30);
    // Cost takes the 6 bytes at 34..39, leaving ImportId at 40..41 for a length of 42.
    Cost.Encode(out + 34);
    WriteInt16(out + 40, ImportId);
}

ResourceRecord ResourceRecord::Decode(const uint8_t* in)
{
    ResourceRecord r;
    r.Quantity = ReadSingle(in);
    r.Name = ReadText(in + 4, 30);
    r.Cost = MoneyRecord::Decode(in + 34);
    r.ImportId = ReadInt16(in + 40);
    return r;
}

// ---- TaskResourceRecord: 0 ResourceCount, 2 ExpenditureCount, 4 PercentComplete,
// 6 EffectiveLoad(101 x 4), 410 Quantity(101 x 4), 814 UsageMode(101 x 4),
// 1218 Resources(101 x 42), 5460 Expenditures(101 x 42) ----
void TaskResourceRecord::Encode(uint8_t* out) const
{
    WriteInt16(out + 0, ResourceCount);
    WriteInt16(out + 2, ExpenditureCount);
    WriteInt16(out + 4, PercentComplete);
    // All 101 slots are written, slot 0 included. For example, slot 3's resource lies at 1218 + 42
    // * 3 = 1344.
    for (int i = 0; i < kSlots; ++i) {
        WriteSingle(out + kLoadOffset + 4 * i, EffectiveLoad[i]);
        WriteSingle(out + kQuantityOffset + 4 * i, Quantity[i]);
        WriteInt32(out + kUsageModeOffset + 4 * i, UsageMode[i]);
        Resources[i].Encode(out + kResourcesOffset + ResourceRecord::kLength * i);
        Expenditures[i].Encode(out + kExpendituresOffset + ResourceRecord::kLength * i);
    }
}

TaskResourceRecord TaskResourceRecord::Decode(const uint8_t* in)
{
    TaskResourceRecord r;
    r.ResourceCount = ReadInt16(in + 0);
    r.ExpenditureCount = ReadInt16(in + 2);
    r.PercentComplete = ReadInt16(in + 4);
    for (int i = 0; i < kSlots; ++i) {
        r.EffectiveLoad[i] = ReadSingle(in + kLoadOffset + 4 * i);
        r.Quantity[i] = ReadSingle(in + kQuantityOffset + 4 * i);
        r.UsageMode[i] = ReadInt32(in + kUsageModeOffset + 4 * i);
        r.Resources[i] = ResourceRecord::Decode(in + kResourcesOffset + ResourceRecord::kLength * i);
        r.Expenditures[i] = ResourceRecord::Decode(in + kExpendituresOffset + ResourceRecord::kLength * i);
    }
    return r;
}

}  // namespace tw
