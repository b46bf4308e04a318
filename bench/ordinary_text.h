#pragma once
// Generated ordinary Japanese text for the translation benchmarks: sentences
// of kanji and kana with names, numbers, katakana words and punctuation, as
// a transcriber receives them. Deterministic, so runs compare.
#include <cstddef>
#include <cstdint>
#include <string>

namespace morisora::bench {

// Lines of one to four sentences until the text holds at least `characters`
// characters (UTF-16 code units); LF between lines.
std::u16string ordinaryText(size_t characters, uint32_t seed = 1);

}  // namespace morisora::bench
