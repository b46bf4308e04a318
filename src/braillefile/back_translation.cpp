#include "braillefile/back_translation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "conversion/cell_tables.h"

namespace morisora::braillefile {
namespace {

using namespace conversion;

constexpr std::u16string_view kPrefixCells = u"壱零弐三四五六七";
constexpr std::u16string_view kPunctuation = u"、。？！・";
constexpr std::u16string_view kDigits = u"１２３４５６７８９０";

Dots patternOf(char16_t cell) {
    const auto d = cellDots(cell);
    if (!d) throw std::logic_error("a sign without a pattern");
    return *d;
}

bool isNumberCell(char16_t c) {
    return std::find(kNumberSet.begin(), kNumberSet.end(), c) != kNumberSet.end();
}

bool isLowerLetter(char16_t c) {
    return c >= u'a' && c <= u'z';
}

bool isLetter(char16_t c) {
    return isLowerLetter(c) || (c >= u'A' && c <= u'Z');
}

bool isKana(char16_t c) {
    return (c >= u'ぁ' && c <= u'ゖ') || c == u'ー';
}

// Every table row read backwards: the cells a row writes, and its key.
class InverseTables {
  public:
    InverseTables() {
        for (const auto& row : kUnitTable) add(row.cells, row.key);
        for (const auto& row : kVoicedTable) add(row.cells, row.key);
        // ゛ alone writes the same cells as う゛; the sound is the likelier.
        add(kVoicedMarkCells, u"う゛");
        for (const auto& row : kSymbolTable) add(row.cells, row.key);
    }

    std::optional<std::u16string_view> find(std::u16string_view cells) const {
        const auto it = rows_.find(cells);
        if (it == rows_.end()) return std::nullopt;
        return it->second;
    }
    bool startsRow(char16_t c) const { return starts_.find(c) != starts_.end(); }
    size_t longest() const { return longest_; }

  private:
    void add(std::u16string_view cells, std::u16string_view key) {
        if (!rows_.emplace(cells, key).second)
            throw std::logic_error("two rows write the same cells");
        starts_.emplace(cells.front(), true);
        longest_ = std::max(longest_, cells.size());
    }

    std::unordered_map<std::u16string_view, std::u16string_view> rows_;
    std::unordered_map<char16_t, bool> starts_;
    size_t longest_ = 0;
};

const InverseTables& inverse() {
    static const InverseTables tables;
    return tables;
}

// For each pattern, the cell it is read as in each of the converter's modes
// (0: none), taken from the dot table so that it stays the only source.
struct PatternNames {
    std::array<char16_t, 64> kana{};    // kana, punctuation, brackets, the blank
    std::array<char16_t, 64> digit{};   // after the number sign
    std::array<char16_t, 64> letter{};  // after the foreign sign (lower case)
    std::array<char16_t, 64> prefix{};  // a prefix cell
    Dots number, foreign, capital, decimal, group, opening, closing, ellipsis, wave;
    Dots bracket, paren;

    PatternNames() {
        for (const auto& row : dotTable()) {
            const char16_t c = row.cell;
            auto first = [&](std::array<char16_t, 64>& names) {
                if (!names[row.dots]) names[row.dots] = c;
            };
            if (isKana(c) || kPunctuation.find(c) != std::u16string_view::npos || c == kBlank ||
                c == u'「' || c == u'（' || c == u'\u2826')
                first(kana);
            else if (kDigits.find(c) != std::u16string_view::npos)
                first(digit);
            else if (isLowerLetter(c))
                first(letter);
            else if (kPrefixCells.find(c) != std::u16string_view::npos)
                first(prefix);
        }
        // ！ is met far more often than the old kana ゑ that shares its pattern.
        kana[patternOf(u'！')] = u'！';
        number = patternOf(kNumberSign);
        foreign = patternOf(kForeignSign);
        capital = patternOf(kCapitalSign);
        decimal = patternOf(kDecimalPoint);
        group = patternOf(kGroupSeparator);
        opening = patternOf(kOpeningMark);
        closing = patternOf(kClosingMark);
        ellipsis = patternOf(kEllipsisCell);
        wave = patternOf(kWaveCell);
        bracket = patternOf(u'「');
        paren = patternOf(u'（');
    }
};

const PatternNames& names() {
    static const PatternNames table;
    return table;
}

// Names the cells of a document line by line. Brackets may run over lines;
// numbers and letter runs end at a blank and so never do.
class Namer {
  public:
    std::u16string line(const BrailleLine& p) {
        const PatternNames& n = names();
        std::u16string out;
        out.reserve(p.size());
        enum { Kana, Number, Letters, Capitals } mode = Kana;
        bool capitalNext = false;
        auto at = [&](size_t k) -> int { return k < p.size() ? p[k] : -1; };
        auto isLetterAt = [&](size_t k) { return k < p.size() && n.letter[p[k]]; };
        for (size_t i = 0; i < p.size(); ++i) {
            const Dots d = p[i];
            if (mode == Number) {
                if (n.digit[d]) {
                    out += n.digit[d];
                    continue;
                }
                if (d == n.decimal || d == n.group) {
                    out += d == n.decimal ? kDecimalPoint : kGroupSeparator;
                    continue;
                }
                mode = Kana;
            } else if (mode != Kana) {
                if (n.letter[d]) {
                    const char16_t lower = n.letter[d];
                    const bool upper = mode == Capitals || capitalNext;
                    out += upper ? static_cast<char16_t>(lower - u'a' + u'A') : lower;
                    capitalNext = false;
                    continue;
                }
                mode = Kana;
            }
            if (d == n.number) {
                out += kNumberSign;
                mode = Number;
            } else if (d == n.foreign &&
                       (isLetterAt(i + 1) || (at(i + 1) == n.capital && isLetterAt(i + 2)) ||
                        (at(i + 1) == n.capital && at(i + 2) == n.capital && isLetterAt(i + 3)))) {
                out += kForeignSign;
                mode = Letters;
                if (at(i + 1) == n.capital) {
                    out += kCapitalSign;
                    ++i;
                    if (at(i + 1) == n.capital && isLetterAt(i + 2)) {
                        out += kCapitalSign;
                        ++i;
                        mode = Capitals;
                    } else {
                        capitalNext = true;
                    }
                }
            } else if (d == n.opening && (at(i + 1) == n.bracket || at(i + 1) == n.paren)) {
                // 『 and 《 open with the mark before the single bracket.
                out += kOpeningMark;
                ++i;
                const bool round = p[i] == n.paren;
                out += round ? u'（' : u'「';
                open_.push_back(round ? u'《' : u'『');
            } else if (d == n.bracket || d == n.paren) {
                closeOrOpen(d == n.paren, at(i + 1), out, i);
            } else if (d == n.ellipsis && at(i + 1) == n.ellipsis && at(i + 2) == n.ellipsis) {
                out += u"………";
                i += 2;
            } else if (n.prefix[d]) {
                const char16_t prefix = n.prefix[d];
                const int next = at(i + 1);
                const char16_t kana = next >= 0 ? n.kana[next] : 0;
                const char16_t pair[2] = {prefix, kana};
                if (kana && inverse().find(std::u16string_view(pair, 2))) {
                    out += prefix;
                    out += kana;
                    ++i;
                } else {
                    // A prefix cell with nothing it joins: the punctuation of
                    // its pattern if there is one, else the prefix cell itself.
                    out += n.kana[d] && kPunctuation.find(n.kana[d]) != std::u16string_view::npos
                               ? n.kana[d]
                               : prefix;
                }
            } else {
                out += n.kana[d];
            }
        }
        return out;
    }

