/*
 * Paints one cell of the PERT chart: the cursor frame, the task's box with its texts and marks,
 * and the link pieces routed through the cell. DrawTaskBox first writes the cell geometry into the
 * shared g_CellGeom globals, which LanePieces, the box texts and the dividers then read, so that
 * step comes first for each cell. PertTaskTable caches tasks, percent complete, a number-to-record
 * index and ID texts once per redraw or page job. FitPertBoxFonts then sets the font sizes before
 * any cell is drawn. PertBoxStyle switches between the screen's marks and the printed layout.
 */
#include "charts/PertTaskBox.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "planning/OutlineNumbering.h"
#include "planning/PlanningLayout.h"
#include "platform/Printer.h"
#include "platform/Surface.h"
#include "store/OutlineLookups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace tw {

namespace {

constexpr int kCell = 100;                  // chart units of a cell
constexpr int16_t kLastLocalTask = 200;     // link codes above name tasks of other subprojects
// Predecessor links are read from slots 1..5 of TaskLinksRecord::Slot.
constexpr int kPredecessorSlots = 5;
constexpr int16_t kDone = 100;
constexpr size_t kSmallNameLimit = 25, kLargeNameLimit = 16;
constexpr size_t kIdLength = 10;
constexpr double kLargeFontPoints = 8;
constexpr double kSmallestPoints = 3;       // fitting a font never goes below this
constexpr double kPointStep = 0.5;
constexpr double kTextClearance = 2;        // chart units kept clear between a text and the lines around it
// 70 and 35 are the box width (g_CellGeom02, 0.7 of a 100-unit cell) and half of it. Less 2 units
// on each side, 66 and 31 remain.
constexpr double kFullRoom = 70 - 2 * kTextClearance;   // chart units a text row has across the box
constexpr double kHalfRoom = 35 - 2 * kTextClearance;   // ... in one half of the box
constexpr float kSmallestTextScale = 0.7f;  // large-font pages below this scale show no texts
constexpr double kInterlockMarkLeft = -4.5; // ">L" stands left of the box, in the margin or the cell before

// Palette indices.
constexpr int kPlainColour = 0;             // black
constexpr int kCursorFrameColour = 9;       // bright blue
constexpr int kHighlightColour = 12;        // bright red

// Positions are rounded half to even; the product of a decimal fraction and the
// cell size is snapped to a millionth first, so that 0.155 of a cell gives the
// 15.5 it stands for (and so 16), not 15.4999....
double Snapped(double value) { return std::round(value * 1e6) / 1e6; }
double Unit(double value) { return RoundBankers(Snapped(value)); }

// Runs before each cell. DrawLargeFontTexts overwrites g_CellGeom04 and g_CellGeom05, and this
// puts back the box's left 0.05, width 0.7, top 0.15, height 0.75 and row pitch 0.15 before
// DeriveCellGeometry derives the rest.
void AssignPertCellGeometry(const PertBoxStyle& style)
{
    g_CellWidth = g_CellHeight = kCell;
    g_CellGeom01 = 0.05;
    g_CellGeom02 = 0.7;
    g_CellGeom03 = 0.15;
    g_CellGeom04 = 0.75;
    g_CellGeom05 = 0.15;
    DeriveCellGeometry();
    // A positive lift raises g_CellGeom16. ChannelLower then starts where ChannelMid ends
    // (g_CellGeom16 + g_CellGeom14) and runs the remaining 1 - g_CellGeom19 to the cell's bottom
    // edge, and ChannelUpper's length takes the lifted value.
    g_CellGeom16 -= style.junctionLift;
    g_CellGeom26 = g_CellGeom16;
    g_CellGeom19 = g_CellGeom14 + g_CellGeom16;
    g_CellGeom20 = 1 - g_CellGeom19;
    g_CellGeom27 = g_CellGeom29 = style.textInset;
}

// One lane piece: drawn when its field is above 0 (the through line when
// CellTask is below 0), from a start by a step, both fractions of a cell.
struct LanePiece {
    int16_t LinkRouteCellRecord::*field;
    bool throughLine;
    double startX, startY, stepX, stepY;
};

// Read from the globals at each call, so it takes this cell's geometry and junction lift. The four
// corner pieces run diagonally: half the channel width across and half the junction height up or
// down. Since y grows down the cell, a negative step goes up.
std::array<LanePiece, 12> LanePieces()
{
    using R = LinkRouteCellRecord;
    double halfX = g_CellGeom13 / 2, halfY = g_CellGeom14 / 2;
    return {{
        // field, through line, start x, start y, step x, step y
        {&R::CellTask, true, g_CellGeom01, g_CellGeom06, g_CellGeom02, 0},
        {&R::LeftStub, false, g_CellGeom07, g_CellGeom06, g_CellGeom08, 0},
        {&R::BoxStub, false, g_CellGeom10, g_CellGeom09, g_CellGeom11, 0},
        {&R::ChannelCross, false, g_CellGeom12, g_CellGeom15, g_CellGeom13, 0},
        {&R::RightEdgeStub, false, g_CellGeom21, g_CellGeom22, g_CellGeom23, 0},
        {&R::ChannelMid, false, g_CellGeom17, g_CellGeom16, 0, g_CellGeom14},
        {&R::TurnUp, false, g_CellGeom12, g_CellGeom15, halfX, -halfY},
        {&R::TopToRight, false, g_CellGeom17, g_CellGeom16, halfX, halfY},
        {&R::TurnDown, false, g_CellGeom12, g_CellGeom15, halfX, halfY},
        {&R::BottomToRight, false, g_CellGeom17, g_CellGeom16 + g_CellGeom14, halfX, -halfY},
        {&R::ChannelLower, false, g_CellGeom18, g_CellGeom19, 0, g_CellGeom20},
        {&R::ChannelUpper, false, g_CellGeom25, g_CellGeom24, 0, g_CellGeom26},
    }};
}

// ---- the box ----

struct BoxPlace {
    double cellX, cellY;   // the cell's top-left corner
    double x0, y0;         // the box's
    double At(double fraction, double corner) const { return Unit(corner + fraction * kCell); }
};

// Example: window cell (2, 3) has its corner at (100, 200) and its box at (105, 215).
BoxPlace PlaceOf(int16_t col, int16_t row)
{
    BoxPlace place;
    place.cellX = (col - 1) * kCell;
    place.cellY = (row - 1) * kCell;
    place.x0 = Unit(place.cellX + g_CellGeom01 * kCell);
    place.y0 = Unit(place.cellY + g_CellGeom03 * kCell);
    return place;
}

void DrawCursorFrame(Surface& surface, int16_t col, int16_t row)
{
    surface.drawWidth = 2;
    // The cursor cell in window coordinates: with firstCol 3 and selCol 5, the frame goes round
    // window column 3.
    bool cursor = col == g_PertSelCol - g_PertFirstCol + 1 && row == g_PertSelRow - g_PertFirstRow + 1;
    if (cursor)
        surface.Line((col - 1) * kCell, (row - 1) * kCell, col * kCell, row * kCell, QBColor(kCursorFrameColour),
                     LineKind::Box);
    surface.drawWidth = 1;
}

bool IsHighlighted(const TaskRecord& task)
{
    // A flag counts only when it holds -1. The mode decides whether Important or Critical is read.
    return g_CriticalPathMode == "important" ? task.Important == -1 : task.Critical == -1;
}

bool IsMilestone(const TaskRecord& task) { return task.DurationDays + task.DurationSlots == 0; }

// Connected edges from the box origin; a milestone has its right-hand corners cut.
void DrawOutline(Surface& surface, const BoxPlace& at, const TaskRecord& task, long colour)
{
    double width = g_CellGeom02 * kCell, height = g_CellGeom04 * kCell;
    struct Step {
        double x, y;
    };
    // With a 70 by 75 box, a milestone runs 59.5 along the top, cuts the corner 10.5 across by 15
    // down, drops 45, cuts back and returns 59.5. Each point is snapped to a millionth.
    const std::vector<Step> box{{width, 0}, {0, height}, {-width, 0}, {0, -height}};
    const std::vector<Step> milestone{{0.85 * width, 0},  {0.15 * width, 0.2 * height},  {0, 0.6 * height},
                                      {-0.15 * width, 0.2 * height}, {-0.85 * width, 0}, {0, -height}};
    surface.currentX = at.x0;
    surface.currentY = at.y0;
    for (const Step& step : IsMilestone(task) ? milestone : box)
        surface.LineTo(Snapped(surface.currentX + step.x), Snapped(surface.currentY + step.y), colour);
}

void DrawCompletionMarks(Surface& surface, const BoxPlace& at, const TaskRecord& task, long colour,
                         const PertTaskTable& table)
{
    int16_t record = table.RecordOfNumber(task.Number);
    if (record < 1) return;
    int16_t percent = table.percentComplete[static_cast<size_t>(record)];
    // A milestone's marks span only its uncut 0.85 of the width, 59.5 units, so the diagonals end
    // at the corners where its cuts begin.
    double width = Snapped((IsMilestone(task) ? 0.85 : 1.0) * g_CellGeom02 * kCell);
    double height = g_CellGeom04 * kCell;
    // Any progress draws the falling diagonal; 100 adds the rising one, making a cross.
    if (percent > 0) surface.Line(at.x0, at.y0, at.x0 + width, at.y0 + height, colour);
    if (percent == kDone) surface.Line(at.x0, at.y0 + height, at.x0 + width, at.y0, colour);
}

void PrintAt(Surface& surface, double x, double y, const std::string& text)
{
    surface.currentX = x;
    surface.currentY = y;
    surface.Print(text, false);
}

// A text wider than its room (a name of wide letters) prints smaller, never across the box's edge.
void PrintWithin(Surface& surface, double x, double y, const std::string& text, double room)
{
    double size = surface.fontSize;
    // Example: a 6-point text 40 units wide in a 31-unit room tries 5.5, then 5, and so on until
    // it fits or reaches 3 points. The size is restored afterwards.
    while (surface.fontSize - kPointStep >= kSmallestPoints && surface.TextWidth(text) > room)
        surface.fontSize -= kPointStep;
    PrintAt(surface, x, y, text);
    surface.fontSize = size;
}

// The largest size from `points` down at which every sample fits the room and a line the pitch.
double FittedPoints(Surface& surface, const std::string& fontName, double points,
                    std::initializer_list<const char*> samples, double pitch)
{
    std::string savedName = surface.fontName;
    double savedSize = surface.fontSize;
    surface.fontName = fontName;
    double fitted = points;
    // Tries points first, then half-point steps down. When nothing down to 3.5 fits, the loop ends
    // at 3 without testing it, and a start below 3.5 is returned untested. Every sample is checked
    // against the half-box room.
    for (; fitted - kPointStep >= kSmallestPoints; fitted -= kPointStep) {
        surface.fontSize = fitted;
        bool fits = surface.TextHeight() <= pitch;
        for (const char* sample : samples) fits = fits && surface.TextWidth(sample) <= kHalfRoom;
        if (fits) break;
    }
    surface.fontName = savedName;
    surface.fontSize = savedSize;
    return fitted;
}

void DrawDividers(Surface& surface, const BoxPlace& at, std::initializer_list<int> rules, int splitTop, int splitBottom,
                  long colour = -1)
{
    double width = g_CellGeom02 * kCell;
    // Rules lie y units below the box top, across its width. The split is the middle divider
    // between splitTop and splitBottom, giving two half-width columns there.
    for (int y : rules) surface.Line(at.x0, at.y0 + y, at.x0 + width, at.y0 + y, colour);
    surface.Line(at.x0 + width / 2, at.y0 + splitTop, at.x0 + width / 2, at.y0 + splitBottom, colour);
}

std::string IdText(const TaskRecord& task, const PertTaskTable& table)
{
    int16_t record = table.RecordOfNumber(task.Number);
    if (record < 1) return "";
    return table.idTexts[static_cast<size_t>(record)].substr(0, kIdLength);
}

// The box always shows days, whatever unit the rest of the program shows.
std::string DurationDaysText(const TaskRecord& task)
{
    return DaysDurationText(task.DurationDays, task.DurationSlots) + "d";
}

// Text columns of a box: left edge and middle divider, plus the inset.
double LeftColumn() { return g_CellGeom01 + g_CellGeom27; }
// Screen example: left is 0.05 + 0.02 = 0.07 and right is 0.05 + 0.35 + 0.02 = 0.42 of the cell.
double RightColumn() { return g_CellGeom01 + g_CellGeom02 / 2 + g_CellGeom27; }

// Text row n of a box (0 the first), at the layout's row pitch.
double TextRowY(const BoxPlace& at, int n) { return at.At(g_CellGeom03 + g_CellGeom29 + n * g_CellGeom05, at.cellY); }

void DrawNameRows(Surface& surface, const BoxPlace& at, const NameRows& name)
{
    double top = g_CellGeom03 + g_CellGeom29;
    PrintWithin(surface, at.At(LeftColumn(), at.cellX), at.At(top, at.cellY), name.first, kFullRoom);
    PrintWithin(surface, at.At(LeftColumn(), at.cellX), at.At(top + g_CellGeom28, at.cellY), name.second, kFullRoom);
}

void DrawSmallFontTexts(Surface& surface, const BoxPlace& at, const TaskRecord& task, const TaskLinksRecord& links,
                        const LinkRouteCellRecord& lane, const PertTaskTable& table, const PertBoxStyle& style)
{
    // Rules at 30, 45 and 60 below the box top stand 2 units above text rows 2, 3 and 4 (47, 62
    // and 77 in the cell on screen). The split divides rows 2 and 3.
    DrawDividers(surface, at, {30, 45, 60}, 30, 60, style.lineColour);
    std::string text = Trim(StrInt(task.Number)) + ") " + Trim(task.Name);
    DrawNameRows(surface, at, SplitBoxName(text, style.nameLimit, task.Name));
    auto rowY = [&](int n) { return TextRowY(at, n); };
    double left = at.At(LeftColumn(), at.cellX), right = at.At(RightColumn(), at.cellX);
    PrintWithin(surface, left, rowY(2), style.idPrefix + IdText(task, table), kHalfRoom);
    PrintWithin(surface, right, rowY(2), "Dur: " + DurationDaysText(task), kHalfRoom);
    PrintWithin(surface, left, rowY(3), "S:" + BoxDateText(task.StartDate), kHalfRoom);
    PrintWithin(surface, right, rowY(3), style.finishPrefix + BoxDateText(task.EndDate), kHalfRoom);
    // "**" marks a cell where a rising link from the lower-left cell could not be drawn.
    std::string hidden = lane.HiddenLinkMark != 0 ? "**" : "";
    PrintWithin(surface, left, rowY(4), "Pred: " + hidden + PredecessorListText(links, table), kFullRoom);
}

void DrawLargeFontTexts(Surface& surface, const BoxPlace& at, const TaskRecord& task, float scale,
                        const PertTaskTable& table)
{
    std::string savedName = surface.fontName;
    double savedSize = surface.fontSize;
    // With no large font named, the surface's own font and size stay in use instead of the fitted
    // large size.
    if (!g_PertFontName.empty()) {
        surface.fontName = g_PertFontName;
        surface.fontSize = table.largeFontPoints;
    }
    // These stay set until the next AssignPertCellGeometry. Box height 0.8 and row pitch 0.19 put
    // rows 2 and 3 at 55 and 74 in the cell, 2 units below rules 38 and 57.
    g_CellGeom04 = 0.8;
    g_CellGeom05 = 0.19;
    // Below a scale of 0.7 the box keeps only its outline; the chart itself passes 1.0.
    if (scale >= kSmallestTextScale) {
        DrawDividers(surface, at, {38, 57}, 38, 76);
        DrawNameRows(surface, at, SplitBoxName(Trim(task.Name), kLargeNameLimit, task.Name));
        double left = at.At(LeftColumn(), at.cellX), right = at.At(RightColumn(), at.cellX);
        double idRow = TextRowY(at, 2), dateRow = TextRowY(at, 3);
        PrintWithin(surface, left, idRow, "# " + IdText(task, table), kHalfRoom);
        PrintWithin(surface, right, idRow, DurationDaysText(task), kHalfRoom);
        PrintWithin(surface, left, dateRow, BoxDateText(task.StartDate), kHalfRoom);
        PrintWithin(surface, right, dateRow, BoxDateText(task.EndDate), kHalfRoom);
    }
    surface.fontName = savedName;
    surface.fontSize = savedSize;
}

bool HasInterlock(const TaskLinksRecord& links)
{
    for (int k = 1; k <= kPredecessorSlots; ++k)
        if (links.Slot[k] > kLastLocalTask) return true;
    return false;
}

void DrawInterlockMark(Surface& surface, const BoxPlace& at, const TaskLinksRecord& links)
{
    if (!HasInterlock(links)) return;
    // Example: in window column 2, the mark's x is Unit(95.5) = 96, just inside the cell before.
    PrintAt(surface, Unit(at.cellX + kInterlockMarkLeft), TextRowY(at, 4), ">L");
}

void DrawBox(Surface& surface, const BoxPlace& at, const TaskRecord& task, const TaskLinksRecord& links,
             const LinkRouteCellRecord& lane, float scale, const PertTaskTable& table, const PertBoxStyle& style)
{
    bool highlighted = IsHighlighted(task);
    long colour = QBColor(highlighted ? kHighlightColour : kPlainColour);
    surface.drawWidth = highlighted ? style.highlightWidth : 1;
    DrawOutline(surface, at, task, colour);
    surface.drawWidth = 1;
    // Completion marks and the large-font layout appear on screen only. Pages always use the small
    // layout with the style's printed prefixes.
    if (style.screenMarks && g_MarkPertCompletion != 0) DrawCompletionMarks(surface, at, task, colour, table);
    if (style.screenMarks && g_PertLargeFonts != 0) DrawLargeFontTexts(surface, at, task, scale, table);
    else DrawSmallFontTexts(surface, at, task, links, lane, table, style);
    DrawInterlockMark(surface, at, links);
}

// The through line of an empty crossed cell and every lane piece set in `lane`.
void DrawLinkPieces(Surface& surface, int16_t col, int16_t row, const LinkRouteCellRecord& lane, long colour)
{
    surface.drawWidth = 1;
    double cellX = (col - 1) * kCell, cellY = (row - 1) * kCell;
    for (const LanePiece& piece : LanePieces()) {
        int16_t value = lane.*piece.field;
        // A piece is drawn only when its field names a task (above 0), and the through line only
        // when CellTask is below 0. A free lane (-1) or an unrouted cell (0) draws nothing.
        if (piece.throughLine ? value >= 0 : value <= 0) continue;
        double x = Unit(cellX + piece.startX * kCell), y = Unit(cellY + piece.startY * kCell);
        surface.Line(x, y, x + Unit(piece.stepX * kCell), y + Unit(piece.stepY * kCell), colour);
    }
}

}  // namespace

