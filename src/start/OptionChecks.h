// The options as the windows show them: every check mark and caption of F_MAIN1,
// F_Summary and F_Timeline2 that mirrors an option (app/Options.h), and the
// duration unit of the calendar window and the task panel. Commands that change
// an option call these after the change. Entry points: ShowOptionChecks,
// ShowDurationUnit, ParseTypedDuration.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// Sets every option check mark and caption of F_MAIN1, F_Summary and F_Timeline2,
// the ASAP/ALAP bar and the duration unit of F_Calendar from the options. The
// numbering-style marks are ShowNumberingStyleChecks's (planning/NumberingStyle.h).
void ShowOptionChecks();
// The currency part of ShowOptionChecks: the five symbol choices, their
// "Select A Character" captions and the before/after marks of the three windows.
void ShowCurrencyChecks();
// The six scale check marks of F_MAIN1 from g_TimelineScaleChoice.
void ShowTimelineScaleChecks();
// The program-wide duration unit in the windows: F_Calendar's Days and Hours
// options and calculator unit, and the unit label beside the task panel's duration.
void ShowDurationUnit();
// ParseDurationText (calendar/TimeTexts.h) for a duration typed into a window:
// when the text's unit letter switched the program-wide unit, the windows show the
// new unit and the preferences file is written.
std::string ParseTypedDuration(const std::string& text, int16_t& days, int16_t& slots, int16_t unitFlag);

}  // namespace tw
