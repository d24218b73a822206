// A second copy of the program on a project file that the test's own copy
// also has open, for the tests of programs that share one file. It starts in
// a program folder of its own, opens the project, and, given a name, names
// its first task and its one resource so and saves. It prints what the user
// would have seen:
//   task <first task's name>
//   resource <each resource's name>
//   message <prompt, line breaks as \n> | <title>
//   dirty <g_ProjectDirty after all>
//   steps <file steps taken>
//   opened <file steps its open took>
// With a step number it is killed just before that file step, as a program
// ends when the machine stops or the user kills it. With steps to stand
// still at (one, or several separated by commas), it prints "standing" at
// each (at once, for the test to act while it holds whatever it holds) and
// stands still for the time given before that step, as on a stalled disk;
// then it is killed there or goes on.
// usage: tw_other_program FOLDER PROJECT NAME|"" PATIENCE_MS [KILL_AT_STEP [STAND_AT_STEPS STAND_MS]]
#include "SharedFileChange.h"
#include "TestSupport.h"

#include "app/Values.h"
#include "files/FileCommands.h"
#include "start/Startup.h"
#include "store/FileSetCommit.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

namespace tw {
namespace {

int g_KillAtStep = 0;             // 0: never
std::vector<int> g_StandAtSteps;   // none: never
int g_StandMilliseconds = 0;
int g_StepsTaken = 0;
int g_StepsOfTheOpen = 0;

bool TakeStepOrDie()
{
    ++g_StepsTaken;
    if (std::find(g_StandAtSteps.begin(), g_StandAtSteps.end(), g_StepsTaken) != g_StandAtSteps.end()) {
        std::printf("standing\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(g_StandMilliseconds));
    }
    if (g_StepsTaken == g_KillAtStep) std::raise(SIGKILL);
    return true;
}

// "5" or "5,7": the steps to stand still at.
std::vector<int> StepsIn(const std::string& text)
{
    std::vector<int> steps;
    std::stringstream in(text);
    for (std::string step; std::getline(in, step, ',');) steps.push_back(std::atoi(step.c_str()));
    return steps;
}

void Report(const FakeServices& services)
{
    std::printf("task %s\n", TrimRight(GetTask(g_SubprojectFiles, 1).Name).c_str());
    for (int i = 1; i <= g_ResourceCount; ++i) std::printf("resource %s\n", g_Resources[i].Name.c_str());
    for (const ShownMessage& message : services.messages) {
        std::string prompt = message.prompt;
        for (size_t at; (at = prompt.find("\r\n")) != std::string::npos;) prompt.replace(at, 2, "\\n");
        std::printf("message %s | %s\n", prompt.c_str(), message.title.c_str());
    }
    std::printf("dirty %d\nsteps %d\nopened %d\n", g_ProjectDirty, g_StepsTaken, g_StepsOfTheOpen);
}

int Run(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: tw_other_program FOLDER PROJECT NAME PATIENCE_MS [KILL_AT_STEP [STAND_AT_STEPS STAND_MS]]\n");
        return 2;
    }
    g_ProgramFolder = argv[1];
    std::filesystem::create_directories(g_ProgramFolder);
    FakeServices services;
    InstallServices(&services);
    test::ResetProgramState();
    Main();
    if (services.endedWithCode != -1) return 3;
    g_FolderLockPatience = std::atoi(argv[4]);
    g_KillAtStep = argc > 5 ? std::atoi(argv[5]) : 0;
    if (argc > 7) g_StandAtSteps = StepsIn(argv[6]);
    g_StandMilliseconds = argc > 7 ? std::atoi(argv[7]) : 0;
    g_BeforeFileStep = TakeStepOrDie;
    g_CommandLineFile = argv[2];
    OpenProjectFile();
    g_StepsOfTheOpen = g_StepsTaken;
    const std::string name = argv[3];
    if (!name.empty()) {
        test::NameTheProject(name);
        SaveProjectFile();
    }
    Report(services);
    CloseAllWorkFiles();
    std::error_code ec;
    std::filesystem::remove_all(g_ProgramFolder, ec);
    return 0;
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { return tw::Run(argc, argv); }
