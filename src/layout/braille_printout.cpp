#include "layout/braille_printout.h"

#include <algorithm>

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

PaperGeometry realSizeGeometry() {
    const double unit = kRealDotSpacingMm / kPictureDotUnits * kTwipsPerMillimetre;
    PaperGeometry g;
    g.picture = PictureSize{roundHalfEven(kPictureUnitsWide * unit),
                            roundHalfEven(kPictureUnitsHigh * unit)};
    g.cellStepWidths = 0;
    g.cellStepTwips = roundHalfEven(kRealCellSpacingMm * kTwipsPerMillimetre);
    g.lineStepHeights = 0;
    g.lineStepTwips = roundHalfEven(kRealLineSpacingMm * kTwipsPerMillimetre);
    return g;
}

namespace {

// The message when the document's real-size cells would leave the printable
// area, or nullopt when they fit. Mirrored lines start at the right margin
// and run leftwards, so the longest line must end at or right of x = 0.
std::optional<std::u16string_view> realSizeMisfit(const std::vector<std::u16string>& document,
                                                  const PaperGeometry& g, double width,
                                                  double height) {
    size_t longest = 0;
    for (const auto& line : document) longest = std::max(longest, line.size());
    if (longest == 0) return std::nullopt;
    const double start = roundHalfEven(width - kPaperRightMargin);
    const double left = start - static_cast<double>(longest - 1) * g.cellStepTwips;
    if (left < 0 || start + g.picture->width > width) return kRealSizeTooWideMessage;
    const size_t lines = std::min(document.size(), static_cast<size_t>(kLinesOnPaper));
    const double bottom =
        kPaperTop + static_cast<double>(lines - 1) * g.lineStepTwips + g.picture->height;
    if (bottom > height) return kRealSizeTooTallMessage;
    return std::nullopt;
}

}  // namespace

PrintOutcome PrintBraille(PrinterSurface& printer, const std::vector<std::u16string>& document,
                          const std::filesystem::path& imageSet,
                          std::vector<std::filesystem::path>& paths, const PictureLoader& loader,
                          PrintSize size) {
    try {
        // Whatever unit a text printout left behind.
        printer.setUnit(PrintUnit::Twips);
        const double width = checkedLength(printer.printableWidth());
        PaperGeometry geometry;
        if (size == PrintSize::Real) {
            geometry = realSizeGeometry();
            if (const auto misfit = realSizeMisfit(document, geometry, width,
                                                   checkedLength(printer.printableHeight()))) {
                paths.clear();
                return {PrintEnd::DoesNotFit, std::u16string(*misfit)};
            }
        }
        SurfaceCanvas canvas(printer, loader);
        if (!printDocument(document, imageSet, width, paths, canvas, geometry)) {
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
