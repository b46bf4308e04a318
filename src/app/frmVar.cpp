#include "app/frmVar.h"

#include "app/app_icon.h"
#include "platform/loaded_windows.h"
#include "platform/twips.h"

namespace morisora {
namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

frmVar::frmVar(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmVar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowIcon(brailleIcon());
    setModal(false);

    Image1 = label(this, "Image1", {});
    Image1->setPixmap(brailleIcon().pixmap(32, 32));
    platform::placeInTwips(Image1, 360, 360, 480, 480);
    Label1 = label(this, "Label1", QStringLiteral("もりそら for Windows Var1.10"));
    platform::placeInTwips(Label1, 1080, 360, 3375, 255);
    Label2 = label(this, "Label2", QStringLiteral("点字文書作成ソフトウェア"));
    platform::placeInTwips(Label2, 1080, 720, 2775, 255);
    Label3 = label(this, "Label3", QStringLiteral("© もりそら開発チーム"));
    platform::placeInTwips(Label3, 1080, 1080, 2775, 255);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    platform::placeInTwips(cmdOk, 1200, 1440, 2295, 495);
    connect(cmdOk, &QPushButton::clicked, this, &frmVar::cmdOk_Click);

    // The window is 4680 twips wide; it is as tall as its controls need, so
    // that the button is never cut off by a taller title bar.
    setFixedSize(platform::pixelsFromTwipsX(4680 - 90),
                 platform::pixelsFromTwipsY(1440 + 495 + 300));

    platform::LoadedWindows::instance().load(this);
}

void frmVar::cmdOk_Click() {
    close();
}

void frmVar::done(int result) {
    platform::LoadedWindows::instance().unload(this);
    QDialog::done(result);
    // done() only hides a dialog; this one is unloaded, so it goes.
    deleteLater();
}

}  // namespace morisora
