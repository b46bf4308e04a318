#pragma once
// Braille back into text: patterns into the cells a conversion run writes,
// and cells into kana by the conversion tables read backwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "braillefile/braille_files.h"

namespace morisora::braillefile {

// The cells a conversion run would have written for these patterns, one
// cell per pattern, so that the braille window shows, prints and exports a
// file read back exactly as read. Where a pattern stands for several cells
// the context decides (number sign, foreign sign, prefix cell, brackets).
std::vector<std::u16string> cellNames(const BrailleLines& lines);

inline constexpr std::u16string_view kCellsKeptNotice =
    u"読み方が一つに決まらないマスは、マスの名前（壱、数、外など）のまま残しました。";

struct KanaText {
    std::vector<std::u16string> lines;  // one per braille line
    bool cellsKept = false;             // some cells stayed as their names
};

// The first `count` lines of a braille document as kana text: every table
// row read backwards, the number sign and the foreign and capital signs
// dropped before what they mark. A cell no row reads back stays as it is.
KanaText kanaOf(const std::vector<std::u16string>& cells, int32_t count);

}  // namespace morisora::braillefile
