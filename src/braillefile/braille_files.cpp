#include "braillefile/braille_files.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include "braillefile/file_messages.h"
#include "text/text_file.h"

namespace morisora::braillefile {
namespace {

using conversion::dots;

// North American Braille ASCII: the 64 characters 0x20-0x5F and their
// patterns, in ASCII order. The table is the one the Braille Authority of
// North America's Braille ASCII code defines (the letters are uncontracted
// English braille, the digits the lowered a-j, the rest its signs).
// clang-format off
constexpr std::array<Dots, 64> kBrailleAscii{
    0,          dots(2346), dots(5),    dots(3456), dots(1246), dots(146),  dots(12346), dots(3),   // space ! " # $ % & '
    dots(12356), dots(23456), dots(16), dots(346),  dots(6),    dots(36),   dots(46),    dots(34),  // ( ) * + , - . /
    dots(356),  dots(2),    dots(23),   dots(25),   dots(256),  dots(26),   dots(235),   dots(2356),// 0 1 2 3 4 5 6 7
    dots(236),  dots(35),   dots(156),  dots(56),   dots(126),  dots(123456), dots(345), dots(1456),// 8 9 : ; < = > ?
    dots(4),    dots(1),    dots(12),   dots(14),   dots(145),  dots(15),   dots(124),   dots(1245),// @ A B C D E F G
    dots(125),  dots(24),   dots(245),  dots(13),   dots(123),  dots(134),  dots(1345),  dots(135), // H I J K L M N O
    dots(1234), dots(12345), dots(1235), dots(234), dots(2345), dots(136),  dots(1236),  dots(2456),// P Q R S T U V W
    dots(1346), dots(13456), dots(1356), dots(246), dots(1256), dots(12456), dots(45),   dots(456), // X Y Z [ \ ] ^ _
};
// clang-format on

constexpr std::array<char, 64> invert(const std::array<Dots, 64>& table) {
    std::array<char, 64> ascii{};
    std::array<bool, 64> seen{};
    for (size_t i = 0; i < table.size(); ++i) {
        if (seen[table[i]]) throw "a pattern with two characters";
        seen[table[i]] = true;
        ascii[table[i]] = static_cast<char>(0x20 + i);
    }
    return ascii;
}
constexpr std::array<char, 64> kAsciiOfPattern = invert(kBrailleAscii);
static_assert(kAsciiOfPattern[dots(1)] == 'A' && kAsciiOfPattern[dots(3456)] == '#');

constexpr char kFormFeed = '\f';

// A line end of a text file: CR LF, a lone CR or a lone LF. Returns the
// bytes it takes at i (0 when there is none).
size_t lineEndAt(std::string_view bytes, size_t i) {
    if (bytes[i] == '\n') return 1;
    if (bytes[i] != '\r') return 0;
    return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
}

void checkSize(std::string_view bytes) {
    if (bytes.empty()) throw BrailleFileError(messages::emptyFile());
    if (bytes.size() > kMaxFileBytes)
        throw BrailleFileError(messages::fileTooLarge(), BrailleFileError::Kind::Limit);
}

// Lines of a text file, page breaks dropped: a form feed ends the line it
// stands in, and one right after a line end starts no line of its own.
// Calls cell(line, column, position) for every other character; the
// caller appends to the line.
template <typename Decode>
BrailleLines splitLines(std::string_view bytes, Decode decodeCell) {
    BrailleLines lines;
    BrailleLine line;
    size_t i = 0;
    auto push = [&] {
        if (lines.size() >= static_cast<size_t>(kMaxLines))
            throw BrailleFileError(messages::tooManyLines(), BrailleFileError::Kind::Limit);
        lines.push_back(std::move(line));
        line.clear();
    };
    while (i < bytes.size()) {
        if (const size_t end = lineEndAt(bytes, i)) {
            push();
            i += end;
        } else if (bytes[i] == kFormFeed) {
            if (!line.empty()) push();
            ++i;
        } else {
            i = decodeCell(bytes, i, static_cast<int64_t>(lines.size()) + 1,
                           static_cast<int64_t>(line.size()) + 1, line);
        }
    }
    if (!line.empty()) push();
    return lines;
}

// One UTF-8 character at i, strictly: no overlong forms, no surrogates.
// Returns false for a malformed sequence.
bool decodeUtf8(std::string_view s, size_t& i, char32_t& c) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    size_t length;
    char32_t minimum;
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, c = b0 & 0x07;
    } else {
        return false;
    }
    if (i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
    return true;
}

std::string todayUtc() {
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{now};
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return date;
}

std::string freshUuid() {
    std::random_device device;
    std::array<unsigned char, 16> bytes;
    for (auto& b : bytes) b = static_cast<unsigned char>(device());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string id = "urn:uuid:";
    constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

void appendEscaped(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Control characters other than tab and line ends are not XML.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    out += ' ';
                else
                    out += c;
        }
    }
}

