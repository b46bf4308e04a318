#pragma once
// Window geometry is written in twips (1440 to the inch); the screen works in
// pixels at its logical DPI (15 twips to a pixel at 96 DPI).
#include <cstdint>

namespace morisora::platform {

// Rounds to the nearest whole number, a half to the even neighbour.
double roundHalfEven(double value);

// Twips per pixel, across and down, for the primary screen.
double twipsPerPixelX();
double twipsPerPixelY();

int pixelsFromTwipsX(int32_t twips);
int pixelsFromTwipsY(int32_t twips);
int32_t twipsFromPixelsX(int pixels);
int32_t twipsFromPixelsY(int pixels);

}  // namespace morisora::platform
