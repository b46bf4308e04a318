#pragma once
// Numbers as braille writes them: digits for quantities and orders, with
// 万 億 兆 in kana, and the words that a number and its counter make.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morisora::translation {

// Digits (ASCII) and kanji numerals only.
bool isNumeral(std::u16string_view surface);

// A run of numerals written in full-width digits: 二〇二六 → ２０２６,
// 三百五十 → ３５０, 三万五千 → ３まん５０００, 1000万 → １０００まん.
// nullopt when the run is no number (a 万 with no digit before it).
std::optional<std::u16string> writeNumber(std::u16string_view numerals);

// Marks, inside a run of numerals, where one of numbers that stand side by
// side ends: an approximate number (二十一二, twenty-one or -two) and numbers
// listed with 中点 (七・五・三).
inline constexpr char16_t kNumberSign = u'\u283C';

// What the stage writes between such numbers. Braille writes a second number
// sign there, but a braille cell cannot go through the document's code page;
// with 中点 between them F5 gives each number its own number sign.
inline constexpr char16_t kNumbersApart = u'・';

// A run of numerals in which kNumberSign marks where a listed number ends,
// written as writeNumber writes each, an approximate pair apart by the sign.
std::optional<std::u16string> writeNumbers(std::u16string_view numerals);

// Where a number stands, for the words it makes with its counter.
struct CountedContext {
    bool kanjiNumerals = false;  // written in kanji: 二十歳 → はたち, but 20歳 → ２０さい
    bool countingDays = false;  // a count of days: 丸１日 → まる　１にち
    bool listed = false;        // the second of numbers listed: 二、三日 → ２、　３にち
};

// What a number and the counter after it make, when that is not the digits
// and the counter's own reading: 一日 → ついたち, 二人 → ふたり, 三本 → ３ぼん.
// number is the digits as writeNumber gives them; kana, where known, the
// counter's reading as spelt (６ぱ for 派, read は).
std::optional<std::u16string> writeCounted(std::u16string_view number, std::u16string_view counter,
                                           CountedContext context = {},
                                           std::u16string_view kana = {});

// A counter after a word read in ん that asks for a number (何本 → なんぼん,
// 何派 → なんぱ): its sound as after さん; nullopt when it does not change.
// kana, where known, is the counter's reading as spelt.
std::optional<std::u16string> writeCounterAfterN(std::u16string_view counter,
                                                 std::u16string_view kana = {});

// A counter of two kanji or more that begins with one of the counters whose
// sound changes (分間, 杯目): the change on its kana (３ぷんかん). kana is
// the counter's reading as spelt. A compound of 日 counts days: the day's
// word before the rest (５日間 → いつかかん, ２４日目 → ２４かめ).
std::optional<std::u16string> writeCountedCompound(std::u16string_view number,
                                                   std::u16string_view counter,
                                                   std::u16string_view kana,
                                                   CountedContext context = {});

// A word that begins with numerals read in Sino-Japanese, as braille writes
// it: the numerals in digits, the rest in kana (四季 → ４き, 第一人者 →
// だい１にんしゃ); a four-kanji word of two numbered halves in two parts
// (五臓六腑 → ５ぞー, ６ぷ). surface is the word as written, kana its reading
// as spelt. nullopt when braille keeps the word in kana: the numeral is read
// in Japanese (一つ, 七草), the word is one whose number no longer counts
// (一般), or the word is a number alone.
std::optional<std::vector<std::u16string>> writeNumeralWord(std::u16string_view surface,
                                                            std::u16string_view kana);

// A noun that ends in 一 as the best of what the rest names (世界一,
// 日本一): the rest in kana and the number in digits (せかい１). kana is the
// word's reading as spelt; nullopt when the word is no such word.
std::optional<std::u16string> writeBestOf(std::u16string_view surface, std::u16string_view kana);

// A word whose numerals count nothing (一般, 一進一退): its parts, where the
// dictionary gives it in parts, keep their numerals in kana too.
bool numeralsCountNothing(std::u16string_view surface);

// An adverb the dictionary gives whole whose numeral still counts (一度,
// 二度と, 一段, a count said twice as 一歩一歩): braille writes its number
// in digits (１ど, ２どと, １ぽ　１ぽ).
bool isCountingAdverb(std::u16string_view surface);

// A place name of a numbered street or block (四条, 三番町), whose numeral
// counts though the name is a proper noun.
bool isNumberedPlace(std::u16string_view surface);

}  // namespace morisora::translation
