// The small windows that inform the user: the shared progress box F_Announce
// (its Cancel sets g_LevellingCancelled), the About box F_About, the help texts
// F_ASAP, F_Recover and F_EstimateHelp, the video-tutorial window F_Tutorial, and
// the note that tells where a help document lies. None of them changes the project.
// A window's load steps run when its model is first referenced, as the windows
// load on first reference: they are part of the design each registers here.
// Entry points: ShowAbout, ShowVideoTutorials, IsInternetAvailable,
// ShowHelpDocumentNote, ShowHelp, ApplyHelpMenus, AnnounceWhileWorking and the
// windows' click handlers below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct FormState;

// Places a window in the middle of the screen.
void CentreOnScreen(FormState& form);

// Registers the designs (with the load steps) of the windows of this module.
void RegisterInfoWindowDesigns();

// F_Announce's Cancel: asks the levelling pass to stop at its next step.
void AnnounceCancelClick();
// F_Announce while the levelling pass runs (schedule/ResourceLevelling.h's hooks).
void ShowLevellingProgress();
void HideLevellingProgress();

// F_Announce shown while a file is read or written: its caption and text set,
// the visible main windows (project list, main window, Timeline window)
// disabled, one yield so that it is painted. On leaving, however the work
// ended, the caption and text are cleared, the box hidden and the windows it
// disabled enabled again.
class AnnounceWhileWorking {
public:
    AnnounceWhileWorking(const std::string& caption, const std::string& text);
    ~AnnounceWhileWorking();
    AnnounceWhileWorking(const AnnounceWhileWorking&) = delete;
    AnnounceWhileWorking& operator=(const AnnounceWhileWorking&) = delete;

private:
    std::vector<std::string> disabled_;
};

// Shows the About box and disables the window named by g_CallerForm.
void ShowAbout();
// F_About's OK: back to the window named by g_CallerForm, and the box unloads.
void AboutOkClick();

// F_ASAP, F_EstimateHelp and F_Tutorial close with their close box: they unload.
void CloseAsapHelp();
void CloseEstimateHelp();
void CloseTutorial();

// F_Recover's Done (hides it) and its close box (unloads it): the windows it may
// have been opened from are enabled again. Returns the window to give the focus,
// "" when none is visible and enabled.
std::string RecoverDoneClick();
std::string RecoverCloseClick();

// F_EstimateHelp resized to this size (twips): its text fills it again.
void EstimateHelpResized(int widthTwips, int heightTwips);

// Shows F_Tutorial when the internet can be reached, otherwise says it cannot.
void ShowVideoTutorials();
// -1 when a connection to the program's web site can be made, else 0.
int16_t IsInternetAvailable();
// F_Tutorial's toolbar, by button key: "Close", "Back" or "Forward"; other keys do nothing.
// Back and Forward run the window's hooks "F_Tutorial.Back" and "F_Tutorial.Forward".
void TutorialToolbarClick(const std::string& key);
// F_Tutorial resized to this size (twips): the browser follows.
void TutorialResized(int widthTwips, int heightTwips);

// A note (title "Note", OK only, never translated) that names the document of a
// kind ("help", "faq" or "quick_start", any case, blanks ignored) and the program folder.
void ShowHelpDocumentNote(const std::string& kind);

// The help entries of one window's Help menu, by their names in that window.
struct HelpMenuEntries {
    const char* contents;
    const char* quickStart;
    const char* faq;
};
constexpr HelpMenuEntries kMainHelpEntries{"m1_Contents", "m1_QuickStart", "m1_faq"};
constexpr HelpMenuEntries kListHelpEntries{"m2_Contents", "m2_QuickStart", "m2_faq"};
constexpr HelpMenuEntries kTimelineHelpEntries{"m3_TallowickHelp", "m3_QuickStartInstructions",
                                               "m3_FrequentlyAskedQuestions"};
// The one caption of the help entry in every window: the product's name and "Help".
std::string HelpEntryCaption();
// A Help menu as the installed help documents allow: the help entry under its
// caption, and the quick-start and FAQ entries only while a help document is
// installed (g_HelpMode), since without one they have nothing to show.
void ApplyHelpMenus(FormState& form, const HelpMenuEntries& entries);
// A help command of any window: the note of where the document of the kind lies,
// or, with no help document installed, that help is not available.
void ShowHelp(const std::string& kind);

}  // namespace tw
