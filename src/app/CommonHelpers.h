// Small routines every window and module calls: the busy guard, the hint bar,
// file-name checks, trims and lookups.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_BusyFlag;          // -1 while a command handler runs

bool IsBusy();
void BeginBusy();
void EndBusy();
// Shows a hint in the status bars; mode "show", "hide" or "".
void ShowHintBar(const std::string& text, const std::string& mode);
bool FileExists(const std::string& path);
// g_ListPosition(i) = g_ListOrder(i) = i for every project slot.
void ResetProjectOrder();
std::string TrimTrailingSpaces(const std::string& text);
std::string TrimLeadingSpaces(const std::string& text);

}  // namespace tw
