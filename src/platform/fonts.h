#pragma once
// The Windows Japanese font names the forms ask for are mapped onto the
// Japanese fonts installed here, so menus, captions and text render.
#include <QString>

namespace morisora::platform {

inline const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMsPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Registers the substitutions and makes the application font one that has
// Japanese glyphs. Call once after the QApplication exists.
void installFontSubstitutions();

}  // namespace morisora::platform
