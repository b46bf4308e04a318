#include "platform/modeless_form.h"

namespace morisora::platform {

ModelessForm::ModelessForm(QWidget* owner, Qt::WindowFlags flags, const char* name,
                           const QString& caption)
    : QDialog(owner, flags) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setModal(false);
}

void ModelessForm::done(int result) {
    LoadedWindows::instance().unload(this);
    QDialog::done(result);
    // done() only hides a dialog; this one is unloaded, so it goes.
    deleteLater();
    // A window system without a window manager gives the keyboard to no one.
    if (returnTo_ && returnTo_->isVisible()) returnTo_->activateWindow();
}

}  // namespace morisora::platform
