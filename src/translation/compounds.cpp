#include "translation/compounds.h"

#include <algorithm>
#include <optional>

#include "translation/kana.h"

namespace morisora::translation {
namespace {

constexpr size_t kLongestLoanword = 24;  // longer runs are left as the analyser cut them
constexpr size_t kMemoLimit = 1u << 16;

bool startsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool allKanji(std::u16string_view s) {
    return std::all_of(s.begin(), s.end(), [](char16_t c) { return isKanji(c); });
}

bool allKatakana(std::u16string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char16_t c) { return isKatakana(c) || c == kLongVowel; });
}

// A person's name is not divided into words that happen to spell it.
bool divisible(const Morpheme& m) {
    return startsWith(m.pos, u"名詞") && !startsWith(m.pos, u"名詞,固有名詞,人名") &&
           !startsWith(m.pos, u"名詞,数") && !m.reading.empty() &&
           m.reading.find(u':') == std::u16string::npos;
}

// The text read as one known noun on its own, or nothing.
std::optional<Morpheme> soleNoun(Analyser& analyser, std::u16string_view text) {
    std::vector<Morpheme> found;
    analyser.analyse(text, found);
    if (found.size() != 1 || !divisible(found[0]) || !isAllKana(found[0].reading))
        return std::nullopt;
    return std::move(found[0]);
}

void append(CompoundParts& parts, const Morpheme& m) {
    if (!parts.base.empty()) {
        parts.base += u':';
        parts.reading += u':';
        parts.pronunciation += u':';
    }
    parts.base += m.base.empty() ? m.surface : m.base;
    parts.reading += m.reading;
    parts.pronunciation += m.pronunciation.empty() ? m.reading : m.pronunciation;
}

// Four kanji as two two-kanji words, when their readings make the whole
// word's reading; a voiced join (かぶしき＋がいしゃ) makes them one word.
CompoundParts fourKanji(Analyser& analyser, const Morpheme& m) {
    const std::u16string_view s(m.surface);
    const auto first = soleNoun(analyser, s.substr(0, 2));
    if (!first) return {};
    const auto second = soleNoun(analyser, s.substr(2));
    if (!second) return {};
    const std::u16string spoken = m.pronunciation.empty() ? m.reading : m.pronunciation;
    auto pron = [](const Morpheme& p) {
        return p.pronunciation.empty() ? p.reading : p.pronunciation;
    };
    if (first->reading + second->reading != m.reading || pron(*first) + pron(*second) != spoken)
        return {};
    CompoundParts parts;
    append(parts, *first);
    append(parts, *second);
    return parts;
}

// A loanword as the fewest known loanwords that spell it, each of two
// morae or more and none starting with ー or a small kana.
CompoundParts loanwords(Analyser& analyser, const Morpheme& m) {
    const std::u16string_view s(m.surface);
    const size_t n = s.size();
    struct Best {
        int pieces = -1;  // -1: this prefix cannot be spelt
        size_t from = 0;
        std::optional<Morpheme> word;
    };
    std::vector<Best> best(n + 1);
    best[0].pieces = 0;
    for (size_t to = 2; to <= n; ++to) {
        for (size_t from = 0; from + 2 <= to; ++from) {
            if (best[from].pieces < 0) continue;
            if (from == 0 && to == n) continue;  // the whole word is not a division
            const int pieces = best[from].pieces + 1;
            if (best[to].pieces >= 0 && best[to].pieces <= pieces) continue;
            if (s[from] == kLongVowel || isSmallKana(s[from])) continue;
            if (to < n && (s[to] == kLongVowel || isSmallKana(s[to]))) continue;
            const auto piece = s.substr(from, to - from);
            if (moraCount(piece) < 2) continue;
            auto word = soleNoun(analyser, piece);
            if (!word) continue;
            best[to] = {pieces, from, std::move(word)};
        }
    }
    if (best[n].pieces < 2) return {};
    std::vector<const Morpheme*> words;
    for (size_t at = n; at > 0; at = best[at].from) words.push_back(&*best[at].word);
    std::reverse(words.begin(), words.end());
    // Parts of two morae or fewer go with their neighbour, as the mora rule
    // would join them; a word that stays whole is no compound, and its
    // first part must not decide the blank before it.
    std::vector<Morpheme> groups;
    int groupMorae = 0;
    for (const Morpheme* w : words) {
        const int morae = moraCount(toHiragana(w->reading));
        if (groups.empty() || groupMorae <= 2 || morae <= 2) {
            if (groups.empty()) {
                groups.push_back(*w);
                groups.back().base = w->base.empty() ? w->surface : w->base;
                if (groups.back().pronunciation.empty()) groups.back().pronunciation = w->reading;
                groupMorae = 0;
            } else {
                Morpheme& g = groups.back();
                g.base += w->base.empty() ? w->surface : w->base;
                g.reading += w->reading;
                g.pronunciation += w->pronunciation.empty() ? w->reading : w->pronunciation;
            }
            groupMorae += morae;
        } else {
            groups.push_back(*w);
            groupMorae = morae;
        }
    }
    if (groups.size() < 2) return {};
    CompoundParts parts;
    for (const Morpheme& g : groups) append(parts, g);
    return parts;
}

}  // namespace

void divideCompounds(Analyser& analyser, std::vector<Morpheme>& morphemes) {
    for (Morpheme& m : morphemes) {
        const bool kanji = m.surface.size() == 4 && allKanji(m.surface);
        const bool loanword =
            m.surface.size() >= 4 && m.surface.size() <= kLongestLoanword && allKatakana(m.surface);
        if ((!kanji && !loanword) || !divisible(m)) continue;
        // The same characters may be another word with another reading.
        std::u16string key = m.surface + u'\t' + m.reading;
        auto known = analyser.compoundParts.find(key);
        if (known == analyser.compoundParts.end()) {
            if (analyser.compoundParts.size() >= kMemoLimit) analyser.compoundParts.clear();
            CompoundParts parts = kanji ? fourKanji(analyser, m) : loanwords(analyser, m);
            known = analyser.compoundParts.emplace(std::move(key), std::move(parts)).first;
        }
        const CompoundParts& parts = known->second;
        if (parts.base.empty()) continue;
        m.base = parts.base;
        m.reading = parts.reading;
        m.pronunciation = parts.pronunciation;
    }
}

}  // namespace morisora::translation
