// The program's small message and help windows and the names of their
// controls, named once here for what they do; the windows and every module
// that fills them use these constants.
#pragma once

namespace tw {

// ---- Welcome window F_Welcome, shown while the program starts ----
constexpr const char* kWelcomeForm = "F_Welcome";
constexpr const char* kWelcomeProduct = "Label1";
constexpr const char* kWelcomeSubtitle = "Label2";
constexpr const char* kWelcomePlatform = "Label4";
constexpr const char* kWelcomeTagline = "Label5";
constexpr const char* kWelcomeSpareLabel = "Label7";   // kept hidden
constexpr const char* kSplashTrack = "Picture2";       // the track the start-up bar grows along
constexpr const char* kSplashBar = "Picture3";

// ---- Progress box F_Announce: what a long command is doing ----
constexpr const char* kAnnounceForm = "F_Announce";
constexpr const char* kAnnounceText = "Label1";
constexpr const char* kAnnounceCancelButton = "Command1";   // shown only while levelling, which it stops

// ---- About box ----
constexpr const char* kAboutForm = "F_About";
constexpr const char* kAboutTitle = "Label1";      // the program's name
constexpr const char* kAboutVersion = "Label2";    // "Version " and the version text
constexpr const char* kAboutRule = "Picture1";     // dark line under the version
constexpr const char* kAboutContacts = "Text1";
constexpr const char* kAboutOkButton = "Command1";

// ---- Help windows: one text each ----
constexpr const char* kAsapHelpForm = "F_ASAP";
constexpr const char* kAsapHelpText = "Label1";
constexpr const char* kEstimateHelpForm = "F_EstimateHelp";
constexpr const char* kEstimateHelpText = "Label1";

// ---- Data recovery notice ----
constexpr const char* kRecoverForm = "F_Recover";
constexpr const char* kRecoverText = "Label1";
constexpr const char* kRecoverDoneButton = "Command1";

// ---- Video tutorial window ----
constexpr const char* kTutorialForm = "F_Tutorial";
constexpr const char* kTutorialToolbar = "Toolbar1";     // Back, Forward, Close
constexpr const char* kTutorialBrowser = "WebBrowser1";

}  // namespace tw
