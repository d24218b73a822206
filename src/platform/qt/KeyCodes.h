// Qt's keys, modifiers and buttons in the numbers the windows' handlers use
// (windowmodels/Events.h).
#pragma once

#include <Qt>

class QKeyEvent;

namespace tw {

// The key code of a key event (kKeyReturn, 'A', kKeyF1 ...); 0 for keys without one.
int KeyCodeOf(const QKeyEvent* event);
// The character a key types, as a Windows-1252 byte; 0 when it types none.
int KeyCharOf(const QKeyEvent* event);
int ShiftMaskOf(Qt::KeyboardModifiers modifiers);
int ButtonMaskOf(Qt::MouseButtons buttons);

}  // namespace tw
