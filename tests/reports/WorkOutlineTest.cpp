#include "reports/WorkOutline.h"

#include "calendar/Calendar.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "platform/RecordingSurface.h"
#include "reports/PageTiles.h"
#include "reports/PrintDialogControls.h"
#include "reports/WorkOutlineLayout.h"
#include "reports/WorkOutlinePainters.h"

#include "WorkOutlineFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tw {
namespace {

// Painter pages of 420 by 560 pixels in the scale of size "8" (y -5 to 51):
// ten pixels to an outline unit, (-17, -5) at the top-left corner.
constexpr int kLimit = 50;

std::string At(double x, double y)
{
    return std::to_string(std::lround((x + 17) * 10)) + "," + std::to_string(std::lround((y + 5) * 10));
}
std::string Text(double x, double y, const std::string& text)
{
    return "text " + At(x, y) + " '" + text + "' Arial 8.25 b0 i0 000000";
}
std::string Rule(double x1, double y1, double x2, double y2)
{
    return "line " + At(x1, y1) + "-" + At(x2, y2) + " 000000";
}
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& kind)
{
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        if (call.compare(0, kind.size(), kind) == 0) kept.push_back(call);
    return kept;
}
bool Holds(const std::vector<std::string>& calls, const std::string& part)
{
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.find(part) != std::string::npos; });
}

class WorkOutlineTest : public test::WorkOutlineFixture {
protected:
    void SetUp() override
    {
        WorkOutlineFixture::SetUp();
        InitializeCalendarTables();
        page.Scale(0, 0, 1, 1);
        SetOutlineScale(page, kLimit);
    }
    void TearDown() override
    {
        RegisterWorkOutlineWriters();
        WorkOutlineFixture::TearDown();
    }
    // The texts of every page of the last printer run, page by page.
    std::vector<std::vector<std::string>> PrintedTexts()
    {
        std::vector<std::vector<std::string>> texts;
        for (const auto& calls : Printer().pages) texts.push_back(Only(calls, "text"));
        return texts;
    }
    RecordingSurface page{420, 560};
};

TEST_F(WorkOutlineTest, ColumnLettersRunPastZ)
{
    const struct {
        int16_t column;
        const char* letters;
    } cases[] = {{0, " A"}, {19, " T"}, {20, " U"}, {25, " Z"}, {26, "AA"}, {39, "AN"}, {51, "AZ"}, {52, "BA"}, {99, "CV"}};
    for (const auto& c : cases) EXPECT_EQ(c.letters, OutlineColumnLetters(c.column)) << c.column;
}

