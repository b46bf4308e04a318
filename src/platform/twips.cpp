#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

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

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

double twipsPerPixelX() {
    return kTwipsPerInch / logicalDpi(true);
}
double twipsPerPixelY() {
    return kTwipsPerInch / logicalDpi(false);
}

int pixelsFromTwipsX(int32_t twips) {
    return static_cast<int>(roundHalfEven(twips / twipsPerPixelX()));
}
int pixelsFromTwipsY(int32_t twips) {
    return static_cast<int>(roundHalfEven(twips / twipsPerPixelY()));
}
int32_t twipsFromPixelsX(int pixels) {
    return static_cast<int32_t>(roundHalfEven(pixels * twipsPerPixelX()));
}
int32_t twipsFromPixelsY(int pixels) {
    return static_cast<int32_t>(roundHalfEven(pixels * twipsPerPixelY()));
}

}  // namespace morisora::platform
