#include "support/reference_conversion.h"

#include <algorithm>

#include "conversion/cell_tables.h"
#include "conversion/notation_marks.h"
#include "conversion/standard_notation.h"

namespace morisora::reference {
namespace {

using namespace conversion;

template <size_t N>
const TableRow* find(const std::array<TableRow, N>& table, std::u16string_view key) {
    for (const auto& row : table)
        if (row.key == key) return &row;
    return nullptr;
}

bool in(std::u16string_view set, char16_t c) {
    return set.find(c) != std::u16string_view::npos;
}

constexpr std::u16string_view kSmall = u"ゃゅょぁぃぅぇぉ";
constexpr std::u16string_view kNumbers = u"１２３４５６７８９０小位";

bool upper(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
bool lower(char16_t c) {
    return c >= u'a' && c <= u'z';
}

void translate(std::u16string_view unit, std::u16string& cells) {
    const char16_t t = unit.back();
    if (in(kSmall, t)) {
        if (const auto* row = find(kUnitTable, unit))
            cells += row->cells;
        else if (in(kSmall, unit.front()))
            cells += unit;  // a line that starts with one
        return;
    }
    if (t == u'゛') {
        cells += u"壱う";
        return;
    }
    if (const auto* row = find(kVoicedTable, std::u16string_view(&t, 1))) {
        cells += row->cells;
        return;
    }
    if (const auto* row = find(kSymbolTable, std::u16string_view(&t, 1))) {
        cells += row->cells;
        return;
    }
    if (unit.size() == 1 && in(kNumbers, t)) {
        if (cells.empty() || !in(kNumbers, cells.back())) cells += u'数';
        cells += t;
        return;
    }
    if (unit.size() == 1 && (upper(t) || lower(t))) {
        const char16_t last = cells.empty() ? u'\0' : cells.back();
        if (upper(t)) {
            if (upper(last)) {
                if (cells.size() >= 3 && cells[cells.size() - 3] == u'外')
                    cells.insert(cells.size() - 1, 1, u'大');
            } else if (!lower(last)) {
                cells += u"外大";
            }
        } else if (!upper(last) && !lower(last)) {
            cells += u'外';
        }
        cells += t;
        return;
    }
    cells += unit;
}

}  // namespace

namespace {

// The standard notation, read as plainly as its rules are written: the
// role of each character by a linear search of the rows, every look ahead a
// fresh scan of the line.
struct Unit {
    std::u16string text;
    size_t pos;
};

Role roleOf(char16_t c) {
    for (const auto& row : kStandardRows)
        if (row.source == c) return row.role;
    if ((c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９') || c == u'小' || c == u'位')
        return Role::Digit;
    if (upper(c) || lower(c) || (c >= u'Ａ' && c <= u'Ｚ') || (c >= u'ａ' && c <= u'ｚ'))
        return Role::Letter;
    if (c == u'\u3000' || c == u' ') return Role::Blank;
    return Role::Basic;
}

const StandardRow& rowOf(char16_t c) {
    for (const auto& row : kStandardRows)
        if (row.source == c) return row;
    static const StandardRow none{};
    return none;
}

char16_t plain(char16_t c) {
    if (c >= u'Ａ' && c <= u'ｚ') return static_cast<char16_t>(c - 0xFEE0);
    if (c >= u'0' && c <= u'9') return static_cast<char16_t>(c - u'0' + u'０');
    return c;
}

Role roleAt(std::u16string_view line, size_t i) {
    return i < line.size() ? roleOf(line[i]) : Role::Basic;
}

bool kana(char16_t c) {
    return (c >= 0x3041 && c <= 0x3096) || c == u'゛';
}

std::u16string standard(const std::vector<Unit>& units, std::u16string_view line) {
    enum class Last { Other, Number, Letter } last = Last::Other;
    std::u16string out;
    bool quote = false, caps = false, computer = false;
    size_t quoteEnd = 0, due = 0, blanks = 0, checked = 0;
    auto closeQuote = [&] {
        out += u'用';
        quote = false;
        computer = false;
        quoteEnd = 0;
        last = Last::Other;
        blanks = 0;
    };
    for (const auto& u : units) {
        if (quoteEnd != 0 && u.pos >= quoteEnd) {
            if (computer) out += u'大';
            closeQuote();
        }
        const char16_t c = u.text[0];
        Role role = roleOf(c);
        if (u.text.size() > 1 && role != Role::VoicedU) role = Role::Basic;
        if (role == Role::Blank) {
            out += u'\u3000';
            ++blanks;
            last = Last::Other;
            continue;
        }
        if (c == u'・' && u.text.size() == 1 && conversion::numberSignAt(line, u.pos))
            role = Role::NumberSign;
        // Marks open on a character of its own; the blanks due go before them.
        if (!quote && u.text.size() == 1 && u.pos >= checked && conversion::opensMarks(c)) {
            const auto mark = conversion::markAt(line, u.pos);
            checked = mark.end;
            if (mark.kind != conversion::MarkKind::None) {
                for (; blanks < due; ++blanks) out += u'\u3000';
                due = blanks = 0;
                computer = mark.kind == conversion::MarkKind::Computer;
                out += computer ? u"大引" : u"引";
                quote = true;
                quoteEnd = mark.end;
                last = Last::Other;
            }
        }
        if (role == Role::CloseBracket) due = 0;
        for (; blanks < due; ++blanks) out += u'\u3000';
        due = blanks = 0;
        const bool digitNext = roleAt(line, u.pos + 1) == Role::Digit;
        const bool letterNext = roleAt(line, u.pos + 1) == Role::Letter;
        const bool afterKana =
            u.pos > 0 &&
            (kana(line[u.pos - 1]) || (line[u.pos - 1] >= u'ァ' && line[u.pos - 1] <= u'ー'));
        std::u16string_view basicUnit = u.text;
        std::u16string spelt;
        if (computer && u.text.size() == 1 && !rowOf(c).computer.empty()) {
            out += rowOf(c).computer;
            if (role != Role::Period && role != Role::Comma) last = Last::Other;
            continue;
        }
        switch (role) {
            case Role::Digit:
                if (last != Last::Number) out += u'数';
                out += plain(c);
                last = Last::Number;
                continue;
            case Role::NumberSign:
                out += u'数';
                last = Last::Number;
                continue;
            case Role::Letter: {
                const char16_t l = plain(c);
                if (last != Last::Letter) {
                    const bool aToJ = (l >= u'a' && l <= u'j') || (l >= u'A' && l <= u'J');
                    const bool afterSlash = u.pos >= 2 && line[u.pos - 1] == u'/' &&
                                            roleAt(line, u.pos - 2) == Role::Letter;
                    if ((!quote && !afterSlash) || (last == Last::Number && aToJ)) out += u'外';
                    size_t n = 0;
                    bool allUpper = true;
                    for (size_t i = u.pos; roleAt(line, i) == Role::Letter; ++i, ++n)
                        allUpper = allUpper && upper(plain(line[i]));
                    caps = n >= 2 && allUpper;
                    if (caps) out += u"大大";
                    last = Last::Letter;
                }
                if (!caps && upper(l)) out += u'大';
                out += l;
                continue;
            }
            case Role::Period:
                if (last == Last::Number && digitNext) {
                    out += quote ? u'句' : u'小';
                    continue;
                }
                if (quote || last == Last::Letter) {
                    out += u'句';
                    last = Last::Other;
                    continue;
                }
                if (afterKana) {
                    out += u'。';
                    due = 2;
                    last = Last::Other;
                    continue;
                }
                break;
            case Role::Comma:
                if (last == Last::Number && digitNext) {
                    out += quote ? u'切' : u'位';
                    continue;
                }
                if (quote || last == Last::Letter) {
                    out += u'切';
                    last = Last::Other;
                    continue;
                }
                break;
            case Role::Hyphen:
                if (quote || (last == Last::Number && digitNext) ||
                    (last == Last::Letter && letterNext)) {
                    out += u'繋';
                    last = Last::Other;
                    continue;
                }
                break;
            case Role::Apostrophe:
                if (quote) {
                    out += u'略';
                    last = Last::Other;
                    continue;
                }
                break;
            case Role::Question:
            case Role::Punctuation:
                if (quote && role == Role::Question)
                    out += u'問';
                else
                    out += rowOf(c).cells;
                if (!quote) due = rowOf(c).blanksAfter;
                last = Last::Other;
                continue;
            case Role::OpenBracket:
            case Role::CloseBracket:
            case Role::Symbol:
                if (rowOf(c).cells.empty()) break;
                out += rowOf(c).cells;
                if (!quote) due = rowOf(c).blanksAfter;
                last = Last::Other;
                continue;
            case Role::Apart:
                if (u.pos > 0 && roleAt(line, u.pos - 1) != Role::Blank && !out.empty() &&
                    out.back() != u'\u3000')
                    out += u'\u3000';
                out += rowOf(c).cells;
                if (!quote) due = rowOf(c).blanksAfter;
                last = Last::Other;
                continue;
            case Role::QuoteOpen:
                out += u'引';
                computer = u.pos > 0 && line[u.pos - 1] == u'\u2820';
                quote = true;
                quoteEnd = 0;
                last = Last::Other;
                continue;
            case Role::QuoteClose:
                if (quote) {
                    closeQuote();
                    continue;
                }
                break;
            case Role::VoicedU:
                if (u.text.size() <= 2) {
                    spelt = u"う゛" + u.text.substr(1);
                    basicUnit = spelt;
                }
                break;
            case Role::Blank:
            case Role::Basic:
                break;
        }
        std::u16string piece;
        translate(basicUnit, piece);
        if (!piece.empty() && ((last == Last::Number && in(kDigitLikeKana, piece[0])) ||
                               (last == Last::Letter && !quote && kana(c))))
            out += u'繋';
        out += piece;
        last = Last::Other;
    }
    if (quoteEnd != 0) {
        if (computer) out += u'大';
        closeQuote();
    }
    return out;
}

}  // namespace

std::optional<std::u16string> cells(std::u16string_view line, size_t unitBufferLimit,
                                    conversion::Notation notation) {
    std::u16string buffer;
    std::vector<Unit> units;
    for (size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        const bool joins = i > 0 && ((c == u'゛' && line[i - 1] == u'う') || in(kSmall, c));
        if (joins) {
            buffer.insert(buffer.size() - 2, 1, c);
            units.back().text += c;
        } else {
            buffer += std::u16string(1, c) + u"\r\n";
            units.push_back({std::u16string(1, c), i});
        }
        if (buffer.size() > unitBufferLimit) return std::nullopt;
    }
    if (notation == conversion::Notation::Standard) return standard(units, line);
    std::u16string out;
    std::u16string_view rest = buffer;
    while (!rest.empty()) {
        const size_t end = rest.find(u"\r\n");
        translate(rest.substr(0, end), out);
        rest.remove_prefix(end + 2);
    }
    return out;
}

bool wrap(std::u16string_view cells, size_t n, std::vector<std::u16string>& out,
          conversion::Notation notation) {
    std::u16string s(cells);
    while (!s.empty()) {
        if (s.size() <= n) {
            out.push_back(s);
            break;
        }
        const size_t p = s.substr(0, n + 1).rfind(u'\u3000');
        if (p == std::u16string::npos) return false;
        if (p + 1 <= n)
            out.push_back(s.substr(0, p + 1));
        else
            out.push_back(s.substr(0, n));
        s.erase(0, p + 1);
        if (notation == conversion::Notation::Standard)
            s.erase(0, std::min(s.size(), s.find_first_not_of(u'\u3000')));
    }
    return true;
}

}  // namespace morisora::reference
