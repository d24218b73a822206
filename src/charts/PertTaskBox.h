// One cell of the PERT chart: the cursor frame, the task box with its texts and
// the link pieces that the link routing laid through the cell. The chart view
// calls DrawTaskBox for every visible cell; picture pages of the chart call it
// for every cell of a page. A cell is 100 by 100 chart units; window cell
// (col, row), both from 1, has its top-left corner at ((col-1)*100, (row-1)*100).
// The box spans x 5..75 and y 15..90 of its cell, the link channel runs at x 85.
//
// The texts of the boxes come from a PertTaskTable, built once per redraw, so
// that a redraw reads every task's records once and not once per cell and per
// predecessor. Entry points: BuildPertTaskTable, FitPertBoxFonts, DrawTaskBox.
#pragma once

#include "store/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class Surface;
struct LinkRouteCellRecord;

// What the boxes show of the tasks of the edited subproject, by record number.
struct PertTaskTable {
    std::vector<TaskRecord> tasks;          // 1..count (entry 0 unused)
    std::vector<int16_t> percentComplete;   // 1..count
    std::vector<std::string> idTexts;       // 1..count: TaskIdText
    std::vector<int16_t> recordByNumber;    // display number -> first record with it, 0 none
    double largeFontPoints = 8;              // the large-font layout's size, fitted to the cells


    int16_t RecordOfNumber(int16_t number) const;
    const TaskRecord* Task(int16_t record) const;
};

PertTaskTable BuildPertTaskTable();

// Fits the box texts to the cells as this surface shows them: the surface's
// own font (the small-font layout, titles and marks) and the table's large
// font take the largest size, up to the one they have, at which the date,
// duration and number rows fit their half of a box and a text row its pitch.
void FitPertBoxFonts(Surface& surface, PertTaskTable& table);

// The two name rows of a box: the text T split at the last blank within the
// first `limit` characters; a text without such a blank shows characters 1..17
// and 18..34 of the stored (blank-padded) name instead.
struct NameRows {
    std::string first, second;
};
NameRows SplitBoxName(const std::string& text, size_t limit, const std::string& storedName);

// " 3, 7": the display numbers of the task's predecessors in this subproject.
std::string PredecessorListText(const TaskLinksRecord& links, const PertTaskTable& table);

// A date as dd-mmm-yy ("05-Mar-25").
std::string BoxDateText(double date);

// What sets the printed box apart from the screen's: one record per surface,
// read by the one box painter, so that paper and screen never drift apart.
struct PertBoxStyle {
    bool screenMarks;          // the cursor frame, completion marks and the large-font layout
    int highlightWidth;        // pixels of a highlighted outline
    long lineColour;           // dividers, through line and link pieces; -1: the surface's fore colour
    double junctionLift;       // the junction's top corner (g_CellGeom16) raised by this fraction of a cell
    double textInset;          // g_CellGeom27 and g_CellGeom29, fraction of a cell
    size_t nameLimit;          // characters of a name row
    const char* idPrefix;      // before the display number
    const char* finishPrefix;  // before the finish date
};
extern const PertBoxStyle kScreenBoxStyle;
// The printer's box: a highlight ten printer dots wide, black lines, one layout.
extern const PertBoxStyle kPrintedBoxStyle;

// Draws window cell (col, row): the frame when it is the cursor cell, the box of
// `task` when lane.CellTask names one, and the lane pieces. scale below 0.7
// leaves out the texts of the large-font layout (small picture pages).
void DrawTaskBox(Surface& surface, int16_t col, int16_t row, const TaskRecord& task, const TaskLinksRecord& links,
                 const LinkRouteCellRecord& lane, float scale, const PertTaskTable& table,
                 const PertBoxStyle& style = kScreenBoxStyle);

}  // namespace tw
