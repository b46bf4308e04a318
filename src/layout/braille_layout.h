#pragma once
// Where the cell pictures of the braille document go, on the screen page and
// on paper. All places are in twips; the caller loads and paints the pictures.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/half_even.h"

namespace morisora::layout {

// The picture file of a cell in an image set folder (tenV or tenP). Names are
// matched without regard to letter case, so A and a share one file. A cell that
// cannot stand in a file name (separators, control characters, wildcards, a
// colon, a lone surrogate) has no picture: nullopt, and no path is built.
std::optional<std::filesystem::path> cellImagePath(const std::filesystem::path& folder,
                                                   char16_t cell);

// The image sets: tenV (check view) and tenP (print view) at the window's
// standard size, and drawn 2, 3 and 4 times as large for its zoom in
// tenV2 … tenV4 and tenP2 … tenP4.
enum class ImageSet { Check, Print };
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;
std::string imageSetName(ImageSet set, int scale);

// Where a line's first cell without a picture in the set is, if it has one.
std::optional<size_t> cellWithoutPicture(std::u16string_view line,
                                         const std::filesystem::path& imageSet);

// A picture's own size, in twips.
struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

// What the walks below need of the surface they draw on.
class CellCanvas {
  public:
    virtual ~CellCanvas() = default;
    // Loads the picture; nullopt when the file is missing or no picture.
    virtual std::optional<PictureSize> load(const std::filesystem::path& picture) = 0;
    // Paints the picture loaded last with its top left corner at (x, y).
    virtual void paint(int32_t x, int32_t y, PictureSize size) = 0;
    // Only the printout turns pages.
    virtual void newPage() {}
};

// The braille window's drawing position, kept by the caller.
struct DrawState {
    int32_t& topLine;  // the line drawn next; the page's top line at the start
    int32_t& drawX;
    int32_t& drawY;
};

inline constexpr int kLinesOnScreen = 6;
inline constexpr int32_t kCheckStartColumn = 20;
inline constexpr int32_t kScrollBarWidth = 255;

// The start column of the print view: the page's inner width less the bar's.
inline int32_t printStartColumn(double innerWidth) {
    return roundHalfEven(innerWidth - kScrollBarWidth);
}

enum class Direction { LeftToRight, RightToLeft };

// Six braille lines from state.topLine, each cell stepped by 1.5 × its width,
// each line by 2 × the height of the cell painted last. The picture paths of the
// page are gathered first into `paths`. Returns false when a picture cannot be
// loaded: the drawing stops at that cell, the state left where it stood.
bool drawPage(const std::vector<std::u16string>& document, const std::filesystem::path& imageSet,
              int32_t startColumn, Direction direction, std::vector<std::filesystem::path>& paths,
              DrawState state, CellCanvas& canvas);

inline constexpr int kLinesOnPaper = 19;
inline constexpr int32_t kPaperTop = 2600;
inline constexpr int32_t kPaperRightMargin = 1020;

// The sizes of the cells on paper, in twips. A step is so many times the
// painted picture's width (height) plus a fixed length, so the same walk serves
// the picture-relative printout and one at fixed braille dimensions.
struct PaperGeometry {
    std::optional<PictureSize> picture;  // the painted size; nullopt: each picture's own
    double cellStepWidths = 1.5;
    int32_t cellStepTwips = 0;
    double lineStepHeights = 2.0;
    int32_t lineStepTwips = 0;
};

// The whole document on paper, mirrored (right to left), 19 lines a page.
// Returns false when a picture cannot be loaded; nothing after it is painted.
bool printDocument(const std::vector<std::u16string>& document,
                   const std::filesystem::path& imageSet, double printableWidth,
                   std::vector<std::filesystem::path>& paths, CellCanvas& canvas,
                   const PaperGeometry& geometry = {});

}  // namespace morisora::layout
