#pragma once
// Kana spelling of braille: a word's reading written as it sounds, with the
// fixed points of the transcription rules.
#include <string>
#include <string_view>

namespace morisora::translation {

// reading and pronunciation in katakana (either may be hiragana); the result
// in hiragana. The pronunciation decides where a reading's kana is spoken
// otherwise; the table of spelling rules decides which of those differences
// braille writes.
std::u16string spellReading(std::u16string_view reading, std::u16string_view pronunciation);

}  // namespace morisora::translation
