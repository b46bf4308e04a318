#pragma once
// What a screen reader and a braille display get of the braille page: a
// read-only text that holds the braille line under the line cursor, as
// Unicode braille followed by its source line, named with the place.
namespace morisora::braille {

// Installs the accessible interface of the braille page (once).
void installBraillePageAccessibility();

}  // namespace morisora::braille
