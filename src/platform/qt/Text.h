// The one place where stored texts (Windows-1252 bytes) meet Qt's Unicode strings,
// and where file names cross between the windows and the program
// (platform/FileSystemNames.h).
#pragma once

#include <QString>
#include <string>

namespace tw {

// A text as it shows, a file name held in it in any script.
QString ToQString(const std::string& windows1252);
// Characters outside Windows-1252 become "?".
std::string FromQString(const QString& text);
// The name the program holds for a file name Qt gives (a file dialog's
// answer): its UTF-8 bytes on disk, every character kept.
std::string NameFromQString(const QString& name);
// A name the program holds as Qt's file functions take it.
QString NameToQString(const std::string& name);

}  // namespace tw