// Fields: screen marks, highlight width, line colour, junction lift, text inset, name limit, prefixes.
const PertBoxStyle kScreenBoxStyle{true, 2, -1, 0, kTextClearance / kCell, kSmallNameLimit, "ID: ", "F:"};
// Printed boxes have no cursor, completion marks or large fonts. They use a highlight 10 printer
// dots wide, black lines, a junction raised 0.005 of a cell, a 0.01 inset, 16-character names and
// the "# " and "F: " prefixes.
const PertBoxStyle kPrintedBoxStyle{false, PrinterDotsToPixels(10), 0x000000, 0.005, 0.01, kLargeNameLimit, "# ", "F: "};

int16_t PertTaskTable::RecordOfNumber(int16_t number) const
{
    if (number < 0 || static_cast<size_t>(number) >= recordByNumber.size()) return 0;
    return recordByNumber[static_cast<size_t>(number)];
}

const TaskRecord* PertTaskTable::Task(int16_t record) const
{
    if (record < 1 || static_cast<size_t>(record) >= tasks.size()) return nullptr;
    return &tasks[static_cast<size_t>(record)];
}

PertTaskTable BuildPertTaskTable()
{
    PertTaskTable table;
    size_t count = g_TaskCount > 0 ? static_cast<size_t>(g_TaskCount) : 0;
    table.tasks.assign(count + 1, TaskRecord{});
    table.percentComplete.assign(count + 1, 0);
    // Indexes task numbers 0..200 to records. Numbers outside that range stay unmapped, and with
    // duplicate numbers the first record wins.
    table.recordByNumber.assign(kLastLocalTask + 1, 0);
    for (size_t t = 1; t <= count; ++t) {
        table.tasks[t] = GetTask(g_SubprojectFiles, static_cast<long>(t));
        table.percentComplete[t] = GetPercentComplete(g_SubprojectFiles, static_cast<long>(t));
        int16_t number = table.tasks[t].Number;
        if (number >= 0 && number <= kLastLocalTask && table.recordByNumber[static_cast<size_t>(number)] == 0)
            table.recordByNumber[static_cast<size_t>(number)] = static_cast<int16_t>(t);
    }
    table.idTexts = TaskIdTexts();
    table.idTexts.resize(count + 1);
    return table;
}

