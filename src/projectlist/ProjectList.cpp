#include "projectlist/ProjectList.h"

#include "timeline/TimeSheetControls.h"
#include "app/FileNames.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "files/DefaultProject.h"
#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/ProjectOpening.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "projectlist/SummarySubproject.h"
#include "store/Paging.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/FileSetCommit.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace tw {

namespace {

using Labels = std::array<std::string*, kFieldCount>;

Labels FieldLabels(ProjectSummaryRecord& record)
{
    return {&record.FieldLabel1, &record.FieldLabel2, &record.FieldLabel3, &record.FieldLabel4};
}

Labels FieldValues(ProjectSummaryRecord& record)
{
    return {&record.FieldValue1, &record.FieldValue2, &record.FieldValue3, &record.FieldValue4};
}

bool IsProject(int s) { return s >= 1 && s <= g_SubprojectCount; }

}  // namespace

// ---- storing what the window shows ----

void StoreShownSummaryTexts()
{
    FormState& form = Form(kSummaryForm);
    ProjectSummaryRecord& selected = g_ProjectSummaries[g_CurrentSubproject];
    selected.Title = FixedText(Trim(form[kTitleBox].text), kSummaryTitleWidth);
    Labels labels = FieldLabels(g_ProjectSummaries[1]);
    Labels values = FieldValues(selected);
    for (int k = 0; k < kFieldCount; ++k) {
        *labels[k] = FixedText(form[ControlName(kFieldLabel, k)].caption, kSummaryFieldWidth);
        *values[k] = FixedText(form[ControlName(kFieldValue, k)].text, kSummaryFieldWidth);
    }
    selected.Comments = FixedText(form[kCommentsBox].text, kSummaryCommentsWidth);
    // The fourth label is kept whole, as the other three: new projects take it from here.
    g_UserFieldLabel1 = *labels[0];
    g_UserFieldLabel2 = *labels[1];
    g_UserFieldLabel3 = *labels[2];
    g_UserFieldLabel4 = *labels[3];
}

// The stored title, not the hidden copy: that copy is only refreshed with the
// list, so after a title typed since it would give the name back its old title.
void StoreNameFromTitleCopy()
{
    std::string title = Trim(g_ProjectSummaries[g_CurrentSubproject].Title);
    if (!title.empty() && title != "Project Name 1")
        g_Subprojects[g_CurrentSubproject].Name = FixedText(title, kSubprojectNameWidth);
}

