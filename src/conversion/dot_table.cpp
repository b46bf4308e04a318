#include "conversion/dot_table.h"

#include <algorithm>

namespace morisora::conversion {
namespace {

// Standard Japanese six-dot braille.
// clang-format off
constexpr CellDots kTable[] = {
    // Kana, by row of the syllabary.
    {u'あ', dots(1)},
    {u'い', dots(12)},
    {u'う', dots(14)},
    {u'え', dots(124)},
    {u'お', dots(24)},
    {u'か', dots(16)},
    {u'き', dots(126)},
    {u'く', dots(146)},
    {u'け', dots(1246)},
    {u'こ', dots(246)},
    {u'さ', dots(156)},
    {u'し', dots(1256)},
    {u'す', dots(1456)},
    {u'せ', dots(12456)},
    {u'そ', dots(2456)},
    {u'た', dots(135)},
    {u'ち', dots(1235)},
    {u'つ', dots(1345)},
    {u'て', dots(12345)},
    {u'と', dots(2345)},
    {u'な', dots(13)},
    {u'に', dots(123)},
    {u'ぬ', dots(134)},
    {u'ね', dots(1234)},
    {u'の', dots(234)},
    {u'は', dots(136)},
    {u'ひ', dots(1236)},
    {u'ふ', dots(1346)},
    {u'へ', dots(12346)},
    {u'ほ', dots(2346)},
    {u'ま', dots(1356)},
    {u'み', dots(12356)},
    {u'む', dots(13456)},
    {u'め', dots(123456)},
    {u'も', dots(23456)},
    {u'や', dots(34)},
    {u'ゆ', dots(346)},
    {u'よ', dots(345)},
    {u'ら', dots(15)},
    {u'り', dots(125)},
    {u'る', dots(145)},
    {u'れ', dots(1245)},
    {u'ろ', dots(245)},
    {u'わ', dots(3)},
    {u'ゐ', dots(23)},
    {u'ゑ', dots(235)},
    {u'を', dots(35)},
    {u'ん', dots(356)},
    {u'っ', dots(2)},
    {u'ー', dots(25)},
    // Prefix cells.
    {u'壱', dots(5)},
    {u'零', dots(6)},
    {u'弐', dots(4)},
    {u'三', dots(45)},
    {u'四', dots(46)},
    {u'五', dots(26)},
    {u'六', dots(256)},
    {u'七', dots(456)},
    // Numbers: the digits are the letters a to j.
    {u'数', dots(3456)},
    {u'１', dots(1)},
    {u'２', dots(12)},
    {u'３', dots(14)},
    {u'４', dots(145)},
    {u'５', dots(15)},
    {u'６', dots(124)},
    {u'７', dots(1245)},
    {u'８', dots(125)},
    {u'９', dots(24)},
    {u'０', dots(245)},
    {u'小', dots(2)},
    {u'位', dots(3)},
    // Latin letters (the upper-case letters follow from these) and their signs.
    {u'外', dots(56)},
    {u'大', dots(6)},
    {u'a', dots(1)},
    {u'b', dots(12)},
    {u'c', dots(14)},
    {u'd', dots(145)},
    {u'e', dots(15)},
    {u'f', dots(124)},
    {u'g', dots(1245)},
    {u'h', dots(125)},
    {u'i', dots(24)},
    {u'j', dots(245)},
    {u'k', dots(13)},
    {u'l', dots(123)},
    {u'm', dots(134)},
    {u'n', dots(1345)},
    {u'o', dots(135)},
    {u'p', dots(1234)},
    {u'q', dots(12345)},
    {u'r', dots(1235)},
    {u's', dots(234)},
    {u't', dots(2345)},
    {u'u', dots(136)},
    {u'v', dots(1236)},
    {u'w', dots(2456)},
    {u'x', dots(1346)},
    {u'y', dots(13456)},
    {u'z', dots(1356)},
    // Brackets, marks and lines.
    {u'「', dots(36)},
    {u'」', dots(36)},
    {u'（', dots(2356)},
    {u'）', dots(2356)},
    {u'開', dots(56)},
    {u'閉', dots(23)},
    {u'…', dots(2)},
    {u'波', dots(36)},
    {u'棒', dots(25)},
    // Punctuation.
    {u'、', dots(56)},
    {u'。', dots(256)},
    {u'？', dots(26)},
    {u'！', dots(235)},
    {u'・', dots(5)},
    // The blank between words.
    {u'\u3000', 0},
    // Cells of the standard notation.
    {u'繋', dots(36)},
    {u'引', dots(236)},
    {u'用', dots(356)},
    {u'始', dots(5)},
    {u'末', dots(2)},
    {u'句', dots(256)},
    {u'切', dots(2)},
    {u'略', dots(3)},
    {u'問', dots(236)},
};
// clang-format on

constexpr bool cellsAreDistinct() {
    for (size_t i = 0; i < std::size(kTable); ++i)
        for (size_t j = i + 1; j < std::size(kTable); ++j)
            if (kTable[i].cell == kTable[j].cell) return false;
    return true;
}
static_assert(cellsAreDistinct());
static_assert(std::size(kTable) == 50 + 8 + 13 + 2 + 26 + 9 + 5 + 1 + 9);

// Every Unicode braille pattern of six dots is the cell it pictures: the
// standard notation writes its symbols so, a source may hold them, and a
// braille file read back names pattern 2-3-6 (no kana's) by its own.
constexpr char16_t kPatternFirst = 0x2800;
constexpr size_t kPatternCount = 64;

constexpr auto buildAllRows() {
    std::array<CellDots, std::size(kTable) + kPatternCount> rows{};
    size_t n = 0;
    for (const auto& row : kTable) rows[n++] = row;
    for (size_t d = 0; d < kPatternCount; ++d)
        rows[n++] = {static_cast<char16_t>(kPatternFirst + d), static_cast<Dots>(d)};
    return rows;
}

constexpr auto kAllRows = buildAllRows();

}  // namespace

std::span<const CellDots> dotTable() {
    return kAllRows;
}

std::optional<Dots> cellDots(char16_t cell) {
    // Sorted once by cell, for a binary search in long documents.
    static const auto sorted = [] {
        auto rows = kAllRows;
        std::sort(rows.begin(), rows.end(),
                  [](const CellDots& a, const CellDots& b) { return a.cell < b.cell; });
        return rows;
    }();
    if (cell >= u'A' && cell <= u'Z') cell = static_cast<char16_t>(cell - u'A' + u'a');
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), cell,
                                     [](const CellDots& row, char16_t c) { return row.cell < c; });
    if (it == sorted.end() || it->cell != cell) return std::nullopt;
    return it->dots;
}

}  // namespace morisora::conversion
