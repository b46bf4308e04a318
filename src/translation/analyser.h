#pragma once
// The morphological analyser behind the translation rules. The rules see only
// this interface, so they are tested on analyses written by hand as well as on
// MeCab's.
#include <string>
#include <string_view>
#include <vector>

namespace morisora::translation {

// One word as the analyser found it, in the fields of the IPAdic layout.
// pos and conj stay valid as long as the analyser that made them.
struct Morpheme {
    std::u16string surface;
    std::u16string_view pos;   // "名詞,固有名詞,人名,姓": the four part-of-speech fields
    std::u16string_view conj;  // "五段・ワ行促音便,基本形": conjugation type and form
    std::u16string base;
    std::u16string reading;        // katakana; empty when the analyser has none
    std::u16string pronunciation;  // katakana as spoken (ハ → ワ, ウ → ー); may be empty
    size_t begin = 0;              // code units into the analysed text
    size_t end = 0;
    int cost = 0;            // the dictionary's cost of the word: lower is commoner
    bool userEntry = false;  // from our user dictionary: a word held whole stays whole
};

class Analyser {
  public:
    virtual ~Analyser() = default;
    // text holds no line break, control character or lone surrogate. out is
    // cleared; the morphemes cover text from begin to end in order.
    virtual void analyse(std::u16string_view text, std::vector<Morpheme>& out) = 0;
    // Every word the dictionary holds spelt exactly as word, in each of its
    // readings (日本 as ニッポン and ニホン); out is cleared. By default the
    // one word the analysis of word gives, when it gives one.
    virtual void entries(std::u16string_view word, std::vector<Morpheme>& out) {
        analyse(word, out);
        if (out.size() != 1) out.clear();
    }
};

}  // namespace morisora::translation
