// The printer setup dialog that both printouts use.
#include "app/app_commands.h"
#include "app/frmMain.h"
#include "platform/common_dialog.h"
#include "printing/printing_commands.h"

namespace morisora::printing {

void ShowPrinterSetup() {
    frmMain* frame = app::MainForm();
    if (!frame) return;
    platform::CommonDialog& dialog = frame->CommonDialog1;
    // Cancel leaves the settings as they were, without a word.
    dialog.CancelError = false;
    dialog.Flags = platform::cdl::PDPrintSetup;
    dialog.ShowPrinter();
}

}  // namespace morisora::printing
