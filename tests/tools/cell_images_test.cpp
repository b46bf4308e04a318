#include "tools/cell_images.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "conversion/standard_notation.h"
#include "support/temp_folder.h"

namespace morisora::tools {
namespace {

// The centre pixel of a dot position at a scale.
QPoint centreOf(int dot, CellView view, int scale) {
    int column = dot <= 3 ? 0 : 1;
    if (view == CellView::Print) column = 1 - column;
    const int row = (dot - 1) % 3;
    return {static_cast<int>((2.5 + 4 * column) * scale),
            static_cast<int>((2.5 + 4 * row) * scale)};
}

// How far a pixel is from the ground towards the ink, 0 to 1.
double inkOf(const QImage& image, QPoint at, CellView view) {
    const double l = image.pixelColor(at).lightnessF();
    return view == CellView::Check ? l : 1.0 - l;
}

// Reads the dots back from a picture by its dot centres.
conversion::Dots dotsSeen(const QImage& image, CellView view, int scale = 1) {
    conversion::Dots d = 0;
    for (int dot = 1; dot <= 6; ++dot)
        if (inkOf(image, centreOf(dot, view, scale), view) > 0.78)
            d |= static_cast<conversion::Dots>(1u << (dot - 1));
    return d;
}

// Every pixel of every picture of the standard size, in one number.
uint64_t fingerprintOfStandardSize() {
    uint64_t h = 1469598103934665603ull;
    for (auto view : {CellView::Check, CellView::Print})
        for (const auto& row : conversion::dotTable()) {
            // The pictures of old: the braille patterns, the braille files'
            // 2-3-6 among them, and the standard notation's cells came later.
            if ((row.cell >= 0x2800 && row.cell <= 0x28FF) ||
                conversion::kStandardCells.find(row.cell) != std::u16string_view::npos)
                continue;
            const QImage image = cellImage(row.dots, view);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    h ^= image.pixel(x, y) & 0xFFFFFFu;
                    h *= 1099511628211ull;
                }
        }
    return h;
}

TEST(CellImages, TheStandardSizeIsPixelForPixelThePictureOfOld) {
    EXPECT_EQ(fingerprintOfStandardSize(), 0x252cfce5cc35612ull);
}

TEST(CellImages, EveryScaleShowsTheDotsRoundWithTheUnraisedOnesFaint) {
    for (int scale = 2; scale <= 4; ++scale) {
        for (auto view : {CellView::Check, CellView::Print}) {
            const auto where =
                "scale " + std::to_string(scale) + (view == CellView::Check ? " check" : " print");
            for (const auto& row : conversion::dotTable()) {
                const QImage image = cellImage(row.dots, view, scale);
                ASSERT_EQ(image.size(), QSize(kCellWidth * scale, kCellHeight * scale)) << where;
                EXPECT_EQ(dotsSeen(image, view, scale), row.dots) << where << " " << int(row.cell);
            }
            // Dot 1 raised, dot 4 beside it not: the raised one is a disc (the
            // corners of its square stay ground), the other faint but there.
            const QImage image = cellImage(1, view, scale);
            const QPoint raised = centreOf(1, view, scale), flat = centreOf(4, view, scale);
            const int r = scale + 1;
            EXPECT_LT(inkOf(image, raised + QPoint(r, r), view), 0.3) << where;
            EXPECT_GT(inkOf(image, raised + QPoint(scale - 1, 0), view), 0.5) << where;
            EXPECT_GT(inkOf(image, flat, view), 0.12) << where;
            EXPECT_LT(inkOf(image, flat, view), 0.4) << where;
            EXPECT_LT(inkOf(image, QPoint(0, 0), view), 0.01) << where;
        }
    }
}

TEST(CellImages, EveryPictureShowsItsDotsAndThePrintOneIsMirrored) {
    for (int scale = 1; scale <= 4; ++scale) {
        for (const auto& row : conversion::dotTable()) {
            const QImage check = cellImage(row.dots, CellView::Check, scale);
            const QImage print = cellImage(row.dots, CellView::Print, scale);
            ASSERT_EQ(check.size(), QSize(kCellWidth * scale, kCellHeight * scale));
            EXPECT_EQ(dotsSeen(check, CellView::Check, scale), row.dots) << int(row.cell);
            EXPECT_EQ(dotsSeen(print, CellView::Print, scale), row.dots) << int(row.cell);
            // Print is the check picture turned over and inverted, pixel for pixel.
            const QImage mirrored = check.mirrored(true, false);
            for (int y = 0; y < check.height(); ++y)
                for (int x = 0; x < check.width(); ++x)
                    ASSERT_NEAR(255 - qRed(mirrored.pixel(x, y)), qRed(print.pixel(x, y)), 2)
                        << "scale " << scale << " cell " << int(row.cell);
        }
    }
    // Ground colours: black for checking, white for printing.
    EXPECT_EQ(cellImage(0, CellView::Check).pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(cellImage(0, CellView::Print).pixelColor(0, 0), QColor(Qt::white));
}

TEST(CellImages, SetsAreWrittenAsBitmapsNamedAfterTheCells) {
    test::TempFolder dir;
    QString error;
    ASSERT_TRUE(writeCellImageSets(QString::fromStdString(dir.path().string()), &error))
        << error.toStdString();
    const struct {
        const char* set;
        int scale;
    } sets[] = {{"tenV", 1},  {"tenP", 1},  {"tenV2", 2}, {"tenP2", 2},
                {"tenV3", 3}, {"tenP3", 3}, {"tenV4", 4}, {"tenP4", 4}};
    for (const auto [set, scale] : sets) {
        const QDir folder(QString::fromStdString((dir.path() / set).string()));
        EXPECT_EQ(folder.entryList(QDir::Files).size(), qsizetype(conversion::dotTable().size()))
            << set;
        for (const char16_t* file : {u"か.bmp", u"数.bmp", u"a.bmp", u"\u3000.bmp", u"。.bmp"}) {
            const QString name = QString::fromUtf16(file);
            const QImage image(folder.filePath(name), "BMP");
            EXPECT_EQ(image.size(), QSize(kCellWidth * scale, kCellHeight * scale))
                << set << " " << name.toStdString();
        }
        // Capital letters are drawn from the small letter's file.
        EXPECT_FALSE(folder.exists("A.bmp"));
        EXPECT_FALSE(folder.exists(QString::fromUtf16(u"キ.bmp")));
    }
}

}  // namespace
}  // namespace morisora::tools
