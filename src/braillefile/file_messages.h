#pragma once
// What the braille files' writers and readers tell the user: each names the
// first bad place, as the braille window counts lines and cells.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace morisora::braillefile::messages {

inline std::u16string number(int64_t n) {
    return text::fromUtf8(std::to_string(n));
}

inline std::u16string codePoint(char32_t c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
    return text::fromUtf8(hex);
}

inline std::u16string place(int64_t line, int64_t cell) {
    return number(line) + u"行目の" + number(cell) + u"マス目";
}

inline std::u16string cellWithoutPattern(int64_t line, int64_t cell, char16_t c) {
    return u"点字文書の" + place(line, cell) + u"の「" + std::u16string(1, c) +
           u"」は点字のパターンがないため、点字ファイルにできません。";
}

inline std::u16string emptyFile() {
    return u"点字ファイルが空です。";
}

inline std::u16string fileTooLarge() {
    return u"点字ファイルが大きすぎるため読み込めません（32MB まで）。";
}

inline std::u16string tooManyLines() {
    return u"点字ファイルが32767行を超えるため読み込めません。ファイルを分けてください。";
}

inline std::u16string cannotRead(std::string_view reason) {
    return u"点字ファイルを読み込めません。\n" + text::fromUtf8(reason);
}

inline std::u16string badBrfByte(int64_t line, int64_t cell, unsigned char byte) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return u"BRF ファイルの" + place(line, cell) + u"に、点字の64パターンにない文字（" +
           text::fromUtf8(hex) + u"）があります。";
}

inline std::u16string badUtf8(int64_t line, int64_t cell) {
    return u"点字テキストの" + place(line, cell) + u"は UTF-8 として正しくありません。";
}

inline std::u16string notBraille(int64_t line, int64_t cell, char32_t c) {
    const bool eightDot = c >= 0x2840 && c <= 0x28FF;
    return u"点字テキストの" + place(line, cell) +
           (eightDot ? u"に、六点でない点字（" : u"に、点字でない文字（") + codePoint(c) +
           u"）があります。";
}

inline std::u16string noBraille() {
    return u"点字テキストに点字が一つもありません。";
}

inline std::u16string pefPlace(int64_t page, int64_t row) {
    return number(page) + u"ページ目の" + number(row) + u"行目";
}

inline std::u16string pefNotXml(int64_t line, int64_t column, std::string_view reason) {
    return u"PEF ファイルとして読めません（ファイルの" + number(line) + u"行目、" + number(column) +
           u"桁目）。\n" + text::fromUtf8(reason);
}

inline std::u16string pefNoDoctype() {
    return u"PEF ファイルに文書型宣言（DOCTYPE）があるため読み込みません。";
}

inline std::u16string pefWrongRoot() {
    return u"PEF ファイルではありません（名前空間 http://www.daisy.org/ns/2008/pef の pef "
           u"要素で始まっていません）。";
}

inline std::u16string pefMissing(std::u16string_view what) {
    return u"PEF ファイルに " + std::u16string(what) + u" がありません。";
}

inline std::u16string pefBadAttribute(int64_t line, std::u16string_view name) {
    return u"PEF ファイルの" + number(line) + u"行目の volume の " + std::u16string(name) +
           u" が正しくありません。";
}

inline std::u16string pefRowTooLong(int64_t page, int64_t row, int64_t cols) {
    return u"PEF ファイルの" + pefPlace(page, row) + u"が cols（" + number(cols) +
           u"マス）より長くなっています。";
}

inline std::u16string pefTooManyRows(int64_t page, int64_t rows) {
    return u"PEF ファイルの" + number(page) + u"ページ目の行数が rows（" + number(rows) +
           u"行）を超えています。";
}

inline std::u16string pefNotBraille(int64_t page, int64_t row, int64_t cell, char32_t c) {
    const bool eightDot = c >= 0x2840 && c <= 0x28FF;
    return u"PEF ファイルの" + pefPlace(page, row) + u"の" + number(cell) +
           (eightDot ? u"マス目に、六点でない点字（" : u"マス目に、点字でない文字（") +
           codePoint(c) + u"）があります。";
}

inline std::u16string pefUnexpected(int64_t line, std::u16string_view what) {
    return u"PEF ファイルの" + number(line) + u"行目に、ここにあってはならない " +
           std::u16string(what) + u" があります。";
}

}  // namespace morisora::braillefile::messages
