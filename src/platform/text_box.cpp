#include "platform/text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/line_breaks.h"

namespace morisora::platform {
namespace {

// Text as it goes into the document: every kind of break a paragraph
// break, so that the document never holds a line separator.
QString documentText(const QString& text) {
    QString out = toEditorBreaks(text);
    out.replace(QChar::LineSeparator, u'\n');
    return out;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Plain text only: a paste or a drop brings no formatting with it.
    setUndoRedoEnabled(true);
}

// The raw text: toPlainText() would turn no-break spaces into spaces.
QString TextBox::Text() const {
    return toCrLf(document()->toRawText());
}

void TextBox::setText(const QString& text) {
    setPlainText(documentText(text));
}

bool TextBox::isTextEmpty() const {
    return document()->isEmpty();
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    setReadOnly(locked);
    // Read-only in Qt also takes the caret away; keep it, so that the user
    // can still move and select for the commands that work on a selection.
    if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int32_t TextBox::crLfOffset(int position) const {
    return position + document()->findBlock(position).blockNumber();
}

int TextBox::documentPosition(int32_t offset, bool roundUp) const {
    const QTextDocument* doc = document();
    const int end = doc->characterCount() - 1;
    if (offset <= 0) return 0;
    // The last block whose CR LF start is at or before the offset.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int contentEnd = block.position() + block.length() - 1;  // before its break
    const int position = offset - lo;
    if (position <= contentEnd) return position;
    // Between the CR and the LF of the block's break, or past the text.
    return std::min(roundUp ? contentEnd + 1 : contentEnd, end);
}

int32_t TextBox::SelStart() const {
    return crLfOffset(textCursor().selectionStart());
}

int32_t TextBox::SelLength() const {
    const QTextCursor c = textCursor();
    return crLfOffset(c.selectionEnd()) - crLfOffset(c.selectionStart());
}

QString TextBox::SelText() const {
    return toCrLf(textCursor().selectedText());
}

void TextBox::setSelStart(int32_t start) {
    QTextCursor c = textCursor();
    c.setPosition(documentPosition(start, false));
    setTextCursor(c);
}

void TextBox::setSelLength(int32_t length) {
    const int32_t start = SelStart();
    select(start, std::max<int32_t>(length, 0));
}

void TextBox::select(int32_t start, int32_t length) {
    start = std::max<int32_t>(start, 0);
    const int anchor = documentPosition(start, false);
    int position = anchor;
    if (length > 0) {
        const int64_t end = std::min<int64_t>(int64_t{start} + length, INT32_MAX);
        position = std::max(anchor, documentPosition(static_cast<int32_t>(end), true));
    }
    QTextCursor c = textCursor();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextBox::setSelText(const QString& text) {
    QTextCursor c = textCursor();
    // Its own edit block: one undo step, never merged with typing around it.
    c.beginEditBlock();
    c.insertText(documentText(text));
    c.endEditBlock();
    setTextCursor(c);
}

int32_t TextBox::textLength() const {
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

QColor TextBox::ForeColor() const {
    return palette().color(QPalette::Text);
}

void TextBox::setForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor TextBox::BackColor() const {
    return palette().color(QPalette::Base);
}

void TextBox::setBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // Shift+Enter breaks the line like Enter: Qt would put in a line
    // separator, which the CR LF offsets do not count.
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent plain(e->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QPlainTextEdit::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // Drops and the box's own pastes bring plain text only, with its breaks
    // made paragraph breaks.
    if (!source || !source->hasText()) return;
    setSelText(source->text());
    ensureCursorVisible();
}

bool TextBox::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(key->keyCombination());
        if (menuShortcuts_.contains(pressed)) {
            e->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(e);
}

}  // namespace morisora::platform
