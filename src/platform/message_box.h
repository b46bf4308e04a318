#pragma once
// Modal message boxes through one function, so tests can answer them.
#include <QString>
#include <optional>

namespace morisora::platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Warning, Question, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title;  // already defaulted to the application title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;
};

class MessageBoxBackend {
  public:
    virtual ~MessageBoxBackend() = default;
    virtual MsgAnswer ask(const MessageBoxRequest& box) = 0;
};

// Shows a box and waits for the answer. An empty title is the application's
// title; without a default button the first button is the default. The
// box's close button and Esc answer Cancel where there is a Cancel button.
MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = {},
                 std::optional<MsgAnswer> defaultButton = {});

// nullptr puts the Qt message boxes back.
void setMessageBoxBackend(MessageBoxBackend* backend);

}  // namespace morisora::platform
