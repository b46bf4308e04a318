#pragma once
// The braille window's module procedures: the conversion command, the page
// drawing in its two views, and the braille format dialog.
#include <QString>
#include <optional>

namespace morisora {
class frmMain;
class frmTenji;
class frmTenStyle;
}  // namespace morisora

namespace morisora::braille {

// F5: the editor's text into a new braille window.
void ConvertToBraille();
// A new, empty braille window below the editor, as F5 shows it.
frmTenji* OpenBrailleWindow(frmMain& frame);
// Whether F5 writes the standard notation; remembered for the next run.
void SetStandardNotation(bool on);

// The braille window while it is loaded, else nullptr.
frmTenji* BrailleWindow();
void DrawBraillePage();  // the page in the current view, from gTopLine
void DrawCheckView();
void DrawPrintView();
void ToggleBrailleView();

// The braille format dialog while it is loaded, else nullptr.
frmTenStyle* BrailleFormatDialog();
// Opens the braille format dialog activated, or brings it forward.
void ShowBrailleFormat();
void LoadBrailleFormat();
void ApplyBrailleFormat();

// The number a field or label holds: one or more digits 0-9 and nothing
// else. A field left empty or holding anything else holds no number.
std::optional<int> numberIn(const QString& text);
// Whether a typed character may go into a number field.
bool acceptsTyped(QChar c);

}  // namespace morisora::braille
