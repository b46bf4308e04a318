#pragma once
// A plain reading of the conversion rules, kept slow and simple on purpose:
// the named tests and the fuzz target check the shipped converter against it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/notation.h"

namespace morisora::reference {

// The cells of one source line: a unit buffer built by inserting before
// CR LF, translated unit by unit through linear searches of the tables.
// nullopt when the buffer would hold more than `unitBufferLimit` characters.
// The standard notation's rules are read here as plainly as the basic ones.
std::optional<std::u16string> cells(std::u16string_view line, size_t unitBufferLimit = 32767,
                                    conversion::Notation notation = conversion::Notation::Basic);

// The braille lines of one cell string at N cells, appended to `out`; false
// at the word-spacing stop (the lines before it appended).
// The standard notation drops the blanks a broken line would begin with.
bool wrap(std::u16string_view cells, size_t n, std::vector<std::u16string>& out,
          conversion::Notation notation = conversion::Notation::Basic);

}  // namespace morisora::reference
