#include "platform/qt/Text.h"

namespace tw {

namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which map to the C1 control of the same number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QString ToQString(const std::string& windows1252)
{
    QString out;
    out.reserve(static_cast<qsizetype>(windows1252.size()));
    for (unsigned char c : windows1252) {
        if (c >= 0x80 && c <= 0x9F && kHighControls[c - 0x80] != 0) out.append(QChar(kHighControls[c - 0x80]));
        else out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (kHighControls[i] == u && u != 0) mapped = static_cast<char>(0x80 + i);
        }
        if (u >= 0x80 && u <= 0x9F) mapped = static_cast<char>(u);
        out += mapped;
    }
    return out;
}

}  // namespace tw
