// The calendar file calvb4.dat in the program folder: the working calendar between
// runs (the program's, not a project's). Owns g_CalendarFileWarning. Entry
// points: SaveCalendarFile, LoadCalendarFile.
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
// A failure is shown titled "Error".
void SaveCalendarFile();
// Reads the file into the tables that the caller has reset to their defaults,
// a line at a time and no further than its standard day, however long the file.
// A missing file leaves them; a damaged one gives what could be read, made
// valid. A file that cannot be read, holds a line far longer than any
// calendar line, or no section head within 16 MB where one should begin,
// gives the standard calendar, and a warning titled "Warning"
// says so and that the next save replaces the file (see g_CalendarFileWarning).
void LoadCalendarFile();

// The warning last shown of the calendar file; "" once a reading reads it or
// finds none there. The same failure is told once, not at each of the readings
// that start-up and every opening of the calendar window make. Like the
// calendar tables it outlives InitializeGlobals, which start-up runs twice:
// each reading of the file sets it.
extern std::string g_CalendarFileWarning;

// The file's text for the tables as they stand, as SaveCalendarFile writes it.
std::string CalendarFileText();
// What LoadCalendarFile does with the file's bytes, from bytes in memory,
// telling nothing.
void ReadCalendarText(std::string_view bytes);

}  // namespace tw
