#pragma once
#include <QIcon>

namespace morisora {

// A braille cell, the program's mark: the frame and the version dialog.
QIcon brailleIcon();
// A page with a braille cell: the editor window.
QIcon documentIcon();

}  // namespace morisora
