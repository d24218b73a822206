// Critical-path marking of the current subproject, by the program-wide mode
// g_CriticalPathMode (app/Options.h). Entry point: MarkCriticalPath.
//
// In the modes "normal" and "important" a task is critical exactly when it lies on
// a driving chain traced back from the task or tasks that end last in the
// subproject: from each task to its local predecessor that ends latest, and to
// every other local predecessor ending in the same slot. There is no backward
// pass and no float; interlocks are not followed. "allcritical" marks every task
// and "noncritical" none. Tasks of other subprojects keep their flags.
#pragma once

namespace tw {

// Rewrites the Critical flag of every task of g_CurrentSubproject in the store.
void MarkCriticalPath();

}  // namespace tw
