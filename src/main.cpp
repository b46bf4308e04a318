// The application: the frame window and everything it opens.
#include <QApplication>
#include <QPointer>

#include "app/frmMain.h"
#include "platform/application.h"
#include "platform/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    morisora::platform::installFontSubstitutions();
    morisora::platform::installJapaneseQtTranslations();
    QPointer<morisora::frmMain> frame = morisora::frmMain::load();
    const int rc = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete frame.data();
    return rc;
}
