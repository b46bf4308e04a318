#include "translation/numbers.h"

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

std::optional<std::u16string> writeCounted(std::u16string_view number,
                                           std::u16string_view counter) {
    for (const CountedWord& row : kCountedWords)
        if (row.number == number && row.counter == counter) return std::u16string(row.written);
    if (number.empty()) return std::nullopt;
    for (const CounterSound& row : kCounterSounds)
        if (row.counter == counter && row.lastDigit == number.back())
            return std::u16string(number) + std::u16string(row.written);
    return std::nullopt;
}

}  // namespace morisora::translation
