// Whole-file reads and safe replacement of the text files the program writes
// (project files, resource lists, backup archives). A new file is written beside
// the old one under a temporary name, flushed to disk and renamed over it, so a
// failure part-way never leaves half a file where the last good copy was.
// Readers split lines at CR LF, a lone LF or a lone CR.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The lines of a text without their line ends; a last line without a line end
// counts, an empty text has no line.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// Replaces the file at path by bytes through a temporary file in the same folder.
// "" when done, else why not (the old file, if any, is then untouched).
std::string ReplaceFileContents(const std::string& path, std::string_view bytes);

// Copies the file `from` onto `to` the same way; where the file system allows,
// `to` becomes a second name of the same data (our files are never changed in
// place, only replaced).
std::string CopyFileReplacing(const std::string& from, const std::string& to);

}  // namespace tw
