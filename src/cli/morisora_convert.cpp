#include "cli/morisora_convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "braillefile/back_translation.h"
#include "braillefile/braille_files.h"
#include "conversion/conversion_run.h"
#include "conversion/dot_table.h"
#include "conversion/notation_marks.h"
#include "text/cp932.h"
#include "text/document_text.h"
#include "text/parallel.h"
#include "text/text_file.h"
#include "text/utf8.h"
#include "translation/dictionary_folder.h"
#include "translation/mecab_analyser.h"
#include "translation/translator.h"

namespace morisora::cli {
namespace {

constexpr const char kUsage[] =
    "Usage: morisora-convert [--auto] [--cells N] [--lines N] [--encoding cp932|utf-8]\n"
    "                        [--output names|unicode|brf|pef|kana]\n"
    "                        [--notation basic|standard] [--] [FILE]\n"
    "       morisora-convert --from brf|pef|unicode [--encoding cp932|utf-8] [FILE]\n"
    "       morisora-convert --help | --version\n"
    "\n"
    "Converts word-spaced hiragana text into Japanese braille, exactly as the\n"
    "application does on F5, and prints one braille line per output line (UTF-8).\n"
    "\n"
    "  --auto            the input is ordinary text (kanji, katakana, digits,\n"
    "                    letters): translate it into braille kana first\n"
    "  --cells N         cells per braille line, N >= 1 (default 32)\n"
    "  --encoding E      encoding of the input: cp932 (default, the document\n"
    "                    format) or utf-8\n"
    "  --output O        names: the cell names (default); unicode: braille\n"
    "                    patterns (U+2800 block); brf: a BRF file (Braille ASCII,\n"
    "                    CR LF lines, a form feed between pages); pef: a PEF file;\n"
    "                    kana: with --auto, the braille kana lines, one per\n"
    "                    input line, unwrapped; with utf-8 and the standard\n"
    "                    notation, its marks without kana as braille cells\n"
    "  --lines N         lines per page of brf and pef, N >= 1 (default 24)\n"
    "  --notation N      basic: the program's simplified notation (default);\n"
    "                    standard: the standard notation of Japanese braille\n"
    "  --from F          read a braille file (brf, pef or unicode) instead of text\n"
    "                    and print it back as kana text, in the encoding of\n"
    "                    --encoding (code page 932 with CR LF by default)\n"
    "  --                the end of the options: what follows is the FILE\n"
    "  FILE              the text to convert (a regular file); standard input\n"
    "                    when absent or \"-\"\n"
    "  --help            this text\n"
    "  --version         the program's version\n"
    "\n"
    "A control character such as NUL has no cell: it is printed as its\n"
    "picture (U+2400 block), as the application warns of a cell it has no\n"
    "picture for. Characters code page 932 lacks become \"?\", with a note on\n"
    "standard error.\n"
    "\n"
    "Exit status: 0 converted; 2 usage error, unreadable input or unwritable\n"
    "output; 3 stopped for want of word spaces (the lines before are printed);\n"
    "4 a limit exceeded, or an input larger than any text that can be converted;\n"
    "5 the dictionary of --auto cannot be opened.\n";

enum class Output { Names, Unicode, Brf, Pef, Kana };

struct Options {
    int16_t cells = conversion::kDefaultCharsPerLine;
    int16_t lines = conversion::kDefaultLinesPerPage;
    bool utf8 = false;
    Output output = Output::Names;
    std::optional<braillefile::Format> from;
    bool autoTranslate = false;
    conversion::Notation notation = conversion::Notation::Basic;
    std::string file = "-";
    bool help = false;
    bool version = false;
};

struct UsageError {
    std::string message;
};

int16_t parseCount(const std::string& option, const std::string& value) {
    const auto bad =
        UsageError{option + " takes a whole number of 1 or more, not \"" + value + "\""};
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) throw bad;
    const auto digits = value.substr(std::min(value.find_first_not_of('0'), value.size()));
    if (digits.empty()) throw bad;
    // No cell string is longer than the unit buffer allows, so lines wider
    // than 32767 cells change nothing.
    if (digits.size() > 5) return 32767;
    return static_cast<int16_t>(std::min(std::stoi(digits), 32767));
}

Options parseArgs(const std::vector<std::string>& args) {
    Options o;
    bool fileSeen = false;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (fileSeen) throw UsageError{"only one FILE may be given"};
            o.file = arg;
            fileSeen = true;
            continue;
        }
        std::optional<std::string> value;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        auto next = [&]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
            return args[++i];
        };
        if (arg == "--" && !value) {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--auto") {
            if (value) throw UsageError{"--auto takes no value"};
            o.autoTranslate = true;
        } else if (arg == "--cells") {
            o.cells = parseCount(arg, next());
        } else if (arg == "--lines") {
            o.lines = parseCount(arg, next());
        } else if (arg == "--encoding") {
            const std::string e = next();
            if (e == "cp932" || e == "shift_jis" || e == "sjis")
                o.utf8 = false;
            else if (e == "utf-8" || e == "utf8")
                o.utf8 = true;
            else
                throw UsageError{"unknown encoding \"" + e + "\" (cp932 or utf-8)"};
        } else if (arg == "--output") {
            const std::string e = next();
            if (e == "names")
                o.output = Output::Names;
            else if (e == "unicode")
                o.output = Output::Unicode;
            else if (e == "brf")
                o.output = Output::Brf;
            else if (e == "pef")
                o.output = Output::Pef;
            else if (e == "kana")
                o.output = Output::Kana;
            else
                throw UsageError{"unknown output \"" + e + "\" (names, unicode, brf, pef or kana)"};
        } else if (arg == "--notation") {
            const std::string e = next();
            const auto notation = conversion::notationNamed(e);
            if (!notation) throw UsageError{"unknown notation \"" + e + "\" (basic or standard)"};
            o.notation = *notation;
        } else if (arg == "--from") {
            const std::string e = next();
            if (e == "brf")
                o.from = braillefile::Format::Brf;
            else if (e == "pef")
                o.from = braillefile::Format::Pef;
            else if (e == "unicode")
                o.from = braillefile::Format::Unicode;
            else
                throw UsageError{"unknown braille file \"" + e + "\" (brf, pef or unicode)"};
        } else {
            throw UsageError{"unknown option " + arg};
        }
    }
    if (o.output == Output::Kana && !o.autoTranslate)
        throw UsageError{"--output kana needs --auto"};
    if (o.autoTranslate && o.from) throw UsageError{"--auto reads text, not --from a braille file"};
    return o;
}

