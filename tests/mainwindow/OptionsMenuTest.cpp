/*
 * Tests the Options menu. Each option entry changes a global, updates the check marks on the main,
 * summary and timeline forms, and rewrites pelgor.prf, whose lines PreferenceValue reads back by
 * key. The fixture opens a plan of two subprojects with one task each. Checks that scan the whole
 * project therefore also see a task outside the open subproject. The table cases run one after
 * another on shared state. Later cases build on earlier ones: choosing Important or After a second
 * time starts from the state the previous case left.
 */
#include "mainwindow/OptionsMenu.h"

#include "PreferenceLines.h"
#include "app/Options.h"
#include "costs/Costs.h"
#include "files/FileCommands.h"
#include "planning/PlanningEditFixture.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"
#include "start/CurrencySymbol.h"
#include "mainwindow/HintBar.h"

namespace tw {
namespace {

// One task in each of two subprojects.
class OptionsMenuTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        UseSubprojects(2);
        Title(1, 1, "Plan");
        Put("A", 0, 0);
        AddTask(2, test::Task(1).Named("Elsewhere"));
        Open();
    }
    // Clicks the named entry on the main form.
    static void Choose(const char* entry) { FireEvent(kMainForm, entry, EventKind::Click); }
    // Reads the check mark of an entry on any form, so one case can check marks on all three
    // forms.
    static bool Checked(const char* form, const char* entry) { return Form(form)[entry].checked; }
};

// A mark expected after a choice: the form, the entry on it and whether it is checked.
struct Mark {
    const char* form;
    const char* entry;
    bool checked;
};

