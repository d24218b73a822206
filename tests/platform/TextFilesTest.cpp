#include "platform/TextFiles.h"

#include "TestSupport.h"

#include <fcntl.h>
#include <unistd.h>

namespace tw {
namespace {

class TextFilesTest : public test::ProgramFolderTest {};

// Lines read a piece at a time are the lines of the whole text, also where a
// line end, or a line, crosses the edge of a piece (64 KiB, and the reader's
// own), or of a word of the reader's line-end marks (64 bytes).
TEST_F(TextFilesTest, LinesReadPieceByPieceAreTheLinesOfTheWholeText)
{
    constexpr size_t kPiece = 1 << 16;
    auto filler = [](size_t length) { return std::string(length, 'x'); };
    struct Case {
        const char* name;
        std::string text;
    } const cases[] = {
        {"Empty", ""},
        {"EveryLineEnd", "a\r\nb\nc\rd\r\r\n\n"},
        {"LastLineWithoutEnd", "one\r\ntwo"},
        {"LoneCrAtTheEnd", "one\r"},
        {"CrLfAcrossTheEdge", filler(kPiece - 1) + "\r\nnext\r\n"},
        {"LoneCrAtTheEdge", filler(kPiece - 1) + "\rnext"},
        {"LineLongerThanAPiece", "short\r\n" + filler(3 * kPiece + 5) + "\r\nlast"},
        {"CrLfAcrossTheReadersEdge", filler(FileLineReader::kPieceBytes - 1) + "\r\nnext\r\n"},
        {"LoneCrAtTheReadersEdge", "a\r\n" + filler(FileLineReader::kPieceBytes - 4) + "\rnext"},
        {"LineLongerThanTheReadersPiece", "short\r\n" + filler(2 * FileLineReader::kPieceBytes + 70) + "\nlast\n"},
        {"LineEndsAtWordEdges", filler(63) + "\r\n" + filler(62) + "\n\r" + filler(64) + "\r" + filler(127) + "\n"},
        {"LongLinesBetweenShortOnes", "a\r\n" + filler(1000) + "\r\n\r\nb\r" + filler(200) + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("in.txt"), c.text);
        int in = ::open(Path("in.txt").c_str(), O_RDONLY);
        int copy = ::open(Path("copy.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(in, 0);
        FileLineReader reader(in, copy);
        std::vector<std::string> lines;
        for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
        ::close(in);
        ::close(copy);
        EXPECT_EQ(0, reader.Error());
        std::vector<std::string> expected;
        for (std::string_view line : SplitTextLines(c.text)) expected.emplace_back(line);
        EXPECT_EQ(expected, lines);
        EXPECT_TRUE(ReadBytes(Path("copy.txt")) == c.text) << "the copy holds every byte read";
    }
}

// The fast scans give what a byte at a time gives, wherever the byte they look
// for lies against their blocks of 16 and 64 bytes.
TEST(TextScansTest, FindLineEndAndTrailingBlanksAgreeWithAByteAtATime)
{
    for (size_t length = 0; length <= 200; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            for (char mark : {'\r', '\n', 'x'}) {
                std::string text(length, ' ');
                if (at < length) text[at] = mark;
                for (size_t from : {size_t{0}, at / 2, at}) {
                    size_t expected = from;
                    while (expected < length && text[expected] != '\r' && text[expected] != '\n') ++expected;
                    ASSERT_EQ(expected, FindLineEnd(text, from)) << length << " " << at << " " << from;
                }
                size_t kept = length;
                while (kept > 0 && text[kept - 1] == ' ') --kept;
                ASSERT_EQ(kept, WithoutTrailingBlanks(text).size()) << length << " " << at;
            }
        }
    }
}

}  // namespace
}  // namespace tw
