#include "braille/braille_page_accessible.h"

#include <QAccessibleWidget>

#include "braille/braille_navigation.h"
#include "braille/frmTenji.h"
#include "braille/picture_box.h"

namespace morisora::braille {
namespace {

class BraillePageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit BraillePageAccessible(QWidget* page)
        : QAccessibleWidget(page, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.focusable = true;
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return line();
        return QAccessibleWidget::text(t);
    }

    // The text interface: one line, the caret at its start, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString l = line();
        if (end < 0 || end > l.size()) end = int(l.size());
        start = std::clamp(start, 0, end);
        return l.mid(start, end - start);
    }
    int characterCount() const override { return int(line().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }

  private:
    QString line() const {
        for (QObject* o = object(); o; o = o->parent())
            if (auto* window = qobject_cast<frmTenji*>(o))
                return lineForReading(*window, window->lineCursor);
        return {};
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object && object->objectName() == QLatin1String("picTenji"))
        if (auto* page = qobject_cast<PictureBox*>(object)) return new BraillePageAccessible(page);
    return nullptr;
}

}  // namespace

void installBraillePageAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace morisora::braille