class StreamPrompter : public conversion::RunPrompter {
  public:
    explicit StreamPrompter(std::ostream& err) : err_(err) {}
    // The converter never asks: the overflow warning is the application's.
    bool continuePastPage(std::u16string_view, std::u16string_view) override { return true; }
    void warn(std::u16string_view message) override { err_ << text::toUtf8(message) << '\n'; }
    // Nobody to ask on a terminal: the text converts as it would after Yes,
    // and standard error tells which characters became "?".
    bool convertDespiteLosses(std::u16string_view question) override {
        err_ << text::toUtf8(question.substr(0, question.find(u'\n')))
             << "（「?」として点訳します）\n";
        return true;
    }

  private:
    std::ostream& err_;
};

// The most bytes an input may have: the largest text any run converts,
// each code unit at its longest in the encoding (code page 932 two bytes,
// UTF-8 three, a pair of surrogates four), and a byte order mark.
size_t largestInput(bool utf8) {
    return conversion::kLargestText * (utf8 ? 3 : 2) + 3;
}

// Collects the bytes of an input up to the point where the run's ending is
// already certain: past 32,767 line breaks (too many source lines), and
// past the bytes of the longest source line within one line, where the
// rest of that line is dropped (the run stops at the line all the same).
// Line breaks are found in the bytes: neither encoding has CR or LF inside
// a character, and in UTF-8 the separators U+2028 and U+2029 (E2 80 A8,
// E2 80 A9) break lines too.
class InputBytes {
  public:
    explicit InputBytes(bool utf8) : utf8_(utf8), limit_(largestInput(utf8)) {}

