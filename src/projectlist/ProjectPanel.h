// The selected project's panel of F_Summary: the four field labels (edited in
// place for all projects at once), the field values and comments, the
// Important flag, the percent complete and the schedule boxes, whose clicks
// open the pickers or show why a box cannot be edited. Owns g_FieldLabelsEditing.
// Entry points: the handlers below, wired by RegisterProjectListWindow.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_FieldLabelsEditing;   // -1 from a label click until the label editing ends

// A label clicked: all four label editors show, the focus in the one clicked.
void BeginLabelEditing(int index);
// The editors hide and the labels take their texts, which are stored.
void EndLabelEditing();
void LabelEditorKeyUp(int index, int keyCode);
void FieldValueGotFocus(int index);
void FieldValueKeyUp(int index, int keyCode, int shift);
void CommentsKeyUp(int keyCode, int shift);
// Toggles the Important flag of task 1 and of the project's summary record.
void ToggleProjectImportant();
void PercentGotFocus();
// A percent complete picked from the list, or typed and ended with Enter: the
// number rounded half to even and kept within 0..100 goes to task 1, and the
// project is marked changed.
void PercentPicked();
void PercentKeyUp(int keyCode, int shift);
void PercentCaptionKeyUp();
// The schedule boxes Text6, Text9, Text7, Text8, Text10.
void ScheduleBoxKeyDown(const std::string& box, int keyCode, int shift);
void ScheduleBoxMouseDown(const std::string& box);

}  // namespace tw
