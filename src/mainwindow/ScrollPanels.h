// The main window's home-made scroll panels: a vertical panel Picture14 and a
// horizontal panel Picture16, each a track with an end button at either end
// (Command2(0), Command2(1); Command10(0), Command10(1)), an arrow picture over
// each end button (Picture15(i), Picture17(i)) and a square thumb between them
// (Command2(2), Command10(2)). A panel lies over a hidden standard scroll bar
// (VScroll1, HScroll1), which keeps its place and its range (Max).
//
// The thumb's position is the panel's state: every gesture moves the thumb, and
// the scroll step turns its offset into a value from 1 that scrolls the Planning
// View grid, the PERT chart or the Gantt chart, moving the view's first row or
// column and its cursor together. Other views hide the panels.
// Owns g_VScrollDragging, g_HScrollDragging, g_VScrollGrabY, g_HScrollGrabX,
// g_VScrollPageStep, g_HScrollPageStep, g_VScrollArrowStep, g_HScrollArrowStep.
// Entry points: the two Init routines, the two ScrollOutline steps, the gestures
// and RegisterScrollPanels (their handlers on F_MAIN1).
#pragma once

#include <cstdint>

namespace tw {

enum class ScrollAxis { Vertical, Horizontal };

// A panel along its length, in twips.
struct ScrollPanelGeometry {
    int length = 0;        // the track's length
    int thumb = 0;         // side of the square end buttons and thumb
    int thumbOffset = 0;   // the thumb's leading edge (Top or Left)
    int max = 0;           // the range bar's Max
};

extern int16_t g_VScrollDragging, g_HScrollDragging;   // -1 while a thumb is being dragged
extern int g_VScrollGrabY, g_HScrollGrabX;              // the pointer within the thumb when its drag began, twips
extern float g_VScrollPageStep, g_HScrollPageStep;     // percent of the track a track click moves the thumb (10)
extern float g_VScrollArrowStep, g_HScrollArrowStep;   // percent of the thumb's travel an arrow click moves it

ScrollPanelGeometry ReadScrollPanel(ScrollAxis axis);
// Int((thumbOffset - thumb) / (length - 2 thumb) * max), raised to at least 1:
// 1 with the thumb at the start, below max at the far end (unless max is 1). A
// track no longer than two buttons leaves the thumb no travel and gives 1.
int16_t ScrollPanelValue(const ScrollPanelGeometry& panel);

// Lay a panel over its range bar and put its thumb back at the start; both show both panels.
void InitVerticalScrollPanel();
void InitHorizontalScrollPanel();
// Apply the panel's position to the current view.
void ScrollOutlineVertical();
void ScrollOutlineHorizontal();
void ShowScrollPanels();
// Puts the thumb where the scroll step reads `value` (1 .. the range bar's Max) back.
void PlaceScrollThumb(ScrollAxis axis, int value);
void HideScrollPanels();
// The range bars' maxima from the columns and rows in use (recounted first), minimum 1.
void SetPlanningScrollRanges();
void SetPertScrollRanges();

// Gestures; positions in twips along the panel. Only a release scrolls the view.
void BeginScrollThumbDrag(ScrollAxis axis, double pointerInThumb);
void DragScrollThumb(ScrollAxis axis, double pointerInThumb);
void EndScrollThumbDrag(ScrollAxis axis);
// A click in the track moves the thumb towards the pointer by a tenth of the track.
void ClickScrollTrack(ScrollAxis axis, double pointerInTrack);
// Pressing an arrow makes its step one unit of the range; releasing moves the thumb
// back (arrow 0) or forward (arrow 1) by that step.
void PressScrollArrow(ScrollAxis axis);
void ClickScrollArrow(ScrollAxis axis, int arrow);

// The gestures' handlers on F_MAIN1's thumbs, tracks, arrows and range bars.
void RegisterScrollPanels();
void ResetScrollPanelState();

}  // namespace tw
