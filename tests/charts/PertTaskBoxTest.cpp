/*
 * Tests DrawTaskBox, which draws one cell of the PERT chart, together with the helpers
 * SplitBoxName and FitPertBoxFonts. A cell can hold a cursor frame, a box outline or milestone
 * shape, completion diagonals, dividers, texts and the pieces of the link lanes. The fixture
 * builds a PertTaskTable by hand with AddTask and draws on a 1600-pixel RecordingSurface scaled to
 * 400 units. InUnits divides every recorded coordinate by four, so the expected values read in
 * chart units, where one cell spans 100. Each test sets globals such as large fonts, completion
 * marks, critical mode and the cursor before drawing, because the box layout depends on them.
 */
#include "charts/PertTaskBox.h"

#include "app/Options.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "platform/RecordingSurface.h"
#include "store/Workspace.h"

#include "TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tw {
namespace {

// Four pixels to a chart unit, as wide as a screen's cells; the recorded
// positions are given back in chart units: cell (1, 1) covers 0..100, cell (2, 1) 100..200.
class PertTaskBoxTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // 1600 pixels over 400 units gives four pixels per unit.
        surface.Scale(0, 0, 400, 400);
        surface.fontName = "Small Fonts";
        surface.fontSize = 6;
        g_PertFirstCol = g_PertFirstRow = 1;
        // With the cursor on cell (4, 4), cell (1, 1) draws no frame.
        g_PertSelCol = g_PertSelRow = 4;   // the cursor elsewhere
        g_PertLargeFonts = 0;
        g_MarkPertCompletion = 0;
        g_CriticalPathMode = "normal";
        g_PertFontName = "MS Sans Serif";
        AddTask(1, 1, "First", 0);
    }

    // Task record n with display number n, 3 days from 5 Mar 2025.
    void AddTask(int16_t record, int16_t number, const std::string& name, int16_t percent, int16_t days = 3)
    {
        // The three parallel vectors grow together, so the record number can be used as an index
        // into each of them.
        if (table.tasks.size() <= static_cast<size_t>(record)) {
            table.tasks.resize(record + 1);
            table.percentComplete.resize(record + 1);
            table.idTexts.resize(record + 1);
        }
        TaskRecord task;
        task.Number = number;
        task.Name = FixedText(name, 75);
        task.StartDate = DateSerial(2025, 3, 5);
        task.EndDate = DateSerial(2025, 3, 7);
        task.DurationDays = days;
        table.tasks[record] = task;
        table.percentComplete[record] = percent;
        // ID texts are "1." followed by the number, so record 12 shows "ID: 1.12".
        table.idTexts[record] = "1." + std::to_string(number);
        // recordByNumber covers display numbers 0..200 and maps each one back to its record.
        table.recordByNumber.resize(201);
        table.recordByNumber[number] = record;
    }

    std::vector<std::string> Draw(int16_t record, TaskLinksRecord links = {}, LinkRouteCellRecord lane = {},
                                  float scale = 1.0f, int16_t col = 1, int16_t row = 1)
    {
        surface.calls.clear();
        // A CellTask of 0 stands for a cell without a box (see the cursor test), so the drawn
        // record is filled in unless a lane gives a value.
        if (lane.CellTask == 0) lane.CellTask = record;
        DrawTaskBox(surface, col, row, table.tasks[record], links, lane, scale, table);
        return InUnits(surface.calls);
    }

    // "line 20,60-300,60 ..." drawn at four pixels a unit reads "line 5,15-75,15 ...".
    static std::vector<std::string> InUnits(const std::vector<std::string>& calls)
    {
        std::vector<std::string> out;
        for (const std::string& call : calls) {
            // Coordinates sit between the first and second blanks; the rest of the call, including
            // the font size, is kept unchanged.
            size_t from = call.find(' ') + 1, to = call.find(' ', from);
            std::string result = call.substr(0, from), number;
            for (char c : call.substr(from, to - from)) {
                // A minus counts as a sign only at the start of a number that follows ',' or ' '.
                // In "5,15-75,15" the hyphen comes after 15, so it stays a separator, while "text
                // -16,..." becomes "text -4,...".
                bool sign = c == '-' && number.empty() && (result.back() == ',' || result.back() == ' ');
                if ((c >= '0' && c <= '9') || sign) {
                    number += c;
                    continue;
                }
                result += Units(number) + c;
                number.clear();
            }
            // The last number is written out before the rest of the call is added back.
            out.push_back(result + Units(number) + call.substr(to));
        }
        return out;
    }
    static std::string Units(const std::string& pixels)
    {
        if (pixels.empty()) return "";
        char text[32];
        // %g drops the trailing zeros, so 258 pixels reads "64.5" and 20 pixels reads "5".
        std::snprintf(text, sizeof text, "%g", std::stod(pixels) / 4);
        return text;
    }

    static std::vector<std::string> Texts(const std::vector<std::string>& calls)
    {
        std::vector<std::string> texts;
        for (const std::string& call : calls)
            if (call.rfind("text ", 0) == 0) texts.push_back(call);
        return texts;
    }
    static std::vector<std::string> Lines(const std::vector<std::string>& calls)
    {
        std::vector<std::string> lines;
        for (const std::string& call : calls)
            if (call.rfind("line ", 0) == 0 || call.rfind("rect ", 0) == 0) lines.push_back(call);
        return lines;
    }

    RecordingSurface surface{1600, 1600};
    PertTaskTable table;
};

