/*
 * Builds the Format Text dialog: three captions, three boxed labels for the chosen font, style and
 * size, and the lists to choose from. It also adds OK, Cancel and Set Default, and a group box
 * with a centred sample label.
 */
#include "reports/forms/F_TextFormat.h"

#include "reports/ReportGeneratorControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tw {

F_TextFormat::F_TextFormat(QWidget* parent) : FormWindow(kTextFormatForm, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (const char* label : {"Label1", "Label2", "Label3"}) AddControl(label, new QLabel(Client()));
    for (const char* chosen : {kChosenFont, kChosenStyle, kChosenSize}) {
        auto* label = AddControl(chosen, new QLabel(Client()));
        // The frame, fill and 2-pixel margin make each choice label look like a field rather than
        // a caption.
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setMargin(2);
    }
    for (const char* list : {kFontList, kStyleList, kSizeList}) AddControl(list, new QListWidget(Client()));
    for (const char* button : {kFormatOkButton, kFormatCancelButton, kSetDefaultButton})
        AddControl(button, new QPushButton(Client()));
    auto* frame = AddControl(kFormatSampleFrame, new QGroupBox(Client()));
    // The sample is a child of the group box, so it is centred inside that frame.
    AddControl(kFormatSample, new QLabel(frame))->setAlignment(Qt::AlignCenter);
}

}  // namespace tw