void appendUnicodeBraille(std::string& out, Dots d) {
    // U+2800-U+283F in UTF-8: E2 A0 80 to E2 A0 BF.
    out += '\xE2';
    out += '\xA0';
    out += static_cast<char>(0x80 | (d & 0x3F));
}

}  // namespace

BrailleFileError::BrailleFileError(std::u16string message, Kind kind)
    : std::runtime_error("braille file error"), message_(std::move(message)), kind_(kind) {}

char brailleAscii(Dots d) {
    return kAsciiOfPattern[d & 0x3F];
}

bool patternOfAscii(unsigned char c, Dots& d) {
    if (c < 0x20 || c > 0x5F) return false;
    d = kBrailleAscii[c - 0x20];
    return true;
}

BrailleLines patternsOf(const std::vector<std::u16string>& cells, int32_t count) {
    BrailleLines lines(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i >= cells.size()) continue;
        const auto& source = cells[i];
        auto& line = lines[i];
        line.reserve(source.size());
        for (size_t k = 0; k < source.size(); ++k) {
            const auto d = conversion::cellDots(source[k]);
            if (!d)
                throw BrailleFileError(messages::cellWithoutPattern(
                    static_cast<int64_t>(i) + 1, static_cast<int64_t>(k) + 1, source[k]));
            line.push_back(*d);
        }
    }
    return lines;
}

std::string writeBrf(const BrailleLines& lines, int linesPerPage) {
    if (linesPerPage < 1) linesPerPage = 1;
    std::string out;
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 3;
    out.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && i % static_cast<size_t>(linesPerPage) == 0) out += kFormFeed;
        for (Dots d : lines[i]) out += brailleAscii(d);
        out += "\r\n";
    }
    return out;
}

std::string writeUnicodeText(const BrailleLines& lines) {
    std::string out;
    size_t size = 0;
    for (const auto& line : lines) size += line.size() * 3 + 1;
    out.reserve(size);
    for (const auto& line : lines) {
        for (Dots d : line) appendUnicodeBraille(out, d);
        out += '\n';
    }
    return out;
}

