#include "costs/ResourceList.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "costs/EntryNames.h"
#include "costs/Money.h"
#include "costs/ResourcePropagation.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include <unistd.h>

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

// ---- the rule for entries ----

// No text but the tab: a control character in a name line would end the
// line's reading by another program, and a line break would split it.
bool IsControlCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 32 && c != '\t') || byte == 127;
}

// The largest availability the dialogs take.
constexpr double kMostAvailability = 1000;

// An availability as the list file writes it: no blank of its own, and below
// one no zero (".5").
std::string AvailabilityText(float availability) { return Trim(StrSingle(availability)); }

// ---- writing ----

void AppendLine(std::string& out, std::string_view text)
{
    out.append(text);
    out.append("\r\n");
}

// Every entry goes through the rule on its way out too, so that a list filled
// by any other road is still written as a file that reads back whole.
void AppendSection(std::string& out, const ListSection& section)
{
    AppendLine(out, std::string(kCountKey) + StrInt(section.count));
    for (int i = 1; i <= section.count && i < static_cast<int>(section.list.size()); ++i) {
        const ResourceRecord& entry = section.list[i];
        std::string name = FixedText(ListEntryName(entry.Name), kNameWidth);
        if (section.hasAvailability) name += AvailabilityText(ListAvailability(entry.Quantity));
        AppendLine(out, name);
        AppendLine(out, StrInt(entry.Cost.Units) + " ");
        AppendLine(out, StrInt(entry.Cost.Cents) + " ");
    }
}

// ---- reading ----

// How the reading of a section ended. The reader takes every form of the file
// that reads as its entries (blanks and tabs around numbers, a sign, a point,
// text behind a number, an empty number line as 0, an availability outside
// the list's range brought within it), and stops only where reading on would
// make up an entry the file does not hold: lines and counts that disagree, a
// count, units or cents beyond their fields.
struct SectionEnd {
    ListFileSectionRecord::End kind = ListFileSectionRecord::Whole;
    size_t line = 0;   // 1-based line of the damage
    size_t read = 0;   // the section's entries read whole
    size_t kept = 0;   // those the list took
    bool named = false;   // some were not taken: their names were listed already
    bool full = false;    // some were not taken: the list was full
};

// An availability the list could not hold as the file gives it: the first one
// named (its figure as read, its resource, the figure kept), the others counted.
struct AvailabilityNotes {
    std::string read, resource;
    float kept = 0;
    size_t more = 0;
};

// One reading of a list file: the availabilities brought within the list's
// range, for the warning, and the subproject whose task copies the edited set
// holds (0: the store holds every subproject as it stands), for the names the
// rule cleans.
struct ListReading {
    AvailabilityNotes notes;
    int16_t edited = 0;
};

// More entries than any list file holds: a larger count ends as a file cut short.
constexpr double kMostEntries = 1000000000;

// A line the program writes is some 40 characters long: a line of the lists
// many times longer is none, and the file is refused there, read no further.
// A file's size is no damage: a list of many entries, or one with a long end,
// is read through a line at a time.
constexpr TextBoundsRecord kListLineBound = {0, 256 * 1024};
// Blanks, NULs and line ends that end a file, however many, are where it was
// cut or how its writer ended it. A list file ends in a few blank lines at
// most, so no more than this of them (holes of a sparse file, which cost no
// reading, not counted) are looked through for anything else, so that a file
// of endless blanks is read within a moment. A file whose blanks go further
// was not looked at to its end: it is told, and not taken as read whole.
constexpr int64_t kMostBlankBytes = 64 * 1024 * 1024;

// A NUL is read as a blank, as the names' keys read it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// The length of the number at the start of text (a sign, digits with at most
// one point, an exponent), 0 when it starts with none.
size_t NumberLength(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits = true;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t exponent = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > exponent) i = j;
    }
    return i;
}

namespace {

// The power of ten of the first significant digit of a number text NumberLength
// accepts whole ("0.005" -2, "12e3" 4, "1" followed by 400 zeros 400); the
// exponent is held within a million, far past a double either way.
long DecimalMagnitude(std::string_view number)
{
    const size_t e = number.find_first_of("Ee");
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const long place = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return place + exponent;
}

}  // namespace

// The value of a text NumberLength accepts whole; beyond a double it is
// infinite (and 0 below the smallest one), so that a range check refuses it.
double NumberValue(std::string_view number)
{
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);   // from_chars takes a minus sign only
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // Out of range either way: by where its first digit stands, not by its exponent's sign alone.
        if (DecimalMagnitude(number) < 0) return 0;
        return number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

