/*
 * Lays out and drives the program's small information windows: the working/levelling announcement
 * box, About, the ASAP help, file recovery notes, resource help and the video tutorial.
 * RegisterInfoWindowDesigns pairs each window name with a design routine that sets its model's
 * sizes, positions and texts. The public routines show, hide or unload those windows and enable or
 * disable the windows they cover. About uses g_CallerForm to find the window it disables and later
 * re-enables. AnnounceWhileWorking disables the visible, enabled windows for its lifetime and
 * re-enables exactly those.
 */
#include "mainwindow/InfoWindows.h"

#include "start/InfoWindowControls.h"
#include "app/WindowNames.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costwindows/EstimateGridHelp.h"
#include "files/FileCommands.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

// The program's own addresses: the About box's contact lines and the page of
// video tutorials (the internet check itself is the platform's).
constexpr const char* kContactLines[] = {
    "TallowickPlus Project",
    "Postal address: none - please write by e-mail",
    "Telephone: none",
    "E-mail: help@tallowickplus.org",
    "Web: www.tallowickplus.org",
};
// Set as the tutorial browser's text. ShowVideoTutorials opens the window only when the platform
// reports an internet connection.
constexpr const char* kVideoTutorialPage = "https://www.tallowickplus.org/video-tutorials";

// g_CallerForm in lower case, the window it names.
struct CallerEntry {
    // Matched against LowerCase(g_CallerForm), so it must be written in lower case here.
    const char* key;
    const char* formName;
};
// A caller not listed gets no enabling or disabling in ShowAbout and AboutOkClick.
constexpr CallerEntry kCallers[] = {
    {"f_summary", kSummaryForm},
    {"f_main1", kMainForm},
    {"f_timeline2", kTimelineForm},
};

// The windows F_Recover returns to, in the order they are given the focus.
constexpr const char* kRecoverReturnWindows[] = {kSummaryForm, kMainForm, kTimelineForm};

// Note kind, first part of the note.
struct HelpNoteEntry {
    // Matched after trim and lower case. An unknown kind leaves the first part empty, so the note
    // holds only the location line.
    const char* kind;
    const char* firstPart;
};
constexpr HelpNoteEntry kHelpNotes[] = {
    {"help", " For Help please see the included file 'HELP.pdf'"},
    {"faq", " Please see the included file 'FAQ.pdf'"},
    {"quick_start", " Please see the included file 'QUICK_START.pdf'"},
};

// Joined with CRLF into the ASAP help label's caption.
constexpr const char* kAsapHelpLines[] = {
    "     ASAP = 'As Soon As Possible'       ALAP = 'As Late As Possible' ",
    "",
    "1.) SET NEW TASKS TO ASAP or ALAP will control which way any added ",
    "    tasks are handled.",
    "",
    "2.) SET ALL TASKS TO ASAP will change the setting for all",
    "    existing tasks to ASAP.",
    "",
    "3.) MAKE SELECTED TASK ASAP or ALAP will change the state of only the",
    "    currently selected task.",
    "",
    "        NOTE - for 2 and 3 the EXECUTE Button must be pressed.",
};

// DesignAnnounce centres the label inside the box using these sizes.
constexpr int kAnnounceWidth = 5000, kAnnounceHeight = 3500;         // twips
constexpr int kAnnounceLabelWidth = 3000, kAnnounceLabelHeight = 1700;
constexpr int kTutorialToolbarHeight = 420;
constexpr long kLightYellow = 0x80FFFF;                             // red 255, green 255, blue 128

