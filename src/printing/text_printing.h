#pragma once
// The text printout of the editor window: the print command and the glue
// between the editor and the printout on a printer surface.
#include <QString>

#include "layout/printer_surface.h"

namespace morisora::printing {

// Today in the system locale's short date format, as the footer shows it.
QString todayShortDate();

// The printout of the active editor's text on `printer`, with the module's
// page globals: the text (lines broken by CR LF), the caption and the font of
// the editor, the application title and today's date. Without an editor
// there is nothing to print.
layout::PrintOutcome printEditorText(layout::PrinterSurface& printer);

}  // namespace morisora::printing
