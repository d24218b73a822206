// The row-title panel Picture4 left of the Planning View grid: per visible grid
// row i the outline number Label11(i) and the title box Text2(i), which show
// outline row i + g_FirstVisibleRow + 1. A title names all the work of its row;
// typing one into a row without a task creates the row's task, and while a row
// holds exactly one task named like its title the task's name follows the title
// as it is typed (g_LabelEdited on, g_RowLabelTask the task). A title that ends
// in a blank is stored with character 127 in place of that blank, so that the
// blank-padded field keeps it, and shown with the blank again.
// Owns g_RowTitleHasFocus, g_PopupRow, g_RangeFirstRow, g_RangeLastRow.
// Entry points: RefreshOutlineRows, CommitRowText, RegisterRowTitles (the
// handlers of the title boxes, number labels and headers).
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_RowTitleHasFocus;   // -1 once a title box got the focus, 0 when the grid got it
extern int16_t g_PopupRow;           // outline row (from 1) whose number label was right-clicked
extern int32_t g_RangeFirstRow, g_RangeLastRow;   // rows (from 1) marked for a move, shown bold; 0 and 0 none

// A stored row label as it is shown: trimmed, its kept trailing blank a blank again.
std::string ShownRowTitle(const std::string& label);
// Fills the panel for the current scroll position: WBS numbers rebuilt, each
// used row's number and title, nothing below the last used row; a row without
// title or task loses its level.
void RefreshOutlineRows();
// Stores the title typed for grid row `row` (from 0): the box Text2 of that row
// in the Planning View, the TimeLine view's rename box TextT1 in a TimeLine view.
// Creates the row's task when it has none, renames the task that mirrors the title.
void CommitRowText(int16_t row);

// The title box of screen row `box`.
void EnterRowTitle(int box);
void RowTitleKeyDown(int box, int keyCode);
void RowTitleKeyUp(int box, int keyCode);
void ClickRowTitle(int box);
void PressRowNumber(int box, int button);

void RegisterRowTitles();
void ResetRowTitleState();

}  // namespace tw
