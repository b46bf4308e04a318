// The automatic translation stage: characters per second on ordinary text,
// and the time to open the dictionary.
#include <benchmark/benchmark.h>

#include "ordinary_text.h"
#include "translation/dictionary_folder.h"
#include "translation/mecab_analyser.h"
#include "translation/translator.h"

namespace morisora::bench {
namespace {

// The dictionary the build made beside the converter.
const bool kDictionaryShown = [] {
    translation::overrideDictionaryFolder(MORISORA_DICTIONARY_DIR);
    return true;
}();

void BM_OpenDictionary(benchmark::State& state) {
    const auto folder = translation::dictionaryFolder();
    for (auto _ : state) {
        translation::Translator translator(folder);
        benchmark::DoNotOptimize(&translator);
    }
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond);

// A document of about state.range(0) characters; the stage uses its threads.
void BM_TranslateOrdinaryText(benchmark::State& state) {
    const std::u16string text = ordinaryText(static_cast<size_t>(state.range(0)));
    translation::Translator translator(translation::dictionaryFolder());
    for (auto _ : state) benchmark::DoNotOptimize(translator.translate(text));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * text.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslateOrdinaryText)
    ->Arg(350'000)
    ->Arg(700'000)
    ->Arg(1'400'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One thread's rate: a text short enough to stay on the calling thread, per line.
void BM_TranslateOneLine(benchmark::State& state) {
    const std::u16string text = ordinaryText(10'000);
    translation::Translator translator(translation::dictionaryFolder());
    for (auto _ : state) benchmark::DoNotOptimize(translator.translate(text));
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * text.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslateOneLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morisora::bench
