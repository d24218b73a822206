/*
 * A help window with one top-left label. Each resize is passed on in twips to EstimateHelpResized,
 * and a close request goes to CloseEstimateHelp.
 */
#include "mainwindow/forms/F_EstimateHelp.h"

#include "mainwindow/InfoWindows.h"
#include "platform/Surface.h"

#include <QLabel>
#include <QResizeEvent>

namespace tw {

F_EstimateHelp::F_EstimateHelp(QWidget* parent) : FormWindow("F_EstimateHelp", parent)
{
    AddControl("Label1", new QLabel(Client()))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void F_EstimateHelp::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first; the new pixel size is then converted to twips.
    FormWindow::resizeEvent(event);
    EstimateHelpResized(event->size().width() * kTwipsPerPixel, event->size().height() * kTwipsPerPixel);
}

void F_EstimateHelp::OnCloseRequested() { CloseEstimateHelp(); }

}  // namespace tw
