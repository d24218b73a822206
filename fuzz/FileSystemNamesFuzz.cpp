// Any bytes as a name the system gives (a directory entry, a link's target, the
// folder started in, the command line) or a file of the program's kept: the
// name the program holds goes back as the same bytes, also where it is joined
// to another, and to the system as those bytes unless they hold a NUL byte,
// when the system gets a name that names nothing; two byte strings never give
// one name; it shows as the system holds it, each control character as a
// visible mark; and what a text of the program's files holds of it is
// Windows-1252 alone, without a control character. Any bytes as a text the
// program holds show, and reach the disk, without fault.
#include "FuzzSupport.h"

#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tw;
using fuzz::Require;

// The characters of bytes on disk, as the system's UTF-8 gives them: each
// byte that is no part of a valid sequence is the Windows-1252 character of
// that byte, as an older version wrote it.
std::u32string CharactersOnDisk(std::string_view bytes)
{
    std::u32string out;
    for (size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(bytes, at, codePoint);
        out += length == 0 ? CodePointOfByte(static_cast<unsigned char>(bytes[at])) : codePoint;
        at += length == 0 ? 1 : length;
    }
    return out;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters on disk as they show: a control character as a nabla and
// its number in two hexadecimal digits.
std::u32string ShownOnDisk(std::string_view bytes)
{
    std::u32string out;
    for (char32_t c : CharactersOnDisk(bytes)) {
        if (!IsControl(c)) out += c;
        else out += U"\u2207" + std::u32string(1, U"0123456789ABCDEF"[c >> 4]) + U"0123456789ABCDEF"[c & 0xF];
    }
    return out;
}

// One byte for each character on disk: the character's own, or "?" for one
// the set lacks or a control character; never the mark of a kept byte.
void RequireTextOfTheProgramsFiles(const std::string& name, std::string_view bytes)
{
    const std::u32string characters = CharactersOnDisk(bytes);
    const std::string text = NameAsText(name);
    Require(text.size() == characters.size());
    for (size_t k = 0; k < text.size(); ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[k]);
        Require(byte == '?' || (byte != static_cast<unsigned char>(kNameByteMark) && !IsControl(characters[k]) &&
                                CodePointOfByte(byte) == characters[k]));
    }
    Require(!HoldsKeptNameBytes(text) && NameAsText(text) == text);
}

void RequireNameOfBytes(std::string_view bytes)
{
    const std::string name = NameFromDisk(bytes);
    Require(NameBytes(name) == bytes);
    Require(HoldsNulByte(name) == (bytes.find('\0') != std::string_view::npos));
    Require(DiskName(name) == (HoldsNulByte(name) ? "" : bytes));
    Require(ShownCodePoints(name) == ShownOnDisk(bytes));
    RequireTextOfTheProgramsFiles(name, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RequireNameOfBytes(bytes);

    // Two names made of the input's halves, split where its first byte says:
    // a folder and a name joined reach the disk as the bytes joined, and two
    // byte strings are two names.
    const size_t split = size == 0 ? 0 : data[0] % (size + 1);
    const std::string_view first = bytes.substr(0, split), second = bytes.substr(split);
    RequireNameOfBytes(first);
    RequireNameOfBytes(second);
    Require(NameBytes(NameFromDisk(first) + NameFromDisk(second)) == bytes);
    Require((NameFromDisk(first) == NameFromDisk(second)) == (first == second));

    // The input as a text the program holds, a name typed among them.
    const std::string held(bytes);
    const std::string disk = NameBytes(held);
    Require(NameBytes(NameFromDisk(disk)) == disk);
    Require(DiskName(held) == (HoldsNulByte(held) ? "" : disk));
    ShownCodePoints(held);
    RequireTextOfTheProgramsFiles(NameFromDisk(disk), disk);
    NameAsText(held);
    return 0;
}
