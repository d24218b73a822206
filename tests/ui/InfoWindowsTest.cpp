/*
 * Drives the About, Announce and Recover windows through their real buttons and checks both the
 * widgets and the shared form models behind them. Each test sets model fields and calls Mirror to
 * copy them onto the widgets. It then clicks a button and mirrors again, because the click changes
 * the model and the widget follows only on the next Mirror.
 */
#include "mainwindow/InfoWindows.h"
#include "mainwindow/forms/F_About.h"
#include "mainwindow/forms/F_Announce.h"
#include "mainwindow/forms/F_Recover.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"

#include <QLabel>
#include <QPushButton>

namespace tw {
namespace {

using InfoWindowsUiTest = test::ProgramFolderTest;

TEST_F(InfoWindowsUiTest, AboutOkButtonClosesTheBoxAndEnablesTheCaller)
{
    F_About about;
    Form(kSummaryForm).visible = true;
    // The About box disables this caller form while it is open and enables it again on close, as
    // the assertions before and after the click show.
    g_CallerForm = kSummaryForm;
    ShowAbout();
    about.Mirror();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ("TallowickPlus Management Software 7.4t", about.windowTitle());
    EXPECT_EQ("Version 7.4t for Linux", about.findChild<QLabel*>("Label2")->text());
    EXPECT_FALSE(FindForm(kSummaryForm)->enabled);
    about.findChild<QPushButton*>("Command1")->click();
    about.Mirror();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(FindForm(kSummaryForm)->enabled);
}

TEST_F(InfoWindowsUiTest, AnnounceCancelButtonRaisesTheLevellingFlag)
{
    F_Announce announce;
    Form(kAnnounceForm)["Command1"].visible = true;
    Form(kAnnounceForm).visible = true;
    announce.Mirror();
    // Cleared first, so a -1 after the click can only come from the button's handler.
    g_LevellingCancelled = 0;
    announce.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(-1, g_LevellingCancelled);
}

TEST_F(InfoWindowsUiTest, RecoverDoneButtonHidesTheNote)
{
    F_Recover recover;
    Form(kRecoverForm).visible = true;
    recover.Mirror();
    ASSERT_TRUE(recover.isVisible());
    recover.findChild<QPushButton*>("Command1")->click();
    recover.Mirror();
    EXPECT_FALSE(recover.isVisible());
    EXPECT_TRUE(FindForm(kSummaryForm)->enabled);
}

}  // namespace
}  // namespace tw
