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

// A kept byte of a name at text[at]: the mark and a byte above 127.
bool IsKeptByteAt(std::string_view text, size_t at)
{
    return text[at] == kNameByteMark && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80;
}

// The characters of bytes on disk: valid UTF-8 as itself, any other byte as
// the Windows-1252 character of that byte.
void AppendShownDiskBytes(std::u32string& out, std::string_view bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(bytes, at, codePoint);
        out += length == 0 ? CodePointOfByte(static_cast<unsigned char>(bytes[at])) : codePoint;
        at += length == 0 ? 1 : length;
    }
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
// character again. U+0080..U+009F other than the five the set leaves
// unassigned are no character of the set (0x80 is the euro sign, 0x92 a
// quote), and the mark's own byte is never a character of a name.
bool HeldByteOf(char32_t codePoint, char& byte)
{
    return ByteOfCodePoint(codePoint, byte) && CodePointOfByte(static_cast<unsigned char>(byte)) == codePoint &&
           byte != kNameByteMark;
}

}  // namespace

std::string DiskName(std::string_view name)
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

std::string NameFromDisk(std::string_view bytes)
{
    if (IsAscii(bytes)) return std::string(bytes);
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
    if (!HoldsKeptNameBytes(name)) return std::string(name);
    std::string out;
    for (char32_t codePoint : ShownCodePoints(name)) {
        char byte = 0;
        out += HeldByteOf(codePoint, byte) ? byte : '?';   // "?" for a character the set lacks
    }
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
    for (size_t at = 0; at < text.size();) {
        if (!IsKeptByteAt(text, at)) {
            out += CodePointOfByte(static_cast<unsigned char>(text[at++]));
            continue;
        }
        // A run of kept bytes is one piece of the name on disk: a letter's
        // bytes are always kept together.
        std::string run;
        for (; at < text.size() && IsKeptByteAt(text, at); at += 2) run += text[at + 1];
        AppendShownDiskBytes(out, run);
    }
    return out;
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
