// The application: the frame window and everything it opens.
#include <QApplication>
#include <QPointer>
#include <iostream>

#include "app/command_line.h"
#include "app/frmMain.h"
#include "platform/application.h"
#include "platform/fonts.h"

int main(int argc, char* argv[]) {
    if (auto status = morisora::app::answerInfoOptions({argv + 1, argv + argc}, std::cout))
        return *status;
    QApplication app(argc, argv);
    // Desktops match the windows to the installed entry and its icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.morisora.Morisora"));
    morisora::platform::installFontSubstitutions();
    morisora::platform::installJapaneseQtTranslations();
    QPointer<morisora::frmMain> frame = morisora::frmMain::load();
    const int rc = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete frame.data();
    return rc;
}
