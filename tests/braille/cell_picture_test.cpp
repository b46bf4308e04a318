#include "braille/cell_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <fstream>

#include "support/temp_folder.h"

namespace morisora::braille {
namespace {

std::string le32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// A 2 × 2 bitmap of 32 bits a pixel, stored top-down (negative height).
std::string topDownBitmap32() {
    std::string pixels;
    for (QRgb c : {0xff0000u, 0x00ff00u, 0x0000ffu, 0xffffffu})
        pixels += std::string{char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
    std::string header = "BM" + le32(54 + uint32_t(pixels.size())) + le32(0) + le32(54);
    header += le32(40) + le32(2) + le32(uint32_t(-2)) + std::string{1, 0, 32, 0} + le32(0) +
              le32(uint32_t(pixels.size())) + le32(2835) + le32(2835) + le32(0) + le32(0);
    return header + pixels;
}

class CellPictureTest : public ::testing::Test {
  protected:
    std::filesystem::path write(const char* name, const std::string& bytes) {
        const auto path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path save(const char* name, const QImage& image, const char* format) {
        const auto path = dir.path() / name;
        EXPECT_TRUE(image.save(toQString(path), format));
        return path;
    }
    test::TempFolder dir;
};

QImage pattern(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 20, y * 10, (x + y) * 5));
    return image;
}

TEST_F(CellPictureTest, ReadsEveryBitmapAsTheGeneralReaderDoes) {
    const QImage odd = pattern(27, 42);  // rows padded to four bytes
    QImage picture;
    const auto size = loadCellPicture(save("a.bmp", odd, "BMP"), picture);
    ASSERT_TRUE(size);
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), odd);
    EXPECT_EQ(size->width, 27 * 15);
    EXPECT_EQ(size->height, 42 * 15);

    ASSERT_TRUE(loadCellPicture(write("b.bmp", topDownBitmap32()), picture));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(0, 1), qRgb(0, 0, 255));

    // Another format under the bitmap's name is still read by its content.
    ASSERT_TRUE(loadCellPicture(save("c.bmp", odd, "PNG"), picture));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), odd);
}

TEST_F(CellPictureTest, NoPictureFromAMissingOrEmptyFileOrAnImpossibleSize) {
    QImage picture = pattern(3, 3);
    EXPECT_FALSE(loadCellPicture(dir.path() / "missing.bmp", picture));
    EXPECT_TRUE(picture.isNull());
    EXPECT_FALSE(loadCellPicture(write("empty.bmp", ""), picture));
    std::string huge = topDownBitmap32();
    huge.replace(18, 4, le32(1u << 30));  // a width no file this small can hold
    EXPECT_FALSE(loadCellPicture(write("huge.bmp", huge), picture));
}

}  // namespace
}  // namespace morisora::braille
