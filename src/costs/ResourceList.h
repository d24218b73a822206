// The project-wide resource list and common expenditure list, and their list
// file (.rsc). Entry points: LoadResourceFile, SaveResourceFile.
#pragma once

#include "platform/TextFiles.h"
#include "store/Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

extern std::vector<ResourceRecord> g_Resources;            // 0..101, used 1..g_ResourceCount
extern std::vector<ResourceRecord> g_CommonExpenditures;   // 0..101, used 1..g_ExpenditureCount
extern int16_t g_ResourceCount, g_ExpenditureCount;
extern int g_MaxResources, g_MaxExpenditures, g_MaxResourcesPerTask, g_MaxExpendituresPerTask;   // 100 each

// append -1 adds the file's entries to the lists, 0 replaces them. A file cut
// short or damaged gives the entries it holds in full before the first line
// missing or not read: an entry counts only when its three lines stand before
// the cut, the last with its line end (blank lines and NULs that end the file,
// however many, are where it was cut, and lines of only blanks where an entry
// begins are never an entry of blank name); lines after its last counted
// expenditure are not read, and an availability no entry may have is brought
// within the list's range. Each is told in one warning titled "Warning", with
// the entries read and, where fewer were added, how many and why. A
// name that the rule below cleans into the name of another entry, or of a
// task copy of its kind that the rule leaves as it is, gets a name of its own,
// told in a warning of its own (TellRenamedEntries).
// A file that stands but cannot be read (a permission refused, a read that
// failed) changes nothing: said in a message titled "Error", and false.
bool LoadResourceFile(const std::string& path, int16_t append);
// The same, telling of a file that stands but was not read whole (it cannot
// be read, or IsListReadWhole is false of it) what was said of it in
// `notReadWhole` ("" for a file read whole or none there), and the file read
// in `stamp`: for a caller that keeps it from being written over unasked.
bool LoadResourceFile(const std::string& path, int16_t append, std::string& notReadWhole, FileStampRecord& stamp);
// One entry of a list file as read, before a list takes it.
struct ListFileEntryRecord {
    ResourceRecord entry;
    std::string identity;           // of its name as the file gives it (EntryIdentity)
    std::string availabilityRead;   // the availability as the file gives it, where the list cannot hold it so
};
// One section of a list file as read: the first entry of each name, and no
// more names than a list can take (later ones could never enter it), so that
// a file of any length costs no more memory than a full list.
struct ListFileSectionRecord {
    enum End { Whole, CutShort, Damaged } end = Whole;
    size_t line = 0;   // Damaged: the 1-based line that does not read
    std::vector<ListFileEntryRecord> entries;
    size_t read = 0;       // the entries read whole, each counted (`entries` holds fewer where names repeat or pass a full list)
    size_t repeated = 0;   // of those within a full list and one more, the ones whose name an entry before them has
};
// A list file as it stood at one moment, read through once, for a reader that
// must take it together with the project file it was saved with.
struct ListFileRecord {
    BoundedReadRecord reading;   // Read, else missing or unreadable, or refused at a line too long
    bool notRegular = false;     // the name is no regular file (a FIFO, a device)
    FileStampRecord stamp;       // the very file read, or what stands at its name when none was
    bool empty = false;          // the file holds no line
    ListFileSectionRecord resources, expenditures;   // the expenditures only behind a whole resource section
    size_t linesNotRead = 0;     // behind whole lists: the 1-based line from which on they hold more, else 0
    int errorAfterLists = 0;     // behind whole lists: errno of a read that failed after them, else 0
    // The 1-based line from which on the file holds more blanks than the
    // reading looks through: anything after them was not looked at, so the
    // file was not read whole; else 0.
    size_t endNotLookedAt = 0;
};
ListFileRecord ReadListFile(const std::string& path);
// Why a list file that stands could not be read: "The resource list file
// <path> cannot be read: <the system's reason>." ("" when it was read, or when
// no file stands at the name, or one that is no regular file does: see
// NotRegularListText). Such a file is never read as an empty list, which the
// next save would write over it.
std::string UnreadListText(const std::string& path, const ListFileRecord& file);
// What stands at the name of a list file whose reading found no regular file
// there, in the words a save uses of it (NotRegularFileText): "The resource
// list file <path> is a folder, not a regular file.", or for a link "The
// resource list file <path> leads to <file>, and <file> is a FIFO (named
// pipe), not a regular file." ("" for any other reading). An
// open that took such a name for a missing list would show the project with
// lists that are not its own.
std::string NotRegularListText(const std::string& path, const ListFileRecord& file);
// What LoadResourceFile does with a list file read before, returning its
// warning ("" for a whole file) instead of showing it, and keeping the renamed
// entries for the caller to tell; path is its name in messages. A file that
// could not be read (UnreadListText) is read as a missing one: the caller
// refuses it first. Every subproject's copies are read from the store, as a
// project file read leaves them.
std::string ReadResourceList(const std::string& path, const ListFileRecord& file, int16_t append);
// Reports a failure in a message box titled "Error": kCannotSaveListText,
// then the file and the system's reason as every writer of a file says them
// (UnwrittenFileText). A list the user named elsewhere than the open project's
// own (FileOwner::User) is never written over that project's file or list.
void SaveResourceFile(const std::string& path, FileOwner owner = FileOwner::Program);
inline constexpr const char* kCannotSaveListText = "Cannot Save to File\r\nFile May Be Open of Invalid Filename.";
// kCannotSaveListText for a write of the open project's own list (its pair
// with the project file) that failed with `reason`, and on a line of
// its own the reason where it names the file that stopped the write (no
// regular file at the name, a file in the way at its temporary name, or the
// open project's own file or list).
std::string CannotSaveListText(const std::string& reason);
// Writes both lists to the file, replacing it safely; "" when done, else why not.
// Shows nothing: for callers that report on their own.
std::string WriteResourceFile(const std::string& path, FileOwner owner = FileOwner::Program);
// The file's text as WriteResourceFile writes it.
std::string ResourceFileText();

