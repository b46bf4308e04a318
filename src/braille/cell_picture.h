#pragma once
// Cell pictures as the windows and the printer see them: loaded from their
// file every time (nothing is cached), measured in twips at the screen's
// twips per pixel.
#include <QImage>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <optional>

#include "layout/braille_layout.h"

namespace morisora::braille {

// The image set folders: beside the program, or in its installed data folder.
// At a zoom scale of the window; the printer always takes the standard size.
std::filesystem::path checkImageSet(int scale = 1);  // tenV, tenV2 ... tenV4
std::filesystem::path printImageSet(int scale = 1);  // tenP, tenP2 ... tenP4

QString toQString(const std::filesystem::path& path);

// Loads a cell picture into `picture`; nullopt when the file is missing or
// holds no picture. The size is the picture's own, in twips.
std::optional<layout::PictureSize> loadCellPicture(const std::filesystem::path& path,
                                                   QImage& picture);

class PictureBox;

// Paints the cells of a page onto a picture box, converting twips to pixels
// only at the paint. `picture` is the window's image control: it holds the
// picture loaded last.
class PictureBoxCanvas : public layout::CellCanvas {
  public:
    PictureBoxCanvas(PictureBox& box, QImage& picture);
    ~PictureBoxCanvas() override;
    PictureBoxCanvas(const PictureBoxCanvas&) = delete;
    PictureBoxCanvas& operator=(const PictureBoxCanvas&) = delete;

    std::optional<layout::PictureSize> load(const std::filesystem::path& path) override;
    void paint(int32_t x, int32_t y, layout::PictureSize size) override;

  private:
    PictureBox& box_;
    QImage& picture_;
    std::optional<QPainter> painter_;  // opened at the first paint
};

}  // namespace morisora::braille
