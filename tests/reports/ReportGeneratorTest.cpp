/*
 * Tests the report generator window. Opening it from the main window, the timeline or the project
 * list decides its scope and its catalogue of reports. Choosing an entry rebuilds the report into
 * the report buffer, and Done gives the caller back and remembers the boxes. Several tests replace
 * entries of g_ReportBuilders with lambdas to force failures, very long reports or progress
 * checks, then read results through ReportLineCount and ReportLineAt, the form's controls and
 * services->messages. Margin entry, the scroll clamp and the list schedule are checked with worked
 * numbers.
 */
#include "reports/ReportGenerator.h"

#include "app/Options.h"

#include "reports/ReportPageView.h"
#include "reports/ReportRefresh.h"
#include "reports/TextFormat.h"
#include "reports/builders/ReportCatalogue.h"
#include "store/Paging.h"

#include "ReportGeneratorFixture.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"
#include "reports/ReportGeneratorControls.h"

#include <algorithm>

namespace tw {
namespace {

using test::ReportGeneratorTest;

// The Reports menu of each window opens the report generator over that window,
// which stays disabled until Done.
TEST_F(ReportGeneratorTest, ScopeFollowsTheOpener)
{
    struct Case {
        const char* form;
        const char* menuEntry;
        size_t reports;
        const char* onlyProjectCaption;
        bool projectFiltersHidden;
    };
    // The main window and the timeline offer 8 reports; the project list offers 6 and names its
    // first project in the caption.
    const Case cases[] = {
        {kMainForm, "m1_ReportGenerator", 8, "One Project Only", false},
        {kTimelineForm, "m3_ReportGenerator", 8, "One Project Only", false},
        {kSummaryForm, "m2_reportgenerator", 6, "Only Project 'Office move'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // All three callers are hidden first, so the one under test is the only visible window.
        for (const char* form : {kMainForm, kTimelineForm, kSummaryForm}) Form(form).visible = false;
        Form(c.form).visible = true;
        // Each menu entry's event name is used exactly as that form spells it.
        FireEvent(c.form, c.menuEntry, EventKind::Click);
        EXPECT_TRUE(Form(kReportForm).visible);
        EXPECT_FALSE(Form(c.form).enabled) << "the caller is held";
        const bool list = c.projectFiltersHidden;
        EXPECT_EQ(c.reports, Control(kReportList).items.size());
        EXPECT_EQ(c.onlyProjectCaption, Control(kOneProjectBox).caption);
        EXPECT_EQ("Project Schedule Report", Control(kReportTitleBox).text);
        // Task filter boxes 0, 2 and 8 are hidden only when the project list opened the window.
        for (int box : {0, 2, 8}) EXPECT_EQ(list, !Control(ControlName(kTaskFilterBox, box)).visible);
        EXPECT_EQ(list ? "Show;" : "Tasks To Report On;", Control(kTasksLabel).caption);
        EXPECT_EQ(list ? "All Projects" : "All Tasks", Control(kAllTasksBox).caption);
        // Done must enable the caller again and unload the generator form.
        FireEvent(kReportForm, kReportDoneButton, EventKind::Click);
        EXPECT_TRUE(Form(c.form).enabled) << "Done gives the caller back";
        EXPECT_EQ(nullptr, FindForm(kReportForm));
    }
}

// Each report enables the "Data To Include" boxes of its mask; a report without
// a builder says so on its page instead of showing an empty one.
TEST_F(ReportGeneratorTest, EveryReportOfTheCatalogue)
{
    // Runs the whole catalogue once for each scope, with Done between them.
    for (bool fromList : {false, true}) {
        if (fromList) OpenFromProjectList();
        else OpenFromMainWindow();
        auto catalogue = ReportCatalogueOf(fromList ? ReportScope::ProjectList : ReportScope::OneProject);
        for (size_t i = 0; i < catalogue.size(); ++i) {
            const std::string name = catalogue[i].name;
            SCOPED_TRACE(name + (fromList ? " of the list" : " of one project"));
            ChooseReport(static_cast<int>(i));
            EXPECT_EQ(name + " Report", Control(kReportTitleBox).text);
            std::string mask;
            // Builds a Y/N string from the enabled state of data boxes 0 to 8, for comparison with
            // the catalogue's mask.
            for (int box = 0; box < 9; ++box) mask += Control(ControlName(kDataOptionBox, box)).enabled ? 'Y' : 'N';
            EXPECT_EQ(catalogue[i].mask, mask);
            const bool reminders = name == "Reminders";
            EXPECT_EQ(reminders, Control(kRangePanel).visible);
            EXPECT_EQ(reminders, Control(kReminderNote).visible);
            std::vector<std::string> text = ReportText();
            // Reports with a builder are not checked further; the rest must show exactly two
            // lines, the second saying the report is not available.
            if (FindReportBuilder(fromList ? ReportScope::ProjectList : ReportScope::OneProject, name)) continue;
            ASSERT_EQ(2u, text.size());
            EXPECT_EQ(" " + name + " is not available in this version.", text[1]);
        }
        ReportGeneratorDone();
    }
    // Walking every report in both scopes must raise no message.
    EXPECT_EQ(std::vector<std::string>{}, Titles()) << "no message on the way";
}

TEST_F(ReportGeneratorTest, CostByTaskLeavesNotesAndHours)
{
    OpenFromMainWindow();
    // Entry 6 is the cost by task report, whose defaults clear Notes and Show Hours and keep
    // Headcount.
    ChooseReport(6);
    EXPECT_FALSE(Control(ControlName(kDataOptionBox, kOptNotes)).checked);
    EXPECT_FALSE(Control(ControlName(kDataOptionBox, kOptShowHours)).checked);
    EXPECT_TRUE(Control(ControlName(kDataOptionBox, kOptHeadcount)).checked);
}

// duration and endTime are the texts the project's schedule lines must show.
struct ListScheduleCase {
    const char* name;
    test::StoredTask last, milestone;   // tasks 1 and 2 of the first project
    const char* duration;
    const char* endTime;
};

// The list's schedule of a project whose last task is a milestone ends where
// the milestone stands and counts no time for it, as the project list says:
//
//   Tue      Wed      Thu      Fri      Mon
//   |Pack archives ........................|
//                                          ^ Handover, Mon 08:00 AM: 4 days
//
//   Tue      Wed      Thu      Fri 08:00  12:00   01:00
//   |Pack archives .......................|
//                                                 ^ Handover, Fri 01:00 PM: 3.5 days
//
// A milestone after the lunch break ends the project after a task that ends
// before the break, though that task is read first.
const ListScheduleCase kListSchedules[] = {
    // name, last task, milestone, duration, end time
    {"MilestoneOnTheNextMorning",
     {.name = "Pack archives", .start = test::kMonday + 1, .end = test::kMonday + 4, .durationDays = 4},
     {.name = "Handover", .start = test::kMonday + 7, .end = test::kMonday + 7, .durationDays = 0, .endSlot = 0},
     "4.00", "08:00 AM"},
    {"MilestoneAfterTheBreak",
     {.name = "Pack archives", .start = test::kMonday + 1, .end = test::kMonday + 4, .durationDays = 3,
      .durationSlots = 16, .endSlot = 15},
     {.name = "Handover", .start = test::kMonday + 4, .end = test::kMonday + 4, .durationDays = 0, .startSlot = 16,
      .endSlot = 16},
     "3.50", "01:00 PM"},
};

TEST_F(ReportGeneratorTest, ListScheduleMilestoneAddsNoTimeToItsProject)
{
    for (const ListScheduleCase& c : kListSchedules) {
        SCOPED_TRACE(c.name);
        // TearDown and then SetUp rebuild the fixture, so each case starts from a fresh project
        // store.
        TearDown();
        SetUp();
        PutStoredTask(1, 1, c.last);
        PutStoredTask(1, 2, c.milestone);
        LoadCurrent();
        OpenFromProjectList();
        // Hours must be shown, or the end time would not appear.
        Control(ControlName(kDataOptionBox, kOptShowHours)).checked = true;
        ChooseReport(0);
        const std::vector<std::string> lines = ReportText();
        // The project's title line is found by its text; the duration sits in the line before it
        // at columns 40 to 45, and the end time in the line after it from column 58.
        auto title = std::find(lines.begin(), lines.end(), ";2Office move");
        ASSERT_NE(lines.end(), title);
        EXPECT_EQ(c.duration, Trim((title - 1)->substr(40, 6))) << *(title - 1);
        EXPECT_EQ(c.endTime, Trim((title + 1)->substr(58))) << *(title + 1);
    }
}

// Clicks on the two pairs of boxes, and what the boxes show afterwards.
TEST_F(ReportGeneratorTest, PairsOfBoxes)
{
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        bool allTasks, selected, filtersEnabled;
        bool oneProject, allProjects;
    };
    // The two boxes of a pair exclude each other, and clearing one leaves neither checked. Each
    // task box sets the filters from its own mark: clearing All Tasks enables them and clearing
    // Selected disables them, so with neither box checked the result depends on which was clicked
    // last.
    const Case cases[] = {
        {"AsDesigned", {}, true, false, false, true, false},
        {"SelectedClearsAllTasks", {kSelectedTasksBox}, false, true, true, true, false},
        {"AllTasksAgain", {kSelectedTasksBox, kAllTasksBox}, true, false, false, true, false},
        {"NeitherTaskBox", {kAllTasksBox}, false, false, true, true, false},
        {"SelectedClearedLast", {kSelectedTasksBox, kSelectedTasksBox}, false, false, false, true, false},
        {"AllProjectsClearsOne", {kAllProjectsBox}, true, false, false, false, true},
        {"OneProjectClearsAll", {kAllProjectsBox, kOneProjectBox}, true, false, false, true, false},
        {"NeitherProjectBox", {kOneProjectBox}, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFromMainWindow();
        // Toggle turns the mark over before the handler runs, as a user's click does.
        for (const char* box : c.clicks) Toggle(box);
        EXPECT_EQ(c.allTasks, Control(kAllTasksBox).checked);
        EXPECT_EQ(c.selected, Control(kSelectedTasksBox).checked);
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(c.filtersEnabled, Control(ControlName(kTaskFilterBox, i)).enabled) << i;
        EXPECT_EQ(c.oneProject, Control(kOneProjectBox).checked);
        EXPECT_EQ(c.allProjects, Control(kAllProjectsBox).checked);
        // The form is unloaded so the next case opens a fresh window.
        UnloadForm(kReportForm);
    }
}

TEST_F(ReportGeneratorTest, WarningWhenNoStatusIsLeft)
{
    OpenFromMainWindow();
    // Selecting tasks enables the filter boxes, so the status boxes can be cleared.
    Toggle(kSelectedTasksBox);
    for (int box : {5, 6}) Toggle(ControlName(kTaskFilterBox, box));
    EXPECT_TRUE(services->messages.empty());
    // The warning comes only on the click that clears box 7, after boxes 5 and 6 were cleared
    // without any message.
    Toggle(ControlName(kTaskFilterBox, 7));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Please select at least one of 'Not Started' or 'In Progress' or\r\n'Complete' or 'Late' all tasks will "
              "be excluded and the Report\r\nwill be empty",
              services->messages[0].prompt);
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
}

TEST_F(ReportGeneratorTest, MarginEntries)
{
    OpenFromMainWindow();
    struct Case {
        const char* name;
        int which;
        const char* typed;
        bool taken;
        int32_t top, left;
        const char* shown;
    };
    // Letter paper, 850 by 1100 hundredths of an inch.
    const Case cases[] = {
        {"TopInHundredths", 0, "95", true, 95, 125, "0.95\""},
        {"TwoInches", 0, "200", true, 200, 125, "2.00\""},
        {"NoMargin", 2, "0", true, 200, 0, "0.00\""},
        {"Negative", 2, "-5", false, 200, 0, "0.00\""},
        {"NotAWholeNumber", 2, "1.5", false, 200, 0, "0.00\""},
        {"Text", 0, "wide", false, 200, 0, "2.00\""},
        {"Empty", 0, "", false, 200, 0, "2.00\""},
        {"NoPrintableArea", 2, "725", false, 200, 0, "0.00\""},
        {"AlmostAllThePaper", 2, "724", true, 200, 724, "7.24\""},
        {"NoPrintableHeight", 1, "900", false, 200, 724, "1.00\""},
        {"AlmostAllTheHeight", 1, "899", true, 200, 724, "8.99\""},
        {"HugeNumber", 0, "99999999999", false, 200, 724, "2.00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.taken, CommitMargin(c.which, c.typed));
        EXPECT_EQ(c.top, g_MarginTop);
        EXPECT_EQ(c.left, g_MarginLeft);
        EXPECT_EQ(c.shown, Control(kMarginShownBoxes[c.which]).text);
    }
}

// Stored margins that leave no room on the paper give way to the usual ones.
TEST_F(ReportGeneratorTest, StoredMarginsThatDoNotFit)
{
    g_MarginLeft = g_MarginRight = 500;   // 10 inches across a sheet of 8.5
    OpenFromMainWindow();
    // All four margins return to 100, 100, 125 and 125, not just the pair that failed to fit.
    EXPECT_EQ(100, g_MarginTop);
    EXPECT_EQ(100, g_MarginBottom);
    EXPECT_EQ(125, g_MarginLeft);
    EXPECT_EQ(125, g_MarginRight);
    EXPECT_EQ("1.25\"", Control(kMarginShownBoxes[2]).text);
}

TEST(ReportScrollTest, FirstLineKeepsTheLastPageFull)
{
    struct Case {
        const char* name;
        int32_t value, lines, page, first;
    };
    // The first line lies between 1 and lines - page + 1. For 100 lines and a page of 13 the limit
    // is 88; reports shorter than a page, and empty ones, always start at 1.
    const Case cases[] = {
        {"Top", 1, 100, 13, 1},
        {"Middle", 40, 100, 13, 40},
        {"PastTheLastPage", 95, 100, 13, 88},
        {"ShortReport", 5, 10, 13, 1},
        {"EmptyReport", 1, 0, 13, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.first, ClampedFirstLine(c.value, c.lines, c.page)) << c.name;
}

// Done remembers the boxes for the next opening of the run, keeps the header
// and footer lines, hides the text dialog and closes the buffer.
TEST_F(ReportGeneratorTest, DoneRemembersTheBoxes)
{
    OpenFromMainWindow();
    Toggle(kSelectedTasksBox);
    Toggle(ControlName(kTaskFilterBox, 1));
    // Data box 2 starts checked, so this toggle clears it.
    Toggle(ControlName(kDataOptionBox, 2));
    Toggle(kAllProjectsBox);
    // On Done the header text is split at the line break into entries 1 and 2 of
    // g_ReportHeaderFooter.
    Control(kHeaderBox).text = "Acme Ltd\r\nMove plan";
    ShowTextFormatDialog();
    ReportGeneratorDone();
    EXPECT_FALSE(Form(kTextFormatForm).visible);
    EXPECT_EQ(0, g_ReportBufferOpen);
    EXPECT_EQ("Acme Ltd", g_ReportHeaderFooter[1]);
    EXPECT_EQ("Move plan", g_ReportHeaderFooter[2]);
    OpenFromMainWindow();
    EXPECT_FALSE(Control(kAllTasksBox).checked);
    EXPECT_TRUE(Control(kSelectedTasksBox).checked);
    EXPECT_TRUE(Control(ControlName(kTaskFilterBox, 1)).enabled);
    EXPECT_TRUE(Control(ControlName(kTaskFilterBox, 1)).checked);
    EXPECT_FALSE(Control(ControlName(kDataOptionBox, 2)).checked);
    EXPECT_TRUE(Control(kAllProjectsBox).checked);
    EXPECT_FALSE(Control(kOneProjectBox).checked);
    EXPECT_EQ("Acme Ltd\r\nMove plan", Control(kHeaderBox).text);
    // No footer was typed, so the footer box shows its prompt text again.
    EXPECT_EQ("Enter Footer Text Here", Control(kFooterBox).text);
}

// A build that fails half-way, after it paged another subproject in, leaves the
// edited subproject as it was, an empty report and one "Error".
TEST_F(ReportGeneratorTest, FailedBuildKeepsTheEditedSubproject)
{
    // The replacement builder writes a line, pages subproject 2 in, and then throws partway
    // through the build.
    g_ReportBuilders[{ReportScope::OneProject, "Cost Summary"}] = [](const ReportSettings&) {
        BeginReport();
        WriteReportLine("half");
        int16_t other = 2;
        g_CurrentSubproject = other;
        LoadSubproject(other);
        throw ReportBuildFailure{"The project store cannot be read."};
    };
    OpenFromMainWindow();
    // Changes task 1 only in the working files, so a reload of subproject 1 from the store would
    // lose the change.
    TaskRecord edited = GetTask(g_SubprojectFiles, 1);
    edited.Name = FixedText("Pack archives and files", kTaskNameWidth);   // an edit not yet stored
    PutTask(g_SubprojectFiles, 1, edited);
    const std::string before = EditedWorkFiles();
    // Messages shown while the window opened are cleared, so only the build's messages are
    // counted.
    services->messages.clear();
    // Entry 1 is the Cost Summary report, whose builder was replaced above.
    ChooseReport(1);
    EXPECT_EQ(before, EditedWorkFiles());
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(0, ReportLineCount());
    EXPECT_TRUE(Form(kReportForm).enabled);
    ASSERT_EQ(std::vector<std::string>{"Error"}, Titles());
    EXPECT_EQ("The project store cannot be read.", services->messages[0].prompt);
}

// A report of n lines.
void WriteLines(int n)
{
    // The buffer is finished, so the generator can read the lines back.
    BeginReport();
    for (int i = 0; i < n; ++i) WriteReportLine("line");
    FinishReportBuffer();
}

// The screen holds at most 30000 lines: one more gives a single message with an empty title, while
// the buffer keeps every line for printing and filing.
TEST_F(ReportGeneratorTest, ReportTooLongForTheScreen)
{
    const struct {
        const char* name;
        ReportBuilder builder;
        int lines;
        size_t messages;
    } cases[] = {
        {"OneLineTooMany", [](const ReportSettings&) { WriteLines(30001); }, 30001, 1},
        {"ExactlyTheLimit", [](const ReportSettings&) { WriteLines(30000); }, 30000, 0},
    };
    OpenFromMainWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        g_ReportBuilders[{ReportScope::OneProject, "Cost Summary"}] = c.builder;
        ChooseReport(1);
        ASSERT_EQ(c.messages, services->messages.size());
        if (c.messages > 0) {
            EXPECT_EQ("Report is larger tha screen display can accomodate.\n\rFull Report can be filed or printed.",
                      services->messages[0].prompt);
            EXPECT_EQ("", services->messages[0].title);
        }
        // The scroll bar's maximum stops at 30000 in both cases.
        EXPECT_EQ(30000, Control(kPageScroll).max);
        EXPECT_EQ(c.lines, ReportLineCount()) << "printed and filed whole";
    }
}

// The box is an option of the program: a click writes it to the preferences file at once.
TEST_F(ReportGeneratorTest, ShowFullTaskNameIsSavedOnClick)
{
    OpenFromMainWindow();
    // The box starts checked.
    ASSERT_TRUE(Control(kFullTaskNameBox).checked);
    Toggle(kFullTaskNameBox);
    EXPECT_EQ(0, g_ShowFullTaskName);
    // The click alone writes the option to the preferences file, as the token in the file shows.
    EXPECT_NE(std::string::npos, ReadBytes(Path("pelgor.prf")).find("SFTN_F,"));
}

TEST_F(ReportGeneratorTest, BufferThatCannotBeCreated)
{
    // A directory takes the buffer file's path, so creating the buffer fails.
    std::filesystem::remove(Path("rptgen.dat"));
    std::filesystem::create_directory(Path("rptgen.dat"));
    OpenFromMainWindow();
    ASSERT_EQ(std::vector<std::string>{"Error"}, Titles());
    // The error names the path that could not be used.
    EXPECT_NE(std::string::npos, services->messages[0].prompt.find(Path("rptgen.dat")));
    EXPECT_FALSE(Control(kReportFileIcon).enabled);
    EXPECT_FALSE(Control(kReportPrintIcon).enabled);
    // Building, printing and filing must all do nothing once the buffer is missing, and no file
    // dialog may be asked for.
    ChooseReport(7);
    Click(kReportPrintIcon);
    Click(kReportFileIcon);
    EXPECT_EQ(1u, services->messages.size()) << "building, printing and filing do nothing more";
    EXPECT_TRUE(services->fileAnswers.empty());
    ReportGeneratorDone();
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// Over the list's timeline the reports cover the project of the chosen row;
// Done loads the summary subproject again as it was.
TEST_F(ReportGeneratorTest, OverTheListTimeline)
{
    // Subproject 3 holds one row per project, as the project list shows them.
    const int16_t summary = 3;
    g_Subprojects[summary].TaskCount = 2;
    for (int16_t t = 1; t <= 2; ++t) PutStoredTask(summary, t, {.name = t == 1 ? "Fit-out" : "Office move"});
    // g_ListOrder maps display rows to projects: row 1 shows project 2 and row 2 shows project 1.
    g_ListOrder[1] = 2;
    g_ListOrder[2] = 1;
    g_CurrentSubproject = summary;
    LoadSubproject(g_CurrentSubproject);
    const std::string before = EditedWorkFiles();
    g_CurrentTask = 2;   // display row 2: "Office move", subproject 1
    g_CallerForm = kSummaryForm;
    Form(kMainForm).visible = true;
    // The main window's opener, called with the list as caller, takes the project of the chosen
    // row.
    OpenReportGeneratorFromMainWindow();
    // Subproject 1 is paged in for the report, and Done must page the summary back in unchanged.
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ("Only Project 'Office move'", Control(kOneProjectBox).caption);
    EXPECT_EQ(6u, Control(kReportList).items.size());
    ReportGeneratorDone();
    EXPECT_EQ(summary, g_CurrentSubproject);
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ(before, EditedWorkFiles());
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// The report has 64 lines: one layout line, 3 headings and 60 body lines. A page shows 13 of them.
TEST_F(ReportGeneratorTest, ScrollingDrawsFromTheLineScrolledTo)
{
    g_ReportBuilders[{ReportScope::OneProject, "Cost Summary"}] = [](const ReportSettings&) {
        BeginReport();
        WriteLayoutLine("..");
        for (int i = 1; i <= 3; ++i) WriteReportLine(" Heading " + std::to_string(i));
        for (int i = 1; i <= 60; ++i) WriteReportLine(" Body " + std::to_string(i));
        FinishReportBuffer();
    };
    OpenFromMainWindow();
    ChooseReport(1);
    EXPECT_EQ(1, g_ReportFirstLine);
    EXPECT_EQ(13, g_ReportPageLines);
    // Both the control's value and the event carry the new position.
    Control(kPageScroll).value = 30;
    ControlEvent scroll;
    scroll.kind = EventKind::Change;
    scroll.value = 30;
    FireEvent(kReportForm, kPageScroll, scroll);
    EXPECT_EQ(30, g_ReportFirstLine);
    scroll.value = 64;
    FireEvent(kReportForm, kPageScroll, scroll);
    // Scrolling to 64 is clamped to 64 - 13 + 1 = 52.
    EXPECT_EQ(64 - 13 + 1, g_ReportFirstLine) << "the last page stays full";
}

// The builder lambdas capture nothing, so the case's line count reaches them through this global.
int g_BuiltLines = 0;          // lines the stand-in builder writes
// Holds the caption and label of the progress box, read while the build runs.
std::string g_Announced;       // the progress box as the builder found it

// A rebuild runs under the progress box, titled with the report's entry; the
// page view's scroll bar then moves a fifth of the report per click beside its thumb.
TEST_F(ReportGeneratorTest, RebuildShowsProgressAndScrollsByAFifth)
{
    struct Case {
        const char* name;
        int lines;
        int largeChange;
    };
    // The large change is a fifth of the lines, rounded to the nearest whole number and never
    // below 1: 2 lines give 0.4, so 1; 63 give 12.6, so 13; 1001 give 200.2, so 200.
    const Case cases[] = {{"Short", 2, 1}, {"RoundsUp", 63, 13}, {"RoundsDown", 1001, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_BuiltLines = c.lines;
        g_Announced.clear();
        g_ReportBuilders[{ReportScope::OneProject, "Cost Summary"}] = [](const ReportSettings&) {
            const FormState& box = Form(kAnnounceForm);
            // The box is read only while it is shown and the report window is disabled, which
            // holds during a rebuild.
            if (box.visible && !Form(kReportForm).enabled)
                g_Announced = box.caption + " / " + box.controls.at("Label1").caption;
            BeginReport();
            for (int i = 0; i < g_BuiltLines; ++i) WriteReportLine("line");
            FinishReportBuffer();
        };
        OpenFromMainWindow();
        ChooseReport(1);
        EXPECT_EQ("Cost Summary / Updating Report", g_Announced);
        // After the rebuild the progress box is hidden and the report window is enabled again.
        EXPECT_FALSE(Form(kAnnounceForm).visible);
        EXPECT_TRUE(Form(kReportForm).enabled);
        EXPECT_EQ(c.largeChange, Control(kPageScroll).largeChange);
        ReportGeneratorDone();
    }
}

}  // namespace
}  // namespace tw
