#include "braille/braille_print.h"

#include <QPrinter>

#include "app/mdlEdit.h"
#include "braille/cell_picture.h"
#include "platform/message_box.h"
#include "platform/printer_settings.h"
#include "platform/qt_printer_surface.h"
#include "platform/settings.h"

namespace morisora::braille {

std::optional<layout::PictureExtent> cellPictureExtent(const std::filesystem::path& picture) {
    // Read whole, as the screen reads it, so a damaged file is a cell without
    // a picture on paper too.
    QImage image;
    const auto size = loadCellPicture(picture, image);
    if (!size) return std::nullopt;
    return layout::PictureExtent{static_cast<double>(size->width),
                                 static_cast<double>(size->height)};
}

layout::PrintOutcome printBrailleOn(layout::PrinterSurface& printer,
                                    const std::vector<std::u16string>& document,
                                    std::vector<std::filesystem::path>& lstPrint) {
    // At real size the pictures are painted larger than the screen's, so the
    // largest set keeps the dots round on paper.
    const bool real = platform::readRealSizePrint();
    return layout::PrintBraille(printer, document, printImageSet(real ? layout::kMaxScale : 1),
                                lstPrint, cellPictureExtent,
                                real ? layout::PrintSize::Real : layout::PrintSize::Picture);
}

void PrintBraille(const std::vector<std::u16string>& document,
                  std::vector<std::filesystem::path>& lstPrint) {
    QPrinter& printer = platform::applicationPrinter();
    printer.setDocName(mdlEdit::kAppTitle);
    platform::QtPrinterSurface surface(printer);
    const layout::PrintOutcome outcome = braille::printBrailleOn(surface, document, lstPrint);
    if (!outcome.printed())
        platform::msgBox(QString::fromStdU16String(outcome.message), platform::MsgButtons::Ok,
                         platform::MsgIcon::Warning, mdlEdit::kAppTitle);
}

}  // namespace morisora::braille
