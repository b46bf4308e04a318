#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "layout/half_even.h"

namespace morisora::platform {
namespace {

constexpr double kTwipsPerInch = 1440.0;

double logicalDpi(bool across) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen ? (across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

}  // namespace

double twipsPerPixelX() {
    return kTwipsPerInch / logicalDpi(true);
}
double twipsPerPixelY() {
    return kTwipsPerInch / logicalDpi(false);
}

int pixelsFromTwipsX(int32_t twips) {
    return static_cast<int>(layout::roundHalfEven(twips / twipsPerPixelX()));
}
int pixelsFromTwipsY(int32_t twips) {
    return static_cast<int>(layout::roundHalfEven(twips / twipsPerPixelY()));
}
int32_t twipsFromPixelsX(int pixels) {
    return static_cast<int32_t>(layout::roundHalfEven(pixels * twipsPerPixelX()));
}
int32_t twipsFromPixelsY(int pixels) {
    return static_cast<int32_t>(layout::roundHalfEven(pixels * twipsPerPixelY()));
}

void placeInTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    control->setGeometry(pixelsFromTwipsX(left), pixelsFromTwipsY(top), pixelsFromTwipsX(width),
                         pixelsFromTwipsY(height));
}

}  // namespace morisora::platform
