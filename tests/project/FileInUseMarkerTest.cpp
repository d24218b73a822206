#include "project/FileInUseMarker.h"

#include "app/Options.h"
#include "platform/TextFiles.h"
#include "store/FileSetCommit.h"

#include "ReplacedPermissions.h"
#include "TestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tw {
namespace {

class FileInUseMarkerTest : public test::ProgramFolderTest {
protected:
    std::string Plan() const { return Path("plan.prm"); }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

constexpr const char* kDaysLine = "-- Project Environment Data ----V2D--MXR--RMU";
constexpr const char* kHoursLine = "-- Project Environment Data ----V2H--MXR--RMU";
constexpr const char* kOlderLine = "-- Project Environment Data ----V2D--V2H--RMU";   // no entry quantities

// Line 1 gains or loses the in-use mark alone, its other markers as the file
// has them (an older file's line announces no line its lines lack); every byte
// after line 1's line end stays as it was, whatever the line ends are.
TEST_F(FileInUseMarkerTest, OnlyLineOneChanges)
{
    const std::string bigTail = "Revision =7.4\r\n" + std::string(200000, 'x') + "\r\nend";
    struct Case {
        const char* name;
        int16_t option, mark;
        bool hoursChosen;   // the unit in the calendar window, unsaved
        std::string before, after;
        mode_t permissions = 0644;   // the file's, before and after: a shared folder's file stays readable to others
    } const cases[] = {
        {"MarkSet", -1, -1, false, std::string(kDaysLine) + "\r\nRevision =7.4\r\n",
         std::string(kDaysLine) + "--FILE_IN_USE\r\nRevision =7.4\r\n"},
        {"MarkCleared", -1, 0, false, std::string(kDaysLine) + "--FILE_IN_USE\r\na\r\n", std::string(kDaysLine) + "\r\na\r\n"},
        {"OptionOffRemovesALeftMark", 0, -1, false, std::string(kHoursLine) + "--FILE_IN_USE\r\na",
         std::string(kHoursLine) + "\r\na"},
        {"UnsavedUnitChangeStaysOut", -1, -1, true, std::string(kDaysLine) + "\r\na\r\n",
         std::string(kDaysLine) + "--FILE_IN_USE\r\na\r\n"},
        {"FileInHoursKeepsHours", -1, 0, false, std::string(kHoursLine) + "--FILE_IN_USE\r\na\r\n",
         std::string(kHoursLine) + "\r\na\r\n"},
        {"LoneLfAndCrKept", -1, -1, false, std::string(kDaysLine) + "\nb\rc\n\r\n",
         std::string(kDaysLine) + "--FILE_IN_USE\r\nb\rc\n\r\n"},
        {"LastLineWithoutEndKept", -1, -1, false, std::string(kDaysLine) + "\r\nlast",
         std::string(kDaysLine) + "--FILE_IN_USE\r\nlast"},
        {"OnlyLineOne", -1, -1, false, kDaysLine, std::string(kDaysLine) + "--FILE_IN_USE\r\n"},
        {"LargeFile", -1, -1, false, std::string(kDaysLine) + "\r\n" + bigTail,
         std::string(kDaysLine) + "--FILE_IN_USE\r\n" + bigTail},
        {"GroupWritableKept", -1, -1, false, std::string(kDaysLine) + "\r\na", std::string(kDaysLine) + "--FILE_IN_USE\r\na",
         0664},
        {"PrivateKept", -1, 0, false, std::string(kDaysLine) + "--FILE_IN_USE\r\na", std::string(kDaysLine) + "\r\na", 0600},
        {"OlderMarkersKept", -1, -1, true, std::string(kOlderLine) + "\r\na", std::string(kOlderLine) + "--FILE_IN_USE\r\na"},
        {"OlderMarkersKeptAsTheMarkGoes", -1, 0, false, std::string(kOlderLine) + "--FILE_IN_USE\r\na",
         std::string(kOlderLine) + "\r\na"},
        {"MarkOfAnyCaseCleared", -1, 0, false, std::string(kDaysLine) + "--file_in_use\r\na", std::string(kDaysLine) + "\r\na"},
        // The reader takes the mark's text alone, without its dashes, for the mark.
        {"MarkWithoutItsDashesCleared", -1, 0, false, std::string(kDaysLine) + "File_In_Use\r\na",
         std::string(kDaysLine) + "\r\na"},
        {"MarkWithoutItsDashesSetOnce", -1, -1, false, std::string(kDaysLine) + "FILE_IN_USE\r\na",
         std::string(kDaysLine) + "--FILE_IN_USE\r\na"},
        {"HeadersOwnDashesKept", 0, 0, false, "-- Project Environment Data --FILE_IN_USE\r\na",
         "-- Project Environment Data --\r\na"},
    };
    for (const Case& c : cases) {
        WriteBytes(Plan(), c.before);
        ::chmod(Plan().c_str(), c.permissions);
        g_IndicateFileInUse = c.option;
        g_DurationInHours = c.hoursChosen;
        MarkKnownFile(Plan(), c.mark, FileStampOf(Plan()));
        EXPECT_TRUE(ReadBytes(Plan()) == c.after) << c.name;
        EXPECT_EQ(c.option && c.mark ? -1 : 0, g_FileInUseMarked) << c.name;
        EXPECT_EQ(std::vector<std::string>{"plan.prm"}, FolderNames()) << c.name << ": no temporary file stays";
        struct stat st{};
        ASSERT_EQ(0, ::stat(Plan().c_str(), &st));
        EXPECT_EQ(c.permissions, st.st_mode & 07777) << c.name;
    }
}

// The file rewritten with its mark takes the permissions of the file it
// replaces, with its owner's read and write added where they lacked, as every
// replacement does. A file no one may write is left alone (the mark is only a
// courtesy); one its owner may not write or read is written only by an
// administrator, for whom the permissions refuse nothing.
TEST_F(FileInUseMarkerTest, AMarkedFileStaysOneItsOwnerCanReadAndWrite)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator rewrites a file its owner may not read";
    g_IndicateFileInUse = -1;
    for (const test::ReplacedPermissionsRow& row : test::kReplacedPermissions) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Plan());
        WriteBytes(Plan(), std::string(kDaysLine) + "\r\na\r\n");
        ::chmod(Plan().c_str(), row.before);
        MarkKnownFile(Plan(), -1, FileStampOf(Plan()));
        const bool written = (row.before & 0222) != 0;
        EXPECT_EQ(written ? std::string(kDaysLine) + "--FILE_IN_USE\r\na\r\n" : std::string(kDaysLine) + "\r\na\r\n",
                  ReadBytes(Plan()));
        EXPECT_EQ(written ? row.after : row.before, test::PermissionsOf(Plan()));
    }
}

