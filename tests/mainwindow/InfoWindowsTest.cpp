/*
 * Tests for the small information windows: the About box, the help-document notes and each
 * window's Help menu, the video tutorial window, the announce box's Cancel button, the recovery
 * note and the estimate help window. Each test opens a window through its entry function, checks
 * captions, positions and enabled flags, and closes the window through its click handler.
 * ShowAbout disables the window named by g_CallerForm, and closing the box enables all three main
 * windows again. Message boxes are collected in services->messages, so tests read their prompts,
 * buttons and titles from there.
 */
#include "mainwindow/InfoWindows.h"

#include "windowmodels/Events.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "start/InfoWindowControls.h"
#include "store/Workspace.h"

namespace tw {
namespace {

class InfoWindowsTest : public test::ProgramFolderTest {
protected:
    // The three windows that open the About box and the recovery note, shown and enabled.
    void ShowMainWindows()
    {
        // Marks the project list, main and timeline windows visible and enabled, so a test sees
        // exactly what ShowAbout disables.
        for (const char* name : {kSummaryForm, kMainForm, kTimelineForm}) {
            Form(name).visible = true;
            Form(name).enabled = true;
        }
    }
    static const ControlState& Control(const std::string& form, const std::string& control)
    {
        // Reads a control of a form that is already loaded. FindForm returns null for an unloaded
        // form, which the close checks below rely on.
        return FindForm(form)->controls.at(control);
    }
};

TEST_F(InfoWindowsTest, AboutBoxShowsProgramTextsEveryTimeItOpens)
{
    // Opening the box twice checks that the texts are set again after the Ok button has unloaded
    // it.
    for (int opening = 1; opening <= 2; ++opening) {
        g_CallerForm = kSummaryForm;
        ShowAbout();
        const FormState* about = FindForm(kAboutForm);
        ASSERT_NE(nullptr, about);
        EXPECT_TRUE(about->visible);
        EXPECT_EQ("TallowickPlus Management Software 7.4t", about->caption);
        EXPECT_EQ("TallowickPlus Management Software", Control(kAboutForm, "Label1").caption);
        // Built from the designed "Version " each time, never appended to the last one.
        EXPECT_EQ("Version 7.4t for Linux", Control(kAboutForm, "Label2").caption) << "opening " << opening;
        EXPECT_EQ("TallowickPlus Project\r\nPostal address: none - please write by e-mail\r\nTelephone: none\r\n"
                  "E-mail: help@tallowickplus.org\r\nWeb: www.tallowickplus.org",
                  Control(kAboutForm, "Text1").text);
        // The box is centred on a 19200 by 15360 twip screen. At 7185 by 4590 its left is 12015/2,
        // truncated to 6007, and its top is 5385.
        EXPECT_EQ((19200 - 7185) / 2, about->left);
        EXPECT_EQ((15360 - 4590) / 2, about->top);
        // Ok unloads the About box rather than hiding it.
        AboutOkClick();
        EXPECT_EQ(nullptr, FindForm(kAboutForm));
    }
}

TEST_F(InfoWindowsTest, AboutReturnsToTheWindowNamedByTheCaller)
{
    struct Row {
        const char* name;
        const char* caller;
        const char* window;   // "" when no window matches
    };
    // Caller keys are matched without regard to case. kMainCaller and kMainForm both reach the
    // main window, and a calendar caller matches none of the three windows.
    const Row rows[] = {
        {"MainWindowAsItsCommandNamesIt", kMainCaller, kMainForm},
        {"MainWindowInLowerCase", "f_main1", kMainForm},
        {"ProjectListInCapitals", "F_SUMMARY", kSummaryForm},
        {"TimelineWindow", kTimelineForm, kTimelineForm},
        {"AnyOtherWindowDisablesNothing", kCalendarForm, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShowMainWindows();
        Form(kMainForm).visible = false;   // the main window may be hidden behind the project list
        g_CallerForm = row.caller;
        ShowAbout();
        for (const char* name : {kSummaryForm, kMainForm, kTimelineForm})
            EXPECT_EQ(std::string(name) != row.window, FindForm(name)->enabled) << name;
        AboutOkClick();
        // Closing the box enables all three windows, whatever the caller was.
        for (const char* name : {kSummaryForm, kMainForm, kTimelineForm}) EXPECT_TRUE(FindForm(name)->enabled) << name;
        // Returning shows the caller's window again, even the hidden main window. Without a match,
        // the main window stays hidden.
        if (*row.window) {
            EXPECT_TRUE(FindForm(row.window)->visible);
        } else {
            EXPECT_FALSE(FindForm(kMainForm)->visible);
        }
    }
}

TEST_F(InfoWindowsTest, HelpNoteNamesTheDocumentOfItsKind)
{
    struct Row {
        const char* name;
        const char* kind;
        const char* firstPart;
    };
    // The kind is trimmed and compared without regard to case. Help has its own wording, FAQ and
    // QUICK_START each name their file, and any other kind leaves only the folder line.
    const Row rows[] = {
        {"HelpAsTheMenusPassIt", "Help", " For Help please see the included file 'HELP.pdf'"},
        {"HelpInCapitals", "HELP", " For Help please see the included file 'HELP.pdf'"},
        {"HelpWithBlanksAround", "  help ", " For Help please see the included file 'HELP.pdf'"},
        {"Faq", "FAQ", " Please see the included file 'FAQ.pdf'"},
        {"QuickStart", "QUICK_START", " Please see the included file 'QUICK_START.pdf'"},
        {"UnknownKindShowsOnlyTheFolder", "index", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        ShowHelpDocumentNote(row.kind);
        ASSERT_EQ(1u, services->messages.size());
        // The prompt joins the first part, a \n\r break and the program folder. For an unknown
        // kind the prompt starts with the break.
        EXPECT_EQ(std::string(row.firstPart) + "\n\rin default location = " + g_ProgramFolder,
                  services->messages[0].prompt);
        // Every case shows one Ok button and the title Note.
        EXPECT_EQ(kOkOnly, services->messages[0].buttons);
        EXPECT_EQ("Note", services->messages[0].title);
    }
}

// Every window's Help menu: one caption for the help entry; without a help
// document the quick-start and FAQ entries are hidden and the help entry says
// that help is not available; with one, every entry names its document.
TEST_F(InfoWindowsTest, HelpMenusOfEveryWindowActOrSayWhyNot)
{
    struct Row {
        const char* name;
        const char* window;
        HelpMenuEntries entries;
        bool installed;
        const char* said;   // the start of what the help entry shows
    };
    const Row rows[] = {
        {"MainWindowWithout", kMainForm, kMainHelpEntries, false, "Help contents are not available"},
        {"ProjectListWithout", kSummaryForm, kListHelpEntries, false, "Help contents are not available"},
        {"TimelineWithout", kTimelineForm, kTimelineHelpEntries, false, "Help contents are not available"},
        {"MainWindowWith", kMainForm, kMainHelpEntries, true, " For Help please see the included file 'HELP.pdf'"},
        {"ProjectListWith", kSummaryForm, kListHelpEntries, true, " For Help please see the included file 'HELP.pdf'"},
        {"TimelineWith", kTimelineForm, kTimelineHelpEntries, true, " For Help please see the included file 'HELP.pdf'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A non-empty g_HelpMode marks a help document as installed, and an empty one marks none.
        g_HelpMode = row.installed ? "vista" : "";
        // Unloading first means Form loads the window again, so its Help menu is set up from the
        // current help mode.
        UnloadForm(row.window);
        FormState& window = Form(row.window);
        EXPECT_EQ("TallowickPlus Help", window[row.entries.contents].caption);
        EXPECT_EQ(row.installed, window[row.entries.quickStart].visible);
        EXPECT_EQ(row.installed, window[row.entries.faq].visible);
        services->messages.clear();
        FireEvent(row.window, row.entries.contents, EventKind::Click);
        ASSERT_EQ(1u, services->messages.size());
        // rfind with position 0 tests whether the prompt begins with the expected text.
        EXPECT_EQ(0u, services->messages[0].prompt.rfind(row.said, 0)) << services->messages[0].prompt;
        // Without help installed, the other two entries are hidden, so only the contents entry is
        // clicked.
        if (!row.installed) continue;
        FireEvent(row.window, row.entries.quickStart, EventKind::Click);
        FireEvent(row.window, row.entries.faq, EventKind::Click);
        // Each click adds one message, so the quick-start and FAQ notes are messages 1 and 2.
        ASSERT_EQ(3u, services->messages.size());
        EXPECT_NE(std::string::npos, services->messages[1].prompt.find("'QUICK_START.pdf'"));
        EXPECT_NE(std::string::npos, services->messages[2].prompt.find("'FAQ.pdf'"));
    }
}

TEST_F(InfoWindowsTest, VideoTutorialsWithoutInternetSayWhyAndOpenNothing)
{
    // The fake services report no connection, and IsInternetAvailable answers 0.
    services->internet = false;
    EXPECT_EQ(0, IsInternetAvailable());
    ShowVideoTutorials();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("An active internet connection is required\r\nto access this function but does not appear to be available",
              services->messages[0].prompt);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
    // This message has an empty title, unlike the help notes.
    EXPECT_EQ("", services->messages[0].title);
    EXPECT_EQ(nullptr, FindForm(kTutorialForm));
}

TEST_F(InfoWindowsTest, VideoTutorialWindowFillsMostOfTheScreenAndItsToolbarWorks)
{
    services->internet = true;
    // A reported connection makes the check answer -1.
    EXPECT_EQ(-1, IsInternetAvailable());
    ShowVideoTutorials();
    EXPECT_TRUE(services->messages.empty());
    const FormState* tutorial = FindForm(kTutorialForm);
    ASSERT_NE(nullptr, tutorial);
    EXPECT_TRUE(tutorial->visible);
    EXPECT_EQ(15360, tutorial->width);    // 0.8 of the screen
    EXPECT_EQ(12288, tutorial->height);
    const ControlState& browser = Control(kTutorialForm, kTutorialBrowser);
    EXPECT_EQ("https://www.tallowickplus.org/video-tutorials", browser.text);
    // The browser sits 420 twips down. The width loses 200 and the height loses 420 plus 400,
    // giving 15160 by 11468.
    EXPECT_EQ(420, browser.top);
    EXPECT_EQ(15360 - 200, browser.width);
    EXPECT_EQ(12288 - 420 - 400, browser.height);

    TutorialResized(150, 300);   // smaller than the margins: the browser shrinks to nothing
    EXPECT_EQ(0, Control(kTutorialForm, kTutorialBrowser).width);
    EXPECT_EQ(0, Control(kTutorialForm, kTutorialBrowser).height);

    std::vector<std::string> ran;
    // Hooks record the browser's back and forward calls, and Home is expected to call neither.
    services->SetHook("F_Tutorial.Back", [&] { ran.push_back("back"); });
    services->SetHook("F_Tutorial.Forward", [&] { ran.push_back("forward"); });
    for (const char* key : {"Back", "Forward", "Home"}) TutorialToolbarClick(key);
    EXPECT_EQ((std::vector<std::string>{"back", "forward"}), ran);
    // Close unloads the tutorial window.
    TutorialToolbarClick("Close");
    EXPECT_EQ(nullptr, FindForm(kTutorialForm));
}

TEST_F(InfoWindowsTest, AnnounceCancelOnlyRaisesTheLevellingFlag)
{
    // The box loads hidden and centred on the screen, 7100 and 5930 twips from the left and top
    // edges. Its hidden label is centred inside it at 1000 and 900.
    FormState& box = Form(kAnnounceForm);
    EXPECT_FALSE(box.visible);
    EXPECT_EQ((19200 - 5000) / 2, box.left);
    EXPECT_EQ((15360 - 3500) / 2, box.top);
    const ControlState& label = box["Label1"];
    EXPECT_FALSE(label.visible);
    EXPECT_EQ((5000 - 3000) / 2, label.left);
    EXPECT_EQ((3500 - 1700) / 2, label.top);
    EXPECT_FALSE(box["Command1"].visible);   // only the levelling pass shows Cancel
    EXPECT_EQ("Cancel", box["Command1"].caption);

    // The levelling pass as it shows the box.
    box["Command1"].visible = true;
    box["Label1"].caption = "Schedule being updated with Resource leveling.";
    box["Label1"].visible = true;
    box.visible = true;
    g_LevellingCancelled = 0;
    // Cancel only sets g_LevellingCancelled to -1. The box stays visible and keeps its label.
    AnnounceCancelClick();
    EXPECT_EQ(-1, g_LevellingCancelled);
    EXPECT_TRUE(FindForm(kAnnounceForm)->visible);
    EXPECT_EQ("Schedule being updated with Resource leveling.", FindForm(kAnnounceForm)->controls.at("Label1").caption);
}

TEST_F(InfoWindowsTest, RecoverReturnsToTheWindowsThatMayHaveOpenedIt)
{
    struct Row {
        const char* name;
        bool summaryShown, mainShown, timelineShown;
        const char* focus;
    };
    // Each row gives the windows that are shown and the one that should take focus; the main
    // window is never shown here.
    const Row rows[] = {
        {"FromTimelineFocusesTimeline", true, false, true, kTimelineForm},
        {"FromProjectList", true, false, false, kSummaryForm},
        {"NoWindowShown", false, false, false, ""},
    };
    // The close box and the Done button take the same return steps. They differ only in unloading
    // the note versus hiding it.
    for (bool closeBox : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (closeBox ? " closed" : " done"));
            Form(kSummaryForm).visible = row.summaryShown;
            Form(kMainForm).visible = row.mainShown;
            Form(kTimelineForm).visible = row.timelineShown;
            // All three windows start disabled so the test sees which ones are enabled again.
            for (const char* name : {kSummaryForm, kMainForm, kTimelineForm}) Form(name).enabled = false;
            Form(kRecoverForm).visible = true;
            // Both handlers return the name of the window to focus: the timeline when it is shown,
            // else the project list when it is shown, else an empty name.
            EXPECT_EQ(row.focus, closeBox ? RecoverCloseClick() : RecoverDoneClick());
            // The project list is enabled even while hidden, but the timeline is enabled only when
            // shown.
            EXPECT_TRUE(FindForm(kSummaryForm)->enabled);
            EXPECT_EQ(row.timelineShown, FindForm(kTimelineForm)->enabled);
            EXPECT_FALSE(FindForm(kMainForm)->enabled);   // hidden: left as it was
            if (closeBox) {
                EXPECT_EQ(nullptr, FindForm(kRecoverForm));
            } else {
                EXPECT_FALSE(FindForm(kRecoverForm)->visible);
            }
        }
    }
}

TEST_F(InfoWindowsTest, RecoverNoteNamesTheRealBackupFolder)
{
    // The note's text is built from the actual program folder.
    const std::string& note = Form(kRecoverForm)["Label1"].caption;
    EXPECT_NE(std::string::npos, note.find("\r\nThis is typically " + g_ProgramFolder + "/backup\r\n"));
    EXPECT_NE(std::string::npos, note.find("named tk_archive_1 thru tk_archive_10"));
}

TEST_F(InfoWindowsTest, EstimateHelpTextFillsTheWindow)
{
    // The estimate help window loads with its designed label size of 9150 by 6015.
    FormState& help = Form(kEstimateHelpForm);
    EXPECT_EQ("Resource Help", help.caption);
    EXPECT_EQ(9150, help["Label1"].width);
    EXPECT_EQ(6015, help["Label1"].height);
    // The window takes the new width, and its label takes the full new size of 6000 by 4000.
    EstimateHelpResized(6000, 4000);
    EXPECT_EQ(6000, FindForm(kEstimateHelpForm)->width);
    EXPECT_EQ(6000, FindForm(kEstimateHelpForm)->controls.at("Label1").width);
    EXPECT_EQ(4000, FindForm(kEstimateHelpForm)->controls.at("Label1").height);
    CloseEstimateHelp();
    EstimateHelpResized(100, 100);   // a resize after closing does not load it again
    EXPECT_EQ(nullptr, FindForm(kEstimateHelpForm));
}

}  // namespace
}  // namespace tw
