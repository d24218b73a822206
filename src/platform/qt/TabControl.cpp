/*
 * A tab strip drawn by hand over stacked page widgets, one page per tab. Mirror copies captions,
 * tab height, tabs per row and the chosen tab from the model's ControlState. Clicks and the
 * Ctrl+Tab keys go through ChooseTab, which shows the chosen page and reports the change by
 * tabClicked. Page creates pages on demand, and FitPages and ShowCurrentPage keep every page's
 * geometry, mask and visibility in step after each change.
 */
#include "platform/qt/TabControl.h"

#include "windowmodels/Forms.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/Text.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>

namespace tw {

TabControl::TabControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // From any control on its pages, Ctrl+Tab chooses the next tab and
    // Ctrl+Shift+Tab the one before, as a click on it does.
    const auto step = [this](int by) {
        // Adding TabCount keeps the sum non-negative before the modulo: with 3 tabs on tab 0,
        // stepping back gives (0 - 1 + 3) % 3 = 2, the last tab.
        if (TabCount() > 0) ChooseTab((current_ + by + TabCount()) % TabCount());
    };
    const auto shortcut = [this](QKeySequence keys) {
        // The widget-with-children context lets the keys work while focus is on any control inside
        // a page.
        return new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    };
    connect(shortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab)), &QShortcut::activated, this, [step] { step(1); });
    // Ctrl+Shift+Tab may arrive either as Backtab or as Tab with Shift, so both sequences are
    // bound.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)})
        connect(shortcut(keys), &QShortcut::activated, this, [step] { step(-1); });
}

QWidget* TabControl::Page(int tab)
{
    // Pages up to the asked index are created at once, each fitted and shown or hidden like those
    // before it.
    while (static_cast<int>(pages_.size()) <= tab) {
        auto* page = new QWidget(this);
        page->setObjectName(QString("page%1").arg(pages_.size()));
        page->setProperty("twContainer", true);   // its controls are placed by the model
        pages_.push_back(page);
        FitPages();
        ShowCurrentPage();
    }
    return pages_[tab];
}

int TabControl::RowCount() const
{
    int perRow = std::max(tabsPerRow_, 1);
    // Rounds up, and never below one row: 5 tabs at 2 per row give 3 rows.
    return std::max(1, (TabCount() + perRow - 1) / perRow);
}

int TabControl::StripHeight() const { return TabCount() > 0 ? RowCount() * tabHeight_ : 0; }

// Tab 0 starts the top row; the tabs of a row share the control's width.
QRect TabControl::TabRect(int tab) const
{
    int perRow = std::max(tabsPerRow_, 1);
    int row = tab / perRow, column = tab % perRow;
    // Edges are computed from the column index, not by adding a fixed width, so the widths sum to
    // the whole: a width of 100 in 3 columns gives 0–33, 33–66 and 66–100.
    int left = width() * column / perRow;
    int right = width() * (column + 1) / perRow;
    return QRect(left, row * tabHeight_, right - left, tabHeight_);
}

int TabControl::TabAt(const QPoint& point) const
{
    for (int tab = 0; tab < TabCount(); ++tab)
        if (TabRect(tab).contains(point)) return tab;
    return -1;
}

void TabControl::Mirror(const ControlState& state)
{
    std::vector<QString> captions;
    for (const std::string& item : state.items) captions.push_back(ToQString(item));
    // Height arrives in twips; it is at least one pixel.
    int tabHeight = std::max(1, state.tabHeight / kTwipsPerPixel);
    int current = std::clamp(state.value, 0, std::max(static_cast<int>(captions.size()) - 1, 0));
    // Nothing is refitted or repainted when the model brought no change.
    if (captions == captions_ && tabHeight == tabHeight_ && state.tabsPerRow == tabsPerRow_ && current == current_) return;
    captions_ = captions;
    tabHeight_ = tabHeight;
    tabsPerRow_ = state.tabsPerRow;
    current_ = current;
    FitPages();
    ShowCurrentPage();
    update();
}

// Each page covers the whole control, so its controls lie in the control's own
// coordinates, but leaves the tab strip to the tabs.
void TabControl::FitPages()
{
    QRegion pageArea = QRegion(rect()) - QRegion(0, 0, width(), StripHeight());
    for (QWidget* page : pages_) {
        page->setGeometry(rect());
        // The mask cuts the strip out of the page, so clicks there reach this control's
        // mousePressEvent.
        page->setMask(pageArea);
    }
}

void TabControl::ShowCurrentPage()
{
    for (int tab = 0; tab < static_cast<int>(pages_.size()); ++tab) pages_[tab]->setVisible(tab == current_);
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitPages();
}

void TabControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) ChooseTab(TabAt(event->position().toPoint()));
}

void TabControl::ChooseTab(int tab)
{
    // A click beside every tab gives -1 and is ignored, as is the tab already shown; neither emits
    // tabClicked.
    if (tab < 0 || tab == current_) return;
    int previous = current_;
    current_ = tab;
    ShowCurrentPage();
    update();
    emit tabClicked(tab, previous);
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor face = palette().color(QPalette::Window);
    QColor light = face.lighter(150), shadow = face.darker(160);
    int strip = StripHeight();
    QRect page = rect().adjusted(0, strip, -1, -1);
    painter.setPen(light);
    painter.drawLine(page.topLeft(), page.bottomLeft());
    painter.drawLine(page.topLeft(), page.topRight());
    painter.setPen(shadow);
    painter.drawLine(page.bottomLeft(), page.bottomRight());
    painter.drawLine(page.topRight(), page.bottomRight());
    for (int tab = 0; tab < TabCount(); ++tab) {
        // Tabs other than the chosen one start 2 pixels lower and are darker, so the chosen one
        // stands out.
        QRect box = TabRect(tab).adjusted(0, tab == current_ ? 0 : 2, -1, 0);
        painter.fillRect(box, tab == current_ ? face : face.darker(108));
        painter.setPen(light);
        painter.drawLine(box.bottomLeft(), box.topLeft());
        painter.drawLine(box.topLeft(), box.topRight());
        painter.setPen(shadow);
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, captions_[tab]);
    }
}

}  // namespace tw
