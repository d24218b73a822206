#include "platform/TextFiles.h"

#include "platform/FileSystemNames.h"

#include "FileFaults.h"
#include "LargeFiles.h"
#include "ReplacedPermissions.h"
#include "TestSupport.h"

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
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
        FileLineReader reader(in, 4 * kPiece, copy);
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

// A line longer than the reader's longest ends the reading there, whatever
// follows it and wherever it lies against the reader's pieces: the lines
// before it are read, it is not, and no more of the file is read than the
// longest and a piece or so (the descriptor's offset shows how much), so that a
// gigabyte of zeros costs what a short file does. A line of just the longest
// reads.
TEST_F(TextFilesTest, ALineLongerThanTheLongestEndsTheReadingUnread)
{
    constexpr size_t kPiece = FileLineReader::kPieceBytes;
    constexpr size_t kLongest = 32768;
    const std::string longest(kLongest, 'x'), tooLong(kLongest + 1, 'x');
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        size_t longestLine;
        std::vector<std::string> lines;   // read before the reading ends
        bool tooLong;
    } const cases[] = {
        {"GigabyteOfZeros", {"", test::kGigabyte, '\0'}, kLongest, {}, true},
        {"EndlessLineOfX", {"", 4 * test::kMegabyte, 'x'}, kLongest, {}, true},
        {"LinesThenAnEndlessOne", {"a\r\nb\n", 4 * test::kMegabyte, 'x'}, kLongest, {"a", "b"}, true},
        {"OneOverTheLongestBetweenShortLines", {"a\r\n" + tooLong + "\r\nnext\r\n", 0, 'x'}, kLongest, {"a"}, true},
        {"OneOverTheLongestAtTheEnd", {"a\n" + tooLong, 0, 'x'}, kLongest, {"a"}, true},
        {"TheLongestBetweenShortLines", {"a\r\n" + longest + "\r\nnext", 0, 'x'}, kLongest, {"a", longest, "next"}, false},
        {"TheLongestEndingInALoneCr", {longest + "\r", 0, 'x'}, kLongest, {longest}, false},
        {"LoneCrsOnly", {std::string(1000, '\r'), 0, 'x'}, kLongest, std::vector<std::string>(1000), false},
        {"EndlessLineBeyondALongestOfPieces", {"a\n", 16 * test::kMegabyte, 'x'}, 3 * kPiece, {"a"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LargeFileRecord file = c.file;
        file.size = std::max<int64_t>(file.size, static_cast<int64_t>(file.head.size()));
        test::WriteLargeFile(Path("in.txt"), file);
        const int in = ::open(Path("in.txt").c_str(), O_RDONLY);
        ASSERT_GE(in, 0);
        FileLineReader reader(in, c.longestLine);
        std::vector<std::string> lines;
        for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
        const off_t read = ::lseek(in, 0, SEEK_CUR);
        ::close(in);
        // Compared whole but never printed: a line read whole may be a gigabyte.
        EXPECT_EQ(c.lines.size(), lines.size());
        EXPECT_TRUE(c.lines == lines);
        EXPECT_EQ(c.tooLong, reader.LineTooLong());
        EXPECT_EQ(0, reader.Error());
        EXPECT_LE(static_cast<size_t>(read), c.file.head.size() + std::max(kPiece, 2 * c.longestLine) + kPiece);
    }
}

// Where blank rests are passed (a list's reader), a line longer than the
// longest whose bytes past it are blanks and NULs is given up to the longest
// and read on from its line end, also where that end crosses the edge of a
// piece; one with text past the longest still ends the reading there. A hole
// is stepped over, not read; blanks past the bound end the reading, told.
// Each line tells whether it had its line end.
TEST_F(TextFilesTest, BlankRestsPastTheLongestArePassedWhereAsked)
{
    constexpr size_t kPiece = FileLineReader::kPieceBytes;
    constexpr size_t kLongest = 32768;
    const std::string blankRest = "b" + std::string(kLongest - 1, ' '), holeRest = "b" + std::string(kLongest - 1, '\0');
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        std::vector<std::string> lines;   // read before the reading ends
        std::vector<bool> ended;          // each with its line end
        bool tooLong = false, notLookedPast = false;
    } const cases[] = {
        {"BlanksThenALineEnd", {"a\r\nb", 200000, ' ', "\r\nnext\r\n"}, {"a", blankRest, "next"}, {true, true, true}},
        {"CrLfAcrossThePiece", {"b", kPiece - 1 + 8, ' ', "\r\nnext\r\n"}, {blankRest, "next"}, {true, true}},
        {"LoneCrAtThePiece", {"b", kPiece - 1 + 5, ' ', "\rnext"}, {blankRest, "next"}, {true, false}},
        {"TextPastTheLongest", {"a\r\nb", 200000, ' ', "x\r\n"}, {"a"}, {true}, true},
        {"AHoleToTheEnd", {"a\r\nb", test::kGigabyte, '\0'}, {"a", holeRest}, {true, false}},
        {"AHoleThenALine", {"a\r\nb", test::kGigabyte, '\0', "\r\nnext"}, {"a", holeRest, "next"}, {true, true, false}},
        {"BlanksPastTheBound", {"b", 3 * test::kMegabyte, ' ', "\r\nnext"}, {blankRest}, {false}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteLargeFile(Path("in.txt"), c.file);
        test::FailingFileRead reads("in.txt", -1, EIO);   // none fails: counted
        const int in = OpenFileToRead(Path("in.txt"));
        ASSERT_GE(in, 0);
        FileLineReader reader(in, kLongest);
        reader.PassBlankRests(test::kMegabyte);
        std::vector<std::string> lines;
        std::vector<bool> ended;
        for (std::string_view line; reader.Next(line);) {
            lines.emplace_back(line);
            ended.push_back(reader.LineEnded());
        }
        ::close(in);
        EXPECT_EQ(c.lines.size(), lines.size());
        EXPECT_TRUE(c.lines == lines);
        EXPECT_EQ(c.ended, ended);
        EXPECT_EQ(c.tooLong, reader.LineTooLong());
        EXPECT_EQ(c.notLookedPast, reader.BlanksNotLookedPast());
        EXPECT_EQ(0, reader.Error());
        if (c.file.size >= test::kGigabyte) {
            EXPECT_GT(20, test::FailingFileRead::Reads()) << "the hole is stepped over, not read";
        }
    }
}

// A file out of the bounds of its kind is refused as soon as that shows: one
// larger than the most from its size, unread; one with a line longer than the
// longest once that much of the line is read, named by its number as
// SplitTextLines counts lines (a CR LF across two pieces is one line end). A
// file of just the bounds reads whole.
TEST_F(TextFilesTest, BoundedReadRefusesAFileOutOfItsBoundsAsSoonAsThatShows)
{
    constexpr int64_t kMost = 2 * test::kMegabyte;
    constexpr size_t kLongest = 1 << 18;
    const TextBoundsRecord bounds{kMost, kLongest};
    const std::string piece(FileLineReader::kPieceBytes - 1, 'a');
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        BoundedReadRecord::Outcome outcome;
        int64_t size;   // TooLarge
        size_t line;    // LineTooLong
    } const cases[] = {
        {"TwoGigabytesOfZeros", {"", 2 * test::kGigabyte, '\0'}, BoundedReadRecord::TooLarge, 2 * test::kGigabyte, 0},
        {"TextThenAHole", {"a\r\nb\r\n", kMost + 1, '\0'}, BoundedReadRecord::TooLarge, kMost + 1, 0},
        {"EndlessLineOfX", {"", test::kMegabyte, 'x'}, BoundedReadRecord::LineTooLong, 0, 1},
        {"EndlessZerosWithinTheSize", {"", test::kMegabyte, '\0'}, BoundedReadRecord::LineTooLong, 0, 1},
        {"HeadThenAnEndlessLine", {"MPX,x\r\n60,ID\n", test::kMegabyte, 'x'}, BoundedReadRecord::LineTooLong, 0, 3},
        {"CrLfAcrossThePieces", {piece + "\r\nb\r\n", test::kMegabyte, 'x'}, BoundedReadRecord::LineTooLong, 0, 3},
        {"LoneCrsThenAnEndlessLine", {std::string(10, '\r'), test::kMegabyte, 'x'}, BoundedReadRecord::LineTooLong, 0, 11},
        {"JustTheBounds", {"a\r\n" + std::string(kLongest, 'x') + "\r\n", kMost, '\n'}, BoundedReadRecord::Read, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteLargeFile(Path("in.txt"), c.file);
        std::string bytes;
        const BoundedReadRecord read = ReadBoundedFile(Path("in.txt"), bounds, bytes);
        EXPECT_EQ(c.outcome, read.outcome);
        EXPECT_EQ(c.size, read.size);
        EXPECT_EQ(c.line, read.line);
        if (c.outcome == BoundedReadRecord::Read) EXPECT_TRUE(bytes == ReadBytes(Path("in.txt")));
        else EXPECT_LE(bytes.size(), c.file.head.size() + kLongest + FileLineReader::kPieceBytes);
    }
}

// A kind whose first line says "no" is no kind for this reader.
std::string RefuseAFirstLineOfNo(std::string_view start)
{
    size_t at = 0;
    std::string_view first;
    return NextTextLine(CompleteLinesOf(start), at, first) && first == "no" ? "not of its kind" : "";
}

// A file whose start shows that it is not of its kind is refused there, in
// the reader's own words, however large it is within the bounds: nothing
// after its first piece is read. One whose start fits, or tells nothing yet
// (no line of it is complete), reads on.
TEST_F(TextFilesTest, AStartThatShowsAFileIsNotOfItsKindEndsTheReadingThere)
{
    const TextBoundsRecord bounds{64 * test::kMegabyte, 1 << 20, RefuseAFirstLineOfNo};
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        BoundedReadRecord::Outcome outcome;
    } const cases[] = {
        {"RefusedAtItsFirstLine", {"no\r\n", 2 * test::kMegabyte, '\n'}, BoundedReadRecord::NotOfItsKind},
        {"AFirstLineThatFits", {"yes\r\nno\r\n", 2 * test::kMegabyte, '\n'}, BoundedReadRecord::Read},
        {"NoLineCompleteInTheFirstPiece", {std::string(1 << 17, 'n') + "\r\nno\r\n", 0, '\0'}, BoundedReadRecord::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteLargeFile(Path("in.txt"), c.file);
        std::string bytes;
        const BoundedReadRecord read = ReadBoundedFile(Path("in.txt"), bounds, bytes);
        EXPECT_EQ(c.outcome, read.outcome);
        if (c.outcome == BoundedReadRecord::Read) {
            EXPECT_TRUE(bytes == ReadBytes(Path("in.txt")));
            continue;
        }
        EXPECT_EQ("not of its kind", read.refusal);
        EXPECT_LE(bytes.size(), FileLineReader::kPieceBytes);
    }
}

// The fast scans give what a byte at a time gives, wherever the byte they look
// for lies against their blocks of 16 and 64 bytes.
// A file reached through symbolic links is replaced where they lead, by every
// way of replacing one: the links stay links, the file gets the bytes and no
// temporary file is left beside the link. A link that points nowhere, or
// links that go round, are refused with the system's reason and nothing is
// made or replaced.
//   a/plan.prm -> ../b/plan.prm            a relative link
//   a/chain.prm -> next.prm -> <abs>/b/chain.prm   a chain ending in an absolute link
//   a/gone.prm -> ../b/gone.prm            b/gone.prm is not there
//   a/loop.prm -> loop.prm                 a link to itself
//   a/План.prm -> ../Папка/Тест.prm        names in another script
// The file is named where the links lead, as the system names its folder.
TEST_F(TextFilesTest, ReplacingAFileThroughLinksWritesWhereTheyLead)
{
    namespace fs = std::filesystem;
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    fs::create_directories(Path("Папка"));
    WriteBytes(Path("b/plan.prm"), "old");
    WriteBytes(Path("b/chain.prm"), "old");
    WriteBytes(Path("Папка/Тест.prm"), "old");
    fs::create_symlink("../Папка/Тест.prm", Path("a/План.prm"));
    fs::create_symlink("../b/plan.prm", Path("a/plan.prm"));
    fs::create_symlink("next.prm", Path("a/chain.prm"));
    fs::create_symlink(Path("b/chain.prm"), Path("a/next.prm"));
    fs::create_symlink("../b/gone.prm", Path("a/gone.prm"));
    fs::create_symlink("loop.prm", Path("a/loop.prm"));
    struct Row {
        const char* name;
        const char* link;
        const char* file;     // where the bytes land, "" for none
        const char* reason;   // "" when written
    } const rows[] = {
        {"RelativeLink", "a/plan.prm", "b/plan.prm", ""},
        {"ChainOfLinks", "a/chain.prm", "b/chain.prm", ""},
        {"LinkThatPointsNowhere", "a/gone.prm", "", "No such file or directory"},
        {"LinksThatGoRound", "a/loop.prm", "", "Too many levels of symbolic links"},
        {"NamesInAnotherScript", "a/План.prm", "Папка/Тест.prm", ""},
    };
    using Replace = std::string (*)(const std::string& path, const std::string& bytes);
    const struct {
        const char* name;
        Replace replace;
    } ways[] = {
        {"ReplaceFileContents", [](const std::string& path, const std::string& bytes) { return ReplaceFileContents(path, bytes); }},
        {"CopyFileReplacing",
         [](const std::string& path, const std::string& bytes) {
             WriteBytes(DiskName(path) + ".from", bytes);
             return CopyFileReplacing(path + ".from", path);
         }},
    };
    for (const auto& way : ways)
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(way.name) + " " + row.name);
            const std::string bytes = std::string("new by ") + way.name;
            const std::string link = NameFromDisk(Path(row.link));   // as the program holds it
            EXPECT_EQ(row.reason, way.replace(link, bytes));
            EXPECT_TRUE(fs::is_symlink(Path(row.link)));
            if (*row.file) {
                EXPECT_EQ(bytes, ReadBytes(Path(row.file)));
                EXPECT_EQ(NameFromDisk(fs::canonical(Path(row.file)).string()), FileThroughLinks(link));
            }
            EXPECT_FALSE(fs::exists(Path("b/gone.prm")));
            for (const auto& entry : fs::directory_iterator(Path("a")))
                EXPECT_TRUE(fs::is_symlink(entry.symlink_status()) || entry.path().extension() == ".from")
                    << entry.path();
            for (const char* folder : {"b", "Папка"})
                EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path(folder))) << folder;
        }
    EXPECT_TRUE(IsSameFileName(Path("a/plan.prm"), Path("b/plan.prm")));
    EXPECT_FALSE(IsSameFileName(Path("a/plan.prm"), Path("b/chain.prm")));
}