// A project file reached through a link (another folder's file) gets its mark
// where the link leads: the link stays a link, and nothing is left beside it.
TEST_F(FileInUseMarkerTest, AFileReachedThroughALinkIsMarkedWhereItLeads)
{
    std::filesystem::create_directories(Path("real"));
    WriteBytes(Path("real/plan.prm"), std::string(kDaysLine) + "\r\na\r\n");
    std::filesystem::create_symlink("real/plan.prm", Plan());
    g_IndicateFileInUse = -1;
    const std::optional<FileStampRecord> marked = MarkKnownFile(Plan(), -1, FileStampOf(Plan()));
    EXPECT_EQ(std::string(kDaysLine) + "--FILE_IN_USE\r\na\r\n", ReadBytes(Path("real/plan.prm")));
    EXPECT_TRUE(std::filesystem::is_symlink(Plan()));
    ASSERT_TRUE(marked.has_value());
    EXPECT_TRUE(*marked == FileStampOf(Path("real/plan.prm")));
    EXPECT_EQ((std::vector<std::string>{"plan.prm", "real"}), FolderNames());
}

// Another program that puts a FIFO at the marked file's name while the mark
// is being written, at the first step of the rewrite.
std::string g_FifoToPut;
bool PutAFifoAtTheName()
{
    if (!g_FifoToPut.empty() && ::unlink(g_FifoToPut.c_str()) == 0) ::mkfifo(g_FifoToPut.c_str(), 0644);
    g_FifoToPut.clear();
    return true;
}

// The mark is never written over something other than a regular file: a link
// that leads to a FIFO is left as it is, and so is a FIFO another program puts
// at the name while the mark is being written; no temporary file is left.
TEST_F(FileInUseMarkerTest, NoFileThatIsNotRegularIsMarked)
{
    g_IndicateFileInUse = -1;
    ASSERT_EQ(0, ::mkfifo(Path("pipe.prm").c_str(), 0644));
    std::filesystem::create_symlink("pipe.prm", Path("link.prm"));
    EXPECT_FALSE(MarkKnownFile(Path("link.prm"), -1, FileStampOf(Path("link.prm"))).has_value());
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.prm")));

    WriteBytes(Plan(), std::string(kDaysLine) + "\r\na\r\n");
    g_FifoToPut = Plan();
    g_BeforeFileStep = PutAFifoAtTheName;
    MarkKnownFile(Plan(), -1, FileStampOf(Plan()));
    g_BeforeFileStep = nullptr;
    EXPECT_TRUE(std::filesystem::is_fifo(Plan()));
    EXPECT_EQ((std::vector<std::string>{"link.prm", "pipe.prm", "plan.prm"}), FolderNames());
}

int g_StepsTaken = 0;
int g_FailingStep = 0;
bool FailAtChosenStep() { return ++g_StepsTaken != g_FailingStep; }

