#include "costs/ResourceList.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Money.h"
#include "platform/TextFiles.h"


namespace tw {

std::vector<ResourceRecord> g_Resources;
std::vector<ResourceRecord> g_CommonExpenditures;
int16_t g_ResourceCount = 0, g_ExpenditureCount = 0;
int g_MaxResources = 100, g_MaxExpenditures = 100, g_MaxResourcesPerTask = 100, g_MaxExpendituresPerTask = 100;

namespace {

// The list file: per section a count line "Number= n", then three lines per
// entry: the name (30 characters; resources follow it with their availability),
// the cost units and the cost cents, each number with one trailing blank.
constexpr std::string_view kCountKey = "Number=";
constexpr size_t kNameWidth = 30;

struct ListSection {
    std::vector<ResourceRecord>& list;
    int16_t& count;
    int max;
    bool hasAvailability;      // resources carry it behind the name; expenditures have 1
    const char* noticeLines[3];
};

ListSection ResourceSection()
{
    return {g_Resources, g_ResourceCount, g_MaxResources, true,
            {"Resource List is now at Maximum Allowed = ", "Some Resources From Imported File Will be Omitted",
             "Please review the resource list after the import is complete."}};
}

ListSection ExpenditureSection()
{
    return {g_CommonExpenditures, g_ExpenditureCount, g_MaxExpenditures, false,
            {"Common Expenditures List is now at Maximum Allowed = ", "Some Expenditures From Imported File Will be Omitted",
             "Please review the Common Expenditures list after the import is complete."}};
}

std::string OneLine(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// ---- writing ----

void AppendLine(std::string& out, std::string_view text)
{
    out.append(text);
    out.append("\r\n");
}

void AppendSection(std::string& out, const ListSection& section)
{
    AppendLine(out, std::string(kCountKey) + StrInt(section.count));
    for (int i = 1; i <= section.count && i < static_cast<int>(section.list.size()); ++i) {
        const ResourceRecord& entry = section.list[i];
        std::string name = FixedText(OneLine(entry.Name), kNameWidth);
        // The availability has no blank of its own; below one it has no zero (".5").
        if (section.hasAvailability) name += Trim(StrSingle(entry.Quantity));
        AppendLine(out, name);
        AppendLine(out, StrInt(entry.Cost.Units) + " ");
        AppendLine(out, StrInt(entry.Cost.Cents) + " ");
    }
}

// ---- reading ----

// An availability as the dialogs accept it: 0 or above 0 up to 1000; a
// negative one counts as 1, as a typed one does.
float AvailabilityWithin(double value)
{
    if (!(value >= 0)) return 1.0f;
    return value > 1000 ? 1000.0f : static_cast<float>(value);
}

ResourceRecord EntryFromLines(std::string_view nameLine, std::string_view units, std::string_view cents, bool hasAvailability)
{
    ResourceRecord entry;
    entry.Name = Trim(nameLine.substr(0, kNameWidth));
    // Old files hold three characters of availability; longer ones are read whole.
    entry.Quantity = hasAvailability && nameLine.size() > kNameWidth ? AvailabilityWithin(Val(nameLine.substr(kNameWidth))) : 1.0f;
    entry.Cost = MoneyFromParts(Val(units), Val(cents));
    return entry;
}

bool IsListedAlready(const ListSection& section, int filled, const std::string& name)
{
    for (int i = 1; i <= filled; ++i)
        if (Trim(section.list[i].Name) == name) return true;
    return false;
}

void ShowListFullNotice(const ListSection& section)
{
    ShowMessage(std::string(section.noticeLines[0]) + std::to_string(section.max) + "\r\n" + section.noticeLines[1] + "\r\n" +
                    section.noticeLines[2],
                0, "Notice");
}

// Reads one section from line `next` on, adding after `base` entries. The count
// is set to the entries taken; false when a line of the section is missing.
bool ReadSection(const std::vector<std::string_view>& lines, size_t& next, const ListSection& section, int base)
{
    if (section.list.size() < static_cast<size_t>(section.max) + 2) section.list.resize(static_cast<size_t>(section.max) + 2);
    if (base > section.max) base = section.max;
    if (next >= lines.size()) {
        section.count = static_cast<int16_t>(base);   // replacing: no entry survives from the list before
        return false;
    }
    std::string_view countLine = lines[next++];
    double written = countLine.size() > kCountKey.size() ? Val(countLine.substr(kCountKey.size())) : 0;
    size_t entries = written > 0 ? static_cast<size_t>(written < 1e9 ? written : 1e9) : 0;
    int accepted = 0;
    bool complete = true;
    for (size_t e = 0; e < entries; ++e) {
        if (next + 3 > lines.size()) {
            complete = false;
            break;
        }
        ResourceRecord entry = EntryFromLines(lines[next], lines[next + 1], lines[next + 2], section.hasAvailability);
        next += 3;
        if (IsListedAlready(section, base + accepted, entry.Name)) continue;
        if (base + accepted >= section.max) {
            ShowListFullNotice(section);
            size_t rest = (entries - e - 1) * 3;
            next = rest < lines.size() - next ? next + rest : lines.size();
            break;
        }
        section.list[base + accepted + 1] = entry;
        ++accepted;
    }
    section.count = static_cast<int16_t>(base + accepted);
    return complete;
}

}  // namespace

std::string ReadResourceFile(const std::string& path, int16_t append)
{
    int16_t expendituresBefore = g_ExpenditureCount;
    std::string bytes;
    bool notRegular = false;
    if (!ReadWholeFile(path, bytes, &notRegular)) {
        // A missing list file leaves empty lists when replacing; a name that is
        // no file of lists (a FIFO, a device) is said so, and read as missing.
        if (notRegular) ShowMessage(std::string(kCannotOpenFileText) + "\r\n" + path, 0, "Error");
        if (!append) g_ResourceCount = g_ExpenditureCount = 0;
        return "";
    }
    std::vector<std::string_view> lines = SplitTextLines(bytes);
    size_t next = 0;
    const bool resourcesWhole = ReadSection(lines, next, ResourceSection(), append ? g_ResourceCount : 0);
    const bool expendituresWhole = ReadSection(lines, next, ExpenditureSection(), append ? g_ExpenditureCount : 0);
    if (!expendituresWhole) g_ExpenditureCount = append ? expendituresBefore : 0;
    const std::string file = "The resource list file " + path;
    if (lines.empty()) return file + " is empty.\r\nNo resources and no common expenditures were read from it.";
    if (!resourcesWhole)
        return file + " ends inside its resource list.\r\nOnly its complete resources were read from it, and none " +
               "of its common expenditures.";
    if (!expendituresWhole)
        return file + " ends before its common expenditure list is complete.\r\nIts resources were read from it, " +
               "but none of its common expenditures.";
    return "";
}

void LoadResourceFile(const std::string& path, int16_t append)
{
    const std::string cutShort = ReadResourceFile(path, append);
    if (!cutShort.empty()) ShowMessage(cutShort, 0, "Warning");
}

std::string ResourceFileText()
{
    std::string out;
    AppendSection(out, ResourceSection());
    AppendSection(out, ExpenditureSection());
    return out;
}

std::string WriteResourceFile(const std::string& path) { return ReplaceFileContents(path, ResourceFileText()); }

void SaveResourceFile(const std::string& path)
{
    if (!WriteResourceFile(path).empty())
        ShowMessage("Cannot Save to File\r\nFile May Be Open of Invalid Filename.", 0, "Error");
}

}  // namespace tw
