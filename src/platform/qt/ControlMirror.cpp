/*
 * Copies a control's model state onto its Qt widget, action or timer, and reads a text selection
 * back. MirrorWidget first sets the content through MirrorContent, which picks one handler by the
 * widget's class, then tooltip, enabled state, colours, font, alignment, pointer, tab stop and
 * visibility; MirrorGeometry runs on its own. Each widget's MirrorMemory persists between calls:
 * it records the designed palette, font, alignment and focus policy the first time the model
 * overrides them, and the selection last applied. ShownPosition and StoredPosition translate
 * between the stored text's CR LF and the LF the widgets show.
 */
#include "platform/qt/ControlMirror.h"

#include "windowmodels/Forms.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/LineControl.h"
#include "platform/qt/PagePicture.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/TabControl.h"
#include "platform/qt/Text.h"
#include "platform/qt/UpDownControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QStyle>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace tw {

namespace {

// Integer division truncates, so a length shorter than one pixel's twips becomes 0.
int Pixels(int twips) { return twips / kTwipsPerPixel; }

// Multi-line boxes hold lines ended by LF; the model keeps the files' CR LF.
QString ShownLineBreaks(QString text) { return text.replace("\r\n", "\n"); }

struct PointerShape {
    int pointer;
    Qt::CursorShape shape;
};

// MirrorPointer searches this linearly; a number not listed, 0 included, leaves the widget its own
// cursor.
constexpr PointerShape kPointerShapes[] = {
    // old pointer number, Qt cursor
    {1, Qt::ArrowCursor},      {2, Qt::CrossCursor},     {3, Qt::IBeamCursor},    {4, Qt::ArrowCursor},
    {5, Qt::SizeAllCursor},    {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor},
    {9, Qt::SizeHorCursor},    {10, Qt::UpArrowCursor},  {11, Qt::WaitCursor},    {12, Qt::ForbiddenCursor},
    {13, Qt::BusyCursor},      {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}, {99, Qt::ArrowCursor},
};

// Text alignment 0 left, 1 right, 2 centre.
constexpr Qt::Alignment kTextAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

// The entries in model order, compared whole against the widget's own to decide whether to rebuild
// it.
QStringList ItemTexts(const ControlState& state)
{
    QStringList items;
    for (const auto& item : state.items) items << ToQString(item);
    return items;
}

// A non-editable combo box has no line edit, so this yields null for it too.
QLineEdit* EditPart(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    return nullptr;
}

// Applies the model's selection when the text was just set, or when logic changed it since the last look.
void MirrorSelection(const ControlState& state, QWidget* widget, MirrorMemory& memory, bool textSet)
{
    // Memory is updated before applying, so the next call compares against what was just mirrored.
    if (!textSet && state.selStart == memory.selStart && state.selLength == memory.selLength) return;
    memory.selStart = state.selStart;
    memory.selLength = state.selLength;
    if (QLineEdit* edit = EditPart(widget)) {
        int length = static_cast<int>(edit->text().size());
        // Out-of-range values are clamped, e.g. a 5-character text with selStart 7 gives start 5
        // and selected 0, the caret at the end.
        int start = std::clamp(state.selStart, 0, length);
        int selected = std::clamp(state.selLength, 0, length - start);
        // The caret at the selection's start keeps the start of a long text in view.
        if (selected > 0) edit->setSelection(start + selected, -selected);
        else edit->setCursorPosition(start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // Bounds use the stored text, because the model's positions count CR LF as two characters;
        // ShownPosition converts them afterwards.
        int length = static_cast<int>(state.text.size());
        int start = std::clamp(state.selStart, 0, length);
        int end = start + std::clamp(state.selLength, 0, length - start);
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(ShownPosition(state.text, start));
        cursor.setPosition(ShownPosition(state.text, end), QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

void MirrorEditPart(const ControlState& state, QLineEdit* edit, MirrorMemory& memory, bool textSet)
{
    if (edit->isReadOnly() != state.locked) edit->setReadOnly(state.locked);
    // 0 or a negative length means no limit from the model; 32767 is QLineEdit's default maximum.
    int maxLength = state.maxLength > 0 ? state.maxLength : 32767;
    if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);   // Qt puts the caret at the end
    MirrorSelection(state, edit, memory, textSet);
}

void MirrorLineEdit(const ControlState& state, QLineEdit* edit, MirrorMemory& memory)
{
    QString text = ToQString(state.text);
    // The text is set only when it differs, since setting it moves the caret; textSet then forces
    // the selection to be reapplied.
    bool textSet = edit->text() != text;
    if (textSet) edit->setText(text);
    MirrorEditPart(state, edit, memory, textSet);
}

void MirrorPlainText(const ControlState& state, QPlainTextEdit* plain, MirrorMemory& memory)
{
    QString text = ShownLineBreaks(ToQString(state.text));
    bool textSet = plain->toPlainText() != text;
    if (textSet) plain->setPlainText(text);
    if (plain->isReadOnly() != state.locked) plain->setReadOnly(state.locked);
    MirrorSelection(state, plain, memory, textSet);
}

void MirrorCombo(const ControlState& state, QComboBox* combo, MirrorMemory& memory)
{
    QStringList items = ItemTexts(state);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    // Entries are rebuilt only when the lists differ, so an unchanged list keeps its current entry
    // and scroll position.
    if (current != items) {
        combo->clear();
        combo->addItems(items);
        // The drop-down list shows its entries whole even where the box is narrower than they are.
        QAbstractItemView* view = combo->view();
        const int scrollBar = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        // The widest entry plus the frame on both sides plus a vertical scroll bar's width.
        view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + scrollBar);
    }
    // Choosing the entry again would put its text into the edit part and move the caret.
    if (combo->currentIndex() != state.listIndex) combo->setCurrentIndex(state.listIndex);
    // A non-editable combo box has no edit part, so its text and selection are not mirrored.
    if (!combo->isEditable()) return;
    QString text = ToQString(state.text);
    bool textSet = combo->currentText() != text;
    if (textSet) combo->setEditText(text);
    MirrorEditPart(state, combo->lineEdit(), memory, textSet);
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
    // Applied on every call; -1 leaves no current row.
    list->setCurrentRow(state.listIndex);
}

void MirrorButton(const ControlState& state, QAbstractButton* button)
{
    // An empty caption keeps the text the window's code gave the button.
    if (!state.caption.empty()) button->setText(ToQString(state.caption));
    if (!button->isCheckable() || button->isChecked() == state.checked) return;
    // An exclusive option button cannot be unchecked by itself; the model may clear every option.
    bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(state.checked);
    button->setAutoExclusive(exclusive);
}

void MirrorProgress(const ControlState& state, QProgressBar* progress)
{
    // A bar without a range stays empty (Qt would show a busy animation).
    if (state.max <= state.min) {
        // With min equal to max QProgressBar animates as busy, so a 0..1 range at 0 is used
        // instead.
        progress->setRange(0, 1);
        progress->setValue(0);
        return;
    }
    progress->setRange(state.min, state.max);
    progress->setValue(std::clamp(state.value, state.min, state.max));
}

// A date field holds its date as the text m/d/yyyy; a text that is no date leaves it as it is.
void MirrorDate(const ControlState& state, QDateEdit* field)
{
    // The one-letter format accepts one- or two-digit months and days; an invalid parse leaves the
    // field's date.
    const QDate date = QDate::fromString(ToQString(state.text), "M/d/yyyy");
    if (date.isValid() && field->date() != date) field->setDate(date);
}

// What the control shows: caption, text, check mark, entries or value, by its kind.
void MirrorContent(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    // The first matching cast wins, so each widget gets exactly one content handler.
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ToQString(state.caption));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) MirrorButton(state, button);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget)) MirrorLineEdit(state, edit, memory);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) MirrorPlainText(state, plain, memory);
    else if (auto* date = qobject_cast<QDateEdit*>(widget)) MirrorDate(state, date);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) MirrorCombo(state, combo, memory);
    else if (auto* list = qobject_cast<QListWidget*>(widget)) MirrorList(state, list);
    else if (auto* arrows = qobject_cast<UpDownControl*>(widget)) arrows->Mirror(state);
    else if (auto* scroll = qobject_cast<QScrollBar*>(widget)) {
        // The range is set before the value, so QScrollBar clamps the value to the new range, not
        // the old.
        scroll->setRange(state.min, state.max);
        if (state.largeChange > 0) scroll->setPageStep(state.largeChange);
        scroll->setValue(state.value);
    } else if (auto* picture = qobject_cast<PictureBox*>(widget)) picture->ShowChanges();   // what a painter drew on it
    else if (auto* page = qobject_cast<PagePicture*>(widget)) page->Show(state.picture, state.value);
    else if (auto* grid = qobject_cast<FlexGrid*>(widget)) grid->Mirror();
    else if (auto* tabs = qobject_cast<TabControl*>(widget)) tabs->Mirror(state);
    else if (auto* line = qobject_cast<LineControl*>(widget)) line->Mirror(state);
    else if (auto* progress = qobject_cast<QProgressBar*>(widget)) MirrorProgress(state, progress);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && !state.caption.empty())
        frame->setTitle(ToQString(state.caption));
}

