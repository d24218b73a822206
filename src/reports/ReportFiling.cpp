#include "reports/ReportFiling.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "reports/ReportBands.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportRows.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"


namespace tw {

FileSpecRecord g_ReportFileSpec;

namespace {

const std::string kBlankFiledLine(kReportLineWidth, ' ');

std::string ProposedName()
{
    if (!g_ReportFileSpec.Name.empty() && !g_ReportFileSpec.Extension.empty())
        return g_ReportFileSpec.Name + "." + g_ReportFileSpec.Extension;
    return g_ProjectName + ".txt";
}

// A text line with its column texts written into their columns, cut to the room.
std::string FiledRow(const ReportRow& row)
{
    std::string line = FixedText(row.line, kReportLineWidth);
    for (const ReportColumnText& text : row.columnTexts) {
        const std::string shown = text.text.substr(0, static_cast<size_t>(text.room));
        const auto at = static_cast<size_t>(text.start - 1);
        if (at < line.size()) line.replace(at, std::min(shown.size(), line.size() - at), shown.substr(0, line.size() - at));
    }
    return line;
}

// One page: title, header lines and the heading at the top, the footer lines at
// the bottom, the body rows between them until the page is full.
std::vector<std::string> ComposePage(int page, const std::vector<ReportRow>& heading, ReportReader& reader)
{
    const ReportBands bands = BandsOfPage(page);
    std::vector<std::string> lines;
    if (!bands.title.empty()) lines.push_back(FixedText(bands.title, kReportLineWidth));
    for (const std::string& header : bands.header) lines.push_back(FixedText(header, kReportLineWidth));
    for (const ReportRow& row : heading) lines.push_back(FiledRow(row));
    const size_t bodyEnd = kFiledPageLines - bands.footer.size();
    ReportRow row;
    while (lines.size() < bodyEnd && reader.NextBodyRow(row)) lines.push_back(FiledRow(row));
    lines.resize(bodyEnd, kBlankFiledLine);
    for (const std::string& footer : bands.footer) lines.push_back(FixedText(footer, kReportLineWidth));
    return lines;
}

// Written whole under a temporary name and renamed into place; any failure
// leaves the old file as it was. "" when filed, else why not; opened: the
// temporary file could be made.
std::string WriteWholeFile(const std::string& path, const std::vector<std::string>& lines, bool& opened)
{
    ReplacementFile file(path, FileOwner::User);
    opened = file.Reason().empty();
    if (!opened) return file.Reason();
    for (const std::string& line : lines) file.Text().append(line).append("\r\n");
    return file.Commit();
}

// Folder up to the last "/", extension after the file name's last ".": the
// dots before it are the name's, so "site.costs.txt" is saved as chosen.
FileSpecRecord SplitReportPath(const std::string& path)
{
    FileSpecRecord file;
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    file.Folder = path.substr(0, nameStart);
    file.Name = path.substr(nameStart);
    const size_t dot = file.Name.rfind('.');
    if (dot != std::string::npos) {
        file.Extension = file.Name.substr(dot + 1);
        file.Name.resize(dot);
    }
    file.Status = file.Name.empty() ? kFileStatusBlankName : kFileStatusOk;
    return file;
}

}  // namespace

FileSpecRecord ChooseReportFile()
{
    const std::string returned =
        CurrentServices().SaveFileDialog("Save As", "Reports (.txt)|*.TXT", g_ProgramFolder, ProposedName());
    if (returned.empty()) return {};
    std::string path = returned;
    if (path.size() >= 4 && LowerCase(path.substr(path.size() - 4)) == "..tx") path.resize(path.size() - 4);
    FileSpecRecord file = SplitReportPath(path);
    if (file.Status.compare(0, 5, "Error") == 0) return {};
    if (file.Extension.empty()) file.Extension = "txt";
    const std::string target = ReportFilePath(file);
    if (RefusesTooLongName(target, "The report was not saved: ", "Save As")) return {};
    // The dialog asked about the name typed; "costs" writes costs.txt, so that is the one to ask about.
    if (!MayReplaceUnaskedFile(returned, target, "Save As")) {
        TellFileNotReplaced(target, "the report was not saved", "Save As");
        return {};
    }
    return file;
}

std::string ReportFilePath(const FileSpecRecord& file) { return file.Folder + file.Name + "." + file.Extension; }

std::vector<std::string> ComposeFiledPages()
{
    ReportReader reader(false, LastColumnRoom::ToLineEnd);
    const std::vector<ReportRow> heading = reader.Heading();
    std::vector<std::string> lines;
    // The first page always; a further one only while body rows are left.
    for (int page = 0; page == 0 || !reader.AtEnd(); ++page) {
        std::vector<std::string> composed = ComposePage(page, heading, reader);
        lines.insert(lines.end(), composed.begin(), composed.end());
    }
    return lines;
}

void FileReport()
{
    if (g_ReportBufferOpen == 0) return;
    g_ReportFileSpec = ChooseReportFile();
    if (g_ReportFileSpec.Name.empty()) return;
    const std::string path = ReportFilePath(g_ReportFileSpec);
    BeginReportProgress("Filing Report");
    bool opened = false;
    const std::string reason = WriteWholeFile(path, ComposeFiledPages(), opened);
    EndReportProgress();
    // The system's own reason, worded as a failed save of the project or the
    // calendar says it. A file held open by another program stops no
    // replacement on this system, so no failure is put down to one. A file that
    // cannot be made keeps the "Warning" it has always had.
    if (!reason.empty())
        ShowMessage(UnwrittenFileText("report", path, reason), kOkOnly, opened ? "Error" : "Warning");
}

void ResetReportFiling() { g_ReportFileSpec = FileSpecRecord{}; }

}  // namespace tw
