#include "costs/ResourceList.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "costs/Money.h"
#include "platform/TextFiles.h"

#include <algorithm>
#include <charconv>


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

// Where the reading of a section ended. A line that does not read ends the
// reading there: the lines after it are no entries of this or the next section.
enum class SectionEnd {
    Whole,
    CutShort,       // the file ends inside the section
    CountDamaged,   // the count line holds no count
    EntryDamaged,   // a number of an entry does not read
};

// More entries than any list file holds: a larger count ends as a file cut short.
constexpr size_t kMostEntries = 1000000000;

// The count as it is written: decimal digits with blanks around them, after the
// first seven characters, whatever those are. A sign is never written, so "-0"
// is no count.
bool ReadCount(std::string_view line, size_t& entries)
{
    const std::string_view text = line.size() > kCountKey.size() ? TrimmedView(line.substr(kCountKey.size())) : "";
    if (text.empty()) return false;
    entries = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        entries = std::min(entries * 10 + static_cast<size_t>(c - '0'), kMostEntries);
    }
    return true;
}

// One number with blanks around it, as the file's numbers are written (a sign,
// digits with at most one point, an exponent); false for any other text.
bool ReadNumber(std::string_view field, double& value)
{
    std::string_view text = TrimmedView(field);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);   // from_chars takes a minus sign only
    const std::string_view digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (digits.empty() || !(digits[0] == '.' || (digits[0] >= '0' && digits[0] <= '9'))) return false;
    for (char c : digits)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'E' || c == 'e' || c == '-' || c == '+')) return false;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

// An availability as the dialogs accept it: 0 or above 0 up to 1000; a
// negative one counts as 1, as a typed one does.
float AvailabilityWithin(double value)
{
    if (!(value >= 0)) return 1.0f;
    return value > 1000 ? 1000.0f : static_cast<float>(value);
}

// The availability behind a resource's name, 1 when the line has none; false
// when it does not read.
bool ReadAvailability(std::string_view nameLine, float& quantity)
{
    // Old files hold three characters of availability; longer ones are read whole.
    const std::string_view written = nameLine.size() > kNameWidth ? nameLine.substr(kNameWidth) : "1";
    double value = 0;   // blanks only behind the name: 0, as it always read
    if (!TrimmedView(written).empty() && !ReadNumber(written, value)) return false;
    quantity = AvailabilityWithin(value);
    return true;
}

// An entry from its three lines; false when one of its numbers does not read,
// as when the lines are those of something else.
bool ReadEntry(std::string_view nameLine, std::string_view units, std::string_view cents, bool hasAvailability,
               ResourceRecord& entry)
{
    double unitsValue = 0, centsValue = 0;
    if (!ReadNumber(units, unitsValue) || !ReadNumber(cents, centsValue)) return false;
    entry.Quantity = 1.0f;
    if (hasAvailability && !ReadAvailability(nameLine, entry.Quantity)) return false;
    entry.Name = Trim(nameLine.substr(0, kNameWidth));
    entry.Cost = MoneyFromParts(unitsValue, centsValue);
    return true;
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
// is set to the entries taken before the section ended. Once the list is full
// the rest of its entries are still read, so that a damaged one is found, but
// not kept.
SectionEnd ReadSection(const std::vector<std::string_view>& lines, size_t& next, const ListSection& section, int base)
{
    if (section.list.size() < static_cast<size_t>(section.max) + 2) section.list.resize(static_cast<size_t>(section.max) + 2);
    if (base > section.max) base = section.max;
    section.count = static_cast<int16_t>(base);   // replacing: no entry survives from the list before
    if (next >= lines.size()) return SectionEnd::CutShort;
    size_t entries = 0;
    if (!ReadCount(lines[next++], entries)) return SectionEnd::CountDamaged;
    int accepted = 0;
    bool full = false;
    SectionEnd end = SectionEnd::Whole;
    for (size_t e = 0; e < entries; ++e) {
        if (next + 3 > lines.size()) {
            end = SectionEnd::CutShort;
            break;
        }
        ResourceRecord entry;
        if (!ReadEntry(lines[next], lines[next + 1], lines[next + 2], section.hasAvailability, entry)) {
            end = SectionEnd::EntryDamaged;
            break;
        }
        next += 3;
        if (full || IsListedAlready(section, base + accepted, entry.Name)) continue;
        if (base + accepted >= section.max) {
            ShowListFullNotice(section);
            full = true;
            continue;
        }
        section.list[base + accepted + 1] = entry;
        ++accepted;
    }
    section.count = static_cast<int16_t>(base + accepted);
    return end;
}

// The one warning for a file that did not read whole, "" for a whole one: where
// the reading ended and what of the file the lists hold.
std::string WarningForEnd(const std::string& path, bool empty, SectionEnd resources, SectionEnd expenditures)
{
    const std::string file = "The resource list file " + path;
    const std::string nothingRead = "No resources and no common expenditures were read from it.";
    const std::string someResources = "Only its complete resources were read from it, and none of its common expenditures.";
    const std::string noExpenditures = "Its resources were read from it, but none of its common expenditures.";
    if (empty) return file + " is empty.\r\n" + nothingRead;
    switch (resources) {
        case SectionEnd::Whole: break;
        case SectionEnd::CutShort: return file + " ends inside its resource list.\r\n" + someResources;
        case SectionEnd::CountDamaged: return file + " is damaged inside its resource list.\r\n" + nothingRead;
        case SectionEnd::EntryDamaged: return file + " is damaged inside its resource list.\r\n" + someResources;
    }
    switch (expenditures) {
        case SectionEnd::Whole: return "";
        case SectionEnd::CutShort: return file + " ends before its common expenditure list is complete.\r\n" + noExpenditures;
        case SectionEnd::CountDamaged:
        case SectionEnd::EntryDamaged: return file + " is damaged inside its common expenditure list.\r\n" + noExpenditures;
    }
    return "";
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
    const SectionEnd resources = ReadSection(lines, next, ResourceSection(), append ? g_ResourceCount : 0);
    // The expenditures are looked for only behind a whole resource list: the
    // lines after a damaged one are not theirs.
    const SectionEnd expenditures =
        resources == SectionEnd::Whole ? ReadSection(lines, next, ExpenditureSection(), append ? g_ExpenditureCount : 0)
                                       : resources;
    if (expenditures != SectionEnd::Whole) g_ExpenditureCount = append ? expendituresBefore : 0;
    return WarningForEnd(path, lines.empty(), resources, expenditures);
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
