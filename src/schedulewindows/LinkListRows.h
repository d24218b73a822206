// Rows of the task lists of the link editors (the predecessor editor and the
// Link Manager): the fixed ID field, the task labels, the sort key of a link
// code and the sort that both windows use. Entry points: IdField, IdBlock,
// EditedTaskLabel, LinkSortKey, SortListByKeys.
#pragma once

#include "windowmodels/Forms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// The label cut or padded to 10 characters.
std::string IdField(const std::string& label);
// The 13-character block: the ID field, a blank, a vertical bar and a blank.
std::string IdBlock(const std::string& label);
// The display ID of the edited subproject's task with this Number.
std::string EditedTaskLabel(int16_t number);
// The sort key of a link code of the edited subproject: 0 for an empty code (or
// one that names no task); the task's Number for a local code; for an interlock
// the whole part of code / 200 plus the linked task's Number.
long LinkSortKey(int16_t code);
// Sorts the list's entries (with their item data) by ascending key, keeping
// equal keys in their order and putting keys of 0 last; keys[i] is entry i's.
void SortListByKeys(ControlState& list, std::vector<long> keys);
// Empties a list and its selection.
void ClearList(ControlState& list);
void AddListItem(ControlState& list, const std::string& text, long itemData);

}  // namespace tw
