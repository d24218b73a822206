// The menus of the Timeline window F_Timeline2 as designed: the menu bar, its
// submenus and the three pop-up menus, in one table from which the window's
// model takes its captions and states and the Qt window builds its menus.
// Entry points: TimelineMenuItems, DesignTimelineMenus.
#pragma once

#include <span>

namespace tw {

struct FormState;

enum class TimelineMenuKind {
    Menu,        // a menu of the menu bar
    PopupMenu,   // shown at the pointer, never in the bar
    Submenu,     // an entry that opens a menu
    Entry,
    Separator,
};

struct TimelineMenuItem {
    const char* name;
    const char* parent;   // the menu or submenu it lies in; "" for the bar's menus and the pop-ups
    const char* caption;
    TimelineMenuKind kind;
    bool visible, enabled, checked;   // as designed
};

// Every menu and entry in the order shown, parents before their entries.
std::span<const TimelineMenuItem> TimelineMenuItems();
// Captions and states of every item as designed.
void DesignTimelineMenus(FormState& form);

}  // namespace tw
