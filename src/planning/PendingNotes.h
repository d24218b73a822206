// The text typed into the notes window F_NOTES and not yet written into its
// task (g_NotesTask). Owns g_NotesShownText. Entry points: StoreOpenNote (the
// step every subproject command runs first), FlushNotesWindow, ForgetNotesTask;
// the task panel shows and saves notes through EditedNotesText.
#pragma once

#include <string>

namespace tw {

extern std::string g_NotesShownText;   // the text last put into F_NOTES' Text1, to tell whether it was edited

// The edit box hands lines back with LF alone; stored notes keep CR LF line ends.
std::string StoredLineBreaks(const std::string& text);
// The notes window's text when the user changed it since it was shown; false
// for an unedited text, which is left as the record holds it.
bool EditedNotesText(std::string& text);
// Before the project changes: writes the text typed in the notes window into
// its task, in the edited subproject and in the project store, so that a save
// or a later load keeps it. The window goes on following that task.
void FlushNotesWindow();
// The project the notes window's task belonged to is gone or replaced: the
// window follows no task until the next one is shown, and what it still holds
// is never written into a task of the new project.
void ForgetNotesTask();
// The open-note step of every command that stores, replaces or switches the
// edited subproject: the note typed in the notes window goes into its task of
// the edited subproject (FlushNotesWindow, then one yield so the windows
// repaint), and the window then follows no task, since that task may belong to
// a subproject that is no longer the edited one.
void StoreOpenNote();

}  // namespace tw
