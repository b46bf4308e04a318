#include "conversion/notation_marks.h"

#include <bit>

#include "conversion/cell_tables.h"
#include "conversion/standard_notation.h"

namespace morisora::conversion {
namespace {

constexpr char16_t kFullWidthOffset = 0xFEE0;  // ０ (U+FF10) is 0 (U+0030) + this

constexpr char16_t ascii(char16_t c) {
    return c >= 0xFF01 && c <= 0xFF5E ? static_cast<char16_t>(c - kFullWidthOffset) : c;
}

constexpr bool isLetter(char16_t c) {
    c = ascii(c);
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

constexpr bool isDigit(char16_t c) {
    c = ascii(c);
    return c >= u'0' && c <= u'9';
}

// A small kana joins the unit before it, whatever that is: a character
// it joins opens no marks and stays outside them.
constexpr bool joinsBefore(char16_t c) {
    for (char16_t small : kSmallKana)
        if (c == small) return true;
    return false;
}

// The end of marked text, short of a character a small kana joins.
constexpr size_t unjoinedEnd(std::u16string_view line, size_t pos, size_t end) {
    return end > pos && end < line.size() && joinsBefore(line[end]) ? end - 1 : end;
}

constexpr bool isLatin(char16_t c) {
    return isLatinText(c);
}

constexpr bool isBlank(char16_t c) {
    return c == u' ' || c == u'\u3000';
}

// A closing parenthesis after Latin text closes what stands around it.
constexpr bool isOuterClose(char16_t c) {
    return c == u')';
}

// What a word of a foreign quote holds besides letters and digits: an
// apostrophe, a hyphen, and the period, comma and marks that end a word.
constexpr bool isInWord(char16_t c) {
    c = ascii(c);
    return isLetter(c) || isDigit(c) || c == u'\'' || c == u'-' || c == u'.' || c == u',' ||
           c == u'!' || c == u'?';
}

constexpr auto kSignIndex = [] {
    std::array<uint8_t, 0x80> index{};  // row number + 1; 0: not a sign of the code
    for (size_t i = 0; i < kCodeSigns.size(); ++i) {
        if (kCodeSigns[i].sign >= 0x80 || index[kCodeSigns[i].sign] != 0) throw "a bad sign row";
        index[kCodeSigns[i].sign] = static_cast<uint8_t>(i + 1);
    }
    // A sign only the code has cells for decides by itself; the rows of the
    // standard notation say which those are.
    for (const auto& row : kStandardRows) {
        const bool codeOnly =
            row.role == Role::Symbol && row.cells.empty() && !row.computer.empty();
        const uint8_t i = row.source < 0x80 ? index[row.source] : 0;
        const bool decides = i != 0 && (kCodeSigns[i - 1].weight == CodeSign::Decides ||
                                        kCodeSigns[i - 1].weight == CodeSign::DecidesJoined);
        if (codeOnly && !decides) throw "the deciding signs out of step with the rows";
    }
    return index;
}();
static_assert(kCodeSigns.size() <= 32, "the kinds of signs are counted in 32 bits");

// Whether [from, to) is text of the computer-braille code: an address on
// the web, a path, a mail address, a string of the code's signs.
bool isComputerText(std::u16string_view line, size_t from, size_t to) {
    const std::u16string_view text = line.substr(from, to - from);
    if (text.find(kSchemeEnd) != std::u16string_view::npos) return true;
    unsigned counted = 0;
    uint32_t kinds = 0;
    bool bracket = false;
    bool alphanumeric = false;
    for (char16_t c : text) {
        alphanumeric = alphanumeric || isLetter(c) || isDigit(c);
        if (c >= 0x80 || kSignIndex[c] == 0) continue;
        const unsigned i = kSignIndex[c] - 1u;
        switch (kCodeSigns[i].weight) {
            case CodeSign::Decides:
                return true;
            case CodeSign::DecidesJoined:
                if (text.size() >= 2) return true;
                break;
            case CodeSign::Bracket:
                bracket = true;
                [[fallthrough]];
            case CodeSign::Counts:
                ++counted;
                kinds |= 1u << i;
                break;
        }
    }
    return bracket && alphanumeric && counted >= 3 && std::popcount(kinds) >= 2;
}

// A word of a foreign quote: a letter or digit first, a letter in it, and
// nothing but what isInWord allows.
bool isWord(std::u16string_view line, size_t from, size_t to) {
    if (from >= to || !(isLetter(line[from]) || isDigit(line[from]))) return false;
    bool letter = false;
    for (size_t k = from; k < to; ++k) {
        if (!isInWord(line[k])) return false;
        letter = letter || isLetter(line[k]);
    }
    return letter;
}

// A word that one plain word's signs cannot carry: an apostrophe in it, or a
// period with more of the word after it (v1.4, U.S.A.).
bool needsQuote(std::u16string_view line, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        const char16_t c = ascii(line[k]);
        if (c == u'\'') return true;
        if (c == u'.' && k + 1 < to && (isLetter(line[k + 1]) || isDigit(line[k + 1]))) return true;
    }
    return false;
}

// A word that marks its phrase as foreign text rather than a string of
// letters: a capital with small letters after it (a name, a sentence's first
// word), or punctuation in it or after it. Plain words of small letters or
// of capitals alone (abc def, ABC abc) keep each its own foreign-letter sign.
bool marksPhrase(std::u16string_view line, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        const char16_t c = ascii(line[k]);
        if (c == u'\'' || c == u'.' || c == u',' || c == u'!' || c == u'?') return true;
        if (c >= u'A' && c <= u'Z' && k + 1 < to && ascii(line[k + 1]) >= u'a' &&
            ascii(line[k + 1]) <= u'z')
            return true;
    }
    return false;
}

// The end of the Latin text from `from`, and that end without the closing
// parentheses that stand around it.
struct Extent {
    size_t end;
    size_t inner;
};

Extent extentFrom(std::u16string_view line, size_t from) {
    size_t end = from;
    while (end < line.size() && isLatin(line[end])) ++end;
    size_t inner = end;
    while (inner > from && isOuterClose(line[inner - 1])) --inner;
    return {end, inner};
}

}  // namespace

