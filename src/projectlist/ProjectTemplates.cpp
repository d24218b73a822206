#include "projectlist/ProjectTemplates.h"

#include "app/BusyGuard.h"
#include "app/FileNames.h"
#include "start/InfoWindowControls.h"
#include "app/WindowNames.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendar/WorkingTime.h"
#include "exchange/CsvImport.h"
#include "exchange/ImportStaging.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"
#include "files/FileCommands.h"
#include "files/ProjectOpening.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectDates.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "platform/FileSystemNames.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

#include <array>
#include <optional>
#include <unistd.h>

namespace tw {

double g_PreviousProjectStart = 0;
std::array<std::string, 2> g_TemplatePickerTexts;

namespace {

constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kImportModeOption, 600, 480, 3375, 375, "Import a Project Template"},
    {kImportFileButton, 1200, 1200, 1575, 495, "Import File"},
    {kStartDateCaption, 1200, 2160, 1575, 375, "Start Date :"},
    {kStartPicker, 1200, 2520, 1695, 375, ""},
    {kEndDateCaption, 3720, 2160, 1575, 375, "End Date:"},
    {kEndPicker, 3720, 2520, 1695, 375, ""},
    {kImportDoneButton, 1200, 3240, 1815, 495, "Done With Import"},
    {kExportModeOption, 480, 4320, 4695, 375, "Export Selected Project as a Project Template"},
    {kExportButton, 1080, 4920, 2175, 495, "Export Current Project"},
};
constexpr int kFormWidth = 8325, kFormHeight = 6210;
constexpr const char* kImportFilter = "Project Files (*.prm)|*.prm|Comma-Delimited Spreadsheet Files (*.csv)|*.csv|"
                                      "Microsoft Project MPX (*.mpx)|*.mpx|Outline Text (*.qmx)|*.qmx";
constexpr const char* kExportFilter = "Project Files (*.prm)|*.prm";

void DesignTemplateWindow(FormState& form)
{
    form.caption = "Create or Import Template Projects";
    form.width = kFormWidth;
    form.height = kFormHeight;
    PlaceDesignedControls(form, kDesign);
}

FormState& Window() { return Form(kTemplateForm); }

// The open project's name and place, put back after an export or import.
struct OpenFileIdentity {
    ProjectIdentity identity = CurrentIdentity();
    void Restore() const { SetIdentity(identity); }
};

// The picker shows the date; the text the program set is no choice of the user.
int PickerIndex(const std::string& picker) { return picker == kStartPicker ? 0 : 1; }

void ShowPickerDate(const char* picker, double date)
{
    g_TemplatePickerTexts[PickerIndex(picker)] = Window()[picker].text = ShortDateText(date);
}

void SetModeStates(bool importMode)
{
    FormState& form = Window();
    form[kImportModeOption].checked = importMode;
    form[kExportModeOption].checked = !importMode;
    form[kImportFileButton].enabled = importMode;
    form[kImportDoneButton].enabled = importMode;
    form[kExportButton].enabled = !importMode;
    form[kStartPicker].enabled = form[kEndPicker].enabled = false;
}

void ShowTodayInPickers()
{
    ShowPickerDate(kStartPicker, DateOnly(Today()));
    ShowPickerDate(kEndPicker, DateOnly(Today()));
}

void LeaveTemplateWindow()
{
    UnloadForm(kTemplateForm);
    Form(kSummaryForm).enabled = true;
}

// ---- export --------------------------------------------------------------------

// Why the export may not write `pair`: a name too long for the system, or the
// open project's own file, which would lose its other projects, or its own
// list, which would no longer be the one saved with its file, or another
// project file beside, which would read another list than it does. "" when it may.
std::string PairRefusal(const NewPairRecord& pair)
{
    // A name the system does not take, once ".prm" or ".rsc" is added, is refused before anything is asked.
    std::string refused = NameTooLongText(pair.project);
    if (refused.empty()) refused = NameTooLongText(pair.list);
    if (refused.empty()) refused = OwnFileRefusal(pair.project, pair.project);
    if (refused.empty()) refused = OwnFileRefusal(pair.list, pair.list);
    if (refused.empty()) refused = pair.refusal;
    return refused.empty() ? "" : refused + ".";
}

