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
inline constexpr std::u16string_view kRealSizeTooWideMessage =
    u"実寸の点字では1行が用紙の幅に入りません。用紙を横向きにするか、大きな用紙を選んでください。";
inline constexpr std::u16string_view kRealSizeTooTallMessage =
    u"実寸の点字では1ページの行が用紙の高さに入りません。用紙を縦向きにするか、大きな用紙を選んでく"
    u"ださい。";

// The pictures' own geometry (the print view's cell as the screen shows it),
// or cells at the dimensions of paper braille for guiding a braille slate.
enum class PrintSize { Picture, Real };

// Paper braille as the Library of Congress's braille book standard (NLS 800,
// Braille Books and Pamphlets, 2008, section 3.2) sizes it: dots 0.092 in (2.34 mm) apart in a
// cell, corresponding dots of adjacent cells 0.245 in (6.2 mm), lines 0.400 in
// (10.0 mm). A cell picture is 9 × 14 units with its dots 4 units apart, so it
// is painted 9/4 and 14/4 of the dot spacing wide and high.
inline constexpr double kRealDotSpacingMm = 2.34;
inline constexpr double kRealCellSpacingMm = 6.2;
inline constexpr double kRealLineSpacingMm = 10.0;
inline constexpr int kPictureUnitsWide = 9;
inline constexpr int kPictureUnitsHigh = 14;
inline constexpr int kPictureDotUnits = 4;
PaperGeometry realSizeGeometry();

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
// so nothing half-printed goes out, and the outcome carries the message. At
// real size a line or a page that would not fit the printable area is refused
// before anything is drawn (PrintEnd::DoesNotFit), never clipped.
PrintOutcome PrintBraille(PrinterSurface& printer, const std::vector<std::u16string>& document,
                          const std::filesystem::path& imageSet,
                          std::vector<std::filesystem::path>& paths, const PictureLoader& loader,
                          PrintSize size = PrintSize::Picture);

}  // namespace morisora::layout