namespace {

void ShowColonInEmptyLabels()
{
    FormState& form = Form(kSummaryForm);
    for (int k = 0; k < kFieldCount; ++k) {
        ControlState& label = form[ControlName(kFieldLabel, k)];
        if (label.caption.empty()) label.caption = ":";
        ControlState& editor = form[ControlName(kFieldLabelEditor, k)];
        if (editor.text.empty()) editor.text = ":";
    }
}

std::array<std::string, kFieldCount> RecordOneLabels()
{
    Labels labels = FieldLabels(g_ProjectSummaries[1]);
    return {*labels[0], *labels[1], *labels[2], *labels[3]};
}

// ---- display order ----

void ExchangeRows(int16_t s, int16_t offset)
{
    int16_t other = g_ListOrder[g_ListPosition[s] + offset];
    g_ListPosition[s] = static_cast<int16_t>(g_ListPosition[s] + offset);
    g_ListPosition[other] = static_cast<int16_t>(g_ListPosition[other] - offset);
    RebuildProjectOrderIndex();
    RefreshProjectList(kRefreshList);
}

// The rows 1..count in the order the positions give them, whatever gaps the
// positions have.
void CloseGapsInPositions()
{
    std::vector<int16_t> projects;
    for (int16_t s = 1; s <= g_SubprojectCount; ++s) projects.push_back(s);
    std::stable_sort(projects.begin(), projects.end(),
                     [](int16_t a, int16_t b) { return g_ListPosition[a] < g_ListPosition[b]; });
    for (size_t row = 0; row < projects.size(); ++row) g_ListPosition[projects[row]] = static_cast<int16_t>(row + 1);
}

// ---- deletion through a temporary project file ----

// The open project's file and the lists, which the round trip must not change.
struct KeptState {
    ProjectIdentity identity;
    int16_t indicateFileInUse = 0;
    std::vector<ResourceRecord> resources, expenditures;
    int16_t resourceCount = 0, expenditureCount = 0;
};

KeptState KeepState()
{
    return {CurrentIdentity(), g_IndicateFileInUse,
            g_Resources, g_CommonExpenditures, g_ResourceCount, g_ExpenditureCount};
}

void RestoreState(const KeptState& kept)
{
    SetIdentity(kept.identity);
    g_IndicateFileInUse = kept.indicateFileInUse;
    g_Resources = kept.resources;
    g_CommonExpenditures = kept.expenditures;
    g_ResourceCount = kept.resourceCount;
    g_ExpenditureCount = kept.expenditureCount;
}

void FlagAllProjectsBut(int16_t left)
{
    for (int s = 1; s <= g_MaxProjects; ++s) g_ExportFlags[s] = IsProject(s) && s != left ? -1 : 0;
}

constexpr const char* kWorkingPairStem = "xtdel";

// The stem of a working pair's record ".xtdelN.prm.working", "" for any other name.
// Such a record's name is never shortened (OwnNameBeside): "xtdelN.prm" is
// too short for a shortened name to be shorter.
std::string WorkingPairOfRecord(const std::string& name)
{
    const std::string head = std::string(".") + kWorkingPairStem, tail = ".prm.working";
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return "";
    const std::string number = name.substr(head.size(), name.size() - head.size() - tail.size());
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return "";
    return kWorkingPairStem + number;
}

// The working pair's files, in the order its write stages them.
std::vector<std::string> WorkingPairFiles(const std::string& stem)
{
    return {ProgramPath(stem + ".prm"), ProgramPath(stem + ".rsc")};
}

// A deletion killed at any step after its working pair's record was written
// (between the renames, while the pair is read back or removed) leaves the
// record beside whatever of the pair is left in the program folder, where no
// open ever finishes it: each such pair goes, so that deletions do not pile
// them up. Only files the record proves the program's own go; a file the user
// put at such a name stays. The same read of the folder gives the names
// beside the working pair's stem that stay, which the next pair's name is
// chosen among (UnusedPairName).
NamesBesideRecord RemoveKilledWorkingPairs()
{
    // The names are gathered first: the folder is not changed while it is read.
    std::vector<std::string> stems;
    NamesBesideRecord beside{ProgramPath(""), {}};
    const std::string stemLowered = LowerCase(kWorkingPairStem);
    std::error_code ec;
    for (std::filesystem::directory_iterator at(DiskName(g_ProgramFolder), ec), end; !ec && at != end; at.increment(ec)) {
        std::string name = NameFromDisk(at->path().filename().string());
        if (std::string stem = WorkingPairOfRecord(name); !stem.empty()) stems.push_back(std::move(stem));
        else if (LowerCase(name).starts_with(stemLowered)) beside.names.push_back(std::move(name));
    }
    for (const std::string& stem : stems)
        RemoveWorkingFiles(WorkingRecordFor(ProgramPath(stem + ".prm")), WorkingPairFiles(stem));
    if (stems.empty()) return beside;
    std::erase_if(beside.names, [&beside](const std::string& name) {
        std::error_code gone;
        return !std::filesystem::exists(std::filesystem::symlink_status(DiskName(beside.folder + name), gone));
    });
    return beside;
}

// Writes the other projects to the temporary file and reads it back in place of
// the open project. The round trip neither asks about nor marks the file in use.
bool ReplaceByTheOtherProjects(int16_t left)
{
    FlushNotesWindow();
    KeptState kept = KeepState();
    const NamesBesideRecord beside = RemoveKilledWorkingPairs();
    // A name in the program folder that nothing has yet, for the .prm and its .rsc.
    std::string name = UnusedPairName(beside, kWorkingPairStem);
    g_ProjectDir = g_ProgramFolder + "/";
    g_FileName = g_ProjectName = name;
    g_FileExt = "prm";
    DecideOwnList(ProgramPath(name + ".rsc"));
    g_IndicateFileInUse = 0;
    FlagAllProjectsBut(left);
    std::string path = ProgramPath(name + ".prm");
    KnownFileSaveRecord save;
    std::string error = WriteWorkingProjectFile(path, save);
    // The pair is the program's working copy, no save: a write of it that
    // failed is told as such, whatever of it the write left.
    if (!error.empty())
        error = "The program's working copy " + FailedWriteText(save) +
                ".\r\nAll projects remain, and the project file was not saved.";
    else
        error = ReadWorkingCopyForWindows(path);
    if (error.empty() && g_FileOpenFailed == 0) ShowReadProject();
    RestoreState(kept);
    // Whatever of the pair the write left, also where it failed, its record
    // lists; the files as the write left them are not read again.
    RemoveWorkingFiles(WorkingRecordFor(path), WorkingPairFiles(name), {save.stamp.project, save.stamp.list});
    for (int s = 1; s <= g_MaxProjects; ++s) g_ExportFlags[s] = -1;
    if (error.empty()) return true;
    ShowMessage("The project was not deleted.\r\n" + error, kOkOnly, "Error");
    return false;
}

}  // namespace