// A file under any name the system takes is replaced, however long: its
// temporary name beside it, 5 bytes longer, stays as it is wherever it fits
// the 255 bytes of a name, and is shortened where it would not, the same for
// the same name (a record left by a save is found by it) and another for a
// name that differs only past the part kept. The shortened form is spelt out,
// as files left under it by an earlier run are recognised by it.
TEST_F(TextFilesTest, AFileUnderALongNameIsReplaced)
{
    const std::string fits = std::string(246, 'n') + ".prm";   // 250 bytes: ".<name>.tmp" takes 255
    const std::string longest = std::string(251, 'n') + ".prm", besideIt = std::string(250, 'n') + "m.prm";
    EXPECT_EQ(Path("." + fits + ".tmp"), TemporaryNameFor(Path(fits)));
    EXPECT_EQ(Path("." + std::string(233, 'n') + "~5b91f063920ad86e.tmp"), TemporaryNameFor(Path(longest)));
    EXPECT_EQ(Path("." + std::string(226, 'n') + "~5b91f063920ad86e.XXXXXX.tmp"), UniqueTemporaryPattern(Path(longest)));
    EXPECT_NE(TemporaryNameFor(Path(longest)), TemporaryNameFor(Path(besideIt)));
    EXPECT_NE(UniqueTemporaryPattern(Path(longest)), UniqueTemporaryPattern(Path(besideIt)));
    for (const std::string& name : {fits, longest, besideIt}) {
        EXPECT_EQ("", ReplaceFileContents(Path(name), name)) << name.size();
        EXPECT_EQ(name, ReadBytes(Path(name)));
    }
    EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));
}

