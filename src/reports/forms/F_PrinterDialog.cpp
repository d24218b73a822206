/*
 * Builds the outline and timeline print dialog's widgets in three group boxes: the settings, the
 * range and a progress frame, with Print, Preview and Done beneath them. The progress frame is
 * created after the range frame, so as a later sibling it is drawn above the range frame where the
 * two overlap.
 */
#include "reports/forms/F_PrinterDialog.h"

#include "windowmodels/Forms.h"
#include "reports/PrintDialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

F_PrinterDialog::F_PrinterDialog(QWidget* parent) : FormWindow(kPrintDialog, parent)
{
    // No close box: Done is the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Output target, paper, orientation, size and font live in the settings frame, together with
    // the task-list-only box.
    auto* settings = AddControl(kSettingsFrame, new QGroupBox(Client()));
    AddControl(kTargetList, new QComboBox(settings));
    AddControl(kPaperCaption, new QLabel(settings));
    AddControl(kPaperList, new QComboBox(settings));
    AddControl(kOrientationCaption, new QLabel(settings));
    AddControl(kPortraitButton, new QRadioButton(settings));
    AddControl(kLandscapeButton, new QRadioButton(settings));
    AddControl(kSizeCaption, new QLabel(settings));
    auto* sizes = AddControl(kSizeList, new QComboBox(settings));
    sizes->setEditable(true);   // a size of one's own may be typed
    AddControl(kFontCaption, new QLabel(settings));
    AddControl(kFontList, new QComboBox(settings));
    AddControl(kFontSample, new QLabel(settings));
    AddControl(kTaskListOnlyBox, new QCheckBox(settings));
    auto* range = AddControl(kRangeFrame, new QGroupBox(Client()));
    // The three range options share one parent, so Qt makes them mutually exclusive with each
    // other and independent of the orientation buttons.
    for (const char* option : {kRangeAll, kRangeCurrent, kRangeSelect}) AddControl(option, new QRadioButton(range));
    AddControl(kFromCaption, new QLabel(range));
    AddControl(kFromBox, new QLineEdit(range));
    AddControl(kToCaption, new QLabel(range));
    AddControl(kToBox, new QLineEdit(range));
    // Over the date range, which is disabled while pages are made.
    auto* progress = AddControl(kProgressFrame, new QGroupBox(Client()));
    progress->setAutoFillBackground(true);   // it covers what lies under it
    // The page labels and Cancel are children of the progress frame, so they show and hide with
    // it.
    for (const char* label : {kPageLabel, kPageNumberLabel, kOfLabel, kPageCountLabel})
        AddControl(label, new QLabel(progress));
    AddControl(kCancelButton, new QPushButton(progress));
    // These buttons sit on the client area, not in the progress frame, so hiding the progress
    // frame leaves them in place.
    for (const char* button : {kPrintButton, kPreviewButton, kDoneButton}) AddControl(button, new QPushButton(Client()));
}

}  // namespace tw
