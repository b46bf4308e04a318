#pragma once
// The tables of the number rules: numerals, and what a number and its
// counter make. One row a rule; rows added here need no code.
#include <array>
#include <string_view>

namespace morisora::translation {

struct NumeralRow {
    char16_t numeral;
    int value;  // 0..9 a digit; 10, 100, 1000 a multiplier in a group
};

// clang-format off
inline constexpr std::array<NumeralRow, 14> kNumerals{{
    {u'〇', 0}, {u'零', 0}, {u'一', 1}, {u'二', 2}, {u'三', 3}, {u'四', 4}, {u'五', 5},
    {u'六', 6}, {u'七', 7}, {u'八', 8}, {u'九', 9}, {u'十', 10}, {u'百', 100}, {u'千', 1000},
}};

// Units of four places, written in kana after their group's digits.
struct GroupRow {
    char16_t numeral;
    std::u16string_view kana;
};
inline constexpr std::array<GroupRow, 3> kGroups{{
    {u'万', u"まん"}, {u'億', u"おく"}, {u'兆', u"ちょー"},
}};

// A number and a counter read as one word: the days of the month and the
// counting of people that braille writes in kana (or with a kana reading).
struct CountedWord {
    std::u16string_view number;   // full-width digits
    std::u16string_view counter;
    std::u16string_view written;
};
inline constexpr std::array<CountedWord, 15> kCountedWords{{
    {u"１", u"日", u"ついたち"}, {u"２", u"日", u"ふつか"},   {u"３", u"日", u"みっか"},
    {u"４", u"日", u"よっか"},   {u"５", u"日", u"いつか"},   {u"６", u"日", u"むいか"},
    {u"７", u"日", u"なのか"},   {u"８", u"日", u"よーか"},   {u"９", u"日", u"ここのか"},
    {u"１０", u"日", u"とおか"}, {u"１４", u"日", u"１４か"}, {u"２０", u"日", u"はつか"},
    {u"２４", u"日", u"２４か"},
    {u"１", u"人", u"ひとり"},   {u"２", u"人", u"ふたり"},
}};

// Counters whose first kana changes after some last digits (いっぽん, さんぼん).
struct CounterSound {
    std::u16string_view counter;
    char16_t lastDigit;
    std::u16string_view written;
};
inline constexpr std::array<CounterSound, 27> kCounterSounds{{
    {u"本", u'１', u"ぽん"}, {u"本", u'３', u"ぼん"}, {u"本", u'６', u"ぽん"}, {u"本", u'８', u"ぽん"},
    {u"匹", u'１', u"ぴき"}, {u"匹", u'３', u"びき"}, {u"匹", u'６', u"ぴき"}, {u"匹", u'８', u"ぴき"},
    {u"杯", u'１', u"ぱい"}, {u"杯", u'３', u"ばい"}, {u"杯", u'６', u"ぱい"}, {u"杯", u'８', u"ぱい"},
    {u"分", u'１', u"ぷん"}, {u"分", u'３', u"ぷん"}, {u"分", u'４', u"ぷん"}, {u"分", u'６', u"ぷん"},
    {u"分", u'８', u"ぷん"},
    {u"泊", u'１', u"ぱく"}, {u"泊", u'３', u"ぱく"}, {u"泊", u'６', u"ぱく"}, {u"泊", u'８', u"ぱく"},
    {u"発", u'１', u"ぱつ"}, {u"発", u'６', u"ぱつ"}, {u"発", u'８', u"ぱつ"},
    {u"軒", u'３', u"げん"}, {u"階", u'３', u"がい"},
    {u"足", u'３', u"ぞく"},
}};
// clang-format on

}  // namespace morisora::translation