void MirrorColors(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    if (qobject_cast<LineControl*>(widget)) return;   // its fore colour is the line's
    bool own = state.backColor >= 0 || state.foreColor >= 0;
    // With no colour override ever made, the widget is left fully to the window's code.
    if (!own && !memory.paletteSaved) return;
    if (!memory.paletteSaved) {
        memory.paletteSaved = true;
        memory.designedPalette = widget->palette();
        memory.designedAutoFill = widget->autoFillBackground();
    }
    // Each call starts from the designed palette, so a colour the model resets to -1 returns to
    // its designed value.
    QPalette palette = memory.designedPalette;
    if (state.backColor >= 0) {
        palette.setColor(QPalette::Window, ToQColor(state.backColor));
        palette.setColor(QPalette::Base, ToQColor(state.backColor));
    }
    if (state.foreColor >= 0) {
        palette.setColor(QPalette::WindowText, ToQColor(state.foreColor));
        palette.setColor(QPalette::Text, ToQColor(state.foreColor));
    }
    // Without auto-fill a widget does not paint its Window colour, so a model background would not
    // show.
    widget->setAutoFillBackground(state.backColor >= 0 || memory.designedAutoFill);
    if (widget->palette() != palette) widget->setPalette(palette);
}

void MirrorFont(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    bool ownFace = !state.fontName.empty() || state.fontSize > 0;
    // No model font setting and none before: the widget keeps its own font untouched.
    if (!ownFace && state.fontBold < 0 && state.fontItalic < 0 && !memory.fontSaved) return;
    if (!memory.fontSaved) {
        memory.fontSaved = true;
        memory.designedFont = widget->font();
    }
    // Rebuilt from the designed font each time, so a setting the model drops reverts.
    QFont font = memory.designedFont;
    if (!state.fontName.empty()) font.setFamily(StandInFamily(state.fontName));
    if (state.fontSize > 0) font.setPixelSize(StandInPixelSize(state.fontSize));
    if (state.fontBold >= 0) font.setBold(state.fontBold == 1);
    if (state.fontItalic >= 0) font.setItalic(state.fontItalic == 1);
    if (widget->font() != font) widget->setFont(font);
}

