/*
 * Runs the four export commands. Each command is a table entry naming its writer, default
 * extension, dialog filter, whether durations must be in days, which success text it gets and
 * which dialog's folder the dialog starts in. RunExportCommand checks the entry's preconditions,
 * asks for a path, settles the final name and whether a file there may be replaced, then runs the
 * writer behind the announce box and reports the result. The two writers defined here prepare the
 * edited subproject first: the CSV stores it, and the outline text renumbers tasks and walks the
 * Gantt row map in display order.
 */
#include "files/ExportCommands.h"

#include "app/BusyGuard.h"
#include "app/FileNames.h"
#include "start/InfoWindowControls.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "exchange/CsvExport.h"
#include "exchange/MpxExport.h"
#include "exchange/OutlineText.h"
#include "start/DialogFolders.h"
#include "files/FileCommands.h"
#include "mainwindow/MainControls.h"
#include "planning/OutlineNumbering.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"
#include "platform/FileSystemNames.h"

namespace tw {

namespace {

enum class Outcome { Plain, MsProjectCsv, Mpx };

struct ExportCommand {
    // Returns whether the file was written; false selects the failure text in OutcomeText, and
    // true selects the text of the entry's outcome.
    bool (*writer)(FileSpecRecord&);
    const char* extension;
    const char* filter;
    bool needsDays;   // the files for Microsoft Project carry durations in days
    Outcome outcome;
    FileDialog dialog;   // whose last folder the dialog starts in
};

constexpr ExportCommand kSpreadsheet{ExportTasksCsv, ".csv", "Comma-Delimited Spreadsheet Files (.csv)|*.CSV", false,
                                     Outcome::Plain, FileDialog::SpreadsheetExport};
constexpr ExportCommand kMsProjectCsv{ExportMSProjectCsv, ".csv", "MS-project Spreadsheet Files (.csv)|*.csv", true,
                                      Outcome::MsProjectCsv, FileDialog::MsProjectCsvExport};
constexpr ExportCommand kOutlineText{ExportOutlineText, ".qmx", "Outline Text (.qmx)|*.QMX", false, Outcome::Plain,
                                     FileDialog::OutlineTextExport};
constexpr ExportCommand kMpx{ExportMpx, ".mpx", "Microsoft Project MPX (.mpx)|*.mpx", true, Outcome::Mpx,
                             FileDialog::MpxExport};

// Windows disabled while a writer runs; only those visible at the time are disabled, and only
// those visible afterwards are enabled again.
constexpr const char* kExportedWindows[] = {kMainForm, kTimelineForm};

struct AnnounceState {
    std::string caption, text;
    bool textEnabled = true;
};

// Returns the box's caption, text and text enablement as they were before being overwritten, so
// HideExportProgress can put them back. It yields once so the changes can show before the writer
// runs.
AnnounceState ShowExportProgress(const std::string& fileName)
{
    FormState& box = Form(kAnnounceForm);
    AnnounceState before{box.caption, box[kAnnounceText].caption, box[kAnnounceText].enabled};
    box.caption = TranslateText("Exporting File");
    box[kAnnounceText].caption = TranslateText("Exporting File to ") + fileName;
    box[kAnnounceText].enabled = box[kAnnounceText].visible = true;
    box.visible = true;
    for (const char* window : kExportedWindows)
        if (Form(window).visible) Form(window).enabled = false;
    CurrentServices().Yield();
    return before;
}

// The text's visibility was not saved and is always left hidden; enablement and captions are
// restored from `before`.
void HideExportProgress(const AnnounceState& before)
{
    FormState& box = Form(kAnnounceForm);
    box.caption = before.caption;
    box[kAnnounceText].caption = before.text;
    box[kAnnounceText].enabled = before.textEnabled;
    box[kAnnounceText].visible = false;
    box.visible = false;
    for (const char* window : kExportedWindows) {
        if (!Form(window).visible) continue;
        Form(window).enabled = true;
        CurrentServices().Yield();
    }
    CurrentServices().Yield();
}

// A failure gives the system's reason: a file held open by another program
// stops no replacement on this system, so none is put down to one.
std::string OutcomeText(const ExportCommand& command, bool written, const std::string& fileName,
                        const std::string& path)
{
    // Any failure gets the same heading, whatever the outcome kind, with the reason taken from
    // g_ExportFileError.
    if (!written) return "Problem Exporting To File\r\n" + UnwrittenFileText("schedule", path, g_ExportFileError);
    switch (command.outcome) {
    case Outcome::MsProjectCsv:
        return "Schedule Exported To File " + fileName +
               "\r\nIn MS-Project Use File, Open, and Files of Type '.csv'.\r\n"
               "Select Import Format 'Top Level Task List' if/when prompted.\r\n"
               "Select Comma-delimited (You May Need to choose 'Edit')";
    case Outcome::Mpx:
        return "Schedule Exported To File " + fileName + "\r\nIn MS-Project Use File, Open, and Files of Type '.mpx'.";
    default:
        return "Schedule Exported To File\r\n" + fileName;
    }
}

void RunExportCommand(const ExportCommand& command)
{
    if (IsBusy()) return;
    // A nonzero g_DurationInHours stops the MPX and MS-Project CSV exports before any dialog
    // opens.
    if (command.needsDays && g_DurationInHours != 0) {
        ShowMessage("Time Units Must Be Days.\r\nUse Calendar to Set Units To Days.", kOkOnly, "Warning");
        return;
    }
    std::string path = CurrentServices().SaveFileDialog("Export", command.filter, DialogStartFolder(command.dialog),
                                                        g_ProjectName + command.extension);
    if (path.empty()) return;
    FileSpecRecord file = ValidateFileName(path);
    // A Status starting with "Error", or an empty name, ends the command with no message.
    if (file.Status.substr(0, 5) == "Error" || file.Name.empty()) return;
    // The project keeps its own folder: Save writes where the project was opened.
    RememberDialogFolder(command.dialog, file.Folder);
    // The writer adds its own extension, whatever the user typed (in the case typed).
    const std::string fileName = file.Name + "." + KeptExtension(file.Extension, command.extension + 1);
    const std::string target = file.Folder + fileName;
    // Both refusals end the command before the progress box is shown, so no window is disabled.
    if (RefusesTooLongName(target, "Nothing was exported: ", "Export")) return;
    if (!MayReplaceUnaskedFile(path, target, "Export")) {
        TellFileNotReplaced(target, "nothing was exported", "Export");
        return;
    }
    // The box is hidden and the windows re-enabled before the outcome message, whether or not the
    // writer succeeded.
    AnnounceState before = ShowExportProgress(fileName);
    bool written = command.writer(file);
    HideExportProgress(before);
    ShowMessage(OutcomeText(command, written, fileName, target), kOkOnly, "Export");
}

// The level an outline row shows: its own, or that of the nearest row above with one.
int16_t ShownLevel(int16_t row)
{
    // For rows 1 to 3 with levels 2, 0 and 0, ShownLevel(3) walks rows 3 and 2 to row 1 and
    // returns 2. If no row from `row` up to 1 has a level, the result is 1.
    for (int16_t r = row; r >= 1; --r) {
        int16_t level = GetRow(g_SubprojectFiles, r).Level;
        if (level > 0) return level;
    }
    return 1;
}

}  // namespace

bool ExportTasksCsv(FileSpecRecord& file)
{
    // The edited subproject is stored first, so the text is built from it as stored.
    StoreSubproject(g_CurrentSubproject);
    return WriteExportFile(file, ".csv", TasksCsvText(TaskIdTexts()));
}

bool ExportOutlineText(FileSpecRecord& file)
{
    RenumberTasks();
    BuildGanttRowMap();
    std::vector<OutlineItem> items;
    int depth = 0;
    // A zero flag with a positive number is an outline row and resets depth to its shown level
    // minus one. A nonzero flag is a task one deeper than the last row. A task before any row gets
    // depth 1, and entries whose number is not positive are skipped.
    for (int n = 1; n <= g_ReportRowCount; ++n) {
        GanttRowEntry entry = DisplayRowEntry(n);
        if (entry.flag == 0 && entry.number > 0) {
            depth = ShownLevel(entry.number) - 1;
            items.push_back({depth, GetRow(g_SubprojectFiles, entry.number).Label});
        } else if (entry.flag != 0 && entry.number > 0) {
            items.push_back({depth + 1, GetTask(g_SubprojectFiles, entry.number).Name});
        }
    }
    return WriteExportFile(file, ".qmx", OutlineText(NameAsText(g_ProjectName), items));
}

// Each dialog passes its own table entry; all other behaviour is shared in RunExportCommand.
void ExportSpreadsheetDialog() { RunExportCommand(kSpreadsheet); }
void ExportMSProjectCsvDialog() { RunExportCommand(kMsProjectCsv); }
void ExportOutlineIntegrationDialog() { RunExportCommand(kOutlineText); }
void ExportMpxDialog() { RunExportCommand(kMpx); }

}  // namespace tw
