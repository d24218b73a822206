// One row per kind of event a window raises: the control it reaches and the
// event as its handler must receive it. The logic tests fire each row at a
// model-only window; the window tests make the user action that raises it on
// the real widgets and must see the same event.
#pragma once

#include "windowmodels/Events.h"

#include <cstdio>
#include <string>

namespace tw::test {

struct EventCase {
    const char* name;
    const char* control;   // "" for the window itself
    ControlEvent event;    // the index comes from the control's name
};

inline ControlEvent Expected(const EventCase& row)
{
    ControlEvent event = row.event;
    std::string base;
    SplitControlName(row.control, base, event.index);
    return event;
}

// Everything a handler can read of an event, in one comparable line.
inline std::string Describe(const ControlEvent& e)
{
    char text[200];
    std::snprintf(text, sizeof text, "kind %d index %d key %d shift %d button %d at %.0f,%.0f value %d mode %d",
                  static_cast<int>(e.kind), e.index, e.keyCode, e.shift, e.button, e.x, e.y, e.value, e.unloadMode);
    return text;
}

// Where the window tests place things: Label1 and the window's free area take
// the mouse 10 by 5 pixels into them (150 by 75 twips); Picture1 is 300 by 100
// pixels with the user scale (0,0)-(100,100).
inline const EventCase kEventCases[] = {
    // name, control, event
    {"ButtonClick", "Command1", {.kind = EventKind::Click}},
    {"MenuEntryClick", "m1_Open", {.kind = EventKind::Click}},
    {"ListDoubleClick", "List1", {.kind = EventKind::DblClick}},
    {"TypedTextChange", "Text1(0)", {.kind = EventKind::Change}},
    {"TextBoxClick", "Text1(1)", {.kind = EventKind::Click}},
    {"EnterKeyDown", "Text1(0)", {.kind = EventKind::KeyDown, .keyCode = kKeyReturn}},
    {"CharacterKeyPress", "Text1(0)", {.kind = EventKind::KeyPress, .keyCode = 'a'}},
    {"ShiftedKeyUp", "Text1(0)", {.kind = EventKind::KeyUp, .keyCode = 'A', .shift = kShiftMask}},
    {"PictureMouseDownInUserScale", "Picture1", {.kind = EventKind::MouseDown, .button = kLeftButton, .x = 50, .y = 25}},
    {"PictureRightMouseUp", "Picture1", {.kind = EventKind::MouseUp, .button = kRightButton, .x = 10, .y = 50}},
    {"PictureKeyDown", "Picture1", {.kind = EventKind::KeyDown, .keyCode = kKeyDown}},
    {"PictureDoubleClick", "Picture1", {.kind = EventKind::DblClick}},
    {"LabelMouseMoveInTwips", "Label1", {.kind = EventKind::MouseMove, .x = 150, .y = 75}},
    {"WindowMouseMove", "", {.kind = EventKind::MouseMove, .x = 150, .y = 75}},
    {"TabGivesFocus", "Text1(1)", {.kind = EventKind::GotFocus}},
    {"TabTakesFocus", "Text1(0)", {.kind = EventKind::LostFocus}},
    {"ScrollBarStep", "VScroll1", {.kind = EventKind::Change, .value = 4}},
    {"ScrollBarDrag", "VScroll1", {.kind = EventKind::Scroll, .value = 7}},
    {"TimerTick", "Timer1", {.kind = EventKind::Timer}},
    {"GridLeaveCell", "MSFlexGrid1", {.kind = EventKind::LeaveCell}},
    {"GridEnterCell", "MSFlexGrid1", {.kind = EventKind::EnterCell}},
    {"GridRowColChange", "MSFlexGrid1", {.kind = EventKind::RowColChange}},
    {"GridScroll", "MSFlexGrid1", {.kind = EventKind::Scroll, .value = 5}},
    {"ListSelection", "List1", {.kind = EventKind::Click}},
    {"ComboSelection", "Combo1", {.kind = EventKind::Click}},
    {"CheckBoxClick", "Check1", {.kind = EventKind::Click}},
    {"OptionButtonClick", "Option1(1)", {.kind = EventKind::Click}},
    {"TabControlClick", "SSTab1", {.kind = EventKind::Click, .value = 0}},
    {"WindowResize", "", {.kind = EventKind::Resize}},
    {"WindowQueryUnload", "", {.kind = EventKind::QueryUnload, .unloadMode = kUnloadByUser}},
    {"WindowUnload", "", {.kind = EventKind::Unload, .unloadMode = kUnloadByUser}},
};

}  // namespace tw::test