// The file the export writes: nothing when the user cancelled, the name cannot
// be used (`refusal` then says why) or the user kept the file standing at the
// name the export made of the one typed, or a resource list standing alone
// where the export's would go.
std::optional<NewNameTargetRecord> ChooseExportPath(const std::string& name, std::string& refusal)
{
    std::string chosen = CurrentServices().SaveFileDialog("Export Project", kExportFilter, g_ProjectDir, name + ".prm");
    if (chosen.empty()) return std::nullopt;
    // The name the dialog proposes is the project's, which a damaged file may
    // give a NUL byte: the name cut there would be another file.
    if (HoldsNulByte(chosen)) {
        refusal = NulByteRefusal(chosen) + ".";
        return std::nullopt;
    }
    FileSpecRecord fileParts = ValidateFileName(FileKindFromExtension(chosen));
    if (fileParts.Status.substr(0, 5) == "Error" || fileParts.Name.empty()) return std::nullopt;
    fileParts.Extension = ProjectExtensionOf(fileParts.Extension);
    const NewPairRecord pair = ChooseNewPair(fileParts.Folder, fileParts.Name, fileParts.Extension);
    refusal = PairRefusal(pair);
    if (!refusal.empty()) return std::nullopt;
    if (!MayReplaceUnaskedFile(chosen, pair.project, "Export Project")) return std::nullopt;
    return AskAboutListAtNewName(pair.project, pair.list, "Export Project");
}

enum class ExportOutcome { NotExported, Exported, ExportedWithoutList };

// The project file in place, its resource list not: what stands there and
// what opening the exported file does.
std::string ListNotExportedText(const std::string& path, const KnownFileSaveRecord& save)
{
    const std::string head = "The project was exported to " + path + ", but its resource list " + save.failedFile +
                             (save.listStood ? " could not be replaced: " : " could not be written: ") + save.reason +
                             ".\r\n";
    if (!save.listWaits) return head + "Export the project again to write its list.";
    if (!save.listStood) return head + "That file is not there yet; opening the exported file puts it in place.";
    return head + "That file still holds the resource list that stood there before; opening the exported file puts "
                  "this export's list in its place.";
}

// A failed write in the export's own words: the writer's are a save's, and
// the open project is neither saved nor moved by an export.
std::string ExportFailedText(const std::string& path, const KnownFileSaveRecord& save)
{
    if (!save.readOnlyText.empty())
        return save.readOnlyText +
               ", so the project was not exported.\r\nUse Export Project to export it under another name.";
    if (save.projectFileReplaced) return ListNotExportedText(path, save);
    // Stopped at another file (its resource list, or one a killed save left
    // to be put in place), the message names it, so that the user looks there.
    const bool other = save.failedFile != path;
    return "The project was not exported to " + path +
           (other ? ", because " + FailedWriteText(save) : ": " + save.reason) + ".\r\n" +
           (other ? "The project file there is unchanged" : "The file there is unchanged") +
           (save.projectFileWaits ? ", but opening it completes this export." : ".");
}

// Exported; NotExported after the reason is shown, or where the user kept a
// file that changed after the question; ExportedWithoutList, after the reason
// is shown, where the project file was written and its resource list could
// not follow.
ExportOutcome WriteSelectedProject(const NewNameTargetRecord& target)
{
    OpenFileIdentity before;
    FileSpecRecord fileParts = ValidateFileName(target.path);
    for (int s = 1; s <= g_MaxProjects; ++s) g_ExportFlags[s] = 0;
    g_ExportFlags[g_CurrentSubproject] = -1;
    g_ProjectDir = fileParts.Folder;   // the resource companion goes beside the file
    g_FileName = fileParts.Name;
    g_FileExt = fileParts.Extension;
    NewNameWriteRecord write = WriteUnderNewName(target, "Export Project");
    for (int s = 1; s <= g_MaxProjects; ++s) g_ExportFlags[s] = -1;
    before.Restore();
    if (write.error.empty()) return write.kept.empty() ? ExportOutcome::Exported : ExportOutcome::NotExported;
    ShowMessage(ExportFailedText(target.path, write.save), kOkOnly, "Error");
    return write.save.projectFileReplaced ? ExportOutcome::ExportedWithoutList : ExportOutcome::NotExported;
}

// ---- import --------------------------------------------------------------------

enum class ImportKind { ProjectFile, Csv, OutlineText, Mpx };