namespace {

// A field's leading number after its blanks, whatever follows it ("52 x" is
// 52), or blanks only (0); false when it holds text but starts with no number.
bool ReadNumberField(std::string_view field, double& value)
{
    const std::string_view text = WithoutBlanks(field);
    value = 0;
    if (text.empty()) return true;
    const size_t length = NumberLength(text);
    if (length == 0) return false;
    value = NumberValue(text.substr(0, length));
    return true;
}

// A count line: its number (or nothing, for 0) after the first seven
// characters, whatever they are. A line with more behind column 30 is shaped
// as a resource's name line, not a count: a count too small left an entry
// where the next count should stand. A count is never below zero; "-0" is 0.
bool ReadCount(std::string_view line, double& entries)
{
    if (line.size() > kNameWidth && !WithoutBlanks(line.substr(kNameWidth)).empty()) return false;
    const std::string_view text = line.size() > kCountKey.size() ? line.substr(kCountKey.size()) : "";
    if (!ReadNumberField(text, entries)) return false;
    entries = RoundBankers(entries);
    return entries >= 0;
}

// A count line as the program writes it, standing where an entry's name
// should: a count too large has run into the next section. A name line the
// program writes is at least 30 characters long, so a name that merely reads
// "Number= 3" is padded and no count.
bool IsWrittenCountLine(std::string_view line)
{
    double entries = 0;
    return line.size() < kNameWidth && line.substr(0, kCountKey.size()) == kCountKey &&
           ReadNumberField(line.substr(kCountKey.size()), entries);
}

// The availability behind a resource's name, left as it is (the caller's 1)
// when the line has none. Old files hold three characters, whatever follows
// the number in them ("2 h" is 2); longer availabilities are read whole. A
// figure the list cannot hold as it stands is brought within the list's range
// and returned as the file gives it, for the warning; "" when none was.
std::string ReadAvailability(std::string_view nameLine, float& quantity)
{
    if (nameLine.size() <= kNameWidth) return "";
    const std::string_view text = WithoutBlanks(nameLine.substr(kNameWidth));
    if (text.empty()) {
        quantity = 0.0f;   // blanks only behind the name: 0, as it always read
        return "";
    }
    const size_t length = NumberLength(text);
    const double value = length == 0 ? std::nan("") : NumberValue(text.substr(0, length));
    quantity = ListAvailability(value);
    if (value >= 0 && value <= kMostAvailability) return "";
    constexpr size_t kMostShown = 20;
    return ListEntryName(text.substr(0, length == 0 ? std::min(text.size(), kMostShown) : length));
}

// Units and cents as whole numbers within their fields (cents beyond 99 carry
// into the units): 1 for the units line, 2 for the cents line, where the list
// cannot hold the figure as written, else 0.
size_t ReadCost(std::string_view unitsLine, std::string_view centsLine, MoneyRecord& cost)
{
    double units = 0, cents = 0;
    if (!ReadNumberField(unitsLine, units)) return 1;
    units = RoundBankers(units);
    if (!(units >= INT32_MIN && units <= INT32_MAX)) return 1;
    if (!ReadNumberField(centsLine, cents)) return 2;
    cents = RoundBankers(cents);
    const double whole = std::floor((units * 100 + cents) / 100);
    if (!(cents >= INT16_MIN && cents <= INT16_MAX && whole >= INT32_MIN && whole <= INT32_MAX)) return 2;
    cost = MoneyFromParts(units, cents);
    return 0;
}

// An entry's name, units and cents lines.
using EntryLines = std::array<std::string, 3>;

// An entry from its three lines: the line of them (1 to 3) that does not read
// when it is damaged, else 0. `availabilityRead` is the availability the file
// gives when the list could not hold it as it stands.
size_t ReadEntry(const EntryLines& lines, bool hasAvailability, ResourceRecord& entry, std::string& availabilityRead)
{
    const std::string_view nameLine = lines[0];
    if (IsWrittenCountLine(nameLine)) return 1;
    entry.Quantity = 1.0f;
    if (hasAvailability) availabilityRead = ReadAvailability(nameLine, entry.Quantity);
    if (const size_t damaged = ReadCost(lines[1], lines[2], entry.Cost); damaged != 0) return damaged + 1;
    entry.Name = Trim(ListEntryName(nameLine.substr(0, kNameWidth)));
    return 0;
}

// A line of nothing but blanks and NULs, or none at all.
bool IsBlankLine(std::string_view line) { return WithoutBlanks(line).empty(); }

// What a list had read before an entry: the entries it kept, those it read,
// those whose names repeated.
struct SectionCounts {
    size_t kept = 0, read = 0, repeated = 0;
};

// Where a run of blank lines began, with nothing but blank lines read since:
// should nothing but blanks follow them to the end of the file, they are how
// a file cut short ends (a crash leaves them), and the list was cut where they
// began, at any line: no entry is made of the entry they began in, as of none
// at a cut. Blank number lines of an entry that text follows are 0, as ever.
struct BlankRun {
    enum Section { None, Resources, Expenditures } section = None;   // the list they began in; None while none are open
    size_t line = 0;                                                 // their first line
    SectionCounts before;   // what that list had read before the entry (or count line) they began in
};

// Reads a list file through once, a line at a time: each section's entries
// that a list could take, how each section ended, and whether anything
// follows the lists. A section's entries past a full list are still read, so
// that a damaged one is found, but not kept.
class ListFileReading {
public:
    explicit ListFileReading(int fd) : lines_(fd, kListLineBound.longestLine) { lines_.PassBlankRests(kMostBlankBytes); }