// Example: {"a", "", "b"} gives "a\r\n\r\nb". An empty list gives an empty string, and there is
// never a trailing break.
template <class Lines>
std::string JoinLines(const Lines& lines)
{
    std::string text;
    bool first = true;
    for (const auto& line : lines) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

void Place(ControlState& control, int left, int top, int width, int height)
{
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

void SetFont(ControlState& control, double points, bool bold)
{
    control.fontSize = points;
    // Stored as 1 or 0 rather than as a bool.
    control.fontBold = bold ? 1 : 0;
}

// The window g_CallerForm names (compared in lower case), or nullptr.
const char* CallerWindow()
{
    std::string key = LowerCase(g_CallerForm);
    for (const CallerEntry& caller : kCallers)
        if (key == caller.key) return caller.formName;
    return nullptr;
}

bool IsShownAndEnabled(const char* formName)
{
    // A form with no model counts as neither shown nor enabled.
    const FormState* form = FindForm(formName);
    return form && form->visible && form->enabled;
}

// ---- designs, with the load steps ----

// Loaded once, at its first use; callers only show and hide it afterwards.
void DesignAnnounce(FormState& form)
{
    form.visible = false;
    form.width = kAnnounceWidth;
    form.height = kAnnounceHeight;
    // CentreOnScreen reads form.width and form.height, so the size must be set before it runs.
    CentreOnScreen(form);
    ControlState& label = form[kAnnounceText];
    label.visible = false;
    // Example: left (5000 - 3000) / 2 = 1000, top (3500 - 1700) / 2 = 900.
    Place(label, (form.width - kAnnounceLabelWidth) / 2, (form.height - kAnnounceLabelHeight) / 2, kAnnounceLabelWidth,
          kAnnounceLabelHeight);
    ControlState& cancel = form[kAnnounceCancelButton];
    cancel.caption = "Cancel";
    cancel.visible = false;
    // The button lands at left (5000 - 1215) / 2 = 1892 and top 900 + 1700 + 60 = 2660. Both
    // controls start hidden: ShowLevellingProgress shows the button, while AnnounceWhileWorking
    // shows only the label.
    Place(cancel, (form.width - 1215) / 2, label.top + kAnnounceLabelHeight + 60, 1215, 375);
}

void DesignAbout(FormState& form)
{
    form.width = 7185;
    form.height = 4590;
    Place(form[kAboutTitle], 240, 240, 6705, 390);
    SetFont(form[kAboutTitle], 12, true);
    Place(form[kAboutVersion], 240, 720, 6705, 330);
    SetFont(form[kAboutVersion], 9.75, true);
    // Only a prefix at this point; the version, suffix and platform text are appended below.
    form[kAboutVersion].caption = "Version ";
    Place(form[kAboutRule], 240, 1155, 3855, 75);
    form[kAboutRule].backColor = QBColor(8);
    Place(form[kAboutContacts], 240, 1350, 6705, 1830);
    Place(form[kAboutOkButton], 5640, 3390, 1215, 420);
    form[kAboutOkButton].caption = "OK";
    CentreOnScreen(form);
    form[kAboutContacts].text = JoinLines(kContactLines);
    form[kAboutTitle].caption = g_ProgramTitle;
    form[kAboutVersion].caption += g_VersionText + g_VersionSuffix + " " + g_PlatformText;
    // Built from the title caption set just above, so that caption must come first.
    form.caption = form[kAboutTitle].caption + " " + g_VersionText + g_VersionSuffix;
    CurrentServices().Yield();
    // Runs after every caption is set.
    TranslateForm(kAboutForm);
}

void DesignAsapHelp(FormState& form)
{
    form.caption = "Help - Date Calculation Mode";
    form.width = 5670;
    form.height = 2895;
    form.backColor = kLightYellow;
    ControlState& label = form[kAsapHelpText];
    Place(label, 120, 120, 5415, 2655);
    label.backColor = kLightYellow;
    CentreOnScreen(form);
    label.caption = JoinLines(kAsapHelpLines);
}

void DesignRecover(FormState& form)
{
    form.caption = "File Recovery";
    form.width = 7350;
    form.height = 4155;
    Place(form[kRecoverText], 240, 120, 6855, 3135);
    SetFont(form[kRecoverText], 9.75, false);
    Place(form[kRecoverDoneButton], 5880, 3360, 1215, 420);
    form[kRecoverDoneButton].caption = "Done";
    CentreOnScreen(form);
    // Built at design time because one line embeds the backup folder path from ProgramPath.
    const std::string lines[] = {
        "Every time you save a file, backup copies are also made to aid in recovering",
        "from accidental erasures or system errors. Up to 10 old copies are saved.",
        "",
        "The files are kept in the sub-directory backup",
        "of the directory where Tallowick is Installed.",
        "This is typically " + ProgramPath("backup"),
        "",
        "  The 10 saved files are named tk_archive_1 thru tk_archive_10",
        "",
        "  tk_archive_1 is a copy of the most recently saved project.",
        "  tk_archive_10 is a copy of the oldest saved project.",
        "",
        "Exit this window and use File+Open to examine the above files.",
        "You can then use SaveAs to rename them as needed.",
    };
    form[kRecoverText].caption = JoinLines(lines);
    CurrentServices().Yield();
    TranslateForm(kRecoverForm);
}

// Not centred: it opens where the platform places new windows.
void DesignEstimateHelp(FormState& form)
{
    form.caption = "Resource Help";
    form.width = 9150;
    form.height = 6015;
    // The text fills the whole form, and EstimateHelpResized keeps it filling the form.
    Place(form[kEstimateHelpText], 0, 0, form.width, form.height);
    SetFont(form[kEstimateHelpText], 12, false);
    EstimateGridHelp();
}

void PlaceTutorialBrowser(FormState& form)
{
    int toolbarHeight = form[kTutorialToolbar].height;
    form[kTutorialToolbar].width = form.width;
    ControlState& browser = form[kTutorialBrowser];
    browser.top = toolbarHeight;
    // A window smaller than the margins leaves the browser at no size rather than a negative one.
    browser.width = std::max(0, form.width - 200);
    browser.height = std::max(0, form.height - toolbarHeight - 400);
}

void DesignTutorial(FormState& form)
{
    form.caption = "Video Tutorial";
    // Width 0 for now; PlaceTutorialBrowser stretches the toolbar to the form's width.
    Place(form[kTutorialToolbar], 0, 0, 0, kTutorialToolbarHeight);
    // 80% of the screen: a 19200-twip-wide screen gives 15360.
    form.width = static_cast<int>(CurrentServices().ScreenWidthTwips() * 0.8);
    form.height = static_cast<int>(CurrentServices().ScreenHeightTwips() * 0.8);
    CentreOnScreen(form);
    CurrentServices().Yield();
    // Stays hidden until ShowVideoTutorials shows it.
    form.visible = false;
    CurrentServices().Yield();
    PlaceTutorialBrowser(form);
    form[kTutorialBrowser].text = kVideoTutorialPage;   // the page the browser shows
    CurrentServices().Yield();
    TranslateForm(kTutorialForm);
}

// Enables the windows F_Recover may have been opened from; returns the one to focus.
std::string ReturnFromRecover()
{
    // The project list is always re-enabled; the main and timeline windows only when visible.
    Form(kSummaryForm).enabled = true;
    for (const char* name : {kMainForm, kTimelineForm})
        if (const FormState* form = FindForm(name); form && form->visible) Form(name).enabled = true;
    CurrentServices().Yield();
    std::string focus;
    // Each visible, enabled window takes the focus in turn, so the last one keeps it.
    for (const char* name : kRecoverReturnWindows)
        if (IsShownAndEnabled(name)) focus = name;
    return focus;
}

}  // namespace

void CentreOnScreen(FormState& form)
{
    // Example: on a 19200-twip screen, width 7185 gives left 6007 by integer division. A form
    // wider than the screen gets a negative offset.
    form.left = (CurrentServices().ScreenWidthTwips() - form.width) / 2;
    form.top = (CurrentServices().ScreenHeightTwips() - form.height) / 2;
}

void RegisterInfoWindowDesigns()
{
    RegisterFormDesign(kAnnounceForm, DesignAnnounce);
    RegisterFormDesign(kAboutForm, DesignAbout);
    RegisterFormDesign(kAsapHelpForm, DesignAsapHelp);
    RegisterFormDesign(kRecoverForm, DesignRecover);
    RegisterFormDesign(kEstimateHelpForm, DesignEstimateHelp);
    RegisterFormDesign(kTutorialForm, DesignTutorial);
}

// Sets the cancel flag to -1, this code's true value, as IsInternetAvailable also returns.
void AnnounceCancelClick() { g_LevellingCancelled = -1; }

// Disables only the windows that are both visible and enabled, and records them. The destructor
// re-enables exactly those, leaving windows that were already disabled alone.
AnnounceWhileWorking::AnnounceWhileWorking(const std::string& caption, const std::string& text)
{
    FormState& box = Form(kAnnounceForm);
    box.caption = caption;
    box[kAnnounceText].caption = text;
    box[kAnnounceText].visible = true;
    box.visible = true;
    for (const char* name : {kSummaryForm, kMainForm, kTimelineForm}) {
        if (!IsShownAndEnabled(name)) continue;
        Form(name).enabled = false;
        disabled_.push_back(name);
    }
    CurrentServices().Yield();
}

AnnounceWhileWorking::~AnnounceWhileWorking()
{
    // Clears and hides the label and the box. The cancel button is left as ShowLevellingProgress
    // or HideLevellingProgress set it.
    FormState& box = Form(kAnnounceForm);
    box.caption.clear();
    box[kAnnounceText].caption.clear();
    box[kAnnounceText].visible = false;
    box.visible = false;
    for (const std::string& name : disabled_) Form(name).enabled = true;
}

void ShowLevellingProgress()
{
    // Unlike AnnounceWhileWorking, it disables no window. Its cancel button leads to
    // AnnounceCancelClick.
    FormState& box = Form(kAnnounceForm);
    box.caption = TranslateText("Resource Leveling");
    box[kAnnounceCancelButton].visible = true;
    box[kAnnounceText].caption = TranslateText("Schedule being updated with Resource leveling.");
    box[kAnnounceText].visible = true;
    box.visible = true;
}

void HideLevellingProgress()
{
    FormState& box = Form(kAnnounceForm);
    // The box caption is left as it was; the next show overwrites it.
    box[kAnnounceCancelButton].visible = false;
    box[kAnnounceText].caption.clear();
    box.visible = false;
}

void ShowAbout()
{
    Form(kAboutForm).visible = true;
    // With no known caller, no window is disabled.
    if (const char* caller = CallerWindow()) Form(caller).enabled = false;
}

void AboutOkClick()
{
    Form(kAboutForm).visible = false;
    if (const char* caller = CallerWindow()) {
        FormState& form = Form(caller);
        form.enabled = true;
        // Also re-shows the caller, not only re-enables it.
        form.visible = true;
    }
    UnloadForm(kAboutForm);   // the next About command loads it afresh
}

void CloseAsapHelp() { UnloadForm(kAsapHelpForm); }

void CloseEstimateHelp() { UnloadForm(kEstimateHelpForm); }

void CloseTutorial() { UnloadForm(kTutorialForm); }

std::string RecoverDoneClick()
{
    // Hides the window, where RecoverCloseClick unloads it. Both re-enable windows the same way
    // and return the name of the window to focus.
    Form(kRecoverForm).visible = false;
    return ReturnFromRecover();
}

std::string RecoverCloseClick()
{
    UnloadForm(kRecoverForm);
    return ReturnFromRecover();
}

void EstimateHelpResized(int widthTwips, int heightTwips)
{
    // Without this check, Form() would be used on a window that is not loaded.
    if (!FindForm(kEstimateHelpForm)) return;   // a closed window has nothing to fit
    FormState& form = Form(kEstimateHelpForm);
    form.width = widthTwips;
    form.height = heightTwips;
    Place(form[kEstimateHelpText], 0, 0, widthTwips, heightTwips);
}

void ShowVideoTutorials()
{
    if (IsInternetAvailable()) {
        Form(kTutorialForm).visible = true;
        return;
    }
    ShowMessage("An active internet connection is required\r\nto access this function but does not appear to be available",
                kOkOnly, "");
}

// Returns -1 for true and 0 for false.
int16_t IsInternetAvailable() { return CurrentServices().IsInternetAvailable() ? -1 : 0; }

void TutorialToolbarClick(const std::string& key)
{
    // Keys other than these three are ignored.
    if (key == "Close") CloseTutorial();
    else if (key == "Back") CurrentServices().RunHook("F_Tutorial.Back");
    else if (key == "Forward") CurrentServices().RunHook("F_Tutorial.Forward");
}

void TutorialResized(int widthTwips, int heightTwips)
{
    if (!FindForm(kTutorialForm)) return;
    FormState& form = Form(kTutorialForm);
    form.width = widthTwips;
    form.height = heightTwips;
    PlaceTutorialBrowser(form);
}

std::string HelpEntryCaption() { return g_ProductName + " Help"; }

void ApplyHelpMenus(FormState& form, const HelpMenuEntries& entries)
{
    form[entries.contents].caption = HelpEntryCaption();
    // The quick-start and FAQ entries show only when g_HelpMode is non-empty; the contents caption
    // is always set.
    const bool installed = !g_HelpMode.empty();
    form[entries.quickStart].visible = form[entries.faq].visible = installed;
}

void ShowHelp(const std::string& kind)
{
    // A non-empty help mode gives the document note; an empty one opens the help contents.
    if (!g_HelpMode.empty()) return ShowHelpDocumentNote(kind);
    ShowHelpContents();
}

void ShowHelpDocumentNote(const std::string& kind)
{
    // Trimmed and lower-cased, so " FAQ " matches "faq".
    std::string key = Trim(LowerCase(kind));
    std::string note;
    for (const HelpNoteEntry& entry : kHelpNotes)
        if (key == entry.kind) note = entry.firstPart;
    // Line feed before carriage return, as the note always had it; straight to the
    // platform's box, so it is never translated.
    note += "\n\rin default location = " + g_ProgramFolder;
    CurrentServices().MessageBox(note, kOkOnly, "Note");
}

}  // namespace tw
