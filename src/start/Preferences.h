// The preferences file pelgor.prf in the program folder: exactly 90 lines, each a
// 10-character key and a value from column 11, CR LF line ends, read by position
// (the keys only document the lines). SavePreferences rewrites it whole from the
// options (app/Options.h) after every option change and at exit; LoadPreferences
// sets the option defaults and reads it back once at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The longest value a line of the file holds, its key not counted: every typed
// text an option keeps (a header or footer line, a label, a font name) fits
// whole, and a longer one is cut there as it is written. A longer line is no
// line the program writes: the file is damaged there.
constexpr size_t kLongestPreferenceValue = 4096;

extern int16_t g_PreferencesLoading;   // -1 while LoadPreferences runs: SavePreferences then writes nothing
extern std::string g_PreferencesWrittenPath;   // the file SavePreferences last wrote, "" before the first write
extern std::string g_PreferencesWrittenText;   // what it wrote there
extern int16_t g_PreferencesWriteFailed;       // -1 after a failed write was reported, until one succeeds
// Why LoadPreferences could not read the file it found there (an opening or a
// read that failed, a line far too long among its first 90), as the first
// sentence of the warning it gave, naming the file; "" when it read the file
// whole or found none, and once the user let a save replace it. While it
// holds, the first save of the run asks before it writes over that file, so
// that a passing read error or a damaged line never costs the user the options
// kept in it without a word. Read with the options, it lasts the run as they do:
// InitializeGlobals, which runs again after LoadPreferences at start-up,
// leaves it; LoadPreferences sets it anew.
extern std::string g_PreferencesFileProblem;
// -1 once the user kept that file (No to the save's question): SavePreferences
// then writes nothing and asks nothing for the rest of the run. Lasts the run
// as g_PreferencesFileProblem does.
extern int16_t g_PreferencesFileKept;

// Writes a temporary file beside pelgor.prf and renames it over the old one, so a
// failed write keeps the last good copy. A failure never ends the program; the
// first of a run of failures says "Error", naming the file. Over a file this run
// could not read (g_PreferencesFileProblem) the first save asks, titled "Save
// Options", whether to replace it: Yes lets this save and every later one
// write, No keeps the file and writes nothing for the rest of the run. A value
// longer than kLongestPreferenceValue is cut there, so that the file written
// always reads whole.
void SavePreferences();
// SavePreferences only when the file's text would change: redraws that change no
// setting write nothing.
void SavePreferencesIfChanged();
void ResetPreferencesState();
// Defaults first, then the file's first 90 lines by position, nothing after
// them read; a missing file keeps the defaults, and a value that cannot be
// converted keeps its default. A file that stands but cannot be opened or read,
// or that is damaged (one of those lines longer than its key and the longest
// value, never read whole), keeps the defaults for every option, those on the
// lines before the damage too, and the user is told at once, with the system's
// reason or the damaged line, that a save of the options asks before it
// replaces that file. Ends by placing the Timeline, main and project list
// windows. A temporary file of a write cut short is removed first.
void LoadPreferences();
// LoadPreferences from the file's bytes in memory, telling nothing.
void LoadPreferencesFromText(std::string_view text);
// The file's text for the options as they stand, as SavePreferences writes it.
std::string PreferencesFileText();

}  // namespace tw