TEST_F(PertTaskBoxTest, SmallFontLayoutShowsNameIdDurationDatesAndPredecessors)
{
    AddTask(2, 3, "Foundations", 0);
    AddTask(12, 12, "Design review", 0);
    TaskLinksRecord links;
    // Slots hold record numbers, while the Pred row shows display numbers: record 2 is number 3
    // and record 1 is number 1, giving "Pred:  3, 1".
    links.Slot[1] = 2;
    links.Slot[2] = 1;
    std::vector<std::string> calls = Draw(12, links);
    const std::vector<std::string> expected{
        // outline: right 70, down 75, left 70, up 75 from (5, 15)
        "line 5,15-75,15 000000", "line 75,15-75,90 000000", "line 75,90-5,90 000000", "line 5,90-5,15 000000",
        // dividers
        "line 5,45-75,45 000000", "line 5,60-75,60 000000", "line 5,75-75,75 000000", "line 40,45-40,75 000000",
        "text 7,17 '12) Design review' Small Fonts 6 b0 i0 000000",
        "text 7,32 '' Small Fonts 6 b0 i0 000000",
        "text 7,47 'ID: 1.12' Small Fonts 6 b0 i0 000000",
        "text 42,47 'Dur:  3d' Small Fonts 6 b0 i0 000000",
        "text 7,62 'S:05-Mar-25' Small Fonts 6 b0 i0 000000",
        "text 42,62 'F:07-Mar-25' Small Fonts 6 b0 i0 000000",
        "text 7,77 'Pred:  3, 1' Small Fonts 6 b0 i0 000000",
    };
    EXPECT_EQ(expected, calls);
}