// Characters are 0.66 units wide on the recording page.
TEST_F(WorkOutlineTest, TextIsCutToTheWidthKeepingAtLeastOneCharacter)
{
    const struct {
        const char* name;
        std::string text;
        double width;
        std::string fitted;
    } cases[] = {
        {"Empty", "", 10, ""},
        {"BlanksAroundGo", "  Design  ", 10, "Design"},
        {"FifteenFitInTen", "Long label of many words", 10, "Long label of m"},
        {"FourteenInAShortTen", "Long label of many words", 9.8, "Long label of "},
        {"JustTooWideLosesOne", "abcde", 3, "abcd"},
        {"TwoKeepTheFirst", "ab", 1, "a"},
        {"OneThatDoesNotFitGoes", "a", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fitted, FitTextToPrinterWidth(page, c.text, c.width)) << c.name;
}

// Tiles of 20 columns by 10 rows, down each column band, every band in every
// column band down to the last used row.
TEST_F(WorkOutlineTest, TilesRunDownEachColumnBand)
{
    using Origins = std::vector<std::array<int, 4>>;   // first column, first row, page row, page column
    const struct {
        const char* name;
        int16_t lastRow, lastCol;
        Origins tiles;
    } cases[] = {
        {"OneTile", 10, 20, {{0, 0, 1, 1}}},
        {"RowElevenAddsABand", 11, 20, {{0, 0, 1, 1}, {0, 10, 2, 1}}},
        {"ThreeBands", 25, 20, {{0, 0, 1, 1}, {0, 10, 2, 1}, {0, 20, 3, 1}}},
        {"ColumnTwentyOneAddsAColumnBand", 10, 21, {{0, 0, 1, 1}, {20, 0, 1, 2}}},
        {"SixTilesInPageOrder",
         25,
         30,
         {{0, 0, 1, 1}, {0, 10, 2, 1}, {0, 20, 3, 1}, {20, 0, 1, 2}, {20, 10, 2, 2}, {20, 20, 3, 2}}},
        {"NothingUsed", 0, 20, {{0, 0, 1, 1}}},
    };
    for (const auto& c : cases) {
        Origins tiles;
        for (const TileOrigin& o : OutlineTileOrigins(c.lastRow, c.lastCol))
            tiles.push_back({o.firstCol, o.firstRow, o.pageRow, o.pageColumn});
        EXPECT_EQ(c.tiles, tiles) << c.name;
    }
}

// A tile's own sheet lists y 12 to limit - 1, a continuation sheet y -2 to limit - 1;
// a continuation that begins among a row's tasks gives its first line to the row's title.
TEST_F(WorkOutlineTest, TaskListGoesOnOnFurtherSheets)
{
    const struct {
        const char* name;
        size_t lines;
        size_t taskLinesFrom;   // the lines from here on are tasks of the row before; the others rows
        int limit;
        std::vector<size_t> starts;
    } cases[] = {
        {"EmptyListStillHasItsSheet", 0, 0, 50, {0}},
        {"FitsTheFirstSheet", 38, 38, 50, {0}},
        {"ThirtyNinthLineOpensASheet", 41, 41, 50, {0, 38}},
        {"EndingOnTheLastLineOpensNone", 90, 90, 50, {0, 38}},
        {"ThirdSheet", 91, 91, 50, {0, 38, 90}},
        {"SizeSix", 44, 44, 55, {0, 43}},
        {"RepeatedTitleTakesALine", 90, 30, 50, {0, 38, 89}},
    };
    for (const auto& c : cases) {
        std::vector<OutlineListLine> lines(c.lines);
        for (size_t n = c.taskLinesFrom; n < c.lines; ++n) lines[n].kind = OutlineLineKind::Task;
        EXPECT_EQ(c.starts, SplitOutlineSheets(lines, c.limit, false)) << c.name;
    }
}

TEST_F(WorkOutlineTest, SizeTextSetsTheListAllowance)
{
    const struct {
        const char* size;
        int16_t lines;
    } cases[] = {{"6", 40}, {" 10 ", 30}, {"8", 35}, {"12", 35}, {"", 35}};
    for (const auto& c : cases) {
        TakeOutlineListAllowance(c.size);
        EXPECT_EQ(c.lines, g_OutlineListLines) << c.size;
    }
    EXPECT_EQ(50, OutlineListLimit());
}

TEST_F(WorkOutlineTest, PageFontFollowsTheSizeText)
{
    const struct {
        const char* size;
        bool printer;
        const char* font;
        double points;
    } cases[] = {
        {"6", false, "Small Fonts", 6}, {"8", false, "Arial", 8}, {"10", false, "Arial", 10},
        {" 6", false, "Arial", 8},      {"12", false, "Arial", 8}, {"6", true, "", 6},
        {"12", true, "", 12},           {"big", true, "", 8},      {"-4", true, "", 8},
    };
    for (const auto& c : cases) {
        OutlineFont font = OutlinePageFont(c.printer, c.size);
        EXPECT_EQ(c.font, font.name) << c.size << c.printer;
        EXPECT_EQ(c.points, font.size) << c.size << c.printer;
    }
}

// The title column of a tile:
//   x -15      -10               0
//   y -2 +---------------------+      column names band above the grid
//        | Work Outline        |
//   y 0  +----+----------------+
//        | 1  | Design         |      WBS code at -14.8, label at -9.8
//   y 1  +----+----------------+
//        |    | Long label of  |      cut to end before the grid: 9.8 units
//   y 2  +----+----------------+ ... down to y 10
TEST_F(WorkOutlineTest, TitleColumnOfATile)
{
    OutlineTile tile;
    tile.titles[0] = {"1", "Design"};
    tile.titles[1] = {"", "Long label of many words"};
    DrawOutlineTitles(page, kPrinterOutlinePage, tile);
    std::vector<std::string> expected = {
        Text(-14.8, 0.2, "1"),
        Text(-9.8, 0.2, "Design"),
        Text(-9.8, 1.2, "Long label of "),
        Text(-14.8, -0.8, "Work Outline"),
        Rule(-15, -2, -15, 10),
        Rule(-10, 0, -10, 10),
        Rule(0, -2, 0, 10),
        Rule(-15, -2, 0, -2),
    };
    for (int v = 0; v <= 10; ++v) expected.push_back(Rule(-15, v, 0, v));
    EXPECT_EQ(expected, page.calls);

    // On a picture the texts stand 0.2 higher; the lines stay.
    page.calls.clear();
    DrawOutlineTitles(page, kPictureOutlinePage, tile);
    EXPECT_EQ(Text(-14.8, 0, "1"), page.calls[0]);
    EXPECT_EQ(Text(-14.8, -1, "Work Outline"), page.calls[3]);
    EXPECT_EQ(Rule(-15, -2, -15, 10), page.calls[4]);
}

// The second column band is named from " U" to "AN", one letter above the other.
TEST_F(WorkOutlineTest, ColumnNamesOfTheSecondBand)
{
    OutlineTile tile;
    tile.firstCol = 20;
    DrawOutlineColumnNames(page, kPrinterOutlinePage, tile);
    std::vector<std::string> texts = Only(page.calls, "text");
    ASSERT_EQ(40u, texts.size());
    EXPECT_EQ(Text(0.2, -1.8, " "), texts[0]);
    EXPECT_EQ(Text(0.2, -0.8, "U"), texts[1]);
    EXPECT_EQ(Text(19.2, -1.8, "A"), texts[38]);
    EXPECT_EQ(Text(19.2, -0.8, "N"), texts[39]);
    std::vector<std::string> lines = Only(page.calls, "line");
    ASSERT_EQ(21u, lines.size());
    EXPECT_EQ(Rule(1, -2, 1, 0), lines[0]);
    EXPECT_EQ(Rule(0, -2, 20, -2), lines[19]);
    EXPECT_EQ(Rule(20, -2, 20, 0), lines[20]);
}

// The grid of the second column band: black grid lines all round, each cell by
// the Planning View's cell painter at its place in the tile, the selected cell
// framed where it lies in this tile.
TEST_F(WorkOutlineTest, GridOfATileInTheSecondColumnBand)
{
    PutScheduledTask(1, 0, 0, "Survey");
    PutScheduledTask(2, 1, 21, "Deck");
    TaskRecord critical = GetTask(g_SubprojectFiles, 2);
    critical.Critical = -1;
    PutTask(g_SubprojectFiles, 2, critical);
    g_SelectedCell = {2, 22};
    LayOutWorkOutline(false, false);
    OutlineTile tile;
    tile.firstCol = 20;
    tile.firstRow = 0;
    DrawOutlineGrid(page, tile);
    std::vector<std::string> expected;
    for (int i = 0; i <= 20; ++i) expected.push_back(Rule(i, 0, i, 10));
    for (int j = 0; j <= 10; ++j) expected.push_back(Rule(0, j, 20, j));
    expected.push_back("rect " + At(1.25, 1.25) + "-" + At(1.75, 1.75) + " 0000FF fill 0000FF");   // V2, red
    expected.push_back("rect " + At(2, 2) + "-" + At(3, 3) + " FF0000 w2");                        // W3, selected
    EXPECT_EQ(expected, page.calls);
}

// A tile's list: a row line, a task line, an hours line, then the table ruled
// down to the bottom of the page; a continuation sheet starts its table at -3,
// repeats the title of the row its first line belongs to and is ruled down to
// its last line only.
TEST_F(WorkOutlineTest, TaskListSheetsAndTheirTable)
{
    OutlineTile tile;
    tile.lines = {{OutlineLineKind::Row, "2", "Review", "", ""},
                  {OutlineLineKind::Task, " C", "Check drawings", "3/4/2025", "3/5/2025"},
                  {OutlineLineKind::Hours, "", "", " 08:00 AM", " 04:00 PM"}};
    tile.sheetStarts = {0, 2};
    struct Sheet {
        size_t sheet;
        int top, lastRule, ruleBottom;
        std::vector<std::string> texts;
    } sheets[] = {
        {0, 11, kLimit + 1, kLimit,
         {Text(-14.8, 12.2, "2"), Text(-9.8, 12.2, "Review"), Text(-14.8, 13.2, " C"),
          Text(-12.8, 13.2, "Check drawings"), Text(10, 13.2, "3/4/2025"), Text(15, 13.2, "3/5/2025"),
          Text(-14.8, 11.2, "Tasks"), Text(10.2, 11.2, "Start"), Text(15.2, 11.2, "End")}},
        {1, -3, 0, 0,
         {Text(-14.8, -1.8, "2"), Text(-9.8, -1.8, "Review"), Text(10, -0.8, " 08:00 AM"),
          Text(15, -0.8, " 04:00 PM"), Text(-14.8, -2.8, "Tasks"), Text(10.2, -2.8, "Start"),
          Text(15.2, -2.8, "End")}},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.sheet);
        page.calls.clear();
        DrawOutlineTaskList(page, kPrinterOutlinePage, tile, s.sheet, kLimit, false);
        EXPECT_EQ(s.texts, Only(page.calls, "text"));
        std::vector<std::string> rules;
        for (int y = s.top; y <= s.lastRule; ++y) rules.push_back(Rule(-15, y, 20, y));
        for (double x : {-15.0, 10.0, 15.0, 20.0}) rules.push_back(Rule(x, s.top, x, s.ruleBottom));
        EXPECT_EQ(rules, Only(page.calls, "line"));
    }
}

