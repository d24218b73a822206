// The calendar file calvb4.dat in the program folder: the working calendar between
// runs (the program's, not a project's). Owns g_CalendarFileProblem and
// g_CalendarKeptText. Entry points: SaveCalendarFile, LoadCalendarFile.
//
// A CR LF text file of four sections in a fixed order, read by position: the seven
// weekdays with their flags and shifts ("--- Weekends -------V02"), the holidays,
// the custom days with their shifts, and the standard day. Keyed lines carry a
// 10-character key and the value from column 11. A first line without a capital
// "V" marks the older layout: seven weekday lines, one skipped line, the holidays.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Writes the whole calendar; the old file stays until the new one is complete.
// A failure is shown titled "Error". Over a file this run could not read (see
// g_CalendarFileProblem) the user is asked first; where no file is written,
// the calendar in use stays so for the run (g_CalendarKeptText).
void SaveCalendarFile();
// Reads the file into the tables that the caller has reset to their defaults,
// a line at a time and no further than its standard day, however long the file.
// A missing file leaves them; a damaged one gives what could be read, made
// valid. A file that cannot be read, holds a line far longer than any
// calendar line, or no section head within 16 MB where one should begin,
// gives the standard calendar, and a warning titled "Warning" says so and
// that a save asks before it replaces the file. While g_CalendarKeptText
// holds a calendar, that calendar is read instead of the file.
void LoadCalendarFile();

// Why the file could not be read, as the first sentence of the warning last
// shown; "" once a reading reads it or finds none there, or a save writes it.
// The same failure is told once, not at each of the readings that start-up
// and every opening of the calendar window make. Like the calendar tables it
// outlives InitializeGlobals, which start-up runs twice: each reading of the
// file sets it.
extern std::string g_CalendarFileProblem;
// The text of the calendar in use that a save did not write (the user kept an
// unread file, or the write failed); "" when the file holds the calendar in
// use. The readings that would go back to the file (the window's opening and
// Cancel, a new project) take it instead, so that the calendar stays in use
// until the program ends or a save writes it. Outlives InitializeGlobals.
extern std::string g_CalendarKeptText;

// The file's text for the tables as they stand, as SaveCalendarFile writes it.
std::string CalendarFileText();
// What LoadCalendarFile does with the file's bytes, from bytes in memory,
// telling nothing.
void ReadCalendarText(std::string_view bytes);

}  // namespace tw
