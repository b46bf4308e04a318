#pragma once
// The rows of the kana spelling rules: where a reading's kana and the kana
// spoken in its place differ, what braille writes. One row a rule.
#include <array>

namespace morisora::translation {

enum class After : char {
    Any,    // whatever comes before
    OURow,  // a kana of the お or う row
};

struct SpellingRule {
    const char* name;
    char16_t reading;  // the kana of the reading
    char16_t spoken;   // the kana of the pronunciation in its place
    After after;
    char16_t written;  // what braille writes
};

// Where no row matches, the reading's kana is written.
// clang-format off
inline constexpr std::array<SpellingRule, 3> kSpellingRules{{
    // こうこう → こーこー, おとうさん → おとーさん; えい, おお, ああ keep their kana.
    {"long u after the o and u rows", u'う', u'ー', After::OURow, u'ー'},
    // The particles: わたしは → わたしわ, がっこうへ → がっこーえ (を stays を).
    {"particle ha",                   u'は', u'わ', After::Any,   u'わ'},
    {"particle he",                   u'へ', u'え', After::Any,   u'え'},
}};
// clang-format on

}  // namespace morisora::translation
