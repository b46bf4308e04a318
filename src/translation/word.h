#pragma once
// A word of the translated line: what is written for one morpheme (or one
// number, blank or character passed through), and what the spacing rules
// look at.
#include <cstdint>
#include <string>
#include <string_view>

namespace morisora::translation {

enum class WordKind : uint8_t {
    Kana,         // a word with a reading, or kana as written
    Number,       // digits, 万 億 兆 in kana
    Latin,        // Latin letters, kept as letters
    Symbol,       // punctuation of the tables, or a symbol passed through
    Blank,        // the input's own space
    PassThrough,  // a character with no reading and no place in a word
};

struct Word {
    WordKind kind = WordKind::Kana;
    std::u16string text;      // what is written
    std::u16string_view pos;  // the analyser's, empty when none
    std::u16string_view conj;
    std::u16string base;
    int morae = 0;
    bool sinoPart = false;  // two kanji or more, or キー: a part of a compound even when short
    bool compoundPart = false;  // a later part of a word the dictionary gives in parts
    bool continues = false;     // begins with ー or a small kana: joins the word before
    bool apart = false;         // such a part that stands apart whatever its length
    bool repeats = false;       // spelt from an iteration mark: it goes on the word before
    bool fromKana = false;      // written in kana in the text
    bool inKanji = false;       // written with a kanji
    bool uncounted = false;     // a number and counter that no longer count (いっぱい)
    // One kanji in a Sino-Japanese reading of two morae (きん, がん).
    bool sinoKanji = false;
};

}  // namespace morisora::translation
