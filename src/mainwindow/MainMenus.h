// The menus of the main window F_MAIN1: the menu tree as designed (one table,
// from which the model takes its captions and states and the Qt window builds
// its menus), and the commands of the File, Edit, View, Reports and Help menus,
// of the hidden Save and Print entries that the toolbar and Ctrl+S run, and of
// the row titles' pop-up menu m1_Popup1. The Options menu's commands are in
// OptionsMenu.h. The menu handlers take no busy guard.
// Entry points: MainMenuItems, DesignMainMenus, RegisterMainMenus and the
// commands below.
#pragma once

#include <cstdint>
#include <span>

namespace tw {

struct FormState;

enum class MenuItemKind : uint8_t {
    Menu,        // a menu of the menu bar
    PopupMenu,   // a menu shown at the pointer, never in the bar
    Submenu,     // an entry that opens a menu
    Entry,
    Separator,
};

struct MainMenuItem {
    const char* name;     // "" for a separator that nothing names
    const char* parent;   // the menu or submenu it lies in; "" for the bar's menus
    const char* caption;
    MenuItemKind kind;
    bool visible, enabled, checked;   // as designed, before start-up and the preferences set them
};

// Every menu and entry of the window in the order shown, parents before their entries.
std::span<const MainMenuItem> MainMenuItems();
// Captions and states of every item as designed.
void DesignMainMenus(FormState& form);

// "Return to Project Summaries" (fromToolbar false) and the toolbar's "TOP"
// (true, which also leaves the project list's own timeline): back to the project
// list on a real subproject, with the Planning View next time.
void LeaveMainWindowForProjectList(bool fromToolbar);
// View > TimeLine > "Tasks", "Resources Summary", "Resources - By Task" (mode
// "tasks", "resources", "resourcesbytask"): the content mode, then the TimeLine
// in the last scale used, inside the main window for the project list or in the
// Timeline window for a subproject.
void ShowTimeLineContent(const char* mode);
// The hidden Print entry M1_PrintPrinter: the print dialog of the current view.
void PrintCurrentView();
// Help entries: "Help", "QUICK_START" or "FAQ".
void ShowHelpEntry(const char* document);
// Pop-up of a row's outline number (g_PopupRow): mark the block that starts
// there, clear the mark, or move the marked block above that row.
void SelectRowsToMove();
void DeselectRowsToMove();
void MoveSelectedRowsHere();

void RegisterMainMenus();

}  // namespace tw
