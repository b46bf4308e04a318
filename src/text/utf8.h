#pragma once
// UTF-8 for the terminal, file names and messages; ill-formed input becomes U+FFFD.
#include <unicode/utf16.h>

#include <string>
#include <string_view>

namespace morisora::text {

std::u16string fromUtf8(std::string_view bytes);
std::string toUtf8(std::u16string_view text);
// Appends the UTF-8 of a text to `out`: toUtf8 without a string of its own.
void appendUtf8(std::u16string_view text, std::string& out);

// Writes the UTF-8 of a text at `to`, each code unit shown as `shown` makes
// it first, and returns the end; `to` has room for three bytes a code unit.
// A lone surrogate is written as U+FFFD, as toUtf8 writes it.
template <class Shown>
char* writeUtf8(std::u16string_view text, char* to, Shown shown) {
    const char16_t* units = text.data();  // held here: stores through char* could alias
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t c = shown(units[i]);
        // Kana, kanji and braille patterns first: most of a Japanese text.
        if (c >= 0x800 && !U16_IS_SURROGATE(c)) [[likely]] {
            to[0] = static_cast<char>(0xE0 | (c >> 12));
            to[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            to[2] = static_cast<char>(0x80 | (c & 0x3F));
            to += 3;
            continue;
        }
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
            continue;
        }
        if (U16_IS_SURROGATE(c)) {
            const char16_t next = i + 1 < n ? shown(units[i + 1]) : u'\0';
            if (U16_IS_SURROGATE_LEAD(c) && U16_IS_TRAIL(next)) {
                c = U16_GET_SUPPLEMENTARY(c, next);
                ++i;
            } else {
                c = 0xFFFD;
            }
        }
        if (c < 0x800) {
            to[0] = static_cast<char>(0xC0 | (c >> 6));
            to[1] = static_cast<char>(0x80 | (c & 0x3F));
            to += 2;
        } else if (c < 0x10000) {
            to[0] = static_cast<char>(0xE0 | (c >> 12));
            to[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            to[2] = static_cast<char>(0x80 | (c & 0x3F));
            to += 3;
        } else {
            to[0] = static_cast<char>(0xF0 | (c >> 18));
            to[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            to[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            to[3] = static_cast<char>(0x80 | (c & 0x3F));
            to += 4;
        }
    }
    return to;
}

}  // namespace morisora::text
