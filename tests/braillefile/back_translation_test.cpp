#include "braillefile/back_translation.h"

#include <gtest/gtest.h>

#include "conversion/conversion_run.h"
#include "conversion/scratch_file.h"
#include "text/utf8.h"

namespace morisora::braillefile {
namespace {

class SilentPrompter : public conversion::RunPrompter {
  public:
    bool continuePastPage(std::u16string_view, std::u16string_view) override { return true; }
    void warn(std::u16string_view message) override { ADD_FAILURE() << text::toUtf8(message); }
    bool convertDespiteLosses(std::u16string_view question) override {
        ADD_FAILURE() << text::toUtf8(question);
        return true;
    }
};

std::vector<std::u16string> convert(std::u16string_view text, int16_t cells = 32) {
    conversion::RunLists lists;
    int32_t count = 0;
    bool asked = false;
    conversion::MemoryScratch scratch;
    SilentPrompter prompter;
    conversion::RunContext run{{cells, 24, false}, lists, count, asked, scratch, prompter};
    EXPECT_EQ(conversion::runConversion(text, run), conversion::RunEnd::Completed);
    lists.compText.resize(static_cast<size_t>(count));
    return lists.compText;
}

std::string joined(const std::vector<std::u16string>& lines) {
    std::u16string all;
    for (const auto& l : lines) all += l + u"/";
    return text::toUtf8(all);
}

// Text, braille file and back: the cells named again must be the run's own,
// and the kana the text.
std::string throughBraille(std::u16string_view text, Format format = Format::Brf,
                           bool exact = true) {
    const auto cells = convert(text);
    const auto lines = patternsOf(cells, static_cast<int32_t>(cells.size()));
    const auto read =
        readBraille(format, writeBrailleFile(format, lines, {32, 24}, {"t", "i", "d"}));
    const auto named = cellNames(read);
    if (exact) {
        EXPECT_EQ(joined(named), joined(cells)) << "cells named back";
    }
    const auto kana = kanaOf(named, static_cast<int32_t>(named.size()));
    EXPECT_FALSE(kana.cellsKept);
    std::u16string all;
    for (const auto& l : kana.lines) all += l;
    return text::toUtf8(all);
}

struct RoundTrip {
    const char* name;
    const char16_t* text;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name;
}

class Inverse : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(Inverse, TextComesBackFromEveryFormat) {
    const auto text = text::toUtf8(GetParam().text);
    for (auto format : {Format::Brf, Format::Pef, Format::Unicode})
        EXPECT_EQ(throughBraille(GetParam().text, format), text);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Inverse,
    ::testing::Values(
        RoundTrip{"plain_kana", u"あめ　ふり"}, RoundTrip{"voiced", u"がっこう　ぜんぶ"},
        RoundTrip{"semi_voiced", u"ぱぴぷぺぽ"},
        RoundTrip{"contracted", u"きゃく　しゅ　りょ　ぎょ　ぴゅ"},
        RoundTrip{"special_sounds", u"うぃ　ふぁ　てぃ　でゅ　ぐぁ　とぅ"},
        RoundTrip{"voiced_u", u"う゛ぁ　う゛ゅ　う゛"}, RoundTrip{"long_vowel", u"らーめん"},
        RoundTrip{"number", u"１２３　３小１４　１位０００"},
        RoundTrip{"number_then_kana", u"３かい"}, RoundTrip{"lower_letters", u"abc"},
        RoundTrip{"capital", u"Tokyo"}, RoundTrip{"capitals", u"NHK"},
        RoundTrip{"brackets", u"「あ」　（い）"}, RoundTrip{"double_brackets", u"『ほん』　《え》"},
        RoundTrip{"nested", u"「『か』」"}, RoundTrip{"ellipsis_and_wave", u"…　～"},
        RoundTrip{"punctuation", u"はい、　そう。　なに？　よし！　あ・い"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Inverse, WrappedLinesJoinBackIntoTheText) {
    const std::u16string text = u"きょうは　いい　てんきですね";
    const auto cells = convert(text, 8);
    ASSERT_GT(cells.size(), 1u);
    const auto kana = kanaOf(cellNames(patternsOf(cells, static_cast<int32_t>(cells.size()))),
                             static_cast<int32_t>(cells.size()));
    std::u16string all;
    for (const auto& l : kana.lines) all += l;
    EXPECT_EQ(text::toUtf8(all), text::toUtf8(text));
}

// What braille alone cannot tell apart: the reading given is the one named.
struct Ambiguous {
    const char* name;
    const char16_t* text;
    const char16_t* readsAs;
};

void PrintTo(const Ambiguous& c, std::ostream* os) {
    *os << c.name;
}

class NotInvertible : public ::testing::TestWithParam<Ambiguous> {};

TEST_P(NotInvertible, ReadsAsTheNamedReading) {
    EXPECT_EQ(throughBraille(GetParam().text, Format::Brf, false),
              text::toUtf8(GetParam().readsAs));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, NotInvertible,
    ::testing::Values(Ambiguous{"kana_a_row_after_digits", u"１あ", u"１１"},
                      Ambiguous{"sokuon_after_digits", u"１っ", u"１小"},
                      Ambiguous{"kana_after_letters", u"aあ", u"aa"},
                      Ambiguous{"lower_after_capitals", u"ABc", u"ABC"},
                      Ambiguous{"capital_after_lower", u"aB", u"ab"},
                      Ambiguous{"middle_dot_before_kana", u"・か", u"が"},
                      Ambiguous{"question_before_i", u"？い", u"うぃ"},
                      Ambiguous{"comma_before_letter_pattern", u"、あ", u"a"},
                      Ambiguous{"comma_before_bracket", u"、「あ」", u"『あ」"},
                      Ambiguous{"empty_brackets", u"「」", u"～"},
                      Ambiguous{"three_sokuon", u"っっっ", u"…"},
                      Ambiguous{"underscore", u"＿", u"ー"}, Ambiguous{"old_kana_we", u"ゑ", u"！"},
                      Ambiguous{"lone_voiced_mark", u"゛", u"う゛"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellsKept, APrefixWithNothingToJoinStaysAsItsNameAndIsSaidOnce) {
    // 零 before あ: no row writes it.
    const BrailleLines lines{{conversion::dots(6), conversion::dots(1)},
                             {conversion::dots(3456)},
                             {conversion::dots(236), conversion::dots(4)}};
    const auto named = cellNames(lines);
    EXPECT_EQ(joined(named), "零あ/数/⠦弐/");
    const auto kana = kanaOf(named, 3);
    EXPECT_EQ(joined(kana.lines), "零あ/数/⠦弐/");
    EXPECT_TRUE(kana.cellsKept);
}

TEST(CellsKept, NoticeOnlyForSigns) {
    EXPECT_FALSE(kanaOf({u"あいう"}, 1).cellsKept);
    EXPECT_TRUE(kanaOf({u"外"}, 1).cellsKept);
    EXPECT_EQ(kanaOf({u"あ"}, 3).lines.size(), 3u);
}

TEST(CellNames, EveryPatternGetsACellThatHasIt) {
    for (Dots d = 0; d < 64; ++d)
        for (Dots e = 0; e < 64; ++e) {
            const auto named = cellNames({{d, e}});
            ASSERT_EQ(named[0].size(), 2u);
            EXPECT_EQ(conversion::cellDots(named[0][0]), d);
            EXPECT_EQ(conversion::cellDots(named[0][1]), e);
        }
}

}  // namespace
}  // namespace morisora::braillefile
