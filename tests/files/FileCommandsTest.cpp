#include "files/FileCommands.h"

#include "app/Startup.h"
#include "app/Values.h"
#include "platform/Forms.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"

#include "TestSupport.h"

namespace tw {
namespace {

class FileCommandsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
    void RenameFirstTask(const std::string& name)
    {
        TaskRecord task = GetTask(g_SubprojectFiles, 1);
        task.Name = FixedText(name, kTaskNameWidth);
        PutTask(g_SubprojectFiles, 1, task);
        StoreSubproject(g_CurrentSubproject);
    }
};

TEST_F(FileCommandsTest, SavedProjectOpensFromTheCommandLine)
{
    RenameFirstTask("Pour the slab");
    g_ProjectDir = Path("");
    g_FileName = g_ProjectName = "house";
    SaveProjectFile();
    ASSERT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    ASSERT_TRUE(std::filesystem::exists(Path("house.prm")));
    RenameFirstTask("Something else");
    g_CommandLineFile = Path("house.prm");
    OpenProjectFile();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ("Pour the slab", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ("house", g_ProjectName);
}

TEST_F(FileCommandsTest, DamagedFileIsRefusedAndTheOpenProjectStays)
{
    RenameFirstTask("Keep me");
    WriteBytes(Path("broken.prm"), "-- Project Environment Data --\r\nRevision = x\r\n");
    g_CommandLineFile = Path("broken.prm");
    OpenProjectFile();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ("Keep me", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
    EXPECT_EQ("new_proj", g_ProjectName);
}

// Yes to the save question and then no save (the name dialog cancelled, or a
// folder that cannot be written): the changed project stays open, not replaced.
TEST_F(FileCommandsTest, ProjectThatWasNotSavedIsNotReplacedByTheOpenedFile)
{
    const struct {
        const char* name;
        const char* folder;   // "" keeps the default project, which asks for a name
        std::deque<std::string> fileAnswers;
        std::string projectName;
    } cases[] = {
        {"NameDialogCancelled", "", {"", "second.prm"}, "new_proj"},
        {"FolderNotWritable", "gone/", {"second.prm"}, "house"},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("second.prm"), ReadBytes(std::string(TW_TEST_DATA) + "/projectfile/two_subprojects.prm"));
        RenameFirstTask("Keep me");
        if (*c.folder != 0) {
            g_ProjectDir = Path(c.folder);
            g_FileName = g_ProjectName = "house";
        }
        g_ProjectDirty = -1;
        services->answers = {kAnswerYes};
        services->fileAnswers.clear();
        for (const std::string& answer : c.fileAnswers) services->fileAnswers.push_back(answer.empty() ? "" : Path(answer));
        OpenProjectFile();
        EXPECT_EQ(c.projectName, g_ProjectName) << c.name;
        EXPECT_EQ("Keep me", TrimRight(GetTask(g_SubprojectFiles, 1).Name)) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
        services->messages.clear();
    }
}

// Notes typed for task 2 of one project belong to that project: opening another
// file saves them with it (Yes) or drops them with it (No), and never writes
// them into task 2 of the file opened next.
TEST_F(FileCommandsTest, NotesTypedForOneProjectStayOutOfTheNextOne)
{
    const struct {
        const char* name;
        int answer;
        bool savedWithTheFirst;
    } cases[] = {{"SavedWithItsProject", kAnswerYes, true}, {"DroppedWithItsProject", kAnswerNo, false}};
    for (const auto& c : cases) {
        const std::string sample = ReadBytes(std::string(TW_TEST_DATA) + "/projectfile/two_subprojects.prm");
        WriteBytes(Path("first.prm"), sample);
        WriteBytes(Path("second.prm"), sample);
        g_CommandLineFile = Path("first.prm");
        OpenProjectFile();
        g_CommandLineFile.clear();
        ASSERT_EQ("first", g_ProjectName) << c.name;
        Form("F_NOTES").visible = true;
        g_CurrentTask = 2;
        ShowTaskDetails(g_CurrentTask);
        Form("F_NOTES")["Text1"].text = "Call the crane firm";
        g_ProjectDirty = -1;   // as opening the notes window marks it

        services->answers = {c.answer};
        services->fileAnswers = {Path("second.prm")};
        OpenProjectFile();

        ASSERT_EQ("second", g_ProjectName) << c.name;
        ASSERT_EQ(1u, services->messages.size()) << c.name;
        EXPECT_EQ("Save?", services->messages[0].title) << c.name;
        EXPECT_EQ("One line", TrimRight(GetNotes(g_SubprojectFiles, 2).Text)) << c.name;
        EXPECT_EQ(c.savedWithTheFirst, ReadBytes(Path("first.prm")).find("Call the crane firm") != std::string::npos)
            << c.name;
        // Showing a task of the new project writes nothing left over from the old one.
        g_CurrentTask = 1;
        ShowTaskDetails(g_CurrentTask);
        EXPECT_EQ("One line", TrimRight(GetNotes(g_SubprojectFiles, 2).Text)) << c.name;
        services->messages.clear();
        g_ProjectDirty = 0;
    }
}

}  // namespace
}  // namespace tw
