#include "platform/text_box.h"

#include <QKeyEvent>
#include <QTextDocument>

#include "platform/line_breaks.h"

namespace morisora::platform {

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
    setPlainText(toEditorBreaks(text));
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
