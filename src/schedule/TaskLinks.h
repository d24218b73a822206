// Task links: the meaning of every value of a TaskLinksRecord, the whole-project
// loop test, and the safety copy of all link records (tback1.dat in the program
// folder) that the link editors take before an edit and put back when it is refused.
// Entry points: LinkedRecord, LinkCodeFor, CheckLinksAcyclic, TaskOnLinkLoop,
// BackupLinks, RestoreLinks, ShowCircularLinkRefusal.
//
// Slots 1..5 are predecessors (finish-to-start, no lag); slot 6 is the levelling
// link, read as a sixth predecessor only while resource levelling is on; slot 7 is
// a scratch mark that each pass rewrites before use. A link code is 0 (empty),
// 1..200 (task n of the owner's own subproject) or 200 + the project-store record
// of the predecessor (an interlock, usually into another subproject). A code is
// valid when it names an existing task: a local n within the owner's task count,
// an interlock within 1..g_SubprojectCount and that subproject's task count.
// Every reader treats an invalid code as empty; only the forward pass removes it.
#pragma once

#include "store/Records.h"

#include <cstdint>

namespace tw {

constexpr int kFirstPredecessorSlot = 1;
constexpr int kLastPredecessorSlot = 5;
constexpr int kLevellingSlot = 6;
constexpr int kMarkSlot = 7;
constexpr int16_t kFirstInterlockCode = 201;

// The last link slot the passes read: 6 while resource levelling is on, else 5.
int LinkSlotLimit();
// The task count of subproject s as the passes use it; 0 for a slot outside 1..g_SubprojectCount.
int SubprojectTaskCount(int subproject);
// The store record that a task of ownerSubproject names by code; 0 when the code
// is empty or invalid.
long LinkedRecord(int ownerSubproject, int16_t code);
// The subproject a code points into: the owner's for a local (or negative) code,
// Int((code - 1) / 200) for an interlock, whether or not it exists.
int LinkCodeSubproject(int ownerSubproject, int16_t code);
// The code by which a task of ownerSubproject names store record `record`: the
// task number within the same subproject, else 200 + the record.
int16_t LinkCodeFor(int ownerSubproject, long record);

// True when the predecessor links (slots 1..5) of all tasks of all subprojects
// hold no loop. Works on the project store only; rewrites slot 7 of every task
// (-1 for a task whose predecessors all resolve, 0 for one that waits on a loop).
bool CheckLinksAcyclic();
// The store record of a task that lies on a loop of predecessor links (slots
// 1..5), not merely behind one; 0 when the links hold no loop.
long TaskOnLinkLoop();
// Copies every existing task's link record from the store into tback1.dat; false
// when the copy could not be written whole (it then holds no records).
bool BackupLinks();
// Copies them back; false, changing nothing, when tback1.dat lacks them.
bool RestoreLinks();
// The message every link editor shows when its new link would close a loop
// ("Cannot Add Predecessor" / " This Would Create A" / "Circular Dependency
// Loop", OK, titled "Error"); the editor then puts the links back.
void ShowCircularLinkRefusal();

}  // namespace tw