void AddSubproject()
{
    if (g_SubprojectCount >= g_MaxProjects) {
        ShowMessage("Maximum Number of Windows is " + std::to_string(g_MaxProjects), kOkOnly, "");
        return;
    }
    int16_t newRow = static_cast<int16_t>(g_ListPosition[g_CurrentSubproject] + 1);
    StoreSubproject(g_CurrentSubproject);
    g_CurrentSubproject = ++g_SubprojectCount;
    InitNewSubproject();
    ProjectSummaryRecord& added = g_ProjectSummaries[g_CurrentSubproject];
    Labels from = FieldLabels(g_ProjectSummaries[1]), to = FieldLabels(added);
    for (int k = 0; k < kFieldCount; ++k) *to[k] = *from[k];
    g_Subprojects[g_CurrentSubproject].Name = FixedText("", kSubprojectNameWidth);
    added.Title = FixedText("", kSummaryTitleWidth);
    added.Important = 0;   // the slot may still hold the flag of a project deleted before
    for (int16_t s = 1; s < g_CurrentSubproject; ++s)
        if (g_ListPosition[s] >= newRow) ++g_ListPosition[s];
    g_ListPosition[g_CurrentSubproject] = newRow;
    RebuildProjectOrderIndex();
    RefreshProjectList(kRefreshAll);
}

bool DeleteSubproject()
{
    int16_t deleted = g_CurrentSubproject;
    if (g_SubprojectCount < 2) {
        ShowMessage("Can't Delete Single SubProject.", kOkOnly, "Warning");
        return true;
    }
    std::string prompt = "Delete Project [" + Trim(g_Subprojects[deleted].Name) + "] ?";
    if (ShowMessage(prompt, kYesNo, "OK To Delete?") == kAnswerNo) return true;
    if (!ReplaceByTheOtherProjects(deleted)) return false;
    ClearInterlockSource();   // the subprojects after the deleted one have moved up a number
    g_ProjectDirty = 0;   // the DEL command marks the project changed right after
    g_CurrentSubproject = std::max<int16_t>(1, static_cast<int16_t>(g_CurrentSubproject - 1));
    CloseGapsInPositions();
    RebuildProjectOrderIndex();
    RefreshProjectList(kRefreshAll);
    return true;
}

void MoveProjectUp(int16_t& s)
{
    if (!IsProject(s) || g_ListPosition[s] <= 1) return;
    ExchangeRows(s, -1);
}

void MoveProjectDown(int16_t& s)
{
    if (!IsProject(s) || g_ListPosition[s] >= g_SubprojectCount) return;
    ExchangeRows(s, 1);
}

void CommitSummaryEdits()
{
    StoreShownSummaryTexts();
    StoreSubproject(g_CurrentSubproject);
}

void StoreSummaryFields()
{
    std::array<std::string, kFieldCount> before = RecordOneLabels();
    ShowColonInEmptyLabels();
    StoreShownSummaryTexts();
    // The preferences hold the labels; a key that leaves them as they were rewrites nothing.
    if (RecordOneLabels() != before) SavePreferences();
}

bool StoreChangesProject(const std::function<void()>& store)
{
    const int16_t project = g_CurrentSubproject;
    const std::string name = g_Subprojects[project].Name;
    const ProjectSummaryRecord texts = g_ProjectSummaries[project], first = g_ProjectSummaries[1];
    store();
    return g_Subprojects[project].Name != name || !(g_ProjectSummaries[project] == texts) ||
           !(g_ProjectSummaries[1] == first);
}

void RenameProjectFromTimeLineView()
{
    int16_t t = g_CurrentTask;
    if (t < 1 || t > g_SubprojectCount || !IsProject(g_ListOrder[t])) return;
    g_CurrentSubproject = g_ListOrder[t];
    LoadSubproject(g_CurrentSubproject);
    g_CurrentTask = 1;
    g_ProjectSummaries[g_CurrentSubproject].Title = FixedText(Trim(Form(kMainForm)[kTaskNameBox].text), kSummaryTitleWidth);
    RecalculateProjectSummaries();
    g_CurrentTask = t;
    BuildTimeSheetRows(0);
    int label = g_TimelineFirstRow + g_TimelineSelRow - 2;
    if (label >= 0 && label < static_cast<int>(g_TimeSheetRowLabels.size()))
        Form(kMainForm)[kTimeSheetNameBox].text = g_TimeSheetRowLabels[label];
}

}  // namespace tw
