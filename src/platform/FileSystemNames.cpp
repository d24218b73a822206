#include "platform/FileSystemNames.h"

#include "platform/Windows1252.h"

#include <sys/stat.h>

namespace tw {

namespace {

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A control character: C0, DEL and the C1 controls U+0080..U+009F.
bool IsControlCharacter(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

// ASCII without control bytes: a name of such bytes is held as it is.
bool IsPrintableAscii(std::string_view text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || IsControlByte(byte)) return false;
    }
    return true;
}

// A kept byte of a name at text[at]: the mark and a byte above 127 or a
// control byte.
bool IsKeptByteAt(std::string_view text, size_t at)
{
    if (text[at] != kNameByteMark || at + 1 >= text.size()) return false;
    const auto byte = static_cast<unsigned char>(text[at + 1]);
    return byte >= 0x80 || IsControlByte(byte);
}

// Calls take(codePoint, kept) for each character of a text: a byte not kept is
// the Windows-1252 character of that byte; a run of kept bytes is one piece of
// the name on disk (a letter's bytes are always kept together), each valid
// UTF-8 sequence in it its character, any other byte the Windows-1252
// character of that byte.
template <typename Take>
void ForEachCharacter(std::string_view text, Take take)
{
    for (size_t at = 0; at < text.size();) {
        if (!IsKeptByteAt(text, at)) {
            take(CodePointOfByte(static_cast<unsigned char>(text[at++])), false);
            continue;
        }
        std::string run;
        for (; at < text.size() && IsKeptByteAt(text, at); at += 2) run += text[at + 1];
        for (size_t k = 0; k < run.size();) {
            char32_t codePoint = 0;
            const size_t length = DecodeUtf8(run, k, codePoint);
            take(length == 0 ? CodePointOfByte(static_cast<unsigned char>(run[k])) : codePoint, true);
            k += length == 0 ? 1 : length;
        }
    }
}

// The visible mark of a control character of a name: kControlMark and the
// character's number in two hexadecimal digits ("∇09" for a TAB, "∇80" for
// U+0080). The control pictures (U+2400..U+2421) would say more, but no face of
// the fonts the program installs (DejaVu) draws them: every one would show as
// the same box. The nabla (U+2207) and the digits are drawn by every DejaVu
// face, and the nabla is no character of Windows-1252, so no plain text shows
// as a mark; nor is it a letter or a bracket.
constexpr char32_t kControlMark = U'\u2207';

void AppendVisibleMark(std::u32string& out, char32_t control)
{
    constexpr char32_t kHexDigits[] = U"0123456789ABCDEF";
    out += kControlMark;
    out += kHexDigits[control >> 4];
    out += kHexDigits[control & 0xF];
}

bool IsValidUtf8(std::string_view bytes)
{
    char32_t codePoint = 0;
    for (size_t at = 0, length; at < bytes.size(); at += length)
        if ((length = DecodeUtf8(bytes, at, codePoint)) == 0) return false;
    return true;
}

bool Stands(const std::string& bytes)
{
    struct stat st{};
    return ::lstat(bytes.c_str(), &st) == 0;
}

// The byte a character of a name is held as: only a byte that is that
// character again, and no control character, which is kept so that it shows
// as a mark. U+0080..U+009F are no character of the set (0x80 is the euro
// sign, 0x92 a quote; the five bytes it leaves unassigned are no character),
// and the mark's own byte is never a character of a name.
bool HeldByteOf(char32_t codePoint, char& byte)
{
    return !IsControlCharacter(codePoint) && ByteOfCodePoint(codePoint, byte) &&
           CodePointOfByte(static_cast<unsigned char>(byte)) == codePoint && byte != kNameByteMark;
}

}  // namespace

std::string NameBytes(std::string_view name)
{
    if (IsAscii(name)) return std::string(name);
    std::string out;
    out.reserve(name.size() * 2);
    for (size_t at = 0; at < name.size(); ++at) {
        if (IsKeptByteAt(name, at)) out += name[++at];
        else AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(name[at])));
    }
    return out;
}

std::string DiskName(std::string_view name) { return HoldsNulByte(name) ? std::string() : NameBytes(name); }

std::string NameFromDisk(std::string_view bytes)
{
    if (IsPrintableAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        size_t length = DecodeUtf8(bytes, at, codePoint);
        char byte = 0;
        if (length != 0 && HeldByteOf(codePoint, byte)) {
            out += byte;
        } else {
            if (length == 0) length = 1;
            for (size_t k = 0; k < length; ++k) {
                out += kNameByteMark;
                out += bytes[at + k];
            }
        }
        at += length;
    }
    return out;
}

std::string NameAsText(std::string_view name)
{
    if (IsPrintableAscii(name)) return std::string(name);
    std::string out;
    ForEachCharacter(name, [&out](char32_t codePoint, bool) {
        char byte = 0;
        out += HeldByteOf(codePoint, byte) ? byte : '?';   // "?" for a character the set lacks, or a control
    });
    return out;
}

bool HoldsKeptNameBytes(std::string_view text)
{
    for (size_t at = text.find(kNameByteMark); at != std::string_view::npos; at = text.find(kNameByteMark, at + 1))
        if (IsKeptByteAt(text, at)) return true;
    return false;
}

std::u32string ShownCodePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&out](char32_t codePoint, bool kept) {
        // Only a name's own control characters are marked: the text's line
        // breaks are not kept bytes.
        if (kept && IsControlCharacter(codePoint)) AppendVisibleMark(out, codePoint);
        else out += codePoint;
    });
    return out;
}

bool HoldsNulByte(std::string_view name) { return name.find('\0') != std::string_view::npos; }

std::string NulByteRefusal(const std::string& name)
{
    return name + " names no file: a file name cannot hold a NUL byte";
}

std::string ExistingNameOrOlderForm(const std::string& name)
{
    if (IsAscii(name) || HoldsKeptNameBytes(name) || Stands(DiskName(name))) return name;
    // Folder by folder: each part as UTF-8 where it stands so, else as its
    // Windows-1252 bytes where those stand and are no UTF-8 (so that they are
    // the UTF-8 form of no name the user could have chosen).
    std::string found;
    size_t at = 0;
    for (;;) {
        const size_t slash = name.find('/', at);
        const std::string part = name.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        const std::string asUtf8 = DiskName(part);
        const bool older = asUtf8 != part && !IsValidUtf8(part) && !Stands(found + asUtf8) && Stands(found + part);
        found += older ? part : asUtf8;
        if (slash == std::string::npos) break;
        found += '/';
        at = slash + 1;
    }
    return Stands(found) ? NameFromDisk(found) : name;
}

}  // namespace tw
