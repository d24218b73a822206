#include "platform/qt/Text.h"

#include "platform/Windows1252.h"

namespace tw {

QString ToQString(const std::string& windows1252)
{
    QString out;
    out.reserve(static_cast<qsizetype>(windows1252.size()));
    for (unsigned char c : windows1252) out.append(QChar(static_cast<char16_t>(CodePointOfByte(c))));
    return out;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char byte = '?';   // stays for a character the set lacks
        ByteOfCodePoint(ch.unicode(), byte);
        out += byte;
    }
    return out;
}

}  // namespace tw
