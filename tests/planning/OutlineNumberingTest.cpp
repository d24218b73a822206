#include "planning/OutlineNumbering.h"

#include "app/Options.h"

#include "../timeline/TimelineTestSupport.h"

namespace tw {
namespace {

using test::kMarch3;

// Rows: 1 "Design" level 1, 2 "Drawings" level 2, 3 "Review" level 2, 4 empty,
// 5 "Build" (level 0 stored, counting as 1), 6 "Walls" level 3, numbered only one
// level deeper. Style 3 shows one part more than the stored level.
// Tasks: two on row 3, one on row 5.
class OutlineNumberingTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        SetOutlineRow(1, 1, "Design");
        SetOutlineRow(2, 2, "Drawings");
        SetOutlineRow(3, 2, "Review");
        SetOutlineRow(4, 0, "");
        SetOutlineRow(5, 0, "Build");
        SetOutlineRow(6, 3, "Walls");
        AddTask({"Check", 2, 1, kMarch3, 0, kMarch3});
        AddTask({"Sign", 2, 0, kMarch3, 0, kMarch3});
        AddTask({"Dig", 4, 0, kMarch3, 0, kMarch3});
        Renumber();
    }
};

TEST_F(OutlineNumberingTest, RowCodesAndTaskIdsByStyle)
{
    struct Row {
        const char* name;
        int16_t style;
        const char* rowCodes;   // rows 1..6
        const char* taskIds;    // tasks 1..3
    } rows[] = {
        {"OutlineShowsFirstPart", 2, "1|1|1|||2", "1.2|1.1|.1"},
        {"IndentedShowsOneMorePart", 3, "1.0|1.1.0|1.2.0|||2.1.0.0", "1.2.0.2|1.2.0.1|.1"},
        {"NumbersShowNoCodes", 1, "|||||", "2|1|3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TaskNumberingStyle = row.style;
        BuildWbsNumbers();
        std::string codes, ids;
        for (int16_t n = 1; n <= 6; ++n) codes += (n > 1 ? "|" : "") + WbsCodeText(GetRow(g_SubprojectFiles, n));
        std::vector<std::string> all = TaskIdTexts();
        for (int16_t t = 1; t <= 3; ++t) {
            ids += (t > 1 ? "|" : "") + TaskIdText(t);
            EXPECT_EQ(TaskIdText(t), all[static_cast<size_t>(t)]);
        }
        EXPECT_EQ(row.rowCodes, codes);
        EXPECT_EQ(row.taskIds, ids);
    }
}

}  // namespace
}  // namespace tw