// The printed box: its own fixed layout ("# ", "F: ", name rows of 16), black
// lines, no cursor frame or completion marks even where the screen shows them,
// and the large-font choice ignored; a highlight ten printer dots wide.
TEST_F(PertTaskBoxTest, PrintedBoxKeepsOneLayoutInBlack)
{
    AddTask(2, 3, "Foundations", 100);
    AddTask(12, 12, "Design review of the plans", 100);
    // The task is critical, so its outline takes the 0000FF highlight at width 2 even in the
    // printed style.
    table.tasks[12].Critical = -1;
    g_PertSelCol = g_PertSelRow = 1;   // the cursor on the cell
    // Completion marks are on and the task is 100% done, yet the printed box below has no
    // diagonals; the cursor is on the cell, yet no frame is drawn.
    g_MarkPertCompletion = -1;
    g_PertLargeFonts = -1;
    TaskLinksRecord links;
    links.Slot[1] = 2;
    // Slot 201 names no local record, so it is left out of the Pred row and drawn as the ">L"
    // interlock mark.
    links.Slot[2] = 201;
    LinkRouteCellRecord lane;
    lane.CellTask = 12;
    // A nonzero BoxStub draws the short lane piece from the box's right edge at 75 to 80.
    lane.BoxStub = 3;
    surface.foreColor = QBColor(9);   // lines never take the surface's colour
    surface.calls.clear();
    // The texts take the surface's fore colour, while the lines stay black or highlighted; the
    // texts start one unit further up and left, at (6, 16), compared with the screen layout.
    DrawTaskBox(surface, 1, 1, table.tasks[12], links, lane, 1.0f, table, kPrintedBoxStyle);
    const std::vector<std::string> expected{
        "line 5,15-75,15 0000FF w2", "line 75,15-75,90 0000FF w2", "line 75,90-5,90 0000FF w2",
        "line 5,90-5,15 0000FF w2",
        "line 5,45-75,45 000000", "line 5,60-75,60 000000", "line 5,75-75,75 000000", "line 40,45-40,75 000000",
        "text 6,16 '12) Design ' Small Fonts 6 b0 i0 FF0000",
        "text 6,31 'review of the pl' Small Fonts 6 b0 i0 FF0000",
        "text 6,46 '# 1.12' Small Fonts 6 b0 i0 FF0000",
        "text 41,46 'Dur:  3d' Small Fonts 6 b0 i0 FF0000",
        "text 6,61 'S:05-Mar-25' Small Fonts 6 b0 i0 FF0000",
        "text 41,61 'F: 07-Mar-25' Small Fonts 6 b0 i0 FF0000",
        "text 6,76 'Pred:  3' Small Fonts 6 b0 i0 FF0000",
        "text -4,76 '>L' Small Fonts 6 b0 i0 FF0000",
        "line 75,52-80,52 000000",
    };
    // The name is split into rows of 16 characters: "12) Design " and "review of the pl".
    EXPECT_EQ(expected, InUnits(surface.calls));
}

// With large fonts there are only two horizontal dividers (53 and 72) and no Pred row; the number
// prefix leaves the name, and the labels "Dur:", "S:" and "F:" are dropped.
TEST_F(PertTaskBoxTest, LargeFontLayoutShowsNameRowsWithoutNumberAndNoPredecessorRow)
{
    g_PertLargeFonts = -1;
    AddTask(2, 2, "Concrete pouring work", 0);
    std::vector<std::string> calls = Draw(2);
    const std::vector<std::string> expected{
        "line 5,15-75,15 000000", "line 75,15-75,90 000000", "line 75,90-5,90 000000", "line 5,90-5,15 000000",
        "line 5,53-75,53 000000", "line 5,72-75,72 000000", "line 40,53-40,91 000000",
        "text 7,17 'Concrete ' MS Sans Serif 8 b0 i0 000000",
        "text 7,32 'pouring work' MS Sans Serif 8 b0 i0 000000",
        "text 7,55 '# 1.2' MS Sans Serif 8 b0 i0 000000",
        "text 42,55 ' 3d' MS Sans Serif 8 b0 i0 000000",
        "text 7,74 '05-Mar-25' MS Sans Serif 8 b0 i0 000000",
        "text 42,74 '07-Mar-25' MS Sans Serif 8 b0 i0 000000",
    };
    EXPECT_EQ(expected, calls);
    // The box sets its own font for the texts and hands the surface's font back afterwards.
    EXPECT_EQ("Small Fonts", surface.fontName);   // the surface's font comes back
    EXPECT_EQ(6, surface.fontSize);
}