    void ReadInto(ListFileRecord& file)
    {
        file.resources = ReadSection(BlankRun::Resources, g_MaxResources);
        file.empty = lineNumber_ == 0 && !Stopped();
        // The expenditures are looked for only behind a whole resource list:
        // the lines after a damaged one are not theirs.
        if (file.resources.end == ListFileSectionRecord::Whole)
            file.expenditures = ReadSection(BlankRun::Expenditures, g_MaxExpenditures);
        file.reading.outcome = BoundedReadRecord::Read;
        if (lines_.LineTooLong()) {
            file.reading.outcome = BoundedReadRecord::LineTooLong;
            file.reading.line = lineNumber_ + 1;
        } else if (lines_.Error()) {
            file.reading.outcome = BoundedReadRecord::NotRead;
            file.reading.error = lines_.Error();
        } else if (file.resources.end == ListFileSectionRecord::Whole && file.expenditures.end == ListFileSectionRecord::Whole) {
            file.linesNotRead = FirstLineAfterTheLists();
            file.errorAfterLists = lines_.Error();
            if (file.linesNotRead == 0 && file.errorAfterLists == 0 && notLookedFrom_ == 0) CutAtBlankTail(file);
        } else if (file.resources.end != ListFileSectionRecord::Damaged &&
                   file.expenditures.end != ListFileSectionRecord::Damaged) {
            CutAtBlankTail(file);   // cut short at the end of the file: maybe where its blank lines began
        }
        file.endNotLookedAt = notLookedFrom_;
    }

private:
    bool Stopped() const { return lines_.LineTooLong() || lines_.Error() != 0; }

    bool NextLine(std::string_view& line)
    {
        if (!lines_.Next(line)) return false;
        ++lineNumber_;
        if (!IsBlankLine(line)) run_.section = BlankRun::None;
        else if (run_.section == BlankRun::None) run_ = {section_, lineNumber_, before_};
        if (lines_.BlanksNotLookedPast() && notLookedFrom_ == 0)
            notLookedFrom_ = run_.section != BlankRun::None ? run_.line : lineNumber_;
        return true;
    }

    // An entry's three lines.
    bool NextEntryLines()
    {
        std::string_view line;
        for (std::string& kept : entryLines_) {
            if (!NextLine(line)) return false;
            kept.assign(line);
        }
        return true;
    }

    // Whether the last line read, which the file may end without a line end,
    // stands whole: with its line end; or without, but not ended by a NUL (no
    // writer's byte: a power loss leaves NULs where the file was cut) nor by
    // blanks that went on further than were looked at.
    bool LastLineStandsWhole(std::string_view line) const
    {
        if (lines_.LineEnded()) return true;
        return !line.empty() && line.back() != '\0' && !lines_.BlanksNotLookedPast();
    }

    // A count line that ends the file stands whole when its number does: "Number= 0"
    // is a whole empty list, "Numb" or "Number=" is where the file was cut.
    bool CountLineStandsWhole(std::string_view line) const
    {
        if (lines_.LineEnded()) return true;
        const std::string_view field = line.size() > kCountKey.size() ? line.substr(kCountKey.size()) : "";
        return LastLineStandsWhole(line) && NumberLength(WithoutBlanks(field)) != 0;
    }

    // After an entry's three blank lines: whether nothing but blanks follows
    // them to the end of the file (or to a DOS end-of-file byte), where they
    // are how the file was cut; else text follows them, and they are damage.
    bool BlankEntryEndsTheFile()
    {
        const FileLineReader::BlankRunRecord after = lines_.PassBlanks();
        if (after.stop == FileLineReader::BlankRunRecord::NotLookedPast && notLookedFrom_ == 0) notLookedFrom_ = run_.line;
        return after.stop != FileLineReader::BlankRunRecord::Text || after.text == '\x1A';
    }

