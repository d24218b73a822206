/*
 * Tests the options file pelgor.prf. SavePreferences writes exactly 90 CRLF lines, each a
 * 10-character key field followed by its value. LoadPreferences, run through Restart after
 * defaults and fresh forms, takes lines by position and each value from column 11. Most tests
 * write kDefaultLines with some values replaced, restart, and check the globals and the menu
 * checks mirrored on several forms. Others cover the bound of 4106 characters per line (key plus a
 * 4096-character value), files that are damaged or cannot be read and the question asked before
 * replacing them, writes through a temporary file, disk failures, and byte-for-byte round trips.
 * SetUp fixes the fake clock, which the reminder date lines and the "today" fallbacks depend on.
 */
#include "start/Preferences.h"

#include "app/Options.h"
#include "start/Startup.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "files/FileCommands.h"
#include "mainwindow/OptionsMenu.h"
#include "windowmodels/Forms.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

#include "FileFaults.h"
#include "LargeFiles.h"
#include "ReplacedPermissions.h"
#include "TestSupport.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "timeline/TimeSheetControls.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace tw {
namespace {

// The file written from every default (labels as the default project has them),
// on 8 December 2025.
const std::vector<std::string> kDefaultLines = {
    "Currency =$",
    "PgOrient =landscape",
    "PgSize   =A",
    "misc4    =days",
    "misc5    =MPCC_False",
    "misc6    =MGCC_False",
    "misc7    =MECC_False",
    "misc8    =SND_True",
    "misc9    =PLF_True",
    "misc10   =Days",
    "misc11   =TSMC_False",
    "misc12   =AFTS_False",
    "misc13   =TSTASK",
    "misc14   = 0",
    "misc15   =SHOWHINTBART",
    "misc16   =SHOWTASKINTIMELINEFSHOWTASKINTIMELINESTARTENDFSHOWTASKINTIMELINEDURATIONFSHOWTASKINTIMELINENOTESF",
    "CritPath =normal",
    "misc18   =OUTLINEPRINTHOURSF",
    "InfoBox  =ShowLargeFloatBoxT_YYNYNNN",
    "asap     =SHOWASAPF",
    "LabelInfo=LabelInfo1=Label1LabelInfo2=Label2LabelInfo3=Label3LabelInfo4=Label4",
    "Flags1   =TDSI_F,ADP_T,CURB_T,AUTOR_T,SFTN_T,RESLVL_F,HPRF_T,TNSTYLE1,",
    "Flags2   =VIEW_START:entryVIEW_ENDIFIU_F,",
    "tl_hgt   =100",
    "tl_wdth  =100",
    "tl_div   =50",
    "tl_top   =1000",
    "tl_left  =1000",
    "pl_top   =1000",
    "pl_left  =1000",
    "tskcol0  =700",
    "tskcol1  =1500",
    "tskcol2  =700",
    "tskcol3  =1000",
    "tskcol4  =1000",
    "tskcol5  =1000",
    "tskcol6  =1000",
    "rescol0  =2000",
    "rstcol0  =2000",
    "rstcol1  =700",
    "rstcol2  =1500",
    "SummaryH =100",
    "SummaryW =100",
    "FontName =arial", "FontSize =8", "FontBold =FONTBOLDF", "FontBold =FONTITALICF",
    "FontName =arial", "FontSize =8", "FontBold =FONTBOLDF", "FontBold =FONTITALICF",
    "FontName =arial", "FontSize =8", "FontBold =FONTBOLDF", "FontBold =FONTITALICF",
    "FontName =arial", "FontSize =8", "FontBold =FONTBOLDF", "FontBold =FONTITALICF",
    "FontName =arial", "FontSize =8", "FontBold =FONTBOLDF", "FontBold =FONTITALICF",
    "Header   =", "Header   =", "Header   =", "Header   =", "Header   =",
    "Header   =", "Header   =", "Header   =", "Header   =", "Header   =",
    "Footer   =", "Footer   =", "Footer   =", "Footer   =", "Footer   =",
    "Footer   =", "Footer   =", "Footer   =", "Footer   =", "Footer   =",
    "MarginT  =100",
    "MarginB  =100",
    "MarginL  =125",
    "MarginR  =125",
    "RG Flags =RGRIDT,REMINDER_F,REMINDERSTARTS_T,REMINDERENDS_T,REMINDERINPROGRESS_T,REMINDEROPTIONC,",
    "rem start=12/8/2025",
    "rem end  =12/8/2025",
};

// Every line gets the end mark, the last one too; an empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string text;
    for (const auto& line : lines) text += line + end;
    return text;
}

// Only text followed by CRLF becomes a line, so a trailing piece without CRLF is dropped and a
// file ended by LF alone gives no lines at all. A 90-line file written by the program splits into
// exactly 90.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // start skips the two bytes of the CRLF just found.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class PreferencesTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        test::ProgramFolderTest::SetUp();
        // Adding half a day sets the clock at midday. The reminder lines of kDefaultLines and the
        // dates that fall back to today depend on this day.
        services->now = DateSerial(2025, 12, 8) + 0.5;
    }
    std::string File() const { return ReadBytes(Path("pelgor.prf")); }
    // A fresh start: option defaults, unloaded windows, then the loader.
    void Restart()
    {
        // Defaults come first so that loading only overrides them, and forms are reset so that
        // every menu check seen afterwards was set by loading.
        SetOptionDefaults();
        ResetForms();
        LoadPreferences();
    }
    void SetSummaryLabels(const std::string& a, const std::string& b, const std::string& c, const std::string& d)
    {
        ProjectSummaryRecord& first = g_ProjectSummaries[1];
        first.FieldLabel1 = a;
        first.FieldLabel2 = b;
        first.FieldLabel3 = c;
        first.FieldLabel4 = d;
    }
    bool Checked(const char* form, const char* control) { return Form(form)[control].checked; }
};

TEST_F(PreferencesTest, DefaultsAreWrittenAsNinetyExactLines)
{
    // With no file, every option keeps its default.
    LoadPreferences();   // no file: the defaults
    SetSummaryLabels("Label1", "Label2", "Label3", "Label4");
    SavePreferences();
    ASSERT_EQ(90u, kDefaultLines.size());
    EXPECT_EQ(JoinLines(kDefaultLines), File());
    // No temporary file is left behind after a save.
    EXPECT_FALSE(std::filesystem::exists(Path("pelgor.prf.tmp")));
}

