/*
 * Converts between Windows-1252 bytes and Unicode code points, and between code points and UTF-8.
 * CodePointOfByte and ByteOfCodePoint share the 32-entry table for bytes 0x80..0x9F; every other
 * byte is its own code point. Utf8MarkedToWindows1252 strips the mark, decodes each sequence with
 * DecodeUtf8 and maps it back to a byte with ByteOfCodePoint.
 */
#include "platform/Windows1252.h"

namespace tw {

namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

size_t DecodeUtf8(std::string_view text, size_t at, char32_t& codePoint)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The length comes from the lead byte's high bits, e.g. 0xC3 & 0xE0 is 0xC0, so 2;
    // continuation bytes 0x80..0xBF and bytes 0xF8..0xFF give 0.
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                          : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The mask keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4. For C3
    // A9: 0xC3 & 0x1F is 0x03, then (0x03 << 6) | 0x29 is 0xE9.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + k) & 0x3F);
    }
    // The smallest code point each length may carry; anything below is an overlong form, e.g. C0
    // 80 decodes to 0, which is under 0x80 and is rejected.
    constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    // The range picks 1 to 4 bytes, e.g. 0x20AC is under 0x10000 and gives E2 82 AC.
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

char32_t CodePointOfByte(unsigned char byte)
{
    // The table's 0 entries fall through, so the five unassigned bytes map to themselves.
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) return kHighControls[byte - 0x80];
    return byte;
}

bool ByteOfCodePoint(char32_t codePoint, char& byte)
{
    // ASCII and 0xA0..0xFF are the ranges where byte and code point are equal.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<char>(codePoint);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    // Checked after the table, this makes the five unassigned bytes round-trip through
    // CodePointOfByte.
    if (codePoint >= 0x80 && codePoint <= 0x9F) {
        byte = static_cast<char>(codePoint);
        return true;
    }
    return false;
}

std::string_view Utf8MarkedToWindows1252(std::string_view text, std::string& storage)
{
    // Without the mark, storage is untouched and the returned view points into text itself.
    if (text.substr(0, kUtf8Mark.size()) != kUtf8Mark) return text;
    std::string& out = storage;
    out.clear();
    out.reserve(text.size());
    for (size_t at = kUtf8Mark.size(); at < text.size();) {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(text, at, codePoint);
        // An invalid byte is copied as it is and only one byte is skipped, so decoding resumes at
        // the next byte.
        if (length == 0) {
            out += text[at++];
            continue;
        }
        char byte = '?';   // stays for a character the set lacks
        ByteOfCodePoint(codePoint, byte);
        out += byte;
        at += length;
    }
    // The view points into storage, so it stays valid only while storage is unchanged.
    return out;
}

}  // namespace tw
