// The automatic translation stage on arbitrary text: every character is
// translated or passed through, in order, and nothing else appears.
//
// Input: one byte of flags (bit 0: the text is UTF-16LE, so that lone
// surrogates arrive as they are; else UTF-8), then the text.
#include <memory>
#include <string>
#include <vector>

#include "conversion/notation_marks.h"
#include "fuzz_targets.h"
#include "text/utf8.h"
#include "translation/translator.h"

namespace morisora::fuzz {
namespace {

translation::Translator& translator() {
    static translation::Translator t(MORISORA_DICTIONARY_DIR);
    return t;
}

// The characters the conversion's tables know, which the stage writes: kana,
// digits, letters, the punctuation and a number's marks (小, 位); never a
// braille cell, which the document's code page cannot hold.
bool inAlphabet(char16_t c) {
    constexpr std::u16string_view kMarks =
        u"ー\u3000、。「」（）『』・…？！～《》＿“”‘’\u309B小位．";
    return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'０' && c <= u'９') || (c >= u'a' && c <= u'z') ||
           (c >= u'A' && c <= u'Z') || kMarks.find(c) != std::u16string_view::npos;
}

std::u16string decode(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    const bool utf16 = data[0] & 1;
    ++data;
    --size;
    if (!utf16) return text::fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return text;
}

// Lines and the break after each, as the stage splits them.
std::vector<std::u16string_view> linesOf(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        size_t end = i;
        if (i < text.size())
            end += text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        lines.push_back(text.substr(start, end - start));
        i = end - 1;
        start = end;
        if (end == text.size()) break;
    }
    return lines;
}

}  // namespace

int translationOneInput(const uint8_t* data, size_t size) {
    const std::u16string input = decode(data, size);
    const std::u16string output = translator().translate(input);
    const auto inLines = linesOf(input);
    const auto outLines = linesOf(output);
    check(inLines.size() == outLines.size(), "lines lost or added");
    for (size_t k = 0; k < inLines.size() && k < outLines.size(); ++k) {
        const auto in = inLines[k];
        const auto out = outLines[k];
        size_t at = 0;
        bool hasText = false;
        for (char16_t c : in) hasText = hasText || (c != u' ' && c != u'\u3000' && c != u'\t');
        check(!hasText || !out.empty(), "a line translated into nothing");
        for (char16_t c : out) {
            if (inAlphabet(c) && c != u'\r' && c != u'\n') continue;
            // Passed through, or the line break: the next such character of the input line.
            while (at < in.size() && in[at] != c) ++at;
            check(at < in.size(), "a character that is neither translated nor the input's");
            ++at;
        }
    }
    // The kana output for the standard notation in UTF-8 adds the marks'
    // cells and ゔ (for う゛, and ⠼ for ・), nothing else, and loses nothing.
    const std::u16string marked = conversion::withNotationMarks(output);
    size_t j = 0;
    for (char16_t c : marked) {
        if (j < output.size() && output[j] == c) {
            ++j;
        } else if (c == conversion::kNumberSignCell && j < output.size() && output[j] == u'・') {
            ++j;
        } else if (c == u'ゔ' && output.substr(j, 2) == u"う゛") {
            j += 2;
        } else {
            check(c == conversion::kCapitalCell || c == conversion::kQuoteOpenCell ||
                      c == conversion::kQuoteCloseCell,
                  "the kana output added what is not a mark");
        }
    }
    check(j == output.size(), "the kana output lost characters");
    return 0;
}

}  // namespace morisora::fuzz
