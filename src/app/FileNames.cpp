#include "app/FileNames.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/FileSystemNames.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

namespace tw {

namespace {

// The folder is the path up to and including the "/" at index slash; a "/" that
// opens the path leaves no folder name.
void TakeFolder(const std::string& path, size_t slash, FileSpecRecord& fileSpec)
{
    fileSpec.Folder = path.substr(0, slash + 1);
    if (slash == 0) fileSpec.Status = kFileStatusBlankPath;
}

}  // namespace

// The last part of the path splits at its last dot: "sample.de-2004.mpx" is the
// name "sample.de-2004" with the extension "mpx".
FileSpecRecord ValidateFileName(const std::string& path)
{
    FileSpecRecord fileSpec;
    fileSpec.Status = kFileStatusOk;
    if (path.empty()) {
        fileSpec.Status = kFileStatusBlankName;
        return fileSpec;
    }
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot >= nameStart) {
        fileSpec.Extension = path.substr(dot + 1);
        if (dot == nameStart) {
            fileSpec.Status = kFileStatusBlankName;
            return fileSpec;
        }
        fileSpec.Name = path.substr(nameStart, dot - nameStart);
    } else {
        fileSpec.Name = path.substr(nameStart);
    }
    if (slash != std::string::npos) TakeFolder(path, slash, fileSpec);
    return fileSpec;
}

// A look-up that fails for any other reason than "none there" (a folder on the
// way that may not be searched, links that go round) cannot tell: a file may stand.
bool IsFileThere(const std::string& path)
{
    // A folder that may not be searched refuses the look-up as it refuses the opening.
    if (const int fault = g_FileReadFault ? g_FileReadFault(path, true) : 0; fault != 0) return !IsNoFileThere(fault);
    struct stat st{};
    if (::stat(DiskName(path).c_str(), &st) == 0) return S_ISREG(st.st_mode);
    return !IsNoFileThere(errno);
}

bool IsProjectFileThere(const FileSpecRecord& fileSpec) { return IsFileThere(ProjectFileOf(fileSpec)); }

std::string KeptExtension(const std::string& typed, const std::string& own)
{
    return LowerCase(typed) == LowerCase(own) ? typed : own;
}

std::string ProjectExtensionOf(const std::string& typed) { return KeptExtension(typed, "prm"); }

std::string ListExtensionOf(const std::string& project)
{
    std::string list = "rsc";
    for (size_t i = 0; i < list.size() && i < project.size(); ++i)
        if (project[i] >= 'A' && project[i] <= 'Z') list[i] = static_cast<char>(list[i] - 'a' + 'A');
    return list;
}

