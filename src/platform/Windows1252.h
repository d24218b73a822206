// The one table of Windows-1252: the Unicode code point of each byte and the
// byte of each code point the set holds. The Qt text boundary and the readers
// of files written in UTF-8 both convert through it. Entry points:
// CodePointOfByte, ByteOfCodePoint, DecodeUtf8, AppendUtf8, Utf8MarkedToWindows1252.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The code point of a stored byte; the five bytes the set leaves unassigned
// map to the C1 control of the same number.
char32_t CodePointOfByte(unsigned char byte);
// The byte of a code point; false for a code point the set does not hold.
bool ByteOfCodePoint(char32_t codePoint, char& byte);

// The code point of the UTF-8 sequence at text[at] and its length; 0 when the
// bytes there form no valid sequence (overlong forms and surrogates included).
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& codePoint);
// The UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The text as Windows-1252: a text that begins with the UTF-8 mark loses the
// mark, and every valid UTF-8 sequence in it becomes its Windows-1252 byte ("?"
// for a character the set lacks), written into storage; bytes that form no
// valid sequence stay as they are. Any other text is returned as it is.
std::string_view Utf8MarkedToWindows1252(std::string_view text, std::string& storage);

}  // namespace tw
