#include "store/TextFiles.h"

#include "TestSupport.h"

#include <fcntl.h>
#include <unistd.h>

namespace tw {
namespace {

class TextFilesTest : public test::ProgramFolderTest {};

// Lines read a piece at a time are the lines of the whole text, also where a
// line end, or a line, crosses the edge of a piece (64 KiB).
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

}  // namespace
}  // namespace tw
