#include "files/ProjectFileAppend.h"

#include "app/BusyGuard.h"
#include "app/FileNames.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "files/FileCommands.h"
#include "files/ProjectOpening.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Views.h"
#include "planning/PendingNotes.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "project/FileInUseMarker.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace tw {

namespace {

constexpr const char* kProjectWindows[] = {kMainForm, kTimelineForm};
constexpr const char* kImportFilter = "Project Files (*.prm)|*.prm";

// Files of this revision or older hold a layout this reader does not know.
constexpr double kOldestRevisionRefused = 2.4;
constexpr size_t kHeaderValueColumn = 10;   // 0-based: after the 10-character key
constexpr size_t kHeaderValueWidth = 100;

constexpr const char* kOlderRevisionLines[] = {
    "The Import Project is of an older",
    "and incompatible, Version.",
    "To correct this; ",
    "1.) Close the current project.",
    "2.) Open the older project.",
    "3.) Save the older project.",
};
// Each line ends with its line break, the last one too: intended.
constexpr const char* kTooManyText =
    "This Project Cannot Be Imported.\r\nIt Has Too Many SubProjects.\r\nTo correct this; \r\n";
constexpr const char* kNoSubprojectsText = "This Project Cannot Be Imported.\r\nIt Has No SubProjects.\r\n";

// The open project's name and file, which the reader borrows for the chosen
// file (its companion resource list is found through them).
struct OpenIdentity {
    ProjectIdentity identity = CurrentIdentity();
    int16_t mark = g_FileInUseMarked;

