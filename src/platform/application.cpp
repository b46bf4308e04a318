#include "platform/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "platform/loaded_windows.h"

namespace morisora::platform {
namespace {

QString& titleStorage() {
    static QString title;
    return title;
}

std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

const QString& applicationTitle() {
    return titleStorage();
}
void setApplicationTitle(const QString& title) {
    titleStorage() = title;
}

void setEndApplicationHook(std::function<void()> hook) {
    endHook() = std::move(hook);
}

void endApplication() {
    LoadedWindows& windows = LoadedWindows::instance();
    // Last loaded first, like a walk over the list; none of them is asked.
    while (windows.count() > 0) {
        QWidget* w = windows.at(windows.count() - 1);
        windows.unload(w);
        w->hide();
        // We may be inside one of these windows' own handlers.
        w->deleteLater();
    }
    if (endHook())
        endHook()();
    else
        QCoreApplication::exit(0);
}

void installJapaneseQtTranslations() {
    static QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

}  // namespace morisora::platform