// The one rule for what enters either list, wherever it comes from (the
// dialogs, task copies the remap takes in, imports, the list file): a name
// holds no control character but the tab, each other one becoming a blank;
// an availability lies within 0..1000 (below 0 it is 1, as the dialogs make
// a typed one; no number at all is 0) and is the figure the list file gives
// back for it. So the list file writes whatever the lists hold, and reads it
// back whole.
std::string ListEntryName(std::string_view name);
// The words of every reader that brings an availability within the list's
// range: "The availability "1001" of the resource "Rigger" was read as 1000.",
// then how many other resources' availabilities were brought in as well.
std::string AvailabilityBroughtInText(const std::string& read, const std::string& resource, float kept, size_t others);
// "3 resources and 1 common expenditure", "no resources and no common
// expenditures": the counts of both lists, as every message about a list file
// words them.
std::string ListCountsText(size_t resources, size_t expenditures);
// Whether the rule changes this name.
bool HoldsControlCharacter(std::string_view name);
float ListAvailability(double availability);

// How the list file reads a number, for other readers that must read one as it
// does: the length of the number at the start of text (a sign, digits with at
// most one point, an exponent: "5e1" is 50), 0 when it starts with none; and
// the value of a text NumberLength accepts whole, infinite beyond a double (0
// below the smallest one) so that a range check brings it in.
size_t NumberLength(std::string_view text);
double NumberValue(std::string_view number);

// Whether the file holds nothing the program did not read: its lists read to
// their end or cut short (nothing but blanks after the cut), with nothing
// after them, or no file at the name. A damaged line, a line past the bound,
// text or a read error after the lists, or an end not looked at, leave lines
// that only the file holds, which a write of the lists in use would lose.
bool IsListReadWhole(const ListFileRecord& file);

}  // namespace tw
