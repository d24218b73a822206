#include "platform/qt/FormWindow.h"

#include "platform/Forms.h"
#include "platform/Surface.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>

namespace tw {

namespace {

int Pixels(int twips) { return twips / kTwipsPerPixel; }

// Multi-line boxes hold lines ended by LF; the model keeps the files' CR LF.
QString ShownLineBreaks(QString text) { return text.replace("\r\n", "\n"); }

constexpr int kPointerHourglass = 11;

}  // namespace

FormWindow::FormWindow(const std::string& formName, QWidget* parent) : QMainWindow(parent), formName_(formName)
{
    setObjectName(QString::fromStdString(formName));
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    QtServices::Instance().RegisterWindow(this);
}

FormWindow::~FormWindow() { QtServices::Instance().UnregisterWindow(this); }

QObject* FormWindow::Control(const std::string& name) const
{
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void FormWindow::RegisterControl(const std::string& name, QObject* control)
{
    control->setObjectName(QString::fromStdString(name));
    controls_[name] = control;
    names_[control] = name;
    if (auto* widget = qobject_cast<QWidget*>(control); widget && !widget->parentWidget()) widget->setParent(client_);
    ConnectControl(name, control);
}

bool FormWindow::IsPlacedByModel(const QWidget* widget) const
{
    const QWidget* container = widget->parentWidget();
    if (container == client_) return true;
    for (const auto& [name, control] : controls_)
        if (control == container) return true;
    return false;
}

QMenu* FormWindow::AddMenu(const std::string& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromStdString(name));
    controls_[name] = menu->menuAction();
    menu->menuAction()->setObjectName(QString::fromStdString(name));
    return menu;
}

QAction* FormWindow::AddMenuEntry(QMenu* menu, const std::string& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromStdString(name));
    controls_[name] = action;
    names_[action] = name;
    ConnectControl(name, action);   // its Click reaches logic by name
    return action;
}

namespace {

void MirrorAction(const ControlState& state, QAction* action)
{
    if (!state.caption.empty()) action->setText(ToQString(state.caption));
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    if (state.checked) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(state.checked);
    if (!state.toolTip.empty()) action->setToolTip(ToQString(state.toolTip));
}

QStringList ItemTexts(const ControlState& state)
{
    QStringList items;
    for (const auto& item : state.items) items << ToQString(item);
    return items;
}

void MirrorCombo(const ControlState& state, QComboBox* combo)
{
    QStringList items = ItemTexts(state);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    if (current != items) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setCurrentIndex(state.listIndex);
    if (combo->isEditable()) combo->setEditText(ToQString(state.text));
}

void MirrorList(const ControlState& state, QListWidget* list)
{
    QStringList items = ItemTexts(state);
    QStringList current;
    for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
    if (current != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentRow(state.listIndex);
}

// What the control shows: caption, text, check mark, entries or value, by its kind.
void MirrorContent(const ControlState& state, QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQString(state.caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!state.caption.empty()) button->setText(ToQString(state.caption));
        if (button->isCheckable()) button->setChecked(state.checked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QString text = ToQString(state.text);
        if (edit->text() != text) edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        QString text = ShownLineBreaks(ToQString(state.text));
        if (plain->toPlainText() != text) plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        MirrorCombo(state, combo);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        MirrorList(state, list);
    } else if (auto* scroll = qobject_cast<QScrollBar*>(widget)) {
        scroll->setRange(state.min, state.max);
        scroll->setValue(state.value);
    } else if (auto* picture = qobject_cast<PictureBox*>(widget)) {
        picture->update();   // a painter may have drawn on its surface
    } else if (auto* grid = qobject_cast<FlexGrid*>(widget)) {
        grid->Mirror();
    } else if (auto* progress = qobject_cast<QProgressBar*>(widget)) {
        progress->setRange(state.min, std::max(state.max, state.min));
        progress->setValue(std::clamp(state.value, state.min, std::max(state.max, state.min)));
    }
}

void MirrorColors(const ControlState& state, QWidget* widget)
{
    if (state.backColor >= 0) {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(state.backColor));
        palette.setColor(QPalette::Base, ToQColor(state.backColor));
        widget->setPalette(palette);
    }
    if (state.foreColor >= 0) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, ToQColor(state.foreColor));
        palette.setColor(QPalette::Text, ToQColor(state.foreColor));
        widget->setPalette(palette);
    }
}

}  // namespace

void FormWindow::MirrorControl(const ControlState& state, QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control)) {
        MirrorAction(state, action);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget) return;
    MirrorContent(state, widget);
    if (!state.toolTip.empty()) widget->setToolTip(ToQString(state.toolTip));
    widget->setEnabled(state.enabled);
    // A control without a tab stop still takes the focus when clicked.
    if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(state.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (state.width > 0 && state.height > 0 && IsPlacedByModel(widget))
        widget->setGeometry(Pixels(state.left), Pixels(state.top), Pixels(state.width), Pixels(state.height));
    MirrorColors(state, widget);
    widget->setVisible(state.visible);
}

void FormWindow::Mirror()
{
    const FormState* form = FindForm(formName_);
    if (!form) {
        hide();
        return;
    }
    mirroring_ = true;
    setWindowTitle(ToQString(form->caption));
    for (const auto& [name, state] : form->controls) {
        if (QObject* control = Control(name)) MirrorControl(state, control);
        if (name == "StatusBar1" && statusBar()) {
            statusBar()->setVisible(state.visible);
            statusBar()->showMessage(ToQString(state.caption));
        }
    }
    setEnabled(form->enabled);
    if (form->backColor >= 0) {
        client_->setAutoFillBackground(true);
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, ToQColor(form->backColor));
        client_->setPalette(palette);
    }
    if (form->mousePointer == kPointerHourglass) setCursor(Qt::WaitCursor);
    else unsetCursor();
    if (form->width > 0 && form->height > 0 && (form->width != appliedWidth_ || form->height != appliedHeight_)) {
        appliedWidth_ = form->width;
        appliedHeight_ = form->height;
        resize(Pixels(form->width), Pixels(form->height));
    }
    if ((form->left != 0 || form->top != 0) && (form->left != appliedLeft_ || form->top != appliedTop_)) {
        appliedLeft_ = form->left;
        appliedTop_ = form->top;
        move(Pixels(form->left), Pixels(form->top));
    }
    if (form->visible) {
        if (form->windowState == 2) showMaximized();
        else if (form->windowState == 1) showMinimized();
        else if (!isVisible()) show();
    } else if (isVisible()) {
        hide();
    }
    if (form->focusRequests != focusRequestsSeen_) {
        focusRequestsSeen_ = form->focusRequests;
        if (auto* widget = qobject_cast<QWidget*>(Control(form->activeControl))) widget->setFocus();
    }
    mirroring_ = false;
}


}  // namespace tw
