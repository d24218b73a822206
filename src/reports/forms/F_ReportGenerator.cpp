/*
 * Builds the report generator window: a top strip with save and print icons, the report list and
 * its buttons, then a tab control. The Data tab holds the title, header and footer boxes and the
 * page view. The Filters tab holds two panels: the range panel and the cover panel. The Layout tab
 * holds the margins and the grid-lines box. The helpers only create widgets, register them by name
 * and set fixed properties.
 */
#include "reports/forms/F_ReportGenerator.h"

#include "windowmodels/Forms.h"
#include "platform/qt/LineControl.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/TabControl.h"
#include "platform/qt/ToolIcons.h"
#include "platform/qt/UpDownControl.h"
#include "reports/ReportGeneratorControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace tw {

namespace {

QPlainTextEdit* UnwrappedBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    // NoWrap keeps long lines intact instead of folding them.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);   // a line of the box is a line of the page
    return box;
}

QWidget* WhitePanel(QWidget* panel)
{
    // Auto-fill, together with the style sheet, paints the panel's own background, so the note
    // stands out from the page behind it.
    panel->setAutoFillBackground(true);
    panel->setStyleSheet("background: white;");
    return panel;
}

}  // namespace

F_ReportGenerator::F_ReportGenerator(QWidget* parent) : FormWindow(kReportForm, parent)
{
    // No close box: "Done" is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AddTopStrip();
    auto* tabs = AddControl(kReportTabs, new TabControl(Client()));
    AddDataPage(tabs->Page(kDataTab));
    // The range and cover panels both go on the Filters page.
    AddRangePanel(tabs->Page(kFiltersTab));
    AddCoverPanel(tabs->Page(kFiltersTab));
    AddLayoutPage(tabs->Page(kLayoutTab));
}

void F_ReportGenerator::AddTopStrip()
{
    auto* strip = AddControl(kReportTopStrip, new QWidget(Client()));
    auto* file = AddControl(kReportFileIcon, new QToolButton(strip));
    file->setIcon(ToolbarIcon(ToolIcon::Save));
    auto* print = AddControl(kReportPrintIcon, new QToolButton(strip));
    print->setIcon(ToolbarIcon(ToolIcon::Print));
    for (QToolButton* button : {file, print}) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
    }
    AddControl(kReportListLabel, new QLabel(strip));
    AddControl(kReportList, new QComboBox(strip));
    AddControl(kFormatTextButton, new QPushButton(strip));
    AddControl(kReportDoneButton, new QPushButton(strip));
}

void F_ReportGenerator::AddDataPage(QWidget* page)
{
    auto* panel = AddControl(kDataPanel, new QWidget(page));
    AddControl(kReportTitleBox, new QLineEdit(panel));
    AddControl(kHeaderBox, UnwrappedBox(panel));
    // One line shows; further lines scroll into it with the caret.
    AddControl(kFooterBox, UnwrappedBox(panel))->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The body box is created but hidden.
    AddControl(kBodyBox, new QPlainTextEdit(panel))->hide();
    for (const char* box : {kTitleEachPage, kHeaderEachPage, kFooterEachPage}) AddControl(box, new QCheckBox(panel));
    auto* note = AddControl(kReminderNote, WhitePanel(new QWidget(panel)));
    AddControl(kReminderNoteText, new QLabel(note))->setWordWrap(true);
    for (const char* line : {kTitleRule, kPageTopRule, kPageBottomRule}) AddControl(line, new LineControl(panel));
    AddControl(kPageView, new PictureBox(kPageView, panel));
    AddControl(kPageScroll, new QScrollBar(Qt::Vertical, panel))->setPageStep(13);   // the lines of a page
    // NoFocus keeps the corner button out of the tab order and stops it taking focus from the page
    // view when clicked.
    AddControl(kPageCorner, new QPushButton(panel))->setFocusPolicy(Qt::NoFocus);
}

void F_ReportGenerator::AddRangePanel(QWidget* page)
{
    auto* panel = AddControl(kRangePanel, new QWidget(page));
    // Caption labels keep their generic names and are not referenced through constants.
    for (const char* label : {"Label16", "Label17", "Label18", "Label19", "Label20"}) AddControl(label, new QLabel(panel));
    for (int i = 0; i < 3; ++i) AddControl(ControlName(kRemindKind, i), new QCheckBox(panel));
    AddControl(kPresetOption, new QRadioButton(panel));
    AddControl(kOwnRangeOption, new QRadioButton(panel));
    AddControl(kPresetList, new QComboBox(panel));
    for (const char* field : {kFromDate, kToDate}) {
        auto* date = AddControl(field, new QDateEdit(panel));
        date->setCalendarPopup(true);
        // Month and day are shown without leading zeros, with a four-digit year.
        date->setDisplayFormat("M/d/yyyy");
    }
}

void F_ReportGenerator::AddCoverPanel(QWidget* page)
{
    auto* panel = AddControl(kCoverPanel, new QWidget(page));
    for (const char* label : {"Label4", kTasksLabel, "Label9", "Label10", "Label11", "Label13", kLateOrLabel, "Label1"})
        AddControl(label, new QLabel(panel));
    for (const char* box : {kOneProjectBox, kAllProjectsBox, kFullTaskNameBox, kAllTasksBox, kSelectedTasksBox})
        AddControl(box, new QCheckBox(panel));
    // Indices 0 through 8 inclusive: nine task-filter boxes, and nine data-option boxes below.
    for (int i = 0; i <= 8; ++i) AddControl(ControlName(kTaskFilterBox, i), new QCheckBox(panel));
    for (int i = 0; i <= 8; ++i) AddControl(ControlName(kDataOptionBox, i), new QCheckBox(panel));
    for (const char* line : {kCoverRuleTop, kCoverRuleBottom}) AddControl(line, new LineControl(panel));
}

void F_ReportGenerator::AddLayoutPage(QWidget* page)
{
    auto* panel = AddControl(kLayoutPanel, new QWidget(page));
    for (const char* label : {"Label3", "Label2", "Label6", "Label7", "Label14", "Label15"})
        AddControl(label, new QLabel(panel));
    // Each of the four margins has a read-only box for display, a hidden box for the value and a
    // spinner.
    for (int m = 0; m < 4; ++m) {
        AddControl(kMarginShownBoxes[m], new QLineEdit(panel))->setReadOnly(true);
        AddControl(kMarginValueBoxes[m], new QLineEdit(panel))->hide();
        auto* spinner = AddControl(kMarginSpinners[m], new UpDownControl(panel));
        // Single and page steps are the same, so Page Up and Page Down move a spinner no further
        // than its arrows.
        spinner->setSingleStep(kMarginStep);
        spinner->setPageStep(kMarginStep);
    }
    AddControl(kGridLinesBox, new QCheckBox(panel));
}

}  // namespace tw
