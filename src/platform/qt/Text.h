// The one place where stored texts (Windows-1252 bytes) meet Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>

namespace tw {

QString ToQString(const std::string& windows1252);
// Characters outside Windows-1252 become "?".
std::string FromQString(const QString& text);

}  // namespace tw