void MirrorAlignment(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    auto* label = qobject_cast<QLabel*>(widget);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    // Only labels and line edits are aligned; others, or ones the model never aligned, are
    // skipped.
    if ((!label && !edit) || (state.alignment < 0 && !memory.alignmentSaved)) return;
    if (!memory.alignmentSaved) {
        memory.alignmentSaved = true;
        memory.designedAlignment = label ? label->alignment() : edit->alignment();
    }
    // Only the horizontal part comes from the model; vertical alignment is always the designed
    // one. For alignment 1 on a designed AlignLeft | AlignVCenter the result is AlignRight |
    // AlignVCenter; a value outside 0..2 keeps the designed horizontal part.
    Qt::Alignment horizontal = state.alignment >= 0 && state.alignment <= 2 ? kTextAlignments[state.alignment]
                                                                          : memory.designedAlignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment alignment = horizontal | (memory.designedAlignment & Qt::AlignVertical_Mask);
    if (label && label->alignment() != alignment) label->setAlignment(alignment);
    if (edit && edit->alignment() != alignment) edit->setAlignment(alignment);
}

void MirrorTabStop(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    // Being a tab stop is the default, so until the model clears it the designed policy is not
    // even saved.
    if (state.tabStop && !memory.focusSaved) return;
    if (!memory.focusSaved) {
        memory.focusSaved = true;
        memory.designedFocus = widget->focusPolicy();
    }
    // Only the Tab bit is cleared, so focus by click keeps working.
    auto policy = state.tabStop ? memory.designedFocus : Qt::FocusPolicy(memory.designedFocus & ~Qt::TabFocus);
    if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
}

}  // namespace

void PrepareControl(QObject* control)
{
    // Meant to run once per widget; each kind gets settings the mirror functions assume
    // afterwards.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // Captions are plain text that wraps at word ends, as the old labels did.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    } else if (auto* progress = qobject_cast<QProgressBar*>(control)) {
        progress->setTextVisible(false);
    } else if (auto* scroll = qobject_cast<QScrollBar*>(control)) {
        scroll->setTracking(false);   // a drag raises Scroll while it lasts and Change when it ends
    }
}