// A failure at any step of the rewrite (a full disk, a broken write) leaves the
// file exactly as it was and nothing beside it.
TEST_F(FileInUseMarkerTest, FailureAtAnyStepKeepsTheFileWhole)
{
    const std::string before = std::string(kDaysLine) + "\r\n" + std::string(300000, 'y') + "\r\n";
    g_IndicateFileInUse = -1;
    int failures = 0;
    for (int step = 1; step < 50; ++step) {
        WriteBytes(Plan(), before);
        g_StepsTaken = 0;
        g_FailingStep = step;
        g_BeforeFileStep = FailAtChosenStep;
        MarkKnownFile(Plan(), -1, FileStampOf(Plan()));
        g_BeforeFileStep = nullptr;
        if (g_StepsTaken < step) break;
        ++failures;
        EXPECT_TRUE(ReadBytes(Plan()) == before) << "failed at step " << step;
        EXPECT_EQ(std::vector<std::string>{"plan.prm"}, FolderNames()) << "failed at step " << step;
    }
    EXPECT_GT(failures, 2) << "writes, sync and rename are each a step";
}

// A file that is missing, read-only, or in a folder another program holds
// (its save stands there between its staging and its renames) is left as it
// is, and nothing is made beside it; the mark is recorded all the same, and
// the open file's stamp stays the one the program knew.
TEST_F(FileInUseMarkerTest, FileIsLeftAloneWhereItMayNotBeRewritten)
{
    struct Row {
        const char* name;
        const char* file;   // the one marked, beside plan.prm
        mode_t permissions;   // plan.prm's
        bool held;
    } const rows[] = {
        {"Missing", "missing.prm", 0644, false},
        {"NoName", "", 0644, false},
        {"ReadOnly", "plan.prm", 0444, false},
        {"FolderHeldByAnotherProgram", "plan.prm", 0644, true},
    };
    const std::string before = std::string(kDaysLine) + "\r\na\r\n";
    g_IndicateFileInUse = -1;
    g_FolderLockPatience = 50;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(Plan());
        WriteBytes(Plan(), before);
        ::chmod(Plan().c_str(), row.permissions);
        const std::string path = *row.file == 0 ? "" : Path(row.file);
        const int other = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (row.held) {
            ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
        }
        EXPECT_FALSE(MarkKnownFile(path, -1, FileStampOf(Plan())).has_value());
        ::close(other);
        EXPECT_EQ(-1, g_FileInUseMarked);
        EXPECT_EQ(before, ReadBytes(Plan()));
        EXPECT_EQ(std::vector<std::string>{"plan.prm"}, FolderNames());
    }
}

// The program knows the file it opened or saved by its stamp. Whatever else
// stands at that name by the time the mark is set or cleared (another
// program's save with its own mark, a text file or a PDF written over it) is
// left byte for byte as it stands, and so is a known file whose line 1 is no
// project file's header.
TEST_F(FileInUseMarkerTest, OnlyTheKnownProjectFileIsRewritten)
{
    const std::string own = std::string(kDaysLine) + "\r\nRevision =7.4\r\n";
    // A PDF's binary bytes too, a NUL among them.
    const std::string pdf = std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\r\n<< /Type /Catalog >>\r\nendobj\n") +
                            std::string("\0\x01\xFF", 3);
    struct Row {
        const char* name;
        std::string standing;   // what stands at the name when the mark is set or cleared
        bool known;             // it is the very file the program knows (else another program wrote it)
    } const rows[] = {
        {"AnotherProgramsMarkedSave", std::string(kDaysLine) + "--FILE_IN_USE\r\nRevision =7.4\r\nother\r\n", false},
        {"AnotherProgramsUnmarkedSave", std::string(kDaysLine) + "\r\nRevision =7.4\r\nother\r\n", false},
        {"TextFileWrittenOverIt", "My own notes, line 1\r\nline 2\r\n", false},
        {"PdfWrittenOverIt", pdf, false},
        {"KnownFileWithoutAHeader", "My own notes, line 1\r\nline 2\r\n", true},
        {"KnownFileWithAMarkOnAnotherLine", "Revision =7.4\r\n" + std::string(kDaysLine) + "--FILE_IN_USE\r\n", true},
    };
    g_IndicateFileInUse = -1;
    for (const Row& row : rows) {
        for (int16_t mark : {int16_t{-1}, int16_t{0}}) {
            SCOPED_TRACE(std::string(row.name) + (mark ? ", marking" : ", clearing"));
            std::filesystem::remove(Plan());
            WriteBytes(Plan(), own);
            FileStampRecord known = FileStampOf(Plan());
            std::filesystem::remove(Plan());
            WriteBytes(Plan(), row.standing);
            if (row.known) known = FileStampOf(Plan());
            const std::optional<FileStampRecord> marked = MarkKnownFile(Plan(), mark, known);
            EXPECT_TRUE(ReadBytes(Plan()) == row.standing);
            EXPECT_EQ(row.known, marked.has_value());
            EXPECT_EQ(std::vector<std::string>{"plan.prm"}, FolderNames());
        }
    }
}

}  // namespace
}  // namespace tw
