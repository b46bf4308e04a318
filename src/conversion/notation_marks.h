#pragma once
// Where the standard notation writes marks that have no kana: the marks of
// the computer-braille code (⠠⠦ … ⠠⠴) around an address, a path or a string
// of signs; the foreign-quote marks (⠦ … ⠴) around Latin text that is not
// one plain word; the number sign that stands for ・ between numbers. The
// standard writer finds them here for the braille, and the kana output
// shows them here as the Unicode cells, so both follow the same rules.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/standard_notation.h"

namespace morisora::conversion {

// What a sign of ASCII says of the text it stands in.
enum class CodeSign : uint8_t {
    Decides,        // the code's text, even alone: the backslash (a path, or
                    // the yen sign as code page 932 gives it)
    DecidesJoined,  // the code's text when joined to other characters: an
                    // address (a@b), or a sign only the code has cells for
    Bracket,        // a bracket of the code, counted
    Counts,         // counted: three signs of two kinds or more, a bracket
                    // among them, with letters or digits make a string of
                    // the code ([0-9a-z])
};

struct CodeSignRow {
    char16_t sign;
    CodeSign weight;
};

// clang-format off
inline constexpr auto kCodeSigns = std::to_array<CodeSignRow>({
    {u'\\', CodeSign::Decides},
    {u'~', CodeSign::DecidesJoined}, {u'_', CodeSign::DecidesJoined},
    {u'$', CodeSign::DecidesJoined}, {u';', CodeSign::DecidesJoined},
    {u'@', CodeSign::DecidesJoined},
    {u'[', CodeSign::Bracket}, {u']', CodeSign::Bracket}, {u'{', CodeSign::Bracket},
    {u'}', CodeSign::Bracket}, {u'<', CodeSign::Bracket}, {u'>', CodeSign::Bracket},
    {u'/', CodeSign::Counts}, {u'+', CodeSign::Counts}, {u'=', CodeSign::Counts},
    {u'*', CodeSign::Counts}, {u'%', CodeSign::Counts}, {u'&', CodeSign::Counts},
    {u'#', CodeSign::Counts}, {u'-', CodeSign::Counts},
});
// clang-format on

// What ends the scheme of an address on the web (http://): the code's text.
inline constexpr std::u16string_view kSchemeEnd = u"://";

// The marks as the source and the kana output write them.
inline constexpr char16_t kCapitalCell = u'\u2820';     // ⠠, before the quote marks: the code's
inline constexpr char16_t kQuoteOpenCell = u'\u2826';   // ⠦
inline constexpr char16_t kQuoteCloseCell = u'\u2834';  // ⠴
inline constexpr char16_t kNumberSignCell = u'\u283C';  // ⠼
// Every character the kana output adds.
inline constexpr std::u16string_view kMarkCells = u"\u2820\u2826\u2834\u283C\u3094";

enum class MarkKind : uint8_t { None, Computer, ForeignQuote };

// The text [begin, end) of a line between the marks of `kind`. With kind
// None, nothing from `begin` to `end` opens marks.
struct NotationMark {
    size_t begin = 0;
    size_t end = 0;
    MarkKind kind = MarkKind::None;
};

// What Latin text is made of: ASCII but the blank and the controls, and the
// full-width letters, digits, period, comma and hyphen that stand for them.
constexpr bool isLatinText(char16_t c) {
    if (c > 0x20 && c < 0x7F) return true;
    return (c >= u'０' && c <= u'９') || (c >= u'Ａ' && c <= u'Ｚ') || (c >= u'ａ' && c <= u'ｚ') ||
           c == u'．' || c == u'，' || c == u'－';
}

// Whether a character can open marks: a letter, a digit or a sign of ASCII
// (full-width letters and digits too) that is neither a bracket nor
// punctuation the standard writes as kana punctuation. Asked of every such
// character the standard writer meets, so inline.
inline bool opensMarks(char16_t c) {
    const uint8_t kind = kInlineKinds[c];
    return isLatinText(c) && kind != kInlinePass && kind != kInlineMark && kind != kInlineBlank;
}

// The marks of the text that starts at `pos` (where opensMarks holds and
// nothing before it in its word did), which runs to the next blank or
// character that is neither ASCII nor a full-width letter or digit, and for
// a phrase over the Latin words after single blanks.
NotationMark markAt(std::u16string_view line, size_t pos);

// Whether ・ at `pos` stands between two numbers, where the standard
// notation writes the number sign instead (７・５・３).
bool numberSignAt(std::u16string_view line, size_t pos);

// Braille kana with the standard notation's marks written in as their
// Unicode cells, and う゛ as ゔ: what the standard notation's conversion
// reads back to the same braille.
std::u16string withNotationMarks(std::u16string_view text);

}  // namespace morisora::conversion