void MirrorAction(const ControlState& state, QAction* action)
{
    // The text itself, with its access key, is set by AssignAccessKeys.
    if (!state.caption.empty()) action->setProperty("twCaption", ToQString(state.caption));
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    // Checking makes the action checkable for good; a later false then unchecks it rather than
    // removing the check mark.
    if (state.checked) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(state.checked);
    if (!state.toolTip.empty()) action->setToolTip(ToQString(state.toolTip));
}

// A timer runs while it is enabled and has an interval; a new interval starts the count afresh.
void MirrorTimer(const ControlState& state, QTimer* timer)
{
    bool running = state.enabled && state.interval > 0;
    if (!running) {
        timer->stop();
        return;
    }
    // Restarting only when stopped or on a new interval keeps repeated mirrors from resetting the
    // countdown.
    if (!timer->isActive() || timer->interval() != state.interval) timer->start(state.interval);
}

void MirrorWidget(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    // Content comes first; later steps compare against the widget's values and change only what
    // differs.
    MirrorContent(state, widget, memory);
    if (!state.toolTip.empty()) {
        const QString tip = ToQString(state.toolTip);
        if (widget->toolTip() != tip) widget->setToolTip(tip);
    }
    widget->setEnabled(state.enabled);
    MirrorColors(state, widget, memory);
    MirrorFont(state, widget, memory);
    MirrorAlignment(state, widget, memory);
    MirrorPointer(state.mousePointer, widget, memory);
    MirrorTabStop(state, widget, memory);
    widget->setVisible(state.visible);
}

void MirrorGeometry(const ControlState& state, QWidget* widget, MirrorMemory& memory)
{
    if (qobject_cast<LineControl*>(widget)) return;   // placed by its ends
    // Once the model gives a positive size the flag stays set, so a later 0 size is applied as the
    // model's.
    if (state.width > 0 && state.height > 0) memory.placed = true;
    if (!memory.placed) return;   // never sized by the model: the window's code places it
    // Negative sizes become 0 before conversion.
    QRect geometry(Pixels(state.left), Pixels(state.top), Pixels(std::max(state.width, 0)), Pixels(std::max(state.height, 0)));
    if (widget->geometry() != geometry) widget->setGeometry(geometry);
}

void MirrorPointer(int pointer, QWidget* widget, MirrorMemory& memory)
{
    for (const PointerShape& shape : kPointerShapes) {
        if (shape.pointer != pointer) continue;
        if (!memory.cursorSet || widget->cursor().shape() != shape.shape) widget->setCursor(shape.shape);
        memory.cursorSet = true;
        return;
    }
    // unsetCursor runs only if a model pointer was set, so a cursor set by the window's code
    // survives.
    if (memory.cursorSet) widget->unsetCursor();   // 0 and unknown numbers: the widget's own pointer
    memory.cursorSet = false;
}

bool ReadSelection(const QWidget* widget, const std::string& storedText, int& start, int& length)
{
    if (const QLineEdit* edit = EditPart(const_cast<QWidget*>(widget))) {
        // Without a selection the start is the caret and the length 0; line edits hold no line
        // breaks, so no conversion is needed.
        start = edit->hasSelectedText() ? static_cast<int>(edit->selectionStart()) : edit->cursorPosition();
        length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
        return true;
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        QTextCursor cursor = plain->textCursor();
        // The plain text box counts its LF breaks as one, so both ends are mapped back to stored
        // positions.
        start = StoredPosition(storedText, cursor.selectionStart());
        length = StoredPosition(storedText, cursor.selectionEnd()) - start;
        return true;
    }
    return false;
}

int ShownPosition(const std::string& stored, int storedPosition)
{
    // A CR LF pair counts as one shown character: for "a\r\nb", stored position 3 gives 1 for "a",
    // 2 after the pair, so 2; stored position 2, inside the pair, also gives 2.
    int shown = 0;
    for (int i = 0; i < storedPosition && i < static_cast<int>(stored.size()); ++shown)
        i += stored.compare(i, 2, "\r\n") == 0 ? 2 : 1;
    return shown;
}

int StoredPosition(const std::string& stored, int shownPosition)
{
    // The inverse walk: shown position 2 in "a\r\nb" steps over "a" to 1, then over the pair to 3,
    // so 3.
    int i = 0;
    for (int shown = 0; shown < shownPosition && i < static_cast<int>(stored.size()); ++shown)
        i += stored.compare(i, 2, "\r\n") == 0 ? 2 : 1;
    return i;
}

}  // namespace tw
