#pragma once
// The dot pattern of every cell the converter writes and of the kana and
// punctuation of a hiragana text. The cell pictures, the Unicode braille
// output and any export all come from this one table.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace morisora::conversion {

// Bit d-1 is set when dot d is raised (dots 1-2-3 down the left column,
// 4-5-6 down the right), as in the Unicode braille patterns.
using Dots = uint8_t;

// Dots written as their numbers run together: dots(126) is dots 1-2-6.
constexpr Dots dots(int numbers) {
    Dots d = 0;
    for (; numbers > 0; numbers /= 10) {
        const int n = numbers % 10;
        if (n < 1 || n > 6) throw "dot numbers run from 1 to 6";
        d |= static_cast<Dots>(1u << (n - 1));
    }
    return d;
}

struct CellDots {
    char16_t cell;
    Dots dots;
};

// Every cell with a known pattern, in table order.
std::span<const CellDots> dotTable();

// The pattern of a cell; nullopt for a cell without one (katakana, say).
// Upper- and lower-case letters share their pattern.
std::optional<Dots> cellDots(char16_t cell);

// U+2800 plus the pattern.
constexpr char16_t unicodeBraille(Dots d) {
    return static_cast<char16_t>(0x2800 + (d & 0x3F));
}

}  // namespace morisora::conversion
