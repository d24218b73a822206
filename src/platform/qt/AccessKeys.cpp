#include "platform/qt/AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QWidget>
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

void AssignMenuKeys(const QList<QAction*>& actions)
{
    QSet<QChar> used;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString marked = WithAccessKey(CaptionOf(action), used);
        if (action->text() != marked) action->setText(marked);
    }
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
    for (QMenu* menu : window->findChildren<QMenu*>()) AssignMenuKeys(menu->actions());
}

}  // namespace tw
