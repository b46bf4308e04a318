#pragma once
// The papers of the braille format dialog and the largest format each takes.
#include <array>
#include <cstdint>
#include <string_view>

#include "conversion/braille_format.h"

namespace morisora::braille {

struct Paper {
    std::u16string_view entry;  // as listed in the dialog
    int16_t maxCharsPerLine;
    int16_t maxLinesPerPage;
};

inline constexpr std::array<Paper, 4> kPapers{{
    // The first paper takes the default format at its largest.
    {u"A4用紙（縦）", conversion::kDefaultCharsPerLine, conversion::kDefaultLinesPerPage},
    {u"B5用紙（縦）", 26, 20},
    {u"A5用紙（縦）", 22, 16},
    {u"はがき（縦）", 16, 12},
}};

// The smallest cells per line and lines per page, whatever the paper.
inline constexpr int16_t kFormatMinimum = 10;

}  // namespace morisora::braille