    // Takes the next piece; false once reading can stop.
    bool add(std::string_view piece) {
        total_ += piece.size();
        if (total_ > limit_) {
            tooLarge_ = true;
            return false;
        }
        if (addWhole(piece)) return true;
        Scan scan(piece, utf8_, tail_);
        size_t i = 0;
        while (i < piece.size()) {
            const size_t j = scan.nextBreak(i);
            addToLine(piece.substr(i, j - i));
            if (j == piece.size()) break;
            const unsigned char b = static_cast<unsigned char>(piece[j]);
            const unsigned char before =
                j > 0 ? static_cast<unsigned char>(piece[j - 1]) : tail_ & 0xFF;
            if (!(b == '\n' && before == '\r')) ++breaks_;
            if (b == '\r' || b == '\n')
                bytes_ += static_cast<char>(b);
            else if (dropping_)
                bytes_ +=
                    "\xE2\x80" + std::string(1, static_cast<char>(b));  // dropped with the line
            else
                bytes_ += static_cast<char>(b);
            lineBytes_ = 0;
            dropping_ = false;
            if (breaks_ >= static_cast<size_t>(conversion::kSourceLineLimit)) return false;
            i = j + 1;
        }
        for (size_t k = piece.size() >= 2 ? piece.size() - 2 : 0; k < piece.size(); ++k)
            tail_ = (tail_ << 8 | static_cast<unsigned char>(piece[k])) & 0xFFFF;
        return true;
    }

    bool tooLarge() const { return tooLarge_; }
    std::string& bytes() { return bytes_; }
    void reserve(size_t n) { bytes_.reserve(std::min(n, limit_)); }

  private:
    // The next line break of a piece, by memchr, each kind of byte looked
    // for again only once passed.
    class Scan {
      public:
        Scan(std::string_view piece, bool utf8, uint32_t tail)
            : piece_(piece), utf8_(utf8), tail_(tail) {}

        size_t nextBreak(size_t from) {
            cr_ = find(cr_, '\r', from);
            lf_ = find(lf_, '\n', from);
            size_t at = std::min(cr_, lf_);
            if (utf8_) at = std::min(at, separator(from));
            return at;
        }

      private:
        size_t find(size_t cached, char c, size_t from) const {
            if (cached != kUnknown && cached >= from) return cached;
            const void* p = std::memchr(piece_.data() + from, c, piece_.size() - from);
            return p ? static_cast<size_t>(static_cast<const char*>(p) - piece_.data())
                     : piece_.size();
        }
        unsigned char at(size_t i) const { return static_cast<unsigned char>(piece_[i]); }
        // The last byte of the next E2 80 A8 or E2 80 A9, the first bytes
        // possibly the previous piece's last.
        size_t separator(size_t from) {
            if (sep_ != kUnknown && sep_ >= from) return sep_;
            const auto ends = [](unsigned char b) { return b == 0xA8 || b == 0xA9; };
            const size_t n = piece_.size();
            if (from == 0 && n >= 1 && tail_ == 0xE280 && ends(at(0))) return sep_ = 0;
            if (from <= 1 && n >= 2 && (tail_ & 0xFF) == 0xE2 && at(0) == 0x80 && ends(at(1)))
                return sep_ = 1;
            size_t k = from >= 2 ? from - 2 : 0;
            while (k < n) {
                const void* p = std::memchr(piece_.data() + k, 0xE2, n - k);
                if (!p) break;
                k = static_cast<size_t>(static_cast<const char*>(p) - piece_.data());
                if (k + 2 < n && at(k + 1) == 0x80 && ends(at(k + 2)) && k + 2 >= from)
                    return sep_ = k + 2;
                ++k;
            }
            return sep_ = n;
        }

        static constexpr size_t kUnknown = static_cast<size_t>(-1);
        std::string_view piece_;
        bool utf8_;
        uint32_t tail_;
        size_t cr_ = kUnknown, lf_ = kUnknown, sep_ = kUnknown;
    };

