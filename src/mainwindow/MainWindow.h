// The life cycle of the main window F_MAIN1, the detail window of one
// subproject: loaded hidden at start-up, shown and hidden by the project list,
// never closed by the user (it offers no Close). Its own events: Load, Resize
// with the display size class and the minimum size, Ctrl+S, the mouse over the
// bare window, Unload and the tooltip timer Timer2.
// Owns g_MainWindowReady, g_TooltipTicks, g_TooltipItem. Entry point:
// RegisterMainWindow (design and event handlers).
#pragma once

#include <cstdint>

namespace tw {

extern bool g_MainWindowReady;   // false until start-up has prepared the windows; Resize waits for it
extern int16_t g_TooltipTicks;   // 200-millisecond ticks since the tooltip was armed
extern int16_t g_TooltipItem;    // control-array item whose tooltip is armed, -1 none

constexpr int kMinMainWidth = 9600;    // twips: the smallest normal window
constexpr int kMinMainHeight = 7200;

// The display size class of a normal window of outer height h, and of a
// maximised window on a screen of height h (twips). A height exactly on a band
// edge belongs to the smaller class.
int16_t SizeClassOfWindowHeight(int height);
int16_t SizeClassOfScreenHeight(int height);

void LoadMainWindow();
void ResizeMainWindow();
void TickTooltipTimer();
// A pointer movement over a tooltip item (the toolbar and the info bar place
// Text1 and set its text first): restarts the count unless the tip of the
// same item has been shown already.
void ArmTooltipTimer(int16_t item);

void RegisterMainWindow();
void ResetMainWindowState();

}  // namespace tw