// Only a regular file is ever replaced, or a name where nothing stands yet:
// any other kind of file there, or where a link at the name leads, is refused
// with a reason naming it and saying what it is, and stays as it was, with no
// temporary file left beside it. One put there while the new file was being
// written is refused too, and so is a link to one.
//   n/at.x                  the special file itself
//   n/link.x -> ../n/at.x   a link to one
TEST_F(TextFilesTest, OnlyARegularFileIsReplaced)
{
    namespace fs = std::filesystem;
    WriteBytes(Path("from.x"), "new");
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> replace;
    } ways[] = {
        {"ReplaceFileContents", [](const std::string& path) { return ReplaceFileContents(path, "new"); }},
        {"CopyFileReplacing", [this](const std::string& path) { return CopyFileReplacing(Path("from.x"), path); }},
        {"ReplacementFileCommit", [](const std::string& path) {
             ReplacementFile file(path);
             file.Text() = "new";
             return file.Commit();
         }},
    };
    int folders = 0;
    for (const test::SpecialFileKind& special : test::kSpecialFiles)
        for (const bool throughALink : {false, true})
            for (const auto& way : ways) {
                SCOPED_TRACE(std::string(special.name) + (throughALink ? " through a link " : " itself ") + way.name);
                const std::string folder = "n" + std::to_string(++folders) + "/";
                fs::create_directories(Path(folder));
                if (!test::MakeSpecialFile(special.kind, Path(folder + "at.x"))) continue;
                if (throughALink) fs::create_symlink("../" + folder + "at.x", Path(folder + "link.x"));
                EXPECT_EQ(Path(folder + "at.x") + " is " + special.words + ", not a regular file",
                          way.replace(Path(folder + (throughALink ? "link.x" : "at.x"))));
                EXPECT_EQ(special.type, test::FileTypeAt(Path(folder + "at.x")));
                if (throughALink) {
                    EXPECT_TRUE(fs::is_symlink(Path(folder + "link.x")));
                }
                EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path(folder)));
            }
    for (const test::SpecialFileKind& special : test::kSpecialFiles)
        for (const bool aLink : {false, true}) {
            SCOPED_TRACE(std::string(special.name) + (aLink ? " linked to" : "") + " while the file was written");
            const std::string name = Path(std::string(aLink ? "linked" : "late") + special.name + ".x");
            const std::string made = aLink ? Path(std::string("s") + special.name) : name;
            ReplacementFile file(name);
            file.Text() = "new";
            file.Write();
            if (!test::MakeSpecialFile(special.kind, made)) continue;
            if (aLink) fs::create_symlink(made, name);
            EXPECT_EQ(name + " is " + (aLink ? "a link to " : "") + special.words + ", not a regular file",
                      file.Commit());
            EXPECT_EQ(aLink ? S_IFLNK : special.type, test::FileTypeAt(name));
            EXPECT_EQ(std::vector<std::string>{}, test::TemporaryFilesIn(Path("")));
        }
}

