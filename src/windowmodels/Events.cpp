/*
 * Keeps the table of event handlers keyed by window, control and kind. SetEventHandler fills or
 * empties it. FireEvent first looks up the exact control name, then, for an array element, its
 * base name. SplitControlName parses the element index out of a name, and SetSaveKey wraps the key
 * handlers already registered with a Ctrl+S check.
 */
#include "windowmodels/Events.h"

namespace tw {

namespace {

// Exact lookup only; the array-base fallback is left to HasEventHandler and FireEvent.
const EventHandler* FindHandler(const std::string& form, const std::string& control, EventKind kind)
{
    auto it = g_EventHandlers.find({form, control, kind});
    return it == g_EventHandlers.end() ? nullptr : &it->second;
}

}  // namespace

std::map<EventHandlerKey, EventHandler> g_EventHandlers;

void SplitControlName(const std::string& control, std::string& base, int& index)
{
    base = control;
    index = -1;
    // Example: "Text4(2)" has its "(" at 5, so the digits are substr(6, 8 - 5 - 2) = "2", giving
    // base "Text4" and index 2. A name starting with "(" stays whole.
    if (control.size() < 3 || control.back() != ')') return;
    auto open = control.rfind('(');
    if (open == std::string::npos || open == 0) return;
    std::string digits = control.substr(open + 1, control.size() - open - 2);
    // At most six digits, so std::stoi cannot overflow; empty or non-digit contents leave the name
    // unsplit with index -1.
    if (digits.empty() || digits.size() > 6) return;
    for (char c : digits)
        if (c < '0' || c > '9') return;
    base = control.substr(0, open);
    index = std::stoi(digits);
}

void SetEventHandler(const std::string& form, const std::string& control, EventKind kind, EventHandler handler)
{
    // An empty handler erases the entry rather than storing an empty function.
    if (handler) g_EventHandlers[{form, control, kind}] = std::move(handler);
    else g_EventHandlers.erase({form, control, kind});
}

bool HasEventHandler(const std::string& form, const std::string& control, EventKind kind)
{
    if (FindHandler(form, control, kind)) return true;
    std::string base;
    int index;
    SplitControlName(control, base, index);
    return index >= 0 && FindHandler(form, base, kind);
}

void SetSaveKey(const std::string& form, const std::string& control, EventHandler save)
{
    // Only Ctrl exactly: Ctrl+Shift+S does not match and reaches the wrapped handlers.
    auto isChord = [](const ControlEvent& e) { return e.keyCode == 'S' && e.shift == kCtrlMask; };
    const EventHandler* found = FindHandler(form, control, EventKind::KeyDown);
    // Copied before SetEventHandler overwrites this map entry; without the copy the wrapper would
    // call itself.
    EventHandler down = found ? *found : EventHandler();
    SetEventHandler(form, control, EventKind::KeyDown, [down, save, isChord](ControlEvent& e) {
        if (isChord(e)) return save(e);
        if (down) down(e);
    });
    found = FindHandler(form, control, EventKind::KeyUp);
    // Without a KeyUp handler there is nothing to wrap, and the S's release does nothing.
    if (!found) return;
    SetEventHandler(form, control, EventKind::KeyUp, [up = *found, isChord](ControlEvent& e) {
        if (!isChord(e)) up(e);
    });
}

bool FireEvent(const std::string& form, const std::string& control, ControlEvent& event)
{
    std::string base;
    SplitControlName(control, base, event.index);
    const EventHandler* handler = FindHandler(form, control, event.kind);
    // The array-base handler is tried only when the control name carried a valid element index.
    if (!handler && event.index >= 0) handler = FindHandler(form, base, event.kind);
    if (!handler) return false;
    EventHandler run = *handler;   // a handler may replace handlers while it runs
    run(event);
    return true;
}

bool FireEvent(const std::string& form, const std::string& control, EventKind kind)
{
    ControlEvent event;
    event.kind = kind;
    return FireEvent(form, control, event);
}

void ClearEventHandlers() { g_EventHandlers.clear(); }

}  // namespace tw
