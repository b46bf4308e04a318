#pragma once
// The papers of the braille format dialog and the largest format each takes.
#include <array>
#include <cstdint>
#include <string_view>

namespace morisora::braille {

struct Paper {
    std::u16string_view entry;  // as listed in the dialog
    int16_t maxCharsPerLine;
    int16_t maxLinesPerPage;
};

inline constexpr std::array<Paper, 4> kPapers{{
    {u"A4用紙（縦）", 32, 24},
    {u"B5用紙（縦）", 26, 20},
    {u"A5用紙（縦）", 22, 16},
    {u"はがき（縦）", 16, 12},
}};
static_assert(kPapers.size() == 4, "the dialog lists four papers");

// The smallest cells per line and lines per page, whatever the paper.
inline constexpr int16_t kFormatMinimum = 10;

}  // namespace morisora::braille
