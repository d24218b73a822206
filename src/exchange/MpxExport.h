// Writing the edited subproject as an MPX 4.0 file: the settings records, the
// working week as the base calendar "Standard", the resource and expenditure
// lists, and every task with its predecessors and assignments.
// Entry points: ExportMpx, MpxText, FindMpxResourceNumber.
#pragma once

#include "app/FileNames.h"

#include <cstdint>
#include <string>

namespace tw {

// Writes folder + name + ".mpx" afresh; false only when the file cannot be written.
bool ExportMpx(FileSpecRecord& file);
// The whole file text of the edited subproject (CR LF line ends).
std::string MpxText();
// The MPX number of a resource (kind other than "expenditure") or common
// expenditure by its name, blanks around it and capitals not counting:
// resources 1..g_ResourceCount, expenditures after them; 0 when none has it.
int16_t FindMpxResourceNumber(const std::string& name, const std::string& kind);

// A field of a delimited line as the readers take it back: control characters
// are dropped, a double quote becomes a single one, and a field holding the
// delimiter is quoted.
std::string QuotedField(const std::string& text, char delimiter);
// The clock time of a working slot as "08:00 AM"; where the slot has no clock
// time (a day without work, a slot past the day's end) the day's first start or
// last end, and the standard day's on a day without work.
std::string SafeTimeText(int16_t slot, double date, bool asEnd, bool zeroDuration);

}  // namespace tw