namespace {

// The project extension whose list has the extension `list`, letter for
// letter in its case: the inverse of ListExtensionOf ("Rsc" is Prm's list).
std::string ProjectExtensionWithListOf(const std::string& list)
{
    std::string project = "prm";
    for (size_t i = 0; i < project.size() && i < list.size(); ++i)
        if (list[i] >= 'A' && list[i] <= 'Z') project[i] = static_cast<char>(project[i] - 'a' + 'A');
    return project;
}

// Whether anything stands at the name, a link too; a name the system cannot
// look at counts as one where something may stand.
bool StandsAt(const std::string& path)
{
    struct stat st{};
    return ::lstat(DiskName(path).c_str(), &st) == 0 || !IsNoFileThere(errno);
}

bool IsProjectExtension(const std::string& extension) { return LowerCase(extension) == "prm"; }

// A name split at its last dot.
std::string StemOf(const std::string& name) { return name.substr(0, name.rfind('.')); }
std::string ExtensionOf(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

// The names among `names` equal to `name` but for capitals.
std::vector<std::string> CapitalsVariants(const std::vector<std::string>& names, const std::string& name)
{
    const std::string lowered = LowerCase(name);
    std::vector<std::string> found;
    for (const std::string& entry : names)
        if (entry.size() == name.size() && LowerCase(entry) == lowered) found.push_back(entry);
    return found;
}

bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The list of the project file `project` (a name in `folder`) among `names`,
// where `written` lists the names about to stand whatever stands there now.
std::string ListOfProjectAmong(const std::string& folder, const std::vector<std::string>& names,
                               const std::string& project, const std::vector<std::string>& written = {})
{
    const std::string stem = StemOf(project);
    const std::string named = stem + "." + ListExtensionOf(ExtensionOf(project));
    if (Holds(written, named) || StandsAt(folder + named)) return named;
    const std::vector<std::string> projects = CapitalsVariants(names, project);
    const std::vector<std::string> lists = CapitalsVariants(names, stem + ".rsc");
    return projects.size() == 1 && lists.size() == 1 ? lists.front() : named;
}

// The names beside once `written` stand: a name where nothing stands yet
// joins them, one written over keeps its place (under its own capitals, on a
// disk that ignores them).
std::vector<std::string> NamesOnceWritten(const NamesBesideRecord& beside, const std::vector<std::string>& written)
{
    std::vector<std::string> names = beside.names;
    for (const std::string& name : written)
        if (!Holds(names, name) && !StandsAt(beside.folder + name)) names.push_back(name);
    return names;
}

// What the change of `project`'s list from `before` to `after` is, in words;
// `afterStands` where a file stands at `after` once written.
std::string ListChangeText(const std::string& folder, const std::string& project, const std::string& before,
                           const std::string& after, bool afterStands, const std::string& writing)
{
    const std::string file = folder + project;
    if (!StandsAt(folder + before))
        return file + " has no resource list of its own; writing " + writing + " beside it would make " + folder +
               after + " its list";
    const std::string head = file + " reads its resource list from " + folder + before + "; writing " + writing +
                             " beside it would ";
    if (!afterStands) return head + "leave " + file + " without that list";
    return head + "make " + folder + after + " its list instead";
}

// Why `was`, the list the project file `project` had, is not its list now
// that ChooseListAmong gives `now` among `names` (each a name in `folder`).
std::string ListMovedText(const std::string& folder, const std::vector<std::string>& names, const std::string& project,
                          const std::string& was, const std::string& now, const ListChoiceRecord& choice)
{
    const std::string file = folder + project;
    // Decided where nothing stood: a list in other capitals came that is its list by the rule.
    if (was == StemOf(project) + "." + ListExtensionOf(ExtensionOf(project)))
        return folder + now + " now stands beside " + file + ", the one list there whose name differs from " +
               folder + was + " only in capitals";
    if (!StandsAt(folder + was)) return folder + was + " is no longer there";
    std::vector<std::string> others;
    for (const std::string& other : names)
        if (other != project && IsProjectExtension(ExtensionOf(other))) others.push_back(other);
    std::sort(others.begin(), others.end());
    for (const std::string& other : others)
        if (ListOfProjectAmong(folder, names, other) == was)
            return folder + other + " beside " + file + " reads " + folder + was;
    const bool passedOver = Holds(choice.passedOver, folder + was);
    if (passedOver && !choice.claimants.empty())
        return "The project file " + JoinedNames(choice.claimants) + " beside " + file + " could claim " + folder +
               was + " too";
    return JoinedNames(choice.passedOver) + " beside " + file + " could each be its resource list";
}

int64_t ClockNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The folder's stamp and the clock, before the folder is read for a choice.
ListChoiceRecord StampedChoice(const std::string& folder)
{
    ListChoiceRecord stamped;
    stamped.folder = FileStampOf(folder.empty() ? "." : folder);
    stamped.madeAt = ClockNow();
    return stamped;
}

// ChooseListAmong from one read of the folder, stamped as StampedChoice.
ListChoiceRecord ChooseListByReading(const std::string& folder, const std::string& name, const std::string& extension,
                                     NamesBesideRecord& beside)
{
    const ListChoiceRecord stamped = StampedChoice(folder);
    beside = ReadNamesBeside(folder, name + ".");
    ListChoiceRecord choice = ChooseListAmong(beside, name, extension);
    choice.folder = stamped.folder;
    choice.madeAt = stamped.madeAt;
    return choice;
}

}  // namespace

NamesBesideRecord ReadNamesBeside(const std::string& folder, const std::string& prefix)
{
    NamesBesideRecord beside{folder, {}};
    DIR* dir = ::opendir(folder.empty() ? "." : DiskName(folder).c_str());
    if (dir == nullptr) return beside;
    // Letters are told apart by ASCII capitals alone, which UTF-8 keeps as they are.
    const std::string lowered = LowerCase(DiskName(prefix));
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view bytes(entry->d_name);
        if (bytes.size() < lowered.size()) continue;
        size_t at = 0;
        while (at < lowered.size() && lower(bytes[at]) == lowered[at]) ++at;
        if (at == lowered.size()) beside.names.push_back(NameFromDisk(bytes));
    }
    ::closedir(dir);
    return beside;
}

