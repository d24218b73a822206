/*
 * Builds the print preview's widgets: a tool strip with eight arrow buttons, two picture buttons,
 * a position label and five move buttons, over a dark scroll area that holds the page picture
 * centred at the top. An event filter on the page picture scrolls back to the corner whenever the
 * picture changes size.
 */
#include "reports/forms/F_Preview.h"

#include "windowmodels/Forms.h"
#include "platform/qt/PagePicture.h"
#include "reports/PrintDialogControls.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace tw {

namespace {

// Indexed by k % 4, so arrows k and k + 4 point the same way.
constexpr Qt::ArrowType kArrows[] = {Qt::LeftArrow, Qt::RightArrow, Qt::UpArrow, Qt::DownArrow};

}  // namespace

F_Preview::F_Preview(QWidget* parent) : FormWindow(kPreviewForm, parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    auto* strip = AddControl(kPreviewToolStrip, new QWidget(Client()));
    // The inactive twins first, so that an active arrow covers its twin.
    for (int k = 0; k < 8; ++k) {
        auto* arrow = AddControl(ControlName(kPreviewArrow, k), new QToolButton(strip));
        arrow->setArrowType(kArrows[k % 4]);
        // Only the first four arrows are flat (auto-raised).
        arrow->setAutoRaise(k < 4);
    }
    AddControl("Picture5(0)", new QPushButton(strip));
    AddControl("Picture5(1)", new QPushButton(strip));
    AddControl(kPreviewPosition, new QLabel(strip));
    for (int k = 0; k < 5; ++k) AddControl(ControlName(kPreviewMoveButton, k), new QPushButton(strip));
    viewport_ = AddControl(kPreviewViewport, new QScrollArea(Client()));
    viewport_->setBackgroundRole(QPalette::Dark);
    viewport_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    page_ = new PagePicture(kPreviewPage);
    viewport_->setWidget(page_);
    AddControl(kPreviewPage, page_);
    // page_ is set before the filter is installed, so the page check in eventFilter can match it.
    page_->installEventFilter(this);
}

// A page of another size came in: the viewport starts at its top-left corner.
bool F_Preview::eventFilter(QObject* watched, QEvent* event)
{
    // Other watched objects and event types pass through to FormWindow untouched.
    if (watched == page_ && event->type() == QEvent::Resize) {
        viewport_->horizontalScrollBar()->setValue(0);
        viewport_->verticalScrollBar()->setValue(0);
    }
    return FormWindow::eventFilter(watched, event);
}

}  // namespace tw
