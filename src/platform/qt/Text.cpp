/*
 * Converts between the program's Windows-1252 byte strings and QString, one character per byte,
 * and passes file names between Qt and the program as UTF-8 through NameFromDisk and DiskName.
 */
#include "platform/qt/Text.h"

#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"

namespace tw {

QString ToQString(const std::string& windows1252)
{
    // A text holding kept name bytes is shown by the code points ShownCodePoints gives, not byte
    // by byte.
    if (HoldsKeptNameBytes(windows1252)) {
        const std::u32string shown = ShownCodePoints(windows1252);
        return QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size()));
    }
    QString out;
    out.reserve(static_cast<qsizetype>(windows1252.size()));
    for (unsigned char c : windows1252) out.append(QChar(static_cast<char16_t>(CodePointOfByte(c))));
    return out;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Each UTF-16 unit is looked up alone, one byte per unit, so a surrogate pair yields two
    // bytes.
    for (QChar ch : text) {
        char byte = '?';   // stays for a character the set lacks
        ByteOfCodePoint(ch.unicode(), byte);
        out += byte;
    }
    return out;
}

std::string NameFromQString(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    return NameFromDisk(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString NameToQString(const std::string& name)
{
    const std::string bytes = DiskName(name);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace tw
