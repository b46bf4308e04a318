// Replace All over a large document: one pass, however many occurrences.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "text/replace.h"

namespace {

using morisora::text::CompareMode;
using morisora::text::replaceAll;
using morisora::text::SearchOptions;

constexpr std::size_t kTextLength = 1 << 20;  // code units
constexpr std::size_t kOccurrences = 20000;

// Hiragana words between ideographic spaces, with line breaks, and the word
// てんじ every 52 characters or so; in mixed kinds it alternates てんじ, テンジ
// and ﾃﾝｼﾞ, which only text mode takes for one another.
std::u16string makeDocument(bool mixedKinds) {
    constexpr std::array<std::u16string_view, 6> filler = {u"あめ　",   u"かぜ　", u"はなが　",
                                                           u"やまの　", u"そらへ", u"\r\n"};
    constexpr std::array<std::u16string_view, 3> kinds = {u"てんじ", u"テンジ", u"ﾃﾝｼﾞ"};
    const std::size_t chunk = kTextLength / kOccurrences;
    std::u16string text;
    text.reserve(kTextLength + chunk);
    for (std::size_t i = 0, w = 0; text.size() < kTextLength; ++i) {
        const std::size_t chunkEnd = std::min(text.size() + chunk, kTextLength);
        if (i < kOccurrences) text += mixedKinds ? kinds[i % kinds.size()] : kinds[0];
        while (text.size() < chunkEnd) text += filler[w++ % filler.size()];
        text.resize(chunkEnd);  // a cut word is still no occurrence
    }
    return text;
}

void replaceAllOnce(benchmark::State& state, bool mixedKinds, CompareMode mode,
                    std::u16string_view replacement) {
    const std::u16string text = makeDocument(mixedKinds);
    const SearchOptions options{u"てんじ", mode, true};
    std::size_t count = 0;
    for (auto _ : state) {
        auto result = replaceAll(text, {0, 0}, options, replacement);
        count = result.count;
        benchmark::DoNotOptimize(result.text.data());
    }
    if (count != kOccurrences) state.SkipWithError("wrong number of replacements");
    state.counters["replaced"] = static_cast<double>(count);
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * text.size() * sizeof(char16_t)));
}

void BM_ReplaceAllExact(benchmark::State& state) {
    replaceAllOnce(state, false, CompareMode::Exact, u"点字");
}
BENCHMARK(BM_ReplaceAllExact)->Unit(benchmark::kMillisecond);

// The replacement contains the search text: must still be one pass.
void BM_ReplaceAllExactGrowing(benchmark::State& state) {
    replaceAllOnce(state, false, CompareMode::Exact, u"てんじてんじ");
}
BENCHMARK(BM_ReplaceAllExactGrowing)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllTextMode(benchmark::State& state) {
    replaceAllOnce(state, true, CompareMode::Text, u"点字");
}
BENCHMARK(BM_ReplaceAllTextMode)->Unit(benchmark::kMillisecond);

}  // namespace
