/*
 * Builds and writes the log of removed predecessors, then shows a notice. PredecessorLogRow
 * formats one row per task, looking up the subproject name by index in g_Subprojects.
 * WritePredecessorLog ends the header lines and the rows each with CR LF. It replaces the whole
 * file with them, so the log holds only the latest pass's rows. The notice text is joined with CR
 * LF only between its lines.
 */
#include "schedule/PredecessorLog.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr const char* kLogName = "TASKERR.TXT";

// Twelve lines of 49 characters, blanks included, as the log has always begun.
constexpr const char* kLogHeader[] = {
    "----  Log of Tasks With Predecessors Deleted ----",
    " The program has determined that the following   ",
    " tasks each had one or more invalid predecessors.",
    " Those predecessors were removed from the        ",
    " project database.                               ",
    "                                                 ",
    " You should review each of these tasks to see    ",
    " if their list of predecessors now needs to be   ",
    " updated.                                        ",
    "                                                 ",
    " Task \\ SubProject                               ",
    " ---------------------------------------------   ",
};

// Eight lines of 48 characters.
constexpr const char* kNoticeLines[] = {
    " The program has determined that some tasks     ",
    " had one or more invalid predecessors.          ",
    " Those predecessors were removed from the       ",
    " project database.                              ",
    "                                                ",
    " The changes are recorded in file TASKERR.TXT   ",
    " Open that file and then review the listed      ",
    " tasks to determine if they need to be updated. ",
};

std::string JoinLines(const char* const* lines, size_t count)
{
    std::string text;
    // The separator is put before every line but the first, so the notice text has no trailing CR
    // LF.
    for (size_t i = 0; i < count; ++i) text += std::string(i ? "\r\n" : "") + lines[i];
    return text;
}

}  // namespace

std::string PredecessorLogRow(const std::string& taskName, int codeSubproject)
{
    std::string name = Trim(taskName);
    if (name.empty()) name = "[ no name listed ]";
    std::string subproject;
    if (codeSubproject >= 0 && codeSubproject < static_cast<int>(g_Subprojects.size()))
        subproject = Trim(g_Subprojects[static_cast<size_t>(codeSubproject)].Name);
    return name + " \\ " + subproject;
}

void WritePredecessorLog(const std::vector<std::string>& rows)
{
    std::string text;
    // Every header line gets its own CR LF, so the first row starts on a fresh line.
    for (const char* line : kLogHeader) text += std::string(line) + "\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    // The removals stand whether or not the log can be written; the notice says where to look.
    ReplaceFileContents(ProgramPath(kLogName), text);
    // The notice is shown after the write is tried, whatever its outcome.
    ShowMessage(JoinLines(kNoticeLines, std::size(kNoticeLines)), kOkOnly, "Notice");
}

}  // namespace tw
