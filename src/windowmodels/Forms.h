// The model of every window and its named controls, as logic sets them:
// captions, texts, check marks, enabled and visible states, geometry in twips,
// colours and list contents. Logic writes here and never touches a widget; each
// Qt window mirrors its model after every change (FormChanged) and writes typed
// text back into it. Tests read the model headless.
//
// Controls are keyed by their own name, as the window calls them: "m1_Open",
// "Label9", "Text4(0)", "Picture10(1)". A control that was never set reads as
// enabled, visible, unchecked, empty and at 0,0.
//
// Geometry is in twips from the corner of the control's container (the
// window's client area, or the picture box, frame or tab page it lies in); a
// routine that places a control in a picture box's user scale converts first.
// Events reach logic through windowmodels/Events.h.
#pragma once

#include "windowmodels/Grid.h"

#include <map>
#include <string>
#include <vector>

namespace tw {

struct ControlState {
    std::string caption;             // label, button, menu entry, frame, check box
    std::string text;                // text box, combo box edit part
    std::string toolTip;
    bool enabled = true;
    bool visible = true;
    bool checked = false;            // menu check mark, check box, option button
    int left = 0, top = 0, width = 0, height = 0;   // twips
    long backColor = -1;             // 0x00BBGGRR, -1 = the window's own
    long foreColor = -1;
    long fillColor = -1;             // picture boxes: the colour boxes are filled with
    std::vector<std::string> items;  // list and combo entries; tab control: the tab captions
    int listIndex = -1;
    int value = 0;                   // scroll bars, progress bars; tab control: the current tab (0 first)
    int min = 0, max = 0;
    int largeChange = 0;             // scroll bars: the step of a click beside the thumb; 0 as designed
    int selStart = 0;                // caret of a text box
    int selLength = 0;               // selected characters from selStart
    int maxLength = 0;               // text box: most characters typed; 0 no limit
    bool locked = false;             // text box: shown but not editable
    int alignment = -1;              // text: 0 left, 1 right, 2 centre; -1 as designed
    std::string picture;             // name of the picture shown (icons)
    std::vector<long> itemData;      // list and combo: a number per entry
    std::string fontName;            // "" and 0: the window's font
    double fontSize = 0;             // points
    int fontBold = -1;               // 1 bold, 0 regular, -1 as designed
    int fontItalic = -1;             // 1 italic, 0 upright, -1 as designed
    int mousePointer = 0;            // 0 the window's, 11 the hourglass, other old pointer numbers
    int tabIndex = -1;               // place in the focus order; -1 as designed
    int interval = 0;                // timer: milliseconds between ticks while enabled; 0 stopped
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // line control ends, twips in its container
    bool tabStop = true;             // false: the Tab key passes over the control
    int tabHeight = 360;             // tab control: height of one row of tabs, twips
    int tabsPerRow = 3;              // tab control: tabs side by side before a new row starts
    GridState grid;                  // grid controls
};

struct FormState {
    std::string name;
    std::string caption;
    bool loaded = false;
    bool visible = false;
    bool enabled = true;
    int windowState = 0;             // 0 normal, 1 minimised, 2 maximised
    int mousePointer = 0;            // 0 the arrow, 11 the hourglass
    int left = 0, top = 0, width = 0, height = 0;   // twips
    long backColor = -1;
    bool controlBox = true;          // false: the window offers no Close, and ignores a close request
    // Without Close: where the desktop still puts a close button on the frame, a
    // close request clicks the first of these controls that is shown and enabled
    // (the window's own way out), so the button acts; with none, it is ignored.
    std::vector<std::string> closeControls;
    std::string activeControl;       // the control with the focus
    int focusRequests = 0;           // counts SetFocusTo calls, so the window moves the focus once each
    std::vector<std::string> heldWindows;   // child windows: the callers kept disabled while it shows
    std::map<std::string, ControlState> controls;

    ControlState& operator[](const std::string& control) { return controls[control]; }
    bool Has(const std::string& control) const { return controls.count(control) != 0; }
};

// Window models by name; each window's first reference loads it (hidden) with
// its design-time states (see RegisterFormDesign).
extern std::map<std::string, FormState> g_Forms;
// True once the program has begun to end (ExitProgram): every window closes
// then, even one without Close.
extern bool g_ProgramEnding;

// The model of a window, loaded on first reference; every call tells the window
// half that the window may have changed.
FormState& Form(const std::string& name);
// Read-only look, without loading and without a change notice.
const FormState* FindForm(const std::string& name);
// Unloads a window: its model returns to the design-time states on next use.
void UnloadForm(const std::string& name);
// Drops every window model (tests).
void ResetForms();

// Design-time states of a window's controls, applied when it loads.
using FormDesign = void (*)(FormState&);
void RegisterFormDesign(const std::string& name, FormDesign design);
// Registered designs by window name; filled once by RegisterAllFormDesigns (start/FormDesigns).
extern std::map<std::string, FormDesign> g_FormDesigns;

// A child window shown over its callers: each caller is disabled until the
// child hides through HideChildWindow or is unloaded (closed by its frame), so
// no way of closing the child leaves a caller unusable.
void ShowChildWindow(const std::string& child, const std::vector<std::string>& callers);
// Hides the child and enables the windows it held.
void HideChildWindow(const std::string& child);

// Gives a control the focus (the window moves it when it mirrors the model).
// Like every change made by logic, it raises no GotFocus: logic that relies on
// that event fires it itself.
void SetFocusTo(const std::string& form, const std::string& control);

// The control array element name: ControlName("Text4", 0) == "Text4(0)".
std::string ControlName(const std::string& base, int index);

}  // namespace tw
