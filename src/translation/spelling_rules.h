#pragma once
// The rows of the kana spelling rules: where a reading's kana and the kana
// spoken in its place differ, what braille writes. One row a rule.
#include <array>
#include <string_view>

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

// What falls from the sky: after it and が, も, は or の the analyser's 降り
// of 降りる (おり) is 降る's (あめが　ふりました); frost and dew settle
// (しもが　おりる) and stay.
inline constexpr std::u16string_view kFallingWeather =
    u"雨|雪|大雨|大雪|小雨|小雪|にわか雨|俄雨|雹|霰|みぞれ|初雪|粉雪|灰|火山灰";
inline constexpr std::u16string_view kFallingParticles = u"が|も|は|の";

// A country's one-kanji initial (米, 英) in a compound the dictionary reads
// with the country's whole name (米大統領 アメリカダイトウリョウ, 英首相
// イギリス:シュショウ): braille reads the kanji, as the initial standing
// alone is read (べい　だいとーりょー).
struct CountryInitial {
    char16_t kanji;
    std::u16string_view name;     // the reading the dictionary gives it, in katakana
    std::u16string_view written;  // the kanji's own reading, as braille writes it
};

// clang-format off
inline constexpr CountryInitial kCountryInitials[] = {
    {u'米', u"アメリカ", u"べい"},       {u'英', u"イギリス", u"えい"},
    {u'仏', u"フランス", u"ふつ"},       {u'独', u"ドイツ", u"どく"},
    {u'伊', u"イタリア", u"い"},         {u'露', u"ロシア", u"ろ"},
    {u'豪', u"オーストラリア", u"ごー"}, {u'加', u"カナダ", u"か"},
    {u'蘭', u"オランダ", u"らん"},       {u'印', u"インド", u"いん"},
    {u'中', u"チュウゴク", u"ちゅー"},   {u'韓', u"カンコク", u"かん"},
};
// clang-format on

// Fields of study named by a language: an initial before them names the
// country's language, not its state, and makes one word with them
// (えいぶんがく, どくぶんがく, えいさくぶん), as 英語 and 英会話 are one.
inline constexpr std::u16string_view kLanguageStudies = u"文学|作文|文法";

// 方 as a person, かた, where the analyser reads the side, ほー: after the
// condition of those it means and の (６５さい　いじょーの　かた, にんしんちゅーの
// かた), after an honorific (さんか　される　かた), and after この, その, あの
// or どの before these words (この　かたわ). Before が it compares (その
// ほーが　いい); before へ and に it may point (えきの　ほーえ).
inline constexpr std::u16string_view kPersonConditions =
    u"以上|以下|未満|以外|一般|希望|該当|対象|関係|関係者|大人|子供|高齢|初心者";
inline constexpr std::u16string_view kPersonDemonstratives = u"この|その|あの|どの";
inline constexpr std::u16string_view kAfterPersonDemonstratives = u"は|も|を|と|の|です|だ";
inline constexpr std::u16string_view kHonorifics = u"れる|られる";

// 物 after a verb's noun is a thing, もの (しらべもの, あらいもの), the
// analyser's suffix ぶつ being the Sino-Japanese one (きけんぶつ).
inline constexpr std::u16string_view kThing = u"物";

}  // namespace morisora::translation
