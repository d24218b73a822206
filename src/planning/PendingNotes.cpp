/*
 * Keeps the notes window and its task in step. EditedNotesText compares the box text with
 * g_NotesShownText. FlushNotesWindow writes an edited text into both the subproject record and the
 * project store record. StoreOpenNote flushes, yields and then detaches the window from its task.
 */
#include "planning/PendingNotes.h"

#include "planning/TaskNotes.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

std::string g_NotesShownText;

std::string StoredLineBreaks(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR is added only before an LF that lacks one, so "a\nb" becomes "a\r\nb" while
        // "a\r\nb" is kept as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

bool EditedNotesText(std::string& text)
{
    const FormState* notes = FindForm(kNotesForm);
    if (!notes || !notes->visible || g_NotesTask < 1) return false;
    auto box = notes->controls.find(kNotesBox);
    // A missing box reads as empty text, which counts as an edit whenever something non-empty was
    // shown.
    text = box == notes->controls.end() ? "" : box->second.text;
    return text != g_NotesShownText;
}

void FlushNotesWindow()
{
    std::string text;
    if (!EditedNotesText(text)) return;
    const TaskNotesRecord record{StoredLineBreaks(TrimRight(text))};
    PutNotes(g_SubprojectFiles, g_NotesTask, record);
    PutNotes(g_StoreFiles, StoreRecord(g_CurrentSubproject, g_NotesTask), record);
    // The untrimmed box text is remembered, so the next flush finds no edit until the user types
    // again.
    g_NotesShownText = text;
}

void ForgetNotesTask()
{
    g_NotesTask = 0;
    g_NotesShownText.clear();
}

void StoreOpenNote()
{
    const FormState* notes = FindForm(kNotesForm);
    if (notes && notes->visible && g_NotesTask > 0) {
        FlushNotesWindow();
        CurrentServices().Yield();
    }
    ForgetNotesTask();
}

}  // namespace tw
