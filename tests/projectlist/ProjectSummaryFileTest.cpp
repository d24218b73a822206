/*
 * Tests the project summary as text lines, as a file and as a printout. SummaryTextLines is
 * checked alone: a fixed frame of title and date lines around the comments, which are wrapped,
 * indented five blanks and padded to 70 characters. The fixture shows one titled project with
 * comments that are typed but not stored, and moves task end dates in the right file set. The
 * m2_SummaryToFile command must write summary.txt with CRLF lines and the latest task end in the
 * whole file, or report an error. The m2_PrintSummary command must print one document and give
 * back the printer's orientation, even when the printer fails.
 */
#include "projectlist/ProjectSummaryFile.h"

#include "app/ProgramFolder.h"
#include "platform/RecordingPrinter.h"

#include "projectlist/ProjectListFixture.h"

#include <fstream>
#include <sstream>

namespace tw {
namespace {

using test::ProjectListTest;

// Builds an expected comment line: five blanks, then the text padded to 65, making 70 characters.
std::string Comment(const std::string& text) { return "     " + text + std::string(65 - text.size(), ' '); }

// 45 letters put the following blank after the fortieth character, where a line may end.
const std::string kLetters45(45, 'a');
// A 70-character word with no blank, cut at 58: the 58 w's fill one line and the 12 x's go on the
// next.
const std::string kWord70 = std::string(58, 'w') + std::string(12, 'x');

TEST(SummaryTextLines, CommentsWrapAtABlankFromTheFortiethCharacterAndAt58)
{
    struct Row {
        const char* name;
        std::string comments;
        std::vector<std::string> commentLines;
    };
    // A CRLF pair counts as one line break, "a\n\nb" keeps the empty line between the paragraphs,
    // and a trailing blank stays on the last line.
    const Row rows[] = {
        {"LineBreaksStartNewLines", "First line\r\nSecond line", {Comment("First line"), Comment("Second line")}},
        {"BlankAfterFortyEndsTheLine", kLetters45 + " bbbbbbbbbb", {Comment(kLetters45 + " "), Comment("bbbbbbbbbb")}},
        {"LongWordGoesOnInTheNextLine", kWord70, {Comment(std::string(58, 'w')), Comment(std::string(12, 'x'))}},
        {"EmptyCommentGivesNoLines", "", {}},
        {"EmptyLineBetweenParagraphs", "a\n\nb", {Comment("a"), Comment(""), Comment("b")}},
        {"TrailingBlankEndsTheLastLine", "short ", {Comment("short ")}},
    };
    for (const Row& row : rows) {
        // The frame is two empty lines, the Project line and two more empty lines before the
        // comments, then two empty lines and the date line. The date line has no blank after "End
        // Date =".
        std::vector<std::string> expected = {"", "", "     Project = Road works", "", ""};
        expected.insert(expected.end(), row.commentLines.begin(), row.commentLines.end());
        expected.insert(expected.end(),
                        {"", "", "     Start Date = 3/2/2026        End Date =12/31/2026      "});
        EXPECT_EQ(expected, SummaryTextLines("Road works", row.comments, DateSerial(2026, 3, 2),
                                             DateSerial(2026, 12, 31)))
            << row.name;
    }
}

class ProjectSummaryFileTest : public ProjectListTest {
protected:
    void ShowProject(const std::string& title, const std::string& comments)
    {
        MakeProjects(1);
        g_ProjectSummaries[1].Title = FixedText(title, kSummaryTitleWidth);
        RefreshProjectList(kRefreshAll);
        // Set only in the box, so the summary must take the comments that are shown, not those
        // stored.
        Form(kSummaryForm)[kCommentsBox].text = comments;   // typed, not yet stored
        g_ProjectStartDate = DateSerial(2026, 1, 5);
        g_LatestTaskEnd = DateSerial(2026, 1, 6);   // as the start-up leaves it: no task's end
    }
    // Task t of subproject s ends on `end`; the edited one in its own set.
    static void EndTask(int16_t s, int16_t t, double end)
    {
        // The selected project's tasks are in g_SubprojectFiles at record t. Any other project's
        // tasks are in g_StoreFiles at StoreRecord(s, t).
        WorkFileSet& set = s == g_CurrentSubproject ? g_SubprojectFiles : g_StoreFiles;
        const long record = s == g_CurrentSubproject ? t : StoreRecord(s, t);
        TaskRecord task = GetTask(set, record);
        task.EndDate = end;
        PutTask(set, record, task);
    }
};

TEST_F(ProjectSummaryFileTest, TheFileHoldsTheShownProjectWithCrLfLines)
{
    // The trailing blanks of "Dig   " are gone in the file, and the end date comes from the task
    // (2/27/2026) and not from g_LatestTaskEnd.
    ShowProject("Road works", "Dig   ");
    EndTask(1, 1, DateSerial(2026, 2, 27));
    Fire("m2_SummaryToFile", EventKind::Click);
    // Opened in binary mode so the CRLF line ends reach the comparison unchanged.
    std::ifstream file(g_ProgramFolder + "/summary.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ("\r\n\r\n     Project = Road works\r\n\r\n\r\n" + Comment("Dig") +
                  "\r\n\r\n\r\n     Start Date = 1/5/2026        End Date =2/27/2026       \r\n",
              bytes.str());
    ASSERT_EQ(1u, services->messages.size());
    // The notice joins its text and the file path with "\n\r".
    EXPECT_EQ("Project Summary Saved to file\n\r" + g_ProgramFolder + "/summary.txt", services->messages[0].prompt);
    EXPECT_EQ("Sent to File", services->messages[0].title);
}

// The end date is the end of the task that ends last in the whole file: a
// later task of another project counts, the edited project's unsaved end too.
TEST_F(ProjectSummaryFileTest, EndDateIsTheLastTaskEndOfTheWholeFile)
{
    const struct {
        const char* name;
        double editedEnd, otherEnd;
        const char* shown;
    } rows[] = {
        {"AnotherProjectEndsLast", DateSerial(2026, 2, 27), DateSerial(2026, 4, 30), "4/30/2026 "},
        {"TheEditedProjectEndsLast", DateSerial(2026, 5, 4), DateSerial(2026, 4, 30), "5/4/2026  "},
    };
    for (const auto& row : rows) {
        MakeProjects(2);
        ShowProject("Road works", "");
        // The other project's task is set in the store set, and the edited one's in the working
        // set only, to test that its unsaved end counts too.
        EndTask(2, 1, row.otherEnd);
        EndTask(1, 1, row.editedEnd);
        Fire("m2_SummaryToFile", EventKind::Click);
        std::ifstream file(g_ProgramFolder + "/summary.txt", std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        EXPECT_NE(std::string::npos, bytes.str().find(std::string("End Date =") + row.shown)) << row.name << bytes.str();
    }
}

TEST_F(ProjectSummaryFileTest, AFileThatCannotBeWrittenIsReported)
{
    ShowProject("Road works", "");
    // A directory named summary.txt makes opening the file for writing fail, which gives exactly
    // one notice titled "Error".
    std::filesystem::create_directory(g_ProgramFolder + "/summary.txt");
    Fire("m2_SummaryToFile", EventKind::Click);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
}

TEST_F(ProjectSummaryFileTest, ThePrintoutIsOnePortraitDocumentAndTheOrientationComesBack)
{
    ShowProject("Road works", "Dig");
    // The cast throws std::bad_cast if the current printer is not a RecordingPrinter.
    auto& printer = dynamic_cast<RecordingPrinter&>(CurrentPrinter());
    // Landscape is set first, so the checks can see that printing in portrait gives the
    // orientation back.
    printer.SetOrientation(kLandscape);
    Fire("m2_PrintSummary", EventKind::Click);
    EXPECT_EQ(1, printer.documents);
    EXPECT_EQ(kLandscape, printer.Orientation());
    ASSERT_EQ(1u, printer.pages.size());
    std::string printed;
    // Joins the recorded calls of the single page so the title and date lines can be looked up as
    // text.
    for (const std::string& call : printer.pages[0]) printed += call + "\n";
    EXPECT_NE(std::string::npos, printed.find("'     Project = Road works'")) << printed;
    EXPECT_NE(std::string::npos, printed.find("'     Start Date = 1/5/2026 ")) << printed;
    EXPECT_TRUE(services->messages.empty());
}

TEST_F(ProjectSummaryFileTest, APrinterThatFailsIsReportedOnceAndTheOrientationComesBack)
{
    ShowProject("Road works", "Dig");
    auto& printer = dynamic_cast<RecordingPrinter&>(CurrentPrinter());
    printer.SetOrientation(kLandscape);
    // Makes the print fail at the start: one error notice, no pages, and the orientation still
    // back to landscape.
    printer.failToStart = true;
    Fire("m2_PrintSummary", EventKind::Click);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("The project summary could not be printed.", services->messages[0].prompt);
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ(kLandscape, printer.Orientation());
    EXPECT_TRUE(printer.pages.empty());
}

}  // namespace
}  // namespace tw
