#include "text/char_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "text/cp932.h"

namespace morisora::text {
namespace {

struct ConversionCase {
    const char* name;
    CharConversion conversion;
    std::u16string_view input;
    std::u16string_view expected;
};

constexpr ConversionCase kConversions[] = {
    // Case: ASCII and full-width letters; kana and digits untouched; full mapping.
    {"lower: ABC ＡＢＣ", CharConversion::LowerCase, u"ABC ａｂｃ ＡＢＣ ｶﾞかカ１",
     u"abc ａｂｃ ａｂｃ ｶﾞかカ１"},
    {"upper: abc ａｂｃ", CharConversion::UpperCase, u"abc ａｂｃ ＡＢＣ がガ1",
     u"ABC ＡＢＣ ＡＢＣ がガ1"},
    {"upper: ß grows", CharConversion::UpperCase, u"straße", u"STRASSE"},
    {"upper: line breaks stay", CharConversion::UpperCase, u"a\r\nb\tc", u"A\r\nB\tC"},

    // Kana by block offset; ー, ・, ヷ and half-width katakana have no counterpart.
    {"hiragana: voiced and small", CharConversion::Hiragana, u"ガッコウ パーティー ｶﾞｯｺｳ ABC",
     u"がっこう ぱーてぃー ｶﾞｯｺｳ ABC"},
    {"hiragana: ヴヵヶヽヾ", CharConversion::Hiragana, u"ヴヵヶヽヾ・ヷヿ", u"ゔゕゖゝゞ・ヷヿ"},
    {"katakana: voiced and small", CharConversion::Katakana, u"がっこう ぱーてぃー ａｂ",
     u"ガッコウ パーティー ａｂ"},
    {"katakana: ゔゕゖゝゞ", CharConversion::Katakana, u"ゔゕゖゝゞ゛゜ゟ", u"ヴヵヶヽヾ゛゜ゟ"},

    // Width: letters, digits, punctuation, katakana with their marks, spaces.
    {"half: ガッコウ　ＡＢＣ", CharConversion::HalfWidth, u"ガッコウ　ＡＢＣ１２３！ パ、。「」ー",
     u"ｶﾞｯｺｳ ABC123! ﾊﾟ､｡｢｣ｰ"},
    {"half: hiragana has no half width", CharConversion::HalfWidth, u"がっこう", u"がっこう"},
    {"half: spacing sound marks", CharConversion::HalfWidth, u"ア゛ア゜", u"ｱﾞｱﾟ"},
    {"half: no code page form", CharConversion::HalfWidth, u"←↑→↓│■○￣￤￥", u"←↑→↓│■○￣￤￥"},
    {"full: ｶﾞｯｺｳ ABC", CharConversion::FullWidth, u"ｶﾞｯｺｳ ABC123! ﾊﾟ｡ｰ",
     u"ガッコウ　ＡＢＣ１２３！　パ。ー"},
    {"full: ｳﾞ is ヴ", CharConversion::FullWidth, u"ｳﾞ", u"ヴ"},
    {"full: marks that join nothing", CharConversion::FullWidth, u"ﾞｱﾞｱﾟｶﾟﾜﾞｦﾞ",
     u"゛ア゛ア゜カ゜ワ゛ヲ゛"},
    {"full: line breaks stay", CharConversion::FullWidth, u"a\r\nb\t", u"ａ\r\nｂ\t"},
    {"full: kanji and hiragana stay", CharConversion::FullWidth, u"点字 てんじ", u"点字　てんじ"},
};

TEST(CharClassTest, ConvertsMixedSamples) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(convertCharClass(c.input, c.conversion), c.expected);
    }
}

TEST(CharClassTest, EmptyStaysEmpty) {
    for (auto conversion :
         {CharConversion::LowerCase, CharConversion::UpperCase, CharConversion::Hiragana,
          CharConversion::Katakana, CharConversion::HalfWidth, CharConversion::FullWidth})
        EXPECT_EQ(convertCharClass(u"", conversion), u"");
}

// The document is saved in code page 932: "?" bytes beyond the text's own
// question marks are characters the code page cannot hold.
bool storable(const std::u16string& text) {
    const std::string bytes = encodeCp932(text);
    return std::count(bytes.begin(), bytes.end(), '?') ==
           std::count(text.begin(), text.end(), u'?');
}

// Every character of the code page, decoded from its single and double bytes.
std::u16string codePageCharacters() {
    std::string bytes;
    for (int b = 0x20; b < 0x7F; ++b) bytes += static_cast<char>(b);
    for (int b = 0xA1; b <= 0xDF; ++b) bytes += static_cast<char>(b);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            bytes += static_cast<char>(lead);
            bytes += static_cast<char>(trail);
        }
    }
    std::u16string chars = decodeCp932(bytes);
    std::erase(chars, u'\uFFFD');
    return chars;
}

TEST(CharClassTest, WidthConversionsKeepEveryCharacterStorable) {
    const std::u16string chars = codePageCharacters();
    ASSERT_GT(chars.size(), 7000u);
    for (auto conversion : {CharConversion::HalfWidth, CharConversion::FullWidth}) {
        for (char16_t c : chars) {
            const std::u16string converted = convertCharClass(std::u16string(1, c), conversion);
            EXPECT_TRUE(storable(converted)) << "U+" << std::hex << static_cast<int>(c);
        }
    }
}

TEST(CharClassTest, FullWidthJoinsHalfWidthMarksOnlyIntoStorableKana) {
    for (char16_t base = u'｡'; base <= u'ﾟ'; ++base) {
        for (char16_t mark : {u'ﾞ', u'ﾟ'}) {
            const std::u16string converted =
                convertCharClass(std::u16string{base, mark}, CharConversion::FullWidth);
            EXPECT_TRUE(storable(converted)) << "U+" << std::hex << static_cast<int>(base);
        }
    }
}

}  // namespace
}  // namespace morisora::text
