#pragma once
// The printer surface on a QPrinter: whatever printer the system has (CUPS)
// or a PDF file, with the printer's page layout and resolution.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "layout/printer_surface.h"

class QPrinter;

namespace morisora::platform {

// The pages are kept as drawing operations in device pixels and go to the
// printer only when the document ends. Qt cannot take back a job it has begun
// (QPrinter::abort does nothing for CUPS, and ending the painter sends what is
// there), so holding the pages until the end is what lets an aborted printout
// send nothing at all.
class QtPrinterSurface : public layout::PrinterSurface {
  public:
    // The printer's settings are read at each use, so a change made by the
    // printer setup dialog between printouts is taken.
    explicit QtPrinterSurface(QPrinter& printer);
    // An unfinished document is thrown away.
    ~QtPrinterSurface() override;
    QtPrinterSurface(const QtPrinterSurface&) = delete;
    QtPrinterSurface& operator=(const QtPrinterSurface&) = delete;

    void setUnit(layout::PrintUnit unit) override;
    void setFontName(std::u16string_view name) override;
    void setFontSize(double points) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    double textWidth(std::u16string_view text) override;
    double textHeight(std::u16string_view text) override;
    double printableWidth() override;
    double printableHeight() override;
    double currentX() override { return x_; }
    double currentY() override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    void printText(std::u16string_view text) override;
    void setLineWidth(int dots) override { lineWidth_ = dots; }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void paintPicture(const std::filesystem::path& picture, double x, double y, double width,
                      double height) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() noexcept override;

    // Device pixels in one unit of the current unit.
    double pixelsPerUnit() const;
    // Pages of the open document so far; 0 when none is open.
    int pageCount() const;

  private:
    struct TextOp {
        QFont font;
        QPointF baseline;
        QString text;
    };
    struct LineOp {
        qreal width = 0;
        QLineF line;
    };
    struct PictureOp {
        QRectF box;
        QImage image;
    };
    struct PageBreak {};
    using PageOp = std::variant<TextOp, LineOp, PictureOp, PageBreak>;

    void open();
    void replay();
    void discard() noexcept;
    const QFontMetricsF& metrics();
    QPointF pixels(double x, double y) const;
    double pixels(double length) const { return length * pixelsPerUnit(); }
    QImage sharedImage(const QString& path, QImage fresh);

    QPrinter& printer_;
    layout::PrintUnit unit_ = layout::PrintUnit::Twips;
    double x_ = 0;
    double y_ = 0;
    int lineWidth_ = 1;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;  // of font_ on the printer; reset on a change
    bool open_ = false;
    std::vector<PageOp> ops_;
    // The same picture painted again shares the first one's pixels.
    QHash<QString, QImage> images_;
};

}  // namespace morisora::platform