  private:
    // 「 and （ open; the same pattern closes the innermost bracket of its
    // shape, and after 『 or 《 the closing mark follows.
    void closeOrOpen(bool round, int next, std::u16string& out, size_t& i) {
        const PatternNames& n = names();
        const char16_t single = round ? u'（' : u'「';
        const char16_t doubled = round ? u'《' : u'『';
        if (!open_.empty() && (open_.back() == single || open_.back() == doubled)) {
            const bool isDouble = open_.back() == doubled;
            open_.pop_back();
            out += round ? u'）' : u'」';
            if (isDouble && next == n.closing) {
                out += kClosingMark;
                ++i;
            }
            return;
        }
        if (!round && next == n.wave) {
            out += u"波波";
            ++i;
            return;
        }
        out += single;
        // A bracket never closed would swallow every later one: keep few.
        if (open_.size() < 64) open_.push_back(single);
    }

    std::u16string open_;
};

}  // namespace

std::vector<std::u16string> cellNames(const BrailleLines& lines) {
    std::vector<std::u16string> out;
    out.reserve(lines.size());
    Namer namer;
    for (const auto& line : lines) out.push_back(namer.line(line));
    return out;
}

KanaText kanaOf(const std::vector<std::u16string>& cells, int32_t count) {
    const InverseTables& tables = inverse();
    KanaText result;
    result.lines.resize(static_cast<size_t>(std::max(count, 0)));
    for (size_t l = 0; l < result.lines.size() && l < cells.size(); ++l) {
        const std::u16string& s = cells[l];
        std::u16string& out = result.lines[l];
        out.reserve(s.size());
        for (size_t i = 0; i < s.size();) {
            const char16_t c = s[i];
            if (c == kNumberSign && i + 1 < s.size() && isNumberCell(s[i + 1])) {
                for (++i; i < s.size() && isNumberCell(s[i]); ++i) out += s[i];
                continue;
            }
            if (c == kForeignSign) {
                size_t k = i + 1;
                while (k < s.size() && k < i + 3 && s[k] == kCapitalSign) ++k;
                if (k < s.size() && isLetter(s[k])) {
                    for (i = k; i < s.size() && isLetter(s[i]); ++i) out += s[i];
                    continue;
                }
            }
            if (tables.startsRow(c)) {
                bool matched = false;
                for (size_t len = std::min(tables.longest(), s.size() - i); len >= 1; --len) {
                    if (auto key = tables.find(std::u16string_view(s).substr(i, len))) {
                        out += *key;
                        i += len;
                        matched = true;
                        break;
                    }
                }
                if (matched) continue;
            }
            const bool sign = kPrefixCells.find(c) != std::u16string_view::npos ||
                              c == kNumberSign || c == kForeignSign || c == kCapitalSign ||
                              c == kOpeningMark || c == kClosingMark || c == kEllipsisCell ||
                              c == kWaveCell || c == u'\u2826';
            if (sign) result.cellsKept = true;
            out += c;
            ++i;
        }
    }
    return result;
}

}  // namespace morisora::braillefile
