/*
 * Runs the non-modal notes window of one task. OpenTaskNotes fills the box from the current task's
 * note and records that task in g_NotesTask. Save/Close and the close box then write the box back
 * into that task through SaveShownNote, while g_NotesShownText keeps the text the window last
 * showed or saved. On closing, the Timeline window or the main window comes back, depending on
 * whether a Timeline task view is shown, and focus goes to whichever of the two is enabled and
 * visible.
 */
#include "planning/TaskNotes.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"

#include <string>

namespace tw {

namespace {

constexpr size_t kPreviewChars = 40;
constexpr int16_t kPictureNoNotes = 1, kPictureNotes = 2;

constexpr DesignedControl kNotesControls[] = {
    // name, left, top, width, height, caption
    {kNotesSaveButton, 2940, 180, 1695, 315, "Save/Close"},
    {kNotesCancelButton, 1740, 180, 915, 315, "Cancel"},
    {kNotesBox, 120, 720, 4515, 2355, ""},
};

void DesignNotesWindow(FormState& form)
{
    form.caption = "Task Notes";
    form.width = 4800;
    form.height = 3225;
    PlaceDesignedControls(form, kNotesControls);
    ControlState& box = form[kNotesBox];
    box.fontName = "Courier New";
    box.fontSize = 8.25;
    box.maxLength = TaskNotesRecord::kLength;   // what the note's field holds
}

// The box hands lines back with LF or CR LF; the note keeps CR LF.
std::string StoredNoteText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// One line for the info bar: the note's characters that a label can show, its
// lines run together, cut to 40.
std::string PreviewOf(const std::string& text)
{
    std::string preview;
    for (char c : Trim(text)) {
        // Compared as unsigned so that bytes above 127 pass instead of counting as negative. CR,
        // LF, TAB and DEL are dropped, which is how the lines run together: "one\r\ntwo" previews
        // as "onetwo".
        auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127) preview += c;
    }
    return preview.substr(0, kPreviewChars);
}

// Writes the shown text into the note of the task the window shows, never into
// another task the selection has moved to meanwhile.
void SaveShownNote()
{
    // Without a recorded task nothing is written and the preview label is left as it was.
    if (g_NotesTask < 1) return;
    const std::string text = TrimRight(Form(kNotesForm)[kNotesBox].text);
    PutNotes(g_SubprojectFiles, g_NotesTask, TaskNotesRecord{StoredNoteText(text)});
    // The shown text keeps the box's own line breaks; only the stored note gets CR LF.
    g_NotesShownText = text;
    const std::string preview = PreviewOf(text);
    Form(kMainForm)[kNotesPreviewLabel].caption = preview;
    SetNotesButtonState(-1, preview.empty() ? kPictureNoNotes : kPictureNotes);
    CurrentServices().Yield();
}

void FocusVisibleWindows()
{
    const FormState& main = Form(kMainForm);
    if (main.enabled && main.visible) SetFocusTo(kMainForm, "");
    const FormState* timeline = FindForm(kTimelineForm);
    if (timeline && timeline->enabled && timeline->visible) SetFocusTo(kTimelineForm, "");
}

}  // namespace

void OpenTaskNotes()
{
    // Without a current task the window is not opened at all.
    if (g_CurrentTask < 1) return;
    FormState& notes = Form(kNotesForm);
    notes.visible = true;
    notes.enabled = true;
    notes.caption = NotesWindowCaption(GetTask(g_SubprojectFiles, g_CurrentTask).Name);
    const std::string text = NotesEditText(GetNotes(g_SubprojectFiles, g_CurrentTask).Text);
    ControlState& box = notes[kNotesBox];
    box.text = text;
    box.selStart = static_cast<int>(text.size());
    box.selLength = 0;
    SetFocusTo(kNotesForm, kNotesBox);
    g_ProjectDirty = -1;
    // Recorded so that later saves go to this task even after g_CurrentTask has moved on.
    g_NotesTask = g_CurrentTask;
    g_NotesShownText = text;
    SetNotesButtonState(-1, PreviewOf(text).empty() ? kPictureNoNotes : kPictureNotes);
}

void CloseTaskNotes(int index)
{
    FormState& main = Form(kMainForm);
    if (main.visible) {
        // The main window is hidden first when it is shown, and is given back below only when no
        // Timeline task view is shown.
        main.visible = false;
        CurrentServices().Yield();
    }
    // Index 0, Cancel, skips the save, so the note keeps what it held before the window opened.
    if (index == 1) SaveShownNote();
    if (IsTimelineTaskViewShown()) {
        FormState& timeline = Form(kTimelineForm);
        timeline.visible = timeline.enabled = true;
    } else {
        main.enabled = main.visible = true;
    }
    Form(kNotesForm).visible = false;
    CurrentServices().Yield();
    FocusVisibleWindows();
}

void UnloadTaskNotes()
{
    // The close box saves without asking, unlike Cancel.
    SaveShownNote();
    Form(kMainForm).enabled = true;
    Form(kNotesForm).visible = false;
    CurrentServices().Yield();
    FocusVisibleWindows();
    CurrentServices().Yield();
    TranslateForm(kNotesForm);
}

void RegisterTaskNotesWindow()
{
    RegisterFormDesign(kNotesForm, DesignNotesWindow);
    SetEventHandler(kNotesForm, kNotesWindowButton, EventKind::Click, [](ControlEvent& e) { CloseTaskNotes(e.index); });
    SetEventHandler(kNotesForm, "", EventKind::Unload, [](ControlEvent&) { UnloadTaskNotes(); });
}

}  // namespace tw
