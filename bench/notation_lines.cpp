// Converts each UTF-8 line of standard input with the standard notation and
// prints its cells as Unicode braille, one line each: the measuring script
// bench/notation_score.py compares them with published transcriptions.
// Lines go straight to the line conversion, so characters that code page
// 932 lacks (braille patterns written into a source) reach the rules too.
#include <iostream>
#include <string>

#include "conversion/dot_table.h"
#include "conversion/line_converter.h"
#include "text/utf8.h"

int main() {
    using namespace morisora;
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto cells =
            conversion::convertLine(text::fromUtf8(line), conversion::Notation::Standard);
        std::u16string patterns;
        for (char16_t cell : cells.value_or(u"")) {
            const auto d = conversion::cellDots(cell);
            patterns += d ? conversion::unicodeBraille(*d) : cell;
        }
        std::cout << text::toUtf8(patterns) << '\n';
    }
    return 0;
}
