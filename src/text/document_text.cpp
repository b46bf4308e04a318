#include "text/document_text.h"

#include "text/cp932.h"
#include "text/text_file.h"

namespace morisora::text {
namespace {

bool isSeparator(char16_t c) {
    return c == u'\u2028' || c == u'\u2029';
}

// Calls `piece` with the text between breaks and `lineBreak` at each break.
template <class Piece, class Break>
void eachBreak(std::u16string_view text, Piece piece, Break lineBreak) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c != u'\r' && c != u'\n' && !isSeparator(c)) continue;
        piece(text.substr(start, i - start));
        lineBreak(c);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    piece(text.substr(start));
}

// How much of the text has CR LF breaks only: most texts, to the end.
size_t crLfPart(std::u16string_view text) {
    size_t same = 0;
    for (; same < text.size(); ++same) {
        const char16_t c = text[same];
        if (c > u'\r' && !isSeparator(c)) continue;
        if (c == u'\n' || isSeparator(c)) break;
        if (c == u'\r') {
            if (same + 1 == text.size() || text[same + 1] != u'\n') break;
            ++same;
        }
    }
    return same;
}

}  // namespace

std::u16string withCrLfBreaks(std::u16string&& text) {
    if (crLfPart(text) == text.size()) return std::move(text);
    return withCrLfBreaks(std::u16string_view(text));
}

std::u16string withCrLfBreaks(std::u16string_view text) {
    // Up to the first break of another kind the text is copied as it stands.
    const size_t same = crLfPart(text);
    std::u16string out(text.substr(0, same));
    if (same == text.size()) return out;
    out.reserve(text.size() + (text.size() - same) / 16);
    eachBreak(
        text.substr(same), [&](std::u16string_view s) { out += s; },
        [&](char16_t) { out += u"\r\n"; });
    return out;
}

std::u16string withLfBreaks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    eachBreak(
        text, [&](std::u16string_view s) { out += s; },
        [&](char16_t c) {
            if (isSeparator(c))
                out += c;  // not a break this form knows
            else
                out += u'\n';
        });
    return out;
}

std::u16string_view withoutFinalBreak(std::u16string_view fileText) {
    if (fileText.ends_with(u"\r\n"))
        fileText.remove_suffix(2);
    else if (fileText.ends_with(u'\r') || fileText.ends_with(u'\n'))
        fileText.remove_suffix(1);
    return fileText;
}

std::string documentFileBytes(std::u16string_view text) {
    std::string bytes;
    appendLine(bytes, text);
    return bytes;
}

std::u16string documentTextOfFile(std::string_view bytes) {
    std::u16string text = decodeCp932(bytes);
    text.resize(withoutFinalBreak(text).size());
    return text;
}

}  // namespace morisora::text
