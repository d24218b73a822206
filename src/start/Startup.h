// Start-up and the orderly exit. Main runs the start-up sequence from the
// program's entry to the project list window; ExitProgram is the one orderly
// end: it closes and deletes the work files, saves the resource lists and the
// preferences, and ends the process. InitializeGlobals resets every module's
// state (run twice per start and by every test); InitializeWorkspace is the
// full reset to the default project.
#pragma once

#include <string>

namespace tw {

// The command-line argument as the program holds a name (platform/FileSystemNames.h), "" when none.
extern std::string g_CommandLineText;

// Every double quote removed; nothing else trimmed.
std::string StripQuotes(const std::string& text);
// Width of the splash bar for a clock second `now` when the loop began at `start`
// (both 0..59), on a track of trackWidth twips; the loop ends once it is full.
int SplashBarWidth(int start, int now, int trackWidth);

void InitializeGlobals();
// Registers on the installed services the hooks by which the model's work shows in
// the windows (the levelling progress box); InitializeGlobals runs it.
void RegisterModelHooks();
void InitializeWorkspace();
void Main();
// Main's steps up to the end of the splash. False once the program has been
// stopped with a message.
bool PrepareWorkspace();
// Main's steps after the splash: the default project in the work files, the
// project list shown, the file named on the command line opened and scheduled,
// the start view set up.
void ShowWorkspaceAfterSplash();
void SetMainWindowCaption();
void ShowStartView();
void EnableFileMenus();
void ExitProgram();
// Shows a message titled "Error" and ends the program: start-up cannot go on.
void StopProgram(const std::string& message);

}  // namespace tw
