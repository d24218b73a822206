#include "platform/FileSystemNames.h"

#include "app/FileNames.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

#include "TestSupport.h"

#include <set>
#include <sys/stat.h>

namespace tw {
namespace {

// Names as people name their files, as the file system holds them (UTF-8, but
// for a name an older version wrote in Windows-1252), what each shows as and
// what a text of the program's files holds of it.
struct NameRow {
    const char* name;
    std::string disk;
    std::string shown;   // UTF-8
    std::string asText;  // Windows-1252
};
const NameRow kNameRows[] = {
    {"LatinLetter", "Plan ü.prm", "Plan ü.prm", "Plan \xFC.prm"},
    {"EuroSign", "Plan €.prm", "Plan €.prm", "Plan \x80.prm"},
    {"CyrillicOfOneLength", "План.prm", "План.prm", "????.prm"},
    {"CyrillicOfTheSameLength", "Тест.prm", "Тест.prm", "????.prm"},
    {"Chinese", "计划.prm", "计划.prm", "??.prm"},
    {"Emoji", "Plan 😀.prm", "Plan 😀.prm", "Plan ?.prm"},
    {"NoUtf8AsAnOlderVersionWroteIt", "Plan \xFC.prm", "Plan ü.prm", "Plan \xFC.prm"},
    {"TheMarksOwnCharacter", "a\xC2\x81.prm", "a∇81.prm", "a?.prm"},
    // U+0080..U+009F, as names of another system unpacked as Latin-1 hold them,
    // beside the characters of the same number in Windows-1252: each shows as
    // its number, never as nothing.
    {"FirstC1Control", "Ctl\xC2\x80.prm", "Ctl∇80.prm", "Ctl?.prm"},
    {"EuroSignOfTheSameNumber", "Ctl€.prm", "Ctl€.prm", "Ctl\x80.prm"},
    {"C1ControlInAWord", "Bob\xC2\x92s plan.prm", "Bob∇92s plan.prm", "Bob?s plan.prm"},
    {"QuoteOfTheSameNumber", "Bob’s plan.prm", "Bob’s plan.prm", "Bob\x92s plan.prm"},
    {"LastC1Control", "a\xC2\x9F.prm", "a∇9F.prm", "a?.prm"},
    {"LetterOfTheSameNumber", "aŸ.prm", "aŸ.prm", "a\x9F.prm"},
    {"UnassignedByteAsAC1Control", "a\xC2\x8D.prm", "a∇8D.prm", "a?.prm"},
    // Control characters show as their numbers after a nabla, never as the
    // blank or the nothing a menu makes of them, nor as one box for all.
    {"LineBreak", "a\nb.prm", "a∇0Ab.prm", "a?b.prm"},
    {"Blank", "a b.prm", "a b.prm", "a b.prm"},
    {"Tab", "a\tb.prm", "a∇09b.prm", "a?b.prm"},
    {"CarriageReturn", "a\rb.prm", "a∇0Db.prm", "a?b.prm"},
    {"Escape", "a\x1B.prm", "a∇1B.prm", "a?.prm"},
    {"Delete", "a\x7F.prm", "a∇7F.prm", "a?.prm"},
    {"ControlInAnotherScript", "План\n.prm", "План∇0A.prm", "?????.prm"},
    {"ExtensionInCapitals", "plan2.PRM", "plan2.PRM", "plan2.PRM"},
};

std::string Utf8Of(const std::u32string& codePoints)
{
    std::string out;
    for (char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

class FileSystemNamesTest : public test::ProgramFolderTest {};

// Each name goes to disk and comes back byte for byte, shows as the file
// system holds it, is plain Windows-1252 in the program's own texts, and no
// two names the program holds lead to one file: each file keeps what was
// written under its own name.
TEST_F(FileSystemNamesTest, ANameReachesTheDiskAsItIsAndShowsAsItIs)
{
    std::set<std::string> held;
    for (const NameRow& row : kNameRows) {
        SCOPED_TRACE(row.name);
        const std::string name = NameFromDisk(row.disk);
        EXPECT_EQ(row.disk, DiskName(name));
        EXPECT_TRUE(held.insert(name).second) << "two names became one";
        EXPECT_EQ(row.shown, Utf8Of(ShownCodePoints(name)));
        EXPECT_EQ(row.asText, NameAsText(name));

        const std::string path = Path("") + name;
        ASSERT_EQ("", ReplaceFileContents(path, row.name, FileOwner::User));
        struct stat st{};
        EXPECT_EQ(0, ::lstat((Path("") + row.disk).c_str(), &st)) << "the file stands under the name as typed";
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes));
        EXPECT_EQ(row.name, bytes);
        EXPECT_EQ(path, FileThroughLinks(path));
    }
    for (const NameRow& row : kNameRows)
        EXPECT_EQ(row.name, ReadBytes(Path(row.disk))) << "each name is a file of its own";
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find('?')) << entry.path();
}

// A name that a message or a caption holds shows its control characters as
// marks; the message's own line breaks stay line breaks.
TEST_F(FileSystemNamesTest, OnlyTheNamesControlCharactersShowAsMarks)
{
    const std::string shown = Utf8Of(ShownCodePoints("Saved to\r\n" + NameFromDisk("a\r\nb \xC2\x80.prm") + "\r\n"));
    EXPECT_EQ("Saved to\r\na∇0D∇0Ab ∇80.prm\r\n", shown);
}

// A name holding a NUL byte names no file: every system call gets a name that
// names nothing, never the name cut at the NUL, which is another file. The
// program's own files keep its bytes whole.
TEST_F(FileSystemNamesTest, ANameHoldingANulByteNamesNoFile)
{
    WriteBytes(Path("other.prm"), "other");
    WriteBytes(Path(".other.prm"), "hidden");   // where a temporary name cut at the NUL leads
    const std::string nameOnDisk("other.prm\0.prm", 14), folderOnDisk("other.prm\0/x.prm", 16);
    struct Row {
        const char* name;
        std::string held;
        std::string bytes;   // the name's bytes on disk
    } const rows[] = {
        {"AsAFileGaveIt", Path("") + NameFromDisk(nameOnDisk), Path("") + nameOnDisk},
        {"AsATextHoldsIt", Path("") + nameOnDisk, Path("") + nameOnDisk},
        {"InTheFolder", Path("") + NameFromDisk(folderOnDisk), Path("") + folderOnDisk},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(HoldsNulByte(row.held));
        EXPECT_EQ("", DiskName(row.held));
        EXPECT_EQ(row.bytes, NameBytes(row.held));
        EXPECT_FALSE(IsFileThere(row.held));
        std::string bytes;
        EXPECT_FALSE(ReadWholeFile(row.held, bytes));
        EXPECT_NE("", ReplaceFileContents(row.held, "new", FileOwner::User));
        EXPECT_EQ("other", ReadBytes(Path("other.prm")));
        EXPECT_EQ("hidden", ReadBytes(Path(".other.prm")));
    }
}

// A name the program held before it learnt of scripts (its Windows-1252 bytes
// on disk, no UTF-8) opens where it was chosen as it shows; where the UTF-8
// name stands too, that is the file chosen.
TEST_F(FileSystemNamesTest, AnOlderFormOfANameIsTakenOnlyWhereNothingStandsAtTheName)
{
    const std::string typed = "Caf\xE9/Plan \xFC.prm";   // as a dialog gives it: UTF-8 on disk
    std::filesystem::create_directory(Path("Caf\xE9"));        // the folder an older version named
    WriteBytes(Path("Caf\xE9/Plan \xFC.prm"), "older");
    EXPECT_EQ(Path("") + NameFromDisk("Caf\xE9/Plan \xFC.prm"), ExistingNameOrOlderForm(Path("") + typed));

    std::filesystem::create_directory(Path("Café"));
    WriteBytes(Path("Café/Plan ü.prm"), "chosen");
    EXPECT_EQ(Path("") + typed, ExistingNameOrOlderForm(Path("") + typed));
    EXPECT_EQ(Path("") + "gone.prm", ExistingNameOrOlderForm(Path("") + "gone.prm"));
}

}  // namespace
}  // namespace tw
