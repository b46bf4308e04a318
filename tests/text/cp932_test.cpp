#include "text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace morisora::text {
namespace {

struct EncodeCase {
    const char* name;
    std::u16string text;
    std::string bytes;
};

class Cp932Encode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932Encode, WritesTheCodePageBytes) {
    EXPECT_EQ(encodeCp932(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932Encode,
    ::testing::Values(
        EncodeCase{"Ascii", u"abc\r\n", "abc\r\n"},
        EncodeCase{"Hiragana", u"きょう", "\x82\xAB\x82\xE5\x82\xA4"},
        EncodeCase{"IdeographicSpace", u"\u3000", "\x81\x40"},
        EncodeCase{"FullwidthTilde", u"\uFF5E", "\x81\x60"},
        // What Linux input methods type for the wave dash.
        EncodeCase{"WaveDash", u"\u301C", "\x81\x60"},
        EncodeCase{"DoubleVerticalLine", u"\u2016", "\x81\x61"},
        EncodeCase{"MinusSign", u"\u2212", "\x81\x7C"}, EncodeCase{"EmDash", u"\u2014", "\x81\x5C"},
        EncodeCase{"Cent", u"\u00A2", "\x81\x91"}, EncodeCase{"Pound", u"\u00A3", "\x81\x92"},
        EncodeCase{"Not", u"\u00AC", "\x81\xCA"},
        // NEC and IBM extensions of the code page.
        EncodeCase{"CircledOne", u"①", "\x87\x40"}, EncodeCase{"IbmKanji", u"\u9AD9", "\xFB\xFC"},
        EncodeCase{"HalfwidthKatakana", u"ｶﾞ", "\xB6\xDE"}, EncodeCase{"Yen", u"\\", "\\"},
        EncodeCase{"UnmappableBecomesQuestionMark", u"a\u00E9b", "a?b"},
        EncodeCase{"OutsideBmpIsOneQuestionMark", u"x\U0001F600y", "x?y"},
        EncodeCase{"LoneSurrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", "a?b"},
        EncodeCase{"Empty", u"", ""}),
    [](const auto& info) { return info.param.name; });

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

class Cp932Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932Decode, GivesTheCharacters) {
    EXPECT_EQ(decodeCp932(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932Decode,
    ::testing::Values(DecodeCase{"WaveDashIsFullwidthTilde", "\x81\x60", u"\uFF5E"},
                      DecodeCase{"Kana", "\x82\xAB\x82\xE5", u"きょ"},
                      DecodeCase{"NecExtension", "\x87\x40", u"①"},
                      DecodeCase{"Backslash", "\x5C", u"\\"},
                      DecodeCase{"TruncatedAtEnd", "a\x82", u"a\uFFFD"},
                      DecodeCase{"BadTrailKeepsTheNextByte", "\x81\r\n", u"\uFFFD\r\n"},
                      DecodeCase{"UnassignedLead", "\xA0x", u"\uFFFDx"},
                      DecodeCase{"UnassignedPair", "\x85\x40", u"\uFFFD"},
                      DecodeCase{"Nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
    [](const auto& info) { return info.param.name; });

TEST(Cp932, RoundTripKeepsEveryCharacterOfTheCodePage) {
    // Every double-byte code that decodes to a real character must encode back
    // to itself, except the few the code page maps twice (NEC and IBM copies).
    int roundTrips = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string text = decodeCp932(bytes);
            ASSERT_EQ(text.size(), 1u) << std::hex << lead << trail;
            if (text[0] == 0xFFFD || (text[0] >= 0xE000 && text[0] <= 0xF8FF)) continue;
            const std::string back = encodeCp932(text);
            ASSERT_EQ(decodeCp932(back), text) << std::hex << lead << trail;
            if (back == bytes) ++roundTrips;
        }
    }
    EXPECT_GT(roundTrips, 7000);
}

TEST(Cp932, CountsTheCharactersItCannotStore) {
    size_t missing = 99;
    EXPECT_EQ(encodeCp932(u"a\u00E9b\U0001F600\u200B", &missing), "a?b??");
    EXPECT_EQ(missing, 3u);
    // The look-alikes have a place of their own.
    EXPECT_EQ(encodeCp932(u"\u301C\u2212てんじ", &missing),
              "\x81\x60\x81\x7C\x82\xC4\x82\xF1\x82\xB6");
    EXPECT_EQ(missing, 0u);
    encodeCp932(u"", &missing);
    EXPECT_EQ(missing, 0u);
}

TEST(Cp932, LongTextSurvivesTheRoundTrip) {
    std::u16string text;
    for (int i = 0; i < 200000; ++i) text += u"きょうは　ＡＢＣ　１２３\r\n";
    EXPECT_EQ(decodeCp932(encodeCp932(text)), text);
}

}  // namespace
}  // namespace morisora::text
