#pragma once
// F6: the automatic translation of the editor's text into braille kana.

namespace morisora::braille {

// Translates the selection, or the whole text when nothing is selected, in
// place as one undo step. When the dictionary cannot be opened a message
// names what is missing and the text stays as it was.
void TranslateToBrailleKana();

}  // namespace morisora::braille
