#pragma once
// Printing into PDF files in tests: a printer pointed at a file for one test,
// a page count read from the file Qt wrote, and small cell picture sets.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <string_view>

namespace morisora::testing {

// The page objects of a PDF file; -1 when there is no file. Qt writes the
// object dictionaries uncompressed, so they can be counted in the bytes.
inline int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString bytes = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(bytes.count(page));
}

// Points the printer at a PDF file on A4 with 10 mm margins, and puts its
// output and page layout back afterwards.
class PdfOutput {
  public:
    PdfOutput(QPrinter& printer, const QString& file)
        : printer_(printer),
          format_(printer.outputFormat()),
          file_(printer.outputFileName()),
          layout_(printer.pageLayout()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    }
    ~PdfOutput() {
        printer_.setOutputFormat(format_);
        printer_.setOutputFileName(file_);
        printer_.setPageLayout(layout_);
    }
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

  private:
    QPrinter& printer_;
    QPrinter::OutputFormat format_;
    QString file_;
    QPageLayout layout_;
};

// <folder>/<set>/<cell>.bmp for each cell: 9 × 14 pixels times `scale`, a dark
// dot on white.
inline void writeCellPictures(const std::filesystem::path& folder, std::u16string_view cells,
                              const char* setName = "tenP", int scale = 1) {
    const QString set = QString::fromStdU16String((folder / setName).u16string());
    std::filesystem::create_directories(folder / setName);
    for (char16_t cell : cells) {
        QImage image(9 * scale, 14 * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(2, 2, 2, 2, Qt::black);
        image.save(set + u'/' + QChar(cell) + QStringLiteral(".bmp"), "BMP");
    }
}

}  // namespace morisora::testing
