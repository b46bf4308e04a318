#pragma once
// The punctuation the cell tables know, and the spellings of it the input
// may use. Anything else without a reading passes through (， and ． too:
// they are as often the marks of Latin text and numbers as commas and stops).
#include <array>
#include <string_view>

namespace morisora::translation {

struct PunctuationRow {
    char16_t input;
    char16_t written;
    std::u16string_view role;  // the part of speech the spacing rules see
};

// clang-format off
inline constexpr std::array<PunctuationRow, 28> kPunctuation{{
    {u'、', u'、', u"記号,読点"},   {u'。', u'。', u"記号,句点"},
    {u'「', u'「', u"記号,括弧開"}, {u'」', u'」', u"記号,括弧閉"},
    {u'『', u'『', u"記号,括弧開"}, {u'』', u'』', u"記号,括弧閉"},
    {u'（', u'（', u"記号,括弧開"}, {u'）', u'）', u"記号,括弧閉"},
    {u'(',  u'（', u"記号,括弧開"}, {u')',  u'）', u"記号,括弧閉"},
    {u'《', u'《', u"記号,括弧開"}, {u'》', u'》', u"記号,括弧閉"},
    {u'“', u'“', u"記号,括弧開"}, {u'”', u'”', u"記号,括弧閉"},
    {u'‘', u'‘', u"記号,括弧開"}, {u'’', u'’', u"記号,括弧閉"},
    {u'〝', u'〝', u"記号,括弧開"}, {u'〟', u'〟', u"記号,括弧閉"},
    {u'・', u'・', u"記号,一般"},   {u'…', u'…', u"記号,一般"},
    {u'？', u'？', u"記号,一般"},   {u'?',  u'？', u"記号,一般"},
    {u'！', u'！', u"記号,一般"},   {u'!',  u'！', u"記号,一般"},
    {u'～', u'～', u"記号,一般"},   {u'〜', u'～', u"記号,一般"},
    {u'＿', u'＿', u"記号,一般"},   {u'ー', u'ー', u"記号,一般"},
}};
// clang-format on

// Quotation marks that only the standard notation's tables know: for the
// basic notation the stage writes them as the corner brackets its tables
// have, as a transcriber would, so that F5 converts what F6 wrote
// (かれわ　「はい」と).
struct QuoteInBasic {
    char16_t mark;
    char16_t written;
};
inline constexpr QuoteInBasic kQuotesInBasic[] = {{u'“', u'「'}, {u'”', u'」'},  {u'‘', u'「'},
                                                  {u'’', u'」'}, {u'〝', u'「'}, {u'〟', u'」'}};

// The marks inside a number that the basic notation's tables spell with
// cells of their own: the decimal point 小 and the digit-group separator 位.
struct NumberMarkInBasic {
    std::u16string_view marks;
    char16_t written;
};
inline constexpr NumberMarkInBasic kNumberMarksInBasic[] = {{u".．", u'小'}, {u",，", u'位'}};

}  // namespace morisora::translation
