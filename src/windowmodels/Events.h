// Events of the windows and their controls, as logic receives them. Logic
// registers one handler per window, control and event kind; the Qt window
// forwards every user action to FireEvent by control name, and a test fires the
// same event at the model headless. Handlers run synchronously, in the order
// the events are fired, and may fire further events (a grid whose current cell
// is set by a handler raises its own EnterCell inside it).
//
// A handler registered for a control array ("Text4") serves every element that
// has no handler of its own: FireEvent(kMainForm, "Text4(2)", e) runs it with
// e.index == 2. Events of the window itself use the control name "".
//
// Logic that sets a control and relies on the event the control raised for it
// in the old toolkit (Change of a text box, Click of a list) fires it itself.
#pragma once

#include "app/WindowNames.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace tw {

enum class EventKind {
    Click, DblClick, Change,
    KeyDown, KeyUp, KeyPress,
    MouseDown, MouseMove, MouseUp,
    GotFocus, LostFocus,
    Scroll,                                   // scroll bars and grids: the thumb moved
    Timer,                                    // a timer control's interval passed
    LeaveCell, EnterCell, RowColChange,       // grids: the current cell changed
    Load, Activate, Resize, QueryUnload, Unload,   // the window itself (control "")
};

// Shift mask of key and mouse events.
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Mouse buttons.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Key codes of KeyDown and KeyUp; letters and digits are their upper-case
// character codes ('A' = 65, '0' = 48).
enum KeyCode : int {
    kKeyBack = 8, kKeyTab = 9, kKeyReturn = 13, kKeyShift = 16, kKeyControl = 17, kKeyMenu = 18,
    kKeyEscape = 27, kKeySpace = 32, kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36,
    kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyInsert = 45, kKeyDelete = 46,
    kKeyNumpad0 = 96, kKeyMultiply = 106, kKeyAdd = 107, kKeySubtract = 109, kKeyDecimal = 110,
    kKeyDivide = 111, kKeyF1 = 112, kKeyF2 = 113, kKeyF3 = 114, kKeyF4 = 115, kKeyF5 = 116,
    kKeyF6 = 117, kKeyF7 = 118, kKeyF8 = 119, kKeyF9 = 120, kKeyF10 = 121, kKeyF11 = 122, kKeyF12 = 123,
};

// Why a window is being closed (QueryUnload, Unload).
enum UnloadMode : int { kUnloadByUser = 0, kUnloadByCode = 1, kUnloadByProgramEnd = 2 };

struct ControlEvent {
    EventKind kind = EventKind::Click;
    int index = -1;        // element of a control array ("Text4(2)" gives 2); -1 for a single control
    // KeyDown/KeyUp: the key code; KeyPress: the typed character (a Windows-1252
    // byte). A KeyDown handler sets it to 0 to keep the key from the control
    // (an arrow moves no caret or cell, Tab moves no focus), though a key that
    // types a character still raises KeyPress and types it. A KeyPress handler
    // sets it to 0 to swallow the character, or to another character to type
    // that one instead.
    int keyCode = 0;
    int shift = 0;         // ShiftMask bits
    int button = 0;        // MouseButton bits
    double x = 0, y = 0;   // picture boxes: their user scale; other controls: twips from their corner
    int value = 0;         // Scroll: the new value; Click of a tab control: the tab left
    int unloadMode = kUnloadByUser;   // QueryUnload, Unload
    bool cancel = false;   // QueryUnload, Unload: a handler sets it to keep the window
};

using EventHandler = std::function<void(ControlEvent&)>;
using EventHandlerKey = std::tuple<std::string, std::string, EventKind>;   // form, control, kind

// The handlers by window, control and kind: wiring registered once with the
// window designs (RegisterAllFormDesigns), not program state.
extern std::map<EventHandlerKey, EventHandler> g_EventHandlers;

// Registers (or, with an empty handler, removes) the handler of an event.
void SetEventHandler(const std::string& form, const std::string& control, EventKind kind, EventHandler handler);
bool HasEventHandler(const std::string& form, const std::string& control, EventKind kind);
// Runs the event's handler; false when none is registered. The event's index is
// taken from the control's name.
bool FireEvent(const std::string& form, const std::string& control, ControlEvent& event);
bool FireEvent(const std::string& form, const std::string& control, EventKind kind);
// Ctrl+S of a control (or, with "", of the window) runs save with the S's
// KeyDown as it goes
// down with Ctrl alone held: by the S's release a quick chord has often let
// Ctrl go. Wraps the KeyDown and KeyUp handlers registered so far, so call it
// after them; every other key still reaches them, and the S's release with
// Ctrl held saves nothing more.
void SetSaveKey(const std::string& form, const std::string& control, EventHandler save);
// Drops every handler (tests that register their own).
void ClearEventHandlers();

// The array base and element of a control name: "Text4(2)" gives "Text4" and 2;
// a plain name gives itself and -1.
void SplitControlName(const std::string& control, std::string& base, int& index);

}  // namespace tw
