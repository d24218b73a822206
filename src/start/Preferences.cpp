#include "start/Preferences.h"

#include "timeline/TimeSheetControls.h"
#include "start/CurrencySymbol.h"
#include "app/WindowNames.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "start/WindowPlacement.h"
#include "costs/Costs.h"
#include "planning/NumberingStyle.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace tw {

int16_t g_PreferencesLoading = 0;
std::string g_PreferencesWrittenPath;
std::string g_PreferencesWrittenText;
int16_t g_PreferencesWriteFailed = 0;
std::string g_PreferencesFileProblem;
int16_t g_PreferencesFileKept = 0;

namespace {

constexpr const char* kFileName = "pelgor.prf";
// Where earlier versions wrote the file before renaming it into place.
constexpr const char* kOldTemporaryFileName = "pelgor.prf.tmp";
constexpr int kLineCount = 90;
constexpr size_t kKeyWidth = 10;
// No line the program writes is longer (a longer value is cut to fit): a
// longer one among the first 90 is none of an options file, which is damaged
// there, and is never read whole, however long.
constexpr size_t kLongestPreferenceLine = kKeyWidth + kLongestPreferenceValue;

// The keys of lines 1 to 90, blanks and equals signs included. Several keys repeat
// (the style lines, "Header   =", "Footer   ="), and the italic line of each style
// carries "FontBold =": the reader goes by position, so these stay as they are.
constexpr std::array<std::string_view, kLineCount> kKeys = {
    "Currency =", "PgOrient =", "PgSize   =", "misc4    =", "misc5    =",   // 1-5
    "misc6    =", "misc7    =", "misc8    =", "misc9    =", "misc10   =",   // 6-10
    "misc11   =", "misc12   =", "misc13   =", "misc14   =", "misc15   =",   // 11-15
    "misc16   =", "CritPath =", "misc18   =", "InfoBox  =", "asap     =",   // 16-20
    "LabelInfo=", "Flags1   =", "Flags2   =", "tl_hgt   =", "tl_wdth  =",   // 21-25
    "tl_div   =", "tl_top   =", "tl_left  =", "pl_top   =", "pl_left  =",   // 26-30
    "tskcol0  =", "tskcol1  =", "tskcol2  =", "tskcol3  =", "tskcol4  =",   // 31-35
    "tskcol5  =", "tskcol6  =", "rescol0  =", "rstcol0  =", "rstcol1  =",   // 36-40
    "rstcol2  =", "SummaryH =", "SummaryW =",                                // 41-43
    "FontName =", "FontSize =", "FontBold =", "FontBold =",                  // 44-47 default style
    "FontName =", "FontSize =", "FontBold =", "FontBold =",                  // 48-51 data screen
    "FontName =", "FontSize =", "FontBold =", "FontBold =",                  // 52-55 title
    "FontName =", "FontSize =", "FontBold =", "FontBold =",                  // 56-59 header
    "FontName =", "FontSize =", "FontBold =", "FontBold =",                  // 60-63 footer
    "Header   =", "Header   =", "Header   =", "Header   =", "Header   =",   // 64-68
    "Header   =", "Header   =", "Header   =", "Header   =", "Header   =",   // 69-73
    "Footer   =", "Footer   =", "Footer   =", "Footer   =", "Footer   =",   // 74-78
    "Footer   =", "Footer   =", "Footer   =", "Footer   =", "Footer   =",   // 79-83
    "MarginT  =", "MarginB  =", "MarginL  =", "MarginR  =", "RG Flags =",   // 84-88
    "rem start=", "rem end  =",                                              // 89-90
};

constexpr bool AllKeysHaveTheirWidth()
{
    for (std::string_view key : kKeys)
        if (key.size() != kKeyWidth) return false;
    return true;
}
static_assert(AllKeysHaveTheirWidth(), "every key is 10 characters, the value starts in column 11");

// Line numbers the writer and the reader share.
constexpr int kFirstPlacementLine = 24;   // 24..43: sizes, positions, column widths
constexpr int kFirstStyleLine = 44;       // 44..63: five styles of four lines
constexpr int kStyleCount = 5;
constexpr int kFirstHeaderLine = 64;      // 64..83: header lines 1..10, footer lines 11..20
constexpr int kFirstMarginLine = 84;      // 84..87: top, bottom, left, right

constexpr TextStyleRecord* kStyles[kStyleCount] = {&g_DefaultStyle, &g_StyleDataScreen, &g_StyleTitle,
                                                    &g_StyleHeader, &g_StyleFooter};
constexpr int32_t* kMargins[4] = {&g_MarginTop, &g_MarginBottom, &g_MarginLeft, &g_MarginRight};

// The variables of lines 24 to 43, in line order.
constexpr std::array<int32_t*, 20> kPlacementVariables = {
    &g_TimelineHeight, &g_TimelineWidth, &g_TimelineDividerWidth, &g_TimelineTop, &g_TimelineLeft,
    &g_MainTop, &g_MainLeft,
    &g_TaskColumnWidths[0], &g_TaskColumnWidths[1], &g_TaskColumnWidths[2], &g_TaskColumnWidths[3],
    &g_TaskColumnWidths[4], &g_TaskColumnWidths[5], &g_TaskColumnWidths[6],
    &g_ResourceColumnWidth,
    &g_ResourceByTaskColumnWidths[0], &g_ResourceByTaskColumnWidths[1], &g_ResourceByTaskColumnWidths[2],
    &g_SummaryHeight, &g_SummaryWidth,
};

// ---- writer ---------------------------------------------------------------------

std::string Token(int16_t flag, const char* on, const char* off) { return flag != 0 ? on : off; }

// A typed text (label, header or footer line) on one line of its own: a line
// break inside it would shift every later line of the file.
std::string SingleLine(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return Trim(out);
}

// The euro sign is not written as itself: the line holds "EUR".
std::string CurrencyText()
{
    return g_CurrencySymbol == "\x80" ? "EUR" : g_CurrencySymbol;
}

std::string TimelineModeText()
{
    if (g_TimelineMode == "tasks") return "TSTASK";
    if (g_TimelineMode == "resources") return "TSRESC";
    return "TSRESCBT";
}

std::string TimelineTaskLabelsText()
{
    return Token(g_TimelineShowTaskDescription, "SHOWTASKINTIMELINET", "SHOWTASKINTIMELINEF") +
           Token(g_TimelineShowTaskStartEnd, "SHOWTASKINTIMELINESTARTENDT", "SHOWTASKINTIMELINESTARTENDF") +
           Token(g_TimelineShowTaskDuration, "SHOWTASKINTIMELINEDURATIONT", "SHOWTASKINTIMELINEDURATIONF") +
           Token(g_TimelineShowTaskNotes, "SHOWTASKINTIMELINENOTEST", "SHOWTASKINTIMELINENOTESF");
}

std::string InfoBoxText()
{
    std::string text = "ShowLargeFloatBoxT_";
    for (int16_t flag : {g_InfoBoxDescription, g_InfoBoxStartDate, g_InfoBoxStartDateTime, g_InfoBoxEndDate,
                         g_InfoBoxEndDateTime, g_InfoBoxDuration, g_InfoBoxPercentComplete})
        text += flag != 0 ? 'Y' : 'N';
    return text;
}

// The labels of summary record 1, which every project of the open file shows.
std::string LabelInfoText()
{
    ProjectSummaryRecord first = g_ProjectSummaries.size() > 1 ? g_ProjectSummaries[1] : ProjectSummaryRecord{};
    return "LabelInfo1=" + SingleLine(first.FieldLabel1) + "LabelInfo2=" + SingleLine(first.FieldLabel2) +
           "LabelInfo3=" + SingleLine(first.FieldLabel3) + "LabelInfo4=" + SingleLine(first.FieldLabel4);
}

// The hidden "Automatic Data Backup" entry stays checked, so its token is always "ADP_T,".
std::string Flags1Text()
{
    return Token(g_DisplaySummaryInfo, "TDSI_T,", "TDSI_F,") + "ADP_T," +
           Token(g_CurrencyBefore, "CURB_T,", "CURB_F,") + Token(g_AutoRepositionTasks, "AUTOR_T,", "AUTOR_F,") +
           Token(g_ShowFullTaskName, "SFTN_T,", "SFTN_F,") + Token(g_ResourceLevelling, "RESLVL_T,", "RESLVL_F,") +
           Token(g_ShowProjResourcesHelp, "HPRF_T,", "HPRF_F,") + "TNSTYLE" + std::to_string(g_TaskNumberingStyle) +
           ",";
}

std::string Flags2Text()
{
    return "VIEW_START:" + Trim(g_StartView) + "VIEW_END" + Token(g_IndicateFileInUse, "IFIU_T", "IFIU_F") + ",";
}

std::string ReportFlagsText()
{
    std::string text = Token(g_ReportGridOption, "RGRIDT,", "RGRIDF,") +
                       Token(g_RemindersOn, "REMINDER_T,", "REMINDER_F,") +
                       Token(g_RemindStarts, "REMINDERSTARTS_T,", "REMINDERSTARTS_F,") +
                       Token(g_RemindEnds, "REMINDERENDS_T,", "REMINDERENDS_F,") +
                       Token(g_RemindInProgress, "REMINDERINPROGRESS_T,", "REMINDERINPROGRESS_F,");
    if (g_ReminderCustomRange != 0) return text + "REMINDEROPTIONC,";
    return text + "REMINDEROPTION" + std::to_string(g_ReminderPeriodIndex) + ",";
}

void AddOptionValues(std::vector<std::string>& values)   // lines 1 to 20
{
    values.push_back(CurrencyText());
    values.push_back(g_PageOrientation);
    values.push_back(g_PageSize);
    values.push_back(g_GanttScaleDays != 0 ? "days" : "weeks");
    values.push_back(Token(g_MarkPertCompletion, "MPCC_True", "MPCC_False"));
    values.push_back(Token(g_MarkGanttCompletion, "MGCC_True", "MGCC_False"));
    values.push_back(Token(g_MarkEntryCompletion, "MECC_True", "MECC_False"));
    values.push_back(Token(g_ShowNetworkDiagram, "SND_True", "SND_False"));
    values.push_back(Token(g_PertLargeFonts, "PLF_True", "PLF_False"));
    values.push_back(g_DurationInHours != 0 ? "Hours" : "Days");
    values.push_back(Token(g_TimeSheetMarkCompletion, "TSMC_True", "TSMC_False"));
    values.push_back(Token(g_AutoFitTimeSheetLegend, "AFTS_True", "AFTS_False"));
    values.push_back(TimelineModeText());
    if (g_PrinterFontIndex < 0) g_PrinterFontIndex = 0;   // the print dialog picks a font again
    values.push_back(" " + std::to_string(g_PrinterFontIndex));
    values.push_back(Token(g_ShowHintBar, "SHOWHINTBART", "SHOWHINTBARF"));
    values.push_back(TimelineTaskLabelsText());
    values.push_back(g_CriticalPathMode);
    values.push_back(Token(g_OutlinePrintHours, "OUTLINEPRINTHOURST", "OUTLINEPRINTHOURSF"));
    values.push_back(InfoBoxText());
    values.push_back(Token(g_ShowAsapAlap, "SHOWASAPT", "SHOWASAPF"));
}

void AddStyleValues(std::vector<std::string>& values)   // lines 44 to 63
{
    for (const TextStyleRecord* style : kStyles) {
        values.push_back(LowerCase(Trim(style->FontName)));
        values.push_back(std::to_string(style->FontSize));
        values.push_back(Token(style->FontBold, "FONTBOLDT", "FONTBOLDF"));
        values.push_back(Token(style->FontItalic, "FONTITALICT", "FONTITALICF"));
    }
}

void AddReportValues(std::vector<std::string>& values)   // lines 64 to 90
{
    for (int i = 1; i <= 20; ++i) values.push_back(SingleLine(g_ReportHeaderFooter[i]));
    for (const int32_t* margin : kMargins) values.push_back(std::to_string(*margin));
    values.push_back(ReportFlagsText());
    values.push_back(ShortDateText(g_ReminderFrom));
    values.push_back(ShortDateText(g_ReminderTo));
}

std::string PreferencesText()
{
    std::vector<std::string> values;
    values.reserve(kLineCount);
    AddOptionValues(values);
    values.push_back(LabelInfoText());
    values.push_back(Flags1Text());
    values.push_back(Flags2Text());
    for (const int32_t* variable : kPlacementVariables) values.push_back(std::to_string(*variable));
    AddStyleValues(values);
    AddReportValues(values);
    // A typed text longer than the longest value is cut there, so that the file
    // the program writes always reads whole; blanks the cut leaves at its end
    // go too, as the reader would drop them, so that it reads back as written.
    for (std::string& value : values)
        if (value.size() > kLongestPreferenceValue)
            value = TrimRight(std::string_view(value).substr(0, kLongestPreferenceValue));
    size_t length = 0;
    for (int i = 0; i < kLineCount; ++i) length += kKeys[i].size() + values[i].size() + 2;
    std::string text;
    text.reserve(length);
    for (int i = 0; i < kLineCount; ++i) text.append(kKeys[i]).append(values[i]).append("\r\n");
    return text;
}

// True when the file holds exactly the text. Read no further than the text
// goes, and never from a FIFO or a device at the name, which would make the
// program wait on it.
bool FileHolds(const std::string& path, const std::string& text)
{
    std::string held;
    const TextBoundsRecord bounds{static_cast<int64_t>(text.size()), text.size()};
    return ReadBoundedFile(path, bounds, held).outcome == BoundedReadRecord::Read && held == text;
}

// ---- reader --------------------------------------------------------------------

// 1-based: value n is the text of line n from column 11, trimmed.
using PreferenceValues = std::array<std::string, kLineCount + 1>;

bool IsLowerCasedLine(int line)
{
    if (line == 10 || line >= kFirstMarginLine) return true;
    if (line < kFirstStyleLine || line >= kFirstHeaderLine) return false;
    int offset = (line - kFirstStyleLine) % 4;
    return offset != 1;   // name, bold and italic; not the size
}

// Collects the first 90 lines, given one at a time (CR LF, LF or a lone CR ends
// a line), each whole: every value the writer writes (a typed header line up
// to the longest value) comes back as it was written.
class FirstLines {
public:
    // False once the 90 lines are complete: the rest need not be read.
    bool Add(std::string_view line)
    {
        lines_.emplace_back(line);
        return Count() < kLineCount;
    }
    int Count() const { return static_cast<int>(lines_.size()); }
    // 1-based: value n is the text of line n from column 11, trimmed; missing lines give empty values.
    PreferenceValues Values() const
    {
        PreferenceValues values;
        for (int n = 1; n <= Count(); ++n) {
            const std::string_view raw = lines_[static_cast<size_t>(n - 1)];
            if (raw.size() <= kKeyWidth) continue;
            values[n] = TrimmedView(raw.substr(kKeyWidth));
            if (IsLowerCasedLine(n)) values[n] = LowerCase(values[n]);
        }
        return values;
    }

private:
    std::vector<std::string> lines_;
};

// What reading the options file gave: the values of its first 90 lines, or why
// there are none.
struct PreferencesReading {
    // None where no regular file stands at the name (a FIFO or a folder is
    // passed over as a missing file is), and where the file was not read whole:
    // none of it is then in force, as what follows the failure is unknown.
    std::optional<PreferenceValues> values;
    int error = 0;          // errno of the opening or read that failed, else 0
    size_t longLine = 0;    // 1-based number of the line too long among the first 90, else 0
};

// The first 90 lines of the file, each of at most kLongestPreferenceLine
// characters: a file whose text runs on beyond them, however large, costs no
// more, and a line too long ends the reading there.
PreferencesReading ReadPreferencesFile()
{
    PreferencesReading reading;
    bool notRegular = false;
    const int fd = OpenFileToRead(ProgramPath(kFileName), &notRegular);
    if (fd < 0) {
        if (IsUnreadableFile(errno, notRegular)) reading.error = errno;
        return reading;
    }
    FileLineReader file(fd, kLongestPreferenceLine);
    FirstLines lines;
    std::string_view line;
    while (file.Next(line) && lines.Add(line)) continue;
    ::close(fd);
    reading.error = file.Error();
    if (file.LineTooLong()) reading.longLine = static_cast<size_t>(lines.Count()) + 1;
    if (reading.error == 0 && reading.longLine == 0) reading.values = lines.Values();
    return reading;
}

// ReadPreferencesFile from the file's bytes in memory.
PreferencesReading ReadPreferencesText(std::string_view text)
{
    PreferencesReading reading;
    FirstLines lines;
    std::string_view line;
    for (size_t at = 0; NextTextLine(text, at, line);) {
        if (line.size() > kLongestPreferenceLine) {
            reading.longLine = static_cast<size_t>(lines.Count()) + 1;
            return reading;
        }
        if (!lines.Add(line)) break;
    }
    reading.values = lines.Values();
    return reading;
}

bool Has(const std::string& text, std::string_view token) { return text.find(token) != std::string::npos; }

int16_t Flag(bool on) { return on ? -1 : 0; }

// A plain decimal number (sign, digits, point, exponent), blanks around it allowed;
// false for anything else, so "12abc" or "&H10" is not taken for a number.
bool ParseNumber(std::string_view text, double& number)
{
    std::string t = Trim(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.'); ++i)
        if (t[i] != '.') ++digits;
    if (digits == 0) return false;
    std::string plain = t.substr(t[0] == '+' ? 1 : 0);
    for (char& c : plain)
        if (c == 'D' || c == 'd') c = 'e';   // the old double-precision exponent
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    return error == std::errc{} && end == plain.data() + plain.size() && std::isfinite(number);
}

bool ParseInt16(std::string_view text, int16_t& value)
{
    double number = 0;
    return ParseNumber(text, number) && ToInt16(number, value);
}

bool ParseInt32(std::string_view text, int32_t& value)
{
    double number = 0;
    return ParseNumber(text, number) && ToInt32(number, value);
}

void ApplyStoredNumbers(const PreferenceValues& v)   // lines 14 and 24 to 43
{
    ParseInt16(v[14], g_PrinterFontIndex);
    for (size_t i = 0; i < kPlacementVariables.size(); ++i)
        ParseInt32(v[kFirstPlacementLine + i], *kPlacementVariables[i]);
}

void ApplyReportFlags(const PreferenceValues& v)   // line 88, lower case
{
    const std::string& t = v[88];
    g_ReportGridOption = Flag(!Has(t, "rgridf"));
    g_RemindStarts = Flag(!Has(t, "reminderstarts_f"));
    g_RemindEnds = Flag(!Has(t, "reminderends_f"));
    g_RemindInProgress = Flag(!Has(t, "reminderinprogress_f"));
    size_t option = t.find("reminderoption");
    char choice = option != std::string::npos && option + 14 < t.size() ? t[option + 14] : '\0';
    if (option == std::string::npos || choice == 'c') {
        if (choice == 'c') g_ReminderPeriodIndex = 0;
        g_ReminderCustomRange = -1;
    } else {
        g_ReminderCustomRange = 0;
        if (choice >= '0' && choice <= '4') g_ReminderPeriodIndex = choice - '0';   // "Today" .. "This Month"
    }
    g_RemindersOn = 0;   // reminders are never on after start-up, whatever the file says
}

// A date before 1970, or one that is not a date, gives today.
double ReminderDate(const std::string& text)
{
    double date = 0;
    if (!ParseDateText(text, date) || date < DateSerial(1970, 1, 1) || date > DateSerial(9999, 12, 31)) return Today();
    return date;
}

void ApplyReminderDates(const PreferenceValues& v)   // lines 89 and 90
{
    g_ReminderFrom = ReminderDate(v[89]);
    g_ReminderTo = ReminderDate(v[90]);
}

void ApplyMargins(const PreferenceValues& v)   // lines 84 to 87; an empty value keeps the default unlimited
{
    for (int i = 0; i < 4; ++i) {
        const std::string& t = v[kFirstMarginLine + i];
        if (t.empty()) continue;
        int32_t& margin = *kMargins[i];
        ParseInt32(t, margin);
        if (margin > 200) margin = 200;
        if (margin < 50) margin = 50;
    }
}

// An empty font name ends the styles: that one and the ones after it keep their defaults.
void ApplyTextStyles(const PreferenceValues& v)   // lines 44 to 63
{
    for (int s = 0; s < kStyleCount; ++s) {
        int line = kFirstStyleLine + 4 * s;
        if (v[line].empty()) return;
        TextStyleRecord& style = *kStyles[s];
        style.FontName = v[line];
        int16_t size = 0;
        if (ParseInt16(v[line + 1], size) && size >= 7 && size <= 19) style.FontSize = size;
        style.FontBold = Flag(Has(v[line + 2], "fontboldt"));
        style.FontItalic = Flag(Has(v[line + 3], "fontitalict"));
        if (s == 0) g_EditStyle = g_DefaultStyle;
    }
}

void ApplyHeaderFooter(const PreferenceValues& v)   // lines 64 to 83
{
    for (int i = 1; i <= 20; ++i)
        if (!v[kFirstHeaderLine + i - 1].empty()) g_ReportHeaderFooter[i] = v[kFirstHeaderLine + i - 1];
}

void ApplyCurrency(const PreferenceValues& v)   // line 1
{
    const std::string& symbol = v[1];
    if (symbol == "$") return SetCurrencySymbol("dollars");
    if (symbol == "EUR" || symbol == "\x80") return SetCurrencySymbol("euro");
    if (symbol.empty()) g_CurrencySymbol = " ";   // None
    else if (symbol.size() > 2) g_CurrencySymbol = "$";
    else g_CurrencySymbol = symbol;   // the pound sign, or a character the user chose
}

void ApplyPrintAndChartOptions(const PreferenceValues& v)   // lines 2 to 9
{
    g_PageOrientation = v[2] == "portrait" ? "portrait" : "landscape";
    g_PageSize = v[3].size() == 1 && v[3][0] >= 'A' && v[3][0] <= 'E' ? v[3] : "A";
    g_GanttScaleDays = Flag(v[4] != "weeks");
    g_MarkPertCompletion = Flag(v[5] == "MPCC_True");
    g_MarkGanttCompletion = Flag(v[6] == "MGCC_True");
    g_MarkEntryCompletion = Flag(v[7] == "MECC_True");
    g_ShowNetworkDiagram = Flag(v[8] != "SND_False");
    g_PertLargeFonts = Flag(v[9] != "PLF_False");
}

void ApplyTimelineOptions(const PreferenceValues& v)   // lines 10 to 16
{
    g_DurationInHours = Flag(v[10] == "hours");
    g_TimeSheetMarkCompletion = Flag(v[11] == "TSMC_True");
    // The legend fit and the resources-by-task content come back like every other option.
    g_AutoFitTimeSheetLegend = Flag(v[12] == "AFTS_True");
    if (v[13] == "TSRESC") g_TimelineMode = "resources";
    else if (v[13] == "TSRESCBT") g_TimelineMode = "resourcesbytask";
    else g_TimelineMode = "tasks";
    g_ShowHintBar = Flag(v[15] != "SHOWHINTBARF");
    const std::string& labels = v[16];
    g_TimelineShowTaskDescription = Flag(Has(labels, "SHOWTASKINTIMELINET"));
    g_TimelineShowTaskStartEnd = Flag(Has(labels, "SHOWTASKINTIMELINESTARTENDT"));
    g_TimelineShowTaskDuration = Flag(Has(labels, "SHOWTASKINTIMELINEDURATIONT"));
    g_TimelineShowTaskNotes = Flag(Has(labels, "SHOWTASKINTIMELINENOTEST"));
}

// Any letter but "N" turns an item on. Start date and start date with time exclude
// each other, the later letter winning; likewise the two end items.
void ApplyInfoBox(const std::string& value)   // line 19
{
    std::string t = value.size() < 26 ? "ShowLargeFloatBoxT_YYNYNNN" : value;
    auto on = [&t](int column) { return t[column - 1] != 'N'; };
    g_InfoBoxDescription = Flag(on(20));
    g_InfoBoxStartDate = Flag(on(21) && !on(22));
    g_InfoBoxStartDateTime = Flag(on(22));
    g_InfoBoxEndDate = Flag(on(23) && !on(24));
    g_InfoBoxEndDateTime = Flag(on(24));
    g_InfoBoxDuration = Flag(on(25));
    g_InfoBoxPercentComplete = Flag(on(26));
}

// Label k runs from just after "LabelInfok=" to the next marker. The search stops
// at the first marker that is missing or out of order; that label and the ones
// after it keep their defaults.
void ApplyUserFieldLabels(const std::string& t)   // line 21
{
    std::string* labels[4] = {&g_UserFieldLabel1, &g_UserFieldLabel2, &g_UserFieldLabel3, &g_UserFieldLabel4};
    size_t marks[5];
    for (int k = 0; k < 4; ++k) marks[k] = t.find("LabelInfo" + std::to_string(k + 1));
    marks[4] = t.size();   // label 4 runs to the end of the value
    for (int k = 0; k < 4; ++k) {
        if (marks[k] == std::string::npos || marks[k + 1] == std::string::npos) return;
        size_t start = marks[k] + 11;
        if (marks[k + 1] < start) {
            if (k < 3) return;
            start = marks[k + 1];   // "LabelInfo4" at the very end: an empty label
        }
        *labels[k] = t.substr(start, marks[k + 1] - start).substr(0, kSummaryFieldWidth);
    }
}

void ApplyOptionLines(const PreferenceValues& v)   // lines 17 to 21
{
    for (const char* mode : {"normal", "allcritical", "noncritical", "important"})
        if (v[17] == mode) g_CriticalPathMode = mode;
    g_OutlinePrintHours = Flag(v[18] == "OUTLINEPRINTHOURST");
    ApplyInfoBox(v[19]);
    g_ShowAsapAlap = Flag(v[20] == "SHOWASAPT");
    ApplyUserFieldLabels(v[21]);
}

// Display Summary Information is not read: it follows the numbering style.
void ApplyFlags1(const std::string& t)   // line 22
{
    g_CurrencyBefore = Flag(!Has(t, "CURB_F"));
    g_AutoRepositionTasks = Flag(!Has(t, "AUTOR_F"));
    g_ShowFullTaskName = Flag(!Has(t, "SFTN_F"));
    g_ResourceLevelling = Flag(Has(t, "RESLVL_T"));
    SetTaskNumberingStyle(Has(t, "TNSTYLE1") ? 1 : Has(t, "TNSTYLE3") ? 3 : 2);
    g_ShowProjResourcesHelp = Flag(!Has(t, "HPRF_F"));
}

void ApplyFlags2(const std::string& t)   // line 23
{
    size_t start = t.find("VIEW_START:");
    size_t end = t.find("VIEW_END");
    if (start != std::string::npos && end != std::string::npos && end >= start + 11)
        g_StartView = Trim(t.substr(start + 11, end - start - 11));
    g_IndicateFileInUse = Flag(Has(t, "IFIU_T"));
}

// Report settings first, then the options, in the order the program always
// applied them; Flags1 comes last but one because it sets the numbering style.
void ApplyPreferenceValues(const PreferenceValues& v)
{
    ApplyStoredNumbers(v);
    ApplyReportFlags(v);
    ApplyReminderDates(v);
    ApplyMargins(v);
    ApplyTextStyles(v);
    ApplyHeaderFooter(v);
    ApplyCurrency(v);
    ApplyPrintAndChartOptions(v);
    ApplyTimelineOptions(v);
    ApplyOptionLines(v);
    g_AutoBackupEnabled = 0;
    ApplyFlags1(v[22]);
    ApplyFlags2(v[23]);
}

void SetPreferenceDefaults()
{
    SetOptionDefaults();
    ShowNumberingStyleChecks(1);
    Form(kMainForm)[kTimeSheetLegendBar].enabled = true;
    g_AutoBackupEnabled = -1;
}

// Clears the loading flag however LoadPreferences ends.
struct LoadingScope {
    LoadingScope() { g_PreferencesLoading = -1; }
    ~LoadingScope() { g_PreferencesLoading = 0; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

// Defaults first, then the values read (none: the defaults stay), then the
// check marks shown once for the options that stand, then the windows placed.
void LoadPreferenceValues(const PreferenceValues* values)
{
    LoadingScope loading;
    SetPreferenceDefaults();
    if (values) ApplyPreferenceValues(*values);
    ShowOptionChecks();
    RestoreTimelineWindowPlacement();
    RestoreProjectListPlacement();
}

// What a reading found wrong with the file, as the first sentence of what the
// user is told: at start-up, and again by the question before a save; "" for
// a file read whole or none there.
std::string PreferencesFileProblem(const PreferencesReading& reading)
{
    if (reading.error == 0 && reading.longLine == 0) return "";
    const std::string why = reading.error != 0 ? std::string(" cannot be read: ") + std::strerror(reading.error)
                                               : " is damaged: " + LineTooLongText(reading.longLine, kLongestPreferenceLine);
    return "The options file " + ProgramPath(kFileName) + why + ".";
}

// Said at start-up: none of the file's options are in force, and the file
// stays as it is until the user lets a save replace it.
void TellPreferencesFileProblem()
{
    ShowMessage(g_PreferencesFileProblem +
                    "\r\nThe default options are in use, and a save of the options asks before it replaces that file.",
                kOkOnly, "Warning");
}

// A file this run has not read holds options unknown to the program: the user
// may have ones there worth more than the defaults in use. Asked once a run,
// at the first save, whatever it saves: Yes stands for every later save too,
// a failed write included, and No keeps the file until the program ends. No
// is the default, so that Enter keeps a file the user has not seen.
bool MayReplaceUnreadFile()
{
    if (g_PreferencesFileProblem.empty()) return true;
    const bool replace =
        ShowMessage(g_PreferencesFileProblem +
                        "\r\nReplace it with the options now in use?\r\nNo keeps that file as it is, and options "
                        "changed in this run are not saved.",
                    kYesNo | kDefaultButton2, "Save Options") == kAnswerYes;
    if (replace) g_PreferencesFileProblem.clear();
    else g_PreferencesFileKept = -1;
    return replace;
}

// Nothing is written while the file is being read, nor over a file the user
// kept this run.
bool MayWritePreferences() { return g_PreferencesLoading == 0 && g_PreferencesFileKept == 0; }

}  // namespace

void SavePreferences()
{
    if (!MayWritePreferences() || !MayReplaceUnreadFile()) return;
    // A failed write keeps the options in force for this run, and the last good
    // file is still there for the next start.
    std::string path = ProgramPath(kFileName);
    std::string text = PreferencesText();
    // A view change saves the options it shows, mostly unchanged: the same text
    // again would only make the user wait for the disk's flush.
    const std::string reason = FileHolds(path, text) ? "" : ReplaceFileContents(path, text);
    const bool written = reason.empty();
    // Said once, not at every option change while the disk stays full; a file
    // in the way is named, since the user must remove it before a write can land.
    if (!written && g_PreferencesWriteFailed == 0)
        ShowMessage("The options could not be written to " + path + (SaysFileInTheWay(reason) ? ": " + reason : "") + ".",
                    kOkOnly, "Error");
    g_PreferencesWriteFailed = written ? 0 : -1;
    g_PreferencesWrittenPath = written ? path : "";
    g_PreferencesWrittenText = written ? std::move(text) : "";
}

void SavePreferencesIfChanged()
{
    if (!MayWritePreferences()) return;
    if (g_PreferencesWrittenPath == ProgramPath(kFileName) && g_PreferencesWrittenText == PreferencesText()) return;
    SavePreferences();
}

void ResetPreferencesState()
{
    g_PreferencesWriteFailed = 0;
    g_PreferencesWrittenPath.clear();
    g_PreferencesWrittenText.clear();
}

void LoadPreferences()
{
    // A temporary file of a write that a crash cut short is of no further use.
    for (const std::string& leftover : {TemporaryNameFor(ProgramPath(kFileName)), ProgramPath(kOldTemporaryFileName)})
        ::unlink(DiskName(leftover).c_str());
    const PreferencesReading reading = ReadPreferencesFile();
    g_PreferencesFileProblem = PreferencesFileProblem(reading);
    g_PreferencesFileKept = 0;
    LoadPreferenceValues(reading.values ? &*reading.values : nullptr);
    if (!g_PreferencesFileProblem.empty()) TellPreferencesFileProblem();
}

void LoadPreferencesFromText(std::string_view text)
{
    const PreferencesReading reading = ReadPreferencesText(text);
    LoadPreferenceValues(reading.values ? &*reading.values : nullptr);
}

std::string PreferencesFileText() { return PreferencesText(); }

}  // namespace tw