// Rows 1 to 4:  row 1 "Design", tasks in columns A and D; row 2 "Review"
// without tasks; row 3 unused; row 4 "Build" (kept with its trailing blank,
// character 127), tasks in columns A to E and one in column Z. Each column
// band lists every used row, and under it the row's tasks of that band, left
// to right; row 4 is the third used row, so its WBS code is 3.
TEST_F(WorkOutlineTest, TaskListOfATileListsItsUsedRowsAndTheirTasks)
{
    PutRowAt(1, 1, "Design");
    PutRowAt(2, 1, "Review");
    PutRowAt(3, 0, "");
    PutRowAt(4, 1, std::string("Build") + char(127));
    g_RowsInUse = 4;
    PutScheduledTask(1, 0, 0, "Survey");
    PutScheduledTask(2, 0, 3, "Drawings");
    for (int16_t c = 0; c < 5; ++c) PutScheduledTask(static_cast<int16_t>(3 + c), 3, c, "Pier " + std::to_string(c + 1));
    PutScheduledTask(8, 3, 25, "Deck");
    for (bool hours : {false, true}) {
        SCOPED_TRACE(hours);
        auto task = [&](std::vector<std::string>& lines, const char* letter, const std::string& name) {
            lines.push_back(std::string(letter) + "|" + name + "|3/3/2025");
            if (hours) lines.push_back("|| 08:00 AM");
        };
        std::vector<std::string> first{"1|Design|"}, second{"1|Design|", "2|Review|", "3|Build |"};
        task(first, "A", "Survey");
        task(first, "D", "Drawings");
        first.insert(first.end(), {"2|Review|", "3|Build |"});
        for (char k = 0; k < 5; ++k) task(first, std::string(1, char('A' + k)).c_str(), "Pier " + std::to_string(k + 1));
        task(second, "Z", "Deck");

        OutlineLayout layout = LayOutWorkOutline(hours, false);
        ASSERT_EQ(2u, layout.tiles.size());
        std::vector<std::string> listed[2];
        for (size_t t = 0; t < 2; ++t)
            for (const OutlineListLine& line : layout.tiles[t].lines)
                listed[t].push_back(Trim(line.code) + "|" + line.text + "|" + line.start);
        EXPECT_EQ(first, listed[0]);
        EXPECT_EQ(second, listed[1]);
    }
}

