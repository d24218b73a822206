/*
 * Keeps, per list, a map from each name's identity that holds a control character to the name of
 * the entry it became, plus the lines telling which entries got a new name. A list reading tells
 * entries apart with EntryIdentity and gives a cleaned name that meets another a numbered one with
 * UniqueListName. It records each such entry with NoteCleanedName, then shows and forgets the
 * lines with TellRenamedEntries. ResetEntryNames clears all three before a read that replaces the
 * lists.
 */
#include "costs/EntryNames.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "platform/Services.h"
#include "store/Records.h"

#include <algorithm>

namespace tw {

std::unordered_map<std::string, std::string> g_CleanedResourceNames, g_CleanedExpenditureNames;
std::vector<std::string> g_RenamedEntryLines;

namespace {

// A warning of more lines than this would not fit the screen: the rest are counted.
constexpr size_t kMostLinesTold = 20;

// The name as read, its control characters shown as "^A" (0x01) .. "^_" (0x1F),
// "^@" for a NUL and "^?" for 0x7F, so that names that clean alike are told apart.
std::string VisibleName(std::string_view name)
{
    std::string shown;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // A tab is no control character by the list's rule, so it is copied as it stands, not
        // shown as "^I".
        if (HoldsControlCharacter(std::string_view(&c, 1))) {
            shown += '^';
            shown += byte == 127 ? '?' : static_cast<char>(byte + 64);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

void ResetEntryNames()
{
    g_CleanedResourceNames.clear();
    g_CleanedExpenditureNames.clear();
    g_RenamedEntryLines.clear();
}

// The result views the caller's text, so that text must outlive it.
std::string_view EntryIdentity(std::string_view name)
{
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    return name;
}

std::string UniqueListName(const std::string& name, int firstNumber,
                           const std::function<bool(const std::string&)>& isHeld)
{
    std::string trimmed = Trim(name);
    if (!isHeld(trimmed)) return trimmed;
    for (int number = firstNumber;; ++number) {
        std::string suffix = "_" + std::to_string(number);
        // The name is cut so that it and the suffix stay within kResourceNameWidth, then trimmed
        // again so no blank is left before the "_".
        std::string candidate = Trim(trimmed.substr(0, kResourceNameWidth - suffix.size())) + suffix;
        if (!isHeld(candidate)) return candidate;
    }
}

bool IsNameListed(const std::vector<ResourceRecord>& list, int count, const std::string& name)
{
    const std::string key = ListedNameKey(name);
    // Slot 0 is unused, so the list must hold at least count + 1 records.
    for (int i = 1; i <= count; ++i)
        if (ListedNameKey(list[static_cast<size_t>(i)].Name) == key) return true;
    return false;
}

std::string ListedNameKey(std::string_view name) { return LowerCase(TrimmedView(name)); }

std::unordered_map<std::string, std::string>& CleanedNames(bool resources)
{
    return resources ? g_CleanedResourceNames : g_CleanedExpenditureNames;
}

void NoteCleanedName(bool resource, std::string_view identity, const std::string& name, bool renamed)
{
    // A later note for the same identity replaces the earlier one.
    CleanedNames(resource)[std::string(identity)] = name;
    if (renamed)
        g_RenamedEntryLines.push_back(std::string(resource ? "Resource \"" : "Expenditure \"") + VisibleName(identity) +
                                      "\" is now \"" + name + "\".");
}

void TellRenamedEntries()
{
    if (g_RenamedEntryLines.empty()) return;
    std::string text = "These names held control characters (shown as ^A, ^B ...). Made blanks, each would have "
                       "been the name of another entry, so each keeps its own figures under a new name:";
    const size_t told = std::min(g_RenamedEntryLines.size(), kMostLinesTold);
    for (size_t i = 0; i < told; ++i) text += "\r\n" + g_RenamedEntryLines[i];
    if (told < g_RenamedEntryLines.size())
        text += "\r\nand " + std::to_string(g_RenamedEntryLines.size() - told) + " more.";
    // Cleared before the message is shown, so the lines are told once.
    g_RenamedEntryLines.clear();
    ShowMessage(text, kOkOnly, "Warning");
}

}  // namespace tw