TEST_F(PertTaskBoxTest, LargeFontLayoutWithoutAFontNameKeepsTheSurfaceFont)
{
    g_PertLargeFonts = -1;
    // With no font name the large layout keeps the surface's Small Fonts 6.
    g_PertFontName.clear();
    for (const std::string& text : Texts(Draw(1))) EXPECT_NE(std::string::npos, text.find("Small Fonts 6")) << text;
}

TEST_F(PertTaskBoxTest, LargeFontLayoutBelowScale07ShowsOutlineMarksButNoTexts)
{
    g_PertLargeFonts = -1;
    g_MarkPertCompletion = -1;
    AddTask(2, 2, "Half done", 50);
    TaskLinksRecord interlocked;
    interlocked.Slot[1] = 201;
    // At scale 0.5 the large layout draws only the outline, one diagonal for 50% and the ">L"
    // mark; at 0.7 the six box texts come back next to ">L".
    std::vector<std::string> small = Draw(2, interlocked, {}, 0.5f);
    ASSERT_EQ(1u, Texts(small).size());
    EXPECT_EQ("text -4,93 '>L' Small Fonts 6 b0 i0 000000", Texts(small)[0]);
    EXPECT_EQ(5u, Lines(small).size());   // four edges and one diagonal
    EXPECT_EQ(7u, Texts(Draw(2, interlocked, {}, 0.7f)).size());
}

// Milestone corners, edges unrounded: (5,15) (64.5,15) (75,30) (75,75) (64.5,90) (5,90).
TEST_F(PertTaskBoxTest, MilestoneOutlineAndCompletionMarks)
{
    g_MarkPertCompletion = -1;
    struct Case {
        const char* name;
        int16_t days, percent;
        std::vector<std::string> marks;   // the lines after the outline, before the dividers
    };
    const Case cases[] = {
        {"TaskNotStarted", 3, 0, {}},
        {"TaskUnderWay", 3, 55, {"line 5,15-75,90 000000"}},
        {"TaskDone", 3, 100, {"line 5,15-75,90 000000", "line 5,90-75,15 000000"}},
        {"MilestoneUnderWay", 0, 40, {"line 5,15-64.5,90 000000"}},
        {"MilestoneDone", 0, 100, {"line 5,15-64.5,90 000000", "line 5,90-64.5,15 000000"}},
    };
    for (const Case& c : cases) {
        AddTask(2, 2, "Gate", c.percent, c.days);
        std::vector<std::string> lines = Lines(Draw(2));
        // A milestone (0 days) has six sides: its right side comes to a point from 64.5 out to 75
        // and back.
        size_t edges = c.days == 0 ? 6 : 4;
        // The completion marks follow directly after the edges: one diagonal once a task is under
        // way, a second one when it is done.
        std::vector<std::string> marks(lines.begin() + edges, lines.begin() + edges + c.marks.size());
        EXPECT_EQ(c.marks, marks) << c.name;
        // The first divider comes straight after the marks, which shows that nothing else is drawn
        // between them.
        EXPECT_EQ("line 5,45-75,45 000000", lines[edges + c.marks.size()]) << c.name;
    }
    AddTask(2, 2, "Gate", 0, 0);
    std::vector<std::string> outline = Lines(Draw(2));
    const std::vector<std::string> sixSides{"line 5,15-64.5,15 000000",  "line 64.5,15-75,30 000000",
                                            "line 75,30-75,75 000000",   "line 75,75-64.5,90 000000",
                                            "line 64.5,90-5,90 000000",  "line 5,90-5,15 000000"};
    EXPECT_EQ(sixSides, std::vector<std::string>(outline.begin(), outline.begin() + 6));
}

