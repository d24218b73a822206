// The calendar window F_Calendar as the date picker: the user picks one day of
// the month grid for a start or end date of a task or of a project, and "Select
// Date" stores it in the field that the caller key g_CallerForm names, through
// the task info bar of F_MAIN1 where the field has an edit road there. Owns
// g_PickedDate. Entry points: SelectPickedDate and CancelDatePick (the buttons
// Command2(2) and Command2(1) inside CalendarButtonClick), DatePickerCaption and
// PlaceDatePicker (for ShowDatePicker), RescheduleAfterPickedEnd.
//
// Caller keys, compared in lower case: "f_summarystartdate" and
// "f_summaryenddate" (the selected project of the project list),
// "f_summarytimelinestartdate" and "f_summarytimelineenddate" (a project bar of
// the project list's TimeLine view in the main window), "f_main1enddate" (the
// current task's end); any other key is the current task's start.
#pragma once

#include <string>

namespace tw {

extern double g_PickedDate;   // the date the picker opens on; Select Date puts the picked cell's date here

// "Select As Start Date" or "Select As End Date", by the caller key (untranslated).
std::string DatePickerCaption(const std::string& callerKey);
// Where the picker opens: where the window stood at its last button click, else
// under the main window's start date box.
void PlaceDatePicker();
// Select Date: the day of the selected cell, moved to the first day with working
// time, is stored by the caller key; a refused day keeps the picker open.
void SelectPickedDate();
// Cancel: back to the caller, storing nothing.
void CancelDatePick();
// After an end picked for a task (either picker): the whole project is
// rescheduled, so that the task's successors follow its new end as they do
// after an end typed into the info bar.
void RescheduleAfterPickedEnd();

}  // namespace tw
