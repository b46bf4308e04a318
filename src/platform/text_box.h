#pragma once
// The multi-line text box: a QPlainTextEdit that gives and takes its text
// with CR LF line breaks, carries a tag, and has a lock that stops typing
// only (commands may still change the text).
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

namespace morisora::platform {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const;               // line breaks as CR LF
    void setText(const QString& text);  // CR LF, lone CR or lone LF are line breaks
    bool isTextEmpty() const;           // cheap, also on huge documents

    QString Tag;

    bool isLocked() const { return locked_; }
    void setLocked(bool locked);

    // Key sequences that belong to the window's menu items: the box lets
    // them through instead of handling them itself (its own cut, paste...).
    void setMenuShortcuts(QList<QKeySequence> shortcuts) { menuShortcuts_ = std::move(shortcuts); }

  protected:
    bool event(QEvent* e) override;

  private:
    bool locked_ = false;
    QList<QKeySequence> menuShortcuts_;
};

}  // namespace morisora::platform
