/*
 * Writes a translated, one-line hint into the status bar of the project list or the main window,
 * and then runs the automatic-backup check. The status-bar helpers read an existing form model
 * first and write through Form() only when the bar is absent or its visibility or caption differs.
 * ShowHintBar chooses what to do by its mode. Every call then ends in RunAutoBackupTimer, which
 * compares minute-of-day values against the time of the last automatic backup.
 */
#include "mainwindow/HintBar.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Forms.h"
#include "project/BackupArchives.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <cmath>

namespace tw {

namespace {

// Length of the window, in clock minutes, after the last automatic backup during which no new one
// is taken.
constexpr int kAutoBackupMinutes = 5;
constexpr int16_t kBackupOnTimer = 1;   // BackupProject's mode of the automatic check

// Hints come with every mouse move: the models are read without a change notice
// and written only when something changes.
const ControlState* FindStatusBar(const std::string& formName)
{
    const FormState* form = FindForm(formName);
    // A missing form or bar yields nullptr, and callers treat that as "differs", so they write.
    if (!form || !form->Has(kHintBar)) return nullptr;
    return &form->controls.at(kHintBar);
}

bool IsFormVisible(const std::string& formName)
{
    const FormState* form = FindForm(formName);
    return form && form->visible;
}

void SetStatusBarVisible(const std::string& formName, bool visible)
{
    const ControlState* bar = FindStatusBar(formName);
    if (bar && bar->visible == visible) return;
    Form(formName)[kHintBar].visible = visible;
}

void WriteHintPanel(const std::string& formName, const std::string& text)
{
    const ControlState* bar = FindStatusBar(formName);
    if (bar && bar->caption == text) return;
    Form(formName)[kHintBar].caption = text;
}

void ShowBothStatusBars(const std::string& text)
{
    // Both bars are made visible, but text goes only into the windows currently shown.
    for (const char* formName : {kSummaryForm, kMainForm}) {
        SetStatusBarVisible(formName, true);
        if (IsFormVisible(formName)) WriteHintPanel(formName, text);
    }
}

bool IsHintBarChecked()
{
    const FormState* main = FindForm(kMainForm);
    // With no main form found, the check reads through Form(). Otherwise a menu entry that does
    // not exist counts as unchecked.
    if (!main) return Form(kMainForm)["m1_ShowHintBar"].checked;
    return main->Has("m1_ShowHintBar") && main->controls.at("m1_ShowHintBar").checked;
}

// 60 x hour + minute of a time of day (the fraction of a date value).
int MinuteOfDay(double date)
{
    // Example: fraction 0.75 gives 64800 seconds, which is minute 1080. A fraction of 0.9999999
    // rounds to 86400 seconds, which is 1440 minutes; the % 1440 turns that into 0.
    double secondsOfDay = std::round((date - std::floor(date)) * 86400.0);
    return static_cast<int>(secondsOfDay) / 60 % 1440;
}

void DisableAutoBackupEntry()
{
    const FormState* summary = FindForm(kSummaryForm);
    // An entry that is already disabled is left untouched, so nothing is written.
    if (summary && summary->Has("m2_AutomaticDataBackup") && !summary->controls.at("m2_AutomaticDataBackup").enabled)
        return;
    Form(kSummaryForm)["m2_AutomaticDataBackup"].enabled = false;
}

}  // namespace

void ShowHintBar(const std::string& text, const std::string& mode)
{
    std::string translated = TranslateText(text);
    std::string kind = LowerCase(Trim(mode));
    if (kind == "show") {
        ShowBothStatusBars(translated);
    } else if (kind == "hide") {
        SetStatusBarVisible(kSummaryForm, false);
        SetStatusBarVisible(kMainForm, false);
    } else if (IsHintBarChecked()) {
        WriteHintPanel(IsFormVisible(kSummaryForm) ? kSummaryForm : kMainForm, translated);
    }
    // Runs whatever the mode, including "hide" and an unchecked hint bar.
    RunAutoBackupTimer();
}

void RunAutoBackupTimer()
{
    DisableAutoBackupEntry();
    if (g_AutoBackupEnabled == 0) return;
    int last = MinuteOfDay(g_LastAutoBackup);
    int current = MinuteOfDay(TimeOfDay());
    // Example: last = 600 skips currents 600 to 604 and backs up at 605. A current below last
    // (after midnight) always backs up.
    if (current < last + kAutoBackupMinutes && current >= last) return;
    BeginBusy();
    BackupProject(kBackupOnTimer);
    EndBusy();
    // The stamp is taken after the backup ends, so the next window counts from then.
    g_LastAutoBackup = TimeOfDay();
}

}  // namespace tw
