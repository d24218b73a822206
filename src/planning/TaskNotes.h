// The task-notes window F_NOTES: the free-text note (up to 1000 characters, line
// breaks kept) of one task of the edited subproject. It is not modal: while it
// is open the task info bar keeps it on the current task (ShowTaskDetails saves
// the shown text into the task it was showing, g_NotesTask, first). "Save/Close"
// and the close box write the text into that task's note; "Cancel" drops it.
// Entry points: OpenTaskNotes, CloseTaskNotes, UnloadTaskNotes, RegisterTaskNotesWindow.
#pragma once

namespace tw {

// The notes window F_NOTES and its controls.
constexpr const char* kNotesForm = "F_NOTES";
constexpr const char* kNotesBox = "Text1";            // the selected task's notes
constexpr const char* kNotesWindowButton = "Command1";     // array: 0 Cancel, 1 Save/Close
constexpr const char* kNotesCancelButton = "Command1(0)";
constexpr const char* kNotesSaveButton = "Command1(1)";

// Shows the window on g_CurrentTask's note, caret at the end; nothing without a task.
void OpenTaskNotes();
// Command1(index): 1 "Save/Close" writes the note, 0 "Cancel" does not; both
// hide the window and return to the window it was opened over.
void CloseTaskNotes(int index);
// The close box: writes the note like "Save/Close" and gives the main window back.
void UnloadTaskNotes();

void RegisterTaskNotesWindow();

}  // namespace tw
