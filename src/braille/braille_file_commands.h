#pragma once
// The braille window's braille files: exporting the document as BRF, PEF or
// Unicode braille text, embossing it, opening a braille file into the
// window, and writing the document back into the editor as kana.
#include <QString>

namespace morisora {
class frmTenji;
}  // namespace morisora

namespace morisora::braille {

// The save and open dialogs' filter: the three types, BRF first.
inline const QString kBrailleFileFilter = QStringLiteral(
    "BRF ファイル (*.brf)|*.brf|PEF ファイル (*.pef)|*.pef|点字テキスト (*.txt)|*.txt");

void ExportBrailleFile(frmTenji& window);
void EmbossBraille(frmTenji& window);
// True when the file was read into the window.
bool OpenBrailleFile(frmTenji& window);
// From the editor: into the braille window, a new one when none is open.
void OpenBrailleFileFromEditor();
void BrailleToKana(frmTenji& window);

}  // namespace morisora::braille
