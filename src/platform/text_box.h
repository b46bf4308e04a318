#pragma once
// The multi-line text box: a QPlainTextEdit that gives and takes its text
// with CR LF line breaks, carries a tag, and has a lock that stops typing
// only (commands may still change the text).
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <cstdint>

namespace morisora::platform {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const;               // line breaks as CR LF
    void setText(const QString& text);  // CR LF, lone CR or lone LF are line breaks
    bool isTextEmpty() const;           // cheap, also on huge documents

    QString Tag;

    // The selection as the rest of the program counts it: offsets and
    // lengths in the text Text() gives, where a line break is CR LF and
    // counts two. A position between a CR and its LF is never taken: a
    // caret or a selection start moves before the CR, a selection end
    // behind the LF.
    int32_t SelStart() const;
    int32_t SelLength() const;
    QString SelText() const;  // line breaks as CR LF
    // Puts the caret there with nothing selected (past the end: at the end).
    void setSelStart(int32_t start);
    // Selects that many characters from SelStart, within the text.
    void setSelLength(int32_t length);
    // Replaces the selection (any kind of line break in text is one), as one
    // undo step; the caret then stands behind it with nothing selected.
    void setSelText(const QString& text);
    void select(int32_t start, int32_t length);
    int32_t textLength() const;  // of Text(); cheap

    QColor ForeColor() const;
    void setForeColor(const QColor& color);
    QColor BackColor() const;
    void setBackColor(const QColor& color);

    bool isLocked() const { return locked_; }
    void setLocked(bool locked);

    // Key sequences that belong to the window's menu items: the box lets
    // them through instead of handling them itself (its own cut, paste...).
    void setMenuShortcuts(QList<QKeySequence> shortcuts) { menuShortcuts_ = std::move(shortcuts); }

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Between the editor's positions (a break counts one) and the CR LF
    // offsets. Every break in the document is a block boundary (no line
    // separators are let in), so a CR LF offset is the position plus the
    // number of blocks before it.
    int32_t crLfOffset(int position) const;
    int documentPosition(int32_t offset, bool roundUp) const;
    bool locked_ = false;
    QList<QKeySequence> menuShortcuts_;
};

}  // namespace morisora::platform
