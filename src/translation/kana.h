#pragma once
// Character classes and kana conversions the translation rules are written in.
#include <string>
#include <string_view>

namespace morisora::translation {

inline constexpr char16_t kWordSpace = u'\u3000';
inline constexpr char16_t kLongVowel = u'ー';
// The katakana that take the voiced mark, each with its voiced form one code
// point later (カ ガ).
inline constexpr std::u16string_view kVoicableKatakana =
    u"カキクケコサシスセソタチツテトハヒフヘホ";

inline bool isHiragana(char16_t c) {
    return c >= u'ぁ' && c <= u'ゖ';
}
inline bool isKatakana(char16_t c) {
    return c >= u'ァ' && c <= u'ヺ';
}
inline bool isKana(char16_t c) {
    return isHiragana(c) || isKatakana(c) || c == kLongVowel;
}
inline bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
inline bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
inline bool isKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || c == U'々' ||
           c == U'〆' || c == U'ヶ';
}

// Katakana to hiragana by code point, keeping ー; ヴ becomes う゛, the
// spelling the cell tables know, the small ヵ ヶ the large か け, and the
// old ヰ ヱ of loanwords い and うぇ.
std::u16string toHiragana(std::u16string_view kana);

// The vowel of a kana's row ('a', 'i', 'u', 'e', 'o'), 'n' for ん, 0 for
// anything else (small っ, ー, symbols).
char vowelOf(char16_t hiragana);

// ぁぃぅぇぉゃゅょゎ and their katakana: the kana that join the one before.
bool isSmallKana(char16_t c);

// Morae: every kana but the small ゃゅょぁぃぅぇぉゎ that join the one before.
int moraCount(std::u16string_view hiragana);

// Nothing but hiragana, katakana, ー and the iteration marks ゝゞヽヾ.
bool isAllKana(std::u16string_view text);

}  // namespace morisora::translation
