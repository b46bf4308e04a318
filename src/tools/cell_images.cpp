#include "tools/cell_images.h"

#include <QColor>
#include <QDir>
#include <QPainter>

#include "layout/braille_layout.h"

namespace morisora::tools {
namespace {

// Pixel centres of the six dot positions in the check view: dots 1-2-3 down
// the left column, 4-5-6 down the right.
QPoint dotCentre(int dot, CellView view) {
    const int column = dot <= 3 ? 0 : 1;
    const int row = (dot - 1) % 3;
    // The print image is the back of the sheet: the columns swap.
    const int shown = view == CellView::Print ? 1 - column : column;
    return {2 + 4 * shown, 2 + 4 * row};
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The larger scales: the same geometry (dots 4 units apart, centred 2.5
// units in), each unit `scale` pixels; a raised dot is a disc about 0.6 of the
// dot spacing across, as on paper, and an unraised position a faint disc of
// the same size, so the cell's frame shows without being read as a dot.
QImage scaledCellImage(conversion::Dots dots, CellView view, int scale) {
    const bool check = view == CellView::Check;
    const QColor ground = check ? Qt::black : Qt::white;
    const QColor ink = check ? Qt::white : Qt::black;
    QImage image(kCellWidth * scale, kCellHeight * scale, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double radius = 1.25 * scale;
    for (int dot = 1; dot <= 6; ++dot) {
        const QPoint c = dotCentre(dot, view);
        const QPointF centre((c.x() + 0.5) * scale, (c.y() + 0.5) * scale);
        const bool raised = dots & (1u << (dot - 1));
        p.setBrush(raised ? ink : mix(ground, ink, 0.22));
        p.drawEllipse(centre, raised ? radius : radius * 0.8, raised ? radius : radius * 0.8);
    }
    p.end();
    return image;
}

}  // namespace

QImage cellImage(conversion::Dots dots, CellView view, int scale) {
    if (scale > 1) return scaledCellImage(dots, view, scale);
    const bool check = view == CellView::Check;
    const QColor ground = check ? Qt::black : Qt::white;
    const QColor ink = check ? Qt::white : Qt::black;
    QImage image(kCellWidth, kCellHeight, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    for (int dot = 1; dot <= 6; ++dot) {
        const QPoint c = dotCentre(dot, view);
        if (dots & (1u << (dot - 1))) {
            // A raised dot: a solid cross of five pixels with softened corners,
            // round at this size and crisp at 96 DPI.
            p.fillRect(c.x() - 1, c.y() - 1, 3, 3, mix(ground, ink, 0.45));
            p.fillRect(c.x() - 1, c.y(), 3, 1, ink);
            p.fillRect(c.x(), c.y() - 1, 1, 3, ink);
        } else {
            // Unraised positions are marked faintly, so the cell's frame shows.
            p.fillRect(c.x(), c.y(), 1, 1, mix(ground, ink, 0.3));
        }
    }
    return image;
}

bool writeCellImageSets(const QString& folder, QString* error) {
    const struct {
        layout::ImageSet set;
        CellView view;
    } sets[] = {{layout::ImageSet::Check, CellView::Check},
                {layout::ImageSet::Print, CellView::Print}};
    for (int scale = layout::kMinScale; scale <= layout::kMaxScale; ++scale) {
        for (const auto& set : sets) {
            const QString name = QString::fromStdString(layout::imageSetName(set.set, scale));
            const QString dir = QDir(folder).filePath(name);
            if (!QDir().mkpath(dir)) {
                *error = "cannot create " + dir;
                return false;
            }
            for (const auto& row : conversion::dotTable()) {
                const QString path = QDir(dir).filePath(QString(QChar(row.cell)) + ".bmp");
                if (!cellImage(row.dots, set.view, scale).save(path, "BMP")) {
                    *error = "cannot write " + path;
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace morisora::tools
