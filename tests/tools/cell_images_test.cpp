#include "tools/cell_images.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "support/temp_folder.h"

namespace morisora::tools {
namespace {

// Reads the dots back from a picture by its dot centres.
conversion::Dots dotsSeen(const QImage& image, CellView view) {
    conversion::Dots d = 0;
    for (int dot = 1; dot <= 6; ++dot) {
        int column = dot <= 3 ? 0 : 1;
        if (view == CellView::Print) column = 1 - column;
        const QColor c = image.pixelColor(2 + 4 * column, 2 + 4 * ((dot - 1) % 3));
        const bool inked = view == CellView::Check ? c.lightness() > 200 : c.lightness() < 55;
        if (inked) d |= static_cast<conversion::Dots>(1u << (dot - 1));
    }
    return d;
}

TEST(CellImages, EveryPictureShowsItsDotsAndThePrintOneIsMirrored) {
    for (const auto& row : conversion::dotTable()) {
        const QImage check = cellImage(row.dots, CellView::Check);
        const QImage print = cellImage(row.dots, CellView::Print);
        ASSERT_EQ(check.size(), QSize(kCellWidth, kCellHeight));
        EXPECT_EQ(dotsSeen(check, CellView::Check), row.dots) << int(row.cell);
        EXPECT_EQ(dotsSeen(print, CellView::Print), row.dots) << int(row.cell);
        // Print is the check picture turned over and inverted, pixel for pixel.
        const QImage mirrored = check.mirrored(true, false);
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                ASSERT_NEAR(255 - qRed(mirrored.pixel(x, y)), qRed(print.pixel(x, y)), 1);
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
    for (const char* set : {"tenV", "tenP"}) {
        const QDir folder(QString::fromStdString((dir.path() / set).string()));
        EXPECT_EQ(folder.entryList(QDir::Files).size(), qsizetype(conversion::dotTable().size()));
        for (const char16_t* file : {u"か.bmp", u"数.bmp", u"a.bmp", u"\u3000.bmp", u"。.bmp"}) {
            const QString name = QString::fromUtf16(file);
            const QImage image(folder.filePath(name), "BMP");
            EXPECT_EQ(image.size(), QSize(kCellWidth, kCellHeight)) << name.toStdString();
        }
        // Capital letters are drawn from the small letter's file.
        EXPECT_FALSE(folder.exists("A.bmp"));
        EXPECT_FALSE(folder.exists(QString::fromUtf16(u"キ.bmp")));
    }
}

}  // namespace
}  // namespace morisora::tools
