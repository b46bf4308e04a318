#include "braille/picture_box.h"

#include <QPainter>
#include <QResizeEvent>

namespace morisora::braille {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), backColor_(Qt::white) {
    // The kept drawing covers the whole box: nothing shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(const QColor& colour) {
    backColor_ = colour;
    cls();
}

void PictureBox::cls() {
    if (image_.size() != size()) image_ = QPixmap(size().expandedTo(QSize(1, 1)));
    image_.fill(backColor_);
    update();
}

QPixmap& PictureBox::beginPainting() {
    if (image_.isNull()) cls();
    return image_;
}

void PictureBox::endPainting() {
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), backColor_);
    if (!image_.isNull()) p.drawPixmap(event->rect(), image_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    // A larger box gets a larger bitmap, the drawing kept at its place and the
    // new part in the background colour; a smaller one keeps its bitmap, so
    // growing again brings the drawing back.
    const QSize wanted = image_.size().expandedTo(event->size());
    if (wanted != image_.size() && !wanted.isEmpty()) {
        QPixmap grown(wanted);
        grown.fill(backColor_);
        if (!image_.isNull()) {
            QPainter p(&grown);
            p.drawPixmap(0, 0, image_);
        }
        image_ = grown;
    }
    QWidget::resizeEvent(event);
}

}  // namespace morisora::braille
