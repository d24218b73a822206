// The project list window F_Summary as the user works it: its life cycle (load,
// resize, the exit road), selecting a project with the mouse, typing titles in
// the in-place title box, keeping that box over its row while the list
// scrolls, Ctrl+S and the hint texts. Entry points: the handlers below, which
// RegisterProjectListWindow (ProjectListDesign.h) wires to the window's events.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The load steps that follow the design: size and place, the Tab order of the
// field values and comments, the translation and the frames' captions.
void LoadSummaryForm();
// Resize: the maximised state is remembered, the window laid out and refreshed.
void SummaryFormResized();
// Closing the window (or the main window by its close box): the save question
// when the project changed, else the question whether to exit. False when the window stays open (Cancel, No, or a
// save that failed); otherwise the program has ended.
bool CloseSummaryForm();
// MouseUp on the list: the project of the grid's current row becomes the
// selected one, after the shown data of the old one is stored.
void SelectProjectAtGridRow();
// KeyUp in the title box: the title is stored on every key; Enter and Down
// select the next row, Up the row above; Ctrl+S saves.
void TitleBoxKeyUp(int keyCode, int shift);
// A character typed while the list grid has the focus (after a click on a row's
// number, or before a selection's move of the focus reached the window) goes on
// in the title box over the current row: no keystroke is lost.
void TypeIntoTitleBox(int character);
// Double click in the title box: the selected project in the Timeline window.
void OpenDetailSchedule();
// Scroll of the list: the title box follows its row, or hides when the row is
// scrolled out of sight.
void KeepTitleBoxOverRow();
// Ctrl+S (key 83 with Ctrl alone) typed in a control: saves the project and
// gives the focus back to that control. Nothing while a command is busy. True
// when the key was Ctrl+S.
bool SaveOnCtrlS(int keyCode, int shift, const std::string& focusControl);
// KeyUp that reached the window itself (a control without Ctrl+S of its own):
// Ctrl+S saves and the focus goes to the title box.
void SummaryFormKeyUp(int keyCode, int shift, const std::string& activeControl);
// The hint text of a control the mouse moves over, in the hint bar.
void ShowControlHint(const std::string& control);
// The project list's globals back to their start (InitializeGlobals).
void ResetProjectListState();

}  // namespace tw
