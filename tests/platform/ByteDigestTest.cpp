#include "platform/ByteDigest.h"

#include "TestSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tw {
namespace {

class ByteDigestTest : public test::ProgramFolderTest {};

// A text of any length with every byte value in it.
std::string Filler(size_t length)
{
    std::string text(length, '\0');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(i * 7 + i / 13);
    return text;
}

// The digests as an independent implementation of each kind gives them: a
// record holds them on disk, so a digest of the same bytes never changes, and
// older records are read with their own kind. The rows cross the edges of a
// stripe (32 bytes) and every rest of one (8, 4 and single bytes).
struct DigestRow {
    const char* name;
    std::string text;
    uint64_t striped, byteByByte;
};

const DigestRow kDigestRows[] = {
    {"Empty", "", 0xef46db3751d8e999ull, 0xcbf29ce484222325ull},
    {"OneByte", "a", 0xd24ec4f1a98c6e5bull, 0xaf63dc4c8601ec8cull},
    {"ShorterThanAWord", "abc", 0x44bc2cf5ad770999ull, 0xe71fa2190541574bull},
    {"EveryRestOfAStripe", "A word, a hal", 0x9b8102eab817a20eull, 0x5a7aa98d9817008eull},
    {"OneStripeLessAByte", "0123456789012345678901234567890", 0x8b80da128591b789ull, 0x57e4631a4ab7ecaeull},
    {"OneStripe", "01234567890123456789012345678901", 0xe5cc9f411ea110baull, 0x110104acf687122dull},
    {"OneStripeAndAByte", "012345678901234567890123456789012", 0x14c504c80731f0bdull, 0x6bcd10e6e783caadull},
    {"AStripeAndAHalfWord", "01234567890123456789012345678901\r\nZ\x81", 0x50e8c583ebcba66dull, 0xd268991085ed9717ull},
    {"TwoStripesAndARest",
     "Task 1.1\r\nTask 1.2\r\nA note of several lines\r\nTask 1.1\r\nTask 1.2\r\nA note of several lines\r\n",
     0xc2584a98b5be3d77ull, 0x97453ac502da3287ull},
    {"LargerThanAPieceOfAFile", Filler(200003), 0x5d17c242632571c1ull, 0x92a20c1e8f0c7bfaull},
};

// Taken in pieces as a file is written or read, a digest is that of the
// whole, wherever the pieces end: within a stripe, on its edge, one byte at a
// time; and the file read a piece at a time gives it too.
TEST_F(ByteDigestTest, ADigestTakenInPiecesIsThatOfTheWholeText)
{
    for (const DigestRow& row : kDigestRows)
        for (const auto& [kind, expected] : {std::pair{DigestKind::Striped, row.striped},
                                            std::pair{DigestKind::ByteByByte, row.byteByByte}}) {
            SCOPED_TRACE(std::string(row.name) + (kind == DigestKind::Striped ? ", striped" : ", byte by byte"));
            for (const size_t piece : {row.text.size() + 1, size_t{1}, size_t{5}, size_t{31}, size_t{32}, size_t{33},
                                       size_t{65536}}) {
                ByteDigest digest(kind);
                for (size_t at = 0; at < row.text.size(); at += piece)
                    digest.Take(std::string_view(row.text).substr(at, piece));
                EXPECT_EQ(expected, digest.Value()) << "in pieces of " << piece;
                EXPECT_EQ(row.text.size(), digest.Length());
            }
            WriteBytes(Path("digested"), row.text);
            uint64_t digest = 0, length = 0;
            ASSERT_TRUE(DigestOfFile(Path("digested"), kind, digest, &length));
            EXPECT_EQ(expected, digest);
            EXPECT_EQ(row.text.size(), length);
        }
    uint64_t digest = 0;
    EXPECT_FALSE(DigestOfFile(Path("none"), DigestKind::Striped, digest));
    EXPECT_EQ(ENOENT, errno);
}

}  // namespace
}  // namespace tw
