// The calendar file calvb4.dat in the program folder: the working calendar between
// runs (the program's, not a project's). Entry points: SaveCalendarFile,
// LoadCalendarFile.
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
// Reads the file into the tables that the caller has reset to their defaults. A
// missing file leaves them; a damaged one gives what could be read, made valid.
void LoadCalendarFile();

// The file's text for the tables as they stand, as SaveCalendarFile writes it.
std::string CalendarFileText();
// What LoadCalendarFile does with the file's bytes, from bytes in memory.
void ReadCalendarText(std::string_view bytes);

}  // namespace tw
