/*
 * Turns Qt key events, modifier flags and mouse buttons into the integer codes and masks of
 * windowmodels/Events.h. KeyCodeOf looks in the numeric-pad table first when the event carries the
 * keypad modifier, then in the general table, then works codes out for digit, letter and
 * function-key ranges. KeyCharOf instead gives the byte a key types. Both tables are searched in
 * order, so the first matching entry wins.
 */
#include "platform/qt/KeyCodes.h"

#include "windowmodels/Events.h"
#include "platform/qt/Text.h"

#include <QKeyEvent>

namespace tw {

namespace {

struct KeyPair {
    int qtKey;
    int code;
};

// Keys whose code is not their character.
constexpr KeyPair kKeyCodes[] = {
    // Qt key, key code
    {Qt::Key_Backspace, kKeyBack},   {Qt::Key_Tab, kKeyTab},         {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Return, kKeyReturn},    {Qt::Key_Enter, kKeyReturn},    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl},  {Qt::Key_Alt, kKeyMenu},        {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},      {Qt::Key_PageUp, kKeyPageUp},   {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_End, kKeyEnd},          {Qt::Key_Home, kKeyHome},       {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},            {Qt::Key_Right, kKeyRight},     {Qt::Key_Down, kKeyDown},
    {Qt::Key_Insert, kKeyInsert},    {Qt::Key_Delete, kKeyDelete},   {Qt::Key_Plus, 187},
    {Qt::Key_Equal, 187},            {Qt::Key_Comma, 188},           {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},           {Qt::Key_Greater, 190},         {Qt::Key_Less, 188},
    {Qt::Key_Slash, 191},            {Qt::Key_Semicolon, 186},       {Qt::Key_Colon, 186},
};

// Keys of the numeric pad.
constexpr KeyPair kKeypadCodes[] = {
    {Qt::Key_Asterisk, kKeyMultiply}, {Qt::Key_Plus, kKeyAdd},      {Qt::Key_Minus, kKeySubtract},
    {Qt::Key_Period, kKeyDecimal},    {Qt::Key_Slash, kKeyDivide},
};

}  // namespace

int KeyCodeOf(const QKeyEvent* event)
{
    int key = event->key();
    // The keypad modifier tells apart keys Qt reports with one value: Key_Plus from the pad gives
    // kKeyAdd, from the main keyboard it falls through to the general table.
    bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (keypad) {
        for (const KeyPair& pair : kKeypadCodes)
            if (pair.qtKey == key) return pair.code;
        // Pad digits count up from kKeyNumpad0: pad 7 gives kKeyNumpad0 + 7. Other pad keys, such
        // as Enter, fall through to the general table.
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return kKeyNumpad0 + (key - Qt::Key_0);
    }
    for (const KeyPair& pair : kKeyCodes)
        if (pair.qtKey == key) return pair.code;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    // Qt gives a letter key one value whatever the shift state, so 'a' and 'A' both give 'A'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    // F5 gives kKeyF1 + 4; F13 and above fall to the 0 below.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kKeyF1 + (key - Qt::Key_F1);
    return 0;
}

int KeyCharOf(const QKeyEvent* event)
{
    switch (event->key()) {
    // These keys give their control codes whatever text Qt attached to them.
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Tab: return kKeyTab;
    default: break;
    }
    QString text = event->text();
    // Empty text, as from a bare modifier, or text of several characters types nothing.
    if (text.size() != 1) return 0;
    std::string byte = FromQString(text);
    // A character that does not come out as one byte gives 0; the cast keeps bytes above 127
    // positive, so 0xE9 gives 233, not -23.
    return byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : 0;
}

// Only Shift, Control and Alt set bits; other modifiers, such as the keypad one, are dropped.
int ShiftMaskOf(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= kShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= kCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= kAltMask;
    return mask;
}

int ButtonMaskOf(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= kLeftButton;
    if (buttons & Qt::RightButton) mask |= kRightButton;
    if (buttons & Qt::MiddleButton) mask |= kMiddleButton;
    return mask;
}

}  // namespace tw
