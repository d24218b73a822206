/*
 * Tests for ShowHintBar, which writes a hint into the hint bar control of the project list and
 * main windows. A mode argument is trimmed and compared without regard to case, and it shows or
 * hides both bars. An empty mode writes the trimmed, translated hint to the project list when that
 * window is shown, or else to the main window when its Show Hint Bar menu item is checked. The
 * last test uses the fixture clock and the busy guard to check that a hint call also runs the
 * five-minute automatic backup.
 */
#include "mainwindow/HintBar.h"

#include "app/BusyGuard.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class HintBarTest : public test::ProgramFolderTest {
protected:
    // Reads the hint bar control, kHintBar, from a form's state.
    static const ControlState& Bar(const std::string& form) { return Form(form)[kHintBar]; }
    // Sets the fake clock to the given time on one fixed day. A date serial counts in days, so the
    // minutes of the day are divided by 1440; for example, 10:05 adds 605/1440 of a day.
    void SetClock(int hour, int minute) { services->now = DateSerial(2026, 3, 2) + (hour * 60 + minute) / 1440.0; }
};

TEST_F(HintBarTest, ShowModeIgnoresCaseAndWritesOnlyVisibleWindows)
{
    // With both windows hidden, show mode still makes both bars visible but writes no caption to
    // either one.
    Form(kSummaryForm).visible = false;
    Form(kMainForm).visible = false;
    ShowHintBar("Title of this project", " SHOW ");
    EXPECT_TRUE(Bar(kSummaryForm).visible);
    EXPECT_TRUE(Bar(kMainForm).visible);
    EXPECT_EQ("", Bar(kSummaryForm).caption);
    EXPECT_EQ("", Bar(kMainForm).caption);

    // Once the project list is shown, the trimmed hint lands only there. The hidden main window
    // keeps its empty caption.
    Form(kSummaryForm).visible = true;
    ShowHintBar(" Title of this project ", "show");
    EXPECT_EQ("Title of this project", Bar(kSummaryForm).caption);
    EXPECT_EQ("", Bar(kMainForm).caption);

    // Hide takes down the bars of both windows, even when the hint is empty.
    ShowHintBar("", "Hide");
    EXPECT_FALSE(Bar(kSummaryForm).visible);
    EXPECT_FALSE(Bar(kMainForm).visible);
}

TEST_F(HintBarTest, PlainHintGoesToTheShownListElseTheMainWindow)
{
    // The main window's menu check decides whether a plain hint may reach that window at all.
    Form(kMainForm)["m1_ShowHintBar"].checked = false;
    ShowHintBar("Edit/Display task names here.", "");
    EXPECT_EQ("", Bar(kMainForm).caption) << "Show Hint Bar unchecked";

    Form(kMainForm)["m1_ShowHintBar"].checked = true;
    Form(kSummaryForm).visible = false;
    ShowHintBar("Edit/Display task names here.", "");
    EXPECT_EQ("Edit/Display task names here.", Bar(kMainForm).caption);

    Form(kSummaryForm).visible = true;
    // A blank hint trims to empty and still overwrites the project list caption.
    ShowHintBar(" ", "");
    EXPECT_EQ("", Bar(kSummaryForm).caption);
    ShowHintBar("Title of this project", "");
    EXPECT_EQ("Title of this project", Bar(kSummaryForm).caption);
    // Hints sent to the project list leave the main window's earlier caption untouched.
    EXPECT_EQ("Edit/Display task names here.", Bar(kMainForm).caption);
}

TEST_F(HintBarTest, HintIsTranslatedAndARepeatChangesNothing)
{
    // Language tables are written before InitializeGlobals. Each text table line holds a number,
    // the hint and its translation, separated by tabs.
    WriteBytes(Path("PText.lng"), "1\tTitle of this project\tTitel des Projekts\r\n");
    WriteBytes(Path("PForms.lng"), "");
    InitializeGlobals();
    Form(kSummaryForm).visible = true;
    ShowHintBar("Title of this project", "");
    EXPECT_EQ("Titel des Projekts", Bar(kSummaryForm).caption);
    // Clearing the record of changed forms lets the second, identical call show that it writes
    // nothing when the caption already matches.
    services->changedForms.clear();
    ShowHintBar("Title of this project", "");
    EXPECT_TRUE(services->changedForms.empty()) << "mouse moves repeat the same hint";
}

TEST_F(HintBarTest, AutomaticBackupRunsEveryFiveMinutesInsideTheGuard)
{
    // -1 turns automatic backup on. The menu item starts enabled so the test can see it end up
    // disabled.
    g_AutoBackupEnabled = -1;
    Form(kSummaryForm)["m2_AutomaticDataBackup"].enabled = true;
    // Each row sets the time of the last backup and then the current time. A backup is expected
    // once five minutes have passed, and also when the clock has wrapped past midnight, from 23:58
    // to 00:01.
    struct Row { const char* name; int lastHour, lastMinute, hour, minute; bool runs; };
    const Row rows[] = {
        {"four minutes later", 10, 0, 10, 4, false},
        {"five minutes later", 10, 0, 10, 5, true},
        {"midnight has passed", 23, 58, 0, 1, true},
    };
    for (const Row& row : rows) {
        SetClock(row.lastHour, row.lastMinute);
        // TimeOfDay reads the fake clock, so this stores 10:00 or 23:58 as the last backup.
        g_LastAutoBackup = TimeOfDay();
        SetClock(row.hour, row.minute);
        services->monotonic = 1000;
        // The guard is taken before the hint, as a handler would take it, and the backup must not
        // release it.
        BeginBusy();   // a hint inside a guarded handler
        ShowHintBar("x", "");
        EXPECT_TRUE(IsBusy()) << row.name << ": the handler's guard holds after the backup";
        EndBusy();
        // A backup run stamps the current time as the last backup, so equality with TimeOfDay
        // shows whether it ran.
        EXPECT_EQ(row.runs, g_LastAutoBackup == TimeOfDay()) << row.name;
    }
    EXPECT_FALSE(Form(kSummaryForm)["m2_AutomaticDataBackup"].enabled);

    // With backup turned off, noon is well past the last stamp, yet no backup runs.
    g_AutoBackupEnabled = 0;
    SetClock(12, 0);
    ShowHintBar("x", "");
    EXPECT_NE(g_LastAutoBackup, TimeOfDay());
    g_AutoBackupEnabled = -1;   // a preference: InitializeGlobals leaves it
}

}  // namespace
}  // namespace tw
