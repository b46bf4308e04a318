#include "platform/qt_printer_surface.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cmath>

namespace morisora::platform {
namespace {

using layout::PrintError;
using layout::PrintUnit;

QString qstring(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string reason(const QString& text) {
    return text.toStdU16String();
}

bool writesFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

QtPrinterSurface::QtPrinterSurface(QPrinter& printer) : printer_(printer) {}

QtPrinterSurface::~QtPrinterSurface() {
    discard();
}

double QtPrinterSurface::pixelsPerUnit() const {
    const double perInch = unit_ == PrintUnit::Twips ? 1440.0 : 25.4;
    return printer_.resolution() / perInch;
}

int QtPrinterSurface::pageCount() const {
    if (!open_) return 0;
    int pages = 1;
    for (const auto& op : ops_)
        if (std::holds_alternative<PageBreak>(op)) ++pages;
    return pages;
}

void QtPrinterSurface::setUnit(PrintUnit unit) {
    // The current position stays where it is on the paper.
    const double before = pixelsPerUnit();
    unit_ = unit;
    const double scale = before / pixelsPerUnit();
    x_ *= scale;
    y_ *= scale;
}

void QtPrinterSurface::setFontName(std::u16string_view name) {
    font_.setFamily(qstring(name));
    metrics_.reset();
}

void QtPrinterSurface::setFontSize(double points) {
    if (!std::isfinite(points) || points <= 0)
        throw PrintError(u"フォントの大きさが正しくありません。");
    font_.setPointSizeF(points);
    metrics_.reset();
}

void QtPrinterSurface::setFontBold(bool on) {
    font_.setBold(on);
    metrics_.reset();
}

void QtPrinterSurface::setFontItalic(bool on) {
    font_.setItalic(on);
    metrics_.reset();
}

const QFontMetricsF& QtPrinterSurface::metrics() {
    // Measured at the printer's resolution, as the text is drawn there.
    if (!metrics_) metrics_.emplace(font_, &printer_);
    return *metrics_;
}

double QtPrinterSurface::textWidth(std::u16string_view text) {
    return metrics().horizontalAdvance(qstring(text)) / pixelsPerUnit();
}

double QtPrinterSurface::textHeight(std::u16string_view) {
    return metrics().height() / pixelsPerUnit();
}

double QtPrinterSurface::printableWidth() {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).width() / pixelsPerUnit();
}

double QtPrinterSurface::printableHeight() {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).height() / pixelsPerUnit();
}

QPointF QtPrinterSurface::pixels(double x, double y) const {
    return {x * pixelsPerUnit(), y * pixelsPerUnit()};
}

void QtPrinterSurface::open() {
    if (open_) return;
    // Without a printer Qt would take the pages and print them nowhere.
    const bool noPrinter = printer_.outputFormat() == QPrinter::PdfFormat
                               ? printer_.outputFileName().isEmpty()
                               : printer_.printerName().isEmpty() || !printer_.isValid();
    if (noPrinter) throw PrintError(u"印刷先のプリンタがありません。");
    open_ = true;
}

void QtPrinterSurface::printText(std::u16string_view text) {
    if (!text.empty()) {
        open();
        QPointF at = pixels(x_, y_);
        at.ry() += metrics().ascent();
        ops_.emplace_back(std::in_place_type<TextOp>, font_, at, qstring(text));
    }
    x_ = 0;
    y_ += textHeight(text);
}

void QtPrinterSurface::drawLine(double x1, double y1, double x2, double y2) {
    open();
    ops_.emplace_back(std::in_place_type<LineOp>, static_cast<qreal>(lineWidth_),
                      QLineF(pixels(x1, y1), pixels(x2, y2)));
}

QImage QtPrinterSurface::sharedImage(const QString& path, QImage fresh) {
    auto known = images_.find(path);
    if (known != images_.end() && *known == fresh) return *known;
    images_.insert(path, fresh);
    return fresh;
}

void QtPrinterSurface::paintPicture(const std::filesystem::path& picture, double x, double y,
                                    double width, double height) {
    const QString path = QString::fromStdU16String(picture.u16string());
    QImage image;
    if (!image.load(path))
        throw PrintError(reason(QStringLiteral("画像「%1」を読み込めません。").arg(path)));
    open();
    const QRectF box(pixels(x, y), QSizeF(pixels(width), pixels(height)));
    ops_.emplace_back(std::in_place_type<PictureOp>, box, sharedImage(path, std::move(image)));
}

void QtPrinterSurface::newPage() {
    open();
    ops_.emplace_back(std::in_place_type<PageBreak>);
}

void QtPrinterSurface::endDocument() {
    if (!open_) return;
    replay();
    discard();
}

void QtPrinterSurface::abortDocument() noexcept {
    discard();
}

void QtPrinterSurface::discard() noexcept {
    ops_.clear();
    images_.clear();
    open_ = false;
}

void QtPrinterSurface::replay() {
    QPainter painter;
    if (!painter.begin(&printer_)) {
        if (writesFile(printer_))
            throw PrintError(reason(
                QStringLiteral("ファイル「%1」に書き込めません。").arg(printer_.outputFileName())));
        throw PrintError(reason(
            QStringLiteral("プリンタ「%1」で印刷を始められません。").arg(printer_.printerName())));
    }
    // Once begun, the job can only be ended; a file left half-written is
    // removed, so that no partial printout remains.
    auto failed = [&](std::u16string why) {
        printer_.abort();
        painter.end();
        if (writesFile(printer_)) QFile::remove(printer_.outputFileName());
        return PrintError(std::move(why));
    };
    painter.setPen(Qt::black);
    const Overloaded draw{
        [&](const TextOp& op) {
            painter.setFont(op.font);
            painter.drawText(op.baseline, op.text);
        },
        [&](const LineOp& op) {
            QPen pen(Qt::black, op.width);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(op.line);
            painter.setPen(Qt::black);
        },
        [&](const PictureOp& op) { painter.drawImage(op.box, op.image); },
        [&](const PageBreak&) {
            if (!printer_.newPage()) throw failed(u"次のページを始められません。");
        },
    };
    for (const auto& op : ops_) std::visit(draw, op);
    const bool ended = painter.end();
    if (!ended || printer_.printerState() == QPrinter::Error) {
        if (writesFile(printer_)) QFile::remove(printer_.outputFileName());
        throw PrintError(u"プリンタが印刷を終えられませんでした。");
    }
}

}  // namespace morisora::platform
