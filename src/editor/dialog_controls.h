#pragma once
// The frame of the search and replace dialogs; their controls are the
// platform's.
#include <algorithm>

#include "platform/controls.h"
#include "platform/twips.h"

namespace morisora::editor::controls {

using namespace platform::controls;

// The window flags of both dialogs: a fixed dialog border with a close box
// and neither minimise nor maximise.
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;

// The client area: the form's outer width less its border, and wide and
// tall enough for its controls with a margin, whatever the border and the
// title bar take here.
inline void fixClientSize(QWidget* dialog, int outerWidth, int rightmost, int lowestBottom) {
    using namespace platform;
    dialog->setFixedSize(pixelsFromTwipsX(std::max(outerWidth - 90, rightmost + 120)),
                         pixelsFromTwipsY(lowestBottom + 120));
}

}  // namespace morisora::editor::controls