TEST_F(PreferencesTest, WriterLines)
{
    // Each case changes one option from the defaults and names the 1-based line it must change.
    struct Case {
        const char* name;
        void (*set)();
        int line;
        std::string expected;
    };
    const Case cases[] = {
        {"EuroIsWrittenAsEUR", [] { g_CurrencySymbol.assign(1, '\x80'); }, 1, "Currency =EUR"},
        {"NoSymbolIsASingleBlank", [] { g_CurrencySymbol.assign(1, ' '); }, 1, "Currency = "},
        {"PoundSignIsByte163", [] { g_CurrencySymbol.assign(1, '\xA3'); }, 1, "Currency =\xA3"},
        {"ChosenCharacterAsItIs", [] { g_CurrencySymbol.assign("Fr"); }, 1, "Currency =Fr"},
        {"NegativePrinterFontIsZero", [] { g_PrinterFontIndex = -4; }, 14, "misc14   = 0"},
        {"PrinterFontThree", [] { g_PrinterFontIndex = 3; }, 14, "misc14   = 3"},
        {"TimelineLabelTokensJoined",
         [] { g_TimelineShowTaskDescription = g_TimelineShowTaskNotes = -1; },
         16,
         "misc16   =SHOWTASKINTIMELINETSHOWTASKINTIMELINESTARTENDFSHOWTASKINTIMELINEDURATIONFSHOWTASKINTIMELINENOTEST"},
        {"WindowBeyondTheLeftEdge", [] { g_TimelineLeft = -300; }, 28, "tl_left  =-300"},
        {"LabelsTrimmed",
         [] {
             // Labels are trimmed at both ends, the padding FixedText adds included; label 2 and 3
             // were empty in this case, so their markers are followed directly by the next marker.
             g_ProjectSummaries[1].FieldLabel1 = "  Cost centre  ";
             g_ProjectSummaries[1].FieldLabel4 = FixedText("Site", kSummaryFieldWidth);
         },
         21,
         "LabelInfo=LabelInfo1=Cost centreLabelInfo2=LabelInfo3=LabelInfo4=Site"},
        {"LineBreakInAHeaderCannotSplitTheFile", [] { g_ReportHeaderFooter[3] = " Acme\r\nLtd "; }, 66,
         "Header   =Acme  Ltd"},
        {"PeriodListIndex",
         [] {
             // With the custom range off, the period index is written in place of C.
             g_ReminderCustomRange = 0;
             g_ReminderPeriodIndex = 3;
         },
         88,
         "RG Flags =RGRIDT,REMINDER_F,REMINDERSTARTS_T,REMINDERENDS_T,REMINDERINPROGRESS_T,REMINDEROPTION3,"},
        {"BoldItalicStyle",
         [] { g_StyleFooter = TextStyleRecord{" Courier New ", -1, -1, 12}; },
         60,
         "FontName =courier new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults are reset before each case, so each file differs from kDefaultLines only by
        // the case's change.
        SetOptionDefaults();
        InitializeGlobals();
        c.set();
        SavePreferences();
        std::vector<std::string> lines = SplitLines(File());
        ASSERT_EQ(90u, lines.size());
        // line is 1-based, hence the minus one.
        EXPECT_EQ(c.expected, lines[c.line - 1]);
    }
    EXPECT_EQ("FontSize =12", SplitLines(File())[60]);
    EXPECT_EQ("FontBold =FONTBOLDT", SplitLines(File())[61]);
    EXPECT_EQ("FontBold =FONTITALICT", SplitLines(File())[62]);   // the italic line keeps the bold key
}

TEST_F(PreferencesTest, NegativePrinterFontIndexIsZeroInMemoryAfterSaving)
{
    g_PrinterFontIndex = -2;
    SavePreferences();
    EXPECT_EQ(0, g_PrinterFontIndex);
}

// Each row writes the default file with some lines replaced (value from column 11),
// starts afresh and checks what loading made of them.
struct LoadCase {
    // lines pairs a 1-based line number with the value written after that line's 10-character key
    // field. check runs after Restart and gets the fake services to inspect messages.
    const char* name;
    std::vector<std::pair<int, std::string>> lines;
    void (*check)(FakeServices&);
};

const LoadCase kLoadCases[] = {
    {"PoundSign", {{1, "\xA3"}}, [](FakeServices&) {
         // The pound byte is kept as it is, and all three forms mirror the choice.
         EXPECT_EQ("\xA3", g_CurrencySymbol);
         EXPECT_TRUE(Form(kMainForm)["m1_Pounds"].checked);
         EXPECT_TRUE(Form(kSummaryForm)["m2_Pounds"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["m3_Pounds"].checked);
         EXPECT_FALSE(Form(kMainForm)["m1_DollarSign"].checked);
         EXPECT_EQ("Select A Character", Form(kMainForm)["m1_CurrencySymbolCharacter"].caption);
     }},
    {"EmptySymbolIsNone", {{1, ""}}, [](FakeServices&) {
         // An empty value means no symbol, stored as a single blank.
         EXPECT_EQ(" ", g_CurrencySymbol);
         EXPECT_TRUE(Form(kSummaryForm)["m2_NoCurrency"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["m3_NoCurrency"].checked);
         EXPECT_FALSE(Form(kTimelineForm)["m3_Dollarsign"].checked);
     }},
    {"EURIsTheEuroWithItsNotice", {{1, "EUR"}}, [](FakeServices& services) {
         // "EUR" is read back as the euro byte, and loading shows the same notice the menu choice
         // does.
         EXPECT_EQ("\x80", g_CurrencySymbol);
         EXPECT_TRUE(Form(kTimelineForm)["m3_Euro"].checked);
         ASSERT_EQ(1u, services.messages.size());
         EXPECT_EQ("Notice", services.messages[0].title);
     }},
    {"ThreeLettersGiveDollars", {{1, "USD"}}, [](FakeServices&) {
         // "USD" is not kept as a chosen text and gives dollars, whereas the two-letter "Fr"
         // survives a restart in EveryLineSurvivesARestart.
         EXPECT_EQ("$", g_CurrencySymbol);
         EXPECT_TRUE(Form(kSummaryForm)["m2_DollarSign"].checked);
     }},
    {"OneLetterIsAChosenCharacter", {{1, "E"}}, [](FakeServices& services) {
         // A one-letter value is a chosen character: its item is checked on each form with the
         // caption "Character - E", and no notice is shown.
         EXPECT_EQ("E", g_CurrencySymbol);
         const std::pair<const char*, const char*> items[] = {{kMainForm, "m1_CurrencySymbolCharacter"},
                                                              {kSummaryForm, "m2_CurrencySymbolCharacter"},
                                                              {kTimelineForm, "m3_CurrencySymbolCharacter"}};
         for (const auto& [form, item] : items) {
             EXPECT_TRUE(Form(form)[item].checked) << item;
             EXPECT_EQ("Character - E", Form(form)[item].caption) << item;
         }
         EXPECT_TRUE(services.messages.empty());
     }},
    {"PortraitStays", {{2, "portrait"}}, [](FakeServices&) { EXPECT_EQ("portrait", g_PageOrientation); }},
    {"OrientationIsCaseSensitive", {{2, "Portrait"}}, [](FakeServices&) { EXPECT_EQ("landscape", g_PageOrientation); }},
    {"PaperCStays", {{3, "C"}}, [](FakeServices&) { EXPECT_EQ("C", g_PageSize); }},
    {"PaperBeyondEIsA", {{3, "F"}}, [](FakeServices&) { EXPECT_EQ("A", g_PageSize); }},
    {"GanttByWeeks", {{4, "weeks"}}, [](FakeServices&) {
         // A scale value of "weeks" gives 0 for the days flag and renames the menu item.
         EXPECT_EQ(0, g_GanttScaleDays);
         EXPECT_EQ("Gantt TimeScale = Weeks", Form(kMainForm)["M1_TimeScale"].caption);
     }},
    {"PertCompletionMarks", {{5, "MPCC_True"}, {7, "MECC_true"}}, [](FakeServices&) {
         // MPCC_True turns the PERT mark on, but "MECC_true" with a lowercase tail leaves the
         // entry mark off.
         EXPECT_EQ(-1, g_MarkPertCompletion);
         EXPECT_TRUE(Form(kMainForm)["m1_MarkPertCompletion"].checked);
         EXPECT_EQ(0, g_MarkEntryCompletion);   // tokens are compared exactly
     }},
    {"NetworkDiagramOff", {{8, "SND_False"}, {9, "PLF_xyz"}}, [](FakeServices&) {
         // The exact false token turns the network diagram off.
         EXPECT_FALSE(Form(kMainForm)["m1_ShowNetworkDiagram"].checked);
         EXPECT_TRUE(Form(kMainForm)["m1_PertLargeFonts"].checked);   // an unknown token: the other branch
     }},
    {"HoursInAnyCase", {{10, "HOURS"}}, [](FakeServices&) {
         // The unit value is matched in any case, and the calendar options and both unit labels
         // follow it.
         EXPECT_EQ(-1, g_DurationInHours);
         EXPECT_FALSE(Form(kCalendarForm)["Option1(0)"].checked);
         EXPECT_TRUE(Form(kCalendarForm)["Option1(1)"].checked);
         EXPECT_EQ("Hours", Form(kCalendarForm)["Label4"].caption);
         EXPECT_EQ("Hours", Form(kMainForm)["Label24"].caption);
     }},
    {"TimeSheetCompletionOnBothWindows", {{11, "TSMC_True"}}, [](FakeServices&) {
         // One token checks the items on two forms.
         EXPECT_TRUE(Form(kMainForm)["m1_TimeSheetMarkCompletion"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["m3_MarkCompletion"].checked);
     }},
    {"AutoFitLegendIsRestored", {{12, "AFTS_True"}}, [](FakeServices&) {
         EXPECT_EQ(-1, g_AutoFitTimeSheetLegend);
         EXPECT_TRUE(Form(kMainForm)["m1_AutoFitTimeSheetLegend"].checked);
     }},
    {"ResourcesContent", {{13, "TSRESC"}}, [](FakeServices&) {
         // The contents items act as a group: choosing resources unchecks the tasks items on the
         // other forms.
         EXPECT_EQ("resources", g_TimelineMode);
         EXPECT_TRUE(Form(kMainForm)["m1_TimeSheetResources"].checked);
         EXPECT_TRUE(Form(kSummaryForm)["m2_TimelineResources"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["m3_ResourcesSummary"].checked);
         EXPECT_FALSE(Form(kTimelineForm)["m3_TimelineTasks"].checked);
         EXPECT_FALSE(Form(kSummaryForm)["m2_Timeline"].checked);
     }},
    {"ResourcesByTaskIsRestored", {{13, "TSRESCBT"}}, [](FakeServices&) {
         // TSRESCBT is read as its own mode, not as the TSRESC it begins with.
         EXPECT_EQ("resourcesbytask", g_TimelineMode);
         EXPECT_TRUE(Form(kTimelineForm)["m3_ResourcesByTask"].checked);
         EXPECT_TRUE(Form(kMainForm)["m1_TimeSheetResourcesByTask"].checked);
     }},
    {"UnknownContentIsTasks", {{13, "tsresc"}}, [](FakeServices&) { EXPECT_EQ("tasks", g_TimelineMode); }},
    {"PrinterFont", {{14, " 7"}}, [](FakeServices&) { EXPECT_EQ(7, g_PrinterFontIndex); }},
    {"PrinterFontBeyond16Bits", {{14, "40000"}}, [](FakeServices&) { EXPECT_EQ(0, g_PrinterFontIndex); }},
    {"PrinterFontNotANumber", {{14, "3x"}}, [](FakeServices&) { EXPECT_EQ(0, g_PrinterFontIndex); }},
    {"HintBarOff", {{15, "SHOWHINTBARF"}}, [](FakeServices&) {
         EXPECT_FALSE(Form(kMainForm)["m1_ShowHintBar"].checked);
         EXPECT_FALSE(Form(kSummaryForm)["m2_ShowHintBar"].checked);
     }},
    {"TimelineLabelTokensAreSearched",
     {{16, "SHOWTASKINTIMELINEFSHOWTASKINTIMELINESTARTENDTSHOWTASKINTIMELINEDURATIONFSHOWTASKINTIMELINENOTEST"}},
     [](FakeServices&) {
         // Each token is looked up anywhere in the line, and the T or F after it sets its option.
         EXPECT_EQ(0, g_TimelineShowTaskDescription);
         EXPECT_EQ(-1, g_TimelineShowTaskStartEnd);
         EXPECT_EQ(0, g_TimelineShowTaskDuration);
         EXPECT_TRUE(Form(kTimelineForm)["m3_ShowTaskNotes"].checked);
         EXPECT_TRUE(Form(kMainForm)["m1_TimelineShowTaskStartEnd"].checked);
     }},
    {"AllCritical", {{17, "allcritical"}}, [](FakeServices&) {
         // Both forms check the new mode and uncheck normal.
         EXPECT_EQ("allcritical", g_CriticalPathMode);
         EXPECT_TRUE(Form(kMainForm)["m1_CP_AllCritical"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["m3_MarkAllCritical"].checked);
         EXPECT_FALSE(Form(kMainForm)["m1_CP_Normal"].checked);
         EXPECT_FALSE(Form(kTimelineForm)["m3_NormalCriticalPath"].checked);
     }},
    {"UnknownCriticalModeKeepsNormal", {{17, "Important"}}, [](FakeServices&) {
         // An unknown mode leaves the default "normal" and its checks.
         EXPECT_EQ("normal", g_CriticalPathMode);
         EXPECT_TRUE(Form(kTimelineForm)["m3_NormalCriticalPath"].checked);
     }},
    {"OutlinePrintHours", {{18, "OUTLINEPRINTHOURST"}}, [](FakeServices&) {
         EXPECT_TRUE(Form(kMainForm)["m1_OutlinePrintHours"].checked);
     }},
    {"ShortInfoBoxGivesDefaultLetters", {{19, "ShowLargeFloatBoxT_NN"}}, [](FakeServices&) {
         // The letters after "T_" are read one per item, but a value shorter than seven letters is
         // ignored whole. Even its leading N leaves the description at its default of on.
         EXPECT_EQ(-1, g_InfoBoxDescription);
         EXPECT_EQ(-1, g_InfoBoxStartDate);
         EXPECT_EQ(0, g_InfoBoxStartDateTime);
         EXPECT_EQ(-1, g_InfoBoxEndDate);
         EXPECT_EQ(0, g_InfoBoxPercentComplete);
     }},
    {"InfoBoxDateAndTimeWinsOverDate", {{19, "ShowLargeFloatBoxT_NYYNNNN"}}, [](FakeServices&) {
         // Letters 2 and 3 both ask for the start; the date-and-time form wins and the plain date
         // is turned off. The menu checks follow.
         EXPECT_EQ(0, g_InfoBoxDescription);
         EXPECT_EQ(0, g_InfoBoxStartDate);
         EXPECT_EQ(-1, g_InfoBoxStartDateTime);
         EXPECT_EQ(0, g_InfoBoxEndDate);
         EXPECT_TRUE(Form(kMainForm)["m1_InfoStartDateAndTime"].checked);
         EXPECT_FALSE(Form(kMainForm)["m1_InfoStartDate"].checked);
         EXPECT_FALSE(Form(kMainForm)["m1_InfoDescription"].checked);
     }},
    {"InfoBoxAnyLetterButNIsOn", {{19, "ShowLargeFloatBoxT_yNNYYNx"}}, [](FakeServices&) {
         // Any letter but N turns its item on, so "y" and "x" do. Letters 4 and 5 both on give the
         // end date with time, not the plain end date.
         EXPECT_EQ(-1, g_InfoBoxDescription);
         EXPECT_EQ(0, g_InfoBoxEndDate);
         EXPECT_EQ(-1, g_InfoBoxEndDateTime);
         EXPECT_EQ(-1, g_InfoBoxPercentComplete);
     }},
    {"AsapBarShown", {{20, "SHOWASAPT"}}, [](FakeServices&) {
         // The ASAP option shows and enables Picture18 as well as checking the menu.
         EXPECT_TRUE(Form(kMainForm)["m1_ASAP"].checked);
         EXPECT_TRUE(Form(kMainForm)["Picture18"].visible);
         EXPECT_TRUE(Form(kMainForm)["Picture18"].enabled);
     }},
    {"LabelsStopAtAMissingMarker", {{21, "LabelInfo1=CostLabelInfo2=OwnerLabelInfo4=Site"}}, [](FakeServices&) {
         // A label's value runs up to the next marker. With LabelInfo3 missing, label 2 has no
         // end, and it and every later label keep their defaults.
         EXPECT_EQ("Cost", g_UserFieldLabel1);
         EXPECT_EQ("Label2", g_UserFieldLabel2);
         EXPECT_EQ("Label3", g_UserFieldLabel3);
         EXPECT_EQ("Label4", g_UserFieldLabel4);
     }},
    {"LabelMarkersOutOfOrderKeepDefaults", {{21, "LabelInfo2=BLabelInfo1=ALabelInfo3=CLabelInfo4=D"}}, [](FakeServices&) {
         // Markers out of order keep all four defaults.
         EXPECT_EQ("Label1", g_UserFieldLabel1);
         EXPECT_EQ("Label4", g_UserFieldLabel4);
     }},
    {"FourthLabelHoldsFiftyCharacters",
     {{21, "LabelInfo1=aLabelInfo2=bLabelInfo3=cLabelInfo4=" + std::string(45, 'x') + "0123456789"}},
     [](FakeServices&) {
         // The fourth label is cut to 50 characters: 45 x's and "01234".
         EXPECT_EQ("c", g_UserFieldLabel3);
         EXPECT_EQ(std::string(45, 'x') + "01234", g_UserFieldLabel4);
     }},
    {"FourFullLabelsAreKeptWhole",
     {{21, "LabelInfo1=" + std::string(50, 'a') + "LabelInfo2=" + std::string(50, 'b') + "LabelInfo3=" +
               std::string(50, 'c') + "LabelInfo4=" + std::string(50, 'd')}},
     [](FakeServices&) {
         // Four labels of 50 characters are read whole, so each label ends at the next marker and
         // not at a fixed width.
         EXPECT_EQ(std::string(50, 'c'), g_UserFieldLabel3);
         EXPECT_EQ(std::string(50, 'd'), g_UserFieldLabel4);
     }},
    {"BothStylesTakeStyle1", {{22, "TNSTYLE1,TNSTYLE3,"}}, [](FakeServices&) {
         // With both style tokens present, style 1 wins, and summary info follows it to off.
         EXPECT_EQ(1, g_TaskNumberingStyle);
         EXPECT_EQ(0, g_DisplaySummaryInfo);
         EXPECT_TRUE(Form(kMainForm)["m1_TaskStyleNumbers"].checked);
     }},
    {"Flags1Tokens", {{22, "TDSI_F,ADP_T,CURB_F,AUTOR_F,SFTN_F,RESLVL_T,HPRF_F,TNSTYLE3,"}}, [](FakeServices&) {
         // CURB_F puts the currency symbol after the value on every form that shows the choice.
         EXPECT_EQ(0, g_CurrencyBefore);
         for (const char* item : {"m1_CurrencySymbolAfterValue", "m1_ResourceLevelingEnabled"})
             EXPECT_TRUE(Form(kMainForm)[item].checked) << item;
         EXPECT_TRUE(Form(kSummaryForm)["m2_CurrencySymbolAfterValue"].checked);
         EXPECT_FALSE(Form(kTimelineForm)["m3_CurrencySymbolBefore"].checked);
         EXPECT_EQ(0, g_AutoRepositionTasks);
         EXPECT_FALSE(Form(kMainForm)["m1_AutoReposition"].checked);
         EXPECT_EQ(0, g_ShowFullTaskName);
         EXPECT_EQ(-1, g_ResourceLevelling);
         EXPECT_TRUE(Form(kTimelineForm)["m3_ResourceLevelingEnabled"].checked);
         EXPECT_EQ(0, g_ShowProjResourcesHelp);
         // Style 3 checks the outline-indented item and shows Command4(0) on the timeline form.
         EXPECT_EQ(3, g_TaskNumberingStyle);
         EXPECT_EQ(-1, g_DisplaySummaryInfo);   // follows the style, not "TDSI_F"
         EXPECT_TRUE(Form(kTimelineForm)["m3_TaskStyleOutlineIndented"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["Command4(0)"].visible);
     }},
    {"ViewAndFileInUse", {{23, "VIEW_START: pert VIEW_ENDIFIU_T,"}}, [](FakeServices&) {
         // The view between the markers is trimmed, and IFIU_T turns the file-in-use mark on for
         // both forms.
         EXPECT_EQ("pert", g_StartView);
         EXPECT_EQ(-1, g_IndicateFileInUse);
         EXPECT_TRUE(Form(kSummaryForm)["m2_IndicateFileInUse"].checked);
         EXPECT_TRUE(Form(kTimelineForm)["m3_IndicateFileInUse"].checked);
     }},
    {"ViewMarkersOutOfOrderKeepEntry", {{23, "VIEW_ENDVIEW_START:pert"}}, [](FakeServices&) {
         // An end marker before the start marker leaves the default view.
         EXPECT_EQ("entry", g_StartView);
     }},
    {"ColumnWidthsRoundHalvesToEven", {{31, "1234.5"}, {32, "1235.5"}}, [](FakeServices&) {
         // Halves round to the even neighbour: 1234.5 gives 1234 and 1235.5 gives 1236.
         EXPECT_EQ(1234, g_TaskColumnWidths[0]);
         EXPECT_EQ(1236, g_TaskColumnWidths[1]);
     }},
    {"UnconvertibleNumbersKeepTheirDefaults",
     {{33, "12abc"}, {34, "99999999999"}, {35, "1e999"}, {36, "-"}, {38, "&H10"}},
     [](FakeServices&) {
         EXPECT_EQ(700, g_TaskColumnWidths[2]);
         EXPECT_EQ(1000, g_TaskColumnWidths[3]);
         EXPECT_EQ(1000, g_TaskColumnWidths[4]);
         EXPECT_EQ(1000, g_TaskColumnWidths[5]);
         EXPECT_EQ(2000, g_ResourceColumnWidth);
     }},
    {"StyleNameSizeBoldItalic", {{44, "Courier New"}, {45, "12"}, {46, "FONTBOLDT"}, {47, "FontItalicT"}}, [](FakeServices&) {
         // Font names are lowercased. The italic token is accepted in mixed case, unlike the
         // completion tokens above.
         EXPECT_EQ("courier new", g_DefaultStyle.FontName);
         EXPECT_EQ(12, g_DefaultStyle.FontSize);
         EXPECT_EQ(-1, g_DefaultStyle.FontBold);
         EXPECT_EQ(-1, g_DefaultStyle.FontItalic);
         EXPECT_EQ("courier new", g_EditStyle.FontName);   // the working copy follows the default style
         EXPECT_EQ(12, g_EditStyle.FontSize);
     }},
    {"StyleSizeOutside7To19IsIgnored", {{45, "25"}, {49, "6.6"}, {53, "x"}, {57, "19.6"}}, [](FakeServices&) {
         // The size is rounded and then kept only within 7 to 19: 25 is ignored, 6.6 gives 7, "x"
         // is ignored, and 19.6 rounds to 20 and is ignored.
         EXPECT_EQ(8, g_DefaultStyle.FontSize);
         EXPECT_EQ(7, g_StyleDataScreen.FontSize);
         EXPECT_EQ(8, g_StyleTitle.FontSize);
         EXPECT_EQ(8, g_StyleHeader.FontSize);
     }},
    {"EmptyFontNameEndsTheStyles", {{48, ""}, {52, "times"}, {54, "FONTBOLDT"}, {64, "Acme"}}, [](FakeServices&) {
         EXPECT_EQ("arial", g_StyleTitle.FontName);
         EXPECT_EQ(0, g_StyleTitle.FontBold);
         EXPECT_EQ("Acme", g_ReportHeaderFooter[1]);   // header and footer lines are still read
     }},
    {"HeaderKeepsEveryCharacter", {{65, std::string(100, 'h') + "tail"}, {83, "Page end"}}, [](FakeServices&) {
         EXPECT_EQ(std::string(100, 'h') + "tail", g_ReportHeaderFooter[2]);
         EXPECT_EQ("Page end", g_ReportHeaderFooter[20]);
     }},
    {"MarginsLimitedTo50To200", {{84, "300"}, {85, "10"}, {86, ""}, {87, "abc"}}, [](FakeServices&) {
         // Margins are clamped to 50 to 200, while empty or non-numeric values keep the default of
         // 125.
         EXPECT_EQ(200, g_MarginTop);
         EXPECT_EQ(50, g_MarginBottom);
         EXPECT_EQ(125, g_MarginLeft);
         EXPECT_EQ(125, g_MarginRight);
     }},
    {"ReportFlagsCustomRange",
     {{88, "RGRIDF,REMINDER_T,REMINDERSTARTS_F,REMINDERENDS_T,REMINDERINPROGRESS_F,REMINDEROPTIONC,"}},
     [](FakeServices&) {
         // Each token is read as written, except that reminders stay off at start-up even with
         // REMINDER_T.
         EXPECT_EQ(0, g_ReportGridOption);
         EXPECT_EQ(0, g_RemindersOn);   // never on after start-up
         EXPECT_EQ(0, g_RemindStarts);
         EXPECT_EQ(-1, g_RemindEnds);
         EXPECT_EQ(0, g_RemindInProgress);
         EXPECT_EQ(-1, g_ReminderCustomRange);
         EXPECT_EQ(0, g_ReminderPeriodIndex);
     }},
    {"ReportFlagsPeriodThree", {{88, "REMINDEROPTION3,"}}, [](FakeServices&) {
         // A digit after REMINDEROPTION selects that period and turns the custom range off.
         EXPECT_EQ(0, g_ReminderCustomRange);
         EXPECT_EQ(3, g_ReminderPeriodIndex);
     }},
    {"ReportFlagsPeriodBeyondTheList", {{88, "REMINDEROPTION9,"}}, [](FakeServices&) {
         // A period beyond the list falls back to index 0, but the custom range stays off.
         EXPECT_EQ(0, g_ReminderCustomRange);
         EXPECT_EQ(0, g_ReminderPeriodIndex);
     }},
    {"ReportFlagsOptionAtTheEnd", {{88, "REMINDEROPTION"}}, [](FakeServices&) {
         // REMINDEROPTION with nothing after it still turns the custom range off, while a line
         // without the token keeps the range on.
         EXPECT_EQ(0, g_ReminderCustomRange);
     }},
    {"ReportFlagsWithoutOption", {{88, "RGRIDT,"}}, [](FakeServices&) { EXPECT_EQ(-1, g_ReminderCustomRange); }},
    {"ReminderDates", {{89, "3/4/2026"}, {90, "1/15/1969"}}, [](FakeServices&) {
         // The first date is read as written. The second is not kept and falls back to today on
         // the fixed clock.
         EXPECT_EQ(DateSerial(2026, 3, 4), g_ReminderFrom);
         EXPECT_EQ(DateSerial(2025, 12, 8), g_ReminderTo);
     }},
    {"UnreadableDatesAreToday", {{89, "garbage"}, {90, "99999999999"}}, [](FakeServices&) {
         // Text that is no date, and a number far out of range, both give today.
         EXPECT_EQ(DateSerial(2025, 12, 8), g_ReminderFrom);
         EXPECT_EQ(DateSerial(2025, 12, 8), g_ReminderTo);
     }},
};

class PreferencesLoadTest : public PreferencesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PreferencesLoadTest, LineIsReadByItsRule)
{
    // Only the value after the 10-character key field is replaced, so each case changes only what
    // its rule reads.
    std::vector<std::string> lines = kDefaultLines;
    for (const auto& [line, value] : GetParam().lines) lines[line - 1] = lines[line - 1].substr(0, 10) + value;
    WriteBytes(Path("pelgor.prf"), JoinLines(lines));
    Restart();
    GetParam().check(*services);
}

// Each instance is named after its case, so the names in kLoadCases must stay unique
// identifier-like words.
INSTANTIATE_TEST_SUITE_P(Lines, PreferencesLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, NoFileKeepsTheDefaultsAndCentresTheWindows)
{
    Restart();
    EXPECT_EQ("$", g_CurrencySymbol);
    EXPECT_TRUE(Checked(kMainForm, "m1_DollarSign"));
    EXPECT_TRUE(Checked(kSummaryForm, "m2_CurrencySymbolBefore"));
    EXPECT_EQ("landscape", g_PageOrientation);
    EXPECT_EQ("A", g_PageSize);
    // Days is the default Gantt scale.
    EXPECT_EQ("Gantt TimeScale = Days", Form(kMainForm)["M1_TimeScale"].caption);
    EXPECT_EQ(1, g_TaskNumberingStyle);
    EXPECT_TRUE(Checked(kMainForm, "m1_TaskStyleNumbers"));
    EXPECT_TRUE(Checked(kMainForm, "m1_CP_Normal"));
    EXPECT_TRUE(Checked(kMainForm, "m1_ShowHintBar"));
    EXPECT_TRUE(Checked(kMainForm, "m1_AutoReposition"));
    EXPECT_TRUE(Checked(kCalendarForm, "Option1(0)"));
    EXPECT_EQ("Days", Form(kMainForm)["Label24"].caption);
    EXPECT_EQ("Label4", g_UserFieldLabel4);
    EXPECT_EQ(125, g_MarginRight);
    EXPECT_EQ("arial", g_StyleFooter.FontName);
    EXPECT_EQ(8, g_EditStyle.FontSize);
    EXPECT_EQ(DateSerial(2025, 12, 8), g_ReminderFrom);
    EXPECT_EQ(-1, g_AutoBackupEnabled);
    EXPECT_TRUE(Form(kMainForm)[kTimeSheetLegendBar].enabled);
    for (const char* name : {kMainForm, kTimelineForm, kSummaryForm}) {
        const FormState& form = Form(name);
        // Each window gets a 9600 by 7200 default, centred on a 19200 by 15360 screen: left 4800
        // and top 4080.
        EXPECT_EQ(9600, form.width) << name;
        EXPECT_EQ(7200, form.height) << name;
        EXPECT_EQ((19200 - 9600) / 2, form.left) << name;
        EXPECT_EQ((15360 - 7200) / 2, form.top) << name;
    }
    // The timeline divider gets its default width of 3525.
    EXPECT_EQ(3525, Form(kTimelineForm)["Picture5"].width);
    EXPECT_TRUE(services->messages.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("pelgor.prf")));   // loading writes nothing
}

TEST_F(PreferencesTest, EmptyFileGivesTheResultsOfEmptyValues)
{
    WriteBytes(Path("pelgor.prf"), "");
    Restart();
    // Every line read is empty. A blank symbol means none, and with no style token the numbering
    // style becomes 2.
    EXPECT_EQ(" ", g_CurrencySymbol);
    EXPECT_TRUE(Checked(kMainForm, "m1_NoCurrency"));
    EXPECT_EQ(2, g_TaskNumberingStyle);   // neither "TNSTYLE1" nor "TNSTYLE3"
    EXPECT_EQ(-1, g_DisplaySummaryInfo);
    EXPECT_TRUE(Checked(kTimelineForm, "m3_TaskStyleOutline"));
    EXPECT_EQ(-1, g_CurrencyBefore);
    EXPECT_TRUE(Checked(kMainForm, "m1_AutoReposition"));
    // Empty Flags1 and Flags2 values read as false for leveling and the file-in-use mark, while
    // the PERT, network, hint-bar and reposition options read as on.
    EXPECT_EQ(0, g_ResourceLevelling);
    EXPECT_EQ(0, g_IndicateFileInUse);
    EXPECT_EQ(-1, g_InfoBoxStartDate);
    EXPECT_EQ(0, g_InfoBoxStartDateTime);
    EXPECT_FALSE(Checked(kTimelineForm, "m3_ShowTaskDescription"));
    EXPECT_TRUE(Checked(kMainForm, "m1_PertLargeFonts"));
    EXPECT_TRUE(Checked(kMainForm, "m1_ShowNetworkDiagram"));
    EXPECT_TRUE(Checked(kMainForm, "m1_ShowHintBar"));
    EXPECT_EQ("entry", g_StartView);
    EXPECT_EQ(0, g_AutoBackupEnabled);   // a file was read
    EXPECT_EQ(9600, Form(kSummaryForm).width);
    // With no saved sizes, the windows are still centred: (19200 - 9600) / 2 = 4800.
    EXPECT_EQ(4800, Form(kTimelineForm).left);
}

TEST_F(PreferencesTest, LinesAreTakenByPositionNotByKey)
{
    std::vector<std::string> renamed = kDefaultLines;
    renamed[16] = "Whatever: allcritical";   // the value still starts in column 11
    WriteBytes(Path("pelgor.prf"), JoinLines(renamed));
    Restart();
    // The key text is never checked; only the line's position and column 11 matter.
    EXPECT_EQ("allcritical", g_CriticalPathMode);

    std::vector<std::string> shifted = kDefaultLines;
    shifted.erase(shifted.begin() + 1);   // no orientation line: every later line moves up
    WriteBytes(Path("pelgor.prf"), JoinLines(shifted));
    Restart();
    EXPECT_EQ("A", g_PageSize);      // reads "days"
    // Flags2's value holds no style token, so the style becomes 2 as for an empty line.
    EXPECT_EQ(2, g_TaskNumberingStyle);   // line 22 now holds the Flags2 value
}

TEST_F(PreferencesTest, LineEndsLfAndLoneCrAreAccepted)
{
    std::vector<std::string> lines = kDefaultLines;
    lines[16] = "CritPath =noncritical";
    lines[89] = "rem end  =2/3/2027";
    for (const char* end : {"\n", "\r"}) {
        SCOPED_TRACE(end[0] == '\n' ? "LF" : "CR");
        WriteBytes(Path("pelgor.prf"), JoinLines(lines, end));
        Restart();
        EXPECT_EQ("noncritical", g_CriticalPathMode);
        EXPECT_EQ(DateSerial(2027, 2, 3), g_ReminderTo);
    }
}

TEST_F(PreferencesTest, HostileFilesNeverStopStartUp)
{
    std::string binary;
    // 4000 bytes cycling through every value, NUL and line ends included.
    for (int i = 0; i < 4000; ++i) binary += static_cast<char>((i * 37) % 256);
    const std::string files[] = {
        binary,
        std::string(2'000'000, 'x'),                         // one huge line
        std::string(500, '\n'),                              // blank lines only
        JoinLines(std::vector<std::string>(120, "LabelInfo=LabelInfo4=LabelInfo3VIEW_END-1e99999")),
    };
    for (const std::string& bytes : files) {
        WriteBytes(Path("pelgor.prf"), bytes);
        EXPECT_NO_THROW(Restart());
        // The summary width at its default shows loading finished and the windows were placed.
        EXPECT_EQ(9600, Form(kSummaryForm).width);
    }
}

// Only the first 90 lines are read, each whole up to 4106 characters (its key
// and the longest value the program writes): a file whose text runs on beyond
// them, however large, costs no more and reads as they are. A line longer than
// that among them makes the file damaged there: every option keeps its
// default, those of the lines before it too, and the user is told which line.
// The bytes read in memory give the options the file gave, telling nothing.
TEST_F(PreferencesTest, TheFirstNinetyLinesAreReadEachUpToTheLineBound)
{
    std::vector<std::string> lines = kDefaultLines;
    lines[0] = "Currency =\xA3";
    lines[16] = "CritPath =allcritical";
    lines[83] = "MarginT  =60";
    const std::string ninety = JoinLines(lines);
    // The line, key included, is padded with blanks to length characters, leaving its value
    // unchanged once trimmed.
    const auto withLineOf = [&lines](size_t line, size_t length) {
        std::vector<std::string> longer = lines;
        longer[line - 1] += std::string(length - longer[line - 1].size(), ' ');   // blanks after its value
        return JoinLines(longer);
    };
    const std::string lastUnended = withLineOf(90, 4107);
    std::vector<std::string> longest = lines;   // every line at the longest, 369540 bytes
    // Each line padded to 4106 characters, the longest a line may be.
    for (std::string& line : longest) line += std::string(4106 - line.size(), ' ');
    struct Case {
        const char* name;
        test::LargeFileRecord file;
        // A line too long makes the whole file fall back to defaults, the lines before it
        // included.
        size_t damagedLine;   // 0: read
    } const cases[] = {
        {"NinetyLinesThenAHole", {ninety, test::kGigabyte, '\0'}, 0},
        {"NinetyLinesThenAnEndlessLine", {ninety, 4 * test::kMegabyte, 'x'}, 0},
        {"AFirstLineAtTheLongest", {withLineOf(1, 4106)}, 0},
        {"EveryLineAtTheLongest", {JoinLines(longest)}, 0},
        {"AFirstLineOneCharacterTooLong", {withLineOf(1, 4107)}, 1},
        {"ALineOfTheMegabyteEarlierVersionsTookAtLine45", {withLineOf(45, 1048576)}, 45},
        {"ALineOfTwoMegabytesAtLine3", {withLineOf(3, 2 * test::kMegabyte)}, 3},
        {"ALineOfTwoMegabytesAtLine45", {withLineOf(45, 2 * test::kMegabyte)}, 45},
        {"TheLastLineTooLongWithoutItsLineEnd", {lastUnended.substr(0, lastUnended.size() - 2)}, 90},
        {"AGigabyteOfNuls", {"", test::kGigabyte, '\0'}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        test::WriteLargeFile(Path("pelgor.prf"), c.file);
        Restart();
        const bool read = c.damagedLine == 0;
        EXPECT_EQ(read ? "\xA3" : "$", g_CurrencySymbol);
        EXPECT_EQ(read ? "allcritical" : "normal", g_CriticalPathMode);
        EXPECT_EQ(read ? 60 : 100, g_MarginTop);
        EXPECT_EQ(read ? 0u : 1u, services->messages.size());
        // A missing message has already failed the count above, so the prompt is compared only
        // when one is there.
        if (!read && !services->messages.empty()) {
            EXPECT_EQ("The options file " + Path("pelgor.prf") + " is damaged: its line " +
                          std::to_string(c.damagedLine) +
                          " is longer than 4106 characters.\r\nThe default options are in use, and a save of "
                          "the options asks before it replaces that file.",
                      services->messages[0].prompt);
            EXPECT_EQ("Warning", services->messages[0].title);
        }
        // Files with a size are given by head and size rather than by their text alone. Only files
        // given by their text alone are also read from memory.
        if (c.file.size != 0) continue;
        SetOptionDefaults();
        // Messages are not cleared, so an unchanged count shows that the reader from memory tells
        // nothing.
        LoadPreferencesFromText(c.file.head);
        EXPECT_EQ(read ? "\xA3" : "$", g_CurrencySymbol);
        EXPECT_EQ(read ? 60 : 100, g_MarginTop);
        EXPECT_EQ(read ? 0u : 1u, services->messages.size());
    }
}

// A typed text of megabytes is written cut to the longest value a line holds,
// so that the file the program writes reads back whole: the next start is
// told nothing and has every option, those of the lines after it too.
TEST_F(PreferencesTest, ATextOfMegabytesIsWrittenCutToTheLineBoundAndReadsBackWhole)
{
    g_ReportHeaderFooter[1] = std::string(2 * test::kMegabyte, 'h');   // line 64
    g_ReportHeaderFooter[20] = "the last footer line";                  // line 83
    g_MarginTop = 60;                                                   // line 84
    g_ReminderTo = DateSerial(2027, 2, 3);                              // line 90
    SavePreferences();
    const std::vector<std::string> lines = SplitLines(File());
    ASSERT_EQ(90u, lines.size());
    // The line is cut to 10 key characters plus 4096 of the value.
    EXPECT_EQ(4106u, lines[63].size());
    EXPECT_TRUE(lines[63] == "Header   =" + std::string(4096, 'h'));

    // The cut line is no longer than the bound, so the next start reads every line and says
    // nothing.
    Restart();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_TRUE(std::string(4096, 'h') == g_ReportHeaderFooter[1]) << "the text as it was written";
    EXPECT_EQ("the last footer line", g_ReportHeaderFooter[20]);
    EXPECT_EQ(60, g_MarginTop);
    EXPECT_EQ(DateSerial(2027, 2, 3), g_ReminderTo);
    SavePreferences();
    // Saving after the restart gives the same 90 lines.
    EXPECT_TRUE(lines == SplitLines(File())) << "the file read is written again as it was";
}

// Every typed text comes back from the file as it was written: a header or
// footer line, a font name up to the longest value a line holds (4096
// characters) whole, a longer one cut there by the writer, its blanks at the
// cut dropped as the reader drops them; labels of their whole field. Saving
// after the restart writes the same bytes again.
TEST_F(PreferencesTest, TypedTextsOfAnyLengthSurviveARestart)
{
    struct Row {
        const char* name;
        void (*set)();
    } const rows[] = {
        {"AHeaderLineOf150Characters",
         [] { g_ReportHeaderFooter[2] = "Client " + std::string(120, 'c') + " phase " + std::string(16, 'p'); }},
        {"EveryHeaderAndFooterLineOfTenThousandCharacters",
         [] {
             for (int i = 1; i <= 20; ++i) g_ReportHeaderFooter[i] = std::string(10000, static_cast<char>('a' + i));
         }},
        {"AFooterLineTypedPastTheLineBound", [] { g_ReportHeaderFooter[11] = std::string(2 * test::kMegabyte, 'f'); }},
        {"AHeaderLineAtTheLongest", [] { g_ReportHeaderFooter[1] = std::string(4095, 'h') + "!"; }},
        {"AHeaderLineOneOverTheLongest", [] { g_ReportHeaderFooter[10] = std::string(4096, 'h') + "!"; }},
        {"BlanksWhereTheCutFalls",
         [] { g_ReportHeaderFooter[20] = std::string(4090, 'f') + std::string(10, ' ') + "end"; }},
        {"LabelsOfTheirWholeField",
         [] {
             g_ProjectSummaries[1].FieldLabel1 = std::string(kSummaryFieldWidth, '1');
             g_ProjectSummaries[1].FieldLabel2 = std::string(kSummaryFieldWidth, '2');
             g_ProjectSummaries[1].FieldLabel3 = std::string(kSummaryFieldWidth, '3');
             g_ProjectSummaries[1].FieldLabel4 = std::string(kSummaryFieldWidth, '4');
         }},
        {"FontNamesOf200Characters",
         [] {
             for (TextStyleRecord* style : {&g_DefaultStyle, &g_StyleTitle, &g_StyleFooter})
                 style->FontName = std::string(200, 'm') + " sans";
         }},
        {"AFontNameOverTheLongest", [] { g_StyleTitle.FontName = std::string(5000, 'm'); }},
    };
    // What a text reads back as: cut to the longest value, without the blanks the cut leaves at its end.
    const auto cut = [](const std::string& text) {
        // For example, 4090 f's, 10 blanks and "end" are cut to 4096 characters, ending in 6
        // blanks that are then dropped.
        return text.size() > kLongestPreferenceValue ? TrimRight(text.substr(0, kLongestPreferenceValue)) : text;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetOptionDefaults();
        SetSummaryLabels("Label1", "Label2", "Label3", "Label4");
        row.set();
        // Index 0 is unused; slots 1 to 20 are the header and footer lines.
        std::array<std::string, 21> written = g_ReportHeaderFooter;
        for (std::string& line : written) line = cut(line);
        const std::string fontName = cut(g_StyleTitle.FontName);
        SavePreferences();
        const std::string saved = File();
        Restart();
        // InitializeGlobals is the workspace reset that follows loading at start-up; the texts
        // must outlive it.
        InitializeGlobals();
        EXPECT_TRUE(services->messages.empty());
        EXPECT_TRUE(written == g_ReportHeaderFooter);
        EXPECT_EQ(fontName, g_StyleTitle.FontName);
        SetSummaryLabels(g_UserFieldLabel1, g_UserFieldLabel2, g_UserFieldLabel3, g_UserFieldLabel4);
        SavePreferences();
        EXPECT_TRUE(saved == File());
    }
}

// A line holds at most its key and 4096 characters, the longest value the
// program writes: a file whose every typed text (font names, header and
// footer lines) is at the longest reads whole and is written back the same. A
// value one character longer, or of the megabyte earlier versions took, is no
// value the program writes: the file is damaged there, told, and none of it
// is read, the long value not cut short either; the first save asks before it
// replaces the file, and No keeps it.
TEST_F(PreferencesTest, TypedTextsAtTheLongestReadWholeAndALongerLineIsDamage)
{
    std::vector<std::string> longest = kDefaultLines;
    longest[0] = "Currency =\xA3";
    for (size_t line : {43, 47, 51, 55, 59}) longest[line] = "FontName =" + std::string(4096, 'm');
    for (size_t line = 63; line < 83; ++line) longest[line] = longest[line].substr(0, 10) + std::string(4096, 'h');
    const auto withValueOf = [&longest](size_t line, size_t length) {
        std::vector<std::string> lines = longest;
        // The line's value is replaced by length v's after its key field.
        lines[line - 1] = lines[line - 1].substr(0, 10) + std::string(length, 'v');
        return JoinLines(lines);
    };
    struct Row {
        const char* name;
        std::string bytes;
        size_t damagedLine;   // 0: read
    } const rows[] = {
        {"EveryTypedTextAtTheLongest", JoinLines(longest), 0},
        {"AHeaderLineOneOver", withValueOf(64, 4097), 64},
        {"AFooterLineOneOver", withValueOf(83, 4097), 83},
        {"AFontNameOneOver", withValueOf(52, 4097), 52},
        {"TheLabelLineOneOver", withValueOf(21, 4097), 21},
        {"AHeaderLineOfTheMegabyteEarlierVersionsTook", withValueOf(64, 1048566), 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder and fresh services for each row, so that no state left by the last row's
        // question carries over.
        TearDown();
        SetUp();
        WriteBytes(Path("pelgor.prf"), row.bytes);
        Restart();
        if (row.damagedLine == 0) {
            EXPECT_TRUE(services->messages.empty());
            EXPECT_EQ("\xA3", g_CurrencySymbol);
            EXPECT_EQ(std::string(4096, 'm'), g_StyleFooter.FontName);
            EXPECT_EQ(std::string(4096, 'h'), g_ReportHeaderFooter[1]);
            EXPECT_EQ(std::string(4096, 'h'), g_ReportHeaderFooter[20]);
            SetSummaryLabels(g_UserFieldLabel1, g_UserFieldLabel2, g_UserFieldLabel3, g_UserFieldLabel4);
            SavePreferences();
            EXPECT_TRUE(row.bytes == File()) << "written back the same";
            continue;
        }
        const std::string problem = "The options file " + Path("pelgor.prf") + " is damaged: its line " +
                                    std::to_string(row.damagedLine) + " is longer than 4106 characters.";
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(problem + "\r\nThe default options are in use, and a save of the options asks before it replaces "
                            "that file.",
                  services->messages[0].prompt);
        EXPECT_EQ("$", g_CurrencySymbol);
        EXPECT_EQ("arial", g_StyleTitle.FontName);
        // Even the lines before the damage keep their defaults, here empty headers.
        for (int i = 1; i <= 20; ++i) EXPECT_EQ("", g_ReportHeaderFooter[i]) << "line " << i;
        // No is the answer to the replace question asked by the first save.
        services->answers = {kAnswerNo};
        SavePreferences();
        ASSERT_EQ(2u, services->messages.size());
        EXPECT_EQ(problem + "\r\nReplace it with the options now in use?\r\nNo keeps that file as it is, and options "
                            "changed in this run are not saved.",
                  services->messages[1].prompt);
        // Yes and No, with No as the default button.
        EXPECT_EQ(kYesNo | kDefaultButton2, services->messages[1].buttons);
        EXPECT_EQ("Save Options", services->messages[1].title);
        // No leaves every byte of the damaged file.
        EXPECT_TRUE(row.bytes == File()) << "No keeps the file";
    }
}

TEST_F(PreferencesTest, LoadingSavesNothingEvenWhereItSetsOptionsThroughTheMenus)
{
    std::vector<std::string> lines = kDefaultLines;
    lines[0] = "Currency =EUR";                  // SetCurrencySymbol
    lines[21] = "Flags1   =TNSTYLE3,";           // SetTaskNumberingStyle
    // A 91st line, which loading never reads.
    lines.push_back("a line after line 90");
    WriteBytes(Path("pelgor.prf"), JoinLines(lines));
    Restart();
    EXPECT_EQ(3, g_TaskNumberingStyle);
    // Loading applies the currency and style through the menu setters, which would otherwise save;
    // the file must keep its bytes, the extra line too.
    EXPECT_EQ(JoinLines(lines), File());
    // The loading flag is cleared once loading ends, so later option changes save again.
    EXPECT_EQ(0, g_PreferencesLoading);
    SavePreferences();
    // The next save writes only the 90 lines and drops the extra one.
    EXPECT_EQ(90u, SplitLines(File()).size());
}

TEST_F(PreferencesTest, WindowPlacement)
{
    struct Case {
        const char* name;
        int32_t timelineWidth, mainLeft, summaryWidth;
        int timelineLeft, mainFormLeft, summaryLeft, summaryFormWidth, divider;
    };
    // Saved: Timeline 12000 x 9000 at (600, 500), divider 4000; main window at (800, 700);
    // project list summaryWidth x 8000.
    const Case cases[] = {
        {"SavedPlacementIsApplied", 12000, 800, 11000, 600, 800, (19200 - 11000) / 2, 11000, 4000},
        {"UnsavedTimelineWidthCentresBoth", 100, 800, 11000, 4800, 4800, (19200 - 11000) / 2, 11000, 3525},
        {"MainWindowOffTheLeftEdgeCentresBoth", 12000, -50, 11000, 4800, 4800, (19200 - 11000) / 2, 11000, 3525},
        {"UnsavedListWidth", 12000, 800, 100, 600, 800, 4800, 9600, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOptionDefaults();
        g_TimelineWidth = c.timelineWidth;
        g_TimelineHeight = 9000;
        g_TimelineTop = 500;
        g_TimelineLeft = 600;
        g_TimelineDividerWidth = 4000;
        g_MainTop = 700;
        g_MainLeft = c.mainLeft;
        g_SummaryWidth = c.summaryWidth;
        g_SummaryHeight = 8000;
        SavePreferences();
        Restart();
        EXPECT_EQ(c.timelineLeft, Form(kTimelineForm).left);
        EXPECT_EQ(c.mainFormLeft, Form(kMainForm).left);
        EXPECT_EQ(c.divider, Form(kTimelineForm)["Picture5"].width);
        EXPECT_EQ(c.summaryFormWidth, Form(kSummaryForm).width);
        EXPECT_EQ(c.summaryLeft, Form(kSummaryForm).left);
    }
}

// Every line written from options that all differ from the defaults is read back
// to the same options: saving again gives the same bytes, also after the workspace
// reset that follows the loader at start-up.
TEST_F(PreferencesTest, EveryLineSurvivesARestart)
{
    g_CurrencySymbol = "Fr";
    g_PageOrientation = "portrait";
    g_PageSize = "D";
    g_GanttScaleDays = 0;
    g_MarkPertCompletion = g_MarkGanttCompletion = g_MarkEntryCompletion = -1;
    g_ShowNetworkDiagram = g_PertLargeFonts = 0;
    g_DurationInHours = -1;
    g_TimeSheetMarkCompletion = g_AutoFitTimeSheetLegend = -1;
    g_TimelineMode = "resourcesbytask";
    g_PrinterFontIndex = 5;
    g_ShowHintBar = 0;
    g_TimelineShowTaskDescription = g_TimelineShowTaskStartEnd = -1;
    g_TimelineShowTaskDuration = g_TimelineShowTaskNotes = -1;
    g_CriticalPathMode = "important";
    g_OutlinePrintHours = -1;
    g_InfoBoxDescription = g_InfoBoxStartDate = g_InfoBoxEndDate = 0;
    g_InfoBoxStartDateTime = g_InfoBoxEndDateTime = g_InfoBoxDuration = g_InfoBoxPercentComplete = -1;
    g_ShowAsapAlap = -1;
    SetSummaryLabels("Cost centre", "Owner", "Site", "A fourth label longer than twenty-five");
    g_CurrencyBefore = 0;
    g_AutoRepositionTasks = g_ShowFullTaskName = g_ShowProjResourcesHelp = 0;
    g_ResourceLevelling = -1;
    g_TaskNumberingStyle = 2;
    g_DisplaySummaryInfo = -1;
    g_StartView = "timesheet";
    g_IndicateFileInUse = -1;
    std::array<int32_t*, 20> placement = {&g_TimelineHeight, &g_TimelineWidth, &g_TimelineDividerWidth,
                                          &g_TimelineTop, &g_TimelineLeft, &g_MainTop, &g_MainLeft,
                                          &g_TaskColumnWidths[0], &g_TaskColumnWidths[1], &g_TaskColumnWidths[2],
                                          &g_TaskColumnWidths[3], &g_TaskColumnWidths[4], &g_TaskColumnWidths[5],
                                          &g_TaskColumnWidths[6], &g_ResourceColumnWidth,
                                          &g_ResourceByTaskColumnWidths[0], &g_ResourceByTaskColumnWidths[1],
                                          &g_ResourceByTaskColumnWidths[2], &g_SummaryHeight, &g_SummaryWidth};
    // Values 3001 to 3020, all different, so a line read into the wrong option would show.
    for (size_t i = 0; i < placement.size(); ++i) *placement[i] = 3001 + static_cast<int32_t>(i);
    TextStyleRecord* styles[] = {&g_DefaultStyle, &g_StyleDataScreen, &g_StyleTitle, &g_StyleHeader, &g_StyleFooter};
    // Each style gets its own name and size, 10 to 14, with bold and italic on.
    for (int s = 0; s < 5; ++s) *styles[s] = TextStyleRecord{"font " + std::to_string(s), -1, -1, int16_t(10 + s)};
    for (int i = 1; i <= 20; ++i) g_ReportHeaderFooter[i] = "line " + std::to_string(i);
    g_MarginTop = 60;
    g_MarginBottom = 70;
    g_MarginLeft = 180;
    g_MarginRight = 190;
    g_ReportGridOption = g_RemindStarts = g_RemindEnds = g_RemindInProgress = 0;
    g_ReminderCustomRange = 0;
    g_ReminderPeriodIndex = 4;
    g_ReminderFrom = DateSerial(2026, 1, 31);
    g_ReminderTo = DateSerial(2026, 2, 28);
    SavePreferences();
    const std::string saved = File();
    std::vector<std::string> lines = SplitLines(saved);
    ASSERT_EQ(90u, lines.size());
    // Every line differs from the default, so each line's read is tested by the round trip.
    for (int n = 0; n < 90; ++n) EXPECT_NE(kDefaultLines[n], lines[n]) << "line " << n + 1 << " shows a default";

    Restart();
    InitializeGlobals();
    EXPECT_EQ("A fourth label longer than twenty-five", g_UserFieldLabel4);
    // The important mode, a chosen two-letter symbol and outline style 2 are all mirrored in the
    // menus.
    EXPECT_TRUE(Checked(kTimelineForm, "m3_MarkImportant"));
    EXPECT_TRUE(Checked(kSummaryForm, "m2_CurrencySymbolCharacter"));
    EXPECT_TRUE(Checked(kMainForm, "m1_TaskStyleOutline"));
    SetSummaryLabels(g_UserFieldLabel1, g_UserFieldLabel2, g_UserFieldLabel3, g_UserFieldLabel4);
    SavePreferences();
    // The same bytes again prove that every option survived loading and the reset.
    EXPECT_EQ(saved, File());
}

TEST_F(PreferencesTest, OptionsOutliveTheWorkspaceResetOfStartUpAndAreSavedAtExit)
{
    std::vector<std::string> lines = kDefaultLines;
    lines[16] = "CritPath =noncritical";
    // Flags1 leaves out TDSI, ADP, CURB, SFTN and HPRF.
    lines[21] = "Flags1   =AUTOR_F,RESLVL_T,TNSTYLE3,";
    lines[28] = "pl_top   =450";
    WriteBytes(Path("pelgor.prf"), JoinLines(lines));
    g_CommandLineText = "";
    // Main runs the whole start-up, the workspace reset included; the options read must survive
    // it.
    Main();
    ASSERT_EQ(-1, services->endedWithCode);
    EXPECT_EQ("noncritical", g_CriticalPathMode);
    EXPECT_EQ(0, g_AutoRepositionTasks);
    EXPECT_EQ(-1, g_ResourceLevelling);
    EXPECT_EQ(3, g_TaskNumberingStyle);
    EXPECT_EQ(450, g_MainTop);
    // Exiting saves the options.
    ExitProgram();
    std::vector<std::string> saved = SplitLines(File());
    ASSERT_EQ(90u, saved.size());
    EXPECT_EQ("CritPath =noncritical", saved[16]);
    // The tokens left out are written from their defaults, while TDSI_T follows style 3 as in the
    // Flags1Tokens case.
    EXPECT_EQ("Flags1   =TDSI_T,ADP_T,CURB_T,AUTOR_F,SFTN_T,RESLVL_T,HPRF_T,TNSTYLE3,", saved[21]);
    EXPECT_EQ("pl_top   =450", saved[28]);
}

TEST_F(PreferencesTest, FailedWriteKeepsTheLastGoodFile)
{
    SavePreferences();
    const std::string good = File();
    const std::string temporary = TemporaryNameFor(Path("pelgor.prf"));
    // A directory at the temporary name blocks the write.
    std::filesystem::create_directory(temporary);   // the temporary file cannot be created
    g_PageSize = "E";
    EXPECT_NO_THROW(SavePreferences());
    // The failed save leaves the last good file as it was.
    EXPECT_EQ(good, File());
    ASSERT_EQ(1u, services->messages.size());
    // The message names the file, the obstacle and the system's reason.
    EXPECT_EQ("The options could not be written to " + Path("pelgor.prf") + ": " + temporary +
                  " stands in the way and could not be removed: Is a directory.",
              services->messages[0].prompt);
    EXPECT_EQ("Error", services->messages[0].title);
    g_PageSize = "C";
    SavePreferences();   // said once, not at every option change while the disk stays so
    EXPECT_EQ(1u, services->messages.size());
    // A failed write does not end the program.
    EXPECT_EQ(-1, services->endedWithCode);

    // With the obstacle gone, the next save writes the file and leaves no temporary file.
    std::filesystem::remove(temporary);
    SavePreferences();
    EXPECT_EQ("PgSize   =C", SplitLines(File())[2]);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

// A FIFO at the file's name is neither waited on nor written over: loading
// passes it over in silence, as a missing file, the save says once that the
// options could not be written, and the FIFO stays.
TEST_F(PreferencesTest, AFifoAtTheNameIsNeitherWaitedOnNorWrittenOver)
{
    std::filesystem::remove(Path("pelgor.prf"));
    // A FIFO at the file's name; a plain read or write would block on it.
    ASSERT_EQ(0, ::mkfifo(Path("pelgor.prf").c_str(), 0644));
    // Loading returns at once and says nothing, as for a missing file.
    Restart();
    EXPECT_TRUE(services->messages.empty());
    g_PageSize = "E";
    SavePreferences();
    ASSERT_EQ(1u, services->messages.size());
    // The message names only the file, with no reason after it.
    EXPECT_EQ("The options could not be written to " + Path("pelgor.prf") + ".", services->messages[0].prompt);
    // The FIFO was not replaced.
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pelgor.prf")));
}

// Options the user chose, in a file that stands but cannot be read at start-up
// (a disk that drops a read, once; a permission refused) or that is damaged
// (NULs a crash left, a line far too long among its first 90): the defaults
// are in use, those of the lines before the damage too, and the user is told
// why. The first write of the run, at an option change or at the exit, asks
// whether to replace that file, naming it and why, with No the default. No
// keeps the file byte for byte and is not asked again in the run, so that
// the next start that can read it has the options back; Yes writes the
// options in use, every later write of the run follows unasked, and the next
// start is quiet with them: a file no one could read (mode 0000) is written
// as one its owner can. A missing file is passed over in silence and
// written at the first change, as ever.
TEST_F(PreferencesTest, FileNotReadWholeAtStartIsReplacedOnlyWhenTheUserSaysSo)
{
    std::vector<std::string> lines = kDefaultLines;
    lines[0] = "Currency =\xA3";
    // CURB_F makes g_CurrencyBefore 0 when this file is read, which tells the user's options apart
    // from the defaults.
    lines[21] = "Flags1   =TDSI_F,ADP_T,CURB_F,AUTOR_T,SFTN_T,RESLVL_F,HPRF_T,TNSTYLE1,";
    for (size_t line = 63; line < 83; ++line)   // every header and footer line at the longest: the file takes two reads
        lines[line] = lines[line].substr(0, 10) + std::string(4096, 'h');
    const std::string chosen = JoinLines(lines);
    // The whole line is replaced by length x's, key included.
    const auto damagedAt = [&lines](size_t line, size_t length) {
        std::vector<std::string> damaged = lines;
        damaged[line - 1] = std::string(length, 'x');
        return JoinLines(damaged);
    };
    const std::string nuls(2 * test::kMegabyte, '\0');
    // The expected reason ends with the system's text for the error.
    const auto cannotBeRead = [](int error) { return std::string(" cannot be read: ") + std::strerror(error); };
    // The expected reason names the line that is too long.
    const auto damaged = [](size_t line) {
        return " is damaged: its line " + std::to_string(line) + " is longer than 4106 characters";
    };
    enum FirstWrite { kOptionChanged, kExit };
    struct Case {
        const char* name;
        std::string bytes;   // "": no file there
        int read;            // of the file that fails, 0 its opening
        int error;           // 0: none fails
        std::string why;     // what is told after the file's name; "": nothing, and nothing asked
        int answer;          // to the question before the first write
        FirstWrite first;
        // mode 0000 lets no one read the file; after Yes it is expected back as 0600.
        mode_t before = 0644, after = 0644;   // the file's permissions, and those it has at the next start
    } const cases[] = {
        {"FirstReadFailsKept", chosen, 1, EIO, cannotBeRead(EIO), kAnswerNo, kOptionChanged},
        {"ALaterReadFailsKept", chosen, 2, EIO, cannotBeRead(EIO), kAnswerNo, kOptionChanged},
        {"ALaterReadFailsReplaced", chosen, 2, EIO, cannotBeRead(EIO), kAnswerYes, kOptionChanged},
        {"OpeningRefusedKept", chosen, 0, EACCES, cannotBeRead(EACCES), kAnswerNo, kOptionChanged},
        {"OpeningRefusedKeptAtExit", chosen, 0, EACCES, cannotBeRead(EACCES), kAnswerNo, kExit},
        {"OpeningRefusedReplaced", chosen, 0, EACCES, cannotBeRead(EACCES), kAnswerYes, kOptionChanged},
        {"OpeningRefusedReplacedAtExit", chosen, 0, EACCES, cannotBeRead(EACCES), kAnswerYes, kExit},
        {"NoOneMayReadItReplaced", chosen, 0, EACCES, cannotBeRead(EACCES), kAnswerYes, kOptionChanged, 0000, 0600},
        {"NulsOfTwoMegabytesKept", nuls, 0, 0, damaged(1), kAnswerNo, kOptionChanged},
        {"NulsOfTwoMegabytesReplaced", nuls, 0, 0, damaged(1), kAnswerYes, kOptionChanged},
        {"NulsOfTwoMegabytesReplacedAtExit", nuls, 0, 0, damaged(1), kAnswerYes, kExit},
        {"ALineOfTwoMegabytesAtLine3Kept", damagedAt(3, 2 * test::kMegabyte), 0, 0, damaged(3), kAnswerNo,
         kOptionChanged},
        {"ALineOfTwoMegabytesAtLine45KeptAtExit", damagedAt(45, 2 * test::kMegabyte), 0, 0, damaged(45), kAnswerNo,
         kExit},
        {"ALineOfTwoMegabytesAtLine45Replaced", damagedAt(45, 2 * test::kMegabyte), 0, 0, damaged(45), kAnswerYes,
         kOptionChanged},
        {"AFirstLineOneCharacterTooLongKept", damagedAt(1, 4107), 0, 0, damaged(1), kAnswerNo, kOptionChanged},
        {"AFirstLineOneCharacterTooLongReplaced", damagedAt(1, 4107), 0, 0, damaged(1), kAnswerYes,
         kOptionChanged},
        {"AHeaderLineOneCharacterTooLongKeptAtExit", damagedAt(64, 4107), 0, 0, damaged(64), kAnswerNo, kExit},
        {"AHeaderLineOfTheMegabyteEarlierVersionsTookKept", damagedAt(64, 1048576), 0, 0, damaged(64), kAnswerNo,
         kOptionChanged},
        {"AHeaderLineOfTheMegabyteEarlierVersionsTookReplaced", damagedAt(64, 1048576), 0, 0, damaged(64),
         kAnswerYes, kOptionChanged},
        {"Missing", "", 0, 0, "", kAnswerNo, kOptionChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const bool there = !c.bytes.empty();
        if (there) {
            WriteBytes(Path("pelgor.prf"), c.bytes);
            // The mode is set after writing, so that the test itself can still write the file.
            ASSERT_EQ(0, ::chmod(Path("pelgor.prf").c_str(), c.before));
        }
        // The read numbered c.read (0 for the opening) of pelgor.prf fails with c.error during
        // start-up; an error of 0 fails nothing.
        test::FailingReadThroughStart start("pelgor.prf", c.read, c.error);
        test::InstallGuard installed;
        installed.Install(start);
        g_CommandLineText = "";
        Main();
        ASSERT_EQ(-1, start.endedWithCode);
        // Whatever the file holds, an unread or damaged file leaves the defaults in use.
        EXPECT_EQ("$", g_CurrencySymbol);
        EXPECT_EQ(-1, g_CurrencyBefore);
        const std::string problem = "The options file " + Path("pelgor.prf") + c.why + ".";
        const size_t told = c.why.empty() ? 0 : 1;
        ASSERT_EQ(told, start.messages.size());
        if (told != 0) {
            EXPECT_EQ(problem + "\r\nThe default options are in use, and a save of the options asks before it "
                                "replaces that file.",
                      start.messages[0].prompt);
            // The start-up warning has an OK button only.
            EXPECT_EQ(kOkOnly, start.messages[0].buttons);
            EXPECT_EQ("Warning", start.messages[0].title);
        }

        start.Clear();   // the file reads again, and still holds options this run never read
        start.answers = {c.answer};
        if (c.first == kOptionChanged) {
            PlaceCurrencySymbol(false);
            // The file is written unasked when nothing was told, or only after Yes.
            const bool replaced = told == 0 || c.answer == kAnswerYes;
            if (replaced) EXPECT_EQ("Flags1   =TDSI_F,ADP_T,CURB_F,AUTOR_T,SFTN_T,RESLVL_F,HPRF_T,TNSTYLE1,",
                                    SplitLines(File())[21]);
            else EXPECT_TRUE(c.bytes == File()) << "No keeps the file";
            // A second change is saved without a second question, after either answer.
            ToggleFileInUseMark();
            SavePreferencesIfChanged();
        }
        ExitProgram();
        // Start-up told once and the first write asked once; no later write asks again.
        ASSERT_EQ(2 * told, start.messages.size()) << "asked once in the run, and no write failed";
        if (told != 0) {
            EXPECT_EQ(problem + "\r\nReplace it with the options now in use?\r\nNo keeps that file as it is, and "
                                "options changed in this run are not saved.",
                      start.messages[1].prompt);
            EXPECT_EQ(kYesNo | kDefaultButton2, start.messages[1].buttons);
            EXPECT_EQ("Save Options", start.messages[1].title);
        }

        start.messages.clear();
        if (there) {
            // A replaced file ends with 0600 even when it had 0000; the other cases keep 0644.
            EXPECT_EQ(c.after, test::PermissionsOf(Path("pelgor.prf")));
        }
        Restart();
        if (told != 0 && c.answer == kAnswerNo) {
            EXPECT_TRUE(c.bytes == File()) << "the file stays as it was";
            if (c.error == 0) continue;   // damaged, it stays so for the user to mend
            EXPECT_TRUE(start.messages.empty());
            // After No, a file that only failed to read at start-up now reads, giving the pound
            // sign and CURB_F back.
            EXPECT_EQ("\xA3", g_CurrencySymbol) << "the user's options are back";
            EXPECT_EQ(0, g_CurrencyBefore);
            continue;
        }
        EXPECT_TRUE(start.messages.empty()) << "the next start reads the file written";
        EXPECT_EQ("$", g_CurrencySymbol);
        // The file written carries the defaults plus the changes made: currency after only when
        // the option-change path ran.
        EXPECT_EQ(c.first == kOptionChanged ? 0 : -1, g_CurrencyBefore);
        EXPECT_EQ(c.first == kOptionChanged ? -1 : 0, g_IndicateFileInUse) << "the writes after the question";
    }
}

// A disk that fills up at any step of the write: the last good file stays,
// no temporary file is left, and the failure is said.
TEST_F(PreferencesTest, DiskFullAtAnyStepKeepsTheLastGoodFile)
{
    SavePreferences();
    const std::string good = File();
    int steps = 0;
    {
        // Step 0 fails nothing and only counts the steps one save takes.
        test::DiskFullFromStep counting(0);
        g_PageSize = "E";
        SavePreferences();
        steps = test::DiskFullFromStep::Steps();
    }
    ASSERT_GE(steps, 3);   // written, made durable, renamed into place
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        WriteBytes(Path("pelgor.prf"), good);
        // The page size alternates so that each save differs from the file; unchanged options
        // would write nothing.
        g_PageSize = failing % 2 == 0 ? "B" : "C";
        services->messages.clear();
        // The failure is said only once per run, so the state is reset to let each step's failure
        // be said again.
        ResetPreferencesState();
        test::DiskFullFromStep full(failing);
        SavePreferences();
        EXPECT_EQ(good, File());
        EXPECT_EQ(1u, services->messages.size());
        // No temporary file is left at any failing step.
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
}

// What a write cut short by a crash left under a temporary name goes at the next start.
TEST_F(PreferencesTest, TemporaryFileOfAWriteCutShortGoesAtStart)
{
    SavePreferences();
    const std::string good = File();
    // A cut-short file at the temporary name the writer uses.
    WriteBytes(TemporaryNameFor(Path("pelgor.prf")), good.substr(0, 100));
    WriteBytes(Path("pelgor.prf.tmp"), good.substr(0, 100));   // where earlier versions wrote it
    // Start-up removes both temporary files and leaves the good file untouched.
    Restart();
    EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    EXPECT_EQ(good, File());
}

// The same options again leave the file as it is (no new file renamed over it);
// a file spoiled since, cut short or grown, or changed options, are written again.
TEST_F(PreferencesTest, UnchangedOptionsLeaveTheFileAloneAndAnyDifferenceIsWrittenAgain)
{
    SavePreferences();
    const std::string good = File();
    struct stat before {};
    ASSERT_EQ(0, ::stat(Path("pelgor.prf").c_str(), &before));
    SavePreferences();
    struct stat after {};
    ASSERT_EQ(0, ::stat(Path("pelgor.prf").c_str(), &after));
    // The same inode shows the file was left in place, not replaced by a renamed new one.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(good, File());

    // Different text, one byte short, one byte extra, and the same size in blanks: the file is
    // compared by its bytes, not its size.
    for (const std::string& spoiled : {std::string("junk"), good.substr(0, good.size() - 1), good + "x",
                                       std::string(good.size(), ' ')}) {
        WriteBytes(Path("pelgor.prf"), spoiled);
        SavePreferences();
        EXPECT_EQ(good, File());
    }
    std::filesystem::remove(Path("pelgor.prf"));
    // A missing file is written again by the next save.
    SavePreferences();
    EXPECT_EQ(good, File());
    g_PageSize = "E";
    SavePreferences();
    // A changed option is written at once.
    EXPECT_EQ("PgSize   =E", SplitLines(File())[2]);
}

}  // namespace
}  // namespace tw
