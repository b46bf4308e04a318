#pragma once
#include <QIcon>
#include <QImage>

namespace morisora {

// A braille cell, the program's mark: the frame and the version dialog.
QIcon brailleIcon();
// The same mark at one size, as the desktop's icon theme takes it.
QImage brailleIconImage(int size);
// A page with a braille cell: the editor window.
QIcon documentIcon();

}  // namespace morisora
