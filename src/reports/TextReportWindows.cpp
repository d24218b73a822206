/*
 * Runs five text-report windows from one table, kWindows, whose entries give each window's design,
 * captions, and its report's builder and output channel (open, write line, close). Form names
 * route every click through FindWindow to shared routines: scope and include clicks rebuild the
 * report on screen, Print and Save write it to the printer or a chosen file, and Done closes the
 * channel and hides the window. All output goes through WriteReport, which opens the channel,
 * builds settings from the window's boxes, runs the builder and closes. g_OutputTarget is set
 * before each WriteReport, and printing and saving put it back to "screen" and restore the screen
 * box's text.
 */
#include "reports/TextReportWindows.h"

#include "start/InfoWindowControls.h"
#include "app/WindowNames.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "planning/OutlineNumbering.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "reports/PageWriters.h"
#include "reports/PrinterLists.h"
#include "reports/ReportChannel.h"
#include "reports/ReportFiling.h"
#include "reports/builders/CostReports.h"
#include "reports/builders/ExpenditureSummaryReport.h"
#include "reports/builders/ExpenseReport.h"
#include "reports/builders/ProjectDataReport.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"

#include <exception>
#include <span>

namespace tw {

namespace {

using Writer = void (*)(const TextReportSettings&);
using Opener = bool (*)(const std::string&);
using LineWriter = void (*)(const std::string&);
using Closer = bool (*)();
using BoxReader = void (*)(FormState&, TextReportSettings&);

// What tells one window from another.
struct TextReportWindow {
    // The window's form name; FindWindow matches it exactly.
    const char* form;
    const char* caption;
    const char* progressCaption;   // the progress box's caption while the report is rebuilt
    bool translateProgress;        // that caption goes through TranslateText
    const char* title;         // the report title box at design
    const char* suffix;        // the path a screen or printer opening is given
    const char* printStatus;
    const char* saveStatus;
    // Names the report in the save messages and, while printing, in g_PrintedReportName.
    const char* messageName;
    // Button names differ per window: F_Reports1 and F_Reports2 use their own arrays and orders.
    const char* printButton;
    const char* doneButton;
    const char* saveButton;
    // Given the settings SettingsOf reads from the window's boxes.
    Writer writer;
    // Given ProjectPath or the chosen file's path; false stops WriteReport before the builder
    // runs. close also runs on Done.
    Opener open;
    // Copied into settings.writeLine by SettingsOf.
    LineWriter write;
    Closer close;
    std::span<const DesignedControl> controls;
    BoxReader readBoxes;       // the include boxes into the settings; nullptr without
    std::span<const char* const> refreshBoxes;   // boxes whose click rebuilds the report
    const char* hoursBox;      // "Show Hours", offered in hours mode only; nullptr without
};

// The refresh boxes of F_Reports1, all checked at design because the window has an hours box.
constexpr const char* kDataBoxes[] = {kDataHeadcountBox,    kDataNotesBox,       kDataPredecessorsBox,
                                     kDataExpendituresBox, kDataSummaryLineBox, kDataShowHoursBox};
// The same for F_Reports2's four boxes.
constexpr const char* kExpenseBoxes[] = {kExpenseNotesBox, kExpenseHeadcountBox, kExpenseExpensesBox,
                                        kExpenseShowHoursBox};

void ReadDataBoxes(FormState& form, TextReportSettings& settings)
{
    // Each box's checked state maps to one setting; Page Break Between Entries is Check3 in both
    // F_Reports1 and F_Reports2.
    settings.headcount = form[kDataHeadcountBox].checked;
    settings.notes = form[kDataNotesBox].checked;
    settings.predecessors = form[kDataPredecessorsBox].checked;
    settings.expenditures = form[kDataExpendituresBox].checked;
    settings.summaryLine = form[kDataSummaryLineBox].checked;
    settings.showHours = form[kDataShowHoursBox].checked;
    settings.pageBreak = form[kPageBreakBox].checked;
}

// F_Expenditures' scope pair stands as its refresh boxes, so clicking either rebuilds the report.
constexpr const char* kScopeOptions[] = {kExpendituresCurrentOption, kExpendituresAllOption};

void ReadVariantOptions(FormState& form, TextReportSettings& settings)
{
    // Option1(1) is the Headcount option here, not a scope.
    settings.headcountVariant = form[kHeadcountOption].checked;
    // This replaces the allSubprojects that SettingsOf first read from Option1(1), since readBoxes
    // runs after that read.
    settings.allSubprojects = form[kExpendituresAllOption].checked;
}

void ReadExpenseBoxes(FormState& form, TextReportSettings& settings)
{
    settings.notes = form[kExpenseNotesBox].checked;
    settings.headcount = form[kExpenseHeadcountBox].checked;
    settings.expenditures = form[kExpenseExpensesBox].checked;
    settings.showHours = form[kExpenseShowHoursBox].checked;
    settings.pageBreak = form[kPageBreakBox].checked;
}

// Name, left, top, width, height and caption, as in the other designs; the status label sits over
// the screen box and stays hidden until ShowStatus gives it text.
constexpr DesignedControl kCostSummaryControls[] = {
    {kScopeCurrentOption, 120, 120, 2400, 315, "Current SubProject"},
    {kScopeAllOption, 2640, 120, 2400, 315, "All SubProjects"},
    {"Label1", 120, 570, 1500, 255, "Report Title :"},
    {kTextReportTitleBox, 1680, 525, 4935, 315, nullptr},
    {"Label2", 180, 1020, 1020, 255, "Outline"},
    {"Label3", 1260, 1020, 2400, 255, "Description"},
    {"Label4", 4140, 1020, 1080, 255, "Labor"},
    {"Label5", 5340, 1020, 1080, 255, "Expenses"},
    {"Label6", 6420, 1020, 1200, 255, "Total Cost"},
    {kReportScreenBox, 120, 1320, 7815, 4215, nullptr},
    {kTextReportPrintButton, 1320, 5700, 1455, 375, "Print"},
    {kTextReportDoneButton, 3240, 5700, 1455, 375, "Done"},
    {kTextReportSaveButton, 5160, 5700, 1455, 375, "Save As Text"},
    {kTextReportStatus, 2160, 3120, 3855, 375, ""},
};

// Same frame as the cost summary, with its own column headings above the screen box.
constexpr DesignedControl kEarnedValueControls[] = {
    {kScopeCurrentOption, 120, 120, 2400, 315, "Current SubProject"},
    {kScopeAllOption, 2640, 120, 2400, 315, "All SubProjects"},
    {"Label1", 120, 570, 1500, 255, "Report Title :"},
    {kTextReportTitleBox, 1680, 525, 4935, 315, nullptr},
    {"Label2", 300, 1020, 1020, 255, "Outline"},
    {"Label3", 1500, 1020, 2400, 255, "Description"},
    {"Label4", 4020, 1020, 1080, 255, "Cost"},
    {"Label5", 5220, 1020, 1200, 255, "% Complete"},
    {"Label6", 6420, 1020, 1440, 255, "Earned Value"},
    {kReportScreenBox, 120, 1320, 7815, 4215, nullptr},
    {kTextReportPrintButton, 1320, 5700, 1455, 375, "Print"},
    {kTextReportDoneButton, 3240, 5700, 1455, 375, "Done"},
    {kTextReportSaveButton, 5160, 5700, 1455, 375, "Save as Text"},
    {kTextReportStatus, 2160, 3120, 3855, 375, ""},
};

// F_Reports1 orders its buttons Save, Print, Done, unlike the Command1 triple of the three smaller
// windows, so the table names them apart.
constexpr DesignedControl kProjectDataControls[] = {
    {"Label1", 120, 120, 1800, 255, "Include ;"},
    {kDataHeadcountBox, 240, 420, 1700, 285, "Headcount"},
    {kDataNotesBox, 2040, 420, 1700, 285, "Notes"},
    {kDataPredecessorsBox, 3840, 420, 1700, 285, "Predecessors"},
    {kDataExpendituresBox, 240, 765, 1700, 285, "Expenditures"},
    {kDataSummaryLineBox, 2040, 765, 1700, 285, "Summary Line"},
    {kDataShowHoursBox, 3840, 765, 1700, 285, "Show Hours"},
    {"Label3", 5760, 120, 1800, 255, "Report On ;"},
    {kScopeCurrentOption, 5880, 420, 3300, 285, "Current SubProject Only"},
    {kScopeAllOption, 5880, 765, 3300, 285, "All SubProjects"},
    {"Label4", 120, 1185, 1800, 255, "Options ;"},
    {kPageBreakBox, 240, 1485, 3300, 285, "Page Break Between Entries"},
    {"Label5", 3840, 1185, 1800, 255, "Report Title ;"},
    {kTextReportTitleBox, 3840, 1470, 5415, 315, nullptr},
    {kReportScreenBox, 120, 1950, 9135, 4455, nullptr},
    {"Label6", 120, 6510, 3900, 255, "* - Denotes Critical Path Task"},
    {kProjectDataSaveButton, 4200, 6870, 1455, 375, "Save As Text"},
    {kProjectDataPrintButton, 5940, 6870, 1455, 375, "Print"},
    {kProjectDataDoneButton, 7680, 6870, 1455, 375, "Done"},
    {kTextReportStatus, 2760, 3720, 3855, 375, ""},
};

// Its All SubProjects option is placed but hidden and disabled by DesignWindow.
constexpr DesignedControl kExpenseControls[] = {
    {"Label1", 120, 120, 1800, 255, "Include ;"},
    {kExpenseNotesBox, 240, 420, 1700, 285, "Notes"},
    {kExpenseHeadcountBox, 2040, 420, 2200, 285, "HeadCount Info"},
    {kExpenseExpensesBox, 240, 765, 1700, 285, "Expenses"},
    {kExpenseShowHoursBox, 2040, 765, 2200, 285, "Show Hours"},
    {"Label3", 5760, 120, 1800, 255, "Report On ;"},
    {kScopeCurrentOption, 5880, 420, 3300, 285, "Current SubProject"},
    {kScopeAllOption, 5880, 765, 3300, 285, "All SubProjects"},
    {"Label4", 120, 1185, 1800, 255, "Options ;"},
    {kPageBreakBox, 240, 1485, 3300, 285, "Page Break Between Entries"},
    {"Label5", 3840, 1185, 1800, 255, "Report Title ;"},
    {kTextReportTitleBox, 3840, 1470, 5415, 315, nullptr},
    {kReportScreenBox, 120, 1950, 9135, 4455, nullptr},
    {kExpensePrintButton, 2400, 6870, 1455, 375, "Print"},
    {kExpenseDoneButton, 4200, 6870, 1455, 375, "Done"},
    {kExpenseSaveButton, 6000, 6870, 1455, 375, "Save As Text"},
    {kTextReportStatus, 2760, 3720, 3855, 375, ""},
};

// Option1 chooses expenditures or headcount and Option2 the scope, whose All option DesignWindow
// hides.
constexpr DesignedControl kExpendituresControls[] = {
    {kExpendituresOption, 120, 120, 2400, 315, "Expenditures"},
    {kHeadcountOption, 2640, 120, 2400, 315, "Headcount"},
    {kExpendituresCurrentOption, 5160, 120, 2700, 315, "Current Subproject"},
    {kExpendituresAllOption, 5160, 420, 2700, 315, "All Subprojects"},
    {"Label1", 120, 570, 1500, 255, "Report Title :"},
    {kTextReportTitleBox, 1680, 525, 4935, 315, nullptr},
    {"Label2", 180, 1020, 1020, 255, "Outline"},
    {"Label3", 1380, 1020, 2400, 255, "Description"},
    {"Label4", 4560, 1020, 600, 255, "Qty"},
    {"Label5", 5340, 1020, 1200, 255, "Cost Each"},
    {"Label6", 6780, 1020, 1200, 255, "Net Cost"},
    {kReportScreenBox, 120, 1320, 8295, 4215, nullptr},
    {kTextReportPrintButton, 1320, 5700, 1455, 375, "Print"},
    {kTextReportDoneButton, 3480, 5700, 1455, 375, "Done"},
    {kTextReportSaveButton, 5640, 5700, 1455, 375, "Save as Text"},
    {kTextReportStatus, 2400, 3120, 3855, 375, ""},
};

const TextReportWindow kWindows[] = {
    {kProjectDataForm, "Project Data Report", "Project Data", false, "Project Data Report", ".txt",
     "Printing Project Data", "Saving Project Data Report", "Project Data Report", kProjectDataPrintButton,
     kProjectDataDoneButton, kProjectDataSaveButton, WriteProjectDataReport, OpenProjectDataOutput, WriteProjectDataLine, CloseProjectDataOutput,
     kProjectDataControls, ReadDataBoxes, kDataBoxes, kDataShowHoursBox},
    {kExpenseForm, "Customized Expense Report", "Project Cost Details", true, "Expenses Report", ".cs1",
     "Printing Customized Expense Report", "Saving Customized Report", "Customized Report", kExpensePrintButton,
     kExpenseDoneButton, kExpenseSaveButton, WriteTaskDetailReport, OpenExpenseReportOutput, WriteExpenseReportLine,
     CloseExpenseReportOutput, kExpenseControls, ReadExpenseBoxes, kExpenseBoxes, kExpenseShowHoursBox},
    {kExpendituresForm, "Expenditures/Headcount Summary", "Expenditures Summary", true,
     "Expenditures/Headcount Summary", ".cs4", "Printing Expenditures Report", "Saving Expenditures Report",
     "Expenditures Report", kTextReportPrintButton, kTextReportDoneButton, kTextReportSaveButton,
     WriteExpenditureReport,
     OpenExpendituresOutput, WriteExpendituresLine, CloseExpendituresOutput, kExpendituresControls,
     ReadVariantOptions, kScopeOptions, nullptr},
    {kCostSummaryForm, "Cost Summary", "Project Cost Summary", true, "Cost Summary Report", ".cs2",
     "Printing Cost Summary Report", "Saving Cost Summary Report", "Cost Summary Report", kTextReportPrintButton,
     kTextReportDoneButton, kTextReportSaveButton, WriteCostReport, OpenCostSummaryOutput, WriteCostSummaryLine,
     CloseCostSummaryOutput, kCostSummaryControls, nullptr, {}, nullptr},
    {kEarnedValueForm, "Project Earned Value Report", "Project Earned Value", false, "Earned Value Report", ".cs3",
     "Printing Earned Value Report", "Saving Earned Value Report", "Earned Value Report", kTextReportPrintButton,
     kTextReportDoneButton, kTextReportSaveButton, WriteEarnedValueReport, OpenEarnedValueOutput, WriteEarnedValueLine,
     CloseEarnedValueOutput, kEarnedValueControls, nullptr, {}, nullptr},
};

const TextReportWindow* FindWindow(const std::string& form)
{
    // An unknown form name gives nullptr, and each public routine then returns doing nothing.
    for (const TextReportWindow& window : kWindows)
        if (form == window.form) return &window;
    return nullptr;
}

void DesignWindow(FormState& form, const TextReportWindow& window)
{
    form.caption = window.caption;
    // controlBox is off in all five; the size is 8175 by 6600 unless changed below.
    form.controlBox = false;
    form.width = 8175;
    form.height = 6600;
    // F_Reports1 and F_Reports2 are wider and taller and start with every refresh box checked.
    if (window.hoursBox) {
        form.width = 9480;
        form.height = 7755;
        for (const char* box : window.refreshBoxes) form[box].checked = true;
    }
    PlaceDesignedControls(form, window.controls);
    form[kScopeCurrentOption].checked = true;   // F_Expenditures: the expenditures shown
    form[kTextReportTitleBox].text = window.title;
    ControlState& box = form[kReportScreenBox];
    box.locked = true;
    // Courier, a fixed-pitch font, at 9.75 points for the report's columns.
    box.fontName = "Courier";
    box.fontSize = 9.75;
    ControlState& status = form[kTextReportStatus];
    status.visible = false;
    status.alignment = 2;
    // Only the current subproject is offered in these two.
    if (window.form == std::string(kExpenseForm) || window.form == std::string(kExpendituresForm)) {
        // F_Reports2 hides Option1(1); F_Expenditures hides Option2(1), since its Option1(1) is
        // Headcount.
        const char* all = window.form == std::string(kExpenseForm) ? kScopeAllOption : kExpendituresAllOption;
        form[all].visible = false;
        form[all].enabled = false;
    }
    if (window.form == std::string(kExpendituresForm)) {
        // F_Expenditures is 8655 wide and starts on the current subproject.
        form.width = 8655;
        form[kExpendituresCurrentOption].checked = true;
    }
}

// One instantiation per table index gives each window a design routine of the same FormState& form
// as DesignTextFormat.
template <size_t I>
void DesignAt(FormState& form) { DesignWindow(form, kWindows[I]); }

// The options as the window's boxes stand.
TextReportSettings SettingsOf(const TextReportWindow& window)
{
    FormState& form = Form(window.form);
    TextReportSettings settings;
    // Option1(1) is read in every window; in F_Expenditures it is Headcount, and readBoxes
    // overwrites this.
    settings.allSubprojects = form[kScopeAllOption].checked;
    // Read from g_OutputTarget, so callers set the target before WriteReport.
    settings.toScreen = g_OutputTarget == "screen";
    settings.title = form[kTextReportTitleBox].text;
    settings.today = Today();
    // The three lambdas look task texts up when the builder calls them, not when the settings are
    // made.
    settings.taskId = [](int16_t record) { return TaskIdText(record); };
    settings.rowWbs = [](int16_t record) { return TaskRowWbsText(record); };
    settings.storedTaskId = [](long storeRecord) { return StoredTaskIdText(storeRecord); };
    // Windows without include boxes keep TextReportSettings' defaults for them.
    if (window.readBoxes) window.readBoxes(form, settings);
    settings.writeLine = window.write;
    return settings;
}

// Project "Plan" with suffix ".cs2" gives g_ProjectDir followed by "Plan.cs2"; the directory is
// joined as it stands.
std::string ProjectPath(const TextReportWindow& window) { return g_ProjectDir + g_ProjectName + window.suffix; }

void ShowStatus(const TextReportWindow& window, const std::string& text)
{
    ControlState& status = Form(window.form)[kTextReportStatus];
    status.caption = text;
    // Empty text hides the label; Yield runs before the job starts.
    status.visible = !text.empty();
    CurrentServices().Yield();
}

// F_Announce over the window, which is disabled while its report is rebuilt.
void ShowRefreshProgress(const TextReportWindow& window)
{
    FormState& box = Form(kAnnounceForm);
    // Only windows flagged translateProgress get a translated caption; Project Data and Earned
    // Value keep theirs as written.
    box.caption = window.translateProgress ? TranslateText(window.progressCaption) : window.progressCaption;
    box[kAnnounceText].caption = TranslateText("Updating Report");
    box[kAnnounceText].visible = true;
    box.visible = true;
    // The report window stays disabled until HideRefreshProgress enables it again.
    Form(window.form).enabled = false;
    CurrentServices().Yield();
}

void HideRefreshProgress(const std::string& form)
{
    FormState& box = Form(kAnnounceForm);
    box.caption.clear();
    box[kAnnounceText].caption.clear();
    box[kAnnounceText].visible = false;
    box.visible = false;
    // Enables the named window whatever WriteReport returned.
    Form(form).enabled = true;
    CurrentServices().Yield();
}

// Writes the report where g_OutputTarget says; false when the channel could
// not be opened or finished. A print stopped by the printer (a jam) still
// closes the channel, whose run then ends the document, puts the printer's
// font back and says "Error" once.
bool WriteReport(const TextReportWindow& window, const std::string& path)
{
    // An open that fails skips both the builder and the close.
    if (!window.open(path)) return false;
    try {
        window.writer(SettingsOf(window));
    } catch (const std::exception& error) {
        // Outside a print run the error is passed on to the caller, and close is not reached.
        if (!g_ReportPrintRun) throw;
        g_ReportPrintRun->Fail(error.what());
    }
    // The result is close's, so a build cut short by the printer is judged by how the channel
    // finished.
    return window.close();
}

}  // namespace

void RefreshTextReport(const std::string& name)
{
    const TextReportWindow* window = FindWindow(name);
    if (!window) return;
    ShowRefreshProgress(*window);
    // A refresh always writes to the screen box, whatever the last target was.
    g_OutputTarget = "screen";
    // The result is not checked; the progress box goes away either way.
    WriteReport(*window, ProjectPath(*window));
    HideRefreshProgress(window->form);
}

void ShowTextReportWindow(const std::string& name)
{
    const TextReportWindow* window = FindWindow(name);
    if (!window) return;
    std::vector<std::string> callers;
    // Only the main and timeline windows that are visible are passed as callers of the child
    // window.
    for (const char* caller : {kMainForm, kTimelineForm})
        if (const FormState* shown = FindForm(caller); shown && shown->visible) callers.push_back(caller);
    FormState& form = Form(name);
    // Centered on the screen in twips, from the form's designed size.
    form.left = (CurrentServices().ScreenWidthTwips() - form.width) / 2;
    form.top = (CurrentServices().ScreenHeightTwips() - form.height) / 2;
    // The hours box shows only in hours mode; its checked state is not changed.
    if (window->hoursBox) form[window->hoursBox].visible = g_HoursMode != 0;
    ShowChildWindow(name, callers);
    // The report is built after the window is shown.
    RefreshTextReport(name);
}

void ShowProjectDataWindow() { ShowTextReportWindow(kProjectDataForm); }
void ShowExpenseWindow() { ShowTextReportWindow(kExpenseForm); }
void ShowExpendituresWindow() { ShowTextReportWindow(kExpendituresForm); }
void ShowCostSummaryWindow() { ShowTextReportWindow(kCostSummaryForm); }
void ShowEarnedValueWindow() { ShowTextReportWindow(kEarnedValueForm); }

void PrintTextReport(const std::string& name)
{
    const TextReportWindow* window = FindWindow(name);
    // Nothing happens when the printer is not confirmed.
    if (!window || !ConfirmCurrentPrinter()) return;
    ControlState& box = Form(name)[kReportScreenBox];
    // The screen box's text is kept and put back after the job.
    const std::string shown = box.text;
    g_OutputTarget = "printer";
    g_PrintedReportName = window->messageName;
    ShowStatus(*window, window->printStatus);
    // The channel's run says "Error" once for the whole job, whichever line the printer lost.
    WriteReport(*window, ProjectPath(*window));
    g_OutputTarget = "screen";   // Done's close then ends no second document
    Form(name)[kReportScreenBox].text = shown;
    ShowStatus(*window, "");
}

void SaveTextReport(const std::string& name)
{
    const TextReportWindow* window = FindWindow(name);
    if (!window) return;
    const std::string shown = Form(name)[kReportScreenBox].text;
    // An empty file name counts as no file chosen: then only the target, status and box text are
    // reset.
    g_ReportFileSpec = ChooseReportFile();
    if (!g_ReportFileSpec.Name.empty()) {
        g_OutputTarget = "file";
        ShowStatus(*window, TranslateText(window->saveStatus));
        const std::string path = ReportFilePath(g_ReportFileSpec);
        // The file's name with its extension, for the confirmation message.
        const std::string shownName = g_ReportFileSpec.Name + "." + g_ReportFileSpec.Extension;
        // Success names the file; failure shows UnwrittenFileText with g_ReportFileError under the
        // title "Error".
        if (WriteReport(*window, path))
            ShowMessage(std::string(window->messageName) + "\r\nOutput To Text File\r\n" + shownName, kOkOnly, "");
        else
            ShowMessage(UnwrittenFileText(window->messageName, path, g_ReportFileError), kOkOnly, "Error");
    }
    // These run whether or not a file was chosen.
    g_OutputTarget = "screen";
    ShowStatus(*window, "");
    Form(name)[kReportScreenBox].text = shown;
}

void CloseTextReport(const std::string& name)
{
    const TextReportWindow* window = FindWindow(name);
    if (!window) return;
    // Closes the report channel before hiding, with g_OutputTarget as the last job left it.
    window->close();
    HideChildWindow(name);
}

void RegisterTextReportWindows()
{
    // Indices follow kWindows' order, so each form gets its own DesignAt instance.
    RegisterFormDesign(kWindows[0].form, DesignAt<0>);
    RegisterFormDesign(kWindows[1].form, DesignAt<1>);
    RegisterFormDesign(kWindows[2].form, DesignAt<2>);
    RegisterFormDesign(kWindows[3].form, DesignAt<3>);
    RegisterFormDesign(kWindows[4].form, DesignAt<4>);
    for (const TextReportWindow& window : kWindows) {
        // A copy of the name, captured by value in each handler below.
        const std::string form = window.form;
        // The same two buttons are F_Expenditures' expenditures and headcount options.
        for (const char* option : {kScopeCurrentOption, kScopeAllOption})
            SetEventHandler(form, option, EventKind::Click, [form](ControlEvent&) { RefreshTextReport(form); });
        // F_Reports1 and F_Reports2 rebuild on each include box, F_Expenditures on its scope pair;
        // the last two windows have none.
        for (const char* box : window.refreshBoxes)
                SetEventHandler(form, box, EventKind::Click, [form](ControlEvent&) { RefreshTextReport(form); });
        // Each window's Print, Save and Done button names come from its table entry.
        SetEventHandler(form, window.printButton, EventKind::Click, [form](ControlEvent&) { PrintTextReport(form); });
        SetEventHandler(form, window.saveButton, EventKind::Click, [form](ControlEvent&) { SaveTextReport(form); });
        SetEventHandler(form, window.doneButton, EventKind::Click, [form](ControlEvent&) { CloseTextReport(form); });
    }
}

}  // namespace tw