TEST_F(PertTaskBoxTest, HighlightFollowsCriticalOrImportantMode)
{
    struct Case {
        const char* name;
        const char* mode;
        int16_t critical, important;
        const char* firstEdge;
    };
    const Case cases[] = {
        {"CriticalInNormalMode", "normal", -1, 0, "line 5,15-75,15 0000FF w2"},
        {"PlainInNormalMode", "normal", 0, -1, "line 5,15-75,15 000000"},
        {"ImportantInImportantMode", "important", 0, -1, "line 5,15-75,15 0000FF w2"},
        {"CriticalButNotImportant", "important", -1, 0, "line 5,15-75,15 000000"},
    };
    for (const Case& c : cases) {
        g_CriticalPathMode = c.mode;
        table.tasks[1].Critical = c.critical;
        table.tasks[1].Important = c.important;
        std::vector<std::string> calls = Draw(1);
        EXPECT_EQ(c.firstEdge, calls[0]) << c.name;
        // The highlight's width of 2 must not stay on the surface after the box is drawn.
        EXPECT_EQ(1, surface.drawWidth) << c.name;
    }
}

TEST_F(PertTaskBoxTest, PredecessorRowAndInterlockMark)
{
    AddTask(2, 7, "Seven", 0);
    AddTask(3, 3, "Three", 0);
    struct Case {
        const char* name;
        std::vector<int16_t> slots;
        int16_t hidden;
        const char* predecessorRow;
        bool interlock;
    };
    // Slot 0 is skipped and slots above 200, such as 201 and 450, set the interlock mark; a hidden
    // link puts "**" in front of the numbers; local predecessors keep the order of their slots.
    const Case cases[] = {
        {"None", {}, 0, "Pred: ", false},
        {"TwoLocal", {3, 2}, 0, "Pred:  3, 7", false},
        {"OnlyAnotherSubproject", {201}, 0, "Pred: ", true},
        {"LocalAndInterlock", {0, 3, 450}, 0, "Pred:  3", true},
        {"HiddenLinkMarked", {2}, -1, "Pred: ** 7", false},
    };
    for (const Case& c : cases) {
        TaskLinksRecord links;
        for (size_t k = 0; k < c.slots.size(); ++k) links.Slot[k + 1] = c.slots[k];
        LinkRouteCellRecord lane;
        lane.HiddenLinkMark = c.hidden;
        // The box is drawn in cell (2, 1), so every x is 100 more than in cell (1, 1).
        std::vector<std::string> texts = Texts(Draw(1, links, lane, 1.0f, 2, 1));
        // Seven texts make up a box (two name rows, ID, duration, start, finish, Pred); the
        // interlock mark adds an eighth.
        ASSERT_EQ(c.interlock ? 8u : 7u, texts.size()) << c.name;
        EXPECT_EQ(std::string("text 107,77 '") + c.predecessorRow + "' Small Fonts 6 b0 i0 000000", texts[6]) << c.name;
        // ">L" stands just left of the box, in the margin before the cell.
        if (c.interlock) {
            EXPECT_EQ("text 96,77 '>L' Small Fonts 6 b0 i0 000000", texts[7]) << c.name;
        }
    }
}

TEST_F(PertTaskBoxTest, CursorCellGetsABlueFrameBeforeTheBox)
{
    g_PertFirstCol = 3;
    // The window starts at grid column 3, so the cursor at column 4 falls in window column 2.
    g_PertSelCol = 4;   // window column 2
    g_PertSelRow = 1;
    std::vector<std::string> calls = Draw(1, {}, {}, 1.0f, 2, 1);
    // The cursor frame covers the whole cell and comes before the box's first edge.
    EXPECT_EQ("rect 100,0-200,100 FF0000 w2", calls[0]);
    EXPECT_EQ("line 105,15-175,15 000000", calls[1]);
    surface.calls.clear();
    LinkRouteCellRecord empty;
    DrawTaskBox(surface, 1, 1, TaskRecord{}, {}, empty, 1.0f, table);
    EXPECT_TRUE(surface.calls.empty());   // not the cursor, no box, no lane
    DrawTaskBox(surface, 2, 1, TaskRecord{}, {}, empty, 1.0f, table);
    EXPECT_EQ(std::vector<std::string>{"rect 100,0-200,100 FF0000 w2"}, InUnits(surface.calls));
}

