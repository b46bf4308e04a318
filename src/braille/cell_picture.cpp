#include "braille/cell_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <fstream>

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

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// The bitmaps the sets are made of (uncompressed, 24 or 32 bits a pixel)
// read straight from their bytes: a page loads 192 of them at every draw,
// and the general image reader spends most of that time finding its
// plugin and reading in small pieces. Anything else is left to it.
bool decodePlainBitmap(const QByteArray& bytes, QImage& picture) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<size_t>(bytes.size());
    if (size < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t offset = le32(b + 10), header = le32(b + 14);
    const auto width = static_cast<int32_t>(le32(b + 18));
    const auto height = static_cast<int32_t>(le32(b + 22));
    const uint16_t planes = le16(b + 26), bits = le16(b + 28);
    const uint32_t compression = le32(b + 30);
    if (header < 40 || planes != 1 || compression != 0 || (bits != 24 && bits != 32)) return false;
    constexpr int32_t kLargest = 4096;  // far beyond any cell picture
    if (width <= 0 || width > kLargest || height == 0 || height > kLargest || height < -kLargest)
        return false;
    const int32_t rows = height < 0 ? -height : height;
    const size_t bytesPerPixel = bits / 8;
    const size_t stride = (size_t(width) * bytesPerPixel + 3) / 4 * 4;
    if (offset > size || (size - offset) / stride < size_t(rows)) return false;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return false;
    for (int32_t y = 0; y < rows; ++y) {
        // Bottom-up unless the height is negative.
        const unsigned char* src = b + offset + stride * size_t(height < 0 ? y : rows - 1 - y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < width; ++x, src += bytesPerPixel)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    picture = std::move(image);
    return true;
}

}  // namespace

std::optional<layout::PictureSize> loadCellPicture(const std::filesystem::path& path,
                                                   QImage& picture) {
    // Read whole in one go: the stream asks nothing of the file system but
    // to open, read and close it.
    std::ifstream file(path, std::ios::binary);
    QByteArray bytes;
    if (file) {
        char chunk[16384];
        while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
            bytes.append(chunk, static_cast<qsizetype>(file.gcount()));
    }
    if (!file.eof() || !decodePlainBitmap(bytes, picture)) {
        // Any other picture is read by its content, whatever its name.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (!file.eof() || !reader.read(&picture)) {
            picture = QImage();
            return std::nullopt;
        }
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
    box_.notePicture(target);
}

}  // namespace morisora::braille
