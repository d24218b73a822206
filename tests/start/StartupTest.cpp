#include "TestDataFolder.h"
#include "start/Startup.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "files/FileCommands.h"
#include "mainwindow/MainWindow.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "app/ProgramFolder.h"
#include "app/WindowNames.h"
#include "calendar/CalendarTestSupport.h"
#include "start/InfoWindowControls.h"
#include "mainwindow/HintBar.h"
#include "platform/FileSystemNames.h"
#include "timeline/TimelineLoadFiles.h"

#include <chrono>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>

namespace tw {
namespace {

TEST(CommandLine, EveryDoubleQuoteIsRemovedAndBlanksKept)
{
    EXPECT_EQ("/home/ann/My Plans/house.prm", StripQuotes("\"/home/ann/My Plans/house.prm\""));
    EXPECT_EQ("a b.prm ", StripQuotes("a\" b.prm \""));
    EXPECT_EQ("", StripQuotes(""));
}

TEST(Splash, BarGrowsByQuartersAcrossTheMinute)
{
    EXPECT_EQ(0, SplashBarWidth(58, 58, 1875));
    EXPECT_EQ(468, SplashBarWidth(58, 59, 1875));
    EXPECT_EQ(937, SplashBarWidth(58, 0, 1875));
    EXPECT_EQ(1875, SplashBarWidth(58, 2, 1875));   // 2 + 60 - 58 = 4: full
}

class StartupTest : public test::ProgramFolderTest {};

// The program reset runs the model's and then places the main window's bands.
TEST_F(StartupTest, InitializeGlobalsResetsTheModelAndPlacesTheMainWindowBands)
{
    g_MaxTasks = 7;
    g_HeaderHeight = 1;
    Form(kMainForm)[kHintBar].height = 1;
    InitializeGlobals();
    EXPECT_EQ(200, g_MaxTasks);
    EXPECT_EQ(1275, g_HeaderHeight);
    EXPECT_EQ(9435, Form(kMainForm)["Picture8"].width);
    EXPECT_EQ(300, Form(kMainForm)[kHintBar].height);
}

// What a run leaves in the working calendar and the timeline's kept loads is gone
// after the reset: the next project, and the next test, sees the default week
// (Monday to Friday, 8-12 and 1-5) until the calendar file is read.
TEST_F(StartupTest, InitializeGlobalsPutsBackTheDefaultCalendarAndForgetsKeptLoads)
{
    const double saturday = test::kMonday + 5;
    const double sunday = test::kMonday + 6;
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"SaturdayWorking", [] { g_WeekdayCalendar[7].NonWorkingFlag = 0; }},
        {"MondayAHoliday", [] { AddHoliday(test::kMonday); }},
        {"SundayACustomDay",
         [sunday] {
             int16_t index = 0;
             AddCustomDay(sunday, index);
             g_CustomDays[index].Shifts.ShiftStartSlot = {32, 0, 0, 0};
             g_CustomDays[index].Shifts.ShiftEndSlot = {47, -1, -1, -1};
         }},
        {"StandardDayEndingAt3", [] { g_StandardDay[4] = g_StandardDayEdit[4] = {"03:00 PM", 59}; }},
        {"SelectedDayShown", [] { g_StandardDay[6] = g_StandardDayEdit[6] = {"09:00 AM", 36}; }},
        {"WorkTableFromAnotherStart", [] { g_WorkTableBaseDate = test::kMonday; }},
        {"TaskLoadsKept", [] { g_StoredTaskLoads[1].push_back(StoredTaskLoad{}); }},
        {"DayLoadsKept", [] { g_DayLoads[test::kMonday] = DayLoads{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        InitializeGlobals();
        EXPECT_EQ(32, WorkSlotsInDay(test::kMonday));
        EXPECT_EQ(0, WorkSlotsInDay(saturday));
        EXPECT_EQ(0, WorkSlotsInDay(sunday));
        EXPECT_EQ("05:00 PM", g_StandardDayEdit[4].ShiftTimeText);
        EXPECT_EQ("", g_StandardDay[6].ShiftTimeText);
        EXPECT_EQ("", g_StandardDayEdit[6].ShiftTimeText);
        EXPECT_EQ(0, g_WorkTableBaseDate);
        EXPECT_TRUE(g_StoredTaskLoads.empty());
        EXPECT_TRUE(g_DayLoads.empty());
    }
}

TEST_F(StartupTest, StartCreatesWorkFilesShowsTheListAndExitDeletesThem)
{
    services->now = DateSerial(2026, 12, 12) + 10.0 / 24 + 58.0 / 86400;   // second 58 of a minute
    g_CommandLineText = "";
    Main();
    ASSERT_EQ(-1, services->endedWithCode) << "start-up stopped";
    for (const char* name : kWorkFileNames) EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
    EXPECT_EQ(-1, g_StartupComplete);
    EXPECT_TRUE(Form(kSummaryForm).visible);
    EXPECT_FALSE(Form(kMainForm).visible);
    EXPECT_FALSE(Form(kWelcomeForm).visible);
    EXPECT_EQ(1875, Form(kWelcomeForm)["Picture3"].width);   // the bar ended full
    EXPECT_EQ("TallowickPlus Management Software Version 7.4t", Form(kMainForm).caption);
    EXPECT_FALSE(Form(kMainForm)["M1_Open"].enabled);
    EXPECT_TRUE(Form(kMainForm)["m1_Export"].enabled);
    EXPECT_TRUE(Form(kSummaryForm)["m2_Open"].enabled);
    EXPECT_EQ("Planning View", Form(kMainForm)["m1_Entry"].caption);
    EXPECT_EQ("new_proj", g_ProjectName);
    EXPECT_EQ(1, g_TaskCount);

    ExitProgram();
    EXPECT_EQ(0, services->endedWithCode);
    for (const char* name : kWorkFileNames) EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(Path("pback1.dat")));
    EXPECT_TRUE(std::filesystem::exists(Path("new_proj.rsc")));
    EXPECT_TRUE(std::filesystem::exists(Path("pelgor.prf")));
}

// Looking at the fresh default project changes nothing: the views redraw with a
// selected cell, the canvases and boxes are clicked, and the project is still
// unchanged, so Open, New and Exit ask nothing.
TEST_F(StartupTest, LookingAtTheDefaultProjectLeavesItUnchanged)
{
    struct Look {
        const char* name;
        const char* form;
        const char* control;
        EventKind kind;
        double x = 0, y = 0;
    } const looks[] = {
        {"TheDetailScheduleOpens", kSummaryForm, "Text5", EventKind::DblClick},
        {"TimelineGridCellClicked", kTimelineForm, "MSFlexGrid1", EventKind::Click},
        {"PertChartShown", kTimelineForm, "PB1(11)", EventKind::Click},
        {"PertCanvasPressed", kMainForm, "Picture3", EventKind::MouseDown, 2.5, 1.5},
        {"PertCanvasReleased", kMainForm, "Picture3", EventKind::MouseUp, 2.5, 1.5},
        {"PlanningViewShown", kMainForm, "PB1(8)", EventKind::Click},
        {"PlanningCellPressed", kMainForm, "Picture3", EventKind::MouseDown, 0.5, 0.5},
        {"PlanningCellReleased", kMainForm, "Picture3", EventKind::MouseUp, 0.5, 0.5},
        {"EmptyCellPressed", kMainForm, "Picture3", EventKind::MouseDown, 3.5, 2.5},
        {"EmptyCellReleased", kMainForm, "Picture3", EventKind::MouseUp, 3.5, 2.5},
        {"NameBoxPressed", kMainForm, "Text4", EventKind::MouseDown},
        {"DurationBoxPressed", kMainForm, "Text5", EventKind::MouseDown},
        {"StartBoxPressed", kMainForm, "Text6", EventKind::MouseDown},
        {"EndBoxPressed", kMainForm, "Text7", EventKind::MouseDown},
        {"BackToTheList", kMainForm, "PB1(0)", EventKind::Click},
        {"ListStartBoxPressed", kSummaryForm, "Text6", EventKind::MouseDown},
        {"ListEndBoxPressed", kSummaryForm, "Text8", EventKind::MouseDown},
    };
    g_CommandLineText = "";
    Main();
    ASSERT_EQ(-1, services->endedWithCode) << "start-up stopped";
    Form(kMainForm)["m1_DatePicker"].checked = false;   // a box press opens no picker
    EXPECT_EQ(0, g_ProjectDirty) << "after the start";
    for (const Look& look : looks) {
        ControlEvent event;
        event.kind = look.kind;
        event.button = 1;
        event.x = look.x;
        event.y = look.y;
        FireEvent(look.form, look.control, event);
        EXPECT_EQ(0, g_ProjectDirty) << look.name;
    }
    EXPECT_TRUE(services->messages.empty());
    FireEvent(kSummaryForm, "m2_Open", EventKind::Click);   // the file dialog is cancelled
    EXPECT_EQ(0, g_ProjectDirty) << "Open";
    FireEvent(kSummaryForm, "m2_New", EventKind::Click);
    FireEvent(kSummaryForm, "m2_Exit", EventKind::Click);
    EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    EXPECT_EQ(0, services->endedWithCode);
}

// Start-up reads the calendar file before and again after the splash, each
// time after a reset of the globals: a file that cannot be read is told once.
TEST_F(StartupTest, UnreadableCalendarIsToldOnce)
{
    std::filesystem::create_symlink("calvb4.dat", Path("calvb4.dat"));   // a link to itself, which no opening follows
    g_CommandLineText = "";
    Main();
    ASSERT_EQ(-1, services->endedWithCode) << "start-up stopped";
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(test::UnreadCalendarWarning(Path("calvb4.dat"), "Too many levels of symbolic links"),
              services->messages[0].prompt);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(0, g_HolidayCount);
}

TEST_F(StartupTest, CommandLineFileIsTakenWithoutQuotes)
{
    WriteBytes(Path("some plan.prm"), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
    g_CommandLineText = "\"" + Path("some plan.prm") + "\"";
    Main();
    ASSERT_EQ(-1, services->endedWithCode);
    EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
    EXPECT_EQ("some plan", g_ProjectName);
    EXPECT_EQ(2, g_SubprojectCount);
    EXPECT_EQ("", g_CommandLineFile);   // cleared once it has been opened
}

// A project named at start by a relative name is held by its whole name: the
// folder the program started in (as the system names it) joined to the name,
// its "." parts and repeated slashes dropped, its ".." kept as typed. From
// another folder, a message names that file, the recent list holds that name,
// and the next start opens the project from the list.
TEST_F(StartupTest, AProjectNamedAtStartIsHeldByItsWholeName)
{
    namespace fs = std::filesystem;
    struct Row {
        const char* name;
        const char* startFolder;   // within the test's folder
        const char* typed;         // "<folder>/" for the test's folder in full
        const char* whole;         // after the started-in folder's own name; nullptr: as typed
    } const rows[] = {
        {"BareName", "plans", "plan.prm", "plans/plan.prm"},
        {"NameWithAFolder", "", "plans/plan.prm", "plans/plan.prm"},
        {"DotPartsAndRepeatedSlashes", "", "./plans//./plan.prm", "plans/plan.prm"},
        {"NameWithDotDot", "other", "../plans/plan.prm", "other/../plans/plan.prm"},
        {"WholeName", "other", "<folder>/plans/plan.prm", nullptr},
        {"BareNameInAFolderOfAnotherScript", "Планы", "plan.prm", "Планы/plan.prm"},
    };
    const fs::path workingFolder = fs::current_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        installs.OnRestore([workingFolder] { fs::current_path(workingFolder); });
        for (const char* folder : {"plans", "other", "elsewhere", "Планы"}) fs::create_directory(Path(folder));
        for (const char* file : {"plans/plan.prm", "Планы/plan.prm"})
            WriteBytes(Path(file), ReadBytes(tw::test::TestDataFolder() + "/projectfile/two_subprojects.prm"));
        // As the system gives it: the bytes on disk, and the name the program holds of them.
        const std::string typed = std::string(row.typed).starts_with("<folder>/") ? Path(row.typed + 9) : row.typed;
        const std::string whole = row.whole ? fs::canonical(folder_).string() + "/" + row.whole : typed;
        const std::string wholeFolder = whole.substr(0, whole.rfind('/') + 1);

        fs::current_path(Path(row.startFolder));
        g_CommandLineText = NameFromDisk(typed);
        Main();
        fs::current_path(Path("elsewhere"));
        ASSERT_EQ(-1, services->endedWithCode);
        EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
        EXPECT_EQ("plan", g_ProjectName);
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_NE(std::string::npos, ReadBytes(Path("pelgor.hst")).find("Path_N   =" + wholeFolder + "\r\nFile_N   =plan\r\n"))
            << ReadBytes(Path("pelgor.hst"));

        fs::last_write_time(whole, fs::last_write_time(whole) - std::chrono::hours(48));
        g_ProjectDirty = -1;
        Answer({kAnswerNo});
        SaveProjectFile();
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(NameFromDisk(whole) + " was changed on disk since it was opened. Replace it with this project?",
                  services->messages[0].prompt);
        EXPECT_FALSE(fs::exists(Path("elsewhere/plan.prm")));

        ExitProgram();
        CloseAllWorkFiles();
        UnlockProgramFolder();
        InitializeGlobals();
        services->messages.clear();
        g_CommandLineText = "";
        Main();
        OpenRecentProject(1);
        EXPECT_TRUE(services->messages.empty()) << services->messages[0].prompt;
        EXPECT_EQ("plan", g_ProjectName);
        EXPECT_EQ(2, g_SubprojectCount);
        EXPECT_EQ(NameFromDisk(wholeFolder), g_ProjectDir);
    }
}

// The program folder, the executable's or the per-user data folder, named in
// any script: the work files are made in it, and a project saved there shows
// in the recent list by its name alone, as a file of the program folder.
TEST_F(StartupTest, TheProgramFolderMayBeNamedInAnyScript)
{
    namespace fs = std::filesystem;
    struct Row {
        const char* name;
        const char* executable;   // within the test's folder; where no folder stands, none that can be written
        const char* dataHome;     // $XDG_DATA_HOME within the test's folder, nullptr for none
        const char* home;         // $HOME the same
        const char* programFolder;
    } const rows[] = {
        {"TheExecutablesFolder", "Программа/tallowickplus", nullptr, nullptr, "Программа"},
        {"TheDataHome", "gone/tallowickplus", "Données", "Дом", "Données/TallowickPlus"},
        {"TheHomeFolder", "gone/tallowickplus", nullptr, "Дом", "Дом/.local/share/TallowickPlus"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        fs::create_directory(Path("Программа"));
        ::unsetenv("XDG_DATA_HOME");
        if (row.dataHome) ::setenv("XDG_DATA_HOME", Path(row.dataHome).c_str(), 1);
        if (row.home) ::setenv("HOME", Path(row.home).c_str(), 1);
        std::string reason;
        ASSERT_TRUE(ChooseProgramFolder(NameFromDisk(Path(row.executable)), reason)) << reason;
        EXPECT_EQ(NameFromDisk(Path(row.programFolder)), g_ProgramFolder);

        Main();
        ASSERT_EQ(-1, services->endedWithCode) << services->messages.at(0).prompt;
        EXPECT_TRUE(fs::exists(Path(row.programFolder) + "/pwork1.dat"));
        services->fileAnswers = {NameFromDisk(Path(row.programFolder) + "/Plan ü.prm")};
        SaveProjectAs();
        EXPECT_TRUE(services->messages.empty()) << services->messages.at(0).prompt;
        EXPECT_TRUE(fs::exists(Path(row.programFolder) + "/Plan ü.prm"));
        EXPECT_EQ(NameFromDisk("Plan ü"), Form(kSummaryForm)["m2_history1"].caption);
    }
}

TEST_F(StartupTest, SecondProgramOnTheSameFolderStopsWithAMessage)
{
    int fd = ::open(Path(".tallowickplus.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, ::flock(fd, LOCK_EX | LOCK_NB));
    Main();
    EXPECT_EQ(1, services->endedWithCode);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_NE(std::string::npos, services->messages[0].prompt.find("already running"));
    EXPECT_FALSE(std::filesystem::exists(Path("pwork1.dat")));   // the first program's files are untouched
    ::close(fd);
}

TEST_F(StartupTest, WorkFileThatCannotBeCreatedStopsInOrder)
{
    std::filesystem::create_directories(Path("pwork1.dat"));   // a folder where the file must go
    Main();
    EXPECT_EQ(1, services->endedWithCode);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_NE(std::string::npos, services->messages[0].prompt.find("work files cannot be created"));
    EXPECT_FALSE(Form(kWelcomeForm).visible);   // it stopped before the splash
}

struct SizeClassCase {
    const char* name;
    int screenHeight;
    int16_t expected;
};

TEST_F(StartupTest, StartViewSizeClassOfAMaximisedWindow)
{
    const SizeClassCase cases[] = {
        {"Small", 8800, 1}, {"JustAbove8800", 8801, 2}, {"Exactly11400", 11400, 1},
        {"Above11400", 11401, 3}, {"Exactly15000", 15000, 1}, {"Above15000", 15001, 4},
    };
    g_MainWindowReady = true;
    for (const auto& c : cases) {
        services->screenHeight = c.screenHeight;
        Form(kMainForm).windowState = 2;
        ShowStartView();
        EXPECT_EQ(c.expected, g_DisplaySizeClass) << c.name;
    }
    Form(kMainForm).windowState = 0;
    services->screenHeight = 20000;
    ShowStartView();
    EXPECT_EQ(1, g_DisplaySizeClass);
    EXPECT_EQ(9600, Form(kMainForm).width);
    EXPECT_EQ(7200, Form(kMainForm).height);
}

TEST_F(StartupTest, SavedPositionIsUsedOnlyWhenBothAreAboveZero)
{
    g_MainTop = 0;
    g_MainLeft = 300;
    SetMainWindowCaption();
    EXPECT_EQ((services->screenWidth - 9600) / 2, Form(kMainForm).left);
    g_MainTop = 200;
    SetMainWindowCaption();
    EXPECT_EQ(200, Form(kMainForm).top);
    EXPECT_EQ(300, Form(kMainForm).left);
}

}  // namespace
}  // namespace tw
