#include "projectlist/ProjectListCommands.h"

#include "app/Startup.h"
#include "app/Values.h"
#include "store/Paging.h"

#include "TestSupport.h"

namespace tw {
namespace {

class ProjectListCommandsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        ASSERT_EQ(-1, services->endedWithCode);
    }
};

// Exit of the project list with a changed project: Yes saves before leaving, No
// leaves without saving, Cancel stays; a save that fails keeps the program open.
TEST_F(ProjectListCommandsTest, ExitSavesAChangedProjectWhenAskedTo)
{
    const struct {
        const char* name;
        int answer;
        const char* folder;   // under the program folder; the save fails where it does not exist
        bool saved, ended;
    } cases[] = {
        {"YesSavesThenLeaves", kAnswerYes, "", true, true},
        {"NoLeavesWithoutSaving", kAnswerNo, "", false, true},
        {"CancelStays", kAnswerCancel, "", false, false},
        {"FailedSaveStays", kAnswerYes, "missing/", false, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(Path("house.prm"));
        services->endedWithCode = -1;
        services->messages.clear();
        g_ProjectDir = Path("") + "/" + c.folder;
        g_FileName = g_ProjectName = "house";
        g_ProjectDirty = -1;
        services->answers = {c.answer};
        ExitFromProjectList();
        ASSERT_FALSE(services->messages.empty()) << c.name;
        EXPECT_EQ("Save Changes to house", services->messages[0].prompt) << c.name;
        EXPECT_EQ("Save?", services->messages[0].title) << c.name;
        EXPECT_EQ(c.saved, std::filesystem::exists(Path("house.prm"))) << c.name;
        EXPECT_EQ(c.ended ? 0 : -1, services->endedWithCode) << c.name;
        if (c.ended) {
            // Leaving closed the work files: start again for the next case.
            services->endedWithCode = -1;
            Main();
        }
    }
}

}  // namespace
}  // namespace tw