ListChoiceRecord ChooseListAmong(const NamesBesideRecord& beside, const std::string& name, const std::string& extension)
{
    const std::string project = name + "." + ProjectExtensionOf(extension);
    const std::vector<std::string> names = NamesOnceWritten(beside, {project});
    ListChoiceRecord choice{beside.folder + ListOfProjectAmong(beside.folder, names, project), {}, {}, {}, 0};
    const std::string named = beside.folder + name + "." + ListExtensionOf(ProjectExtensionOf(extension));
    if (choice.list != named || StandsAt(named)) return choice;
    // A list no project file owns by its name, passed over since another could claim it too.
    const std::vector<std::string> projects = CapitalsVariants(names, project);
    for (const std::string& list : CapitalsVariants(names, name + ".rsc"))
        if (!Holds(projects, StemOf(list) + "." + ProjectExtensionWithListOf(ExtensionOf(list))))
            choice.passedOver.push_back(beside.folder + list);
    if (choice.passedOver.empty()) return choice;
    for (const std::string& other : projects)
        if (other != project) choice.claimants.push_back(beside.folder + other);
    // In one order whatever order the folder gives its names in.
    std::sort(choice.passedOver.begin(), choice.passedOver.end());
    std::sort(choice.claimants.begin(), choice.claimants.end());
    return choice;
}

ListChoiceRecord ChooseResourceList(const std::string& folder, const std::string& name, const std::string& extension)
{
    const std::string named = folder + name + "." + ListExtensionOf(ProjectExtensionOf(extension));
    // A plain pair costs what it did: the folder is read only where nothing stands at the name.
    if (StandsAt(named)) return {named, {}, {}, {}, 0};
    NamesBesideRecord beside;
    return ChooseListByReading(folder, name, extension, beside);
}

ListChoiceRecord ListChosenNow(const std::string& folder, const std::string& list)
{
    ListChoiceRecord choice = StampedChoice(folder);
    choice.list = list;
    return choice;
}

bool FolderStampConfirms(const FileStampRecord& now, const FileStampRecord& then, int64_t takenAt)
{
    if (!then.exists || !(now == then)) return false;
    constexpr int64_t kSecond = 1000000000;
    if (then.changed % kSecond != 0) return true;
    // Whole seconds: FAT keeps its times in steps of two.
    return std::max(then.modified, then.changed) + 2 * kSecond <= takenAt;
}

ListChoiceRecord ConfirmResourceList(const ListChoiceRecord& made, const std::string& folder, const std::string& name,
                                     const std::string& extension, std::string& why)
{
    why.clear();
    const std::string project = name + "." + ProjectExtensionOf(extension);
    const std::string named = folder + name + "." + ListExtensionOf(ProjectExtensionOf(extension));
    // Whatever stands at the list's own name is the list: a look at that name tells.
    if (StandsAt(named)) {
        if (made.list != named) why = named + ", named as the list of " + folder + project + ", now stands beside it";
        return {named, {}, {}, {}, 0};
    }
    if (FolderStampConfirms(FileStampOf(folder.empty() ? "." : folder), made.folder, made.madeAt)) return made;
    NamesBesideRecord beside;
    ListChoiceRecord choice = ChooseListByReading(folder, name, extension, beside);
    const auto nameOf = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    if (choice.list != made.list)
        why = ListMovedText(folder, NamesOnceWritten(beside, {project}), project, nameOf(made.list),
                            nameOf(choice.list), choice);
    return choice;
}

std::string ResourceListNameOf(const std::string& folder, const std::string& name, const std::string& extension)
{
    return ChooseResourceList(folder, name, extension).list;
}

std::string ListChangeRefusal(const NamesBesideRecord& beside, const std::vector<std::string>& writtenFiles)
{
    std::vector<std::string> written;
    for (const std::string& file : writtenFiles)
        if (file.starts_with(beside.folder)) written.push_back(file.substr(beside.folder.size()));
    if (written.empty()) return "";
    const std::vector<std::string> after = NamesOnceWritten(beside, written);
    for (const std::string& project : beside.names) {
        if (!IsProjectExtension(ExtensionOf(project))) continue;
        // A project file written over is the command's own, whose list it writes.
        const bool overwritten = std::any_of(written.begin(), written.end(), [&](const std::string& file) {
            return IsSameFileName(beside.folder + file, beside.folder + project);
        });
        if (overwritten) continue;
        const std::string was = ListOfProjectAmong(beside.folder, beside.names, project);
        const std::string will = ListOfProjectAmong(beside.folder, after, project, written);
        if (was == will) continue;
        const bool willStand = Holds(written, will) || StandsAt(beside.folder + will);
        return ListChangeText(beside.folder, project, was, will, willStand, beside.folder + written.front());
    }
    return "";
}

bool MayChangeWhichListIsRead(const std::string& file)
{
    const std::string extension = LowerCase(ExtensionOf(file.substr(file.rfind('/') + 1)));
    return extension == "prm" || extension == "rsc";
}

std::string ListChangeRefusalAt(const std::string& file)
{
    if (!MayChangeWhichListIsRead(file)) return "";
    const FileSpecRecord parts = ValidateFileName(file);
    if (parts.Name.empty()) return "";
    return ListChangeRefusal(ReadNamesBeside(parts.Folder, parts.Name + "."), {file});
}