    // The common piece, taken whole: no line of it can outgrow the cap, it
    // does not reach the last line, and no separator can be in it or begin
    // before it. Its breaks are counted many bytes at a time. False, with
    // nothing taken, for a piece that needs a look at each break.
    bool addWhole(std::string_view piece) {
        if (dropping_ || lineBytes_ + piece.size() > kLineCap || piece.empty()) return false;
        const auto* b = reinterpret_cast<const unsigned char*>(piece.data());
        const size_t n = piece.size();
        if (utf8_ && ((tail_ & 0xFF) == 0xE2 || tail_ == 0xE280 || std::memchr(b, 0xE2, n)))
            return false;
        // Each CR breaks a line, and each LF that no CR comes right before.
        size_t breaks = size_t{b[0] == '\r'} + size_t{b[0] == '\n' && (tail_ & 0xFF) != '\r'};
        for (size_t i = 1; i < n; ++i)
            breaks += size_t{b[i] == '\r'} + (size_t{b[i] == '\n'} & size_t{b[i - 1] != '\r'});
        if (breaks_ + breaks >= static_cast<size_t>(conversion::kSourceLineLimit)) return false;
        breaks_ += breaks;
        size_t last = n;
        while (last > 0 && b[last - 1] != '\r' && b[last - 1] != '\n') --last;
        lineBytes_ = last == 0 ? lineBytes_ + n : n - last;
        bytes_.append(piece);
        tail_ = (n >= 2 ? (uint32_t{b[n - 2]} << 8) : (tail_ << 8)) | b[n - 1];
        tail_ &= 0xFFFF;
        return true;
    }

    void addToLine(std::string_view s) {
        if (dropping_) return;
        if (lineBytes_ + s.size() > kLineCap) {
            bytes_.append(s.substr(0, kLineCap + 1 - lineBytes_));
            dropping_ = true;
            return;
        }
        bytes_.append(s);
        lineBytes_ += s.size();
    }

    // More bytes than this in one line are more code units than the
    // longest source line, in either encoding.
    static constexpr size_t kLineCap = conversion::kLongestSourceLine * 3 + 3;

    bool utf8_;
    size_t limit_;
    size_t total_ = 0;
    size_t breaks_ = 0;
    size_t lineBytes_ = 0;
    uint32_t tail_ = 0;  // the last two bytes of the previous piece
    bool dropping_ = false;
    bool tooLarge_ = false;
    std::string bytes_;
};

struct ReadError {
    std::string message;
};

void readStream(std::istream& in, InputBytes& input) {
    std::string chunk(1 << 16, '\0');
    try {
        while (in) {
            in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            const auto n = static_cast<size_t>(in.gcount());
            if (n > 0 && !input.add(std::string_view(chunk.data(), n))) return;
        }
        if (in.bad()) throw ReadError{"standard input: read error"};
    } catch (const std::exception& e) {
        // A directory or a closed descriptor as standard input.
        throw ReadError{std::string("standard input: ") + e.what()};
    }
}

