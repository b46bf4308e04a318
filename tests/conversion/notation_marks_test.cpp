// Where the standard notation writes its marks that have no kana, shown as
// the kana output writes them, and the braille of that kana, which must be
// the braille of the kana without them.
#include "conversion/notation_marks.h"

#include <gtest/gtest.h>

#include "conversion/dot_table.h"
#include "conversion/line_converter.h"
#include "text/utf8.h"

namespace morisora::conversion {
namespace {

struct MarksCase {
    const char* name;
    std::u16string kana;
    std::u16string marked;
};

void PrintTo(const MarksCase& c, std::ostream* os) {
    *os << text::toUtf8(c.kana) << " -> " << text::toUtf8(c.marked);
}

std::string caseName(const ::testing::TestParamInfo<MarksCase>& info) {
    return info.param.name;
}

// The cells as their dots: the writer's capital sign and a ⠠ read from
// the source are the same cell.
std::u16string dotsOf(std::u16string_view cells) {
    std::u16string out;
    for (char16_t c : cells) {
        const auto d = cellDots(c);
        out += d ? unicodeBraille(*d) : c;
    }
    return out;
}

class NotationMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(NotationMarks, AreWrittenInAsCells) {
    const auto& c = GetParam();
    EXPECT_EQ(text::toUtf8(withNotationMarks(c.kana)), text::toUtf8(c.marked));
}

// The conversion reads the marks back: the same braille, no mark twice.
TEST_P(NotationMarks, GiveTheBrailleOfTheKanaWithoutThem) {
    const auto& c = GetParam();
    const auto plain = convertLine(c.kana, Notation::Standard);
    const auto marked = convertLine(c.marked, Notation::Standard);
    ASSERT_TRUE(plain && marked);
    EXPECT_EQ(text::toUtf8(dotsOf(*marked)), text::toUtf8(dotsOf(*plain)));
    EXPECT_EQ(text::toUtf8(withNotationMarks(c.marked)), text::toUtf8(c.marked));
}

// Addresses, paths, the yen sign and strings of the code's signs.
INSTANTIATE_TEST_SUITE_P(
    ComputerCode, NotationMarks,
    ::testing::Values(
        MarksCase{"WebAddress", u"http://example.com/a?b=1", u"⠠⠦http://example.com/a?b=1⠠⠴"},
        MarksCase{"MailInASentence", u"めーるわ　ab.cd@ex.jp　です",
                  u"めーるわ　⠠⠦ab.cd@ex.jp⠠⠴　です"},
        MarksCase{"FullWidthDigitsInAnAddress", u"x@１２３.jp", u"⠠⠦x@１２３.jp⠠⠴"},
        MarksCase{"PathWithAFolderOfTwoWords", u"C:\\Program Files\\App",
                  u"⠠⠦C:\\Program Files\\App⠠⠴"},
        MarksCase{"PathBeforeKana", u"D:\\tmp\\　ふぉるだ", u"⠠⠦D:\\tmp\\⠠⠴　ふぉるだ"},
        MarksCase{"PathBeforeASmallWord", u"C:\\tmp and", u"⠠⠦C:\\tmp⠠⠴ and"},
        MarksCase{"YenSignAndAmount", u"\\980", u"⠠⠦\\980⠠⠴"},
        MarksCase{"YenSignAlone", u"\\　９８０", u"⠠⠦\\⠠⠴　９８０"},
        MarksCase{"Signs", u"#$%", u"⠠⠦#$%⠠⠴"}, MarksCase{"Pattern", u"[a-f0-9]", u"⠠⠦[a-f0-9]⠠⠴"},
        MarksCase{"AddressInParentheses", u"(a@b)", u"(⠠⠦a@b⠠⠴)"},
        MarksCase{"LoneAtSign", u"@", u"@"}, MarksCase{"LoneDollarSign", u"$", u"$"},
        MarksCase{"Comparison", u"<=>", u"<=>"}, MarksCase{"OneSignBetweenLetters", u"a<b", u"a<b"},
        MarksCase{"BracketedNumber", u"[1]", u"[1]"},
        MarksCase{"Date", u"2026/12/20", u"2026/12/20"},
        MarksCase{"SlashInAName", u"DOS/V", u"DOS/V"}),
    caseName);

// Latin text that one plain word's signs cannot carry.
INSTANTIATE_TEST_SUITE_P(
    ForeignQuote, NotationMarks,
    ::testing::Values(MarksCase{"Version", u"v2.0.1", u"⠦v2.0.1⠴"},
                      MarksCase{"FileName", u"report.pdf", u"⠦report.pdf⠴"},
                      MarksCase{"Initials", u"J.F.K.", u"⠦J.F.K.⠴"},
                      MarksCase{"Apostrophe", u"don't", u"⠦don't⠴"},
                      MarksCase{"Decade", u"９０'s　の", u"⠦９０'s⠴　の"},
                      MarksCase{"PeriodAtTheEndOnly", u"Mr.", u"Mr."},
                      MarksCase{"PlainWord", u"abc", u"abc"},
                      MarksCase{"LettersAndDigits", u"USB2", u"USB2"},
                      MarksCase{"Name", u"New York", u"⠦New York⠴"},
                      MarksCase{"PhraseWithAComma", u"yes, no", u"⠦yes, no⠴"},
                      MarksCase{"PlainPhrase", u"see you", u"see you"},
                      MarksCase{"PhraseInParentheses", u"(Good Morning)", u"(⠦Good Morning⠴)"},
                      MarksCase{"PhraseBeforeKana", u"Good　Morning　です",
                                u"⠦Good　Morning⠴　です"},
                      MarksCase{"NumberAfterAPhrase", u"Windows Live 2", u"⠦Windows Live⠴ 2"}),
    caseName);

// The number sign for ・ between numbers, ゔ, and marks already written.
INSTANTIATE_TEST_SUITE_P(
    Others, NotationMarks,
    ::testing::Values(MarksCase{"NumbersSideBySide", u"７・５・３", u"７⠼５⠼３"},
                      MarksCase{"NumbersInAWord", u"だい３・４しょー", u"だい３⠼４しょー"},
                      MarksCase{"MiddleDotBetweenKana", u"あ・い", u"あ・い"},
                      MarksCase{"MiddleDotBeforeKana", u"３・あ", u"３・あ"},
                      MarksCase{"VoicedU", u"う゛ぁいおりん", u"ゔぁいおりん"},
                      MarksCase{"VoicedUAlone", u"う゛", u"ゔ"},
                      MarksCase{"QuoteAlreadyWritten", u"⠦v1.4⠴", u"⠦v1.4⠴"},
                      MarksCase{"CodeAlreadyWritten", u"⠠⠦a@b⠠⠴", u"⠠⠦a@b⠠⠴"},
                      MarksCase{"KanaOnly", u"きょーわ　はれ。", u"きょーわ　はれ。"},
                      // The blanks after punctuation go before the marks.
                      MarksCase{"CodeOpeningWithAClosingBracket", u"あ、]a@b", u"あ、⠠⠦]a@b⠠⠴"},
                      MarksCase{"CodeAfterNumbersSideBySide", u"３・４@x", u"３⠼⠠⠦４@x⠠⠴"},
                      // A small kana joins the character before it, which stays outside.
                      MarksCase{"SmallKanaAfterTheCode", u"a@bゃ", u"⠠⠦a@⠠⠴bゃ"},
                      MarksCase{"SmallKanaAfterALetter", u"\\ゃ", u"\\ゃ"},
                      MarksCase{"Empty", u"", u""}),
    caseName);

// Marks close at a line's end; the next line starts afresh.
TEST(NotationMarksOfAText, StayWithinTheirLines) {
    EXPECT_EQ(text::toUtf8(withNotationMarks(u"a@b\r\nv1.0\r\n７・５")),
              text::toUtf8(u"⠠⠦a@b⠠⠴\r\n⠦v1.0⠴\r\n７⠼５"));
}

// The deciding signs of the table are the ones only the code has cells for.
TEST(CodeSigns, TheBackslashDecidesAlone) {
    EXPECT_EQ(markAt(u"\\", 0).kind, MarkKind::Computer);
    EXPECT_EQ(markAt(u"~", 0).kind, MarkKind::None);
    EXPECT_EQ(markAt(u"a~b", 0).kind, MarkKind::Computer);
}

TEST(PlainWords, AreLookedAtOneByOne) {
    const auto none = markAt(u"abc def", 0);
    EXPECT_EQ(none.kind, MarkKind::None);
    EXPECT_EQ(none.end, 3u);  // the next word is looked at from its own start
}

}  // namespace
}  // namespace morisora::conversion