namespace {

// Why writing the file of a new pair at `name` (its list where `list`, else
// its project file `project`) would, through a link there, write over a
// project file or into the list another project file reads; "" where it
// would not. Names are compared as files: the file the link leads to is
// judged in its own folder, as if its own name had been typed. A name that
// is no link costs a look at it, no folder read; a link that points nowhere
// is refused by the write, with the system's reason.
std::string LinkedPairFileRefusal(const std::string& project, const std::string& name, bool list)
{
    const std::string file = FileThroughLinks(name);
    if (file.empty() || file == name) return "";
    const FileSpecRecord parts = ValidateFileName(file);
    if (IsProjectExtension(parts.Extension))
        return list ? name + " is a link to the project file " + file + "; writing the resource list of " + project +
                          " there would write over that project file"
                    : "";
    if (LowerCase(parts.Extension) != "rsc" || parts.Name.empty()) return "";
    const NamesBesideRecord beside = ReadNamesBeside(parts.Folder, parts.Name + ".");
    const std::string listName = parts.Name + "." + parts.Extension;
    for (const std::string& other : beside.names) {
        const std::string otherFile = beside.folder + other;
        if (!IsProjectExtension(ExtensionOf(other)) || IsSameFileName(otherFile, project) ||
            ListOfProjectAmong(beside.folder, beside.names, other) != listName)
            continue;
        return otherFile + " reads its resource list from " + file + "; writing " + name + ", a link to that list, " +
               (list ? "would make it the list of " + project + " too" : "would write a project file over it");
    }
    return "";
}

}  // namespace

NewPairRecord ChooseNewPair(const std::string& folder, const std::string& name, const std::string& extension)
{
    const NamesBesideRecord beside = ReadNamesBeside(folder, name + ".");
    NewPairRecord pair;
    pair.project = folder + name + "." + ProjectExtensionOf(extension);
    pair.list = ChooseListAmong(beside, name, extension).list;
    pair.refusal = ListChangeRefusal(beside, {pair.project, pair.list});
    if (pair.refusal.empty()) pair.refusal = LinkedPairFileRefusal(pair.project, pair.list, true);
    if (pair.refusal.empty()) pair.refusal = LinkedPairFileRefusal(pair.project, pair.project, false);
    return pair;
}

bool LeavesListsAlone(const NamesBesideRecord& beside, const std::string& stem)
{
    // A list in other capitals alone there would be the pair's by the rule.
    const std::string list = beside.folder + stem + ".rsc";
    return ChooseListAmong(beside, stem, "prm").list == list &&
           ListChangeRefusal(beside, {beside.folder + stem + ".prm", list}).empty();
}

std::string ProjectFileOf(const FileSpecRecord& fileSpec)
{
    return fileSpec.Folder + fileSpec.Name + "." + ProjectExtensionOf(fileSpec.Extension);
}

bool CanReadFile(const std::string& path)
{
    // The opening refuses a name that is no regular file, without waiting on a FIFO.
    const int fd = OpenFileToRead(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string UnusedPairName(const NamesBesideRecord& beside, const std::string& stem)
{
    // A name the system cannot look at counts as free: the write there then
    // fails with the system's reason, where a search for another would not end.
    auto taken = [&beside](const std::string& name) {
        struct stat st{};
        return ::lstat(DiskName(beside.folder + name).c_str(), &st) == 0;
    };
    for (int n = 1;; ++n) {
        std::string name = stem + std::to_string(n);
        if (!taken(name + ".prm") && !taken(name + ".rsc") && LeavesListsAlone(beside, name)) return name;
    }
}

std::string JoinedNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return joined;
}

bool AskToReplaceFile(const std::string& path, int buttons, const std::string& title)
{
    return ShowMessage(path + " already exists.\r\nDo you want to replace it?", buttons, title) == kAnswerYes;
}

bool MayReplaceUnaskedFile(const std::string& returned, const std::string& written, const std::string& title)
{
    if (IsSameFileName(returned, written) || !IsFileThere(written)) return true;
    return AskToReplaceFile(written, kYesNo | kDefaultButton2, title);
}

bool RefusesTooLongName(const std::string& written, const std::string& refused, const std::string& title)
{
    const std::string tooLong = NameTooLongText(written);
    if (tooLong.empty()) return false;
    ShowMessage(refused + tooLong + ".", kOkOnly, title);
    return true;
}

void TellFileNotReplaced(const std::string& path, const std::string& outcome, const std::string& title)
{
    ShowMessage(path + " was not replaced; " + outcome + ".", kOkOnly, title);
}

}  // namespace tw