    // Once the file is known to hold nothing but blanks after the blank lines
    // of a run, the list they began in was cut short there: no entry is made
    // of the entry they began in, and the expenditures behind a resource list
    // cut so are none of the file's.
    void CutAtBlankTail(ListFileRecord& file)
    {
        if (run_.section == BlankRun::None) return;
        ListFileSectionRecord& cut = run_.section == BlankRun::Resources ? file.resources : file.expenditures;
        cut.entries.resize(std::min(cut.entries.size(), run_.before.kept));
        cut.read = run_.before.read;
        cut.repeated = run_.before.repeated;
        cut.end = ListFileSectionRecord::CutShort;
        if (run_.section == BlankRun::Resources) file.expenditures = {};
        run_.section = BlankRun::None;
    }

    // The first entry of each name is kept, and no more names than a full
    // list and one more, which tells that the list is full whatever it held
    // before: every entry after them is one no list would take. Every entry
    // read whole is counted.
    ListFileSectionRecord ReadSection(BlankRun::Section list, int most)
    {
        const bool hasAvailability = list == BlankRun::Resources;
        ListFileSectionRecord section;
        section_ = list;
        before_ = {};
        std::string_view countLine;
        if (!NextLine(countLine) || !CountLineStandsWhole(countLine)) {
            section.end = ListFileSectionRecord::CutShort;
            return section;
        }
        double entries = 0;
        if (!ReadCount(countLine, entries)) {
            section.end = ListFileSectionRecord::Damaged;
            section.line = lineNumber_;
            return section;
        }
        entries = std::min(entries, kMostEntries);
        std::unordered_set<std::string> names;
        for (double read = 0; read < entries; ++read) {
            before_ = {section.entries.size(), section.read, section.repeated};
            if (!NextEntryLines()) {
                section.end = ListFileSectionRecord::CutShort;
                break;
            }
            // Lines of only blanks where an entry begins are no entry (the
            // program writes a number on every number line). Where text
            // follows them the damage is told at the first of them: where the
            // entry should begin, the reading stopped and the entries kept end,
            // the text being maybe far behind a run of blank lines.
            if (std::all_of(entryLines_.begin(), entryLines_.end(), IsBlankLine)) {
                section.end = BlankEntryEndsTheFile() ? ListFileSectionRecord::CutShort : ListFileSectionRecord::Damaged;
                section.line = section.end == ListFileSectionRecord::Damaged ? lineNumber_ - 2 : 0;
                if (section.end == ListFileSectionRecord::Damaged) run_.section = BlankRun::None;
                break;
            }
            // An entry whose last line ends the file without its line end is
            // where the file was cut (" 50 " cut to " 5"), unless it is the
            // last entry the file counts: a whole list may end so.
            const bool lastCounted = !hasAvailability && read + 1 >= entries;
            if (!lines_.LineEnded() && !(lastCounted && LastLineStandsWhole(entryLines_[2]))) {
                section.end = ListFileSectionRecord::CutShort;
                break;
            }
            ListFileEntryRecord entry;
            if (const size_t damaged = ReadEntry(entryLines_, hasAvailability, entry.entry, entry.availabilityRead)) {
                section.end = ListFileSectionRecord::Damaged;
                section.line = lineNumber_ - 3 + damaged;
                break;
            }
            ++section.read;
            if (section.entries.size() > static_cast<size_t>(most)) continue;
            entry.identity = EntryIdentity(std::string_view(entryLines_[0]).substr(0, kNameWidth));
            if (names.insert(entry.identity).second) section.entries.push_back(std::move(entry));
            else ++section.repeated;
        }
        return section;
    }

    // Nothing after the last counted expenditure is read. Blanks, NULs and line
    // ends, however many and however long their lines, and a DOS end-of-file
    // byte (after which nothing is text of the file) are how files end: they
    // are passed over, never held as lines. The 1-based line of anything else,
    // for the warning, else 0. A read that fails there leaves 0, its errno
    // kept by the reader; blanks that go on past what is looked through leave
    // 0 too, the line they began at kept for the warning.
    size_t FirstLineAfterTheLists()
    {
        const FileLineReader::BlankRunRecord after = lines_.PassBlanks();
        if (after.stop == FileLineReader::BlankRunRecord::NotLookedPast) {
            notLookedFrom_ = run_.section != BlankRun::None ? run_.line : lineNumber_ + 1;
            return 0;
        }
        if (after.stop != FileLineReader::BlankRunRecord::Text || after.text == '\x1A') return 0;
        return lineNumber_ + 1 + after.lineEnds;
    }

