// Interlocks: finish-to-start links from a task of one subproject to a task of
// another. The user remembers a source task, switches to another subproject and
// links its highlighted task after the source. Owns the interlock source
// (g_InterlockSource...). Entry points: SelectInterlockSource,
// SetInterlockDestination, AddInterlockPredecessor, ClearInterlockSource.
//
// The link is stored in a predecessor slot (1..5) of the destination as the
// interlock code 200 x s + t for task t of subproject s (task 7 of subproject 3
// is 607), and scheduled like any predecessor by the whole-project pass.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The source task, kept until the next choice of a source or until the
// subprojects it was counted in are replaced (New, Open, merge, deletion), so
// that one source can be linked to several destinations.
extern int16_t g_InterlockSourceSubproject;         // subproject current when the source was chosen; 0 none
extern int16_t g_InterlockSourceTask;               // the source task's number there; 0 = no source
extern std::string g_InterlockSourceName;           // its name, blanks trimmed both sides
extern std::string g_InterlockSourceSubprojectName; // its subproject's name, blanks trimmed both sides

void ResetInterlockState();
// Forgets the source: after New, Open, a merge or a deletion of subprojects
// its subproject and task numbers name something else or nothing.
void ClearInterlockSource();

// Remembers the highlighted task of the edited subproject as the source;
// with none highlighted, says "No Task Highlighted" and forgets any earlier source.
void SelectInterlockSource();
// Checks the source (still there, in another subproject) and the highlighted
// destination, asks "Confirm Interlock" and on Yes links the destination after
// the source. Each refusal says why and changes nothing.
void SetInterlockDestination();
// Adds `code` in the lowest empty predecessor slot of task g_CurrentTask of the
// edited subproject, in the edited set and the store alike. A sixth
// predecessor and a link that would close a loop are refused with a message,
// every link as before; an accepted link is scheduled (dates kept when the
// recalculation fails), the boxes repositioned and the views redrawn.
void AddInterlockPredecessor(int16_t& code);

}  // namespace tw
