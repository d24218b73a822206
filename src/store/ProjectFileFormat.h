// The texts of the .prm project file that the writer and the reader share: the
// markers of line 1, the keys of the keyed lines (10 characters, the value
// starting in column 11), the block terminators, and the critical-path codes.
// The reader takes values by position; it looks only for the markers, the two
// terminators, "more_data", "WINDOWMAPPOS=" and "PS_IMPORTANT_T".
#pragma once

#include <cstdint>
#include <string_view>

namespace tw {

// ---- line 1 ----
constexpr std::string_view kEnvironmentLine = "-- Project Environment Data --";
constexpr std::string_view kDaysUnitMarker = "--V2D--MXR";
constexpr std::string_view kHoursUnitMarker = "--V2H--MXR";
constexpr std::string_view kResourceUsageMarker = "--RMU";
constexpr std::string_view kFileInUseMarker = "--FILE_IN_USE";
constexpr std::string_view kSlotLinesFlag = "V2";        // the three slot lines are present
constexpr std::string_view kDaysFlag = "V2D";
constexpr std::string_view kHoursFlag = "V2H";
constexpr std::string_view kEntryQuantityFlag = "MXR";   // each resource has its entry quantity line
constexpr std::string_view kUsageModeFlag = "RMU";       // each resource has quantity and usage-mode lines
constexpr std::string_view kFileInUseText = "file_in_use";   // searched in the lower-cased line 1

// ---- header ----
constexpr std::string_view kRevisionKey = "Revision =";
constexpr std::string_view kWindowCountKey = "#Windows =";
constexpr std::string_view kWindowNameTail = " Name  =";    // "W" + n + tail
constexpr std::string_view kWindowTasksTail = " Ntasks=";
constexpr std::string_view kWindowRowsTail = " NRows =";

// ---- subproject block ----
constexpr std::string_view kBlockOpening = "===== Subproject #";
constexpr std::string_view kBlockClosing = " =====";
constexpr std::string_view kStartKey = "Start    =";
constexpr std::string_view kTaskCountKey = "NTasks   =";
constexpr std::string_view kTaskSection = "-- Task Data --";
constexpr std::string_view kIdKey = "ID       =";
constexpr std::string_view kNameKey = "Descr    =";
constexpr std::string_view kRowKey = "row      =";
constexpr std::string_view kColKey = "col      =";
constexpr std::string_view kStartDateKey = "start    =";
constexpr std::string_view kStartSlotKey = "start hrs=";
constexpr std::string_view kEndDateKey = "end      =";
constexpr std::string_view kEndSlotKey = "end hrs  =";
constexpr std::string_view kDurationDaysKey = "duration =";
constexpr std::string_view kDurationSlotsKey = "dur hrs  =";
constexpr std::string_view kPredecessorKeys[5] = {"pred1    =", "pred2    =", "pred3    =", "pred4    =", "pred5    ="};
constexpr std::string_view kCriticalPathKey = "critpath =";
constexpr std::string_view kLabelSection = "-- Label Data --";
constexpr std::string_view kRowCountKey = "NRows    =";
constexpr std::string_view kLevelKey = "level    =";
constexpr std::string_view kWbsKeys[5] = {"d1       =", "d2       =", "d3       =", "d4       =", "d5       ="};
constexpr std::string_view kLabelKey = "label    =";
constexpr std::string_view kNotesSection = "-- Notes Data --";
constexpr std::string_view kNoteKey = "note     =";
constexpr std::string_view kNoteEnd = "endnote  =";
constexpr std::string_view kResourceSection = "Resource Data";

// ---- description block ----
constexpr std::string_view kDescriptionSection = "-- Project Description --";
constexpr std::string_view kFlagsKey = "-- Project Note --  & Flags =";
constexpr std::string_view kImportantTrue = "PS_IMPORTANT_T";
constexpr std::string_view kImportantFalse = "PS_IMPORTANT_F";
constexpr std::string_view kCommentsKey = "desc     =";
constexpr std::string_view kCommentsEnd = "enddesc  =";
constexpr std::string_view kMoreData = "more_data";
constexpr std::string_view kPositionKey = "WINDOWMAPPOS=";

constexpr size_t kKeyWidth = 10;            // a keyed line's value starts in column 11
constexpr size_t kMaxValueWidth = 100;      // at most this much of a value is read
constexpr size_t kNotesWidth = 1000;
// The longest line the readers take, far above the longest the writer writes
// (a comments line: its key and 2000 characters) and the most of a line any
// reader uses: a longer line is damage, or another program's file, and is
// refused unread beyond this much of it.
constexpr size_t kLongestProjectFileLine = 32768;
constexpr int kPredecessorSlots = 5;

// The "critpath =" code of a task's Important, Critical and Asap flags; the
// reader compares the number of the value with `number`.
struct CriticalPathCode {
    bool important, critical, asap;
    std::string_view code;
    int number;
    bool alap() const { return !asap; }
};
// important | critical | asap | code
constexpr CriticalPathCode kCriticalPathCodes[8] = {
    {false, true, true, "-1", -1},   {false, false, true, "0", 0},   {false, true, false, "1", 1},
    {false, false, false, "2", 2},   {true, true, true, "-11", -11}, {true, false, true, "10", 10},
    {true, true, false, "11", 11},   {true, false, false, "12", 12},
};

}  // namespace tw
