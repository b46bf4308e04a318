#include "documents.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "conversion/conversion_run.h"
#include "conversion/scratch_file.h"

namespace morisora::bench {
namespace {

using conversion::RunEnd;

constexpr std::u16string_view kBlank = u"\u3000";
constexpr std::u16string_view kLineBreak = u"\r\n";

// Words as a hiragana text spells them, word-spaced for braille.
constexpr std::array<std::u16string_view, 48> kWords{u"きょうは",
                                                     u"はれ",
                                                     u"がっこう",
                                                     u"ぴゅあ",
                                                     u"としょかん",
                                                     u"でんしゃ",
                                                     u"ちゅうがっこう",
                                                     u"ふぁいる",
                                                     u"う゛ぁいおりん",
                                                     u"じゅぎょう",
                                                     u"べんきょう",
                                                     u"しゅくだい",
                                                     u"にょろにょろ",
                                                     u"おかあさん",
                                                     u"ありがとう",
                                                     u"ございます。",
                                                     u"わたしは",
                                                     u"ほんを",
                                                     u"よみました、",
                                                     u"そして",
                                                     u"１２３",
                                                     u"３小１４",
                                                     u"２０２４ねん",
                                                     u"１２がつ",
                                                     u"ABC",
                                                     u"Abc",
                                                     u"pc",
                                                     u"USB",
                                                     u"「ほん」",
                                                     u"『ほん』",
                                                     u"（れい）",
                                                     u"まって～",
                                                     u"…",
                                                     u"ぱん",
                                                     u"ぎゅうにゅう",
                                                     u"きって",
                                                     u"びょういん",
                                                     u"ちぇっく",
                                                     u"てぃっしゅ",
                                                     u"でぃすく",
                                                     u"さんぽ",
                                                     u"みんなで",
                                                     u"ごはんを",
                                                     u"たべました。",
                                                     u"ねこが",
                                                     u"にわに",
                                                     u"います。",
                                                     u"ーー"};

// Words without small kana: every character stays a unit of its own.
constexpr std::array<std::u16string_view, 24> kPlainWords{
    u"はれ",     u"がっこう", u"としょかん",   u"おかあさん", u"ありがとう", u"ございます。",
    u"わたしは", u"ほんを",   u"よみました、", u"そして",     u"１２３",     u"３小１４",
    u"ABC",      u"Abc",      u"pc",           u"「ほん」",   u"『ほん』",   u"（れい）",
    u"まって～", u"ぱん",     u"きって",       u"さんぽ",     u"ねこが",     u"にわに"};

// A small linear congruential generator: the same text on every machine.
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t below(uint32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<uint32_t>((static_cast<uint64_t>(state_ >> 8) * n) >> 24);
    }

  private:
    uint32_t state_;
};

void appendWords(std::u16string& line, Random& random, int words) {
    for (int w = 0; w < words; ++w) {
        if (!line.empty()) line += kBlank;
        line += kWords[random.below(kWords.size())];
    }
}

// One source line of the document: a heading, a blank line or a paragraph.
std::u16string documentLine(Random& random) {
    std::u16string line;
    const uint32_t kind = random.below(10);
    if (kind < 4) return line;  // between paragraphs
    if (kind < 7)
        appendWords(line, random, 1 + random.below(4));  // a heading, a list item
    else
        appendWords(line, random, 6 + random.below(8));  // a paragraph that wraps
    return line;
}

class CountingPrompter : public conversion::RunPrompter {
  public:
    bool continuePastPage(std::u16string_view, std::u16string_view) override { return true; }
    void warn(std::u16string_view) override {}
    bool convertDespiteLosses(std::u16string_view) override { return true; }
};

// The braille lines one source line stores.
int32_t brailleLinesOf(std::u16string_view line, int16_t cellsPerLine) {
    conversion::RunLists lists;
    int32_t count = 0;
    bool asked = false;
    conversion::MemoryScratch scratch;
    CountingPrompter prompter;
    conversion::RunContext run{{cellsPerLine, 24, false}, lists, count, asked, scratch, prompter};
    if (conversion::runConversion(line, run) != RunEnd::Completed)
        throw std::logic_error("a generated line does not convert");
    return count;
}

}  // namespace

std::u16string generateDocument(int32_t sourceLines, uint32_t seed) {
    Random random(seed);
    std::u16string text;
    for (int32_t i = 0; i < sourceLines; ++i) {
        if (i > 0) text += kLineBreak;
        text += documentLine(random);
    }
    return text;
}

std::u16string documentOfBrailleLines(int32_t brailleLines, int16_t cellsPerLine, uint32_t seed) {
    Random random(seed);
    std::u16string text;
    int32_t stored = 0;
    bool first = true;
    auto add = [&](std::u16string_view line) {
        if (!first) text += kLineBreak;
        text += line;
        first = false;
    };
    // Paragraphs until the document is nearly full, then single words.
    while (brailleLines - stored > 8) {
        std::u16string line;
        appendWords(line, random, 6 + random.below(12));
        stored += brailleLinesOf(line, cellsPerLine);
        add(line);
        if (random.below(4) == 0) add(u"");
    }
    while (stored < brailleLines) {
        add(kWords[random.below(kWords.size())]);
        ++stored;
    }
    return text;
}

std::u16string singleLineOfUnits(size_t units, uint32_t seed) {
    Random random(seed);
    std::u16string line;
    while (line.size() < units) {
        if (!line.empty()) line += kBlank;
        line += kPlainWords[random.below(kPlainWords.size())];
    }
    line.resize(units);
    return line;
}

int32_t countSourceLines(std::u16string_view text) {
    int32_t lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') continue;
        ++lines;
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    }
    return lines;
}

}  // namespace morisora::bench
