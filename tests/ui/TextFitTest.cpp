// Every window, mirrored from its design, shows each caption whole in the font
// the program uses: a single-line text no wider than its control, a multi-line
// one (line breaks, or a word-wrapping label tall enough for two lines) no
// taller. A new window class joins by a row in kWindows.
#include "start/forms/F_Welcome.h"
#include "calendarwindows/forms/F_Calendar.h"
#include "costwindows/CostControls.h"
#include "costwindows/forms/F_IOBOX1.h"
#include "costwindows/forms/F_TaskResources.h"
#include "files/SubprojectExport.h"
#include "files/forms/F_Export.h"
#include "files/forms/F_Name1.h"
#include "files/forms/F_WinName1.h"
#include "mainwindow/forms/F_ASAP.h"
#include "mainwindow/forms/F_About.h"
#include "mainwindow/forms/F_Announce.h"
#include "mainwindow/forms/F_EstimateHelp.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "mainwindow/forms/F_Recover.h"
#include "mainwindow/forms/F_Tutorial.h"
#include "platform/qt/FormWindow.h"
#include "projectlist/forms/F_Summary.h"
#include "reports/forms/F_Preview.h"
#include "reports/forms/F_PrinterDialog.h"
#include "reports/forms/F_PrinterDialog2.h"
#include "reports/forms/F_ReportGenerator.h"
#include "reports/forms/F_TextFormat.h"
#include "reports/forms/F_TextReport.h"
#include "schedulewindows/forms/F_LinkManager.h"
#include "schedulewindows/forms/F_PREDS.h"
#include "schedulewindows/forms/F_Repair.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "files/ExportControls.h"
#include "files/SubprojectNamingControls.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/TextReportControls.h"
#include "schedulewindows/LinkControls.h"
#include "start/CurrencySymbol.h"
#include "start/InfoWindowControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <functional>
#include <memory>

namespace tw {
namespace {

// A row of the parameterised test: name labels the instance, and create builds a fresh window each
// time it is called, so every instance gets its own.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<FormWindow>()> create;
};

// Lets gtest print a row by its name rather than its bytes in failure output.
void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

// Row for a window class that is built with no arguments.
template <class Window>
WindowCase Case(const char* name)
{
    return {name, [] { return std::unique_ptr<FormWindow>(new Window()); }};
}

// One test instance per row. The F_TextReport rows are written out because that class takes the
// form name and serves five report forms.
const WindowCase kWindows[] = {
    Case<F_MAIN1>(kMainForm),     Case<F_Summary>(kSummaryForm), Case<F_ASAP>(kAsapHelpForm),
    Case<F_About>(kAboutForm),     Case<F_Announce>(kAnnounceForm), Case<F_EstimateHelp>(kEstimateHelpForm),
    Case<F_Recover>(kRecoverForm), Case<F_Tutorial>(kTutorialForm), Case<F_Welcome>(kWelcomeForm),
    Case<F_Calendar>(kCalendarForm),   Case<F_LinkManager>(kLinkManagerForm), Case<F_PREDS>(kPredecessorForm),
    Case<F_Repair>(kRepairForm),   Case<F_Name1>(kAddNameForm),   Case<F_WinName1>(kRenameForm),
    Case<F_ReportGenerator>(kReportForm), Case<F_TextFormat>(kTextFormatForm),
    Case<F_Export>(kExportForm),   Case<F_PrinterDialog>("F_PrinterDialog"), Case<F_PrinterDialog2>("F_PrinterDialog2"),
    Case<F_Preview>("F_Preview"), Case<F_IOBOX1>(kCurrencyBoxForm),
    {kProjectDataForm, [] { return std::unique_ptr<FormWindow>(new F_TextReport(kProjectDataForm)); }},
    {kExpenseForm, [] { return std::unique_ptr<FormWindow>(new F_TextReport(kExpenseForm)); }},
    {kExpendituresForm, [] { return std::unique_ptr<FormWindow>(new F_TextReport(kExpendituresForm)); }},
    {kCostSummaryForm, [] { return std::unique_ptr<FormWindow>(new F_TextReport(kCostSummaryForm)); }},
    {kEarnedValueForm, [] { return std::unique_ptr<FormWindow>(new F_TextReport(kEarnedValueForm)); }},
};

// The text as shown: a button's single "&" marks its access key and takes no room.
QString ShownText(const QString& text, bool mnemonics)
{
    // Every caller in this file passes true.
    if (!mnemonics) return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" followed by another character is dropped and that character kept: "Sa&ve" shows
        // "Save" and "&&" shows one "&"; a final "&" has nothing after it and stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Where a label draws its text: inside its frame and margin, less the indent a
// framed label keeps on the side it is aligned to.
QRect LabelTextRoom(const QLabel* label)
{
    int margin = label->margin();
    // The margin comes off all four sides.
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent stands for the default: half the advance of "x" on a framed label, none
    // otherwise.
    if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
    // Only a left- or right-aligned label loses the indent, and only from its width.
    if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) room.setWidth(room.width() - indent);
    return room;
}

// The style's contents rectangle for the button's kind, so a check box or radio button leaves out
// its indicator; any other button is measured as a push button.
QRect ButtonTextRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                 : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

// What does not fit, as "control: reason"; empty when the text fits.
std::string Misfit(const std::string& name, const QString& text, const QFont& font, const QRect& room, bool wraps)
{
    QFontMetricsF metrics(font);
    // A wrapping label counts as multi-line only when it is tall enough for two lines: with a 16
    // px line spacing, a label 31 px high is checked as one line and one 32 px high as several.
    bool multiLine = text.contains('\n') || (wraps && room.height() >= 2 * metrics.lineSpacing());
    if (!multiLine) {
        // One line: only the advance is compared with the room's width, not the height.
        double width = metrics.horizontalAdvance(text);
        if (width > room.width())
            return name + ": \"" + text.toStdString() + "\" is " + std::to_string(width) + " px wide in " +
                   std::to_string(room.width());
        return "";
    }
    // The bounding rectangle is asked for in the room's width and a height of 1e6 so only the
    // width breaks lines; its width is checked too, since a word longer than the room cannot be
    // broken.
    QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
    if (needed.height() > room.height() || needed.width() > room.width())
        return name + ": " + std::to_string(needed.width()) + " by " + std::to_string(needed.height()) +
               " px of text in " + std::to_string(room.width()) + " by " + std::to_string(room.height());
    return "";
}

// Walks the window's named controls and returns one reason per misfit, in the order Controls()
// gives them.
std::vector<std::string> TextsThatDoNotFit(const FormWindow& window)
{
    std::vector<std::string> misfits;
    for (const auto& [name, control] : window.Controls()) {
        auto* widget = qobject_cast<QWidget*>(control);
        // Controls that are not widgets or have no size are skipped.
        if (!widget || widget->width() <= 0 || widget->height() <= 0) continue;
        std::string misfit;
        // Labels first, then buttons, then group boxes, each only with non-empty text; other
        // widgets are not measured here.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            misfit = Misfit(name, label->text(), label->font(), LabelTextRoom(label), label->wordWrap());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
            misfit = Misfit(name, ShownText(button->text(), true), button->font(), ButtonTextRoom(button), false);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && !frame->title().isEmpty())
            misfit = Misfit(name, ShownText(frame->title(), true), frame->font(), frame->rect().adjusted(8, 0, -8, 0), false);
        if (!misfit.empty()) misfits.push_back(misfit);
    }
    return misfits;
}

