/*
 * Builds the tutorial form: a toolbar whose Close, Back and Forward actions each pass their key to
 * TutorialToolbarClick, over a text browser. Back and Forward reach the browser through service
 * hooks. The constructor sets those hooks and the destructor clears them, so they go away with the
 * window their lambdas capture. Each time the form is shown, the address kept as the WebBrowser1
 * text becomes a link. Resizes are passed on in twips.
 */
#include "mainwindow/forms/F_Tutorial.h"

#include "mainwindow/InfoWindows.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "platform/qt/Text.h"

#include <QAction>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QToolBar>

namespace tw {

F_Tutorial::F_Tutorial(QWidget* parent) : FormWindow("F_Tutorial", parent)
{
    auto* toolbar = AddControl("Toolbar1", new QToolBar(Client()));
    // Each key is the action's caption, its object name and its click argument. The captured
    // pointers are string literals, which outlive the lambdas.
    for (const char* key : {"Close", "Back", "Forward"}) {
        QAction* button = toolbar->addAction(key);
        button->setObjectName(key);
        connect(button, &QAction::triggered, this, [key] { TutorialToolbarClick(key); });
    }
    // The platform has no embedded web engine: the page is offered as a link that
    // opens in the desktop's browser.
    browser_ = AddControl("WebBrowser1", new QTextBrowser(Client()));
    browser_->setOpenExternalLinks(true);
    CurrentServices().SetHook("F_Tutorial.Back", [this] { browser_->backward(); });
    CurrentServices().SetHook("F_Tutorial.Forward", [this] { browser_->forward(); });
}

F_Tutorial::~F_Tutorial()
{
    CurrentServices().SetHook("F_Tutorial.Back", nullptr);
    CurrentServices().SetHook("F_Tutorial.Forward", nullptr);
}

void F_Tutorial::showEvent(QShowEvent* event)
{
    // With no form state, or no WebBrowser1 entry, the browser keeps the page it showed before.
    if (const FormState* form = FindForm(FormName()); form && form->Has("WebBrowser1")) {
        // The address is escaped once and used both in the href attribute and as the link text, so
        // quotes or angle brackets in it cannot break the markup.
        QString address = ToQString(form->controls.at("WebBrowser1").text).toHtmlEscaped();
        browser_->setHtml("<p><a href=\"" + address + "\">" + address + "</a></p>");
    }
    FormWindow::showEvent(event);
}

void F_Tutorial::resizeEvent(QResizeEvent* event)
{
    FormWindow::resizeEvent(event);
    // The base class handles the event first, then the size in pixels is scaled by kTwipsPerPixel.
    TutorialResized(event->size().width() * kTwipsPerPixel, event->size().height() * kTwipsPerPixel);
}

void F_Tutorial::OnCloseRequested() { CloseTutorial(); }

}  // namespace tw
