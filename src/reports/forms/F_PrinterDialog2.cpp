/*
 * Builds the chart print dialog's widgets: group boxes for target, paper and orientation, the
 * Print, Preview and Done buttons, and a progress frame with page labels and Cancel.
 */
#include "reports/forms/F_PrinterDialog2.h"

#include "windowmodels/Forms.h"
#include "reports/PrintDialogControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

F_PrinterDialog2::F_PrinterDialog2(QWidget* parent) : FormWindow(kChartPrintDialog, parent)
{
    // No close box: Done is the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* target = AddControl(kChartTargetFrame, new QGroupBox(Client()));
    AddControl(kChartTargetList, new QComboBox(target));
    auto* paper = AddControl(kChartPaperFrame, new QGroupBox(Client()));
    AddControl(kChartPaperList, new QComboBox(paper));
    auto* options = AddControl(kChartOptionsFrame, new QGroupBox(Client()));
    AddControl(kPortraitButton, new QRadioButton(options));
    AddControl(kLandscapeButton, new QRadioButton(options));
    for (const char* button : {kPrintButton, kPreviewButton, kDoneButton}) AddControl(button, new QPushButton(Client()));
    // Created after the buttons and the other frames, so it is drawn above them where they
    // overlap.
    auto* progress = AddControl(kProgressFrame, new QGroupBox(Client()));
    progress->setAutoFillBackground(true);   // it covers what lies under it
    for (const char* label : {kPageLabel, kPageNumberLabel, kOfLabel, kPageCountLabel})
        AddControl(label, new QLabel(progress));
    AddControl(kCancelButton, new QPushButton(progress));
}

}  // namespace tw