// Both fixtures use the program folder; only TextFitTest takes a window row.
class TextFitTest : public test::ProgramFolderTest, public ::testing::WithParamInterface<WindowCase> {};
class ProgramFolderFitTest : public test::ProgramFolderTest {};

TEST_P(TextFitTest, EveryCaptionFitsItsControl)
{
    std::unique_ptr<FormWindow> window = GetParam().create();
    // The window's form state is looked up by its form name before the window is mirrored.
    Form(window->FormName());
    window->Mirror();
    // Comparing with an empty list prints every misfit when the test fails.
    EXPECT_EQ(std::vector<std::string>{}, TextsThatDoNotFit(*window));
}

// The subproject boxes take the stored names, up to 20 of the widest letter.
TEST_F(ProgramFolderFitTest, SubprojectChoiceFitsTheWidestNames)
{
    // Five subprojects, each named with 20 "W", the widest letter.
    g_SubprojectCount = 5;
    for (int s = 1; s <= 5; ++s) g_Subprojects[s].Name = std::string(20, 'W');
    F_Export window;
    // The dialog is set up on the form state after the window exists and before it is mirrored, so
    // the boxes carry the stored names when measured.
    DeleteSubprojectsDialog();
    window.Mirror();
    EXPECT_EQ(std::vector<std::string>{}, TextsThatDoNotFit(window));
    // The count goes back to 1 after the check.
    g_SubprojectCount = 1;
}

// The Task Costs boxes filled as the user works: the largest quantity in the
// Qty boxes, and the widest entry in a drop-down list narrower than the entry.
TEST_F(ProgramFolderFitTest, TaskCostsQuantitiesAndChoicesShowWhole)
{
    F_TaskResources window;
    FormState& form = Form(window.FormName());
    // Both Qty boxes get "1000.01" and the choice list gets a 35-"W" entry before mirroring.
    for (const char* box : {kResourceQtyBox, kExpenditureQtyBox}) form[box].text = "1000.01";
    form[kResourceChoice].items = {"Hours/Week", std::string(35, 'W')};
    window.Mirror();
    for (const char* name : {kResourceQtyBox, kExpenditureQtyBox}) {
        SCOPED_TRACE(name);
        auto* edit = window.findChild<QLineEdit*>(name);
        ASSERT_NE(nullptr, edit);
        QStyleOptionFrame option;
        option.initFrom(edit);
        // The line edit's contents rectangle, less 4 px, is the width the quantity must fit in.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), room);
    }
    auto* choice = window.findChild<QComboBox*>(kResourceChoice);
    ASSERT_NE(nullptr, choice);
    QAbstractItemView* list = choice->view();
    // The list that drops down must be at least as wide as the 35-"W" entry, even where the box
    // itself is narrower.
    EXPECT_GE(list->minimumWidth(), list->fontMetrics().horizontalAdvance(QString(35, 'W')));
}

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(Windows, TextFitTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw
