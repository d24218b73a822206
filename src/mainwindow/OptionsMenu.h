// The Options menu of the main window: each entry sets one program-wide option
// (app/Options.h), whose check marks in F_MAIN1, F_Summary and F_Timeline2
// follow it (ShowOptionChecks), and most write the whole preferences file at
// once. Some recalculate the schedule or redraw what the option changes.
// Entry points: the commands below and RegisterOptionsMenu.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// "Dollars", "Euro", "Pounds", "None" (choice "dollars", "euro", "pounds", "none").
void ChooseCurrency(const std::string& choice);
// "Select A Character ": the currency character box, with the main window disabled.
void OpenCurrencyCharacterChoice();
// "Currency Symbol Before Value" (true) or "... After Value" (false).
void PlaceCurrencySymbol(bool before);
// "Normal Calculation", "Mark All Critical", "Mark All Non-Critical" (mode
// "normal", "allcritical", "noncritical"); under the busy guard.
void ChooseCriticalPathMode(const std::string& mode);
// "Indicate Important Tasks": on, or back to the normal calculation.
void ToggleImportantTasks();
// "Resource Leveling": refused while any task of any subproject is ALAP.
void ToggleResourceLevelling();
void ToggleAsapAlapBar();
void ToggleHintBar();
void ToggleAutoReposition();
void ToggleFileInUseMark();
// A flag of the TimeLine labels, the completion marks or the printed outline;
// redraws the view that shows it.
void ToggleDisplayOption(int16_t& option);
// Info Box pairs: choosing an unchecked entry of a pair clears the other.
void ChooseInfoBoxItem(int16_t& chosen, int16_t& other);

void RegisterOptionsMenu();

}  // namespace tw
