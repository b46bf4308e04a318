#include "translation/numbers.h"

#include <algorithm>

#include "translation/kana.h"
#include "translation/number_rules.h"

namespace morisora::translation {
namespace {

std::optional<int> numeralValue(char16_t c) {
    for (const NumeralRow& row : kNumerals)
        if (row.numeral == c) return row.value;
    if (isAsciiDigit(c)) return c - u'0';
    return std::nullopt;
}

const GroupRow* groupOf(char16_t c) {
    for (const GroupRow& row : kGroups)
        if (row.numeral == c) return &row;
    return nullptr;
}

std::u16string fullWidth(std::u16string_view digits) {
    std::u16string out;
    for (char16_t c : digits) out += static_cast<char16_t>(c - u'0' + u'０');
    return out;
}

// One group below 万: positional digits as written (二〇二六, 1000), or a
// sum of multiples when it has 十 百 千 (三百五十 → 350).
std::optional<std::u16string> writeGroup(std::u16string_view group) {
    bool multiplied = false;
    for (char16_t c : group)
        if (numeralValue(c).value_or(0) >= 10) multiplied = true;
    if (!multiplied) {
        std::u16string digits;
        for (char16_t c : group) digits += static_cast<char16_t>(u'0' + *numeralValue(c));
        return fullWidth(digits);
    }
    long total = 0;
    long pending = -1;  // a digit waiting for its multiplier
    long place = 10000;
    for (char16_t c : group) {
        const int v = *numeralValue(c);
        if (v < 10) {
            // Digits after a multiplier run positionally: 千二〇 is not written.
            if (pending >= 0) return std::nullopt;
            pending = v;
        } else {
            if (v >= place) return std::nullopt;  // 百千: not a number
            place = v;
            total += (pending < 0 ? 1 : pending) * v;
            pending = -1;
        }
    }
    if (pending >= 0) total += pending;
    std::u16string digits;
    for (char c : std::to_string(total)) digits += static_cast<char16_t>(c);
    return fullWidth(digits);
}

bool isNumeralKanji(char16_t c) {
    for (const NumeralReading& row : kNumeralReadings)
        if (row.numeral == c) return true;
    return false;
}

// The longest Sino-Japanese reading of numeral c that kana begins with; 0 when none.
size_t numeralReadingAt(char16_t c, std::u16string_view kana) {
    size_t best = 0;
    for (const NumeralReading& row : kNumeralReadings)
        if (row.numeral == c && row.kana.size() > best &&
            kana.substr(0, row.kana.size()) == row.kana)
            best = row.kana.size();
    return best;
}

// The numerals at the start of surface, read at the start of kana: how many
// of each they take, or nullopt when a numeral is not read in Sino-Japanese.
struct NumeralPrefix {
    size_t chars = 0;
    size_t kana = 0;
};
std::optional<NumeralPrefix> numeralPrefix(std::u16string_view surface, std::u16string_view kana) {
    NumeralPrefix p;
    while (p.chars < surface.size() && isNumeralKanji(surface[p.chars])) {
        const size_t n = numeralReadingAt(surface[p.chars], kana.substr(p.kana));
        if (n == 0) return std::nullopt;
        ++p.chars;
        p.kana += n;
    }
    if (p.chars == 0) return std::nullopt;
    return p;
}

// The sound of counter after a number that ends in digit, or failing that in fallback.
std::optional<std::u16string_view> counterSound(std::u16string_view counter, char16_t digit,
                                                char16_t fallback = 0) {
    for (const char16_t key : {digit, fallback}) {
        if (key == 0) continue;
        for (const CounterSound& row : kCounterSounds)
            if (row.counter == counter && row.lastDigit == key) return row.written;
    }
    return std::nullopt;
}

}  // namespace

bool isNumeral(std::u16string_view surface) {
    if (surface.empty()) return false;
    for (char16_t c : surface)
        if (!numeralValue(c) && !groupOf(c)) return false;
    return true;
}

std::optional<std::u16string> writeNumber(std::u16string_view numerals) {
    std::u16string out;
    size_t start = 0;
    for (size_t i = 0; i <= numerals.size(); ++i) {
        const GroupRow* group = i < numerals.size() ? groupOf(numerals[i]) : nullptr;
        if (!group && i < numerals.size()) continue;
        const auto part = numerals.substr(start, i - start);
        if (!part.empty()) {
            const auto written = writeGroup(part);
            if (!written) return std::nullopt;
            out += *written;
        } else if (group) {
            return std::nullopt;  // 万 with no digits before it
        }
        if (group) out += group->kana;
        start = i + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::u16string> writeNumbers(std::u16string_view numerals) {
    std::u16string out;
    while (true) {
        const size_t sign = numerals.find(kNumberSign);
        const auto part = numerals.substr(0, sign);
        auto written = writeNumber(part);
        // A digit after a number that ends in its ones (二十一 and 二): the
        // two numbers of an approximate one.
        if (!written && part.size() >= 3) {
            const auto first = writeNumber(part.substr(0, part.size() - 1));
            const auto last = writeNumber(part.substr(part.size() - 1));
            const auto ones = numeralValue(part[part.size() - 2]);
            if (first && last && ones && *ones < 10 && *numeralValue(part.back()) < 10)
                written = *first + kNumbersApart + *last;
        }
        if (!written) return std::nullopt;
        if (!out.empty()) out += kNumbersApart;
        out += *written;
        if (sign == std::u16string_view::npos) return out;
        numerals.remove_prefix(sign + 1);
    }
}

namespace {

// A reading of one kanji in Sino-Japanese: one mora, or two whose second
// is one of kSinoSecondMorae (はん, ひょー).
bool sinoReadingOfOne(std::u16string_view kana) {
    const int morae = moraCount(kana);
    if (morae == 1) return true;
    return morae == 2 && kSinoSecondMorae.find(kana.back()) != std::u16string_view::npos;
}

// The counter's sound after a number that ends in digit (or fallback): a
// row of kCounterSounds, else a Sino-Japanese counter of the は row
// half-voiced after the digits of kHalfVoicingDigits.
std::optional<std::u16string> counterSoundAfter(std::u16string_view counter, char16_t digit,
                                                char16_t fallback, std::u16string_view kana) {
    if (const auto sound = counterSound(counter, digit, fallback)) return std::u16string(*sound);
    const char16_t sounding = fallback ? fallback : digit;
    if (counter.size() == 1 && isKanji(counter[0]) && !kana.empty() &&
        kHalfVoicingDigits.find(sounding) != std::u16string_view::npos &&
        kHaRow.find(kana[0]) != std::u16string_view::npos && sinoReadingOfOne(kana)) {
        std::u16string out(1, static_cast<char16_t>(kana[0] + 2));  // は → ぱ
        out += kana.substr(1);
        return out;
    }
    return std::nullopt;
}

// The digit whose sound a number ends in: its last, or for a round hundred
// or thousand the one that ends as its place word does: ひゃく in っ as いち
// (ひゃっぽん, ひゃっぷん), せん in ん as さん (せんぼん, せんびき). A round
// ten, said じっ, じゅっ or じゅう, keeps the counter as it is (１０ほん), as
// the guides write it, and so do larger places, as a number that ends in
// 万 does (１まんほん): ０ has no row.
char16_t soundingDigit(std::u16string_view number) {
    size_t zeros = 0;
    while (zeros < number.size() && number[number.size() - 1 - zeros] == u'０') ++zeros;
    if (zeros == 0 || zeros == number.size()) return number.back();
    if (zeros == 2) return u'１';
    if (zeros == 3) return u'３';
    return u'０';
}

}  // namespace

std::optional<std::u16string> writeCounted(std::u16string_view number, std::u16string_view counter,
                                           CountedContext context, std::u16string_view kana) {
    // A word of its own (みっか, ふたり) is no part of a list of numbers.
    for (const CountedWord& row : kCountedWords)
        if (row.number == number && row.counter == counter && !context.listed &&
            (context.kanjiNumerals || !row.kanjiOnly) && !(context.countingDays && row.dateOnly))
            return std::u16string(row.written);
    // A number that ends in 万 keeps its counter's own reading (１まんほん).
    if (number.empty() || number.back() < u'０' || number.back() > u'９') return std::nullopt;
    if (const auto sound = counterSoundAfter(counter, soundingDigit(number), 0, kana))
        return std::u16string(number) + *sound;
    return std::nullopt;
}

std::optional<std::u16string> writeCounterAfterN(std::u16string_view counter,
                                                 std::u16string_view kana) {
    return counterSoundAfter(counter, kAfterN, kAfterNDigit, kana);
}

std::optional<std::u16string> writeCountedCompound(std::u16string_view number,
                                                   std::u16string_view counter,
                                                   std::u16string_view kana,
                                                   CountedContext context) {
    if (counter.size() < 2) return std::nullopt;
    if (counter.substr(0, kDayCounter.size()) == kDayCounter &&
        kana.substr(0, kDayCounterKana.size()) == kDayCounterKana) {
        context.countingDays = true;
        const auto day = writeCounted(number, kDayCounter, context);
        if (!day) return std::nullopt;
        return *day + std::u16string(kana.substr(kDayCounterKana.size()));
    }
    const auto first = writeCounted(number, counter.substr(0, 1));
    if (!first || first->size() <= number.size() ||
        std::u16string_view(*first).substr(0, number.size()) != number)
        return std::nullopt;
    const std::u16string_view changed = std::u16string_view(*first).substr(number.size());
    // The change is on the first kana alone, a voiced or half-voiced form of it (ふ → ぷ).
    if (changed.size() < 2 || kana.size() <= changed.size() ||
        kana.substr(1, changed.size() - 1) != changed.substr(1) || changed[0] < kana[0] ||
        changed[0] - kana[0] > 2)
        return std::nullopt;
    return *first + std::u16string(kana.substr(changed.size()));
}

std::optional<std::u16string> writeBestOf(std::u16string_view surface, std::u16string_view kana) {
    if (surface.size() <= kBestOfShortestBefore) return std::nullopt;
    const auto before = surface.substr(0, surface.size() - 1);
    if (!std::all_of(before.begin(), before.end(),
                     [](char16_t c) { return isKanji(c) && !isNumeralKanji(c); }))
        return std::nullopt;
    for (const NumeralEnding& row : kBestOfEndings) {
        if (surface.back() != row.numeral || kana.size() <= row.kana.size() ||
            !kana.ends_with(row.kana))
            continue;
        const auto digits = writeNumber(surface.substr(surface.size() - 1));
        if (!digits) return std::nullopt;
        return std::u16string(kana.substr(0, kana.size() - row.kana.size())) + *digits;
    }
    return std::nullopt;
}

bool numeralsCountNothing(std::u16string_view surface) {
    for (std::u16string_view word : kKanaNumeralWords)
        if (word == surface) return true;
    return false;
}

bool isCountingAdverb(std::u16string_view surface) {
    // A count said twice (一歩一歩): each half counts, as it would alone.
    const size_t half = surface.size() / 2;
    if (surface.size() >= 4 && surface.size() % 2 == 0 &&
        surface.substr(0, half) == surface.substr(half) && isNumeralKanji(surface[0]) &&
        !isNumeralKanji(surface[half - 1]))
        return true;
    return std::find(std::begin(kCountingAdverbs), std::end(kCountingAdverbs), surface) !=
           std::end(kCountingAdverbs);
}

bool isNumberedPlace(std::u16string_view surface) {
    for (std::u16string_view ending : kNumberedPlaceEndings) {
        if (surface.size() <= ending.size() ||
            surface.substr(surface.size() - ending.size()) != ending)
            continue;
        const auto numerals = surface.substr(0, surface.size() - ending.size());
        return std::all_of(numerals.begin(), numerals.end(), isNumeralKanji);
    }
    return false;
}

std::optional<std::vector<std::u16string>> writeNumeralWord(std::u16string_view surface,
                                                            std::u16string_view kana) {
    if (numeralsCountNothing(surface)) return std::nullopt;
    // 第 before the number is the prefix of an order (第一義 → だい１ぎ).
    std::u16string first;
    if (surface.size() > 1 && surface[0] == u'第' && kana.substr(0, 2) == u"だい") {
        first = u"だい";
        surface.remove_prefix(1);
        kana.remove_prefix(2);
    }
    const auto prefix = numeralPrefix(surface, kana);
    if (!prefix) return std::nullopt;
    // A number alone is the number rule's, and a kana reading that ends
    // inside the numerals has not been read by them.
    if (prefix->chars == surface.size() && first.empty()) return std::nullopt;
    if (prefix->kana > kana.size()) return std::nullopt;
    const auto digits = writeNumber(surface.substr(0, prefix->chars));
    if (!digits) return std::nullopt;
    first += *digits;
    std::u16string_view rest = kana.substr(prefix->kana);
    const std::u16string_view restSurface = surface.substr(prefix->chars);
    // Two numbered halves of one kanji each (一石二鳥, 百人一首): the second
    // numeral's reading where it first appears after the first half's kana.
    if (restSurface.size() == 3 && isNumeralKanji(restSurface[1]) &&
        !isNumeralKanji(restSurface[2])) {
        for (size_t at = 1; at < rest.size(); ++at) {
            const auto second = numeralPrefix(restSurface.substr(1, 1), rest.substr(at));
            if (!second || at + second->kana >= rest.size()) continue;
            const auto digits2 = writeNumber(restSurface.substr(1, 1));
            first += rest.substr(0, at);
            std::u16string secondHalf = *digits2;
            secondHalf += rest.substr(at + second->kana);
            return std::vector<std::u16string>{std::move(first), std::move(secondHalf)};
        }
        return std::nullopt;
    }
    first += rest;
    return std::vector<std::u16string>{std::move(first)};
}

}  // namespace morisora::translation
