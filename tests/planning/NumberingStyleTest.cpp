/*
 * Each numbering style from 1 to 3 is set in turn and its side effects are checked. Only the
 * matching timeline mark is checked. The indented mark, the promote and demote button and a
 * timeline button follow style 3 only. Summary information is off only in style 1, and the style
 * is saved to pelgor.prf. A style outside 1 to 3 leaves the marks and summary setting of the call
 * before it.
 */
#include "planning/NumberingStyle.h"

#include "app/Options.h"
#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class NumberingStyleTest : public test::ProgramFolderTest {};

TEST_F(NumberingStyleTest, StyleSetsMarksButtonsAndSummaryLinesAndSaves)
{
    const char* kTimelineMarks[] = {"m3_TaskStyleNumbers", "m3_TaskStyleOutline", "m3_TaskStyleOutlineIndented"};
    for (int16_t style = 1; style <= 3; ++style) {
        SCOPED_TRACE(style);
        SetTaskNumberingStyle(style);
        EXPECT_EQ(style, g_TaskNumberingStyle);
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(s == style, Form(kTimelineForm)[kTimelineMarks[s - 1]].checked);
        EXPECT_EQ(style == 3, Form(kMainForm)["m1_TaskStyleOutlineIndented"].checked);
        EXPECT_EQ(style == 3, Form(kMainForm)["Command12(1)"].enabled);   // promote and demote
        EXPECT_EQ(style == 3, Form(kTimelineForm)["Command4(0)"].visible);
        EXPECT_FALSE(Form(kTimelineForm)["Command4(3)"].visible);
        EXPECT_EQ(style == 1 ? 0 : -1, g_DisplaySummaryInfo);
        EXPECT_EQ(style != 1, Form(kTimelineForm)["m3_DisplaySummaryInformation"].checked);
        std::string file = ReadBytes(Path("pelgor.prf"));
        // For style 2 the saved line reads TNSTYLE2 followed by a comma and CRLF.
        EXPECT_NE(std::string::npos, file.find("TNSTYLE" + std::to_string(style) + ",\r\n"));
    }
}

TEST_F(NumberingStyleTest, UnknownStyleChangesNoMark)
{
    ShowNumberingStyleChecks(2);
    ShowNumberingStyleChecks(4);
    EXPECT_TRUE(Form(kMainForm)["m1_TaskStyleOutline"].checked);
    EXPECT_EQ(-1, g_DisplaySummaryInfo);
}

}  // namespace
}  // namespace tw
