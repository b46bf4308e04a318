#pragma once
// The clipboard's plain text. The program hands text over with CR LF breaks;
// the clipboard gets them as this desktop's other programs expect.
#include <QString>

namespace morisora::platform {

// Empty when the clipboard is empty or holds no text.
QString clipboardText();
void setClipboardText(const QString& text);

}  // namespace morisora::platform
