#pragma once
// The braille format a conversion takes when nobody chose another: the
// cells per line and the lines per page of an A4 sheet.
#include <cstdint>

namespace morisora::conversion {

inline constexpr int16_t kDefaultCharsPerLine = 32;
inline constexpr int16_t kDefaultLinesPerPage = 24;

}  // namespace morisora::conversion
