#pragma once
// The printing procedures the editor and the braille window call.

namespace morisora::printing {

// The printer setup dialog; its choice serves the braille and the text printout.
void ShowPrinterSetup();
// The print command of the editor: the print dialog, then the whole text.
// Cancel ends it silently.
void PrintTextCommand();
// The text of the active editor on the current printer; a printout that
// fails is aborted and its reason shown.
void PrintTextDocument();

}  // namespace morisora::printing
