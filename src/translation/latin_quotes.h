#pragma once
// Latin text that braille writes between quotation signs rather than with
// letter signs: a phrase of foreign words, a word with stops or an
// apostrophe inside (U.S.A., v1.4, 80's) inside the foreign-quote marks
// (dots 2-3-6 … dots 3-5-6), and addresses, paths and other computer text
// (a@b.jp, C:\Users) inside the quote of information-processing braille
// (dot 6 with each mark).
#include <string>
#include <string_view>

namespace morisora::translation {

enum class LatinQuote : uint8_t { None, Foreign, Computer };

// The marks themselves are braille cells, which the document's code page
// cannot hold: F5 would turn them into "?". So the stage keeps such a run
// together as one word and writes no marks; the standard notation of the
// conversion writes the foreign-quote marks around Latin text with blanks.
inline constexpr std::u16string_view kForeignQuoteOpen = u"";
inline constexpr std::u16string_view kForeignQuoteClose = u"";
inline constexpr std::u16string_view kComputerQuoteOpen = u"";
inline constexpr std::u16string_view kComputerQuoteClose = u"";

// A character of Latin text: ASCII or full-width, but not a blank or a parenthesis.
bool isLatinTextChar(char16_t c);

// The quote of one run of Latin text with no blank in it.
LatinQuote quoteOfWord(std::u16string_view word);

// Whether Latin words with blanks between them (U+3000 or ' ') make a
// phrase that braille quotes: it has punctuation or a capitalised word.
bool isQuotedPhrase(std::u16string_view phrase);

// The ASCII quote marks " ' ` that stand in Japanese text, written as the
// marks the cell tables and the standard notation know: “ ” ‘ ’. A mark
// is in Japanese text when the nearest characters on both sides that are
// not such marks are no Latin text (kana, kanji, Japanese punctuation, a
// blank, the line's ends); beside Latin text (He said "hi", 80's, a path)
// it is the Latin text's own and stays. " and ' open where a word follows
// and none of theirs is open, and close otherwise; ` always opens.
// Returns whether the line changed.
bool curlJapaneseQuotes(std::u16string& line);

// "No." before a number, which braille writes apart from it.
bool isNumeroSign(std::u16string_view word);

}  // namespace morisora::translation