    ~OpenIdentity()
    {
        SetIdentity(identity);
        g_FileInUseMarked = mark;
    }
};

struct FileHeader {
    std::string firstLine;
    ImportHeaderRecord values;
};

double HeaderValue(std::string_view line)
{
    if (line.size() <= kHeaderValueColumn) return 0;
    return Val(line.substr(kHeaderValueColumn, kHeaderValueWidth));
}

// The first three lines, or the reason they cannot be read.
std::optional<FileHeader> ReadFileHeader(const std::string& path, std::string& reason)
{
    bool notRegular = false;
    int fd = OpenFileToRead(path, &notRegular);
    if (fd < 0) {
        const std::string why = notRegular ? NotRegularFileText(path) + "."
                                           : path + " cannot be opened: " + std::strerror(errno) + ".";
        reason = (notRegular ? std::string(kCannotOpenFileText) + "\r\n" : "") + "The project file " + why;
        return std::nullopt;
    }
    FileLineReader reader(fd, kLongestProjectFileLine);
    std::string lines[3];
    int read = 0;
    std::string_view line;
    while (read < 3 && reader.Next(line)) lines[read++] = std::string(line);
    ::close(fd);
    if (reader.Error()) {
        reason = "The project file " + path + " cannot be read: " + std::strerror(reader.Error()) + ".";
        return std::nullopt;
    }
    if (reader.LineTooLong()) {
        reason = "The project file " + path + " is not a project file: " +
                 LineTooLongText(static_cast<size_t>(read) + 1, kLongestProjectFileLine) + ".";
        return std::nullopt;
    }
    if (read < 3) {
        reason = "The project file " + path + " is not a project file: it ends before its number of subprojects.";
        return std::nullopt;
    }
    return FileHeader{lines[0], {HeaderValue(lines[1]), HeaderValue(lines[2])}};
}

bool IsMarkedInUse(const std::string& firstLine) { return LowerCase(firstLine).find(kFileInUseText) != std::string::npos; }

void ShowError(const std::string& text) { ShowMessage(text, kOkOnly, "Error"); }

// Step 5 of the command: true to go on. Yes writes the project's own file and
// leaves it marked changed.
bool SettleChangesBeforeImport()
{
    if (g_ProjectDirty == 0) return true;
    int answer = ShowMessage("Save Changes to " + g_ProjectName + " ?", kYesNoCancel, "Save?");
    if (answer == kAnswerCancel) return false;
    return answer != kAnswerYes || SaveProjectBeforeExit();
}

// The chosen file's path with the project extension, its parts put into the
// file identity; "" when the dialog was cancelled, the name is no file name or
// names a file of another kind. Only a project file is added: seed.mpx chosen
// is refused by its own name, never taken for a seed.prm the user did not
// choose; a name without extension still adds the project file of that name.
std::string ChooseImportedFile()
{
    std::string chosen = CurrentServices().OpenFileDialog("Import Project", kImportFilter, g_ProjectDir);
    if (chosen.empty()) return "";
    FileSpecRecord fileSpec = ValidateFileName(FileKindFromExtension(chosen));
    if (fileSpec.Status.substr(0, 5) == "Error" || fileSpec.Name.empty()) {
        ShowMessage("Invalid Filename", kOkOnly, "");
        return "";
    }
    if (!fileSpec.Extension.empty() && LowerCase(fileSpec.Extension) != "prm") {
        ShowError("The file " + chosen + " was not added: only project files (.prm) can be added to the open project.");
        return "";
    }
    g_ProjectDir = fileSpec.Folder;
    g_FileName = g_ProjectName = fileSpec.Name;
    g_FileExt = ProjectExtensionOf(fileSpec.Extension);
    g_FileStatus = fileSpec.Status;
    return g_ProjectDir + g_FileName + "." + g_FileExt;
}

// The main and Timeline windows stay disabled, and the progress window shows,
// while the file is read; both are undone however the reading ends.
class ImportProgress {
public:
    explicit ImportProgress(const std::string& fileName)
    {
        FormState& box = Form(kAnnounceForm);
        box.caption = TranslateText("Importing Project");
        box[kAnnounceText].caption = TranslateText("Importing Project ") + fileName;
        for (const char* window : kProjectWindows)
            if (Form(window).visible) Form(window).enabled = false;
        Form(kAnnounceForm)[kAnnounceText].visible = true;
        Form(kAnnounceForm).visible = true;
        CurrentServices().Yield();
    }
    ~ImportProgress()
    {
        FormState& box = Form(kAnnounceForm);
        box.caption.clear();
        box[kAnnounceText].caption.clear();
        box[kAnnounceText].visible = false;
        box.visible = false;
        for (const char* window : kProjectWindows)
            if (Form(window).visible) Form(window).enabled = true;
    }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;
};

// Reads the file after the open subprojects. False, after saying why, when it
// was refused: the reader then changed nothing.
bool AppendFile(const std::string& path, const FileHeader& header)
{
    std::string error;
    {
        ImportProgress progress(g_FileName);
        error = AddProjectFileForWindows(path, g_SubprojectCount);
    }
    if (g_FileOpenFailed != 0) {
        if (!error.empty()) ShowError(error);
        return false;
    }
    // The file was only read: it keeps the mark it had, none if it had none
    // (the reader's own mark goes from the very file it read, and from no other).
    if (!IsMarkedInUse(header.firstLine)) MarkKnownFile(path, 0, g_ReadFileStamp.project);
    return true;
}

void ShowImportedSubproject()
{
    g_ProjectDirty = -1;
    g_CurrentSubproject = g_SubprojectCount;
    LoadSubproject(g_CurrentSubproject);
    ShowReadProject();
    g_FirstVisibleCol = g_FirstVisibleRow = 0;
    EnterPlanningView(false);
    SetPlanningScrollRanges();
    CurrentServices().Yield();
    if (Form(kTimelineForm).visible) OpenTimelineWindow();
    if (Form(kSummaryForm).visible) RefreshProjectList(kRefreshAll);
}

void SetProjectCaptions()
{
    for (const char* window : kProjectWindows)
        if (Form(window).enabled) Form(window).caption = ProjectWindowCaption();
}

}  // namespace

std::string CheckImportHeader(const ImportHeaderRecord& header, int openSubprojects)
{
    if (header.revision <= kOldestRevisionRefused) {
        std::string text;
        for (const char* line : kOlderRevisionLines) text += (text.empty() ? "" : "\r\n") + std::string(line);
        return text;
    }
    if (header.subprojectCount < 1) return kNoSubprojectsText;
    if (openSubprojects + header.subprojectCount > g_MaxProjects) return kTooManyText;
    return "";
}

void ImportProjectFile()
{
    if (IsBusy()) return;
    bool imported = false;
    {
        const OpenIdentity identity;
        StoreOpenNote();
        StoreSubproject(g_CurrentSubproject);
        if (!SettleChangesBeforeImport()) return;
        const std::string path = ChooseImportedFile();
        if (path.empty()) return;
        std::string reason;
        std::optional<FileHeader> header = ReadFileHeader(path, reason);
        if (!header) {
            ShowError(reason);
            return;
        }
        if (std::string refusal = CheckImportHeader(header->values, g_SubprojectCount); !refusal.empty()) {
            ShowMessage(refusal, kOkOnly, "Warning");
            return;
        }
        imported = AppendFile(path, *header);
    }
    if (!imported) return;
    ShowImportedSubproject();
    SetProjectCaptions();
}

}  // namespace tw
