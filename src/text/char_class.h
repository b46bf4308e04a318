#pragma once
// The editor's bulk character-class conversions, as the Japanese locale
// service does them. Characters a conversion does not concern stay as they are.
#include <string>
#include <string_view>

namespace morisora::text {

enum class CharConversion {
    LowerCase,  // letters, full-width ones too
    UpperCase,
    Hiragana,   // katakana to hiragana
    Katakana,   // hiragana to katakana
    HalfWidth,  // full-width forms to half width (ガ -> ｶﾞ, ideographic space -> space)
    FullWidth,  // half-width forms to full width (ｶﾞ -> ガ, space -> ideographic space)
};

std::u16string convertCharClass(std::u16string_view text, CharConversion conversion);

}  // namespace morisora::text