    FileLineReader lines_;
    size_t lineNumber_ = 0;   // of the line read last, 1-based
    EntryLines entryLines_;
    BlankRun::Section section_ = BlankRun::None;   // the list being read
    SectionCounts before_;                         // what it had read before the entry being read
    BlankRun run_;
    size_t notLookedFrom_ = 0;   // ListFileRecord::endNotLookedAt
};

// Whether the entry read as `identity` is one the list holds already: one of
// the `base` entries it held before, or one this section read.
bool IsListedAlready(const ListSection& section, int base, const std::vector<std::string>& identities,
                     std::string_view identity)
{
    for (int i = 1; i <= base; ++i)
        if (EntryIdentity(section.list[i].Name) == identity) return true;
    return std::find(identities.begin(), identities.end(), identity) != identities.end();
}

// An entry whose name the rule cleaned: its identity as read, and the name it holds.
struct CleanedEntry {
    std::string identity;
    std::string name;
    bool renamed = false;
};

// The names a cleaned entry meets, as IsNameListed compares them: `taken`, by
// the entries held before, the entries read clean, the cleaned ones named so
// far and the task copies the rule leaves as they are; and `waiting`, the
// cleaned names of the entries still to be named, which no new name takes
// either. Sets, so that a list of names that all clean alike costs a look-up
// for each number tried, not a pass over the list.
struct NamesMet {
    std::unordered_set<std::string> taken;
    std::unordered_multiset<std::string> waiting;