std::string writePef(const BrailleLines& lines, int cellsPerLine, int linesPerPage,
                     const PefHead& head) {
    if (linesPerPage < 1) linesPerPage = 1;
    size_t widest = static_cast<size_t>(std::max(cellsPerLine, 1));
    for (const auto& line : lines) widest = std::max(widest, line.size());

    std::string out;
    size_t size = 1024;
    for (const auto& line : lines) size += line.size() * 3 + 16;
    out.reserve(size);
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\">\n"
        "  <head>\n"
        "    <meta xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "      <dc:format>application/x-pef+xml</dc:format>\n"
        "      <dc:identifier>";
    appendEscaped(out, head.identifier.empty() ? freshUuid() : head.identifier);
    out += "</dc:identifier>\n      <dc:title>";
    appendEscaped(out, head.title);
    out += "</dc:title>\n      <dc:date>";
    appendEscaped(out, head.date.empty() ? todayUtc() : head.date);
    out += "</dc:date>\n    </meta>\n  </head>\n  <body>\n    <volume cols=\"";
    out += std::to_string(widest);
    out += "\" rows=\"";
    out += std::to_string(linesPerPage);
    out += "\" rowgap=\"0\" duplex=\"false\">\n      <section>\n";
    // A section holds at least one page, so an empty document is one empty page.
    const size_t pages = std::max<size_t>(1, (lines.size() + linesPerPage - 1) / linesPerPage);
    for (size_t p = 0; p < pages; ++p) {
        out += "        <page>\n";
        const size_t first = p * static_cast<size_t>(linesPerPage);
        const size_t last = std::min(lines.size(), first + static_cast<size_t>(linesPerPage));
        for (size_t i = first; i < last; ++i) {
            out += "          <row>";
            for (Dots d : lines[i]) appendUnicodeBraille(out, d);
            out += "</row>\n";
        }
        out += "        </page>\n";
    }
    out += "      </section>\n    </volume>\n  </body>\n</pef>\n";
    return out;
}

std::string writeBrailleFile(Format format, const BrailleLines& lines, const FileLayout& layout,
                             const PefHead& head) {
    switch (format) {
        case Format::Brf:
            return writeBrf(lines, layout.linesPerPage);
        case Format::Pef:
            return writePef(lines, layout.cellsPerLine, layout.linesPerPage, head);
        case Format::Unicode:
            break;
    }
    return writeUnicodeText(lines);
}

BrailleLines readBrf(std::string_view bytes) {
    checkSize(bytes);
    return splitLines(
        bytes, [](std::string_view s, size_t i, int64_t line, int64_t column, BrailleLine& out) {
            Dots d;
            const auto c = static_cast<unsigned char>(s[i]);
            if (!patternOfAscii(c, d))
                throw BrailleFileError(messages::badBrfByte(line, column, c));
            out.push_back(d);
            return i + 1;
        });
}

BrailleLines readUnicodeText(std::string_view bytes) {
    checkSize(bytes);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    bool anyBraille = false;
    auto lines = splitLines(
        bytes, [&](std::string_view s, size_t i, int64_t line, int64_t column, BrailleLine& out) {
            char32_t c;
            if (!decodeUtf8(s, i, c)) throw BrailleFileError(messages::badUtf8(line, column));
            if (c == U' ') {
                // What a mail program or an editor may have made of a blank cell.
                out.push_back(0);
            } else if (c >= 0x2800 && c <= 0x283F) {
                anyBraille = true;
                out.push_back(static_cast<Dots>(c - 0x2800));
            } else {
                throw BrailleFileError(messages::notBraille(line, column, c));
            }
            return i;
        });
    if (!anyBraille) throw BrailleFileError(messages::noBraille());
    return lines;
}

BrailleLines readBraille(Format format, std::string_view bytes) {
    switch (format) {
        case Format::Brf:
            return readBrf(bytes);
        case Format::Pef:
            return readPef(bytes);
        case Format::Unicode:
            break;
    }
    return readUnicodeText(bytes);
}

BrailleLines readBrailleFile(Format format, const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileBytes)
        throw BrailleFileError(messages::fileTooLarge(), BrailleFileError::Kind::Limit);
    std::string bytes;
    try {
        bytes = text::readFileBytes(path);
    } catch (const text::FileError& e) {
        throw BrailleFileError(messages::cannotRead(e.reason()));
    }
    return readBraille(format, bytes);
}

Format formatOfName(const std::filesystem::path& path) {
    auto ext = path.extension().string();
    for (auto& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ext == ".brf") return Format::Brf;
    if (ext == ".pef") return Format::Pef;
    return Format::Unicode;
}

}  // namespace morisora::braillefile
