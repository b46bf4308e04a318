#include "support/reference_conversion.h"

#include "conversion/cell_tables.h"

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

std::optional<std::u16string> cells(std::u16string_view line, size_t unitBufferLimit) {
    std::u16string buffer;
    for (size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        const bool joins = i > 0 && ((c == u'゛' && line[i - 1] == u'う') || in(kSmall, c));
        if (joins)
            buffer.insert(buffer.size() - 2, 1, c);
        else
            buffer += std::u16string(1, c) + u"\r\n";
        if (buffer.size() > unitBufferLimit) return std::nullopt;
    }
    std::u16string out;
    std::u16string_view rest = buffer;
    while (!rest.empty()) {
        const size_t end = rest.find(u"\r\n");
        translate(rest.substr(0, end), out);
        rest.remove_prefix(end + 2);
    }
    return out;
}

bool wrap(std::u16string_view cells, size_t n, std::vector<std::u16string>& out) {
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
    }
    return true;
}

}  // namespace morisora::reference
