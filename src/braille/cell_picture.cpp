#include "braille/cell_picture.h"

#include <QImageReader>

#include "braille/picture_box.h"
#include "platform/twips.h"
#include "text/folders.h"

namespace morisora::braille {

std::filesystem::path checkImageSet(int scale) {
    return text::dataFolder(layout::imageSetName(layout::ImageSet::Check, scale));
}
std::filesystem::path printImageSet(int scale) {
    return text::dataFolder(layout::imageSetName(layout::ImageSet::Print, scale));
}

QString toQString(const std::filesystem::path& path) {
    // Paths are built from UTF-8 names, which is also what Qt uses for file
    // names here.
    return QString::fromStdString(path.string());
}

std::optional<layout::PictureSize> loadCellPicture(const std::filesystem::path& path,
                                                   QImage& picture) {
    // The sets are bitmaps: naming the format spares probing every plugin,
    // and a file in another format is still read by its content.
    QImageReader reader(toQString(path), "BMP");
    if (!reader.read(&picture)) {
        picture = QImage();
        return std::nullopt;
    }
    return layout::PictureSize{platform::twipsFromPixelsX(picture.width()),
                               platform::twipsFromPixelsY(picture.height())};
}

PictureBoxCanvas::PictureBoxCanvas(PictureBox& box, QImage& picture)
    : box_(box), picture_(picture) {}

PictureBoxCanvas::~PictureBoxCanvas() {
    if (!painter_) return;
    painter_.reset();
    box_.endPainting();
}

std::optional<layout::PictureSize> PictureBoxCanvas::load(const std::filesystem::path& path) {
    return loadCellPicture(path, picture_);
}

void PictureBoxCanvas::paint(int32_t x, int32_t y, layout::PictureSize size) {
    if (!painter_) painter_.emplace(&box_.beginPainting());
    using namespace platform;
    const QRect target(pixelsFromTwipsX(x), pixelsFromTwipsY(y), pixelsFromTwipsX(size.width),
                       pixelsFromTwipsY(size.height));
    painter_->drawImage(target, picture_);
}

}  // namespace morisora::braille
