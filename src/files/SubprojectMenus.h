// The subproject entries of the main window's "MultiProjects" menu
// (m1_Window1..m1_Window5) and of the Timeline window's "Multiple Projects" menu
// (m3_Window1..m3_Window5): their captions, check marks and states, and the
// five switch commands behind them. Both parent menus stay hidden; the entries
// are kept in step all the same, so that whoever shows them finds them right.
// Entry points: RefreshWindowMenus, SwitchToSubproject1..SwitchToSubproject5,
// RegisterSubprojectMenus.
#pragma once

namespace tw {

// Entry k (2 to 5) of both menus is offered exactly when subproject k exists;
// each entry is captioned with its subproject's stored 20-character name, and
// the current subproject's entry (if it is one of the five) carries the mark.
void RefreshWindowMenus();

// The clicks of entry K of either menu: the edited subproject (with the note
// open in the notes window) goes into the project store, subproject K becomes
// the edited one, and the view showing redraws on its task 1 (charts from
// their first row, column and period). Nothing happens while the command guard
// is held, when K is already the edited subproject, or when there is no K.
void SwitchToSubproject1();
void SwitchToSubproject2();
void SwitchToSubproject3();
void SwitchToSubproject4();
void SwitchToSubproject5();

// Wires the ten entries' clicks to the switch commands.
void RegisterSubprojectMenus();

}  // namespace tw