ImportKind KindOf(const std::string& extension)
{
    std::string lowered = LowerCase(extension);
    if (lowered == "csv") return ImportKind::Csv;
    if (lowered == "qmx") return ImportKind::OutlineText;
    if (lowered == "mpx") return ImportKind::Mpx;
    return ImportKind::ProjectFile;
}

void RefuseImport(const std::string& line)
{
    ShowMessage("This File Cannot Be Imported.\r\n" + line + "\r\n", kOkOnly, "Warning");
}

// The project count a project file declares on its third line; -1 when it has
// none (also for a name that is no regular file, which is never waited on),
// and -1 with `unread` saying why for a file that stands but cannot be read.
int DeclaredProjectCount(const std::string& path, std::string& unread)
{
    bool notRegular = false;
    const int fd = OpenFileToRead(path, &notRegular);
    if (fd < 0) {
        if (IsUnreadableFile(errno, notRegular)) unread = FileNotReadText(path, errno);
        return -1;
    }
    FileLineReader reader(fd, kLongestProjectFileLine);
    std::string_view line;
    int read = 0;
    while (read < 3 && reader.Next(line)) ++read;
    const std::string third = read == 3 ? std::string(line) : "";
    ::close(fd);
    if (reader.Error()) unread = FileNotReadText(path, reader.Error());
    if (read < 3) return -1;
    return third.size() > 10 ? static_cast<int>(Val(third.substr(10, 100))) : 0;
}

// True when the file's projects fit in the list; otherwise the user is told.
bool RoomForImport(ImportKind kind, const std::string& projectFilePath)
{
    if (kind != ImportKind::ProjectFile) {
        if (g_SubprojectCount < g_MaxProjects) return true;
        RefuseImport("The program already has the maximum number of projects");
        return false;
    }
    std::string unread;
    int count = DeclaredProjectCount(projectFilePath, unread);
    if (count < 0) {
        RefuseImport(unread.empty() ? "It is not a project file." : unread);
        return false;
    }
    if (g_SubprojectCount + count <= g_MaxProjects) return true;
    RefuseImport("It Has Too Many SubProjects.");
    return false;
}

void ShowImportError(const std::string& error)
{
    if (error.empty()) return;
    g_FileOpenFailed = -1;
    ShowMessage(error, kOkOnly, "Error");
}

void ShowImportProgress(bool shown)
{
    FormState& box = Form(kAnnounceForm);
    box.caption = shown ? TranslateText("Importing Project") : "";
    box[kAnnounceText].caption = shown ? TranslateText("Importing Project ") + g_ProjectName : "";
    box[kAnnounceText].visible = shown;
    box.visible = shown;
    Form(kMainForm).enabled = !shown;
    if (shown) CurrentServices().Yield();
}

// The file chosen, each kind by the extension as typed (plan.txt reads plan.prm).
void ReadImportedFile(ImportKind kind, const FileSpecRecord& fileParts)
{
    const std::string file = fileParts.Folder + fileParts.Name + "." + fileParts.Extension;
    int16_t first = g_SubprojectCount;
    switch (kind) {
    case ImportKind::ProjectFile:
        ShowImportError(AddProjectFileForWindows(ProjectFileOf(fileParts), first));
        if (g_FileOpenFailed == 0) g_ProjectDirty = -1;
        break;
    case ImportKind::OutlineText:
        ImportOutlineText(file, first);
        ShowImportError(g_SheetImportError);
        break;
    case ImportKind::Mpx:
        ImportMpxFile(file, first);
        ShowImportError(g_MpxImportError);
        if (g_MpxImportError.empty())
            g_ProjectSummaries[g_SubprojectCount].Title =
                FixedText("MPX File, Proj# " + std::to_string(g_SubprojectCount), kSummaryTitleWidth);
        break;
    case ImportKind::Csv:
        ImportCsvTasks(file, first);
        ShowImportError(g_CsvImportError);
        if (g_CsvImportError.empty())
            g_ProjectSummaries[g_SubprojectCount].Title =
                FixedText(Trim(NameAsText(fileParts.Name)), kSummaryTitleWidth);
        break;
    }
}

