#include "platform/qt_printer_surface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include "support/pdf_output.h"

namespace morisora::platform {
namespace {

using layout::PrintError;
using layout::PrintUnit;
using morisora::testing::PdfOutput;
using morisora::testing::pdfPageCount;

constexpr double kTwipsPerMm = 1440.0 / 25.4;

// A printer at the given resolution writing <temp>/out.pdf, A4 with 10 mm
// margins: 190 × 277 mm to print on.
class SurfaceTest : public ::testing::Test {
  protected:
    explicit SurfaceTest(QPrinter::PrinterMode mode = QPrinter::HighResolution)
        : printer(mode), output(printer, pdf()) {}

    QString pdf() const { return dir.filePath(QStringLiteral("out.pdf")); }
    bool written() const { return QFile::exists(pdf()); }

    QTemporaryDir dir;
    QPrinter printer;
    PdfOutput output;
};

TEST_F(SurfaceTest, PrintableAreaAndPositionsInEitherUnit) {
    // Qt keeps the page and its margins in whole points, so the area is 190 ×
    // 277 mm only nearly; exactly, it is the painting device's own size.
    const double pixelsPerMm = printer.resolution() / 25.4;
    QtPrinterSurface surface(printer);
    // A fresh surface measures in twips.
    EXPECT_NEAR(surface.printableWidth(), 190 * kTwipsPerMm, 0.5 * kTwipsPerMm);
    EXPECT_DOUBLE_EQ(surface.printableWidth(), printer.width() / pixelsPerMm * kTwipsPerMm);
    EXPECT_DOUBLE_EQ(surface.printableHeight(), printer.height() / pixelsPerMm * kTwipsPerMm);
    surface.setUnit(PrintUnit::Millimetres);
    EXPECT_NEAR(surface.printableWidth(), 190, 0.5);
    EXPECT_NEAR(surface.printableHeight(), 277, 0.5);
    EXPECT_DOUBLE_EQ(surface.printableWidth(), printer.width() / pixelsPerMm);
    EXPECT_DOUBLE_EQ(surface.printableHeight(), printer.height() / pixelsPerMm);

    surface.setCurrentX(10);
    surface.setCurrentY(25.4);
    surface.setUnit(PrintUnit::Twips);  // the position stays on the paper
    EXPECT_NEAR(surface.currentX(), 10 * kTwipsPerMm, 1e-9);
    EXPECT_NEAR(surface.currentY(), 1440, 1e-9);
}

TEST_F(SurfaceTest, TextIsMeasuredInThePrinterFontAtThePrintersResolution) {
    QtPrinterSurface surface(printer);
    surface.setFontName(u"IPAGothic");
    surface.setFontSize(72);  // an inch: 1440 twips to the em
    EXPECT_NEAR(surface.textWidth(u"あ"), 1440, 15);
    EXPECT_NEAR(surface.textWidth(u"A"), 720, 8);  // half width
    EXPECT_NEAR(surface.textWidth(u"ああA"), 2 * surface.textWidth(u"あ") + surface.textWidth(u"A"),
                1);
    const double height = surface.textHeight(u"A");
    EXPECT_GT(height, 1440);  // ascent and descent
    EXPECT_LT(height, 2160);

    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(72);
    const QFontMetricsF metrics(font, &printer);
    EXPECT_DOUBLE_EQ(height, metrics.height() * 1440 / printer.resolution());

    surface.setUnit(PrintUnit::Millimetres);
    EXPECT_NEAR(surface.textHeight(u"A"), height / kTwipsPerMm, 1e-9);

    // Printing moves to the start of the next text line; the empty string too.
    surface.setCurrentX(50);
    surface.setCurrentY(20);
    surface.printText(u"あ");
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_NEAR(surface.currentY(), 20 + height / kTwipsPerMm, 1e-9);
    surface.printText(u"");
    EXPECT_NEAR(surface.currentY(), 20 + 2 * height / kTwipsPerMm, 1e-9);
    surface.abortDocument();
}

// The same paper at the screen's resolution: the lengths come out the same,
// within one of its larger pixels.
class LowResolutionSurfaceTest : public SurfaceTest {
  protected:
    LowResolutionSurfaceTest() : SurfaceTest(QPrinter::ScreenResolution) {}
};

TEST_F(LowResolutionSurfaceTest, LengthsDoNotDependOnTheResolution) {
    ASSERT_LT(printer.resolution(), 300);
    QtPrinterSurface surface(printer);
    surface.setUnit(PrintUnit::Millimetres);
    const double pixel = 25.4 / printer.resolution();
    EXPECT_NEAR(surface.printableWidth(), 190, 0.5);
    surface.setFontName(u"IPAGothic");
    surface.setFontSize(72);
    EXPECT_NEAR(surface.textWidth(u"あ"), 25.4, pixel);
}

TEST_F(SurfaceTest, DrawingOpensTheDocumentAndTheEndWritesIt) {
    QtPrinterSurface surface(printer);
    surface.printText(u"");  // moves only
    surface.setCurrentX(0);
    EXPECT_EQ(surface.pageCount(), 0);
    surface.endDocument();
    EXPECT_FALSE(written()) << "a document with nothing drawn sends nothing";

    surface.setUnit(PrintUnit::Millimetres);
    surface.printText(u"一ページ目");
    surface.setLineWidth(3);
    surface.drawLine(10, 20, 180, 20);
    surface.newPage();
    surface.printText(u"二ページ目");
    EXPECT_EQ(surface.pageCount(), 2);
    EXPECT_FALSE(written()) << "the pages go out at the end";
    surface.endDocument();
    EXPECT_EQ(pdfPageCount(pdf()), 2);
    EXPECT_EQ(surface.pageCount(), 0);

    // The next drawing begins a new document.
    surface.newPage();
    surface.printText(u"x");
    surface.endDocument();
    EXPECT_EQ(pdfPageCount(pdf()), 2);
}

TEST_F(SurfaceTest, AbortSendsNothing) {
    {
        QFile old(pdf());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier printout");
    }
    QtPrinterSurface surface(printer);
    surface.printText(u"x");
    surface.newPage();
    surface.abortDocument();
    surface.endDocument();
    {
        QtPrinterSurface dropped(printer);  // going away unfinished aborts too
        dropped.printText(u"y");
    }
    QFile old(pdf());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "an earlier printout") << "the file was not touched";
}

TEST_F(SurfaceTest, FailuresAreErrorsWithTheirReason) {
    struct Case {
        const char* name;
        QString outputFile;
        void (*print)(QtPrinterSurface&);
        QString reason;  // contained in the error's reason
    };
    const QString missingFolder = dir.filePath(QStringLiteral("gone/out.pdf"));
    const Case cases[] = {
        {"a picture that cannot be read", pdf(),
         [](QtPrinterSurface& s) { s.paintPicture("/nonexistent/あ.bmp", 0, 0, 135, 210); },
         QStringLiteral("画像「/nonexistent/あ.bmp」を読み込めません。")},
        {"no printer to print on", QString(), [](QtPrinterSurface& s) { s.printText(u"x"); },
         QStringLiteral("印刷先のプリンタがありません。")},
        {"a file that cannot be written", missingFolder,
         [](QtPrinterSurface& s) {
             s.printText(u"x");
             s.endDocument();
         },
         QStringLiteral("ファイル「%1」に書き込めません。").arg(missingFolder)},
        {"a font size of 0", pdf(), [](QtPrinterSurface& s) { s.setFontSize(0); },
         QStringLiteral("フォントの大きさ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.setOutputFileName(c.outputFile);
        QtPrinterSurface surface(printer);
        try {
            c.print(surface);
            ADD_FAILURE() << "no error";
        } catch (const PrintError& e) {
            EXPECT_TRUE(QString::fromStdU16String(e.reason()).contains(c.reason)) << e.what();
        }
        surface.abortDocument();
        EXPECT_FALSE(QFile::exists(pdf()));
        EXPECT_FALSE(QFile::exists(missingFolder));
    }
}

}  // namespace
}  // namespace morisora::platform