NotationMark markAt(std::u16string_view line, size_t pos) {
    const size_t n = line.size();
    // Most numbers stand alone: nothing Latin after their digits.
    size_t digits = pos;
    while (digits < n && isDigit(line[digits])) ++digits;
    if (digits > pos && (digits == n || !isLatin(line[digits])))
        return {pos, digits, MarkKind::None};
    Extent word = extentFrom(line, pos);
    if (isComputerText(line, pos, word.inner)) {
        // A path's folders may hold blanks: a capitalised word after one
        // blank goes on with it (C:\Program Files).
        const bool path =
            line.substr(pos, word.inner - pos).find(u'\\') != std::u16string_view::npos;
        while (path && word.inner == word.end && word.end + 1 < n && isBlank(line[word.end]) &&
               ascii(line[word.end + 1]) >= u'A' && ascii(line[word.end + 1]) <= u'Z')
            word = extentFrom(line, word.end + 1);
        const size_t end = unjoinedEnd(line, pos, word.inner);
        if (end > pos) return {pos, end, MarkKind::Computer};
        return {pos, word.end, MarkKind::None};
    }
    if (!isWord(line, pos, word.inner)) return {pos, word.end, MarkKind::None};
    // Latin words with single blanks between them are a phrase.
    const bool quoted = needsQuote(line, pos, word.inner);
    bool marked = marksPhrase(line, pos, word.inner);
    size_t words = 1;
    size_t end = word.inner;
    while (word.inner == word.end && word.end + 1 < n && isBlank(line[word.end])) {
        const size_t next = word.end + 1;
        const Extent after = extentFrom(line, next);
        if (!isWord(line, next, after.inner)) break;
        ++words;
        marked = marked || marksPhrase(line, next, after.inner);
        end = after.inner;
        word = after;
    }
    end = unjoinedEnd(line, pos, end);
    if (((words >= 2 && marked) || quoted) && end > pos) return {pos, end, MarkKind::ForeignQuote};
    return {pos, extentFrom(line, pos).end, MarkKind::None};
}

bool numberSignAt(std::u16string_view line, size_t pos) {
    return line[pos] == u'・' && pos > 0 && isDigit(line[pos - 1]) && pos + 1 < line.size() &&
           isDigit(line[pos + 1]);
}

std::u16string withNotationMarks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 8);
    bool inSourceQuote = false;  // between marks the text already holds
    size_t checked = 0;          // nothing before this opens marks
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char16_t c = text[i];
        if (c == kQuoteOpenCell) inSourceQuote = true;
        if (c == kQuoteCloseCell) inSourceQuote = false;
        if (c == u'う' && i + 1 < n && text[i + 1] == u'\u309B') {
            out += u'\u3094';
            i += 2;
            continue;
        }
        if (c == u'・' && numberSignAt(text, i)) {
            out += kNumberSignCell;
            ++i;
            continue;
        }
        if (!inSourceQuote && i >= checked && opensMarks(c) &&
            !(i + 1 < n && joinsBefore(text[i + 1]))) {
            const NotationMark mark = markAt(text, i);
            checked = mark.end;
            if (mark.kind != MarkKind::None) {
                const bool computer = mark.kind == MarkKind::Computer;
                if (computer) out += kCapitalCell;
                out += kQuoteOpenCell;
                out += text.substr(i, mark.end - i);
                if (computer) out += kCapitalCell;
                out += kQuoteCloseCell;
                i = mark.end;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace morisora::conversion