// The titles of a band stop at the last used row, whatever the rows below hold
// (rows past the rows in use may keep another subproject's records).
TEST_F(WorkOutlineTest, NoTitleOrListLineBelowTheLastUsedRow)
{
    TitleRows(3);
    PutRowAt(4, 1, "Left over from another subproject");
    PutScheduledTask(1, 0, 0, "Survey");
    OutlineLayout layout = LayOutWorkOutline(false, false);
    ASSERT_EQ(1u, layout.tiles.size());
    const OutlineTile& tile = layout.tiles[0];
    EXPECT_EQ("Row 3", tile.titles[2].label);
    EXPECT_EQ("", tile.titles[3].label);
    EXPECT_EQ(4u, tile.lines.size());   // three rows and the task
}

// A job of a subproject over 25 rows and 30 columns on the printer: six tiles,
// the first band's list on two sheets, one document; the header on page 1,
// every page its label; the printer, the view and the screen's lanes back as they were.
TEST_F(WorkOutlineTest, PrinterJobOfSixTiles)
{
    TitleRows(25);
    int16_t n = 0;
    for (int16_t c = 0; c < 20; ++c) PutScheduledTask(++n, 0, c, "First row task " + std::to_string(c + 1));
    PutScheduledTask(++n, 24, 29, "Last task");
    Follows(n, {1});
    Printer().SetOrientation(kLandscape);
    Printer().SetFontSize(11);
    RoutePlanningViewLinks();
    int16_t screenLastCol = g_LinkRouteLastCol, screenLastRow = g_LinkRouteLastRow, screenSelCol = g_PertSelCol;

    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Printer, 1));
    ASSERT_EQ(1, Printer().documents);
    // 10 rows and 20 tasks are 30 lines of the 38 of size 8: one sheet a tile.
    std::vector<std::vector<std::string>> texts = PrintedTexts();
    ASSERT_EQ(6u, texts.size());
    for (size_t p = 0; p < texts.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(p == 0, Holds(texts[p], "'Project = Bridge Works'"));
        EXPECT_TRUE(Holds(texts[p], "'Page  " + std::to_string(p + 1) + "'"));
        EXPECT_TRUE(Holds(texts[p], " 8 b0"));   // the size chosen in the dialog
    }
    EXPECT_TRUE(Holds(texts[0], "'First row task 20'"));
    EXPECT_TRUE(Holds(texts[2], "'Row 25'"));
    EXPECT_FALSE(Holds(texts[3], "'First row task 1'"));
    EXPECT_TRUE(Holds(texts[5], "'Last task'"));
    EXPECT_EQ(kLandscape, Printer().Orientation());
    EXPECT_EQ(11, Printer().FontSize());
    EXPECT_EQ(35, g_GridCols);
    EXPECT_EQ(20, g_GridRows);
    EXPECT_EQ(3, g_FirstVisibleCol);
    EXPECT_EQ(2, g_FirstVisibleRow);
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ(screenLastCol, g_LinkRouteLastCol);
    EXPECT_EQ(screenLastRow, g_LinkRouteLastRow);
    EXPECT_EQ(screenSelCol, g_PertSelCol);
    EXPECT_TRUE(services->messages.empty());
}

