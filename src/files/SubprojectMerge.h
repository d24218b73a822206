// Merging all subprojects of the open project into one: the command behind
// "Merge All SubProjects" (main window) and "Merge All Projects" (Timeline
// window). Entry points: MergeSubprojectsCommand, MergeAllSubprojects; the
// record work is project/SubprojectMerge.h.
#pragma once

namespace tw {

// The note typed in the notes window is kept, then MergeAllSubprojects.
void MergeSubprojectsCommand();
// Appends subprojects 2 and on to subproject 1, their links between
// subprojects turned into links within it, and leaves one subproject in a
// project named "merged01" that has no file yet (Save asks for a name), marked
// changed; the file it came from loses its in-use mark. Refused with a warning,
// changing nothing, with one subproject only or when the merged one would hold
// more than 200 tasks or 200 outline rows (counted with the edited subproject
// as it stands).
void MergeAllSubprojects();

}  // namespace tw
