// Where file names cross between the program and the file system. The program
// holds a name as it holds every text, in Windows-1252, so that it shows in every
// message, caption and list as it stands; the file system holds it as bytes, UTF-8
// on this system, in any script. Each character of a name that the set holds is
// its Windows-1252 byte; every other byte of the name on disk (a letter the set
// lacks, a control character, U+0080..U+009F, a byte of a name that is no valid
// UTF-8) is kept whole as kNameByteMark followed by that byte. Both ways are
// exact: a name goes to disk and comes back byte for byte, and two names the
// program tells apart are two files. A control character of a name shows as a
// visible mark, so that no two names look alike. A name holding a NUL byte
// names no file: no system call ever gets it, nor the name cut short there.
// Entry points: DiskName, NameBytes, NameFromDisk, NameAsText, ShownCodePoints,
// HoldsNulByte.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Marks a byte of a name on disk kept as it is (a byte the set leaves unassigned,
// so no text of the program's holds it before a byte above 127 or a control byte).
inline constexpr char kNameByteMark = '\x81';

// The bytes on disk of a name the program holds: what every system call gets.
// "" for a name holding a NUL byte, which every system call refuses as naming
// nothing there: never the name cut at the NUL, which may be another file.
std::string DiskName(std::string_view name);
// The bytes on disk of a name, a NUL byte too: what a file of the program keeps
// of a name (the recent list, a save's record), to be read back as it was.
// Never for a system call: DiskName.
std::string NameBytes(std::string_view name);
// The name the program holds for bytes the system gave (a directory entry, a
// link's target, the folder the program runs in, the command line) or a file
// of the program's kept (NameBytes).
std::string NameFromDisk(std::string_view bytes);
// A name written into a text the program's files hold (a report's heading, an
// MPX field): Windows-1252 only, "?" for each character the set lacks and for
// each control character.
std::string NameAsText(std::string_view name);
// The characters a text shows: its Windows-1252 bytes, and each run of kept
// bytes of a name read as UTF-8 (a byte no UTF-8 sequence holds shows as the
// Windows-1252 character of that byte, as names written by older versions
// were). A control character of a name (C0, DEL, U+0080..U+009F) shows as a
// visible mark of its own that every installed font draws: a nabla and its
// number in two hexadecimal digits ("a∇09b" for "a<TAB>b"). The text's own
// line breaks stay line breaks.
std::u32string ShownCodePoints(std::string_view text);
// Whether a text holds a kept byte of a name: only those need ShownCodePoints.
bool HoldsKeptNameBytes(std::string_view text);
// Whether a name holds a NUL byte, which no file name can hold: such a name
// names no file, and a command refuses it (NulByteRefusal).
bool HoldsNulByte(std::string_view name);
// Why a name holding a NUL byte is refused, naming it, without a full stop:
// "<name> names no file: a file name cannot hold a NUL byte".
std::string NulByteRefusal(const std::string& name);
// The name on disk where only an older form of the name stands: a name that the
// program once wrote as its Windows-1252 bytes (no valid UTF-8), where nothing
// stands at the name as UTF-8. Each folder along the path is taken the same way.
// The name as given where nothing of the kind stands.
std::string ExistingNameOrOlderForm(const std::string& name);

}  // namespace tw
