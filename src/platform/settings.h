#pragma once
// What the program remembers from one run to the next (QSettings).
namespace morisora::platform {

// Whether conversions write the standard notation of Japanese braille; off
// until the user turns it on.
bool readStandardNotation();
void writeStandardNotation(bool on);

// Whether the braille printout paints its cells at the dimensions of paper
// braille; off (the pictures' own geometry) until the user turns it on.
bool readRealSizePrint();
void writeRealSizePrint(bool on);

}  // namespace morisora::platform