// Reads the chosen file; false when nothing could be imported.
bool ImportChosenFile(const std::string& chosen)
{
    if (HoldsNulByte(chosen)) {
        ShowMessage("Invalid Filename\r\n" + NulByteRefusal(chosen) + ".", kOkOnly, "");
        return false;
    }
    FileSpecRecord fileParts = ValidateFileName(FileKindFromExtension(chosen));
    if (fileParts.Status.substr(0, 5) == "Error" || fileParts.Name.empty()) {
        ShowMessage("Invalid Filename", kOkOnly, "");
        return false;
    }
    ImportKind kind = KindOf(fileParts.Extension);
    if (!RoomForImport(kind, ProjectFileOf(fileParts))) return false;
    g_ProjectDir = fileParts.Folder;   // a project file's resource companion lies beside it
    g_FileName = fileParts.Name;
    g_FileExt = ProjectExtensionOf(fileParts.Extension);
    g_ProjectName = fileParts.Name;
    ShowImportProgress(true);
    ReadImportedFile(kind, fileParts);
    ShowImportProgress(false);
    return true;
}

void SelectLastProject()
{
    g_CurrentSubproject = g_SubprojectCount;
    LoadSubproject(g_CurrentSubproject);
    RefreshProjectList(kRefreshAll);
    ShowPickerDate(kStartPicker, EarliestTaskStart());
    ShowPickerDate(kEndPicker, LatestTaskEnd());
}

// ---- moves ---------------------------------------------------------------------

void MoveLastProjectTo(double newStart)
{
    g_OldProjectStart = g_PreviousProjectStart;
    g_CalendarDate = newStart;
    ShiftProjectStart(newStart);
    StoreSubproject(g_CurrentSubproject);
    int16_t task = g_CurrentTask;
    RecalculateSchedule(task);
    LoadSubproject(g_CurrentSubproject);
    g_ProjectDirty = -1;
}

void ShowMovedDates(double start, double end)
{
    FormState& list = Form(kSummaryForm);
    list[kStartDateBox].text = ShortDateText(start);
    list[kEndDateBox].text = ShortDateText(end);
}

// A picker's text after the user left it: a new valid date moves the project,
// anything else shows the last date again.
void PickerCommitted(const char* picker)
{
    double date = 0;
    const std::string shown = g_TemplatePickerTexts[PickerIndex(picker)];
    std::string typed = Window()[picker].text;
    if (typed == shown) return;
    if (!ParseDateText(typed, date)) {
        Window()[picker].text = shown;
        return;
    }
    date = DateOnly(date);
    if (PickerIndex(picker) == 0) MoveTemplateStart(date);
    else MoveTemplateEnd(date);
}

void RegisterPicker(const char* picker)
{
    // Return or leaving the box commits what was typed there.
    auto commit = [picker](ControlEvent& e) {
        if (e.kind == EventKind::KeyDown && e.keyCode != kKeyReturn) return;
        PickerCommitted(picker);
    };
    SetEventHandler(kTemplateForm, picker, EventKind::KeyDown, commit);
    SetEventHandler(kTemplateForm, picker, EventKind::LostFocus, commit);
}

}  // namespace

void ShowTemplateMenu()
{
    FormState& form = Window();
    Services& services = CurrentServices();
    form.left = (services.ScreenWidthTwips() - form.width) / 2;
    form.top = (services.ScreenHeightTwips() - form.height) / 2;
    SetModeStates(true);
    ShowTodayInPickers();
    TranslateForm(kTemplateForm);
    form.visible = true;
    Form(kSummaryForm).enabled = false;
}

void ExportSubproject()
{
    if (g_SubprojectCount <= 1) {
        ShowMessage("This is already a  Single SubProject.", kOkOnly, "Warning");
        return;
    }
    std::string name = Trim(g_Subprojects[g_CurrentSubproject].Name);
    // The question names the project as the list shows it; the file keeps the project's short name.
    std::string title = Trim(g_ProjectSummaries[g_CurrentSubproject].Title);
    if (title.empty()) title = name;
    if (ShowMessage("Export Project [" + title + "] ?", kYesNo, "OK To Export?") == kAnswerNo) return;
    StoreSubproject(g_CurrentSubproject);
    std::string refusal;
    const std::optional<NewNameTargetRecord> target = ChooseExportPath(name, refusal);
    const ExportOutcome outcome = target ? WriteSelectedProject(*target) : ExportOutcome::NotExported;
    // Where the project file landed without its list, the error has said so.
    if (outcome == ExportOutcome::Exported)
        ShowMessage("The File Was Successfully Exported as " + target->path, kOkOnly, "Note:");
    else if (outcome == ExportOutcome::NotExported)
        ShowMessage("The File Was Not Exported" + (refusal.empty() ? "" : "\r\n" + refusal), kOkOnly, "Note:");
}

