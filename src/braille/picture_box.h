#pragma once
// A picture box that keeps its drawing: everything painted goes into a
// bitmap of its own, so uncovering or repainting the window shows it again
// without drawing anything anew.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <vector>

namespace morisora::braille {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Setting the background clears the drawing, as clearing does.
    void setBackColor(const QColor& colour);
    void cls();

    // The kept drawing. Paint on it between beginPainting() and endPainting().
    const QPixmap& image() const { return image_; }
    QPixmap& beginPainting();
    void endPainting();
    // Where a cell picture was painted into the kept drawing: no mark is
    // ever drawn over it, so every dot stays readable.
    void notePicture(const QRect& place);

    static constexpr int kFrameWidth = 2;
    // Marks drawn over the kept drawing, never into it: where the format's
    // pages end, and the frame around the line under the line cursor. The
    // frame is kFrameWidth pixels wide, inside `cursor`; what of it lies
    // outside the box is not drawn, so the page's first line has no top edge.
    // A side with less than its own width of ground between it and a cell is
    // left out whole: the check view's cells begin a pixel inside the box.
    // Line numbers, when shown, go in the margin the view leaves free: at the
    // right of the check view, at the left of the print view.
    struct LineNumber {
        QRect place;
        QString text;
        bool operator==(const LineNumber&) const = default;
    };
    void setMarks(std::vector<int> pageEnds, QRect cursor, std::vector<LineNumber> numbers = {});
    const std::vector<int>& pageEndMarks() const { return pageEnds_; }
    QRect cursorMark() const { return cursor_; }
    const std::vector<LineNumber>& lineNumbers() const { return numbers_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QColor backColor_;
    QPixmap image_;
    QColor clearIn_;             // valid while the drawing is nothing but this colour
    QRegion pictures_;           // the cell pictures of the kept drawing
    std::vector<int> pageEnds_;  // y of each mark, in pixels
    QRect cursor_;
    std::vector<LineNumber> numbers_;
};

}  // namespace morisora::braille
