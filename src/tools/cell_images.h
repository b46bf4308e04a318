#pragma once
// The pictures of the braille cells: one check image (the cell as a reader
// feels it, white dots on black) and one print image (mirrored, for writing
// on the back of the sheet, dark dots on white) per cell.
#include <QImage>
#include <QString>

#include "conversion/dot_table.h"

namespace morisora::tools {

// 9 × 14 pixels (dots 4 pixels apart, a one-pixel margin): 135 × 210 twips at 96 DPI, so a line of
// 32 cells with their 1.5-width steps and six lines at twice the height fit the braille window.
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 14;

enum class CellView { Check, Print };

// The picture at a scale of the braille window's zoom (1 to 4): 1 is the
// window's standard size, pixel for pixel as it has always been; the larger
// ones are drawn anew at their size, round dots, not the small one enlarged.
QImage cellImage(conversion::Dots dots, CellView view, int scale = 1);

// Writes every cell of the dot table into <folder>/tenV/<cell>.bmp and
// <folder>/tenP/<cell>.bmp, and at each larger scale into the sets that
// layout::imageSetName names; returns false with a message on the first
// failure.
bool writeCellImageSets(const QString& folder, QString* error);

}  // namespace morisora::tools
