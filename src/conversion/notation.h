#pragma once
// Which notation a conversion writes.
#include <cstdint>
#include <optional>
#include <string_view>

namespace morisora::conversion {

enum class Notation : uint8_t {
    // The simplified notation the program has always written.
    Basic,
    // The standard notation of Japanese braille: the connecting sign, blanks
    // after punctuation, capitals, quotations and brackets as readers expect.
    Standard,
};

// The names the converter's --notation option and the settings use.
std::optional<Notation> notationNamed(std::string_view name);
std::string_view notationName(Notation notation);

}  // namespace morisora::conversion
