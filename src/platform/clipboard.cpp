#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/line_breaks.h"

namespace morisora::platform {

QString clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
}

void setClipboardText(const QString& text) {
#ifdef Q_OS_WIN
    QGuiApplication::clipboard()->setText(text);
#else
    // Programs here take "\n" breaks; a CR would show up in them.
    QGuiApplication::clipboard()->setText(toEditorBreaks(text));
#endif
}

}  // namespace morisora::platform
