// Converts each UTF-8 line of standard input with the standard notation (or
// the one named as the argument) and
// prints its cells as Unicode braille, one line each: the measuring script
// bench/notation_score.py compares them with published transcriptions.
// Lines go straight to the line conversion, so characters that code page
// 932 lacks (braille patterns written into a source) reach the rules too.
#include <iostream>
#include <string>

#include "conversion/dot_table.h"
#include "conversion/line_converter.h"
#include "text/utf8.h"

int main(int argc, char** argv) {
    using namespace morisora;
    std::ios::sync_with_stdio(false);
    auto notation = conversion::Notation::Standard;
    if (argc > 1) {
        const auto named = conversion::notationNamed(argv[1]);
        if (!named) {
            std::cerr << "notation-lines: basic or standard, not " << argv[1] << '\n';
            return 2;
        }
        notation = *named;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto cells = conversion::convertLine(text::fromUtf8(line), notation);
        std::u16string patterns;
        for (char16_t cell : cells.value_or(u"")) {
            const auto d = conversion::cellDots(cell);
            patterns += d ? conversion::unicodeBraille(*d) : cell;
        }
        std::cout << text::toUtf8(patterns) << '\n';
    }
    return 0;
}
