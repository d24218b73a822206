#include "projectlist/ProjectSummaryFile.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "projectlist/SummaryControls.h"
#include "reports/PageWriters.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr size_t kCommentLineWidth = 70;
constexpr size_t kCommentIndent = 5;
constexpr size_t kCommentWidth = 58;      // comment characters on one line
constexpr size_t kWrapFromCount = 40;     // a blank from this character on ends a line
constexpr size_t kDateWidth = 10;

// One segment as lines of at most 58 characters; an empty segment is one blank line.
void AddCommentLines(std::vector<std::string>& lines, const std::string& segment)
{
    size_t from = 0;
    do {
        std::string line(kCommentLineWidth, ' ');
        std::string piece = segment.substr(from, kCommentWidth);
        line.replace(kCommentIndent, piece.size(), piece);
        lines.push_back(line);
        from += kCommentWidth;
    } while (from < segment.size());
}

void AddWrappedComments(std::vector<std::string>& lines, const std::string& comments)
{
    std::string segment;
    size_t count = 0;
    for (size_t i = 0; i < comments.size(); ++i) {
        char c = comments[i];
        if (c == '\n') {
            AddCommentLines(lines, segment);
            segment.clear();
            count = 0;
            continue;
        }
        ++count;
        if (c != '\r') segment += c;
        if (c == ' ' && (count >= kWrapFromCount || i + 1 == comments.size())) {
            AddCommentLines(lines, segment);
            segment.clear();
            count = 0;
        }
    }
    if (count != 0) AddCommentLines(lines, segment);
}

std::string DateColumn(double date)
{
    std::string text = ShortDateText(date).substr(0, kDateWidth);
    return text + std::string(kDateWidth - text.size(), ' ');
}

// The end of the task that ends last in the whole project file, the edited
// subproject read from its own set; the project start when there is no task.
double LatestEndOfProjectFile()
{
    double latest = g_ProjectStartDate;
    bool found = false;
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        const bool edited = s == g_CurrentSubproject;
        const int tasks = edited ? g_TaskCount : StoredTaskCount(s);
        for (int t = 1; t <= tasks; ++t) {
            const TaskRecord task = edited ? GetTask(g_SubprojectFiles, t) : GetTask(g_StoreFiles, StoreRecord(s, t));
            const double end = task.EndDate;
            if (!found || end > latest) latest = end;
            found = true;
        }
    }
    return latest;
}

std::vector<std::string> CurrentSummaryLines()
{
    FormState& form = Form(kSummaryForm);
    return SummaryTextLines(Trim(form[kTitleCopy].text), TrimTrailingSpaces(form[kCommentsBox].text),
                            g_ProjectStartDate, LatestEndOfProjectFile());
}

}  // namespace

std::vector<std::string> SummaryTextLines(const std::string& title, const std::string& comments, double start,
                                          double end)
{
    std::vector<std::string> lines = {"", "", "     Project = " + title, "", ""};
    AddWrappedComments(lines, comments);
    lines.insert(lines.end(), {"", ""});
    lines.push_back("     Start Date = " + DateColumn(start) + std::string(6, ' ') + "End Date =" + DateColumn(end) +
                    std::string(6, ' '));
    return lines;
}

void ps_FileCurrentSummary()
{
    std::string text;
    for (const std::string& line : CurrentSummaryLines()) text += line + "\r\n";
    const std::string path = g_ProgramFolder + "/" + kSummaryTextFileName;
    std::string reason = ReplaceFileContents(path, text);
    if (!reason.empty()) {
        ShowMessage("The project summary could not be saved to " + path + ":\r\n" + reason, kOkOnly, "Error");
        return;
    }
    // The line break "\n\r" is the message's own, kept as it is.
    ShowMessage("Project Summary Saved to file\n\r" + path, kOkOnly, "Sent to File");
}

void ps_PrintCurrentSummary()
{
    // The run puts the printer's orientation back and says "Error" once.
    RunPrintedDocument({[] { return std::string("The project summary could not be printed."); }}, [](PageRun& run) {
        CurrentPrinter().SetOrientation(kPortrait);
        for (const std::string& line : CurrentSummaryLines()) run.PrintLine(line);
        return true;
    });
}

}  // namespace tw
