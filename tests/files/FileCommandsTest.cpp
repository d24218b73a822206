#include "files/FileCommands.h"

#include "app/Startup.h"
#include "app/Values.h"
#include "store/Paging.h"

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

}  // namespace
}  // namespace tw
