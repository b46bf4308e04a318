#pragma once
// Generated documents for the benchmarks: word-spaced hiragana as a user
// types it, with voiced kana, contracted sounds, numbers, Latin letters,
// brackets and lines long enough to wrap. Deterministic, so runs compare.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morisora::bench {

// A text of exactly `sourceLines` source lines (CR LF between them, none
// after the last): headings, blank lines between paragraphs, and paragraphs
// that wrap into two or three braille lines of 32 cells. It stores fewer
// braille lines than it has source lines, so even 32,767 lines complete.
std::u16string generateDocument(int32_t sourceLines, uint32_t seed = 1);

// A text whose run at `cellsPerLine` cells completes with exactly
// `brailleLines` braille lines.
std::u16string documentOfBrailleLines(int32_t brailleLines, int16_t cellsPerLine,
                                      uint32_t seed = 1);

// One source line of exactly `units` one-character units, word-spaced
// (no small kana, so every character is a unit of its own).
std::u16string singleLineOfUnits(size_t units, uint32_t seed = 1);

// The source lines of a text, as the run splits it.
int32_t countSourceLines(std::u16string_view text);

}  // namespace morisora::bench
