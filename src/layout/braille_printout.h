#pragma once
// The braille document on paper through the printer surface: the print
// pictures laid out mirrored, 19 lines to a page, in twips.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/braille_layout.h"
#include "layout/printer_surface.h"

namespace morisora::layout {

inline constexpr std::u16string_view kMissingCellMessage = u"対応していない文字が入力されています";

// A picture's size in twips as loaded, before it is made whole.
struct PictureExtent {
    double width = 0;
    double height = 0;
};

// Reads a cell picture and gives its size; nullopt when it cannot be loaded.
using PictureLoader = std::function<std::optional<PictureExtent>(const std::filesystem::path&)>;

// The cells of the layout painted on a printer surface in twips: each picture
// is sized by the loader and painted by the surface from its file.
class SurfaceCanvas : public CellCanvas {
  public:
    SurfaceCanvas(PrinterSurface& printer, PictureLoader loader)
        : printer_(printer), loader_(std::move(loader)) {}

    std::optional<PictureSize> load(const std::filesystem::path& picture) override;
    void paint(int32_t x, int32_t y, PictureSize size) override;
    void newPage() override;

  private:
    PrinterSurface& printer_;
    PictureLoader loader_;
    std::filesystem::path loaded_;
};

// The whole braille document from its line 0, with the pictures of `imageSet`
// (the print set). `paths` is the list of the pictures about to be printed,
// empty again afterwards. Ends the document when every cell is painted; on a
// picture that cannot be loaded or a failing surface the document is aborted,
// so nothing half-printed goes out, and the outcome carries the message.
PrintOutcome PrintBraille(PrinterSurface& printer, const std::vector<std::u16string>& document,
                          const std::filesystem::path& imageSet,
                          std::vector<std::filesystem::path>& paths, const PictureLoader& loader);

}  // namespace morisora::layout
