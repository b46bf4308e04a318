#include "conversion/line_converter.h"

#include <gtest/gtest.h>

#include "support/reference_conversion.h"
#include "text/utf8.h"

namespace morisora::conversion {
namespace {

struct LineCase {
    std::u16string line;
    std::u16string cells;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << text::toUtf8(c.line) << " -> " << text::toUtf8(c.cells);
}

class ConvertLine : public ::testing::TestWithParam<LineCase> {};

// The path the run ships, and the plain reference on the same row.
TEST_P(ConvertLine, GivesTheCellString) {
    std::u16string buffer, cells;
    ASSERT_TRUE(segmentAndTranslate(GetParam().line, buffer, cells));
    EXPECT_EQ(text::toUtf8(cells), text::toUtf8(GetParam().cells));
    EXPECT_EQ(text::toUtf8(reference::cells(GetParam().line).value()),
              text::toUtf8(GetParam().cells));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConvertLine,
    ::testing::Values(LineCase{u"きょうは　はれ", u"弐こうは　はれ"},
                      LineCase{u"がっこう", u"壱かっこう"}, LineCase{u"ぴゅあ", u"四ふあ"},
                      LineCase{u"う゛ぁいおりん", u"六はいおりん"},
                      LineCase{u"ふぁいる", u"五はいる"}, LineCase{u"１２３", u"数１２３"},
                      LineCase{u"３小１４", u"数３小１４"}, LineCase{u"ABC", u"外大大ABC"},
                      LineCase{u"Abc", u"外大Abc"}, LineCase{u"abc", u"外abc"},
                      LineCase{u"aB", u"外aB"}, LineCase{u"aBC", u"外a大BC"},
                      LineCase{u"A　B", u"外大A　外大B"}, LineCase{u"A１", u"外大A数１"},
                      LineCase{u"『ほん』", u"開「ほん」閉"},
                      LineCase{u"まって\uFF5E", u"まって波波"}, LineCase{u"きゃぁ", u""}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertLine,
    ::testing::Values(
        LineCase{u"", u""}, LineCase{u"きゃく", u"弐かく"}, LineCase{u"う゛", u"壱う"},
        LineCase{u"か゛", u"か壱う"},  // a ゛ after か stands alone
        LineCase{u"゛あ", u"壱うあ"},  // and so does one that starts the line
        LineCase{u"う゛ゅ", u"七ゆ"}, LineCase{u"うぁ", u""}, LineCase{u"ぎぃ", u""},
        LineCase{u"ちゃ", u"弐た"}, LineCase{u"にょ", u"弐の"}, LineCase{u"っー、。", u"っー、。"},
        LineCase{u"キャ", u"キャ"},  // katakana is neither joined nor translated
        LineCase{u"ゃっ", u"ゃっ"},  // a small kana that starts a line is kept
        LineCase{u"ゃぃあ", u"ゃぃあ"},
        LineCase{u"12Ａｶ", u"12Ａｶ"},  // half-width digits, full-width letters
        LineCase{u"wa", u"外wa"}, LineCase{u"位", u"数位"}, LineCase{u"１位２", u"数１位２"},
        LineCase{u"A１B", u"外大A数１外大B"}, LineCase{u"ABCあDE", u"外大大ABCあ外大大DE"},
        LineCase{u"AbC", u"外大AbC"},  // a capital after a small letter takes no sign
        LineCase{u"１a", u"数１外a"}, LineCase{u"ぱぴぷぺぽ", u"零は零ひ零ふ零へ零ほ"},
        LineCase{u"…＿", u"………棒"}, LineCase{u"《あ》", u"開（あ）閉"},
        LineCase{u"\u301C", u"\u301C"},  // the wave dash is no key; the file read turns it into ～
        LineCase{u"a\nb", u"外a\n外b"},  // a lone LF is a unit like any other character
        LineCase{u"う\u3099", u"う\u3099"},  // the combining mark is not ゛
        LineCase{u"きゃう゛ぃ", u"弐か六ひ"}));

TEST(Segmentation, BuffersEachUnitWithItsCrLf) {
    std::u16string buffer, cells;
    ASSERT_TRUE(segmentAndTranslate(u"きゃう゛ぁ゛", buffer, cells));
    EXPECT_EQ(buffer, u"きゃ\r\nう゛ぁ\r\n゛\r\n");
    EXPECT_EQ(cells, u"弐か六は壱う");
}

TEST(Segmentation, RefusesALineWhoseBufferOutgrowsTheLimit) {
    // 10,922 one-character units fill 32,766 characters of the buffer.
    std::u16string buffer, cells;
    EXPECT_TRUE(segmentAndTranslate(std::u16string(10922, u'あ'), buffer, cells));
    EXPECT_EQ(buffer.size(), 32766u);

    // A joining kana adds one character: 32,767 still fits.
    buffer.clear();
    cells.clear();
    EXPECT_TRUE(segmentAndTranslate(std::u16string(10921, u'あ') + u"きゃ", buffer, cells));
    EXPECT_EQ(buffer.size(), 32767u);

    buffer = u"kept";
    cells = u"these";
    EXPECT_FALSE(segmentAndTranslate(std::u16string(10923, u'あ'), buffer, cells));
    EXPECT_EQ(buffer, u"kept");
    EXPECT_EQ(cells, u"these");
    EXPECT_FALSE(reference::cells(std::u16string(10923, u'あ')).has_value());
    EXPECT_FALSE(convertLine(std::u16string(100000, u'あ')).has_value());
}

TEST(Segmentation, TheLimitCanBeScaledDown) {
    std::u16string buffer, cells;
    EXPECT_TRUE(segmentAndTranslate(u"きゃあ", buffer, cells, 7));
    buffer.clear();
    EXPECT_FALSE(segmentAndTranslate(u"きゃああ", buffer, cells, 9));
}

}  // namespace
}  // namespace morisora::conversion
