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

constexpr std::array<uint8_t, kHiraganaCount> buildVoicedIndex() {
    std::array<uint8_t, kHiraganaCount> index{};
    for (size_t row = 0; row < kVoicedTable.size(); ++row) {
        const auto key = kVoicedTable[row].key;
        if (key.size() != 1 || !inHiragana(key[0])) throw "voiced key must be one hiragana";
        index[key[0] - kHiraganaFirst] = static_cast<uint8_t>(row + 1);
    }
    return index;
}

constexpr UnitIndex kUnitIndex = buildUnitIndex();
constexpr std::array<uint8_t, kHiraganaCount> kVoicedIndex = buildVoicedIndex();

constexpr int symbolRow(char16_t c) {
    for (size_t row = 0; row < kSymbolTable.size(); ++row)
        if (kSymbolTable[row].key[0] == c) return static_cast<int>(row);
    return -1;
}

static_assert(symbolRow(u'\uFF5E') == 5 && symbolRow(u'\u301C') == -1);
static_assert(kUnitIndex.pairs[u'き' - kHiraganaFirst][0] == 1);

}  // namespace

bool isSmallKana(char16_t c) {
    // ぁぃぅぇぉ are the odd code points U+3041..U+3049, ゃゅょ U+3083..U+3087.
    return ((c >= 0x3041 && c <= 0x3049) || (c >= 0x3083 && c <= 0x3087)) && (c & 1);
}

bool isVoicedKey(char16_t c) {
    return inHiragana(c) && kVoicedIndex[c - kHiraganaFirst] != 0;
}

bool isSymbolKey(char16_t c) {
    return c >= 0x2026 && symbolRow(c) >= 0;
}

bool isNumberCell(char16_t c) {
    return (c >= u'０' && c <= u'９') || c == kDecimalPoint || c == kGroupSeparator;
}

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

std::optional<std::u16string_view> lookupVoiced(char16_t c) {
    if (!isVoicedKey(c)) return std::nullopt;
    return kVoicedTable[kVoicedIndex[c - kHiraganaFirst] - 1].cells;
}

std::optional<std::u16string_view> lookupSymbol(char16_t c) {
    const int row = isSymbolKey(c) ? symbolRow(c) : -1;
    if (row < 0) return std::nullopt;
    return kSymbolTable[row].cells;
}

}  // namespace morisora::conversion
