#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/keyboard_return.h"

namespace morisora::platform {
namespace {

QMessageBox::StandardButton qtButton(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Ok:
            return QMessageBox::Ok;
        case MsgAnswer::Cancel:
            return QMessageBox::Cancel;
        case MsgAnswer::Yes:
            return QMessageBox::Yes;
        case MsgAnswer::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons qtButtons(MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MsgIcon i) {
    switch (i) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer firstButton(MsgButtons b) {
    return b == MsgButtons::Ok || b == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
}

class QtMessageBoxes : public MessageBoxBackend {
  public:
    MsgAnswer ask(const MessageBoxRequest& r) override {
        const KeyboardReturn back;
        QMessageBox box(qtIcon(r.icon), r.title, r.text, qtButtons(r.buttons),
                        QApplication::activeWindow());
        box.setDefaultButton(qtButton(r.defaultButton));
        switch (box.exec()) {
            case QMessageBox::Ok:
                return MsgAnswer::Ok;
            case QMessageBox::Yes:
                return MsgAnswer::Yes;
            case QMessageBox::No:
                return MsgAnswer::No;
            default:
                return MsgAnswer::Cancel;
        }
    }
};

MessageBoxBackend*& installed() {
    static MessageBoxBackend* backend = nullptr;
    return backend;
}

}  // namespace

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 std::optional<MsgAnswer> defaultButton) {
    MessageBoxRequest r{text, title.isEmpty() ? applicationTitle() : title, icon, buttons,
                        defaultButton.value_or(firstButton(buttons))};
    static QtMessageBoxes qt;
    MessageBoxBackend* backend = installed() ? installed() : &qt;
    return backend->ask(r);
}

void setMessageBoxBackend(MessageBoxBackend* backend) {
    installed() = backend;
}

}  // namespace morisora::platform