void ImportIntoProjectList()
{
    if (IsBusy()) return;
    OpenFileIdentity before;
    StoreSubproject(g_CurrentSubproject);
    if (g_ProjectDirty == -1) {
        int answer = ShowMessage("Save Changes to " + g_ProjectName + " ?", kYesNoCancel, "Save?");
        if (answer == kAnswerCancel || (answer == kAnswerYes && !SaveProjectBeforeExit())) return;
    }
    std::string chosen = CurrentServices().OpenFileDialog("Import", kImportFilter, g_ProjectDir);
    if (chosen.empty()) return;
    bool imported = ImportChosenFile(chosen);
    std::string importedName = g_ProjectName;
    before.Restore();
    if (!imported) return;
    ProjectSummaryRecord& last = g_ProjectSummaries[g_SubprojectCount];
    if (Trim(last.Title).empty()) last.Title = FixedText(NameAsText(importedName), kSummaryTitleWidth);
    SelectLastProject();
}

void MoveTemplateStart(double date)
{
    g_PreviousProjectStart = EarliestTaskStart();
    if (WorkSlotsInDay(date) == 0) {
        ShowMessage("Selected Date is not a scheduled work day\n\rPlease select another date.", kOkOnly, "Warning");
        ShowPickerDate(kStartPicker, g_PreviousProjectStart);
        return;
    }
    MoveLastProjectTo(date);
    double end = LatestTaskEnd();
    ShowPickerDate(kStartPicker, date);
    ShowPickerDate(kEndPicker, end);
    ShowMovedDates(date, end);
}

void MoveTemplateEnd(double date)
{
    g_PreviousProjectStart = EarliestTaskStart();
    double oldEnd = LatestTaskEnd();
    if (WorkSlotsInDay(date) == 0) {
        ShowMessage("Selected End Date " + ShortDateText(date) +
                        " is a non-working day.\n\r\n\rThe End Date will be moved to the next available working day\n\r",
                    kOkOnly, "Note");
        NextWorkingDay(date);
    }
    double start = AddWorkingDays(g_PreviousProjectStart, WorkingDaysBetweenEnds(date, oldEnd));
    if (WorkSlotsInDay(start) == 0) start = PrevWorkingDay(start);
    MoveLastProjectTo(start);
    ShowPickerDate(kStartPicker, EarliestTaskStart());
    ShowPickerDate(kEndPicker, LatestTaskEnd());
    ShowMovedDates(g_CalendarDate, date);
}

int16_t WorkingDaysBetweenEnds(double newEnd, double oldEnd)
{
    if (WorkSlotsInDay(oldEnd) == 0) oldEnd = PrevWorkingDay(oldEnd);
    return CountWorkingDays(newEnd, oldEnd);
}

void RegisterTemplateWindow()
{
    RegisterFormDesign(kTemplateForm, DesignTemplateWindow);
    SetEventHandler(kTemplateForm, kModeOption, EventKind::Click, [](ControlEvent& e) {
        SetModeStates(e.index == 0);
        if (e.index == 1) ShowTodayInPickers();
    });
    SetEventHandler(kTemplateForm, kImportFileButton, EventKind::Click, [](ControlEvent&) {
        ImportIntoProjectList();
        Window()[kStartPicker].enabled = Window()[kEndPicker].enabled = true;
    });
    SetEventHandler(kTemplateForm, kImportDoneButton, EventKind::Click, [](ControlEvent&) {
        LeaveTemplateWindow();
        RefreshProjectList(kRefreshAll);
    });
    SetEventHandler(kTemplateForm, kExportButton, EventKind::Click, [](ControlEvent&) {
        ExportSubproject();
        LeaveTemplateWindow();
    });
    // Closed by its frame: the project list window takes the input again.
    SetEventHandler(kTemplateForm, "", EventKind::Unload, [](ControlEvent&) { Form(kSummaryForm).enabled = true; });
    RegisterPicker(kStartPicker);
    RegisterPicker(kEndPicker);
}

void ResetProjectTemplateState()
{
    g_PreviousProjectStart = 0;
    g_TemplatePickerTexts = {};
}

}  // namespace tw
