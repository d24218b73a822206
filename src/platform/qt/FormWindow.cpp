/*
 * Mirrors a form's model onto a QMainWindow. Controls registered by name sit on a central client
 * widget, and Mirror walks the FormState's controls, applying each to its widget, action or timer.
 * It then sets the tab order, access keys, close box, enabled state, background, pointer, and the
 * window's size, place and show state. controls_ and names_ map names and objects both ways, and
 * menus also enter controls_ through their actions. Applied sizes, positions, tab order and focus
 * requests are remembered, so a pass with nothing new leaves the window alone.
 */
#include "platform/qt/FormWindow.h"

#include "windowmodels/Forms.h"
#include "platform/qt/AccessKeys.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace tw {

namespace {

// Integer division, so any remainder of a pixel is dropped.
int Pixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace

FormWindow::FormWindow(const std::string& formName, QWidget* parent) : QMainWindow(parent), formName_(formName)
{
    setObjectName(QString::fromStdString(formName));
    setFont(ProgramFont());
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->installEventFilter(this);
    client_->setMouseTracking(true);
    setCentralWidget(client_);
    // Registered for the window's whole life; the destructor undoes it.
    QtServices::Instance().RegisterWindow(this);
}

FormWindow::~FormWindow() { QtServices::Instance().UnregisterWindow(this); }

QObject* FormWindow::Control(const std::string& name) const
{
    // nullptr for a name never registered; Mirror skips such controls.
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void FormWindow::RegisterControl(const std::string& name, QObject* control)
{
    control->setObjectName(QString::fromStdString(name));
    controls_[name] = control;
    names_[control] = name;
    // A widget without a parent goes onto the client, where the model places it; a widget already
    // inside a container keeps its parent.
    if (auto* widget = qobject_cast<QWidget*>(control); widget && !widget->parentWidget()) widget->setParent(client_);
    PrepareControl(control);
    ConnectControl(name, control);
}

// A widget is placed by the model when it sits on the client, on a container marked twContainer,
// or on a widget that is itself a registered control. Any other widget is left to its parent's
// layout, and MirrorGeometry skips it.
bool FormWindow::IsPlacedByModel(const QWidget* widget) const
{
    const QWidget* container = widget->parentWidget();
    if (container == client_ || (container && container->property("twContainer").toBool())) return true;
    auto it = names_.find(container);
    // The container's name must still map back to that same object in controls_.
    return it != names_.end() && Control(it->second) == container;
}

QMenu* FormWindow::AddMenu(const std::string& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    // Marks the access keys for assignment again at the next Mirror.
    menusChanged_ = true;
    menu->setObjectName(QString::fromStdString(name));
    // A menu enters controls_ through its action, but not names_.
    controls_[name] = menu->menuAction();
    menu->menuAction()->setObjectName(QString::fromStdString(name));
    return menu;
}

QAction* FormWindow::AddMenuEntry(QMenu* menu, const std::string& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    menusChanged_ = true;
    action->setObjectName(QString::fromStdString(name));
    controls_[name] = action;
    names_[action] = name;
    ConnectControl(name, action);   // its Click reaches logic by name
    return action;
}

QTimer* FormWindow::AddTimer(const std::string& name)
{
    auto* timer = new QTimer(this);
    RegisterControl(name, timer);
    return timer;
}

void FormWindow::MirrorControl(const std::string& name, const ControlState& state, QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control)) {
        const QVariant caption = action->property("twCaption");
        const bool visible = action->isVisible();
        MirrorAction(state, action);
        // Visibility and the twCaption property are compared before and after, so that only a real
        // change reassigns the access keys.
        if (action->isVisible() != visible || action->property("twCaption") != caption) menusChanged_ = true;
        return;
    }
    if (auto* timer = qobject_cast<QTimer*>(control)) {
        MirrorTimer(state, timer);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget) return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) ConnectEditPart(name, combo);
    // One memory per control name, made at its first mirror and kept across passes.
    MirrorMemory& memory = memory_[name];
    if (IsPlacedByModel(widget)) MirrorGeometry(state, widget, memory);
    MirrorWidget(state, widget, memory);
}

// The hint bar's text sits in a permanent field: a menu's status tip, a
// temporary message, would hide it and leave the bar empty afterwards.
void FormWindow::MirrorHintBar(const ControlState& state)
{
    // The bar and its field are made at the first mirror of StatusBar1 and then reused.
    if (!hintField_) {
        statusBar()->setObjectName("StatusBar1");
        hintField_ = new QLabel(statusBar());
        hintField_->setObjectName("StatusBar1.Panel1");
        hintField_->setTextFormat(Qt::PlainText);
        statusBar()->addPermanentWidget(hintField_, 1);
    }
    statusBar()->setVisible(state.visible);
    hintField_->setText(ToQString(state.caption));
}

// Controls with a place in the focus order take it, lowest first.
void FormWindow::MirrorTabOrder(const FormState& form)
{
    std::vector<std::pair<int, std::string>> placed;
    for (const auto& [name, state] : form.controls)
        if (state.tabIndex >= 0 && qobject_cast<QWidget*>(Control(name))) placed.emplace_back(state.tabIndex, name);
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> order;
    for (const auto& entry : placed) order.push_back(entry.second);
    // An unchanged order is not set again.
    if (order == tabOrder_) return;
    tabOrder_ = order;
    // Chained pairwise: the order A, B, C sets A before B, then B before C.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(qobject_cast<QWidget*>(Control(order[i - 1])), qobject_cast<QWidget*>(Control(order[i])));
}