// Each entry changes its option once: every window's mark follows it, and the
// preferences file holds it at once.
TEST_F(OptionsMenuTest, EveryOptionIsMirroredInEveryWindowAndSaved)
{
    struct Case {
        const char* name;
        const char* entry;
        const char* key;
        // Matched as a substring, because one preferences line holds several flags.
        const char* saved;   // contained in the line's value
        std::vector<Mark> marks;
    };
    // Keys are padded to ten characters including the '=', for example "asap     =". The order
    // matters. "ImportantAgainIsNormal" turns Important off again, which falls back to the normal
    // critical path. "AfterAgainStillSaved" shows that a second choice of After keeps the entry
    // checked and keeps CURB_F saved.
    const Case cases[] = {
        {"HintBarOff", "m1_ShowHintBar", "misc15   =", "SHOWHINTBARF",
         {{kMainForm, "m1_ShowHintBar", false}, {kSummaryForm, "m2_ShowHintBar", false}}},
        {"FileInUse", "m1_IndicateFileInUse", "Flags2   =", "IFIU_T",
         {{kMainForm, "m1_IndicateFileInUse", true}, {kSummaryForm, "m2_IndicateFileInUse", true},
          {kTimelineForm, "m3_IndicateFileInUse", true}}},
        {"TimeLineNotes", "m1_TimelineShowTaskNotes", "misc16   =", "SHOWTASKINTIMELINENOTEST",
         {{kMainForm, "m1_TimelineShowTaskNotes", true}, {kTimelineForm, "m3_ShowTaskNotes", true}}},
        {"TimeLineStartEnd", "m1_TimelineShowTaskStartEnd", "misc16   =", "SHOWTASKINTIMELINESTARTENDT",
         {{kTimelineForm, "m3_ShowTaskStartEnd", true}}},
        {"TimeLineCompletion", "m1_TimeSheetMarkCompletion", "misc11   =", "TSMC_True",
         {{kMainForm, "m1_TimeSheetMarkCompletion", true}, {kTimelineForm, "m3_MarkCompletion", true}}},
        {"PlanningCompletion", "m1_MarkEntryCompletion", "misc7    =", "MECC_True",
         {{kMainForm, "m1_MarkEntryCompletion", true}}},
        {"PrintHours", "m1_OutlinePrintHours", "misc18   =", "OUTLINEPRINTHOURST",
         {{kMainForm, "m1_OutlinePrintHours", true}}},
        {"PertCompletion", "m1_MarkPertCompletion", "misc5    =", "MPCC_True",
         {{kMainForm, "m1_MarkPertCompletion", true}}},
        {"PertSmallFonts", "m1_PertLargeFonts", "misc9    =", "PLF_False", {{kMainForm, "m1_PertLargeFonts", false}}},
        {"NoAutoReposition", "m1_AutoReposition", "Flags1   =", "AUTOR_F,",
         {{kMainForm, "m1_AutoReposition", false}}},
        {"AsapAlapBar", "m1_ASAP", "asap     =", "SHOWASAPT", {{kMainForm, "m1_ASAP", true}}},
        {"AllCritical", "m1_CP_AllCritical", "CritPath =", "allcritical",
         {{kMainForm, "m1_CP_AllCritical", true}, {kMainForm, "m1_CP_Normal", false},
          {kTimelineForm, "m3_MarkAllCritical", true}, {kTimelineForm, "m3_NormalCriticalPath", false}}},
        {"Important", "m1_IndicateImportant", "CritPath =", "important",
         {{kMainForm, "m1_IndicateImportant", true}, {kMainForm, "m1_CP_AllCritical", false}}},
        {"ImportantAgainIsNormal", "m1_IndicateImportant", "CritPath =", "normal",
         {{kMainForm, "m1_IndicateImportant", false}, {kMainForm, "m1_CP_Normal", true},
          {kTimelineForm, "m3_NormalCriticalPath", true}}},
        {"Euro", "m1_Euro", "Currency =", "EUR",
         {{kMainForm, "m1_Euro", true}, {kMainForm, "m1_DollarSign", false}, {kSummaryForm, "m2_Euro", true}}},
        {"After", "m1_CurrencySymbolAfterValue", "Flags1   =", "CURB_F,",
         {{kMainForm, "m1_CurrencySymbolBefore", false}, {kSummaryForm, "m2_CurrencySymbolAfterValue", true},
          {kTimelineForm, "m3_CurrencySymbolAfterValue", true}}},
        {"AfterAgainStillSaved", "m1_CurrencySymbolAfterValue", "Flags1   =", "CURB_F,",
         {{kMainForm, "m1_CurrencySymbolAfterValue", true}}},
        {"Levelling", "m1_ResourceLevelingEnabled", "Flags1   =", "RESLVL_T,",
         {{kMainForm, "m1_ResourceLevelingEnabled", true}, {kSummaryForm, "m2_ResourceLevelingEnabled", true},
          {kTimelineForm, "m3_ResourceLevelingEnabled", true}}},
        {"OutlineNumbers", "m1_TaskStyleOutline", "Flags1   =", "TNSTYLE2,",
         {{kMainForm, "m1_TaskStyleOutline", true}, {kMainForm, "m1_TaskStyleNumbers", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers Ok to any prompt, such as the notice shown before Euro.
        services->answers = {kAnswerOk};
        Choose(c.entry);
        EXPECT_NE(std::string::npos, test::PreferenceValue(c.key).find(c.saved)) << test::PreferenceValue(c.key);
        for (const Mark& mark : c.marks) EXPECT_EQ(mark.checked, Checked(mark.form, mark.entry)) << mark.entry;
    }
    // After HintBarOff, the hint bar is hidden while Picture18 stays visible.
    EXPECT_TRUE(Main("Picture18").visible);
    EXPECT_FALSE(Main(kHintBar).visible);
}

TEST_F(OptionsMenuTest, NoCurrencyIsSavedAsOneBlankAndEuroWarnsFirst)
{
    // Euro shows one Notice first. Its prompt is compared only by its opening text.
    Choose("m1_Euro");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Notice", services->messages[0].title);
    EXPECT_EQ(0u, services->messages[0].prompt.find("Some Computers or Printers may not display the EUR Symbol (\x80"));
    // No currency is stored as one blank, both in the preferences line and in the symbol. The
    // Character entry goes back to its "Select A Character" caption.
    Choose("m1_NoCurrency");
    EXPECT_EQ(" ", test::PreferenceValue("Currency ="));
    EXPECT_EQ(" ", g_CurrencySymbol);
    EXPECT_EQ(" ", Main("Label16").caption.substr(0, 1));
    EXPECT_EQ("Select A Character", Main("m1_CurrencySymbolCharacter").caption);
}

TEST_F(OptionsMenuTest, LevellingIsRefusedWhileAnyTaskIsAlapAndNeverAskedWhenTurnedOff)
{
    // Turns the task in subproject 2 to ALAP (Asap 0). The check has to look beyond the open
    // subproject to find it.
    TaskRecord late = GetTask(g_StoreFiles, StoreRecord(2, 1));
    late.Asap = 0;
    PutTask(g_StoreFiles, StoreRecord(2, 1), late);
    Choose("m1_ResourceLevelingEnabled");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
              "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n\r\n"
              "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
              "and then select 'Set All Tasks to ASAP' and click Execute.\r\nThen return here.",
              services->messages[0].prompt);
    // When refused, levelling stays off, unchecked and saved as RESLVL_F.
    EXPECT_EQ(0, g_ResourceLevelling);
    EXPECT_FALSE(Checked(kMainForm, "m1_ResourceLevelingEnabled"));
    EXPECT_NE(std::string::npos, test::PreferenceValue("Flags1   =").find("RESLVL_F,"));

    // With levelling already on, the choice turns it off without asking: the message count stays
    // at 1.
    g_ResourceLevelling = -1;
    Choose("m1_ResourceLevelingEnabled");
    EXPECT_EQ(1u, services->messages.size());
    EXPECT_EQ(0, g_ResourceLevelling);
}

// The Info Box items are saved with the next option that saves.
TEST_F(OptionsMenuTest, InfoBoxPairsKeepOneOfTheirTwoEntries)
{
    // Choosing one entry of a pair checks it and unchecks its partner. Choosing it again unchecks
    // both.
    Choose("m1_InfoStartDateAndTime");
    EXPECT_TRUE(Checked(kMainForm, "m1_InfoStartDateAndTime"));
    EXPECT_FALSE(Checked(kMainForm, "m1_InfoStartDate"));
    Choose("m1_InfoStartDateAndTime");
    EXPECT_FALSE(Checked(kMainForm, "m1_InfoStartDateAndTime"));
    EXPECT_FALSE(Checked(kMainForm, "m1_InfoStartDate"));
    // The choice sets g_InfoBoxDuration to -1 but writes nothing. The InfoBox line appears only
    // once OutlinePrintHours saves.
    Choose("m1_InfoDuration");
    EXPECT_EQ(-1, g_InfoBoxDuration);
    EXPECT_EQ("", test::PreferenceValue("InfoBox  ="));
    Choose("m1_OutlinePrintHours");
    EXPECT_EQ("ShowLargeFloatBoxT_YNNYNYN", test::PreferenceValue("InfoBox  ="));
}

TEST_F(OptionsMenuTest, CharacterChoiceOpensTheCurrencyBoxFilledWhenAlreadyChosen)
{
    // The first opening shows an empty box and disables the main form until the box closes.
    Choose("m1_CurrencySymbolCharacter");
    EXPECT_TRUE(Form(kCurrencyBoxForm).visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ("", Form(kCurrencyBoxForm)["Text1"].text);
    // Surrounding blanks are trimmed from the symbol. Unchecking Check1(0) leaves g_CurrencyBefore
    // at 0.
    Form(kCurrencyBoxForm)["Text1"].text = " Fr ";
    Form(kCurrencyBoxForm)["Check1(0)"].checked = false;
    FireEvent(kCurrencyBoxForm, "Command1", EventKind::Click);
    EXPECT_EQ("Fr", g_CurrencySymbol);
    EXPECT_EQ(0, g_CurrencyBefore);
    // The new symbol reaches the summary caption, the timeline mark and the preferences file.
    EXPECT_EQ("Character - Fr", Form(kSummaryForm)["m2_CurrencySymbolCharacter"].caption);
    EXPECT_TRUE(Checked(kTimelineForm, "m3_CurrencySymbolCharacter"));
    EXPECT_EQ("Fr", test::PreferenceValue("Currency ="));
    EXPECT_FALSE(Form(kCurrencyBoxForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);

    // Reopening fills the box with the symbol chosen before and restores both check boxes.
    Choose("m1_CurrencySymbolCharacter");
    EXPECT_EQ("Fr", Form(kCurrencyBoxForm)["Text1"].text);
    EXPECT_TRUE(Form(kCurrencyBoxForm)["Check2"].checked);
    EXPECT_FALSE(Form(kCurrencyBoxForm)["Check1(0)"].checked);
}

TEST_F(OptionsMenuTest, CurrencyBoxTakesOneOrTwoLettersOnly)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* symbol;      // afterwards
        const char* boxText;     // afterwards
    };
    // One or two characters are accepted, and so is an empty box. Three characters are cleared
    // from the box. A digit or "$" is refused with the typed text left in place. In every refused
    // case the symbol stays "$".
    const Case cases[] = {
        {"TwoLetters", "kr", "kr", "kr"},
        {"EuroSign", "\x80", "\x80", "\x80"},
        {"Empty", "", "", ""},
        {"ThreeLettersCleared", "abc", "$", ""},
        {"DigitRefused", "1", "$", "1"},
        {"DollarRefused", "$", "$", "$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CurrencySymbol = "$";
        // The box returns to the caller's form. The test disables the summary form here to show it
        // is re-enabled on every outcome, refusals included.
        g_InputBoxCaller = kSummaryForm;
        Form(kSummaryForm).enabled = false;
        Form(kCurrencyBoxForm)["Text1"].text = c.typed;
        FireEvent(kCurrencyBoxForm, "Command1", EventKind::Click);
        EXPECT_EQ(c.symbol, g_CurrencySymbol);
        EXPECT_EQ(c.boxText, Form(kCurrencyBoxForm)["Text1"].text);
        EXPECT_TRUE(Form(kSummaryForm).enabled);
    }
}

}  // namespace
}  // namespace tw