void readFile(const std::string& path, InputBytes& input) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw ReadError{path + ": " + std::strerror(errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw ReadError{path + ": " + std::strerror(errno)};
    // A FIFO would wait for a writer, a device might never end.
    if (!S_ISREG(st.st_mode)) throw ReadError{path + ": not a regular file"};
    input.reserve(static_cast<size_t>(st.st_size));
    // A small piece, not filled first: it stays in the cache, and a large
    // one would cost a page fault for each of its pages on every run.
    constexpr size_t kPiece = 1 << 16;
    const auto chunk = std::make_unique_for_overwrite<char[]>(kPiece);
    while (true) {
        const ssize_t n = ::read(fd, chunk.get(), kPiece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ReadError{path + ": " + std::strerror(errno)};
        if (n == 0 || !input.add(std::string_view(chunk.get(), static_cast<size_t>(n)))) return;
    }
}

std::u16string decodeInput(const std::string& bytes, bool utf8) {
    std::u16string text;
    if (utf8) {
        std::string_view view(bytes);
        if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
        text = text::fromUtf8(view);
    } else {
        text = text::decodeCp932(bytes);
    }
    // The converter takes its input's line breaks as the editor does.
    return text::withCrLfBreaks(std::move(text));
}

// A control character has no cell and would not show on a terminal: it is
// printed as its picture, U+2400 and on (U+2421 for DEL).
char16_t visibleCell(char16_t cell) {
    if (cell < 0x20) return static_cast<char16_t>(0x2400 + cell);
    if (cell == 0x7F) return u'\u2421';
    return cell;
}

// Writes the output, in pieces; false, with the reason on standard error,
// when it cannot be written (a full disk, /dev/full).
bool writeOutput(const std::vector<std::string_view>& pieces, std::ostream& out,
                 std::ostream& err) {
    errno = 0;
    for (const std::string_view bytes : pieces)
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (out) return true;
    err << "morisora-convert: cannot write standard output"
        << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
    return false;
}

bool writeOutput(std::string_view bytes, std::ostream& out, std::ostream& err) {
    return writeOutput(std::vector<std::string_view>{bytes}, out, err);
}

// The braille lines as the output shows them, each ended by LF, in UTF-8,
// each cell as `shown` makes it. A document has millions of cells: a long
// one is written out in slices of its lines (see text/parallel.h), each
// into room of its own, which the output then takes in order.
template <class Shown>
bool writeLines(const std::vector<std::u16string>& lines, int32_t count, Shown shown,
                std::ostream& out, std::ostream& err) {
    const auto n = static_cast<size_t>(count);
    const size_t slices = text::sliceCount(n, 1024);
    const auto from = [&](size_t k) { return text::sliceStart(n, slices, k); };
    // The room is made here, from the calling thread's memory, which is
    // ready for long texts (see convert_main.cpp): three bytes a cell and
    // the LF at most.
    std::vector<std::unique_ptr<char[]>> room(slices);
    for (size_t k = 0; k < slices; ++k) {
        size_t most = 0;
        for (size_t i = from(k); i < from(k + 1); ++i) most += lines[i].size() * 3 + 1;
        room[k] = std::make_unique_for_overwrite<char[]>(most);
    }
    std::vector<std::string_view> pieces(slices);
    text::inSlices(slices, [&](size_t k) {
        char* at = room[k].get();
        for (size_t i = from(k); i < from(k + 1); ++i) {
            at = text::writeUtf8(lines[i], at, shown);
            *at++ = '\n';
        }
        pieces[k] = std::string_view(room[k].get(), static_cast<size_t>(at - room[k].get()));
    });
    return writeOutput(pieces, out, err);
}

bool writeLines(const std::vector<std::u16string>& lines, int32_t count, bool unicode,
                std::ostream& out, std::ostream& err) {
    // A lambda, not the function itself: a pointer would be called for every cell.
    if (!unicode)
        return writeLines(
            lines, count, [](char16_t cell) { return visibleCell(cell); }, out, err);
    const auto pattern = [](char16_t cell) -> char16_t {
        // A cell without a known pattern is shown as itself.
        if (const auto d = conversion::cellDots(cell)) return conversion::unicodeBraille(*d);
        return visibleCell(cell);
    };
    return writeLines(lines, count, pattern, out, err);
}

// The braille document as the chosen output; a cell a braille file cannot
// carry is an input error.
bool writeDocument(const Options& options, const conversion::RunLists& lists, int32_t lineCount,
                   std::ostream& out, std::ostream& err) {
    std::string buffer;
    if (options.output == Output::Names || options.output == Output::Unicode) {
        return writeLines(lists.compText, lineCount, options.output == Output::Unicode, out, err);
    } else {
        try {
            const auto lines = braillefile::patternsOf(lists.compText, lineCount);
            const auto format =
                options.output == Output::Brf ? braillefile::Format::Brf : braillefile::Format::Pef;
            const std::string title =
                options.file == "-" ? "" : std::filesystem::path(options.file).stem().string();
            buffer = braillefile::writeBrailleFile(format, lines, {options.cells, options.lines},
                                                   {title, "", ""});
        } catch (const braillefile::BrailleFileError& e) {
            err << "morisora-convert: " << text::toUtf8(e.message()) << '\n';
            return false;
        }
    }
    return writeOutput(buffer, out, err);
}

// One output line per line of the text, whatever its breaks were.
std::string kanaLines(std::u16string_view text) {
    std::string out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        if (i == text.size() && start == i) break;
        out += text::toUtf8(text.substr(start, i - start));
        out += '\n';
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return out;
}

// --from: a braille file back into kana text.
int readBack(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    braillefile::KanaText kana;
    try {
        braillefile::BrailleLines lines;
        if (options.file == "-") {
            std::string bytes;
            try {
                bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            } catch (const std::exception& e) {
                // A directory or a closed descriptor as standard input.
                err << "morisora-convert: cannot read standard input: " << e.what() << '\n';
                return kUsageOrInput;
            }
            lines = braillefile::readBraille(*options.from, bytes);
        } else {
            lines = braillefile::readBrailleFile(*options.from, options.file);
        }
        const auto cells = braillefile::cellNames(lines);
        kana = braillefile::kanaOf(cells, static_cast<int32_t>(cells.size()));
    } catch (const braillefile::BrailleFileError& e) {
        err << "morisora-convert: " << text::toUtf8(e.message()) << '\n';
        return e.kind() == braillefile::BrailleFileError::Kind::Limit ? kLimitExceeded
                                                                      : kUsageOrInput;
    }
    std::string buffer;
    for (const auto& line : kana.lines) {
        if (options.utf8) {
            buffer += text::toUtf8(line);
            buffer += '\n';
        } else {
            buffer += text::encodeCp932(line);
            buffer += "\r\n";
        }
    }
    if (!writeOutput(buffer, out, err)) return kUsageOrInput;
    if (kana.cellsKept) err << text::toUtf8(braillefile::kCellsKeptNotice) << '\n';
    return kCompleted;
}

}  // namespace

int runConverter(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    Options options;
    try {
        options = parseArgs(args);
    } catch (const UsageError& e) {
        err << "morisora-convert: " << e.message << "\n\n" << kUsage;
        return kUsageOrInput;
    }
    if (options.help) {
        out << kUsage;
        return kCompleted;
    }
    if (options.version) {
        out << "morisora-convert " << kVersion << '\n';
        return kCompleted;
    }
    if (options.from) return readBack(options, in, out, err);

    InputBytes input(options.utf8);
    try {
        if (options.file == "-")
            readStream(in, input);
        else
            readFile(options.file, input);
    } catch (const ReadError& e) {
        err << "morisora-convert: cannot read " << e.message << '\n';
        return kUsageOrInput;
    }
    if (input.tooLarge()) {
        err << text::toUtf8(conversion::kTextTooLargeMessage) << "\n(" << largestInput(options.utf8)
            << " bytes at most)\n";
        return kLimitExceeded;
    }

    std::u16string editorText = decodeInput(input.bytes(), options.utf8);
    input.bytes() = std::string();

    if (options.autoTranslate) {
        try {
            translation::Translator translator(translation::dictionaryFolder());
            editorText = translator.translate(editorText,
                                              options.notation == conversion::Notation::Standard
                                                  ? translation::PunctuationBlanks::LeftToConversion
                                                  : translation::PunctuationBlanks::Written);
        } catch (const translation::DictionaryError& e) {
            err << "morisora-convert: " << e.what() << '\n';
            return kDictionaryMissing;
        }
        if (options.output == Output::Kana) {
            // The standard notation's marks that have no kana, as their
            // cells, where the output can hold them and the notation reads
            // them back; the editor's code page has neither cells nor ゔ.
            if (options.utf8 && options.notation == conversion::Notation::Standard)
                editorText = conversion::withNotationMarks(editorText);
            return writeOutput(kanaLines(editorText), out, err) ? kCompleted : kUsageOrInput;
        }
    }

    // The lists of a run hold a string for every line: they stay until the
    // next run, so the program's end frees them with the process instead
    // of string by string (see convert_main.cpp).
    static conversion::RunLists lists;
    lists = {};
    int32_t lineCount = 0;
    bool overflowAsked = false;
    conversion::MemoryScratch scratch;
    StreamPrompter prompter(err);
    conversion::RunContext run{{options.cells, options.lines, false, options.notation},
                               lists,
                               lineCount,
                               overflowAsked,
                               scratch,
                               prompter};
    const auto end = conversion::runConversion(editorText, run);
    if (!writeDocument(options, lists, lineCount, out, err)) return kUsageOrInput;

    switch (end) {
        case conversion::RunEnd::Completed:
            return kCompleted;
        case conversion::RunEnd::Aborted:
            return kWordSpacingAbort;
        case conversion::RunEnd::LimitExceeded:
            return kLimitExceeded;
        case conversion::RunEnd::Stopped:
        case conversion::RunEnd::ScratchFailed:
        case conversion::RunEnd::Declined:
            break;
    }
    return kUsageOrInput;
}

}  // namespace morisora::cli