// A window without Close shows no close box. A window with the desktop's usual
// decorations keeps its minimise and maximise; a fixed-size dialog, designed
// with its own few decorations, gains none.
void FormWindow::MirrorControlBox(bool controlBox)
{
    // Only a change is applied, since setting window flags hides a shown window.
    if (controlBox == controlBoxShown_) return;
    controlBoxShown_ = controlBox;
    bool shown = isVisible();
    Qt::WindowFlags flags = windowFlags();
    // The property remembers a window once seen with CustomizeWindowHint, so later passes still
    // treat it as designed after the flags are changed here.
    const bool designed = property("twDesignedDecorations").toBool() || (flags & Qt::CustomizeWindowHint);
    setProperty("twDesignedDecorations", designed);
    if (designed) flags = controlBox ? flags | Qt::WindowCloseButtonHint : flags & ~Qt::WindowCloseButtonHint;
    else if (controlBox) flags = (flags | Qt::WindowCloseButtonHint) & ~Qt::CustomizeWindowHint;
    else flags = (flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) & ~Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    if (shown) show();   // new flags hide a shown window
}

void FormWindow::MirrorWindowState(const FormState& form)
{
    // Applied only when positive and different from the last size applied, so a size the user gave
    // stands until the model's size changes.
    if (form.width > 0 && form.height > 0 && (form.width != appliedWidth_ || form.height != appliedHeight_)) {
        appliedWidth_ = form.width;
        appliedHeight_ = form.height;
        resize(Pixels(form.width), Pixels(form.height));
    }
    // A model position of (0, 0) is never applied, leaving the place to the window system.
    if ((form.left != 0 || form.top != 0) && (form.left != appliedLeft_ || form.top != appliedTop_)) {
        appliedLeft_ = form.left;
        appliedTop_ = form.top;
        move(Pixels(form.left), Pixels(form.top));
    }
    if (!form.visible) {
        if (isVisible()) hide();
        return;
    }
    // A hidden window may change size unseen (restored or maximised behind the
    // desktop's back); shown again, its size is reported as if taken now.
    const bool shownNow = !isVisible();
    if (shownNow) resizedWhileMirroring_ = true;
    if (form.windowState == 2 && !isMaximized()) showMaximized();
    else if (form.windowState == 1 && !isMinimized()) showMinimized();
    else if (form.windowState == 0 && (isMaximized() || isMinimized())) showNormal();
    else if (!isVisible()) show();
    // A window shown takes the keyboard, as showing a form always did. A window change hides one
    // window and shows another: left without an active window, the window system's focus hand-over
    // would wake the program once more a while after the screen was final.
    if (shownNow && form.windowState != 1) activateWindow();
}

void FormWindow::MirrorEnabled(bool enabled)
{
    if (enabled == isEnabled()) return;
    // Disabling takes the focus away, so the focused widget is remembered. It gets the focus back
    // only if it is still visible and enabled.
    if (!enabled) focusBeforeDisabled_ = focusWidget();
    setEnabled(enabled);
    QWidget* before = focusBeforeDisabled_;
    if (enabled && before && before->isVisible() && before->isEnabled()) before->setFocus();
}

void FormWindow::Mirror()
{
    const FormState* form = FindForm(formName_);
    if (!form) {
        // A form no longer in the model hides its window.
        hide();
        return;
    }
    mirroring_ = true;
    setWindowTitle(ToQString(form->caption));
    for (const auto& [name, state] : form->controls) {
        if (QObject* control = Control(name)) MirrorControl(name, state, control);
        // StatusBar1 is mirrored as the hint bar whether or not it is registered as a control.
        if (name == "StatusBar1") MirrorHintBar(state);
    }
    MirrorTabOrder(*form);
    // The flag is cleared after the menus are handled, so later passes skip the access keys until
    // menus change again.
    if (menusChanged_) AssignAccessKeys(this);
    menusChanged_ = false;
    MirrorControlBox(form->controlBox);
    MirrorEnabled(form->enabled);
    // A negative colour leaves the palette as it stands, so a colour once set remains.
    if (form->backColor >= 0) {
        client_->setAutoFillBackground(true);
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, ToQColor(form->backColor));
        client_->setPalette(palette);
    }
    MirrorPointer(form->mousePointer, this, windowMemory_);
    MirrorWindowState(*form);
    // Focus requests are a count: a new count gives the focus once to activeControl, and a name
    // that is no widget does nothing.
    if (form->focusRequests != focusRequestsSeen_) {
        focusRequestsSeen_ = form->focusRequests;
        if (auto* widget = qobject_cast<QWidget*>(Control(form->activeControl))) widget->setFocus();
    }
    mirroring_ = false;
    // Runs after mirroring_ is cleared, once every change of this pass is applied.
    ReportSizeTakenWhileMirroring();
}

}  // namespace tw