// Size 8 with hours: a row of 20 tasks needs 41 lines; the 39th opens a
// continuation sheet that carries the list and its label only.
TEST_F(WorkOutlineTest, ContinuationSheetCarriesTheListOnly)
{
    TitleRows(1);
    for (int16_t c = 0; c < 20; ++c) PutScheduledTask(static_cast<int16_t>(c + 1), 0, c, "Task " + std::to_string(c + 1));
    g_OutlinePrintHours = -1;
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Printer, 1));
    std::vector<std::vector<std::string>> texts = PrintedTexts();
    ASSERT_EQ(2u, texts.size());
    EXPECT_TRUE(Holds(texts[0], "'Task 19'"));
    EXPECT_FALSE(Holds(texts[0], "'Task 20'"));
    EXPECT_TRUE(Holds(texts[1], "'Task 20'"));
    EXPECT_TRUE(Holds(texts[1], "'Page  2'"));
    EXPECT_FALSE(Holds(texts[1], "'Work Outline'"));
    EXPECT_FALSE(Holds(texts[1], "'Project = "));
    EXPECT_EQ(2, TileSheets(1, 1));
}

// "Print Task List Only" ticked: the sheet holds the header, the page label and
// the list with its row title, but no title column, column names or grid.
TEST_F(WorkOutlineTest, TaskListOnlyLeavesOutTheTiles)
{
    TitleRows(1);
    for (int16_t c = 0; c < 3; ++c)
        PutScheduledTask(static_cast<int16_t>(c + 1), 0, c, "Task " + std::to_string(c + 1));
    Form(kPrintDialog)[kTaskListOnlyBox].checked = true;
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Printer, 1));
    std::vector<std::vector<std::string>> texts = PrintedTexts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_TRUE(Holds(texts[0], "'Project = "));
    EXPECT_TRUE(Holds(texts[0], "'Row 1'"));
    EXPECT_TRUE(Holds(texts[0], "'Task 3'"));
    EXPECT_FALSE(Holds(texts[0], "'Work Outline'"));
    EXPECT_FALSE(Holds(texts[0], "'A'")) << "no column names";
}