// The pieces of one cell, positions relative to its corner (here cell (2, 2) at (100, 100)):
//
//               85,0
//                |  ChannelUpper
//   0,52 ----[box]---- 80,52 +--+ 90,52 ---- 100,52
//                |  ChannelLower
//               85,100
TEST_F(PertTaskBoxTest, EachLanePieceDrawsItsOwnLine)
{
    using R = LinkRouteCellRecord;
    struct Case {
        const char* name;
        // A pointer to a member lets each case set exactly one lane field of the record.
        int16_t R::*field;
        int16_t value;
        const char* line;
    };
    const Case cases[] = {
        {"ThroughLine", &R::CellTask, -1, "line 105,152-175,152 000000"},
        {"LeftStub", &R::LeftStub, 3, "line 100,152-105,152 000000"},
        {"BoxStub", &R::BoxStub, 3, "line 175,152-180,152 000000"},
        {"ChannelCross", &R::ChannelCross, 3, "line 180,152-190,152 000000"},
        {"RightEdgeStub", &R::RightEdgeStub, 3, "line 190,152-200,152 000000"},
        {"ChannelMid", &R::ChannelMid, 3, "line 185,148-185,158 000000"},
        {"TurnUp", &R::TurnUp, 3, "line 180,152-185,147 000000"},
        {"TopToRight", &R::TopToRight, 3, "line 185,148-190,153 000000"},
        {"TurnDown", &R::TurnDown, 3, "line 180,152-185,157 000000"},
        {"BottomToRight", &R::BottomToRight, 3, "line 185,158-190,153 000000"},
        {"ChannelLower", &R::ChannelLower, 3, "line 185,158-185,200 000000"},
        {"ChannelUpper", &R::ChannelUpper, 3, "line 185,100-185,148 000000"},
    };
    for (const Case& c : cases) {
        // Starting with every lane free means only the one field set by the case draws anything.
        LinkRouteCellRecord lane = InitLinkSlots();
        lane.CellTask = 0;
        lane.*c.field = c.value;
        surface.calls.clear();
        DrawTaskBox(surface, 2, 2, TaskRecord{}, {}, lane, 1.0f, table);
        EXPECT_EQ(std::vector<std::string>{c.line}, InUnits(surface.calls)) << c.name;
    }
}

TEST_F(PertTaskBoxTest, FreeLanesDrawNothing)
{
    LinkRouteCellRecord lane = InitLinkSlots();   // every lane -1
    lane.CellTask = 0;
    DrawTaskBox(surface, 1, 1, TaskRecord{}, {}, lane, 1.0f, table);
    EXPECT_TRUE(surface.calls.empty());
}

TEST_F(PertTaskBoxTest, NameSplitsAtTheLastBlankWithinTheLimit)
{
    struct Case {
        const char* name;
        std::string text;
        size_t limit;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"FitsOnOneRow", "12) Design review", 25, "12) Design review", ""},
        {"ExactlyTheLimit", std::string(25, 'x'), 25, "xxxxxxxxxxxxxxxxxxxxxxxxx", ""},
        {"CutAfterLastBlank", "12) Foundation slab works ahead", 25, "12) Foundation slab ", "works ahead"},
        {"ThirtyCharsBlankAtTwenty", "1234567890123456789 0123456789", 25, "1234567890123456789 ", "0123456789"},
        {"SecondRowCutAtTheLimit", "ab cdefghijklmnopqrstuvwxyz", 16, "ab ", "cdefghijklmnopqr"},
        {"NoBlankTakesTheStoredName", "abcdefghijklmnopqrst", 16, "abcdefghijklmnopq", "rst"},
    };
    for (const Case& c : cases) {
        // The cut comes after the last blank within the limit. In "12) Foundation slab works
        // ahead" with a limit of 25, the blanks at 14, 19 and 25 leave 19 as the last one inside,
        // so the first row is "12) Foundation slab ".
        NameRows rows = SplitBoxName(c.text, c.limit, c.text);
        EXPECT_EQ(c.first, rows.first) << c.name;
        EXPECT_EQ(c.second, rows.second) << c.name;
    }
}

