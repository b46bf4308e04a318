#pragma once
// Gives the keyboard back, once a modal box or dialog is done, to the window
// that was active when it opened: a window system without a window manager
// gives it to no one, and the user's next keys would be lost.
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace morisora::platform {

class KeyboardReturn {
  public:
    KeyboardReturn() : window_(QApplication::activeWindow()) {}
    ~KeyboardReturn() {
        if (window_ && window_->isVisible()) window_->activateWindow();
    }
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;

  private:
    QPointer<QWidget> window_;
};

}  // namespace morisora::platform
