// The benchmarks that paint through Qt run under an offscreen application,
// one that can hold widgets, on a screen of 1920 x 1080 pixels, where the
// window benchmarks open their windows maximised or at a size of their own.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const auto screenFile =
        std::filesystem::temp_directory_path() / ("tw_bench_screen_" + std::to_string(::getpid()) + ".json");
    std::ofstream(screenFile) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                              << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenFile.string()).c_str());
    QApplication app(argc, argv);
    std::filesystem::remove(screenFile);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
