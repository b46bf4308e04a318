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
    // Clearing a box already clear in its colour changes nothing; a scroll
    // step clears twice (the bar, then the page's colour) before it draws.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (clearIn_ == backColor_ && image_.size() == wanted) return;
    if (image_.size() != wanted) image_ = QPixmap(wanted);
    image_.fill(backColor_);
    clearIn_ = backColor_;
    pictures_ = QRegion();
    update();
}

QPixmap& PictureBox::beginPainting() {
    if (image_.isNull()) cls();
    clearIn_ = QColor();
    return image_;
}

void PictureBox::endPainting() {
    update();
}

void PictureBox::notePicture(const QRect& place) {
    pictures_ += place;
}

void PictureBox::setMarks(std::vector<int> pageEnds, QRect cursor,
                          std::vector<LineNumber> numbers) {
    if (pageEnds == pageEnds_ && cursor == cursor_ && numbers == numbers_) return;
    pageEnds_ = std::move(pageEnds);
    cursor_ = cursor;
    numbers_ = std::move(numbers);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), backColor_);
    if (!image_.isNull()) p.drawPixmap(event->rect(), image_, event->rect());
    // Grey reads on the black check page and on the white print page alike.
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    for (int y : pageEnds_) p.drawLine(0, y, width(), y);
    for (const auto& n : numbers_) p.drawText(n.place, Qt::AlignVCenter | Qt::AlignRight, n.text);
    if (!cursor_.isNull()) {
        // A line that runs to the box's edge, or a picture larger than its
        // place, passes under the frame: the frame gives way, not the dots.
        p.setClipRegion(QRegion(rect()) - pictures_);
        const QColor colour = hasFocus() ? QColor(0, 120, 215) : QColor(110, 110, 110);
        const QRect& r = cursor_;
        constexpr int w = kFrameWidth;
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
        // Cut around a cell, a side would shrink to a notch against it.
        for (const int left : {r.left(), r.right() - w + 1}) {
            const QRect side(left, r.top(), w, r.height());
            if (!pictures_.intersects(side.adjusted(-w, 0, w, 0))) p.fillRect(side, colour);
        }
    }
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
        if (clearIn_.isValid()) clearIn_ = QColor();  // the part kept may hold a drawing
    }
    QWidget::resizeEvent(event);
}

}  // namespace morisora::braille

namespace morisora::braille {

// The cursor's colour says whether the keys move it.
void PictureBox::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace morisora::braille
