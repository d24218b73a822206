// The subproject choice window F_Export and the names of its controls, named
// once here for what they do; the window and its logic use these constants.
#pragma once

namespace tw {

constexpr const char* kExportForm = "F_Export";
constexpr const char* kChoiceLabel = "Label1";           // what the ticks are for: export or delete
constexpr const char* kSubprojectBox = "Check1";         // array 0..4: subprojects 1 to 5, top to bottom
constexpr const char* kChoiceButton = "Command1";        // array 0..1: Continue, Cancel
constexpr const char* kContinueButton = "Command1(0)";
constexpr const char* kCancelButton = "Command1(1)";

constexpr int kSubprojectBoxes = 5;

enum ChoiceButton : int { kContinueIndex = 0, kCancelIndex = 1 };

}  // namespace tw
