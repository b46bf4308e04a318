// Braille files of a document at the braille-line limit: writing each format
// from the braille window's lists, and reading each back into named cells
// (what opening a file does), and back-translation into kana.
#include <benchmark/benchmark.h>

#include "braillefile/back_translation.h"
#include "braillefile/braille_files.h"
#include "conversion/conversion_run.h"
#include "conversion/scratch_file.h"
#include "documents.h"

namespace {

using namespace morisora;
using braillefile::Format;

class QuietPrompter : public conversion::RunPrompter {
  public:
    bool continuePastPage(std::u16string_view, std::u16string_view) override { return true; }
    void warn(std::u16string_view) override {}
    bool convertDespiteLosses(std::u16string_view) override { return true; }
};

// The braille document of 32,767 lines of 32 cells, converted once.
const std::vector<std::u16string>& fullDocument() {
    static const std::vector<std::u16string> document = [] {
        const auto text = bench::documentOfBrailleLines(conversion::kBrailleLineLimit, 32);
        conversion::RunLists lists;
        int32_t count = 0;
        bool asked = false;
        conversion::MemoryScratch scratch;
        QuietPrompter prompter;
        conversion::RunContext run{{32, 24, false}, lists, count, asked, scratch, prompter};
        conversion::runConversion(text, run);
        lists.compText.resize(static_cast<size_t>(count));
        return lists.compText;
    }();
    return document;
}

void BM_ExportBrailleFile(benchmark::State& state) {
    const auto format = static_cast<Format>(state.range(0));
    const auto& document = fullDocument();
    const auto count = static_cast<int32_t>(document.size());
    size_t bytes = 0;
    for (auto _ : state) {
        const auto file = braillefile::writeBrailleFile(
            format, braillefile::patternsOf(document, count), {32, 24}, {"t", "i", "2026-01-01"});
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["braille_lines"] = count;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportBrailleFile)
    ->ArgName("format")
    ->Arg(static_cast<int>(Format::Brf))
    ->Arg(static_cast<int>(Format::Pef))
    ->Arg(static_cast<int>(Format::Unicode))
    ->Unit(benchmark::kMillisecond);

void BM_ReadBrailleFile(benchmark::State& state) {
    const auto format = static_cast<Format>(state.range(0));
    const auto& document = fullDocument();
    const auto file = braillefile::writeBrailleFile(
        format, braillefile::patternsOf(document, static_cast<int32_t>(document.size())), {32, 24},
        {"t", "i", "2026-01-01"});
    for (auto _ : state) {
        const auto cells = braillefile::cellNames(braillefile::readBraille(format, file));
        if (cells.size() != document.size()) state.SkipWithError("lines lost");
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["braille_lines"] = static_cast<double>(document.size());
}
BENCHMARK(BM_ReadBrailleFile)
    ->ArgName("format")
    ->Arg(static_cast<int>(Format::Brf))
    ->Arg(static_cast<int>(Format::Pef))
    ->Arg(static_cast<int>(Format::Unicode))
    ->Unit(benchmark::kMillisecond);

void BM_BackToKana(benchmark::State& state) {
    const auto& document = fullDocument();
    for (auto _ : state) {
        const auto kana = braillefile::kanaOf(document, static_cast<int32_t>(document.size()));
        benchmark::DoNotOptimize(kana.lines.data());
    }
    state.counters["braille_lines"] = static_cast<double>(document.size());
}
BENCHMARK(BM_BackToKana)->Unit(benchmark::kMillisecond);

}  // namespace
