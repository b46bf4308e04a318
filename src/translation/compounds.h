#pragma once
// Compounds the analyser gives as one word but braille divides into their
// meaningful parts: a four-kanji compound of two two-kanji words
// (きし　かいせい), and a loanword made of loanwords (きゃっち　ぼーる).
#include <vector>

#include "translation/analyser.h"

namespace morisora::translation {

// Rewrites such morphemes in place into parts ("起死:回生", "キシ:カイセイ"),
// asking the analyser about each candidate part; the mora rule then decides
// the blanks between the parts.
void divideCompounds(Analyser& analyser, std::vector<Morpheme>& morphemes);

}  // namespace morisora::translation