    bool IsHeld(const std::string& name) const
    {
        const std::string key = ListedNameKey(name);
        return taken.count(key) != 0 || waiting.count(key) != 0;
    }
};

// The names met before the first cleaned entry of the section is named.
NamesMet NamesBesideCleanedEntries(const ListSection& section, const std::vector<bool>& isCleaned, int16_t edited)
{
    NamesMet names;
    for (int i = 1; i <= section.count; ++i) {
        const std::string key = ListedNameKey(section.list[i].Name);
        if (isCleaned[static_cast<size_t>(i)]) names.waiting.insert(key);
        else names.taken.insert(key);
    }
    names.taken.merge(CleanCopyNames(section.hasAvailability ? EntryKind::Resource : EntryKind::Expenditure, edited));
    return names;
}

// The section's entries whose names the rule cleaned, after the whole section
// was read: one whose cleaned name meets a name taken (above) gets a name of
// its own, in list order. So an entry read clean, and a task copy, keep their
// names wherever they stand.
std::vector<CleanedEntry> NameCleanedEntries(const ListSection& section, int base, const std::vector<std::string>& identities,
                                             int16_t edited)
{
    std::vector<bool> isCleaned(static_cast<size_t>(section.count) + 1, false);
    for (int i = base + 1; i <= section.count; ++i)
        isCleaned[static_cast<size_t>(i)] = HoldsControlCharacter(identities[static_cast<size_t>(i - base - 1)]);
    std::vector<CleanedEntry> cleaned;
    if (std::find(isCleaned.begin(), isCleaned.end(), true) == isCleaned.end()) return cleaned;
    NamesMet names = NamesBesideCleanedEntries(section, isCleaned, edited);
    const auto isHeld = [&names](const std::string& name) { return names.IsHeld(name); };
    for (int i = base + 1; i <= section.count; ++i) {
        if (!isCleaned[static_cast<size_t>(i)]) continue;
        ResourceRecord& entry = section.list[i];
        const std::string key = ListedNameKey(entry.Name);
        names.waiting.erase(names.waiting.find(key));
        const bool meets = names.taken.count(key) != 0;
        if (meets) entry.Name = UniqueListName(entry.Name, 1, isHeld);
        names.taken.insert(ListedNameKey(entry.Name));
        cleaned.push_back({identities[static_cast<size_t>(i - base - 1)], entry.Name, meets});
    }
    return cleaned;
}

void ShowListFullNotice(const ListSection& section)
{
    ShowMessage(std::string(section.noticeLines[0]) + std::to_string(section.max) + "\r\n" + section.noticeLines[1] + "\r\n" +
                    section.noticeLines[2],
                0, "Notice");
}

void NoteAvailability(AvailabilityNotes& notes, const std::string& read, const ResourceRecord& entry)
{
    if (!notes.read.empty()) {
        ++notes.more;
        return;
    }
    notes = {read, entry.Name, entry.Quantity, 0};
}

// Takes one section's entries as read into its list, adding after `base`
// entries. The count is set to the entries taken; the section ends as its
// reading ended.
SectionEnd TakeSection(const ListFileSectionRecord& read, const ListSection& section, int base, ListReading& reading,
                       std::vector<CleanedEntry>& cleaned)
{
    if (section.list.size() < static_cast<size_t>(section.max) + 2) section.list.resize(static_cast<size_t>(section.max) + 2);
    if (base > section.max) base = section.max;
    int accepted = 0;
    bool full = false;
    size_t listed = 0;   // entries not taken, their names listed already
    std::vector<std::string> identities;   // of the entries taken, as read
    for (const ListFileEntryRecord& entry : read.entries) {
        if (full) continue;
        if (IsListedAlready(section, base, identities, entry.identity)) {
            ++listed;
            continue;
        }
        if (base + accepted >= section.max) {
            ShowListFullNotice(section);
            full = true;
            continue;
        }
        section.list[base + accepted + 1] = entry.entry;
        identities.push_back(entry.identity);
        ++accepted;
        if (!entry.availabilityRead.empty()) NoteAvailability(reading.notes, entry.availabilityRead, entry.entry);
    }
    section.count = static_cast<int16_t>(base + accepted);
    cleaned = NameCleanedEntries(section, base, identities, reading.edited);
    return {read.end, read.line, read.read, static_cast<size_t>(accepted), listed + read.repeated != 0, full};
}

// "3 resources", "1 resource", "no resources".
std::string Entries(size_t count, const char* one, const char* many)
{
    if (count == 0) return std::string("no ") + many;
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The words for the entries of one list.
struct ListWords {
    const char* one;
    const char* many;
    const char* list;
};
constexpr ListWords kResourceWords = {"resource", "resources", "resource list"};
constexpr ListWords kExpenditureWords = {"common expenditure", "common expenditures", "common expenditure list"};

// Why the entries of a list read but not added were not.
std::string WhyNotAdded(const SectionEnd& section, const ListWords& words)
{
    const std::string list = std::string("as the ") + words.list;
    const char* names = section.read == 1                   ? "its name"
                        : section.kept == 0                 ? "their names"
                        : section.read - section.kept == 1 ? "the other's name"
                                                            : "the others' names";
    if (section.full && section.named)
        return list + " is full and already holds some of " + (section.kept == 0 ? "their names" : "the others' names");
    if (section.full) return list + " is full";
    return list + " already holds " + names;
}

// How many of a list's entries read were added, and why not the others, as a
// sentence of its own; "" when every one was.
std::string NotAddedText(const SectionEnd& section, const ListWords& words)
{
    if (section.kept >= section.read) return "";
    std::string added;
    if (section.read == 1) added = std::string("The ") + words.one + " was not added";
    else if (section.kept == 0) added = std::string("None of the ") + words.many + " were added";
    else added = std::to_string(section.kept) + " of the " + words.many + (section.kept == 1 ? " was" : " were") + " added";
    return "\r\n" + added + ", " + WhyNotAdded(section, words) + ".";
}

// What the lists hold of a file whose common expenditures were not read: the
// resources read, and how many of them were added where fewer were.
std::string ResourcesOnlyText(const SectionEnd& resources)
{
    if (resources.read == 0) return "No resources and no common expenditures were read from it.";
    return Entries(resources.read, "resource", "resources") + (resources.read == 1 ? " was" : " were") +
           " read from it, and none of its common expenditures." + NotAddedText(resources, kResourceWords);
}

// What the lists hold of a file whose lists were both read, in full or up to a
// cut: the entries read, and how many were added where fewer were (one
// sentence for both lists where neither took any, for one reason).
std::string BothListsText(const SectionEnd& resources, const SectionEnd& expenditures)
{
    std::string text = Capitalized(ListCountsText(resources.read, expenditures.read)) + " were read from it.";
    if (resources.read != 0 && expenditures.read != 0 && resources.kept == 0 && expenditures.kept == 0 &&
        resources.full == expenditures.full && resources.named == expenditures.named && resources.full != resources.named)
        return text + "\r\nNone of them were added, as the lists " + (resources.full ? "are full." : "already hold their names.");
    return text + NotAddedText(resources, kResourceWords) + NotAddedText(expenditures, kExpenditureWords);
}

// The one warning for a file that did not read whole, "" for a whole one: where
// the reading ended or what it passed over, what of the file the lists hold,
// and the first availability brought within the list's range.
std::string WarningForEnd(const std::string& path, const ListFileRecord& read, SectionEnd resources,
                          SectionEnd expenditures, const AvailabilityNotes& notes)
{
    const std::string file = "The resource list file " + path;
    if (read.empty) return file + " is empty.\r\nNo resources and no common expenditures were read from it.";
    std::string warning;
    if (read.endNotLookedAt != 0)
        warning = file + " holds blanks from line " + std::to_string(read.endNotLookedAt) + " on for more than " +
                  std::to_string(kMostBlankBytes / (1024 * 1024)) + " MB: anything after them was not read.\r\n" +
                  (resources.kind == ListFileSectionRecord::Whole ? BothListsText(resources, expenditures)
                                                                  : ResourcesOnlyText(resources));
    else if (resources.kind == ListFileSectionRecord::Damaged)
        warning = file + " is damaged at line " + std::to_string(resources.line) + ".\r\n" + ResourcesOnlyText(resources);
    else if (resources.kind == ListFileSectionRecord::CutShort)
        warning = file + " ends inside its resource list.\r\n" + ResourcesOnlyText(resources);
    else if (expenditures.kind == ListFileSectionRecord::Damaged)
        warning = file + " is damaged at line " + std::to_string(expenditures.line) + ".\r\n" +
                  BothListsText(resources, expenditures);
    else if (expenditures.kind == ListFileSectionRecord::CutShort)
        warning = file + " ends before its common expenditure list is complete.\r\n" + BothListsText(resources, expenditures);
    else if (read.errorAfterLists != 0)
        warning = file + " cannot be read after its last common expenditure: " + std::strerror(read.errorAfterLists) +
                  ".\r\n" + BothListsText(resources, expenditures);
    else if (read.linesNotRead != 0)
        warning = file + " goes on after its last common expenditure: the lines from line " +
                  std::to_string(read.linesNotRead) +
                  " on were not read (its count of common expenditures may be too small).\r\n" +
                  BothListsText(resources, expenditures);
    if (notes.read.empty()) return warning;
    warning += warning.empty() ? file + ":\r\n" : "\r\n";
    return warning + AvailabilityBroughtInText(notes.read, notes.resource, notes.kept, notes.more);
}

// The entries whose names the rule cleaned, for the remap of the tasks that
// follows and for the warning.
void NoteCleanedEntries(const std::vector<CleanedEntry>& resources, const std::vector<CleanedEntry>& expenditures)
{
    for (const CleanedEntry& entry : resources) NoteCleanedName(true, entry.identity, entry.name, entry.renamed);
    for (const CleanedEntry& entry : expenditures) NoteCleanedName(false, entry.identity, entry.name, entry.renamed);
}

// ReadResourceList, with the task copies of subproject `edited` read from the edited set.
std::string ReadLists(const std::string& path, const ListFileRecord& file, int16_t append, int16_t edited)
{
    // Names cleaned before are of lists this read replaces; the renames told
    // are those of the lists it leaves.
    if (!append) ResetEntryNames();
    if (file.reading.outcome != BoundedReadRecord::Read) {
        // A missing list file leaves empty lists when replacing; a name that is
        // no file of lists (a FIFO, a device) is said so, and read as missing,
        // and so is a file with a line far too long for one, in the warning.
        if (file.notRegular) ShowMessage(std::string(kCannotOpenFileText) + "\r\n" + path, 0, "Error");
        if (!append) g_ResourceCount = g_ExpenditureCount = 0;
        if (file.reading.outcome == BoundedReadRecord::NotRead) return "";
        return "The resource list file " + path + " is too large to be one.\r\n" +
               OutOfBoundsText(file.reading, kListLineBound) + "\r\n" + ResourcesOnlyText({});
    }
    ListReading reading{{}, edited};
    std::vector<CleanedEntry> cleanedResources, cleanedExpenditures;
    const SectionEnd resources =
        TakeSection(file.resources, ResourceSection(), append ? g_ResourceCount : 0, reading, cleanedResources);
    // Each list keeps the entries read whole before its cut or damage. The
    // lines after a resource list that did not read whole are none of the
    // file's expenditures: replacing leaves none, appending the list as it was.
    SectionEnd expenditures;
    if (resources.kind == ListFileSectionRecord::Whole)
        expenditures =
            TakeSection(file.expenditures, ExpenditureSection(), append ? g_ExpenditureCount : 0, reading, cleanedExpenditures);
    else if (!append)
        g_ExpenditureCount = 0;
    NoteCleanedEntries(cleanedResources, cleanedExpenditures);
    return WarningForEnd(path, file, resources, expenditures, reading.notes);
}

}  // namespace

ListFileRecord ReadListFile(const std::string& path)
{
    ListFileRecord file;
    const int fd = OpenFileToRead(path, &file.notRegular);
    if (fd < 0) file.reading.error = errno;
    if (fd >= 0) {
        file.stamp = FileStampOfOpenFile(fd);
        ListFileReading(fd).ReadInto(file);
        ::close(fd);
    }
    if (file.reading.outcome == BoundedReadRecord::NotRead) file.stamp = FileStampOf(path);
    return file;
}

std::string UnreadListText(const std::string& path, const ListFileRecord& file)
{
    if (file.reading.outcome != BoundedReadRecord::NotRead || !IsUnreadableFile(file.reading.error, file.notRegular))
        return "";
    return "The resource list file " + path + " cannot be read: " + std::strerror(file.reading.error) + ".";
}

std::string NotRegularListText(const std::string& path, const ListFileRecord& file)
{
    if (!file.notRegular) return "";
    const std::string through = FileThroughLinks(path);
    if (through.empty() || through == path) return "The resource list file " + NotRegularFileText(path) + ".";
    return "The resource list file " + path + " leads to " + through + ", and " + NotRegularFileText(through) + ".";
}

std::string ReadResourceList(const std::string& path, const ListFileRecord& file, int16_t append)
{
    return ReadLists(path, file, append, 0);
}

namespace {

// LoadResourceFile; `asks`: the caller asks before it replaces a file not read
// whole, which the warning then says.
bool LoadListFile(const std::string& path, int16_t append, bool asks, std::string& notReadWhole, FileStampRecord& stamp)
{
    const ListFileRecord file = ReadListFile(path);
    stamp = file.stamp;
    if (const std::string unread = UnreadListText(path, file); !unread.empty()) {
        notReadWhole = unread;
        ShowMessage(unread + "\r\nThe lists are unchanged.", 0, "Error");
        return false;
    }
    const std::string cutShort = ReadLists(path, file, append, g_CurrentSubproject);
    notReadWhole = IsListReadWhole(file) ? "" : cutShort;
    if (asks && !notReadWhole.empty()) ShowMessage(cutShort + "\r\nThe program asks before it replaces that file.", 0, "Warning");
    else if (!cutShort.empty()) ShowMessage(cutShort, 0, "Warning");
    TellRenamedEntries();
    return true;
}

}  // namespace

bool LoadResourceFile(const std::string& path, int16_t append, std::string& notReadWhole, FileStampRecord& stamp)
{
    return LoadListFile(path, append, true, notReadWhole, stamp);
}

bool LoadResourceFile(const std::string& path, int16_t append)
{
    std::string notReadWhole;
    FileStampRecord stamp;
    return LoadListFile(path, append, false, notReadWhole, stamp);
}

std::string ResourceFileText()
{
    std::string out;
    AppendSection(out, ResourceSection());
    AppendSection(out, ExpenditureSection());
    return out;
}

std::string WriteResourceFile(const std::string& path, FileOwner owner)
{
    return ReplaceFileContents(path, ResourceFileText(), owner);
}

std::string ListCountsText(size_t resources, size_t expenditures)
{
    return Entries(resources, "resource", "resources") + " and " +
           Entries(expenditures, "common expenditure", "common expenditures");
}

std::string AvailabilityBroughtInText(const std::string& read, const std::string& resource, float kept, size_t others)
{
    std::string text = "The availability \"" + read + "\" of the resource \"" + resource + "\" was read as " +
                       AvailabilityText(kept) + ".";
    if (others == 0) return text;
    return text + (others == 1 ? "\r\nThe availability of " : "\r\nThe availabilities of ") +
           Entries(others, "other resource", "other resources") + (others == 1 ? " was" : " were") +
           " brought within 0 to 1000 as well.";
}

bool HoldsControlCharacter(std::string_view name) { return std::any_of(name.begin(), name.end(), IsControlCharacter); }

std::string ListEntryName(std::string_view name)
{
    std::string out(name);
    std::replace_if(out.begin(), out.end(), IsControlCharacter, ' ');
    return out;
}

float ListAvailability(double availability)
{
    if (std::isnan(availability)) return 0.0f;
    if (availability == 0) return 0.0f;   // -0 too
    if (availability < 0) return 1.0f;
    const auto within = static_cast<float>(std::min(availability, kMostAvailability));
    // The figure its written text reads back as: one step, since that text
    // reads back as itself.
    const std::string text = AvailabilityText(within);
    return static_cast<float>(NumberValue(text));
}

std::string CannotSaveListText(const std::string& reason)
{
    const bool namesFile = SaysNotRegularFile(reason) || SaysFileInTheWay(reason) || SaysOwnFile(reason);
    return kCannotSaveListText + (namesFile ? "\r\n" + reason + "." : std::string());
}

void SaveResourceFile(const std::string& path, FileOwner owner)
{
    // The program's own caption stays; below it the file and the system's reason.
    if (const std::string reason = WriteResourceFile(path, owner); !reason.empty())
        ShowMessage(std::string(kCannotSaveListText) + "\r\n" + UnwrittenFileText("resource list", path, reason), 0,
                    "Error");
}

bool IsListReadWhole(const ListFileRecord& file)
{
    if (file.reading.outcome != BoundedReadRecord::Read) return !file.stamp.exists;
    return file.resources.end != ListFileSectionRecord::Damaged &&
           file.expenditures.end != ListFileSectionRecord::Damaged && file.linesNotRead == 0 &&
           file.errorAfterLists == 0 && file.endNotLookedAt == 0;
}

}  // namespace tw
