#pragma once
// A modeless dialog form of the application (the version, search, replace
// and braille format dialogs): one at a time, entered in the loaded windows
// by its load, unloaded and deleted when it is done.
#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "platform/loaded_windows.h"

namespace morisora::platform {

class ModelessForm : public QDialog {
    Q_OBJECT
  public:
    // `name` is the form name (objectName).
    ModelessForm(QWidget* owner, Qt::WindowFlags flags, const char* name, const QString& caption);

    // OK, Cancel, Esc and the close box all end here: the form unloads and
    // the window it was opened from is active again.
    void done(int result) override;

    // The window that gets the keyboard back when the form is done.
    void setReturnWindow(QWidget* window) { returnTo_ = window; }

  private:
    QPointer<QWidget> returnTo_;
};

// Shows the loaded form of that type in front, activated with the keyboard
// focus, or makes one with `make` and shows it so. Returns the form shown.
template <typename Form, typename Make>
Form* showOrRaise(Make make) {
    Form* form = LoadedWindows::instance().find<Form>();
    if (form) {
        form->raise();
    } else {
        form = make();
        form->setReturnWindow(QApplication::activeWindow());
        form->show();
    }
    form->activateWindow();
    return form;
}

}  // namespace morisora::platform
