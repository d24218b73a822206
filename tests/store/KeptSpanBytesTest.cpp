#include "store/KeptSpanBytes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tw {
namespace {

constexpr size_t kPerRecord = 680;   // not a whole number of blocks, as the assignment records' kept spans

// Random writes (zeros among them, across block edges and far records) read back
// as a plain array of the same bytes reads them.
TEST(KeptSpanBytesTest, ReadsBackWhatAPlainArrayHolds)
{
    constexpr size_t kRecords = 40;
    KeptSpanBytes kept;
    kept.Reset(kPerRecord);
    std::vector<uint8_t> plain(kRecords * kPerRecord, 0);
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        const size_t record = random() % kRecords;
        const size_t at = random() % kPerRecord;
        const size_t length = 1 + random() % (kPerRecord - at);
        std::vector<uint8_t> bytes(length);
        const int kind = static_cast<int>(random() % 3);   // 0 null, 1 zeros, 2 a few bytes set
        if (kind == 2)
            for (int k = 0; k < 3; ++k) bytes[random() % length] = static_cast<uint8_t>(1 + random() % 255);
        kept.Write(record, at, length, kind == 0 ? nullptr : bytes.data());
        std::copy(bytes.begin(), bytes.end(), plain.begin() + static_cast<long>(record * kPerRecord + at));

        const size_t readRecord = random() % (kRecords + 2);   // records never written read as zeros too
        const size_t readAt = random() % kPerRecord;
        const size_t readLength = 1 + random() % (kPerRecord - readAt);
        std::vector<uint8_t> got(readLength, 0xEE), want(readLength, 0);
        kept.Read(readRecord, readAt, readLength, got.data());
        if (readRecord < kRecords)
            std::copy_n(plain.begin() + static_cast<long>(readRecord * kPerRecord + readAt), readLength, want.begin());
        ASSERT_EQ(got, want) << "step " << step;
    }
}

TEST(KeptSpanBytesTest, OnlyBlocksHoldingSomethingTakeMemory)
{
    KeptSpanBytes kept;
    kept.Reset(kPerRecord);
    const std::vector<uint8_t> zeros(kPerRecord, 0);
    for (size_t record = 0; record < 1000; ++record) kept.Write(record, 0, kPerRecord, zeros.data());
    EXPECT_EQ(kept.BlocksHeld(), 0u);

    const uint8_t one = 1, nothing = 0;
    kept.Write(500, 63, 1, &one);
    kept.Write(500, 64, 1, &one);   // the next block
    EXPECT_EQ(kept.BlocksHeld(), 2u);
    kept.Write(500, 63, 1, &nothing);
    EXPECT_EQ(kept.BlocksHeld(), 1u);
    kept.Write(7, 0, 1, &one);      // takes the block given back
    kept.Write(500, 0, kPerRecord, nullptr);
    EXPECT_EQ(kept.BlocksHeld(), 1u);
    uint8_t got = 0;
    kept.Read(7, 0, 1, &got);
    EXPECT_EQ(got, 1);
}

}  // namespace
}  // namespace tw
