/*
 * Tests the busy guard against the fake services' monotonic clock. BeginBusy stamps the guard, and
 * IsBusy reports it until five seconds have passed. When the guard lapses, IsBusy clears
 * g_BusyFlag and every nested level held in g_BusyOuterStates, and puts the main form's pointer
 * back to the arrow. Nested BeginBusy/EndBusy pairs leave the outer guard with its own stamp.
 */
#include "app/BusyGuard.h"

#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class BusyGuardTest : public test::ProgramFolderTest {
protected:
    // Sets the fake clock that the guard reads, in seconds.
    void At(double seconds) { services->monotonic = seconds; }
    int MainPointer() { return Form(kMainForm).mousePointer; }
};

TEST_F(BusyGuardTest, GuardLapsesFiveSecondsAfterItWasSet)
{
    At(1000);
    BeginBusy();
    Form(kMainForm).mousePointer = kPointerHourglass;
    // At 4.9 seconds after the stamp the guard still holds; at exactly five seconds (1005) it
    // lapses.
    At(1004.9);
    EXPECT_TRUE(IsBusy());
    EXPECT_EQ(kPointerHourglass, MainPointer());
    At(1005);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(0, g_BusyFlag);
    EXPECT_EQ(kPointerArrow, MainPointer());
}

TEST_F(BusyGuardTest, GuardOneMinuteOldHasLapsed)
{
    At(1000);
    BeginBusy();
    At(1061);   // counted modulo a minute this was 1 second
    EXPECT_FALSE(IsBusy());
}

TEST_F(BusyGuardTest, IdleIsBusyStillPutsTheArrowBack)
{
    Form(kMainForm).mousePointer = kPointerHourglass;
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(kPointerArrow, MainPointer());
}

TEST_F(BusyGuardTest, InnerPairHandsTheOuterGuardBack)
{
    At(1000);
    BeginBusy();
    Form(kMainForm).mousePointer = kPointerHourglass;   // a long handler's own pointer
    At(1003);
    BeginBusy();
    EndBusy();
    EXPECT_TRUE(IsBusy()) << "the outer handler is still at work";
    EXPECT_EQ(kPointerHourglass, MainPointer());
    // The outer stamp from 1000 is five seconds old here, because the inner pair at 1003 did not
    // renew it.
    At(1005);
    EXPECT_FALSE(IsBusy()) << "the outer guard keeps its own age";

    At(2000);
    BeginBusy();
    BeginBusy();
    EndBusy();
    EndBusy();
    EXPECT_EQ(0, g_BusyFlag);
    EXPECT_EQ(kPointerArrow, MainPointer());
}

TEST_F(BusyGuardTest, LapseReleasesEveryLevel)
{
    At(1000);
    BeginBusy();
    BeginBusy();   // neither is ended: both handlers stopped early
    // Ten seconds on, the lapse drops both levels at once, so a later single pair ends busy.
    At(1010);
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(g_BusyOuterStates.empty());
    BeginBusy();
    EXPECT_TRUE(IsBusy());
    EndBusy();
    EXPECT_FALSE(IsBusy());
}

TEST_F(BusyGuardTest, SaveShortcutSuspendsAndRenewsTheGuard)
{
    At(1000);
    BeginBusy();
    At(1004);
    bool wasBusy = IsBusy();
    EndBusy();
    EXPECT_FALSE(IsBusy()) << "the Save command may run";
    // Ends the guard so the command can run, then sets it again: at 1008 the guard is four seconds
    // old from 1004, not eight from 1000.
    if (wasBusy) BeginBusy();
    At(1008);
    EXPECT_TRUE(IsBusy()) << "set again with a new stamp";
}

}  // namespace
}  // namespace tw
