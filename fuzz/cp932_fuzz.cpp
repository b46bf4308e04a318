// Code page 932 in both directions and the line reader, on arbitrary bytes.
#include <string>

#include "fuzz_targets.h"
#include "text/cp932.h"
#include "text/text_file.h"

namespace morisora::fuzz {
namespace {

// Code points, a well-formed pair counting once and a lone surrogate once.
size_t codePoints(std::u16string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i, ++n) {
        const bool lead = s[i] >= 0xD800 && s[i] <= 0xDBFF;
        if (lead && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
    }
    return n;
}

void checkLines(const std::u16string& text) {
    text::LineReader reader(text);
    size_t pos = 0;  // where the next line must start in the text
    while (!reader.eof()) {
        const std::u16string line = reader.readLine();
        check(line.find(u'\r') == std::u16string::npos, "a line holds a CR");
        check(text.compare(pos, line.size(), line) == 0, "a line is not the text at its place");
        pos += line.size();
        if (pos < text.size()) {
            check(text[pos] == u'\r', "a line ends elsewhere than at a CR");
            ++pos;
            if (pos < text.size() && text[pos] == u'\n') ++pos;
        }
    }
    check(pos == text.size(), "the lines do not cover the text");
}

}  // namespace

int cp932OneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string decoded = text::decodeCp932(bytes);
    // Long texts are decoded by a table: the same bytes in a long text
    // decode the same (a space ends what the input left unfinished, as the
    // end of the input does).
    const std::u16string padded = text::decodeCp932(std::string(bytes) + std::string(5000, ' '));
    check(padded.size() >= 5000 && padded.compare(0, padded.size() - 5000, decoded) == 0 &&
              padded.find_first_not_of(u' ', padded.size() - 5000) == std::u16string::npos,
          "a long text decodes otherwise than a short one");
    check(decoded.size() <= bytes.size(), "more characters than bytes");
    check(bytes.empty() == decoded.empty(), "bytes decoded to nothing");
    checkLines(decoded);

    // Encoding what was read gives bytes that read back to characters which
    // encode to the very same bytes.
    const std::string encoded = text::encodeCp932(decoded);
    check(text::encodeCp932(text::decodeCp932(encoded)) == encoded, "round trip not stable");

    // A text the code page holds (all that decoding gives, but for U+FFFD
    // in place of bad bytes) comes back identical, and loses nothing.
    std::u16string held = decoded;
    std::erase(held, u'\uFFFD');
    size_t missing = 0;
    const std::string heldBytes = text::encodeCp932(held, &missing);
    check(missing == 0, "a character the code page holds counted as lacking");
    check(text::decodeCp932(heldBytes) == held, "a text the code page holds came back changed");
    check(text::cp932Losses(held).count == 0, "losses found in a text the code page holds");

    // The same bytes as UTF-16 text, lone surrogates and all: one character
    // or one "?" per code point.
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    size_t lost = 0;
    const std::u16string back = text::decodeCp932(text::encodeCp932(units, &lost));
    check(back.size() == codePoints(units), "not one character per code point");

    // The one-pass round trip and the losses agree with the converter.
    std::u16string fast;
    text::appendCp932RoundTrip(units, fast);
    check(fast == back, "the one-pass round trip differs from encoding and decoding");
    const auto losses = text::cp932Losses(units);
    check(losses.count == lost, "losses counted otherwise than by the encoder");
    check(losses.characters.size() <= losses.count, "more characters named than lost");
    return 0;
}

}  // namespace morisora::fuzz
