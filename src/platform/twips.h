#pragma once
// Window geometry is written in twips (1440 to the inch); the screen works in
// pixels at its logical DPI (15 twips to a pixel at 96 DPI).
#include <cstdint>

class QWidget;

namespace morisora::platform {

// Twips per pixel, across and down, for the primary screen.
double twipsPerPixelX();
double twipsPerPixelY();

int pixelsFromTwipsX(int32_t twips);
int pixelsFromTwipsY(int32_t twips);
int32_t twipsFromPixelsX(int pixels);
int32_t twipsFromPixelsY(int pixels);

// Places a control by its left, top, width and height in twips.
void placeInTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height);

}  // namespace morisora::platform
