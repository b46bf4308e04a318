#pragma once
// A picture box that keeps its drawing: everything painted goes into a
// bitmap of its own, so uncovering or repainting the window shows it again
// without drawing anything anew.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QColor backColor_;
    QPixmap image_;
};

}  // namespace morisora::braille
