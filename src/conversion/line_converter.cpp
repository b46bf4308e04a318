#include "conversion/line_converter.h"

#include "conversion/cell_tables.h"

namespace morisora::conversion {
namespace {

constexpr std::u16string_view kUnitEnd = u"\r\n";

void appendNumber(char16_t unit, std::u16string& cells) {
    // A run of number cells gets one number sign at its start.
    if (cells.empty() || !isNumberCell(cells.back())) cells += kNumberSign;
    cells += unit;
}

void appendLetter(char16_t unit, std::u16string& cells) {
    const bool hasLast = !cells.empty();
    const char16_t last = hasLast ? cells.back() : u'\0';
    if (isUpperLetter(unit)) {
        if (hasLast && isUpperLetter(last)) {
            // A second capital right after the first of a run turns 外大A
            // into the double capital sign 外大大A.
            if (cells.size() >= 3 && cells[cells.size() - 3] == kForeignSign)
                cells.insert(cells.size() - 1, 1, kCapitalSign);
            cells += unit;
        } else if (hasLast && isLowerLetter(last)) {
            cells += unit;
        } else {
            cells += kForeignSign;
            cells += kCapitalSign;
            cells += unit;
        }
    } else {
        if (!(hasLast && isLetter(last))) cells += kForeignSign;
        cells += unit;
    }
}

void translateUnit(std::u16string_view unit, std::u16string& cells) {
    const char16_t last = unit.back();
    if (isSmallKana(last)) {
        if (auto row = lookupUnit(unit)) {
            cells += *row;
        } else if (isSmallKana(unit.front())) {
            // Only a line can start a unit with a small kana: it had nothing
            // to join. It is kept as its own cells, so the braille views point
            // the user at it instead of losing the sound without a trace.
            cells += unit;
        }
        return;  // other units without a row give no cells
    }
    if (last == kVoicedMark) {
        cells += kVoicedMarkCells;
        return;
    }
    if (auto row = lookupVoiced(last)) {
        cells += *row;
        return;
    }
    if (auto row = lookupSymbol(last)) {
        cells += *row;
        return;
    }
    // Longer units always end in a small kana or ゛, so from here on a unit
    // is one character.
    if (unit.size() == 1 && isNumberCell(last)) {
        appendNumber(last, cells);
    } else if (unit.size() == 1 && isLetter(last)) {
        appendLetter(last, cells);
    } else {
        cells += unit;
    }
}

}  // namespace

bool segmentLine(std::u16string_view line, std::u16string& unitBuffer) {
    const size_t start = unitBuffer.size();
    unitBuffer.reserve(start + line.size() * 3);
    bool hasUnit = false;  // a unit of this line stands in the buffer
    char16_t previous = u'\0';
    for (size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        const bool joins =
            hasUnit && ((c == kVoicedMark && i > 0 && previous == kKanaU) || isSmallKana(c));
        if (joins) {
            // Into the last unit, before its CR LF.
            unitBuffer.insert(unitBuffer.size() - kUnitEnd.size(), 1, c);
        } else {
            unitBuffer += c;
            unitBuffer += kUnitEnd;
            hasUnit = true;
        }
        if (unitBuffer.size() - start > kUnitBufferLimit) {
            unitBuffer.resize(start);
            return false;
        }
        previous = c;
    }
    return true;
}

void translateUnits(std::u16string_view unitBuffer, std::u16string& cells) {
    size_t pos = 0;
    while (pos < unitBuffer.size()) {
        // Lines hold no CR, so the first CR closes the unit.
        size_t end = unitBuffer.find(u'\r', pos);
        if (end == std::u16string_view::npos) end = unitBuffer.size();
        if (end > pos) translateUnit(unitBuffer.substr(pos, end - pos), cells);
        pos = end + kUnitEnd.size();
    }
}

std::optional<std::u16string> convertLine(std::u16string_view line) {
    std::u16string buffer;
    if (!segmentLine(line, buffer)) return std::nullopt;
    std::u16string cells;
    translateUnits(buffer, cells);
    return cells;
}

}  // namespace morisora::conversion
