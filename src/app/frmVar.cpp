#include "app/frmVar.h"

#include "app/app_icon.h"
#include "platform/controls.h"
#include "platform/loaded_windows.h"
#include "platform/twips.h"

namespace morisora {

using namespace platform::controls;

frmVar::frmVar(QWidget* owner)
    : ModelessForm(owner,
                   Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint,
                   "frmVar", QStringLiteral("バージョン情報")) {
    setWindowIcon(brailleIcon());

    Image1 = label(this, "Image1", {});
    Image1->setPixmap(brailleIcon().pixmap(32, 32));
    platform::placeInTwips(Image1, 360, 360, 480, 480);
    Label1 = label(this, "Label1", QStringLiteral("もりそら for Windows Var1.10"));
    platform::placeInTwips(Label1, 1080, 360, 3375, 255);
    Label2 = label(this, "Label2", QStringLiteral("点字文書作成ソフトウェア"));
    platform::placeInTwips(Label2, 1080, 720, 2775, 255);
    Label3 = label(this, "Label3", QStringLiteral("© もりそら開発チーム"));
    platform::placeInTwips(Label3, 1080, 1080, 2775, 255);
    cmdOk = button(this, "cmdOk", QStringLiteral("OK"));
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

}  // namespace morisora
