#include "translation/numbers.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace morisora::translation {
namespace {

TEST(TranslationNumbers, WritesNumerals) {
    struct Row {
        std::u16string_view numerals;
        std::optional<std::u16string_view> written;
    };
    const Row rows[] = {
        {u"二〇二六", u"２０２６"},
        {u"三百五十", u"３５０"},
        {u"十", u"１０"},
        {u"二十三", u"２３"},
        {u"千", u"１０００"},
        {u"二千十", u"２０１０"},
        {u"一億二千万", u"１おく２０００まん"},
        {u"1000万", u"１０００まん"},
        {u"3万5000", u"３まん５０００"},
        {u"万", std::nullopt},
        {u"百千", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(text::toUtf8(r.numerals));
        const auto got = writeNumber(r.numerals);
        ASSERT_EQ(got.has_value(), r.written.has_value());
        if (got) {
            EXPECT_EQ(text::toUtf8(*got), text::toUtf8(*r.written));
        }
    }
}

TEST(TranslationNumbers, CountedWords) {
    EXPECT_EQ(writeCounted(u"２０", u"日"), u"はつか");
    EXPECT_EQ(writeCounted(u"２", u"人"), u"ふたり");
    EXPECT_EQ(writeCounted(u"２１", u"日"), std::nullopt);
    EXPECT_EQ(writeCounted(u"６", u"本"), u"６ぽん");
    EXPECT_EQ(writeCounted(u"２", u"本"), std::nullopt);
    EXPECT_EQ(writeCounted(u"１３", u"間"), u"１３げん");
    EXPECT_EQ(writeCounted(u"８", u"票"), u"８ぴょー");
    EXPECT_EQ(writeCounted(u"３", u"遍"), u"３べん");
    // Other Sino-Japanese counters in the は row turn half-voiced after 1, 3, 6, 8.
    EXPECT_EQ(writeCounted(u"６", u"派", {}, u"は"), u"６ぱ");
    EXPECT_EQ(writeCounted(u"３", u"派", {}, u"は"), u"３ぱ");
    EXPECT_EQ(writeCounted(u"２１", u"版", {}, u"はん"), u"２１ぱん");
    EXPECT_EQ(writeCounted(u"１", u"俵", {}, u"ひょー"), u"１ぴょー");
    EXPECT_EQ(writeCounted(u"３", u"俵", {}, u"ひょー"), u"３びょー");
    EXPECT_EQ(writeCounted(u"４", u"派", {}, u"は"), std::nullopt);
    EXPECT_EQ(writeCounterAfterN(u"派", u"は"), u"ぱ");
    EXPECT_EQ(writeCounted(u"１", u"箱", {}, u"はこ"), std::nullopt);
    EXPECT_EQ(writeCounted(u"１", u"袋", {}, u"ふくろ"), std::nullopt);
    EXPECT_EQ(writeCounted(u"１", u"派"), std::nullopt);
    // A round hundred sounds as 1 does, a round thousand as 3; a round ten
    // and larger places keep the counter's own reading.
    EXPECT_EQ(writeCounted(u"１００", u"本"), u"１００ぽん");
    EXPECT_EQ(writeCounted(u"３００", u"分"), u"３００ぷん");
    EXPECT_EQ(writeCounted(u"１０００", u"本"), u"１０００ぼん");
    EXPECT_EQ(writeCounted(u"２０００", u"匹"), u"２０００びき");
    EXPECT_EQ(writeCounted(u"１０５", u"本"), std::nullopt);
    EXPECT_EQ(writeCounted(u"１０", u"本"), std::nullopt);
    EXPECT_EQ(writeCounted(u"１００００", u"本"), std::nullopt);
    EXPECT_EQ(writeCounted(u"１まん", u"票"), std::nullopt);
    // After なん as after さん, but for the rows of なん itself.
    EXPECT_EQ(writeCounterAfterN(u"本"), u"ぼん");
    EXPECT_EQ(writeCounterAfterN(u"分"), u"ぷん");
    EXPECT_EQ(writeCounterAfterN(u"票"), u"ぴょー");
    EXPECT_EQ(writeCounterAfterN(u"回"), std::nullopt);
    EXPECT_EQ(writeCountedCompound(u"６", u"本目", u"ほんめ"), u"６ぽんめ");
    EXPECT_EQ(writeCountedCompound(u"２", u"本目", u"ほんめ"), std::nullopt);
    // A compound of 日 counts days: the day's word goes before the rest, and
    // one day, never the first of a month here, keeps its digits.
    EXPECT_EQ(writeCountedCompound(u"１", u"日間", u"にちかん"), std::nullopt);
    EXPECT_EQ(writeCountedCompound(u"２４", u"日間", u"にちかん"), u"２４かかん");
    EXPECT_EQ(writeCountedCompound(u"３", u"日目", u"にちめ"), u"みっかめ");
    EXPECT_EQ(writeCountedCompound(u"１５", u"日間", u"にちかん"), std::nullopt);
    EXPECT_EQ(writeCountedCompound(u"３", u"日間", u"にちかん", {.listed = true}), std::nullopt);
    // はたち only where the text wrote the age in kanji.
    EXPECT_EQ(writeCounted(u"２０", u"歳", {.kanjiNumerals = true}), u"はたち");
    EXPECT_EQ(writeCounted(u"２０", u"歳"), std::nullopt);
    // A count of days: ふつか still, but one day is no longer the first.
    EXPECT_EQ(writeCounted(u"２", u"日", {.countingDays = true}), u"ふつか");
    EXPECT_EQ(writeCounted(u"１", u"日", {.countingDays = true}), std::nullopt);
    // The second of numbers listed takes its counter's own reading.
    EXPECT_EQ(writeCounted(u"３", u"日", {.listed = true}), std::nullopt);
    EXPECT_EQ(writeCounted(u"３", u"本", {.listed = true}), u"３ぼん");
    EXPECT_TRUE(isNumeral(u"二〇"));
    EXPECT_FALSE(isNumeral(u"一般"));
}

TEST(TranslationNumbers, WordsThatBeginWithANumeral) {
    struct Row {
        const char* rule;
        std::u16string_view surface, kana;
        std::vector<std::u16string_view> written;  // empty: the word stays in kana
    };
    const Row rows[] = {
        {"a Sino-Japanese numeral counts", u"三原色", u"さんげんしょく", {u"３げんしょく"}},
        {"the geminate goes with the numeral", u"一杯", u"いっぱい", {u"１ぱい"}},
        {"two numerals in a row", u"十二支", u"じゅーにし", {u"１２し"}},
        {"an order after dai", u"第一声", u"だいいっせい", {u"だい１せい"}},
        {"dai and the number alone", u"第三", u"だいさん", {u"だい３"}},
        {"two numbered halves", u"三寒四温", u"さんかんしおん", {u"３かん", u"４おん"}},
        {"a Japanese reading stays kana", u"一言", u"ひとこと", {}},
        {"nana of a word stays kana", u"七草", u"ななくさ", {}},
        {"a number that no longer counts", u"一般", u"いっぱん", {}},
        {"nor in a god's name", u"八幡宮", u"はちまんぐー", {}},
        {"nor in a word for a whole group", u"一団", u"いちだん", {}},
        {"while a count of groups counts", u"二団", u"にだん", {u"２だん"}},
        {"a number alone is the number rule's", u"十二", u"じゅーに", {}},
        {"a half not read as a numeral", u"十人十色", u"じゅーにんといろ", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rule);
        const auto got = writeNumeralWord(r.surface, r.kana);
        ASSERT_EQ(got.has_value(), !r.written.empty());
        if (!got) continue;
        ASSERT_EQ(got->size(), r.written.size());
        for (size_t k = 0; k < got->size(); ++k)
            EXPECT_EQ(text::toUtf8((*got)[k]), text::toUtf8(r.written[k]));
    }
}

TEST(TranslationNumbers, CountingAdverbs) {
    EXPECT_TRUE(isCountingAdverb(u"二度と"));
    EXPECT_TRUE(isCountingAdverb(u"一歩一歩"));
    EXPECT_FALSE(isCountingAdverb(u"一杯"));
    EXPECT_FALSE(isCountingAdverb(u"一歩二歩"));
    EXPECT_FALSE(isCountingAdverb(u"一二一二"));
    EXPECT_FALSE(isCountingAdverb(u"時々時々"));
}

TEST(TranslationNumbers, NumberedPlaces) {
    EXPECT_TRUE(isNumberedPlace(u"七条"));
    EXPECT_TRUE(isNumberedPlace(u"十一条"));
    EXPECT_TRUE(isNumberedPlace(u"二丁目"));
    EXPECT_TRUE(isNumberedPlace(u"五番町"));
    EXPECT_FALSE(isNumberedPlace(u"条"));
    EXPECT_FALSE(isNumberedPlace(u"北条"));
    EXPECT_FALSE(isNumberedPlace(u"九段"));
}

TEST(TranslationNumbers, TheBestOf) {
    struct Row {
        const char* rule;
        std::u16string_view surface, kana;
        std::optional<std::u16string_view> written;
    };
    const Row rows[] = {
        {"the best of a word of two kanji", u"東洋一", u"とーよーいち", u"とーよー１"},
        {"of three kanji", u"太平洋一", u"たいへいよーいち", u"たいへいよー１"},
        {"a word of one kanji before it is a word in kana", u"随一", u"ずいいち", std::nullopt},
        {"ichi read itsu counts nothing", u"不統一", u"ふとーいつ", std::nullopt},
        {"a number is the number rule's", u"三十一", u"さんじゅーいち", std::nullopt},
        {"kana before it is no such word", u"ひと一", u"ひといち", std::nullopt},
        {"another numeral at the end", u"東洋二", u"とーよーに", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rule);
        const auto got = writeBestOf(r.surface, r.kana);
        ASSERT_EQ(got.has_value(), r.written.has_value());
        if (got) {
            EXPECT_EQ(text::toUtf8(*got), text::toUtf8(*r.written));
        }
    }
}

TEST(TranslationNumbers, NumbersSideBySide) {
    EXPECT_EQ(writeNumbers(u"三十四五"), u"３４・５");
    EXPECT_EQ(writeNumbers(u"一\u283C二"), u"１・２");
    EXPECT_EQ(writeNumbers(u"二〇\u283C三十"), u"２０・３０");
    EXPECT_EQ(writeNumbers(u"三百五十"), u"３５０");
    EXPECT_EQ(writeNumbers(u"百千"), std::nullopt);
}

}  // namespace
}  // namespace morisora::translation