// A file written in place of another keeps the permissions the user gave
// that one, with its owner's read and write added where they lacked: a file
// of mode 0000 replaced on the user's Yes is one they can read at the next
// start. Whichever way it is written: whole, a part at a time, through a
// link (the file where it leads). A name where no file stood gets the
// system's default, as ever.
TEST_F(TextFilesTest, AReplacedFileStaysOneItsOwnerCanReadAndWrite)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* named;   // the name written to
        std::function<std::string(const std::string&)> replace;
    } ways[] = {
        {"ReplaceFileContents", "plan.x", [](const std::string& path) { return ReplaceFileContents(path, "new"); }},
        {"ReplacementFileInParts", "plan.x",
         [](const std::string& path) {
             ReplacementFile file(path);
             file.Text() = "ne";
             file.Write();
             file.Text() = "w";
             return file.Commit();
         }},
        {"ThroughALink", "link.x", [](const std::string& path) { return ReplaceFileContents(path, "new"); }},
    };
    fs::create_symlink("plan.x", Path("link.x"));
    for (const auto& way : ways)
        for (const test::ReplacedPermissionsRow& row : test::kReplacedPermissions) {
            SCOPED_TRACE(std::string(way.name) + " " + row.name);
            fs::remove(Path("plan.x"));
            WriteBytes(Path("plan.x"), "old");
            ASSERT_EQ(0, ::chmod(Path("plan.x").c_str(), row.before));
            EXPECT_EQ("", way.replace(Path(way.named)));
            EXPECT_EQ(row.after, test::PermissionsOf(Path("plan.x")));
            EXPECT_EQ("new", ReadBytes(Path("plan.x")));
            EXPECT_TRUE(fs::is_symlink(Path("link.x")));
        }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ("", ReplaceFileContents(Path("new.x"), "new"));
    EXPECT_EQ(0666 & ~mask, test::PermissionsOf(Path("new.x"))) << "none stood there";
}

// A copy is a second name of its data where the file system allows, with the
// data's own permissions (those the program gave the file copied as it wrote
// it), whatever the file it replaces had: changing them would change them for
// the file copied too.
TEST_F(TextFilesTest, ACopyHasThePermissionsOfTheFileCopied)
{
    WriteBytes(Path("from.x"), "new");
    ASSERT_EQ(0, ::chmod(Path("from.x").c_str(), 0640));
    for (const test::ReplacedPermissionsRow& row : test::kReplacedPermissions) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Path("to.x"));
        WriteBytes(Path("to.x"), "old");
        ASSERT_EQ(0, ::chmod(Path("to.x").c_str(), row.before));
        EXPECT_EQ("", CopyFileReplacing(Path("from.x"), Path("to.x")));
        EXPECT_EQ("new", ReadBytes(Path("to.x")));
        EXPECT_EQ(0640u, test::PermissionsOf(Path("to.x")));
        EXPECT_EQ(0640u, test::PermissionsOf(Path("from.x")));
    }
}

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