void FitPertBoxFonts(Surface& surface, PertTaskTable& table)
{
    // Chart units of a text row, less the clearance above its text.
    constexpr double kSmallPitch = 15 - kTextClearance, kLargePitch = 19 - kTextClearance;
    // Row pitches are 15 - 2 = 13 units for small text and 19 - 2 = 17 for large. The small size
    // is fitted from the surface's own font and stored back on it.
    surface.fontSize = FittedPoints(surface, surface.fontName, surface.fontSize,
                                    {"S:28-May-25", "Dur: 10.25d", "ID: 12.3.45"}, kSmallPitch);
    std::string largeName = g_PertFontName.empty() ? surface.fontName : g_PertFontName;
    // With a large font named, fitting starts at 8 points; otherwise it starts at the small size
    // just fitted, in the surface's font.
    double largePoints = g_PertFontName.empty() ? surface.fontSize : kLargeFontPoints;
    table.largeFontPoints = FittedPoints(surface, largeName, largePoints, {"28-May-25", "10.25d", "# 12.3.45"}, kLargePitch);
}

NameRows SplitBoxName(const std::string& text, size_t limit, const std::string& storedName)
{
    NameRows rows;
    // Example: limit 16 and "12) Pour footing slab": blanks at 3 and 8 lie within the first 16
    // characters, so the rows are "12) Pour " and "footing slab".
    size_t taken = std::min(limit, text.size());
    size_t lastBlank = std::string::npos;
    for (size_t i = 0; i < taken; ++i)
        if (text[i] == ' ') lastBlank = i;
    if (taken == text.size()) {
        rows.first = text;
    } else if (lastBlank != std::string::npos) {
        rows.first = text.substr(0, lastBlank + 1);
        rows.second = text.substr(lastBlank + 1, limit);
    } else {
        // With no blank to break at, FixedText(storedName, 75) is cut into rows of 17 characters
        // in place of text, so the task-number prefix is left out.
        std::string stored = FixedText(storedName, 75);
        rows.first = stored.substr(0, 17);
        rows.second = TrimRight(stored.substr(17, 17));
    }
    return rows;
}