// The dialog's Cancel is looked at before every sheet: the run stops there,
// the document is ended and no further BMP page is written; the view is back.
TEST_F(WorkOutlineTest, CancelStopsBeforeTheNextSheet)
{
    class CancellingServices : public FakeServices {
    public:
        void Yield() override
        {
            FakeServices::Yield();
            const FormState* dialog = FindForm(kPrintDialog);
            if (dialog && dialog->Has(kPageNumberLabel) && dialog->controls.at(kPageNumberLabel).caption == " 2")
                g_PrintCancelled = -1;
        }
    } cancelling;
    cancelling.printers = services->printers;
    test::InstallGuard cancellingInstalled;
    cancellingInstalled.Install(cancelling);
    Form(kPrintDialog);
    TitleRows(25);
    PutScheduledTask(1, 0, 0, "Survey");
    const struct {
        PageTarget target;
        const char* name;
    } cases[] = {{PageTarget::Printer, "Printer"}, {PageTarget::BmpFile, "Bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPrinter();
        g_PrintCancelled = 0;
        Form(kPrintDialog)[kPageNumberLabel].caption.clear();
        cancelling.fileAnswers = {Path("plan.bmp")};
        EXPECT_EQ(PageRunEnd::Cancelled, RunPageWriter(PageView::WorkOutline, c.target, 1));
        EXPECT_EQ(3, g_FirstVisibleCol);
        EXPECT_EQ(35, g_GridCols);
        if (c.target == PageTarget::Printer) {
            EXPECT_EQ(1, Printer().documents);
            EXPECT_EQ(2u, Printer().pages.size());
        }
    }
    EXPECT_EQ(2u, cancelling.savedPictures.size());
    EXPECT_FALSE(std::filesystem::exists(Path("plan3.bmp")));
    EXPECT_TRUE(cancelling.messages.empty());
}

// Pages under a chosen name keep every dot of it and leave the project's
// folder alone; the preview's pages are outl1.bmp ... with the tiles recorded.
TEST_F(WorkOutlineTest, BmpPagesAreNamedFromTheChosenNameAndThePreviewsFolder)
{
    TitleRows(15);
    PutScheduledTask(1, 0, 0, "Survey");
    PutScheduledTask(2, 0, 22, "Deck");
    g_ProjectDir = "/projects/bridge/";
    std::filesystem::create_directories(Path("pages"));
    services->fileAnswers = {Path("pages/plan.old.bmp")};
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1))
        << (services->messages.empty() ? "" : services->messages[0].prompt);
    EXPECT_EQ(std::vector<std::string>({Path("pages/plan.old1.bmp"), Path("pages/plan.old2.bmp"),
                                        Path("pages/plan.old3.bmp"), Path("pages/plan.old4.bmp")}),
              services->savedPictures);
    EXPECT_EQ("/projects/bridge/", g_ProjectDir);
    int width = 0, height = 0;
    ASSERT_TRUE(services->PictureFileSize(Path("pages/plan.old1.bmp"), width, height));
    EXPECT_EQ(566, width);
    EXPECT_EQ(733, height);

    services->savedPictures.clear();
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Preview, 1));
    ASSERT_EQ(4u, services->savedPictures.size());
    EXPECT_EQ(PreviewPagePath(PageView::WorkOutline, 4), services->savedPictures[3]);
    EXPECT_EQ(2, g_PrintTileRows);
    EXPECT_EQ(2, g_PrintTileCols);
    std::string first = ReadBytes(PreviewPagePath(PageView::WorkOutline, 1));
    EXPECT_NE(std::string::npos, first.find("'Survey' Arial 8 ")) << first;
    EXPECT_NE(std::string::npos, first.find("'Project = Bridge Works'"));
}

