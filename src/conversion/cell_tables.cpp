#include "conversion/cell_tables.h"

#include <cstdint>

namespace morisora::conversion {
namespace {

// Direct indexes over the hiragana block, built from the tables at compile
// time so the rows above stay the only source.
constexpr char16_t kHiraganaFirst = 0x3041;
constexpr char16_t kHiraganaLast = 0x3096;
constexpr size_t kHiraganaCount = kHiraganaLast - kHiraganaFirst + 1;

constexpr bool inHiragana(char16_t c) {
    return c >= kHiraganaFirst && c <= kHiraganaLast;
}

constexpr int smallKanaIndex(char16_t c) {
    for (size_t i = 0; i < kSmallKana.size(); ++i)
        if (kSmallKana[i] == c) return static_cast<int>(i);
    return -1;
}

// The small kana's place in kSmallKana, by offset in the hiragana block, for
// the lookups of long documents; -1 for other characters.
constexpr std::array<int8_t, kHiraganaCount> buildSmallKanaPlaces() {
    std::array<int8_t, kHiraganaCount> places{};
    for (size_t i = 0; i < kHiraganaCount; ++i)
        places[i] = static_cast<int8_t>(smallKanaIndex(static_cast<char16_t>(kHiraganaFirst + i)));
    return places;
}

constexpr std::array<int8_t, kHiraganaCount> kSmallKanaPlaces = buildSmallKanaPlaces();

int smallKanaPlace(char16_t c) {
    return inHiragana(c) ? kSmallKanaPlaces[c - kHiraganaFirst] : -1;
}

struct UnitIndex {
    // Row number + 1 of the two-character units, by first kana and small kana.
    std::array<std::array<uint8_t, kSmallKana.size()>, kHiraganaCount> pairs{};
    // Row number + 1 of the three-character units う゛ + small kana.
    std::array<uint8_t, kSmallKana.size()> voicedU{};
};

constexpr UnitIndex buildUnitIndex() {
    UnitIndex index;
    for (size_t row = 0; row < kUnitTable.size(); ++row) {
        const auto key = kUnitTable[row].key;
        const int small = smallKanaIndex(key.back());
        if (key.size() == 2 && inHiragana(key[0]) && small >= 0)
            index.pairs[key[0] - kHiraganaFirst][small] = static_cast<uint8_t>(row + 1);
        else if (key.size() == 3 && key[0] == kKanaU && key[1] == kVoicedMark && small >= 0)
            index.voicedU[small] = static_cast<uint8_t>(row + 1);
        else
            throw "unit table key of an unexpected shape";
    }
    return index;
}

constexpr UnitIndex kUnitIndex = buildUnitIndex();

static_assert(kUnitIndex.pairs[u'き' - kHiraganaFirst][0] == 1);

}  // namespace

std::optional<std::u16string_view> lookupUnit(std::u16string_view unit) {
    if (unit.empty()) return std::nullopt;
    const int small = smallKanaPlace(unit.back());
    if (small < 0) return std::nullopt;
    uint8_t row = 0;
    if (unit.size() == 2 && inHiragana(unit[0]))
        row = kUnitIndex.pairs[unit[0] - kHiraganaFirst][small];
    else if (unit.size() == 3 && unit[0] == kKanaU && unit[1] == kVoicedMark)
        row = kUnitIndex.voicedU[small];
    if (row == 0) return std::nullopt;
    return kUnitTable[row - 1].cells;
}

}  // namespace morisora::conversion
