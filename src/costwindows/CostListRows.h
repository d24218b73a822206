// What the two cost dialogs (ProjectResourcesDialog, TaskCostsDialog) share:
// the fixed-width rows of their lists, built in a row of blanks, and the
// fixed-pitch font those lists and boxes need for the columns to line up.
// Entry points: PutTextAt, PutTextEndingAt, UseListFont.
#pragma once

#include <span>
#include <string>

namespace tw {

struct FormState;

// Writes text into the row from column `column` (1-based); what falls outside the row is dropped.
void PutTextAt(std::string& row, const std::string& text, int column);
// Writes text into the row so that its last character stands in column `lastColumn` (1-based).
void PutTextEndingAt(std::string& row, const std::string& text, int lastColumn);
// Courier 9.75 for each named control of the window.
void UseListFont(FormState& form, std::span<const char* const> controls);

}  // namespace tw