std::string PredecessorListText(const TaskLinksRecord& links, const PertTaskTable& table)
{
    std::string list;
    for (int k = 1; k <= kPredecessorSlots; ++k) {
        int16_t code = links.Slot[k];
        if (code < 1 || code > kLastLocalTask) continue;
        const TaskRecord* predecessor = table.Task(code);
        // The code is looked up as a record in the table; past the table's end, it is read from
        // the file instead.
        int16_t number = predecessor ? predecessor->Number : GetTask(g_SubprojectFiles, code).Number;
        list += StrInt(number) + ",";
    }
    if (!list.empty()) list.pop_back();
    return list;
}

std::string BoxDateText(double date) { return FormatChartDate(date, "DD-MMM-YY"); }

void DrawTaskBox(Surface& surface, int16_t col, int16_t row, const TaskRecord& task, const TaskLinksRecord& links,
                 const LinkRouteCellRecord& lane, float scale, const PertTaskTable& table, const PertBoxStyle& style)
{
    AssignPertCellGeometry(style);
    if (style.screenMarks) DrawCursorFrame(surface, col, row);
    // A box is drawn only where a task stands (CellTask 1 or more). Link pieces are drawn after
    // it, in empty cells as well.
    if (lane.CellTask >= 1) DrawBox(surface, PlaceOf(col, row), task, links, lane, scale, table, style);
    DrawLinkPieces(surface, col, row, lane, style.lineColour);
}

}  // namespace tw