// A page that cannot be written ends the run with one "Error"; the view is back.
TEST_F(WorkOutlineTest, UnwritablePageStopsTheRunWithOneError)
{
    TitleRows(25);
    PutScheduledTask(1, 0, 0, "Survey");
    services->fileAnswers = {Path("no such folder/plan.bmp")};
    EXPECT_EQ(PageRunEnd::Failed, RunPageWriter(PageView::WorkOutline, PageTarget::BmpFile, 1));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ(1u, std::count_if(services->messages.begin(), services->messages.end(),
                                [](const ShownMessage& m) { return m.title == "Error"; }));
    EXPECT_EQ(3, g_FirstVisibleCol);
    EXPECT_EQ(2, g_CurrentTask);
}

// The links are routed once for a job: every further page costs the one turn
// of the event loop the page run gives it, whatever the number of tiles.
TEST_F(WorkOutlineTest, LinksAreRoutedOncePerJob)
{
    auto yieldsOfJob = [&](int16_t rows) {
        TitleRows(rows);
        PutScheduledTask(1, 0, 0, "Survey");
        PutScheduledTask(2, static_cast<int16_t>(rows - 1), 1, "Deck");
        Follows(2, {1});
        ResetPrinter();
        int before = services->yields;
        EXPECT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Printer, 1));
        return std::make_pair(services->yields - before, Printer().pages.size());
    };
    auto [oneTileYields, oneTilePages] = yieldsOfJob(10);
    auto [sixTileYields, sixTilePages] = yieldsOfJob(60);
    ASSERT_EQ(1u, oneTilePages);
    ASSERT_EQ(6u, sixTilePages);
    EXPECT_EQ(oneTileYields + 5, sixTileYields);
}

}  // namespace
}  // namespace tw
