// The rules of the standard notation, one table of named cases each. Every
// row is checked on the path the run ships and on the plain reference.
#include <gtest/gtest.h>

#include "conversion/line_converter.h"
#include "support/reference_conversion.h"
#include "text/utf8.h"

namespace morisora::conversion {
namespace {

struct NotationCase {
    const char* name;
    std::u16string line;
    std::u16string cells;
};

void PrintTo(const NotationCase& c, std::ostream* os) {
    *os << text::toUtf8(c.line) << " -> " << text::toUtf8(c.cells);
}

std::string caseName(const ::testing::TestParamInfo<NotationCase>& info) {
    return info.param.name;
}

class StandardNotation : public ::testing::TestWithParam<NotationCase> {};

TEST_P(StandardNotation, WritesTheStandardCells) {
    const auto& c = GetParam();
    EXPECT_EQ(text::toUtf8(convertLine(c.line, Notation::Standard).value()), text::toUtf8(c.cells));
    EXPECT_EQ(text::toUtf8(reference::cells(c.line, 32767, Notation::Standard).value()),
              text::toUtf8(c.cells));
}

// つなぎ符 (dots 3-6): after a number the あ and ら rows read as digits;
// after a Latin letter every kana reads as a letter; a hyphen between
// numbers or Latin words.
INSTANTIATE_TEST_SUITE_P(
    ConnectingSign, StandardNotation,
    ::testing::Values(NotationCase{"NumberBeforeA", u"５００えん", u"数５００繋えん"},
                      NotationCase{"NumberBeforeI", u"１い", u"数１繋い"},
                      NotationCase{"NumberBeforeRu", u"３るい", u"数３繋るい"},
                      NotationCase{"NumberBeforeRi", u"１りんしゃ", u"数１繋りん弐さ"},
                      NotationCase{"NumberBeforeKa", u"１かい", u"数１かい"},
                      NotationCase{"NumberBeforeYoon", u"１きゃく", u"数１弐かく"},
                      NotationCase{"NumberBeforeVoiced", u"１がつ", u"数１壱かつ"},
                      NotationCase{"NumberBeforeLongVowel", u"１２３ー４５", u"数１２３ー数４５"},
                      NotationCase{"LetterBeforeKana", u"Aがた", u"外大A繋壱かた"},
                      NotationCase{"LetterBeforeSemiVoiced", u"Cぷらす", u"外大C繋零ふらす"},
                      NotationCase{"LetterBeforeYoon", u"aきゃ", u"外a繋弐か"},
                      NotationCase{"LetterBeforeBracket", u"Au(きん)", u"外大Au（きん）"},
                      NotationCase{"HyphenBetweenNumbers", u"０９０-８０００",
                                   u"数０９０繋数８０００"},
                      NotationCase{"HyphenBetweenWords", u"MS-DOS", u"外大大MS繋外大大DOS"},
                      NotationCase{"HyphenBetweenKana", u"あ-い", u"あ-い"}),
    caseName);

// 大文字符 (dot 6) before a capital; the double capital sign only for a
// word wholly in capitals, each capital its own sign in mixed case.
INSTANTIATE_TEST_SUITE_P(
    CapitalSigns, StandardNotation,
    ::testing::Values(NotationCase{"Single", u"V", u"外大V"},
                      NotationCase{"InitialCapital", u"Basic", u"外大Basic"},
                      NotationCase{"WholeWord", u"OPEC", u"外大大OPEC"},
                      NotationCase{"MixedCase", u"AMeDAS", u"外大A大Me大D大A大S"},
                      NotationCase{"CapitalsAfterSmall", u"aBC", u"外a大B大C"},
                      NotationCase{"FullWidthLetters", u"ＰＴＡ", u"外大大PTA"},
                      NotationCase{"SmallLetters", u"wine", u"外wine"},
                      NotationCase{"WordThenNumber", u"p１０５", u"外p数１０５"}),
    caseName);

// マスあけ after punctuation within a line: two after 。, one after 、 ・ ？ ！;
// none at the line's end; blanks the text has count towards them.
INSTANTIATE_TEST_SUITE_P(
    BlanksAfterPunctuation, StandardNotation,
    ::testing::Values(NotationCase{"FullStop", u"いた。けれど", u"いた。　　けれ壱と"},
                      NotationCase{"Comma", u"はい、そう", u"はい、　そう"},
                      NotationCase{"MiddleDot", u"まつ・すぎ", u"まつ・　す壱き"},
                      NotationCase{"Question", u"あ？あ", u"あ？　あ"},
                      NotationCase{"AsciiMarks", u"あ?あ!", u"あ？　あ！"},
                      NotationCase{"NoneAtLineEnd", u"あ。", u"あ。"},
                      NotationCase{"TypedBlankCounts", u"あ。　い", u"あ。　　い"},
                      NotationCase{"MoreBlanksStay", u"あ。　　　い", u"あ。　　　い"},
                      NotationCase{"PeriodAfterKana", u"です.", u"壱てす。"},
                      NotationCase{"ClosingBracketTakesThem", u"「あ。」と", u"「あ。」と"},
                      NotationCase{"AsciiSpaceIsABlank", u"あ い", u"あ　い"}),
    caseName);

// 外国語引用符 (dots 2-3-6 … 3-5-6) around Latin words with spaces between
// them: no foreign-letter sign inside, Latin punctuation.
INSTANTIATE_TEST_SUITE_P(
    ForeignQuote, StandardNotation,
    ::testing::Values(NotationCase{"Phrase", u"how are You", u"引how　are　大You用"},
                      NotationCase{"PlainWordsAreNoPhrase", u"how are you", u"外how　外are　外you"},
                      NotationCase{"CapitalsAloneAreNoPhrase", u"ABC abc", u"外大大ABC　外abc"},
                      NotationCase{"PhraseWithAComma", u"yes, no", u"引yes切　no用"},
                      NotationCase{"PeriodInsideAWord", u"ver2.0", u"引ver数２句０用"},
                      NotationCase{"Initials", u"J.F.K.", u"引大J句大F句大K句用"},
                      NotationCase{"ApostropheAfterANumber", u"９０'s", u"引数９０略s用"},
                      NotationCase{"WordInParentheses", u"(ver1.2)", u"（引ver数１句２用）"},
                      NotationCase{"QuoteBeforeKana", u"v2.1です", u"引v数２句１用壱てす"},
                      NotationCase{"PeriodAtTheEndOnly", u"Mr.", u"外大Mr句"},
                      NotationCase{"PhraseInText", u"ワ　Hello,　world.　です",
                                   u"ワ　引大Hello切　world句用　壱てす"},
                      NotationCase{"CapitalsInside", u"Pokemon　GO", u"引大Pokemon　大大GO用"},
                      NotationCase{"OneWordIsNoPhrase", u"SF　みたいな", u"外大大SF　みたいな"},
                      NotationCase{"AbbreviationAndNumber", u"No.　１", u"外大No句　数１"},
                      NotationCase{"MarksInTheSource", u"⠦v1.4⠴", u"引v数１句４用"},
                      NotationCase{"LetterAfterDigitInside", u"⠦h26a⠴", u"引h数２６外a用"},
                      NotationCase{"ApostropheInside", u"⠦it's⠴", u"引it略s用"}),
    caseName);

// The brackets the basic tables lack: first parentheses, and the second
// parentheses (dot 5 before, dot 2 after) for the others and the quotes.
INSTANTIATE_TEST_SUITE_P(
    Brackets, StandardNotation,
    ::testing::Values(NotationCase{"Parentheses", u"(あ)", u"（あ）"},
                      NotationCase{"FullWidthParentheses", u"（あ）", u"（あ）"},
                      NotationCase{"Tortoise", u"〔あ〕", u"始（あ）末"},
                      NotationCase{"Square", u"[あ]", u"始（あ）末"},
                      NotationCase{"Braces", u"{あ}", u"始（あ）末"},
                      NotationCase{"DoubleQuotes", u"“あ”", u"始（あ）末"},
                      NotationCase{"SingleQuotes", u"‘あ’", u"始（あ）末"},
                      NotationCase{"Angle", u"《あ》", u"始（あ）末"},
                      NotationCase{"Kagi", u"「あ」", u"「あ」"},
                      NotationCase{"DoubleKagi", u"『あ』", u"開「あ」閉"},
                      NotationCase{"DoubleKagiTakesTheBlanks", u"『あ。』と", u"開「あ。」閉と"}),
    caseName);

// Digits, the decimal point (dot 2) and the digit-group separator (dot 3)
// from ordinary digits and '.' ','.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StandardNotation,
    ::testing::Values(NotationCase{"AsciiDigits", u"25", u"数２５"},
                      NotationCase{"DecimalPoint", u"3.14", u"数３小１４"},
                      NotationCase{"GroupSeparator", u"５３,０００", u"数５３位０００"},
                      NotationCase{"Both", u"1,500.01", u"数１位５００小０１"},
                      NotationCase{"PeriodAfterNumber", u"1.", u"数１."},
                      NotationCase{"Colon", u"21:46", u"数２１⠐⠂数４６"},
                      NotationCase{"Percent", u"25%びき", u"数２５⠰⠏壱ひき"},
                      NotationCase{"NumberSignInSource", u"21⠼2", u"数２１数２"},
                      NotationCase{"DecimalPointCell", u"３小１４", u"数３小１４"}),
    caseName);

// 情報処理用点字 between ⠠⠦ and ⠠⠴: the signs of the computer-braille code;
// a period or comma goes on with a number, so a to j after it take ⠰ again.
// The foreign quote without the capital sign keeps the ordinary cells.
INSTANTIATE_TEST_SUITE_P(
    ComputerCode, StandardNotation,
    ::testing::Values(
        NotationCase{"Path", u"⠠⠦c:\\tmp\\x⠠⠴", u"⠠引c⠐⠂⠫tmp⠫x⠠用"},
        NotationCase{"MailAddress", u"⠠⠦taro@mail.jp⠠⠴", u"⠠引taro⠪mail⠲jp⠠用"},
        NotationCase{"LetterAfterNumberAndPeriod", u"⠠⠦x1.ab⠠⠴", u"⠠引x数１⠲外ab⠠用"},
        NotationCase{"CommaInNumber", u"⠠⠦1,5⠠⠴", u"⠠引数１⠂５⠠用"},
        NotationCase{"Question", u"⠠⠦a?b⠠⠴", u"⠠引a⠐⠦b⠠用"},
        NotationCase{"Brackets", u"⠠⠦{[<>]}⠠⠴", u"⠠引⠣⠷⠔⠔⠢⠢⠾⠜⠠用"},
        NotationCase{"Signs", u"⠠⠦~_$;*+=%&#/⠠⠴", u"⠠引⠐⠉⠐⠤⠹⠆⠡⠬⠒⠒⠻⠯⠩⠌⠠用"},
        NotationCase{"ForeignQuoteKeepsItsCells", u"⠦a+b@c⠴", u"引a⠢b⠰⠪c用"},
        NotationCase{"EndsWithTheMarks", u"⠠⠦a⠠⠴　b/c", u"⠠引a⠠用　外b⠌c"},
        // Text the writer finds to be the code's.
        NotationCase{"WebAddress", u"https://example.org/x", u"大引https⠐⠂⠌⠌example⠲org⠌x大用"},
        NotationCase{"MailAddressInText", u"めーるわ　hanako@example.jp　です",
                     u"めーるわ　大引hanako⠪example⠲jp大用　壱てす"},
        NotationCase{"AddressInParentheses", u"(a@b.jp)", u"（大引a⠪b⠲jp大用）"},
        NotationCase{"WindowsPath", u"D:\\Data\\new", u"大引大D⠐⠂⠫大Data⠫new大用"},
        NotationCase{"FolderOfTwoWords", u"C:\\My Music", u"大引大C⠐⠂⠫大My　大Music大用"},
        NotationCase{"PathBeforeKana", u"C:\\tmp\\　ふぉるだ", u"大引大C⠐⠂⠫tmp⠫大用　五ほる壱た"},
        NotationCase{"YenSignAlone", u"\\　１００", u"大引⠫大用　数１００"},
        NotationCase{"YenSignWithItsAmount", u"\\2,000.5", u"大引⠫数２⠂０００⠲５大用"},
        NotationCase{"NumberThenLetters", u"a1b2@x", u"大引a数１外b数２⠪x大用"},
        NotationCase{"StringOfSigns", u"{a-z}", u"大引⠣a繋z⠜大用"},
        NotationCase{"OneAtSignIsNoAddress", u"@", u"⠰⠪"},
        NotationCase{"ComparisonIsNoCode", u"<=>", u"⠔⠔⠒⠒⠢⠢"},
        NotationCase{"SlashInAWord", u"DOS/V", u"外大大DOS⠌大V"},
        NotationCase{"SlashBetweenWords", u"TCP/IP", u"外大大TCP⠌大大IP"},
        NotationCase{"SlashAfterANumber", u"1/a", u"数１⠌外a"}),
    caseName);

// Marks the standard writes with cells of their own: figures, the signs of
// arithmetic, the reference mark with a blank after it, arrows apart.
INSTANTIATE_TEST_SUITE_P(
    Symbols, StandardNotation,
    ::testing::Values(NotationCase{"WhiteStar", u"☆", u"⠰⠮⠂"},
                      NotationCase{"BlackStarHasNoCells", u"☆★", u"⠰⠮⠂★"},
                      NotationCase{"Circles", u"○●◎", u"⠠⠵⠂⠠⠵⠆⠠⠵⠲"},
                      NotationCase{"Squares", u"□■", u"⠠⠳⠂⠠⠳⠆"},
                      NotationCase{"Triangles", u"△▲▽▼", u"⠠⠱⠂⠠⠱⠆⠰⠱⠂⠰⠱⠆"},
                      NotationCase{"Diamonds", u"◇◆", u"⠨⠧⠂⠨⠧⠆"},
                      NotationCase{"Cross", u"×", u"⠰⠡⠂"},
                      NotationCase{"ReferenceMark", u"※あ", u"⠔⠔　あ"},
                      NotationCase{"AsteriskAtLineEnd", u"あ*", u"あ⠔⠔"},
                      NotationCase{"Arrow", u"あ→い", u"あ　⠒⠒⠕　い"},
                      NotationCase{"ArrowBetweenBlanks", u"あ　→　い", u"あ　⠒⠒⠕　い"},
                      NotationCase{"ArrowAtLineStart", u"→あ", u"⠒⠒⠕　あ"},
                      NotationCase{"LeftArrowHasNoCells", u"あ←い", u"あ←い"},
                      NotationCase{"Arithmetic", u"1+2=3", u"数１⠢数２⠒⠒数３"},
                      NotationCase{"Inequality", u"１<２>０", u"数１⠔⠔数２⠢⠢数０"},
                      NotationCase{"PlusAfterWord", u"C++", u"外大C⠢⠢"}),
    caseName);

// Numbers side by side: the number sign of the next stands for ・ between them.
INSTANTIATE_TEST_SUITE_P(
    NumbersSideBySide, StandardNotation,
    ::testing::Values(NotationCase{"MiddleDot", u"７・５・３", u"数７数５数３"},
                      NotationCase{"AsciiDigits", u"3・4かい", u"数３数４かい"},
                      NotationCase{"BeforeKanaStays", u"３・よん", u"数３・　よん"},
                      NotationCase{"WrittenInTheSource", u"７⠼５", u"数７数５"}),
    caseName);

// Greek and Russian letters in their own alphabets' cells.
INSTANTIATE_TEST_SUITE_P(ForeignAlphabets, StandardNotation,
                         ::testing::Values(NotationCase{"Greek", u"αβγ", u"⠁⠃⠛"},
                                           NotationCase{"GreekSigmas", u"σς", u"⠎⠎"},
                                           NotationCase{"GreekBeforeKana", u"πは", u"⠏は"},
                                           NotationCase{"Russian", u"щёлк", u"⠭⠡⠇⠅"},
                                           NotationCase{"RussianWords", u"да　нет", u"⠙⠁　⠝⠑⠞"}),
                         caseName);

// ゔ is written as the basic notation spells it, う゛.
INSTANTIATE_TEST_SUITE_P(VoicedU, StandardNotation,
                         ::testing::Values(NotationCase{"Alone", u"ゔ", u"壱う"},
                                           NotationCase{"WithSmallKana", u"ゔぃたみん",
                                                        u"六ひたみん"}),
                         caseName);

// The basic notation is what it always was.
TEST(BasicNotation, WritesNoneOfTheStandardSigns) {
    for (const auto* line : {u"５００えん", u"AMeDAS", u"あ。い", u"(あ)", u"how are you"}) {
        EXPECT_EQ(convertLine(line, Notation::Basic), convertLine(line)) << text::toUtf8(line);
    }
    EXPECT_EQ(convertLine(u"５００えん").value(), u"数５００えん");
    EXPECT_EQ(convertLine(u"AMeDAS").value(), u"外大大AMeDAS");
}

TEST(Notation, IsNamedAsTheConverterNamesIt) {
    EXPECT_EQ(notationNamed("standard"), Notation::Standard);
    EXPECT_EQ(notationNamed("basic"), Notation::Basic);
    EXPECT_FALSE(notationNamed("Standard").has_value());
    EXPECT_EQ(notationName(Notation::Standard), "standard");
}

}  // namespace
}  // namespace morisora::conversion
