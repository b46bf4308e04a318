#include "app/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace morisora {
namespace {

// Dots 1, 2, 4 and 6 raised: the cell reads as a small pattern at 16 px too.
constexpr std::array<bool, 6> kRaised = {true, true, false, true, false, true};

void paintCell(QPainter& p, QRectF box, QColor raised, QColor flat) {
    const double r = box.width() / 6.0;
    for (int i = 0; i < 6; ++i) {
        const int col = i / 3, row = i % 3;
        const QPointF c(box.left() + box.width() * (col == 0 ? 0.3 : 0.7),
                        box.top() + box.height() * (0.2 + 0.3 * row));
        p.setBrush(kRaised[i] ? raised : flat);
        p.drawEllipse(c, r, r);
    }
}

// Drawn on an image, not a pixmap: the build-time icon tool has no display.
QImage render(int size, bool page) {
    QImage pm(size, size, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (page) {
        p.setBrush(QColor(250, 250, 245));
        p.setPen(QPen(QColor(90, 90, 90), size / 32.0));
        p.drawRect(QRectF(size * 0.15, size * 0.05, size * 0.7, size * 0.9));
        p.setPen(Qt::NoPen);
        paintCell(p, QRectF(size * 0.25, size * 0.12, size * 0.5, size * 0.76), QColor(20, 60, 160),
                  QColor(200, 205, 215));
    } else {
        p.setBrush(QColor(20, 60, 160));
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
        paintCell(p, QRectF(size * 0.2, size * 0.05, size * 0.6, size * 0.9), Qt::white,
                  QColor(70, 100, 190));
    }
    p.end();
    return pm;
}

QIcon icon(bool page) {
    QIcon i;
    for (int size : {16, 32, 48}) i.addPixmap(QPixmap::fromImage(render(size, page)));
    return i;
}

}  // namespace

QImage brailleIconImage(int size) {
    return render(size, false);
}

QIcon brailleIcon() {
    return icon(false);
}
QIcon documentIcon() {
    return icon(true);
}

}  // namespace morisora
