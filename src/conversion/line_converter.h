#pragma once
// One source line into its cell string: segmentation into units, then
// translation of each unit through the tables and the sign rules.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morisora::conversion {

// The unit buffer of one line holds at most this many characters, each unit
// followed by CR LF (so at most 10,922 units of one character).
inline constexpr size_t kUnitBufferLimit = 32767;

// Appends the units of the line to the buffer, each followed by CR LF.
// Returns false, with the buffer as it was, when the buffer would outgrow
// the limit.
bool segmentLine(std::u16string_view line, std::u16string& unitBuffer);

// Appends the cells of every unit of the buffer, in order, to the cell string.
void translateUnits(std::u16string_view unitBuffer, std::u16string& cells);

// Both stages in one pass over the line, as the run does them: the buffer
// gets what segmentLine writes and the cells are what translateUnits gives
// for it. Returns false, with buffer and cells as they were, when the line
// is too long.
bool segmentAndTranslate(std::u16string_view line, std::u16string& unitBuffer,
                         std::u16string& cells);

// Both stages with a buffer of their own; nullopt when the line is too long.
std::optional<std::u16string> convertLine(std::u16string_view line);

}  // namespace morisora::conversion
