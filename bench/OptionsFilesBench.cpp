// Reading the options (pelgor.prf) and the recent files (pelgor.hst) as the
// start does, for three kinds of files: the program's own of everyday
// options and four short entries; the largest it writes, every typed text
// and every entry's value at the longest a line holds; and damaged ones of 90
// lines of a megabyte and four entries of a megabyte a line, which are told
// and not read through. Each kind should take a few milliseconds at most, and
// the peak resident size (peak_rss_mb) stay within a few MB of the everyday
// files'; file_mb is the size of both files.
#include "BenchSupport.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "costs/Costs.h"
#include "files/RecentFiles.h"
#include "platform/FakeServices.h"
#include "start/Preferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace tw;

enum FilesKind { kEveryday, kLongest, kDamaged };

// Keeps no record of the messages and window changes of thousands of starts,
// which would grow the resident size measured.
class QuietServices : public FakeServices {
public:
    int MessageBox(const std::string&, int, const std::string&) override { return kAnswerOk; }
    void FormChanged(const std::string&) override {}
};

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WriteLongestFiles()
{
    for (TextStyleRecord* style : {&g_DefaultStyle, &g_StyleDataScreen, &g_StyleTitle, &g_StyleHeader, &g_StyleFooter})
        style->FontName = std::string(kLongestPreferenceValue, 'm');
    for (int i = 1; i <= 20; ++i) g_ReportHeaderFooter[i] = std::string(kLongestPreferenceValue, 'h');
    SavePreferences();
    for (char letter : {'a', 'b', 'c', 'd'})
        AddToHistory({"/" + std::string(4094, letter) + "/", std::string(4096, letter), "prm", "OK   "});
}

// Every line of both files a megabyte long, the key included.
void WriteDamagedFiles()
{
    const std::string value(1048566, 'x');
    std::string options;
    for (int line = 0; line < 90; ++line) options += "Header   =" + value + "\r\n";
    WriteFile(ProgramPath("pelgor.prf"), options);
    std::string list = "Number  y= 4\r\n";
    for (int line = 0; line < 16; ++line) list += "Path_N   =" + value + "\r\n";
    WriteFile(ProgramPath("pelgor.hst"), list);
}

void WriteFiles(FilesKind kind)
{
    if (kind == kDamaged) return WriteDamagedFiles();
    if (kind == kLongest) return WriteLongestFiles();
    SavePreferences();
    for (const char* name : {"alpha", "beta", "gamma", "delta"}) AddToHistory({"/plans/", name, "prm", "OK   "});
}

void BM_ReadOptionsAndRecentFilesAtStart(benchmark::State& state)
{
    bench::PrepareProgramFolder("optionsfiles");
    QuietServices services;
    InstallServices(&services);
    const auto kind = static_cast<FilesKind>(state.range(0));
    WriteFiles(kind);
    const double fileMb = static_cast<double>(std::filesystem::file_size(ProgramPath("pelgor.prf")) +
                                              std::filesystem::file_size(ProgramPath("pelgor.hst"))) /
                          (1 << 20);
    bench::ResetPeakResident();
    for (auto _ : state) {
        LoadPreferences();
        LoadHistoryFile();
    }
    const bool damaged = !g_PreferencesFileProblem.empty() || g_RecentFileCount == 0;
    if (damaged != (kind == kDamaged)) return bench::Stop(state, "the files were not read as they should be");
    bench::Finish(state, {.peakRssMb = bench::PeakResidentMegabytes(), .fileMb = fileMb});
}
BENCHMARK(BM_ReadOptionsAndRecentFilesAtStart)
    ->Arg(kEveryday)
    ->Arg(kLongest)
    ->Arg(kDamaged)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