// The screen's cells are 124 (size class 4) to 157 (classes 1 and 2) pixels wide.
// With the fonts fitted, no text of a box reaches past the divider or the box's
// right edge, nor sits on the line on its left, in either layout, also for a
// name of wide letters.
TEST_F(PertTaskBoxTest, TextsFitTheirBoxAtEverySizeClass)
{
    // A name of wide letters with a single blank is the hardest one to fit.
    AddTask(2, 12, "WWWWWWWWWWWWWWWWWWWW WWWW", 0);
    table.tasks[2].DurationDays = 10;
    table.tasks[2].DurationSlots = 8;
    table.tasks[2].StartDate = DateSerial(2025, 5, 28);
    table.idTexts[2] = "12.3.45";
    TaskLinksRecord links;
    // Five predecessors, all record 1, make the longest Pred row.
    for (int k = 1; k <= 5; ++k) links.Slot[k] = 1;
    for (int pixelsPerCell : {157, 147, 139, 134, 133, 124}) {
        for (int16_t large : {0, -1}) {
            // The surface is 4 * pixelsPerCell pixels over 400 units, so one cell of 100 units is
            // pixelsPerCell pixels wide; the recorded calls stay in pixels here.
            RecordingSurface cells(4 * pixelsPerCell, 4 * pixelsPerCell);
            cells.Scale(0, 0, 400, 400);
            cells.fontName = "Small Fonts";
            cells.fontSize = 6;
            g_PertLargeFonts = large;
            // FitPertBoxFonts chooses the box fonts for this cell size before the draw.
            FitPertBoxFonts(cells, table);
            LinkRouteCellRecord lane;
            lane.CellTask = 2;
            DrawTaskBox(cells, 1, 1, table.tasks[2], links, lane, 1.0f, table);
            for (const std::string& call : Texts(cells.calls)) {
                // "text X,Y 'TEXT' FONT NAME SIZE b0 i0 COLOUR"
                size_t open = call.find('\''), close = call.rfind('\'');
                std::string text = call.substr(open + 1, close - open - 1);
                std::string font = call.substr(close + 2, call.find(" b", close) - close - 2);
                // The surface takes each text's own font so that TextWidth measures it the way it
                // was drawn.
                cells.fontSize = std::stod(font.substr(font.rfind(' ') + 1));
                cells.fontName = font.substr(0, font.rfind(' '));
                // Pixels are turned into units: x * 100 / pixelsPerCell.
                double left = std::stod(call.substr(5)) * 100 / pixelsPerCell;
                double right = left + cells.TextWidth(text);
                // Texts in the left column must stop at the divider at 40; ">L", the Pred row and
                // the name may run to the box's edge at 75.
                double edge = left < 20 && text != ">L" && text.rfind("Pred", 0) != 0 && text.find('W') == std::string::npos
                                  ? 40 : 75;
                EXPECT_LE(right, edge + 0.5) << pixelsPerCell << " pixels a cell, large " << large << ": " << call;
                // Clear of the line on its left too: the box's edge at 5, the middle divider at 40.
                if (text != ">L") {
                    // Each text starts at least 1.5 units clear of the line on its left: the box
                    // edge at 5 or the divider at 40.
                    EXPECT_GE(left, (left < 20 ? 5 : 40) + 1.5) << pixelsPerCell << ": " << call;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tw
