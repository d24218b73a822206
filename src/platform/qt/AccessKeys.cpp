#include "platform/qt/AccessKeys.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tw {

namespace {

bool IsKeyCharacter(QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }

// Positions to try: the initial of each word, then every other letter or digit.
std::vector<qsizetype> CandidatePositions(const QString& caption)
{
    std::vector<qsizetype> initials, others;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!IsKeyCharacter(caption[i])) continue;
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        (wordStart ? initials : others).push_back(i);
    }
    initials.insert(initials.end(), others.begin(), others.end());
    return initials;
}

QString Escaped(const QString& text)
{
    QString escaped = text;
    return escaped.replace('&', "&&");
}

QString CaptionOf(const QAction* action)
{
    const QVariant stored = action->property("twCaption");
    if (stored.isValid()) return stored.toString();
    QString text = action->text();
    return text.remove(QRegularExpression("&(?!&)")).replace("&&", "&");
}

bool IsShownEntry(const QAction* action) { return !action->isSeparator() && action->isVisible(); }

// Each shown entry's caption with its key; a caption wider than `room` pixels
// (0: no limit) is shortened in its middle to fit, before its key is chosen.
void AssignMenuKeys(const QList<QAction*>& actions, int room = 0, const QFontMetrics* metrics = nullptr)
{
    QSet<QChar> used;
    for (QAction* action : actions) {
        if (!IsShownEntry(action)) continue;
        QString caption = CaptionOf(action);
        if (room > 0) caption = metrics->elidedText(caption, Qt::ElideMiddle, room);
        const QString marked = WithAccessKey(caption, used);
        if (action->text() != marked) action->setText(marked);
    }
}

// The width of the menu's widest caption, of those long enough to reach half
// the screen's width (no other is measured); 0 when none is.
int WidestLongCaption(const QMenu& menu, const QFontMetrics& metrics, int screenWidth)
{
    const qsizetype surelyNarrow = screenWidth / 2 / std::max(1, metrics.maxWidth());
    int widest = 0;
    for (const QAction* action : menu.actions())
        if (IsShownEntry(action) && CaptionOf(action).size() > surelyNarrow)
            widest = std::max(widest, metrics.horizontalAdvance(CaptionOf(action)));
    return widest;
}

// A menu wider than the screen would show its entries cut at the screen's
// edge: a recent file in a deep folder would lose its name. Its widest
// captions are then shortened in their middle, so that their start and their
// end (the file's name) show and the menu fits; the entry keeps its whole
// caption, which choosing it acts on.
void FitMenuToScreen(QMenu& menu, int screenWidth)
{
    const QFontMetrics metrics(menu.font());
    const int widest = WidestLongCaption(menu, metrics, screenWidth);
    // What a menu adds to its widest caption is far less than half a screen,
    // and laying the menu out to learn it costs more than measuring captions.
    if (widest <= screenWidth / 2) return;
    // What the menu adds to its widest caption: frame, margins, check column.
    const int room = screenWidth - (menu.sizeHint().width() - widest);
    if (widest <= room) return;
    AssignMenuKeys(menu.actions(), std::max(1, room), &metrics);
}

}  // namespace

QString WithAccessKey(const QString& caption, QSet<QChar>& used)
{
    for (qsizetype at : CandidatePositions(caption)) {
        const QChar key = caption[at].toUpper();
        if (used.contains(key)) continue;
        used.insert(key);
        return Escaped(caption.left(at)) + '&' + Escaped(caption.mid(at));
    }
    return Escaped(caption);
}

void AssignAccessKeys(QWidget* window)
{
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) AssignMenuKeys(bar->actions());
    const QScreen* screen = window->screen();
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        AssignMenuKeys(menu->actions());
        if (screen) FitMenuToScreen(*menu, screen->availableGeometry().width());
    }
}

}  // namespace tw
