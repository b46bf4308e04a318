#include "layout/braille_printout.h"

#include "layout/half_even.h"

namespace morisora::layout {

std::optional<PictureSize> SurfaceCanvas::load(const std::filesystem::path& picture) {
    const auto extent = loader_(picture);
    if (!extent) return std::nullopt;
    loaded_ = picture;
    return PictureSize{roundHalfEven(extent->width), roundHalfEven(extent->height)};
}

void SurfaceCanvas::paint(int32_t x, int32_t y, PictureSize size) {
    printer_.paintPicture(loaded_, x, y, size.width, size.height);
}

void SurfaceCanvas::newPage() {
    printer_.newPage();
}

PrintOutcome PrintBraille(PrinterSurface& printer, const std::vector<std::u16string>& document,
                          const std::filesystem::path& imageSet,
                          std::vector<std::filesystem::path>& paths, const PictureLoader& loader) {
    try {
        // Whatever unit a text printout left behind.
        printer.setUnit(PrintUnit::Twips);
        SurfaceCanvas canvas(printer, loader);
        if (!printDocument(document, imageSet, checkedLength(printer.printableWidth()), paths,
                           canvas)) {
            printer.abortDocument();
            return {PrintEnd::MissingCell, std::u16string(kMissingCellMessage)};
        }
        printer.endDocument();
        return {};
    } catch (const PrintError& e) {
        paths.clear();
        printer.abortDocument();
        return failedPrintout(e);
    } catch (...) {
        paths.clear();
        printer.abortDocument();
        throw;
    }
}

}  // namespace morisora::layout
