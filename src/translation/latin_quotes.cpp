#include "translation/latin_quotes.h"

#include "translation/kana.h"

namespace morisora::translation {
namespace {

// Full-width forms read as their ASCII characters.
char16_t ascii(char16_t c) {
    return c >= 0xFF01 && c <= 0xFF5E ? static_cast<char16_t>(c - 0xFEE0) : c;
}

bool isLetter(char16_t c) {
    return isAsciiLetter(ascii(c));
}

bool isLetterOrDigit(char16_t c) {
    return isAsciiLetter(ascii(c)) || isAsciiDigit(ascii(c));
}

// Marks that only computer text has.
constexpr std::u16string_view kComputerOnly = u"@\\~{}[]<>$|^`";

}  // namespace

bool isLatinTextChar(char16_t c) {
    c = ascii(c);
    return c >= 0x21 && c <= 0x7E && c != u'(' && c != u')';
}

LatinQuote quoteOfWord(std::u16string_view word) {
    bool letters = false, digits = false;
    int slashes = 0, stops = 0;
    for (char16_t c : word) {
        if (!isLatinTextChar(c)) return LatinQuote::None;
        letters = letters || isLetter(c);
        digits = digits || isAsciiDigit(ascii(c));
        slashes += ascii(c) == u'/';
        stops += ascii(c) == u'.';
    }
    // Marks alone are computer text when there are several with @ or \ among
    // them (@{}[]); \ alone is the yen sign of a code page.
    if (!letters && !digits) {
        const bool strong = word.find_first_of(u"@\\＠＼") != std::u16string_view::npos;
        return (strong && word.size() >= 2) || word == u"\\" ? LatinQuote::Computer
                                                             : LatinQuote::None;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        const char16_t c = ascii(word[i]);
        if (kComputerOnly.find(c) != std::u16string_view::npos) return LatinQuote::Computer;
        // Inside a word of letters: a drive or scheme (c:, http:), an
        // assignment, a path of several parts (www.example.jp/a).
        const bool inside = i + 1 < word.size();
        if (letters && inside && (c == u':' || c == u';' || c == u'=')) return LatinQuote::Computer;
        if (letters && c == u'/' && (slashes >= 2 || stops >= 1)) return LatinQuote::Computer;
    }
    if (!letters) return LatinQuote::None;
    // A stop or an apostrophe inside the word, or the stops of an abbreviation.
    for (size_t i = 0; i < word.size(); ++i) {
        const char16_t c = ascii(word[i]);
        if (c != u'.' && c != u'\'') continue;
        if (i > 0 && i + 1 < word.size() && isLetterOrDigit(word[i - 1]) &&
            isLetterOrDigit(word[i + 1]))
            return LatinQuote::Foreign;
    }
    return stops >= 2 ? LatinQuote::Foreign : LatinQuote::None;
}

bool isQuotedPhrase(std::u16string_view phrase) {
    for (size_t i = 0; i < phrase.size(); ++i) {
        const char16_t c = ascii(phrase[i]);
        if (std::u16string_view(u",.!?'").find(c) != std::u16string_view::npos) return true;
        // A capital that begins a word of small letters (Windows, Broadway).
        const bool wordStart = i == 0 || phrase[i - 1] == u' ' || phrase[i - 1] == kWordSpace;
        if (wordStart && c >= u'A' && c <= u'Z' && i + 1 < phrase.size() &&
            ascii(phrase[i + 1]) >= u'a' && ascii(phrase[i + 1]) <= u'z')
            return true;
    }
    return false;
}

bool curlJapaneseQuotes(std::u16string& line) {
    constexpr std::u16string_view kMarks = u"\"'`";
    if (line.find_first_of(kMarks) == std::u16string::npos) return false;
    auto isMark = [&](char16_t c) { return kMarks.find(c) != std::u16string_view::npos; };
    auto latin = [&](size_t at, int step) {
        for (auto i = static_cast<std::ptrdiff_t>(at) + step;
             i >= 0 && i < static_cast<std::ptrdiff_t>(line.size()); i += step)
            if (!isMark(line[i])) return isLatinTextChar(line[i]);
        return false;
    };
    // Beside Japanese a mark quotes for the Japanese sentence, whatever it
    // encloses (かれわ　“OK”と).
    auto japanese = [&](size_t at, int step) {
        for (auto i = static_cast<std::ptrdiff_t>(at) + step;
             i >= 0 && i < static_cast<std::ptrdiff_t>(line.size()); i += step)
            if (!isMark(line[i])) return isKana(line[i]) || isKanji(line[i]);
        return false;
    };
    auto word = [](char16_t c) {
        return isKana(c) || isKanji(c) || isLetterOrDigit(c) || (c >= 0xD800 && c <= 0xDBFF);
    };
    bool changed = false, doubleOpen = false, singleOpen = false;
    // A pair of double marks with Japanese outside it quotes for the Japanese
    // sentence, whatever it encloses (かれわ　“OK”と): both curl.
    for (size_t open = line.find(u'"'); open != std::u16string::npos;) {
        const size_t close = line.find(u'"', open + 1);
        if (close == std::u16string::npos) break;
        if (japanese(open, -1) || japanese(close, 1)) {
            line[open] = u'“';
            line[close] = u'”';
            changed = true;
        }
        open = line.find(u'"', close + 1);
    }
    for (size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (!isMark(c) || latin(i, -1) || latin(i, 1)) continue;
        const bool opens = i + 1 < line.size() && word(line[i + 1]);
        if (c == u'`') {
            line[i] = u'‘';
        } else {
            bool& open = c == u'"' ? doubleOpen : singleOpen;
            const bool opening = opens && !open;
            line[i] = c == u'"' ? (opening ? u'“' : u'”') : (opening ? u'‘' : u'’');
            open = opening;
        }
        changed = true;
    }
    return changed;
}

bool isNumeroSign(std::u16string_view word) {
    return word.size() == 3 && ascii(word[0]) == u'N' && ascii(word[1]) == u'o' &&
           ascii(word[2]) == u'.';
}

}  // namespace morisora::translation
