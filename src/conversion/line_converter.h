#pragma once
// One source line into its cell string: segmentation into units, then
// translation of each unit through the tables and the sign rules.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/notation.h"

namespace morisora::conversion {

// The unit buffer of one line holds at most this many characters, each unit
// followed by CR LF (so at most 10,922 units of one character).
inline constexpr size_t kUnitBufferLimit = 32767;

// Segments the line into units, appending each to the unit buffer followed
// by CR LF, and appends the cells of every unit to the cell string, in one
// pass. Returns false, with buffer and cells as they were, when the line's
// units would outgrow the limit.
bool segmentAndTranslate(std::u16string_view line, std::u16string& unitBuffer,
                         std::u16string& cells, size_t unitBufferLimit = kUnitBufferLimit);

// The same in the given notation.
bool segmentAndTranslate(std::u16string_view line, std::u16string& unitBuffer,
                         std::u16string& cells, Notation notation,
                         size_t unitBufferLimit = kUnitBufferLimit);

// The same with a buffer of its own; nullopt when the line is too long.
std::optional<std::u16string> convertLine(std::u16string_view line,
                                          Notation notation = Notation::Basic);

}  // namespace morisora::conversion
